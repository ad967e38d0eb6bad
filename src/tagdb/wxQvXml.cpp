// "New XML file": ExifTool writes its tag list ("-listx") into a file the
// user names. ExifTool runs from an argument vector (no shell); its output
// goes byte for byte into a temporary file beside the target, which
// replaces the target only when ExifTool succeeded.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTemp.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The event types of the import (see MyFrame.h).
wxDEFINE_EVENT(wxEVT_DATA_LOADING, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_DATA_LOADING_CANCELLED, wxThreadEvent);

namespace {

// Runs `argv` with its standard output on `fd` and its input empty; the
// exit status, or -1 when it could not be started or did not exit.
int RunToFile(const std::vector<wxString>& argv, int fd) {
    std::vector<wxCharBuffer> bytes;
    for (const wxString& a : argv) bytes.push_back(a.fn_str());
    std::vector<char*> args;
    for (wxCharBuffer& b : bytes) args.push_back(b.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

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
    const wxFileName name(target);
    const wxString folder = name.GetPath().empty() ? wxString(".") : name.GetPath();
    const wxString temp = platform::CreateUniqueFile(folder, "." + name.GetFullName() + ".", ".part");
    if (temp.empty()) {
        wxLogMessage("%s", failed);
        return false;
    }
    const int fd = open(temp.fn_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int status = -1;
    if (fd >= 0) {
        // The file gets the mode a newly made file of the user's would have.
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        wxBusyCursor busy;
        status = RunToFile(argv, fd);
        if (close(fd) != 0) status = -1;
    }
    if (status != 0 || std::rename(temp.fn_str(), target.fn_str()) != 0) {
        wxRemoveFile(temp);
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
