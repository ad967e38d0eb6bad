#include "browser/FilesListCtrl.h"

FilesListCtrl::FilesListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style, const wxValidator& validator, const wxString& name)
    : wxListCtrl(parent, id, pos, size, style | wxLC_VIRTUAL, validator, name) {}

void FilesListCtrl::SetRows(std::vector<Row> rows, std::vector<wxColour> colours) {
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

long FilesListCtrl::FindExactName(const wxString& name) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].entry.name == name) return static_cast<long>(i);
    return -1;
}

wxString FilesListCtrl::OnGetItemText(long item, long column) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return wxString();
    return CellText(m_rows[item], column);
}

int FilesListCtrl::OnGetItemImage(long item) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return -1;
    return m_rows[item].iconIndex;
}

wxItemAttr* FilesListCtrl::OnGetItemAttr(long item) const {
    if (item < 0 || item >= static_cast<long>(m_rows.size())) return nullptr;
    const int c = m_rows[item].colour;
    return c >= 0 && c < static_cast<int>(m_attrs.size()) ? &m_attrs[c] : nullptr;
}
