// The main window's tag list: a report list that keeps its rows itself
// (a virtual list), so that a search listing every tag fills it at once;
// an ordinary list makes and measures every cell as it is set.
#pragma once

#include <wx/listctrl.h>

#include <vector>

class wxQvTagListCtrl : public wxListCtrl {
public:
    wxQvTagListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style, const wxValidator& validator, const wxString& name);

    // One row: its ten cell texts and its background (invalid: the list's own).
    struct Row {
        wxString cells[10];
        wxColour background;
    };
    // Inserts `row` at position `at` (clamped to the rows there are); returns its index.
    long InsertRow(long at, Row row);
    // Removes every row.
    void ClearRows();

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;
    // No row shows an image (the list has the frame's image list all the same).
    int OnGetItemImage(long) const override { return -1; }
    int OnGetItemColumnImage(long, long) const override { return -1; }

private:
    std::vector<Row> m_rows;
    mutable wxItemAttr m_attr;
};
