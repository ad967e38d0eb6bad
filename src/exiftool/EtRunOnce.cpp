#include "exiftool/EtRunOnce.h"

#include "exiftool/EtArgs.h"
#include "exiftool/EtPipeIo.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <locale.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int g_probeTimeoutMs = 30000;
std::function<bool()> g_probeCancel;

// A run's process: records its end. When the run gives up waiting for the
// end of a killed child, the object is left to delete itself once the end
// is reported (the toolkit still holds it until then).
class RunProcess : public wxProcess {
public:
    RunProcess() { Redirect(); }
    bool ended = false;
    int status = -1;
    bool orphan = false;
    void OnTerminate(int, int st) override {
        ended = true;
        status = st;
        if (orphan) delete this;
    }
};

// Gives up a run's process object: deleted now if its end was reported,
// else by itself when it is.
void Release(RunProcess* proc) {
    if (proc->ended)
        delete proc;
    else
        proc->orphan = true;
}

// Lets the toolkit see signals (the session end) and the end of children,
// and repaint; user input waits.
void LetToolkitRun() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_TIMER);
}

// How long the toolkit may take to report the end of a child that has
// ended, before the run looks for itself.
constexpr long kEndNoticeGraceMs = 500;

// Whether the child `pid` has ended, asked without reaping it (the toolkit
// still reaps it and reports its end): true with `*code` set when it is a
// zombie (its exit status, or minus the signal that ended it) or when it is
// no child of ours any more (someone else reaped it; `*code` is -1).
bool ChildHasEnded(long pid, long* code) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno != ECHILD) return false;
        *code = -1;
        return true;
    }
    if (info.si_pid == 0) return false;
    *code = info.si_code == CLD_EXITED ? info.si_status : -info.si_status;
    return true;
}

EtRunOptions ProbeOptions() {
    EtRunOptions o;
    o.timeoutMs = g_probeTimeoutMs;
    o.cancelled = g_probeCancel;
    return o;
}

}  // namespace

int EtProbeTimeoutMs() { return g_probeTimeoutMs; }
void EtSetProbeTimeoutMs(int ms) { g_probeTimeoutMs = ms; }
void EtSetProbeCancelCheck(std::function<bool()> cancelled) { g_probeCancel = std::move(cancelled); }

const wxExecuteEnv* EtChildEnv() {
    static wxExecuteEnv env;
    locale_t loc = ::newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (loc) {
        ::freelocale(loc);
        return nullptr;
    }
    env = wxExecuteEnv();
    wxGetEnvMap(&env.env);
    env.env["LC_ALL"] = "C.UTF-8";
    return &env;
}

// A run that was started and is not waited for yet.
struct EtPendingRun {
    RunProcess* proc = nullptr;  // null when it did not start (or was waited for)
    long pid = 0;
    EtRunOptions options;
    wxStopWatch clock;  // its time-out counts from the start
    EtRunResult::Status failure = EtRunResult::NotStarted;  // why it did not start
};

EtPendingRunPtr EtRunStart(const std::vector<wxString>& argv, const EtRunOptions& options) {
    EtPendingRunPtr run(new EtPendingRun);
    run->options = options;
    if (argv.empty()) return run;
    const wxFileName exe(argv[0]);
    if (!exe.IsAbsolute() || !wxFileName::FileExists(argv[0]) || !wxFileName::IsFileExecutable(argv[0]))
        return run;
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> bytes;
    if (!EtArgvBytes(argv, bytes)) {
        run->failure = EtRunResult::BadArgument;
        return run;
    }
    std::vector<char*> args = EtArgvPointers(bytes);
    wxEventLoopGuarantor loopForTheStart;
    auto* proc = new RunProcess;
    const long pid = wxExecute(args.data(), wxEXEC_ASYNC, proc, EtChildEnv());
    if (pid <= 0) {
        delete proc;
        return run;
    }
    // Nothing is ever typed to a one-shot run: "-" or "-@ -" read an empty
    // input and go on instead of waiting for it for good.
    proc->CloseOutput();
    run->proc = proc;
    run->pid = pid;
    run->clock.Start();
    return run;
}

EtRunResult EtRunFinish(EtPendingRunPtr run, bool timeFromNow) {
    EtRunResult r;
    if (!run || !run->proc) {
        if (run) r.status = run->failure;
        return r;
    }
    if (timeFromNow) run->clock.Start();
    const EtRunOptions& options = run->options;
    RunProcess* proc = run->proc;
    const long pid = run->pid;
    run->proc = nullptr;
    wxEventLoopGuarantor loopForTheWait;
    const int fdOut = EtPipeFd(proc->GetInputStream()), fdErr = EtPipeFd(proc->GetErrorStream());
    std::string out, err;
    bool eofOut = fdOut < 0, eofErr = fdErr < 0;
    r.status = EtRunResult::Exited;
    // Set once the child is seen to have ended while its end notice is
    // still missing: a toolkit that never reports it must not keep the run
    // waiting for good.
    wxStopWatch endedUnreported;
    bool sawEnd = false;
    long endedCode = -1;
    while (!(eofOut && eofErr && proc->ended)) {
        if (options.cancelled && options.cancelled()) {
            r.status = EtRunResult::Cancelled;
            break;
        }
        if (options.timeoutMs > 0 && run->clock.Time() >= options.timeoutMs) {
            r.status = EtRunResult::TimedOut;
            break;
        }
        pollfd p[2] = {{eofOut ? -1 : fdOut, POLLIN, 0}, {eofErr ? -1 : fdErr, POLLIN, 0}};
        const int ready = (eofOut && eofErr) ? 0 : ::poll(p, 2, 10);
        if (ready > 0) {
            if (!eofOut && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) EtReadAvailable(fdOut, out, &eofOut);
            if (!eofErr && (p[1].revents & (POLLIN | POLLHUP | POLLERR))) EtReadAvailable(fdErr, err, &eofErr);
        } else if (eofOut && eofErr) {
            wxMilliSleep(2);
        }
        LetToolkitRun();
        if (eofOut && eofErr && !proc->ended) {
            if (!sawEnd && ChildHasEnded(pid, &endedCode)) {
                sawEnd = true;
                endedUnreported.Start();
            } else if (sawEnd && endedUnreported.Time() >= kEndNoticeGraceMs) {
                // The status comes from the system; the toolkit still reaps
                // the child and then drops the process object.
                r.exitCode = endedCode;
                break;
            }
        }
    }
    if (r.status != EtRunResult::Exited) {
        // Not once its end was reported: its number may be another's now.
        if (!proc->ended) ::kill(static_cast<pid_t>(pid), SIGKILL);
        wxStopWatch reap;
        while (!proc->ended && reap.Time() < 2000) {
            LetToolkitRun();
            wxMilliSleep(2);
        }
    } else if (proc->ended) {
        r.exitCode = proc->status;
    }
    Release(proc);
    if (options.outAsLines) r.out = EtSplitRunLines(EtDecodeUtf8(out));
    r.outBytes = std::move(out);
    r.err = EtSplitRunLines(EtDecodeUtf8(err));
    return r;
}

