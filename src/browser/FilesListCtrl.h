// The file list as a virtual list control: it holds the rows of the listed
// folder and makes a cell's text, icon and colour only when the row is
// drawn, so that a folder of many thousand files costs little to list.
#pragma once

#include "browser/FilesListing.h"

#include <wx/listctrl.h>

#include <vector>

class FilesListCtrl : public wxListCtrl {
public:
    // One row: the entry, its position in the listing (what the column sort
    // finds the row by), its icon and its colour.
    struct Row {
        fileslist::ListedEntry entry;
        int rowIndex = 0;
        int iconIndex = -1;  // into the small-icon image list, -1 for none
        int colour = -1;     // index into the colours given with the rows, -1: list default
    };

    // As a wxListCtrl; wxLC_VIRTUAL is added to `style`.
    FilesListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                  long style, const wxValidator& validator, const wxString& name);

    // Shows `rows` in this order, each row's background from `colours`.
    // The selection is dropped (without events) and the list redrawn.
    void SetRows(std::vector<Row> rows, std::vector<wxColour> colours);
    const std::vector<Row>& Rows() const { return m_rows; }
    // The rows for reordering them; call RowsReordered() afterwards.
    std::vector<Row>& RowsForReorder() { return m_rows; }
    void RowsReordered() { Refresh(); }

    // The text of one cell: 0 name, 1 size, 2 type, 3 date.
    static wxString CellText(const Row& row, long column);

    // The first row whose name is exactly `name` (letter case included), or -1.
    long FindExactName(const wxString& name) const;

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    std::vector<Row> m_rows;
    mutable std::vector<wxItemAttr> m_attrs;  // one per colour
};
