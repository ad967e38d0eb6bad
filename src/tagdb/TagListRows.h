// Rows of a tag list control, shared by the row adders and the searches.
#pragma once

#include "tagdb/TagDb.h"

class wxListCtrl;

namespace tagdb {
// Inserts a tag row at `row`: the ten cells (ids only when above 0) and the
// background of RowColourOf, from the colour preferences as they are now.
void InsertTagRow(wxListCtrl* list, long row, const TagRow& tag);
// Inserts a group row at `row`: only the name cell of group `family`.
void InsertGroupRow(wxListCtrl* list, long row, int family, const wxString& name);
// Removes every row of `list` (the main window's list keeps its rows itself).
void ClearRows(wxListCtrl* list);
}  // namespace tagdb
