// The main frame's members that read and write workspace files: thin calls
// into the plain functions of wxQvWsIniFile.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "workspace/wxQvWsIniFile.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

#include <cstdio>

namespace {

wxString WorkspaceAppName() {
    MyApp* app = MyFrameApp();
    return app ? app->m_wsAppName : wxTheApp->GetAppName();
}

wxString FailedSaveText(const wxString& error) {
    return wxString::Format(_("The workspace file could not be saved:\n%s"), error);
}

// A box of the save at exit; at the end of a session nobody is there to
// answer one, and the text goes to the standard error instead.
void TellAtExit(const wxString& text, const wxString& caption) {
    MyApp* app = MyFrameApp();
    if (app && app->SessionEnding())
        std::fprintf(stderr, "%s\n", text.utf8_str().data());
    else
        wxQvMessageBox(text, caption, wxOK, nullptr);
}

}  // namespace

wxFileConfig* MyFrame::LoadWorkspaceIni(wxString path, bool release) {
    std::unique_ptr<wxFileConfig> cfg =
        WsLoadIniFile(WorkspaceAppName(), path, g_workspaceEntries,
                      [this](const wxString& type) { return IsValidWorkspaceType(type); });
    if (release) return nullptr;
    return cfg.release();
}

bool MyFrame::SaveWorkspaceIni(wxString path) {
    wxString error;
    if (WsSaveIniFile(path, g_workspaceEntries, &error)) return true;
    wxQvMessageBox(FailedSaveText(error), _("Error"), wxOK, nullptr);
    return false;
}

void MyFrame::SaveWorkspaceOnExit(const wxString& path, bool release) {
    wxString error;
    // Only the default file that this run recorded for the first time may
    // be created; any other file that is gone is reported, never replaced.
    const bool mayCreate = !m_wsNewWorkspaceFile.empty() && path == m_wsNewWorkspaceFile;
    const WsExitSave done = WsSaveOnExit(path, g_workspaceEntries, m_pEtWorkspaceConfig != nullptr,
                                         mayCreate, &error);
    if (done == WsExitSave::Skipped) return;
    if (done == WsExitSave::NotLoaded || done == WsExitSave::ReadOnly) {
        // The user has already chosen to end without them.
        if (!m_bWorkspaceLossAccepted)
            TellAtExit(WsUnsavedChangesText(done, path, WsUnsavedText::Told), "Notice");
        return;
    }
    if (done == WsExitSave::Missing) {
        TellAtExit(wxString::Format(_("Cannot find %s\n Exiting!"), path), "Notice");
        return;
    }
    if (done == WsExitSave::Failed)
        TellAtExit(FailedSaveText(error), _("Error"));
    if (release) {
        delete m_pEtWorkspaceConfig;
        m_pEtWorkspaceConfig = nullptr;
    }
}

bool MyFrame::MayDropUnsavableWorkspaceChanges() {
    if (!m_bWorkspaceModified || m_bDiscarded || m_bWorkspaceLossAccepted) return true;
    MyApp* app = MyFrameApp();
    if (app && app->SessionEnding()) return true;  // nobody answers: the exit says it on standard error
    const wxString& path = g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
    if (path.empty()) return true;
    const WsExitSave why = WsExitSaveObstacle(path, m_pEtWorkspaceConfig != nullptr);
    if (why != WsExitSave::NotLoaded && why != WsExitSave::ReadOnly) return true;
    const int answer = wxQvMessageBox(WsUnsavedChangesText(why, path, WsUnsavedText::AskExit), _("Confirm"),
                                      wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this);
    m_bWorkspaceLossAccepted = answer == wxYES;
    return m_bWorkspaceLossAccepted;
}