void EtPendingRunDeleter::operator()(EtPendingRun* run) const {
    if (run && run->proc) {
        // Dropped unread: the program is ended (unless its end was reported:
        // its number may belong to another process by now); its process
        // object goes when the toolkit reports the end.
        if (!run->proc->ended) ::kill(static_cast<pid_t>(run->pid), SIGKILL);
        Release(run->proc);
    }
    delete run;
}

EtRunResult EtRunOnce(const std::vector<wxString>& argv, const EtRunOptions& options) {
    return EtRunFinish(EtRunStart(argv, options));
}

namespace {
// The version run the start-up began early, and the program it asks. A
// plain pointer: it is never left for the end of the program, when the
// toolkit is gone.
EtPendingRun* g_earlyVersionRun = nullptr;
wxString g_earlyVersionExe;

EtPendingRunPtr TakeEarlyVersionRun(const wxString& exe) {
    EtPendingRunPtr run(g_earlyVersionExe == exe ? g_earlyVersionRun : nullptr);
    if (run) g_earlyVersionRun = nullptr;
    EtDropVersionProbe();
    return run;
}
}  // namespace

void EtStartVersionProbe(const wxString& exe) {
    EtDropVersionProbe();
    if (exe.empty()) return;
    g_earlyVersionRun = EtRunStart({exe, "-ver"}, ProbeOptions()).release();
    g_earlyVersionExe = exe;
}

void EtDropVersionProbe() {
    EtPendingRunPtr dropped(g_earlyVersionRun);
    g_earlyVersionRun = nullptr;
    g_earlyVersionExe.clear();
}

bool EtRunFailed(const EtRunResult& r) {
    if (r.exitCode != 0) return true;
    for (const wxString& line : r.err)
        if (line.StartsWith("Error")) return true;
    return false;
}

wxString EtReportLine(const wxString& what, const wxString& line) {
    wxString rest;
    if (line.StartsWith("Warning: ", &rest)) return what + " warning: " + rest;
    return what + " error: " + line;
}

bool EtProbeVersion(const wxString& exe, wxString* version, wxString* packager, wxString* error,
                    const wxString& defaultPackager, bool* noAnswerOut) {
    if (noAnswerOut) *noAnswerOut = false;
    const auto noAnswer = [&](const EtRunResult& run) {
        if (run.status != EtRunResult::TimedOut) return false;
        if (noAnswerOut) *noAnswerOut = true;
        const wxString why =
            wxString::Format(_("ExifTool gave no answer within %d seconds"), (g_probeTimeoutMs + 999) / 1000);
        if (error) *error = why;
        return true;
    };
    // The start-up may have begun this run already, for this program.
    EtPendingRunPtr early = TakeEarlyVersionRun(exe);
    EtRunResult ver = early ? EtRunFinish(std::move(early)) : EtRunOnce({exe, "-ver"}, ProbeOptions());
    if (noAnswer(ver)) return false;
    if (ver.status != EtRunResult::Exited) {
        wxLogMessage("%s", _("Could not get Exiftool version---\nExiting"));
        return false;
    }
    if (ver.exitCode != 0 || ver.out.empty()) {
        const wxString why = !ver.err.empty()
                                 ? ver.err[0]
                                 : wxString::Format(_("ExifTool gave no version (exit code %ld)"), ver.exitCode);
        if (error) *error = why;
        wxBell();
        return false;
    }
    // A working ExifTool may still warn (Perl about the locale, say).
    for (const auto& line : ver.err) wxLogWarning(_("ExifTool warned: %s"), line);
    if (version) *version = ver.out[0];
    if (!packager) return true;

    EtRunResult cr = EtRunOnce({exe, "-legalcopyright", exe}, ProbeOptions());
    if (noAnswer(cr)) return false;
    if (cr.status != EtRunResult::Exited) {
        wxLogMessage("%s", _("Could not get Exiftool package version---\nExiting"));
        return false;
    }
    wxString pk;
    if (!cr.out.empty()) {
        const int colon = cr.out[0].Find(':');
        if (colon != wxNOT_FOUND) pk = cr.out[0].Mid(colon + 1);
        pk.Trim(true).Trim(false);
    }
    if (pk.empty()) pk = defaultPackager;
    *packager = pk;
    return true;
}
