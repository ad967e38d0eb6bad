// The Workspace Manager's buttons: add, edit, remove, up, down, and their
// enabling. Each acts on the row that is selected at that moment.
#include "workspace/wxQvWsManagerDlg.h"

#include "core/wxQVO.h"
#include "platform/MessageBox.h"
#include "workspace/WsEditLogic.h"
#include "workspace/WsEditorForm.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWorkspaceEditorEditDlg.h"

#include <wx/log.h>

namespace {
IniPrefValue& Pref(int index) { return g_iniPrefs.data[index].dataCurrent; }
}  // namespace

void MyWorkspaceMgrDlg::OnWsManagerListItemSelected(wxListEvent& event) {
    m_iSelectedRow = static_cast<int>(event.GetIndex());
}

// The made-up event only satisfies the signature: the edit handler reads the selection, not the
// event, so the row must already be selected.
void MyWorkspaceMgrDlg::OnWsManagerListItemActivated(wxMouseEvent&) {
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnWsManagerEditCurrent(edit);
}

// The generic list lays out its inner window in its own size handler.
void MyWorkspaceMgrDlg::OnWsManagerListSize(wxSizeEvent& event) { event.Skip(); }
void MyWorkspaceMgrDlg::OnWsManagerListColDragging(wxListEvent& event) { event.Skip(); }
void MyWorkspaceMgrDlg::OnUpdateUiWsManager(wxUpdateUIEvent& event) { event.Skip(); }

// The editor gets a local entry through m_pWsEntry; nothing reaches g_workspaceEntries unless the
// dialog ends with OK and m_bEntryDefined is set. It also has its own copy of the preferences,
// which is copied back in that same case.
void MyWorkspaceMgrDlg::RunAddEditor(bool prefill, const wxString& group, const wxString& tag) {
    MyWorkspaceEditorAddDlg dlg(this);
    WsApplyStoredSize(&dlg, Pref(IE_WS_EDIT_DLG_ADD_W).lVal, Pref(IE_WS_EDIT_DLG_ADD_H).lVal);
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsCopy);
    WorkspaceEntry entry;
    dlg.m_pWsEntry = &entry;
    if (prefill) dlg.PrefillFromTag(group, tag);
    if (dlg.ShowModal() == wxID_OK && dlg.m_bEntryDefined) {
        g_workspaceEntries.push_back(entry);
        MyApp::CopyIniPrefs(&dlg.m_iniPrefsCopy, &g_iniPrefs);
        FillListFromWorkspace();
        m_bModified = true;
        long row = 0;
        // The entry was just appended, so the search ends at the last row at the latest and
        // SelectRow gets a valid index. It stops at the first entry with that display name.
        for (const WorkspaceEntry& e : g_workspaceEntries) {
            if (e.m_sDisplayName.m_wsName == entry.m_sDisplayName.m_wsName) break;
            ++row;
        }
        SelectRow(row);
    }
    // The size is stored after Cancel as well, and only after the copy back, which could otherwise
    // replace it with the values the editor was opened with.
    const wxSize size = dlg.GetSize();
    Pref(IE_WS_EDIT_DLG_ADD_W).lVal = size.x;
    Pref(IE_WS_EDIT_DLG_ADD_H).lVal = size.y;
}

void MyWorkspaceMgrDlg::OnWsManagerAdd(wxCommandEvent&) { RunAddEditor(false, wxString(), wxString()); }

void MyWorkspaceMgrDlg::OnWsManagerEditCurrent(wxCommandEvent&) {
    const long r = SelectedRow();
    auto it = WsEntryAt(g_workspaceEntries, r);
    if (it == g_workspaceEntries.end()) return;
    m_iSelectedRow = static_cast<int>(r);
    MyWorkspaceEditorEditDlg dlg(this);
    // The editor gets this copy; the list entry is replaced only when m_bEntryChanged is set.
    WorkspaceEntry entry = *it;
    wxASSERT_MSG(!entry.m_sDisplayName.m_wsName.empty(), "Empty list element");
    dlg.m_pWsEntry = &entry;
    dlg.m_bIsSeparator = m_listCtrlWorkspace->GetItemText(r, 1) == "GUI_SEP";
    WsApplyStoredSize(&dlg, Pref(IE_WS_EDIT_DLG_EDIT_W).lVal, Pref(IE_WS_EDIT_DLG_EDIT_H).lVal);
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsCopy);
    if (dlg.ShowModal() == wxID_OK) MyApp::CopyIniPrefs(&dlg.m_iniPrefsCopy, &g_iniPrefs);
    const wxSize size = dlg.GetSize();
    Pref(IE_WS_EDIT_DLG_EDIT_W).lVal = size.x;
    Pref(IE_WS_EDIT_DLG_EDIT_H).lVal = size.y;
    if (dlg.m_bEntryChanged) {
        *it = entry;
        FillListFromWorkspace();
        m_bModified = true;
    }
    // FillListFromWorkspace drops the selection, so the edited row is selected again.
    SelectRow(r);
}

