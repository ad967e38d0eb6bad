// Sorting the file list by a click on a column header: every column sorts as
// text, and each click reverses the direction of the next one.
#include "browser/FilesListView.h"
#include "browser/FilesListing.h"
#include "mainframe/MyFrame.h"

#include <wx/log.h>

#include <algorithm>
#include <vector>

int g_filesSortColumn = 0;         // column of the last header click
bool g_bFilesSortAscending = true;  // direction of the next sort, one flag for all columns

namespace {
// What the compare function is handed: the upper-case texts of the sorted
// column by each row's index in the listing, made once before the sort.
struct SortTexts {
    std::vector<wxString> byRowIndex;
    const wxString& Of(wxIntPtr rowIndex) const {
        static const wxString none;
        return rowIndex >= 0 && static_cast<size_t>(rowIndex) < byRowIndex.size() ? byRowIndex[rowIndex] : none;
    }
};
}  // namespace

int wxCALLBACK CompareListItemsByColumn(wxIntPtr item1, wxIntPtr item2, wxIntPtr sortData) {
    const SortTexts* texts = reinterpret_cast<const SortTexts*>(sortData);
    return fileslist::CompareUpperTexts(texts->Of(item1), texts->Of(item2), g_bFilesSortAscending);
}

void MyFrame::SetFilesColumnImage(int column, int image) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_IMAGE);
    item.SetImage(image);
    m_listCtrlFiles->SetColumn(column, item);
}

void MyFrame::OnFilesColHeaderClick(wxListEvent& event) {
    m_listCtrlFiles->Freeze();
    for (int c = 0; c < m_listCtrlFiles->GetColumnCount(); ++c) SetFilesColumnImage(c, -1);
    const int column = event.GetColumn();
    if (column < 0 || column >= m_listCtrlFiles->GetColumnCount()) {
        m_listCtrlFiles->Thaw();
        return;
    }
    wxLogDebug("column = %d", column);
    g_filesSortColumn = column;

    std::vector<FilesListCtrl::Row>& rows = m_listCtrlFiles->RowsForReorder();
    SortTexts texts;
    texts.byRowIndex.resize(rows.size());
    for (const FilesListCtrl::Row& r : rows)
        if (r.rowIndex >= 0 && static_cast<size_t>(r.rowIndex) < rows.size())
            texts.byRowIndex[r.rowIndex] = FilesListCtrl::CellText(r, column).Upper();
    // The selected row stays selected where the sort puts it, as rows of a
    // list that holds its own items do; moving it raises no row events.
    const long selected = m_listCtrlFiles->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const int selectedIndex = selected >= 0 ? rows[selected].rowIndex : -1;
    std::stable_sort(rows.begin(), rows.end(), [&texts](const FilesListCtrl::Row& a, const FilesListCtrl::Row& b) {
        return CompareListItemsByColumn(a.rowIndex, b.rowIndex, reinterpret_cast<wxIntPtr>(&texts)) < 0;
    });
    m_listCtrlFiles->RowsReordered();
    if (selected >= 0) {
        long now = -1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].rowIndex == selectedIndex) now = static_cast<long>(i);
        if (now != selected) {
            m_bMovingRowSelection = true;
            m_listCtrlFiles->SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            m_listCtrlFiles->SetItemState(now, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            m_bMovingRowSelection = false;
        }
    }

    SetFilesColumnImage(column, g_bFilesSortAscending ? 0 : 1);
    g_bFilesSortAscending = !g_bFilesSortAscending;
    m_listCtrlFiles->Thaw();
}
