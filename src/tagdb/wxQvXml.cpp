// "New XML file": ExifTool writes its tag list ("-listx") into a file the
// user names. ExifTool runs from an argument vector (no shell) as the other
// one-shot runs do; its output goes byte for byte into a new file beside
// the target, which replaces the target only when ExifTool succeeded.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "exiftool/EtRunOnce.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "platform/ReplaceFile.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

// The event types of the import (see MyFrame.h).
wxDEFINE_EVENT(wxEVT_DATA_LOADING, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_DATA_LOADING_CANCELLED, wxThreadEvent);

bool MyFrame::GenerateXmlFile(const wxString& target) {
    const wxString exe = g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal;
    if (exe.empty()) {
        wxLogMessage("%s", _("*!* Exiftool Path was not specified!"));
        return false;
    }
    if (!wxFileName::Exists(exe)) {
        wxQvMessageBox(_("Cannot find file: ") + exe, _("Error"), wxOK | wxICON_ERROR);
        return false;
    }
    // Never an image path: ExifTool would append that image's tags after
    // the list, and every later import would fail.
    const std::vector<wxString> argv = {exe, "-s", "-f", "-listx"};
    wxLogMessage("%s", wxString::Format("Executing: <\"%s\" -s -f -listx  > \"%s\"> ", exe, target));

    const wxString failed = wxString::Format(_("Exiftool XML creation failed for %s ---\n"), target);
    // As every one-shot run: the windows take no input but keep repainting,
    // and a close or Exit meanwhile waits until the file is written.
    FrameWork work(*this);
    EtRunResult r;
    {
        wxWindowDisabler disabled;
        wxBusyCursor busy;
        EtRunOptions whole;
        whole.outAsLines = false;
        r = EtRunOnce(argv, whole);
    }
    for (const wxString& line : r.err) wxLogMessage("%s", line);
    wxString error;
    if (r.status != EtRunResult::Exited || r.exitCode != 0 ||
        !platform::ReplaceFileWithBytes(target, r.outBytes, &error)) {
        if (!error.empty()) wxLogMessage("%s", error);
        wxLogMessage("%s", failed);
        return false;
    }
    return true;
}

void MyFrame::OnNewXml(wxCommandEvent&) {
    IniPrefItem* p = g_iniPrefs.data;
    wxString version, packager, error;
    if (!wxGetApp().GetExiftoolInfo(p[IE_EXIFTOOL_PATH].dataCurrent.wsVal, &version, &packager, &error)) {
        wxLogMessage("%s", wxString::Format(_("Could not get Exiftool version\n ** Error: %s\nExiting"), error));
        wxBell();
        return;
    }
    const wxString q = wxString::Format("The currently selected Exiftool version is %s\n  by %s\n\nProceed?",
                                        version, packager);
    if (wxQvMessageBox(q, _("Creating a new XML file"), wxYES_NO | wxICON_QUESTION) != wxYES) return;

    wxFileName start(p[IE_XML_FILEPATH_LAST].dataCurrent.wsVal);
    start.SetExt("xml");
    wxString path = start.GetFullPath();
    // The save style: the name is usually of a file that does not exist yet.
    if (!GetSpecialFileFromUser(path, _("All files (*)|*|XML files (*.xml)|*.xml"), 4, false)) return;
    if (wxFileName::FileExists(path)) {
        const wxString ask = wxString::Format(_("OK to overwrite %s?"), path);
        if (wxQvMessageBox(ask, "Confirm", wxYES_NO | wxNO_DEFAULT) != wxYES) return;
        // The old file stays until the new one is complete.
    }
    GenerateXmlFile(path);
}
