// Sorting the file list by a click on a column header: every column sorts as
// text, and each click reverses the direction of the next one.
#include "browser/FilesListView.h"
#include "browser/FilesListing.h"
#include "mainframe/MyFrame.h"

#include <wx/log.h>

#include <map>

int g_filesSortColumn = 0;         // column of the last header click
bool g_bFilesSortAscending = true;  // direction of the next sort, one flag for all columns

namespace {
// What the compare function is handed: the texts of the sorted column by
// each row's item data, taken before the sort starts, because the control
// may move its rows about while it sorts.
struct SortTexts {
    std::map<wxIntPtr, wxString> byData;
};
}  // namespace

int wxCALLBACK CompareListItemsByColumn(wxIntPtr item1, wxIntPtr item2, wxIntPtr sortData) {
    const SortTexts* texts = reinterpret_cast<const SortTexts*>(sortData);
    const auto a = texts->byData.find(item1), b = texts->byData.find(item2);
    const wxString ta = a == texts->byData.end() ? wxString() : a->second;
    const wxString tb = b == texts->byData.end() ? wxString() : b->second;
    return fileslist::CompareSortTexts(ta, tb, g_bFilesSortAscending);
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

    SortTexts texts;
    for (long i = 0; i < m_listCtrlFiles->GetItemCount(); ++i)
        texts.byData[m_listCtrlFiles->GetItemData(i)] = m_listCtrlFiles->GetItemText(i, column);
    m_listCtrlFiles->SortItems(CompareListItemsByColumn, reinterpret_cast<wxIntPtr>(&texts));

    SetFilesColumnImage(column, g_bFilesSortAscending ? 0 : 1);
    g_bFilesSortAscending = !g_bFilesSortAscending;
    m_listCtrlFiles->Thaw();
}
