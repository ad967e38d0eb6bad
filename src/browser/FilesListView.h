// Small helpers over the file-list control shared by the browser's handlers.
#pragma once

#include <wx/listctrl.h>

class FilesListCtrl;

// Sort state of the file list, one of each for the whole run: the column of
// the last header click, and the direction of the next sort (one flag for
// all columns).
extern int g_filesSortColumn;
extern bool g_bFilesSortAscending;

// The list's sort callback: compares two rows by their row indexes on
// column g_filesSortColumn; `sortData` is what the header click prepared.
int wxCALLBACK CompareListItemsByColumn(wxIntPtr item1, wxIntPtr item2, wxIntPtr sortData);

namespace fileslist {

// The first row whose label is exactly `name` (letter case included), or -1.
long FindRowByExactName(const FilesListCtrl* list, const wxString& name);

// Removes the selection from every selected row (each raises its event).
void DeselectAllRows(wxListCtrl* list);

}  // namespace fileslist