void MyWorkspaceMgrDlg::OnWsManagerDel(wxCommandEvent&) {
    const long r = SelectedRow();
    auto it = WsEntryAt(g_workspaceEntries, r);
    if (it == g_workspaceEntries.end()) {
        wxLogMessage("%s", _("Nothing to delete"));
        return;
    }
    const wxString question = wxString::Format(_("Remove line %ld: \"%s\" ?"), r,
                                               m_listCtrlWorkspace->GetItemText(r, 0));
    if (wxQvMessageBox(question, _("Confirm"), wxYES_NO | wxNO_DEFAULT, this) != wxYES) return;
    // Row and entry go together, before SelectRow checks its argument against the reduced row
    // count.
    m_listCtrlWorkspace->DeleteItem(r);
    g_workspaceEntries.erase(it);
    m_bModified = true;
    // The row above (the first when the first went), or none when no row is left.
    SelectRow(m_listCtrlWorkspace->GetItemCount() ? (r > 0 ? r - 1 : 0) : -1);
}

void MyWorkspaceMgrDlg::MoveRow(long row, int step) {
    // The swap is between upper and upper + 1 in both directions. Moving row 3 up gives upper 2,
    // swaps entries 2 and 3 and selects row 2; moving it down gives upper 3, swaps 3 and 4 and
    // selects row 4.
    const long upper = step < 0 ? row - 1 : row;
    if (!WsSwapWithNext(g_workspaceEntries, upper)) return;
    m_listCtrlWorkspace->Freeze();
    SetRowTexts(upper, *WsEntryAt(g_workspaceEntries, upper));
    SetRowTexts(upper + 1, *WsEntryAt(g_workspaceEntries, upper + 1));
    m_listCtrlWorkspace->Thaw();
    SelectRow(row + step);
}

void MyWorkspaceMgrDlg::OnWsManagerUp(wxCommandEvent&) {
    long r = SelectedRow();
    if (r == -1) return;
    // Row 0 cannot rise, so the next selected row is taken: with rows 0 and 4 selected, row 4
    // moves to 3. With row 0 alone the search gives -1 and no row moves.
    if (r == 0) r = m_listCtrlWorkspace->GetNextItem(0, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (r > 0) MoveRow(r, -1);
    m_bModified = true;
}

void MyWorkspaceMgrDlg::OnWsManagerDown(wxCommandEvent&) {
    const long r = SelectedRow();
    if (r == -1) return;
    if (r + 1 < m_listCtrlWorkspace->GetItemCount()) MoveRow(r, 1);
    m_bModified = true;
}

void MyWorkspaceMgrDlg::OnUpdateUiModified(wxUpdateUIEvent& event) { event.Enable(m_bModified); }
void MyWorkspaceMgrDlg::OnUpdateUiEdit(wxUpdateUIEvent& event) { event.Enable(SelectedRow() != -1); }
void MyWorkspaceMgrDlg::OnUpdateUiDel(wxUpdateUIEvent& event) { event.Enable(SelectedRow() != -1); }
void MyWorkspaceMgrDlg::OnUpdateUiAdd(wxUpdateUIEvent&) {}

void MyWorkspaceMgrDlg::OnUpdateUiUp(wxUpdateUIEvent& event) {
    const long r = SelectedRow();
    // Matches the choice in OnWsManagerUp: row 0 alone disables the button, row 0 with a second
    // selected row enables it.
    event.Enable(r > 0 || (r == 0 && m_listCtrlWorkspace->GetNextItem(0, wxLIST_NEXT_ALL,
                                                                      wxLIST_STATE_SELECTED) != -1));
}

void MyWorkspaceMgrDlg::OnUpdateUiDown(wxUpdateUIEvent& event) {
    const long r = SelectedRow();
    // Without the test for -1, an empty selection would enable the button, since -1 + 1 = 0 is
    // below the count of a non-empty list.
    event.Enable(r != -1 && r + 1 < m_listCtrlWorkspace->GetItemCount());
}
