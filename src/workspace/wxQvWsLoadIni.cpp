// The main frame's members that read and write workspace files: thin calls
// into the plain functions of wxQvWsIniFile.
#include "mainframe/MyFrame.h"

#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "workspace/wxQvWsIniFile.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

namespace {

wxString WorkspaceAppName() {
    MyApp* app = MyFrameApp();
    return app ? app->m_wsAppName : wxTheApp->GetAppName();
}

void ReportFailedSave(const wxString& error) {
    wxQvMessageBox(wxString::Format(_("The workspace file could not be saved:\n%s"), error), _("Error"),
                   wxOK, nullptr);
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
    ReportFailedSave(error);
    return false;
}

void MyFrame::SaveWorkspaceOnExit(const wxString& path, bool release) {
    wxString error;
    const WsExitSave done =
        WsSaveOnExit(path, g_workspaceEntries, m_pEtWorkspaceConfig != nullptr, &error);
    if (done == WsExitSave::Skipped) return;
    if (done == WsExitSave::Failed) ReportFailedSave(error);
    if (release) {
        delete m_pEtWorkspaceConfig;
        m_pEtWorkspaceConfig = nullptr;
    }
}
