// The main window's tag list: a report list that keeps its rows itself
// (a virtual list), so that a search listing every tag fills it at once;
// an ordinary list makes and measures every cell as it is set. A row keeps
// the tag as the database gave it; its cell texts are made only when shown.
#pragma once

#include "tagdb/TagDb.h"

#include <wx/listctrl.h>

#include <deque>

class wxQvTagListCtrl : public wxListCtrl {
public:
    wxQvTagListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style, const wxValidator& validator, const wxString& name);

    // One row: the tag whose cells it shows (tagdb::TagCellText) and its
    // background (invalid: the list's own).
    struct Row {
        tagdb::TagRowBytes tag;
        wxColour background;
    };
    // Inserts `row` at position `at` (clamped to the rows there are) and
    // returns its index; `row` is left empty (its texts are taken, not copied).
    long InsertRow(long at, Row& row);
    // Inserts `rows` in their order from position `at` on (clamped), with one
    // update of the list's size; `rows` is left empty.
    void InsertRows(long at, std::deque<Row>& rows);
    // Removes every row.
    void ClearRows();

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    // No row shows an image (the list has the frame's image list all the same).
    int OnGetItemImage(long) const override { return -1; }
    int OnGetItemColumnImage(long, long) const override { return -1; }

private:
    // Clamps an insertion position to 0..rows.
    size_t Position(long at) const;
    // Tells the list its new size and repaints the rows from `from` on when
    // rows moved down.
    void RowsInserted(size_t from, size_t count);

    std::deque<Row> m_rows;
    mutable wxItemAttr m_attr;
};
