// The main window's workspace commands: the Workspace Manager (menu, tool
// and the Workspace page's "Edit" button), adding a tag from a metadata
// page, creating a new workspace and loading a workspace file.
#include "mainframe/MyFrame.h"

#include "core/DialogGeometry.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "workspace/WsEditorForm.h"
#include "workspace/wxQvWsIniFile.h"
#include "workspace/wxQvWsManagerDlg.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/propgrid/manager.h>

namespace {

IniPrefValue& Pref(int index) { return g_iniPrefs.data[index].dataCurrent; }

enum class MgrMode { CurrentList, AddTag, CreateNew };

struct MgrResult {
    bool ok = false;        // ended with OK
    bool modified = false;  // the Manager changed the list
};

// The opening sequence every opener shares: flags, stored geometry, the
// private preferences; on OK only the column widths come back (what nested
// editors and choosers stored meanwhile stays), otherwise the list is put
// back; the geometry is stored in every case.
MgrResult RunManager(MyFrame* frame, MgrMode mode, const wxString& tag, const wxString& value,
                     const wxString& newPath) {
    MyWorkspaceMgrDlg dlg(frame);
    dlg.m_bShowCurrentList = mode != MgrMode::CreateNew;
    dlg.m_bCreatingNewWS = mode == MgrMode::CreateNew;
    dlg.m_bEditOnOpen = mode == MgrMode::AddTag;
    dlg.m_sTagToAdd = tag;
    dlg.m_sTagValue = value;
    dlg.m_sNewWorkspacePath = newPath;
    geometry::StoredGeometry stored;
    stored.x = Pref(IE_WORKSPACE_DLG_X).lVal;
    stored.y = Pref(IE_WORKSPACE_DLG_Y).lVal;
    stored.width = Pref(IE_WORKSPACE_DLG_W).lVal;
    stored.height = Pref(IE_WORKSPACE_DLG_H).lVal;
    ApplyStoredDialogGeometry(&dlg, stored);
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsCopy);

    MgrResult r;
    r.ok = dlg.ShowModal() == wxID_OK;
    if (r.ok) {
        Pref(IE_WORKSPACE_LIST_COL_WIDTHS).wsVal =
            dlg.m_iniPrefsCopy.data[IE_WORKSPACE_LIST_COL_WIDTHS].dataCurrent.wsVal;
        r.modified = dlg.m_bModified;
    } else {
        dlg.AbandonChanges();
    }
    const geometry::StoredGeometry rect = DialogGeometryToStore(&dlg);
    Pref(IE_WORKSPACE_DLG_W).lVal = rect.width;
    Pref(IE_WORKSPACE_DLG_H).lVal = rect.height;
    Pref(IE_WORKSPACE_DLG_X).lVal = rect.x;
    Pref(IE_WORKSPACE_DLG_Y).lVal = rect.y;
    return r;
}

// Before the workspace in use is replaced: with unsaved changes, asks
// whether to save them to `inUse` first. Yes saves them (false when that
// fails), No lets them go, Cancel gives false: nothing is replaced then.
// When that file cannot take them (it failed to load, or is read-only),
// asks only whether to go on without them.
bool MayReplaceWorkspace(MyFrame* frame, const wxString& inUse) {
    if (!frame->m_bWorkspaceModified) return true;
    // A file that failed to load is not overwritten with what was read of
    // it, nor a read-only one: the changes can only be let go.
    const WsExitSave why = WsExitSaveObstacle(inUse, frame->m_pEtWorkspaceConfig != nullptr);
    if (why == WsExitSave::NotLoaded || why == WsExitSave::ReadOnly)
        return wxQvMessageBox(WsUnsavedChangesText(why, inUse, WsUnsavedText::AskReplace), _("Confirm"),
                              wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, frame) == wxYES;
    const int answer = wxQvMessageBox(
        wxString::Format(_("The workspace has changes that are not saved.\nSave them to %s first?"), inUse),
        _("Confirm"), wxYES_NO | wxCANCEL | wxICON_QUESTION, frame);
    if (answer == wxCANCEL) return false;
    if (answer != wxYES) return true;
    if (!frame->SaveWorkspaceIni(inUse)) return false;
    frame->m_bWorkspaceModified = false;  // the file holds the list now
    return true;
}

