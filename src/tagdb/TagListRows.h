// Rows of a tag list control, shared by the row adders and the searches.
#pragma once

#include "tagdb/TagDb.h"
#include "tagdb/wxQvTagListCtrl.h"

#include <deque>

class wxListCtrl;

namespace tagdb {
// Inserts a tag row at `row`: the ten cells (ids only when above 0) and the
// background of RowColourOf, from the colour preferences as they are now.
void InsertTagRow(wxListCtrl* list, long row, const TagRow& tag);
// Inserts a group row at `row`: only the name cell of group `family`.
void InsertGroupRow(wxListCtrl* list, long row, int family, const wxString& name);
// The text colour that can be read on a row of `background`: white on a
// dark colour (the default colour of tags to avoid is black), black on any
// other.
wxColour TextColourOn(const wxColour& background);
// Removes every row of `list` (the main window's list keeps its rows itself).
void ClearRows(wxListCtrl* list);

// The rows of one tag search going into `list` at the positions first,
// first + 1, ... in the order they are added, as InsertTagRow would put
// them there. The main window's list gets them all at once when the fill
// ends (one update of its size instead of one per row; the colour
// preferences read once, as no preference changes during a search); any
// other list gets each row as it is added.
class TagRowFill {
public:
    explicit TagRowFill(wxListCtrl* list, long first = 0);
    // Ends the fill (Finish).
    ~TagRowFill();
    TagRowFill(const TagRowFill&) = delete;
    TagRowFill& operator=(const TagRowFill&) = delete;

    // Adds `tag` after the rows added so far; its texts may be taken.
    void Add(TagRowBytes& tag);
    // Hands the rows not yet in the list to it; later Adds start a new batch
    // after them.
    void Finish();

private:
    wxListCtrl* m_list;
    wxQvTagListCtrl* m_own;  // null for any other list
    long m_next;             // the position of the next row added
    long m_batchStart;       // the position of m_rows' first row
    std::deque<wxQvTagListCtrl::Row> m_rows;
    wxColour m_colours[5];   // by RowColour
};
}  // namespace tagdb
