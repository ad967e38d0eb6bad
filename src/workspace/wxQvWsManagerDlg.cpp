/*
 * Fills and maintains the list of the Workspace Manager, whose rows stand for the entries of
 * g_workspaceEntries by position. Showing the dialog runs TransferDataToWindow, which copies the
 * entry list and then, when the current list is wanted, sends each entry through
 * FillListFromWorkspace, InsertElementRow and SetRowTexts; for a new workspace it empties both
 * list and rows. Edits go straight into the global list, so an end without OK needs AbandonChanges
 * to bring the copy back.
 */
#include "workspace/wxQvWsManagerDlg.h"

#include "mainframe/MyFrame.h"
#include "workspace/WsEditLogic.h"

#include <wx/log.h>

MyWorkspaceMgrDlg::MyWorkspaceMgrDlg(MyFrame* parent)
    : MyDialogWorkspaceBase(parent, wxID_ANY, _("Workspace Manager"), wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pParentFrame(parent) {
    InitListColumns();
}

void MyWorkspaceMgrDlg::InitListColumns() {
    // Index i is the column that SetRowTexts fills with text i, so this order and that of
    // WsManagerRowTexts must agree. wxTRANSLATE only marks a literal for the catalogue; the lookup
    // happens below, at each call.
    static const char* const headers[kWsManagerColumns] = {
        wxTRANSLATE("Display Name"), wxTRANSLATE("ET TagName"), wxTRANSLATE("ET Group1 name"),
        wxTRANSLATE("Hint"), wxTRANSLATE("Type"), "List", "Edit", wxTRANSLATE("CFwd"),
        wxTRANSLATE("Dflt"), wxTRANSLATE("Def Value")};
    m_listCtrlWorkspace->ClearAll();
    for (std::size_t i = 0; i < kWsManagerColumns; ++i) {
        // "List" and "Edit" stay untranslated.
        const wxString h = (i == 5 || i == 6) ? wxString(headers[i]) : wxGetTranslation(headers[i]);
        m_listCtrlWorkspace->InsertColumn(static_cast<long>(i), h, wxLIST_FORMAT_LEFT);
    }
}

// wxWidgets calls this when the dialog is initialised for showing, so the opener's flags and paths
// must be set before that.
bool MyWorkspaceMgrDlg::TransferDataToWindow() {
    const std::vector<int> widths =
        WsParseColumnWidths(m_iniPrefsCopy.data[IE_WORKSPACE_LIST_COL_WIDTHS].dataCurrent.wsVal);
    for (std::size_t i = 0; i < widths.size(); ++i) m_listCtrlWorkspace->SetColumnWidth(static_cast<int>(i), widths[i]);
    wxLogMessage("@@@@@ m_bCreatingNewWS = %s", m_bCreatingNewWS ? "true" : "false");

    // Must come before the clear below: AbandonChanges restores this copy, and one taken later
    // would be empty for a new workspace.
    m_entriesAtOpen = g_workspaceEntries;
    m_bShown = true;
    m_iSelectedRow = -1;
    m_bModified = false;
    if (m_bCreatingNewWS) {
        // The current workspace waits aside until the dialog ends.
        g_workspaceEntries.clear();
        m_listCtrlWorkspace->DeleteAllItems();
        if (!m_sNewWorkspacePath.empty()) SetCurrentConfLabel(m_sNewWorkspacePath);
        return true;
    }
    m_staticTextConf->SetLabelText(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal);
    if (m_bShowCurrentList) {
        FillListFromWorkspace();
        if (m_bEditOnOpen) EditEntry(m_sTagToAdd, m_sTagValue);
    }
    return true;
}

bool MyWorkspaceMgrDlg::TransferDataFromWindow() {
    std::vector<int> widths;
    for (int i = 0; i < m_listCtrlWorkspace->GetColumnCount(); ++i)
        widths.push_back(m_listCtrlWorkspace->GetColumnWidth(i));
    m_iniPrefsCopy.data[IE_WORKSPACE_LIST_COL_WIDTHS].dataCurrent.wsVal = WsFormatColumnWidths(widths);
    return true;
}

void MyWorkspaceMgrDlg::AbandonChanges() {
    // Without the guard, an end before the first showing would overwrite the loaded workspace with
    // an empty copy.
    if (m_bShown) g_workspaceEntries = m_entriesAtOpen;
}

void MyWorkspaceMgrDlg::SetRowTexts(long row, const WorkspaceEntry& entry) {
    const auto texts = WsManagerRowTexts(entry);
    for (std::size_t c = 0; c < texts.size(); ++c)
        m_listCtrlWorkspace->SetItem(row, static_cast<int>(c), texts[c]);
    const bool separator = entry.m_sEntryTypeString.m_wsName == "Separator";
    // White is set explicitly because a row can receive another entry: after MoveRow a former
    // separator row would otherwise keep its colour.
    m_listCtrlWorkspace->SetItemBackgroundColour(
        row, separator ? wxColour(g_iniPrefs.data[IE_BG_GUI_SEP].dataCurrent.wsVal) : *wxWHITE);
}

void MyWorkspaceMgrDlg::InsertElementRow(WorkspaceEntry entry) {
    const long row = m_listCtrlWorkspace->InsertItem(m_listCtrlWorkspace->GetItemCount(),
                                                     entry.m_sDisplayName.m_wsName);
    SetRowTexts(row, entry);
}

void MyWorkspaceMgrDlg::FillListFromWorkspace() {
    m_listCtrlWorkspace->DeleteAllItems();
    m_iSelectedRow = -1;
    for (const WorkspaceEntry& e : g_workspaceEntries) InsertElementRow(e);
}

void MyWorkspaceMgrDlg::SetCurrentConfLabel(wxString path) {
    m_staticTextConf->SetLabelText(_("Current Conf: ") + path);
}

long MyWorkspaceMgrDlg::SelectedRow() const {
    return m_listCtrlWorkspace->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void MyWorkspaceMgrDlg::SelectRow(long row) {
    wxListCtrl* list = m_listCtrlWorkspace;
    // The search goes on after r, so clearing r does not disturb it. Rows are cleared even when
    // the requested row turns out to be out of range.
    for (long r = SelectedRow(); r != -1; r = list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        list->SetItemState(r, 0, wxLIST_STATE_SELECTED);
    if (row < 0 || row >= list->GetItemCount()) {
        m_iSelectedRow = -1;
        return;
    }
    // A selection made here may send no event on this platform: track it.
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->EnsureVisible(row);
    m_iSelectedRow = static_cast<int>(row);
}

bool MyWorkspaceMgrDlg::EditEntry(wxString tagName, wxString) {
    wxString group, tag;
    WsSplitRowName(tagName, &group, &tag);
    RunAddEditor(true, group, tag);
    return true;
}