wxString AppName() {
    MyApp* app = MyFrameApp();
    return app ? app->m_wsAppName : wxTheApp->GetAppName();
}

}  // namespace

void MyFrame::OnWorkspaceManager(wxCommandEvent&) {
    const MgrResult r = RunManager(this, MgrMode::CurrentList, wxString(), wxString(), wxString());
    if (!r.ok || !r.modified) return;
    UpdateMainWorkspace();
    m_bWorkspaceModified = true;
    ReloadCurrentImage();
}

void MyFrame::OnWsManagerButton(wxCommandEvent& event) { OnWorkspaceManager(event); }

void MyFrame::AddTagToWorkspace(wxString tagName, wxString value, wxString) {
    const MgrResult r = RunManager(this, MgrMode::AddTag, tagName, value, wxString());
    if (!r.ok || !r.modified) return;
    UpdateMainWorkspace();
    m_bWorkspaceModified = true;
}

void MyFrame::OnCreateNewWorkspace(wxCommandEvent&) {
    wxString path = Pref(IE_LAST_NEW_WORKSPACE).wsVal;
    // A new file is named, so the chooser is a save chooser.
    if (!GetSpecialFileFromUser(path, WsFileWildcard(), 3, false)) return;
    Pref(IE_LAST_NEW_WORKSPACE).wsVal = path;
    if (wxFileName::FileExists(path) &&
        wxQvMessageBox(wxString::Format(_("File %s exists, overwrite it: "), path), _("Confirm"),
                       wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The new workspace takes the place of the one in use.
    if (!MayReplaceWorkspace(this, Pref(IE_LAST_WORKSPACE_FILE).wsVal)) return;
    OpenWorkspaceManager(path);
}

void MyFrame::OpenWorkspaceManager(wxString path) {
    const MgrResult r = RunManager(this, MgrMode::CreateNew, wxString(), wxString(), path);
    if (!r.ok) return;
    // The new list becomes the workspace in use, in its own file.
    Pref(IE_LAST_WORKSPACE_FILE).wsVal = path;
    delete m_pEtWorkspaceConfig;
    m_pEtWorkspaceConfig = nullptr;
    if (SaveWorkspaceIni(path)) {
        m_pEtWorkspaceConfig = WsOpenIniFile(AppName(), path).release();
        m_bWorkspaceModified = false;
    } else {
        m_bWorkspaceModified = true;  // the exit tries again
    }
    UpdateMainWorkspace();
    ReloadCurrentImage();
}

void MyFrame::OnLoadWorkspaceFile(wxCommandEvent&) {
    const wxString inUse = Pref(IE_LAST_WORKSPACE_FILE).wsVal;
    wxString path = inUse;
    if (!GetSpecialFileFromUser(path, WsFileWildcard(), 1, true)) return;
    // The chooser has recorded the choice; it stands only once the load goes ahead.
    Pref(IE_LAST_WORKSPACE_FILE).wsVal = inUse;
    if (!wxFileName::FileExists(path)) {
        RestoreWorkspaceConfig(path);  // reports the missing file, changes nothing
        return;
    }
    if (!MayReplaceWorkspace(this, inUse)) return;
    Pref(IE_LAST_WORKSPACE_FILE).wsVal = path;
    if (m_pgMgrMetaWorkspace->GetPageCount()) {
        ClearFindHits();
        m_pWsContextProperty = nullptr;
        m_pgMgrMetaWorkspace->GetPage(0)->Clear();
        ClearWorkspaceEntries();
    } else {
        g_workspaceEntries.clear();
    }
    // A clean load leaves the list as the file holds it; a failed one keeps
    // the flag, and the exit then leaves the file alone (nothing was loaded).
    if (RestoreWorkspaceConfig(path)) m_bWorkspaceModified = false;
}
