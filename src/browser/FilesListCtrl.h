// The file list as a virtual list control: it holds the rows of the listed
// folder and makes a cell's text, icon and colour only when the row is
// drawn, so that a folder of many thousand files costs little to list.
#pragma once

#include "browser/FilesListing.h"

#include <wx/dcclient.h>
#include <wx/listctrl.h>

#include <map>
#include <memory>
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
    ~FilesListCtrl() override;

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

    // The child window that draws the rows (below the header).
    wxWindow* RowsWindow() const;

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    class DrawingWatch;
    // While the rows are drawn: a cell of a left-aligned column comes
    // already cut to its width (as the list would cut it), since the list
    // cuts a text by measuring each character it removes.
    wxString CellForDrawing(wxString text, long item, long column) const;

    std::vector<Row> m_rows;
    mutable std::vector<wxItemAttr> m_attrs;  // one per colour
    DrawingWatch* m_drawingWatch = nullptr;   // on the rows' window
    // The rows' window's measuring while it draws, null otherwise.
    std::unique_ptr<wxClientDC> m_drawingDc;
    // Widths of single characters in the font they were measured in.
    mutable wxFont m_charWidthsFont;
    mutable std::map<wxUniChar, int> m_charWidths;
};
