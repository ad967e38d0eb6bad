/*
 * Keeps the tag list's rows in a deque and answers the virtual wxListCtrl when it asks for a cell
 * or a colour. Insertions change m_rows first and then pass through RowsInserted, which gives the
 * control its new item count. The callbacks use the item number as an index into m_rows, so count
 * and deque must stay in step.
 */
#include "tagdb/wxQvTagListCtrl.h"

#include "tagdb/TagListRows.h"

#include <iterator>
#include <utility>

// Here rather than beside the row adders: the list control needs nothing
// else of the program.
wxColour tagdb::TextColourOn(const wxColour& background) {
    return background.GetLuminance() < 0.5 ? *wxWHITE : *wxBLACK;
}

wxQvTagListCtrl::wxQvTagListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxValidator& validator,
                                 const wxString& name)
    : wxListCtrl(parent, id, pos, size, style | wxLC_REPORT | wxLC_VIRTUAL, validator, name) {}

size_t wxQvTagListCtrl::Position(long at) const {
    return at < 0 || size_t(at) > m_rows.size() ? m_rows.size() : size_t(at);
}

void wxQvTagListCtrl::RowsInserted(size_t from, size_t count) {
    SetItemCount(long(m_rows.size()));
    // Rows added at the end move nothing. Two rows inserted at 1 into three make five, and 1 + 2 <
    // 5 repaints rows 1 to 4.
    if (from + count < m_rows.size()) RefreshItems(long(from), long(m_rows.size()) - 1);
}

long wxQvTagListCtrl::InsertRow(long at, Row& row) {
    const size_t index = Position(at);
    m_rows.insert(m_rows.begin() + index, std::move(row));
    // A moved-from row has unspecified contents; the assignment makes it truly empty.
    row = Row();
    RowsInserted(index, 1);
    return long(index);
}

void wxQvTagListCtrl::InsertRows(long at, std::deque<Row>& rows) {
    if (rows.empty()) return;
    const size_t index = Position(at), count = rows.size();
    if (m_rows.empty())
        m_rows.swap(rows);
    else
        m_rows.insert(m_rows.begin() + index, std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
    // After the move the deque still holds its hollow elements.
    rows.clear();
    RowsInserted(index, count);
}

void wxQvTagListCtrl::ClearRows() {
    m_rows.clear();
    DeleteAllItems();
}

wxString wxQvTagListCtrl::OnGetItemText(long item, long column) const {
    if (item < 0 || size_t(item) >= m_rows.size()) return wxString();
    return tagdb::TagCellText(m_rows[size_t(item)].tag, int(column));
}

wxItemAttr* wxQvTagListCtrl::OnGetItemAttr(long item) const {
    if (item < 0 || size_t(item) >= m_rows.size() || !m_rows[size_t(item)].background.IsOk()) return nullptr;
    // One attribute object serves all rows, so the returned pointer describes this row only until
    // the next call.
    m_attr.SetBackgroundColour(m_rows[size_t(item)].background);
    m_attr.SetTextColour(tagdb::TextColourOn(m_rows[size_t(item)].background));
    return &m_attr;
}
