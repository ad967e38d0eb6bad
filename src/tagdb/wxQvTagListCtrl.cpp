#include "tagdb/wxQvTagListCtrl.h"

wxQvTagListCtrl::wxQvTagListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxValidator& validator,
                                 const wxString& name)
    : wxListCtrl(parent, id, pos, size, style | wxLC_REPORT | wxLC_VIRTUAL, validator, name) {}

long wxQvTagListCtrl::InsertRow(long at, Row row) {
    const long index = at < 0 || size_t(at) > m_rows.size() ? long(m_rows.size()) : at;
    m_rows.insert(m_rows.begin() + index, std::move(row));
    SetItemCount(long(m_rows.size()));
    if (size_t(index) + 1 < m_rows.size()) RefreshItems(index, long(m_rows.size()) - 1);
    return index;
}

void wxQvTagListCtrl::ClearRows() {
    m_rows.clear();
    DeleteAllItems();
}

wxString wxQvTagListCtrl::OnGetItemText(long item, long column) const {
    if (item < 0 || size_t(item) >= m_rows.size() || column < 0 || column >= 10) return wxString();
    return m_rows[size_t(item)].cells[column];
}

wxItemAttr* wxQvTagListCtrl::OnGetItemAttr(long item) const {
    if (item < 0 || size_t(item) >= m_rows.size() || !m_rows[size_t(item)].background.IsOk()) return nullptr;
    m_attr.SetBackgroundColour(m_rows[size_t(item)].background);
    return &m_attr;
}
