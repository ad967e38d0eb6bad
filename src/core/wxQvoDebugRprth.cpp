#include "core/wxQvoDebugRprth.h"

#include <wx/intl.h>
#include <wx/busyinfo.h>
#include <wx/debugrpt.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <cerrno>
#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace qvcrash {

namespace {

PreviewFn& Preview() {
    static PreviewFn preview;
    return preview;
}

// The busy window shown while the report is made.
std::unique_ptr<wxBusyInfo>& BusyWindow() {
    static std::unique_ptr<wxBusyInfo> busy;
    return busy;
}

volatile std::sig_atomic_t g_inReport = 0;

// A fault while the report is being made: nothing more can be trusted.
extern "C" void SecondFault(int) { _exit(128 + SIGSEGV); }

void EndAtSecondFault() {
    struct sigaction sa {};
    sa.sa_handler = SecondFault;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_NODEFER;
    sigset_t faults;
    sigemptyset(&faults);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
        sigaction(sig, &sa, nullptr);
        sigaddset(&faults, sig);
    }
    // We run inside the handler of the first fault, which blocks it.
    sigprocmask(SIG_UNBLOCK, &faults, nullptr);
}

}  // namespace

wxString TimestampText(const wxDateTime& when) {
    return when.Format("%Y-%m-%d") + " " + when.Format("%H:%M:%S");
}

wxString PrivateTempDir() {
    wxFileName dir(wxFileName::GetTempDir(), wxString());
    dir.AppendDir(wxString::Format("wxQVO-%lu", static_cast<unsigned long>(getuid())));
    const wxString path = dir.GetPath();
    const wxScopedCharBuffer fs = path.fn_str();
    if (mkdir(fs.data(), 0700) != 0 && errno != EEXIST) return wxString();
    struct stat st {};
    if (lstat(fs.data(), &st) != 0) return wxString();
    if (!S_ISDIR(st.st_mode) || st.st_uid != getuid()) return wxString();
    if ((st.st_mode & 077) != 0 && chmod(fs.data(), 0700) != 0) return wxString();
    return path;
}

void SetPreview(PreviewFn preview) { Preview() = std::move(preview); }

wxString GenerateReport(wxDebugReport::Context ctx) {
    const wxString privateDir = PrivateTempDir();
    if (privateDir.empty()) {
        BusyWindow().reset();
        return wxString();
    }
    // The report collects its files in a working folder under the
    // temporary folder; keep that inside the private folder too.
    wxSetEnv("TMPDIR", privateDir);

    auto report = std::make_unique<wxDebugReportCompress>();
    report->SetCompressedFileDirectory(privateDir);
    if (!report->IsOk()) {
        BusyWindow().reset();
        return wxString();
    }
    report->AddAll(ctx);

    const wxString stampName = _("timestamp.my");
    {
        wxFileName fn(report->GetDirectory(), stampName);
        wxFFile file(fn.GetFullPath(), "w");
        if (file.IsOpened()) {
            file.Write(TimestampText(wxDateTime::Now()), wxConvAuto());
            file.Close();
        }
    }
    report->AddFile(stampName, _("timestamp of this report"));

    BusyWindow().reset();

    bool accepted = false;
    if (!wxThread::IsMain()) {
        // No window may be touched from another thread: the report is kept
        // without asking (it stays on this machine either way).
        accepted = true;
    } else if (Preview()) {
        accepted = Preview()(*report);
    } else {
        wxDebugReportPreviewStd preview;
        accepted = preview.Show(*report);
    }
    if (!accepted) return wxString();

    wxString zip;
    if (report->Process()) {
        zip = report->GetCompressedFileName();
        wxLogMessage(_("Report generated in \"%s\"."), zip);
        // Keep the working folder and its files on disk.
        report->Reset();
    }
    return zip;
}

void HandleFatalException(const wxString& appName) {
    if (g_inReport) _exit(128 + SIGSEGV);
    g_inReport = 1;
    EndAtSecondFault();

    if (!wxThread::IsMain()) {
        // A fault in a worker thread: no busy window, no disabled windows.
        GenerateReport(wxDebugReport::Context_Exception);
        std::signal(SIGABRT, SIG_DFL);
        return;
    }
    wxBeginBusyCursor();
    {
        wxWindowDisabler disableAll;
        BusyWindow().reset(new wxBusyInfo(
            appName + _(" has encountered a problem.\nCreating a crash report.\nPlease wait ...")));
        GenerateReport(wxDebugReport::Context_Exception);
        BusyWindow().reset();
    }
    wxEndBusyCursor();
    // The toolkit ends the process with abort() next; let that happen.
    std::signal(SIGABRT, SIG_DFL);
}

}  // namespace qvcrash

// ---- the application object's crash hook ----

#include "core/wxQVO.h"

void MyApp::OnFatalException() { qvcrash::HandleFatalException(m_wsAppName); }

void MyApp::GenerateReport(wxDebugReport::Context ctx) { qvcrash::GenerateReport(ctx); }
