/*
 * Shows rows held in m_rows through a virtual list, which asks for text, icon and colour by row
 * number as it needs them. While the rows' window handles a paint event, DrawingWatch keeps a
 * device context in m_drawingDc, and its presence makes OnGetItemText return text cut to the
 * column. At other times callers get the full text.
 */
#include "browser/FilesListCtrl.h"

#include "browser/ListCellCut.h"

#include <wx/imaglist.h>

// Marks the time the rows' window draws (a paint event's handling there).
class FilesListCtrl::DrawingWatch : public wxEvtHandler {
public:
    explicit DrawingWatch(FilesListCtrl* owner) : m_owner(owner) {}
    bool ProcessEvent(wxEvent& event) override {
        // A paint event arriving inside another passes straight through, so the inner one cannot
        // reset the context the outer one still measures with.
        if (event.GetEventType() != wxEVT_PAINT || m_owner->m_drawingDc) return wxEvtHandler::ProcessEvent(event);
        wxWindow* rows = m_owner->RowsWindow();
        m_owner->m_drawingDc = std::make_unique<wxClientDC>(rows);
        m_owner->m_drawingDc->SetFont(rows->GetFont());
        const bool done = wxEvtHandler::ProcessEvent(event);
        m_owner->m_drawingDc.reset();
        return done;
    }

private:
    FilesListCtrl* m_owner;
};

FilesListCtrl::FilesListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxValidator& validator, const wxString& name)
    : wxListCtrl(parent, id, pos, size, style | wxLC_VIRTUAL, validator, name) {
    if (wxWindow* rows = RowsWindow()) {
        m_drawingWatch = new DrawingWatch(this);
        rows->PushEventHandler(m_drawingWatch);
    }
}

FilesListCtrl::~FilesListCtrl() {
    if (m_drawingWatch) {
        // The watch must leave the handler chain before the base destructor destroys the rows'
        // window. The window does not own pushed handlers, hence the delete.
        RowsWindow()->RemoveEventHandler(m_drawingWatch);
        delete m_drawingWatch;
    }
}

void FilesListCtrl::SetRows(std::vector<Row> rows, std::vector<wxColour> colours) {
    // The list is emptied before m_rows changes, so it holds no item count that belongs to the old
    // rows.
    DeleteAllItems();
    m_rows = std::move(rows);
    m_attrs.clear();
    for (const wxColour& c : colours) {
        wxItemAttr a;
        a.SetBackgroundColour(c);
        m_attrs.push_back(a);
    }
    SetItemCount(static_cast<long>(m_rows.size()));
    Refresh();
}

wxString FilesListCtrl::CellText(const Row& row, long column) {
    switch (column) {
        case 0: return row.entry.name;
        case 1: return row.entry.SizeText();
        case 2: return row.entry.TypeText();
        case 3: return row.entry.DateText();
    }
    return wxString();
}

wxWindow* FilesListCtrl::RowsWindow() const {
    // The toolkit's list keeps it as a member of a type it does not
    // publish: found among the children by its address.
    for (wxWindow* child : GetChildren())
        if (static_cast<void*>(child) == static_cast<void*>(m_mainWin)) return child;
    // With no match the constructor installs no watch, and text is then never cut.
    return nullptr;
}

long FilesListCtrl::FindExactName(const wxString& name) const {
    // The comparison is case-sensitive, and the first of equal names wins.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].entry.name == name) return static_cast<long>(i);
    return -1;
}

wxString FilesListCtrl::OnGetItemText(long item, long column) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return wxString();
    if (!m_drawingDc) return CellText(m_rows[item], column);
    return CellForDrawing(CellText(m_rows[item], column), item, column);
}

wxString FilesListCtrl::CellForDrawing(wxString text, long item, long column) const {
    wxListItem col;
    col.SetMask(wxLIST_MASK_FORMAT);
    // Only left-aligned columns are cut; other cells return whole.
    if (text.empty() || !GetColumn(column, col) || col.GetAlign() != wxLIST_FORMAT_LEFT) return text;
    // The room the list gives a cell's text: its column less a margin of
    // 8, and for the first column its icon and a gap of 5.
    int width = GetColumnWidth(column) - 8;
    // In a column 200 wide, a 16-pixel icon leaves 200 - 8 - 21 = 171 for the text; a row without
    // an icon keeps 192.
    if (column == 0 && m_rows[item].iconIndex >= 0 && GetImageList(wxIMAGE_LIST_SMALL)) {
        int w = 0, h = 0;
        GetImageList(wxIMAGE_LIST_SMALL)->GetSize(m_rows[item].iconIndex, w, h);
        width -= w + 5;
    }
    wxClientDC& dc = *m_drawingDc;
    // Stored widths hold for one font only, so a change of font empties them.
    if (!(m_charWidthsFont == dc.GetFont())) {
        m_charWidths.clear();
        m_charWidthsFont = dc.GetFont();
    }
    return listcell::CutToWidth(text, width, [&dc, this](const wxString& t) {
        if (t.length() == 1) {
            const auto it = m_charWidths.find(t[0]);
            if (it != m_charWidths.end()) return it->second;
        }
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(t, &w, &h);
        // Only single characters are stored; longer strings are measured each time.
        if (t.length() == 1) m_charWidths[t[0]] = w;
        return int(w);
    });
}

int FilesListCtrl::OnGetItemImage(long item) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return -1;
    return m_rows[item].iconIndex;
}

wxItemAttr* FilesListCtrl::OnGetItemAttr(long item) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return nullptr;
    const int c = m_rows[item].colour;
    // A colour outside m_attrs, such as -1, gives the row no attribute. The pointer refers into
    // m_attrs, which SetRows rebuilds.
    return c >= 0 && c < static_cast<int>(m_attrs.size()) ? &m_attrs[c] : nullptr;
}
