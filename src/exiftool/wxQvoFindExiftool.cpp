// MyApp::FindExiftool and MyApp::GetExiftoolInfo: thin over EtLocate and
// EtProbeVersion, with the real path dialog and file chooser.
#include "exiftool/wxQvoFindExiftool.h"

#include "core/wxQVO.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/wxQvExiftoolPathDlg.h"

#include <wx/filedlg.h>
#include <wx/intl.h>

const char* const kDefaultExiftoolPackager = "ExifTool";

EtLocateChoice AskUserForExiftool(const wxString& envLabel, const wxString& searched) {
    EtLocateChoice choice;
    {
        wxQvExiftoolPathDlg dlg(nullptr);
        dlg.m_staticTextEnvValue->SetLabel(envLabel);
        dlg.m_textCtrlPathsSearched->SetValue(searched);
        dlg.ShowModal();
        // A session end closes the dialog: it is no choice to go on.
        const auto* app = dynamic_cast<MyApp*>(wxTheApp);
        if (dlg.m_exit || (app && app->SessionEnding())) {
            choice.kind = EtLocateChoice::Exit;
            return choice;
        }
    }
    // After "Locate", or when the dialog was closed any other way.
    wxFileDialog chooser(nullptr, _("Open EXE file"), wxEmptyString, wxEmptyString, _("All files (*)|*"),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (chooser.ShowModal() != wxID_OK) {
        choice.kind = EtLocateChoice::ChooserCancelled;
        return choice;
    }
    choice.kind = EtLocateChoice::Chosen;
    choice.file = chooser.GetPath();
    return choice;
}

bool MyApp::FindExiftool(wxString& path) {
    EtLocateEnv env = EtRealLocateEnv(
        [this](const wxString& exe, wxString* error, bool* noAnswer) {
            // Start-up needs only the version: one run before the window.
            return GetExiftoolInfo(exe, &m_wsExiftoolVersion, nullptr, error, noAnswer);
        },
        AskUserForExiftool, [this] { OnExit(); });
    const EtLocateOutcome o = EtLocateExiftool(path, env);
    if (o.found) path = o.path;
    return o.found;
}

bool MyApp::GetExiftoolInfo(const wxString& exe, wxString* version, wxString* packager, wxString* error,
                            bool* noAnswer) {
    if (version) *version = "0.0";
    if (packager) *packager = _("unknown");
    if (error) error->clear();
    return EtProbeVersion(exe, version, packager, error, kDefaultExiftoolPackager, noAnswer);
}
