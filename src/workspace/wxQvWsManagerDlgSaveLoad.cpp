// The Workspace Manager's Load (creating a new workspace) and Save (the
// current list to a file of the user's choice).
#include "workspace/wxQvWsManagerDlg.h"

#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace {
IniPrefValue& Pref(int index) { return g_iniPrefs.data[index].dataCurrent; }
}  // namespace

wxString WsFileWildcard() { return _("All files (*)|*|INI files (*.ini;*.INI)|*.ini;*.INI"); }

void MyWorkspaceMgrDlg::OnUpdateUiLoad(wxUpdateUIEvent& event) { event.Enable(!m_bShowCurrentList); }
void MyWorkspaceMgrDlg::OnUpdateUiSave(wxUpdateUIEvent& event) { event.Enable(m_bShowCurrentList); }

void MyWorkspaceMgrDlg::OnWsManagerLoad(wxCommandEvent&) {
    if (!m_pParentFrame) return;
    wxString path = Pref(IE_LAST_WORKSPACE_LOAD).wsVal;
    // The chooser records its choice as the workspace in use; that changes
    // only when the Manager ends with OK.
    const wxString inUse = Pref(IE_LAST_WORKSPACE_FILE).wsVal;
    const bool chosen = m_pParentFrame->GetSpecialFileFromUser(path, WsFileWildcard(), 1, true);
    Pref(IE_LAST_WORKSPACE_FILE).wsVal = inUse;
    if (!chosen) return;
    Pref(IE_LAST_WORKSPACE_LOAD).wsVal = path;
    WsDlgWorkspaceDefnLoad(path);
}

void MyWorkspaceMgrDlg::WsDlgWorkspaceDefnLoad(wxString path) {
    SetCurrentConfLabel(path);
    if (!wxFileName::FileExists(path)) {
        const wxString text = wxString::Format(_("Cannot find %s"), path);
        if (Pref(IE_LOG_VERBOSITY).lVal > 4) wxLogMessage("%s", text);
        wxQvMessageBox(text, _("Error"), wxOK, this);
        return;
    }
    if (m_pParentFrame) m_pParentFrame->LoadWorkspaceIni(path, true);
    FillListFromWorkspace();
}

void MyWorkspaceMgrDlg::OnWsManagerSave(wxCommandEvent&) { WsDlgWorkspaceDefnSave(); }

void MyWorkspaceMgrDlg::WsDlgWorkspaceDefnSave() {
    if (!m_pParentFrame) return;
    wxString path = Pref(IE_LAST_WORKSPACE_LOAD).wsVal;
    if (!m_pParentFrame->GetSpecialFileFromUser(path, WsFileWildcard(), 2, false)) return;
    if (wxFileName::FileExists(path) &&
        wxQvMessageBox(wxString::Format(_("File %s exists, overwrite it: "), path), _("Confirm"),
                       wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The writer replaces the file only once the new one is complete.
    m_pParentFrame->SaveWorkspaceIni(path);
}
