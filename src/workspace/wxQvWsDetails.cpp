// The entry details dialog and the Workspace page's "Show details": the
// attributes of the entry behind a row, one per line.
#include "workspace/wxQvWsDetails.h"

#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "workspace/WsEditLogic.h"
#include "workspace/WsEditorForm.h"

#include <algorithm>

wxQvWorkspaceInfoDlg::wxQvWorkspaceInfoDlg(wxWindow* parent)
    : wxQvWorkspaceInfoDlgBase(parent, wxID_ANY, _("Workspace Info"), wxDefaultPosition, wxSize(-1, -1),
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP) {}

void wxQvWorkspaceInfoDlg::AddInfoRow(int row, wxString property, wxString description) {
    wxListItem item;
    item.SetId(row);
    item.SetText(property);
    item.SetAlign(wxLIST_FORMAT_RIGHT);
    // InsertItem returns the index the row really got, so the item data and the description go by
    // that index and not by the `row` asked for.
    const long index = m_listCtrl->InsertItem(item);
    m_listCtrl->SetItemData(index, index);
    m_listCtrl->SetItem(index, 1, description);
    m_listCtrl->SetColumnWidth(0, wxLIST_AUTOSIZE);
}

void wxQvWorkspaceInfoDlg::ShowEntry(const WorkspaceEntry& entry) {
    // ClearAll drops the columns as well as the rows, which is why both columns are inserted again
    // on each call.
    m_listCtrl->ClearAll();
    m_listCtrl->InsertColumn(0, _("Property"), wxLIST_FORMAT_RIGHT);
    m_listCtrl->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT);
    int row = 0;
    for (const auto& r : WsDetailsRows(entry)) AddInfoRow(row++, r.first, r.second);
    // Room for every row and both columns, then the dialog around it.
    wxRect first;
    // Fails when the list has no rows; the dialog then keeps the size it has.
    if (m_listCtrl->GetItemRect(0, first)) {
        m_listCtrl->SetColumnWidth(1, wxLIST_AUTOSIZE);
        const int width = m_listCtrl->GetColumnWidth(0) + std::max(m_listCtrl->GetColumnWidth(1), FromDIP(200));
        // Two row heights are added to those of the entries, leaving room for the header: ten rows
        // of 20 pixels ask for 20 * 12 = 240.
        m_listCtrl->SetMinSize(WsClampToDisplay(this, wxSize(width + FromDIP(8), first.height * (row + 2))));
        Fit();
    }
}

void wxQvWorkspaceInfoDlg::OnSize(wxSizeEvent&) {
    // With a client width of 500 and a Property column of 120, Description gets 380; when nothing
    // is left over it keeps its width.
    const int rest = m_listCtrl->GetClientSize().x - m_listCtrl->GetColumnWidth(0);
    if (m_listCtrl->GetColumnCount() > 1 && rest > 0) m_listCtrl->SetColumnWidth(1, rest);
    Layout();
}

void MyFrame::OnContextWorkspaceShowDetails(wxCommandEvent&) {
    if (!m_pWsContextProperty) return;
    const wxString name = m_pWsContextProperty->GetName();
    WorkspaceEntry entry;
    const bool bOK = GetWorkspaceEntry(name, &entry);
    wxASSERT(bOK);
    (void)bOK;
    wxQvWorkspaceInfoDlg dlg(this);
    dlg.SetTitle(_("  Details for: ") + name);
    dlg.ShowEntry(entry);
    // Comes after ShowEntry, whose Fit would otherwise override the size kept from the last
    // showing.
    WsApplyStoredSize(&dlg, g_iniPrefs.data[IE_WS_INFO_DLG_W].dataCurrent.lVal,
                      g_iniPrefs.data[IE_WS_INFO_DLG_H].dataCurrent.lVal);
    dlg.ShowModal();
    // The dialog lives on the stack, so its size can still be read once ShowModal has returned.
    const wxSize size = dlg.GetSize();
    g_iniPrefs.data[IE_WS_INFO_DLG_W].dataCurrent.lVal = size.x;
    g_iniPrefs.data[IE_WS_INFO_DLG_H].dataCurrent.lVal = size.y;
}
