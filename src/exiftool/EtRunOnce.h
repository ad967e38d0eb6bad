// One-shot ExifTool runs: start a program from an argument vector, wait for
// its end, and collect its output and error lines and its exit code.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct wxExecuteEnv;

struct EtRunResult {
    enum Status {
        NotStarted,  // not an absolute path to an executable file, or the start failed
        Exited,      // the program ended by itself; exitCode is its status
        TimedOut,    // the time-out passed first; the program was killed
        Cancelled,   // the cancel check asked to stop; the program was killed
        BadArgument, // an argument cannot reach the program unchanged; nothing ran
    };
    Status status = NotStarted;
    long exitCode = -1;  // -1 unless the program ended by itself
    wxArrayString out;   // standard-output lines, decoded as UTF-8
    wxArrayString err;   // standard-error lines, decoded as UTF-8
    std::string outBytes;  // standard output as written (for output kept as a file)
};

struct EtRunOptions {
    // Milliseconds the program may run; 0 waits for its end however long.
    int timeoutMs = 0;
    // Asked while waiting; when it returns true the program is killed.
    std::function<bool()> cancelled;
    // False: standard output is kept only as bytes (`out` stays empty), for
    // output that goes into a file whole.
    bool outAsLines = true;
};

// Time-out of the runs the program makes by itself (version probe,
// packager query), in milliseconds: 30 s unless a test set another one.
int EtProbeTimeoutMs();
void EtSetProbeTimeoutMs(int ms);

// The check that ends the program's own runs early (the session is ending);
// none unless set.
void EtSetProbeCancelCheck(std::function<bool()> cancelled);

// Runs argv[0] with the arguments argv[1..] (no shell) and waits for its end
// (or the time-out, or the cancel check), in the environment EtChildEnv
// gives. Its standard input is empty and closed, so it can never wait for
// input. While waiting the toolkit handles its signals, the end of children
// and repaints, but no user input. A program that has ended and closed its
// output is never waited for longer than half a second: when the toolkit
// has not reported its end by then, its status is read from the system (and
// exitCode is -1 when even that is gone).
// argv[0] must be an absolute path to an executable file; otherwise nothing
// runs and the status is NotStarted.
EtRunResult EtRunOnce(const std::vector<wxString>& argv, const EtRunOptions& options = EtRunOptions());

// A run started by EtRunStart and not yet waited for. Dropping it unread
// kills the program.
struct EtPendingRun;
struct EtPendingRunDeleter {
    void operator()(EtPendingRun* run) const;
};
using EtPendingRunPtr = std::unique_ptr<EtPendingRun, EtPendingRunDeleter>;

// EtRunOnce in two steps: EtRunStart starts the program (the same checks;
// the time-out counts from here) and returns at once; EtRunFinish waits for
// its end as EtRunOnce does and gives the result. Never null.
EtPendingRunPtr EtRunStart(const std::vector<wxString>& argv, const EtRunOptions& options = EtRunOptions());
// With `timeFromNow` the time-out counts from this call instead (a run
// started ahead of need may have waited long for its reader).
EtRunResult EtRunFinish(EtPendingRunPtr run, bool timeFromNow = false);

// Starts the version probe's "-ver" run of `exe` now, so that it runs while
// the program does other work; the next EtProbeVersion of the same `exe`
// waits for this run instead of starting its own. Drops an earlier one.
void EtStartVersionProbe(const wxString& exe);
// Drops (and kills) a version run begun early and not used.
void EtDropVersionProbe();

// A run failed: ExifTool did not start, ended with a status other than 0,
// or wrote a line beginning with "Error" to standard error.
bool EtRunFailed(const EtRunResult& r);

// A standard-error line of a run that changes a file, as the log shows it:
// ExifTool's "Warning: TEXT" as "WHAT warning: TEXT", any other line as
// "WHAT error: LINE" ("Write", "Delete").
wxString EtReportLine(const wxString& what, const wxString& line);

// The version probe's two runs over an ExifTool at `exe`, each with the
// probe time-out and cancel check: its "-ver" line and the packager text
// (after the first ":" of "-legalcopyright exe", trimmed; `defaultPackager`
// when that gives nothing). The probe succeeds when "-ver" exits with 0 and
// prints a version; what it writes to standard error then is logged as a
// warning. With `packager` null only the "-ver" run is made (a caller that
// needs no packager waits for one run). Returns false with `error` set when
// the version cannot be had; the caller logs that failure with `error` (the
// probe itself logs only a run that did not start or was cancelled).
// `noAnswer` (when given) then tells whether a run passed the time-out.
bool EtProbeVersion(const wxString& exe, wxString* version, wxString* packager, wxString* error,
                    const wxString& defaultPackager, bool* noAnswer = nullptr);

// The environment of every ExifTool child: null (the program's own) when
// the user's locale exists, else a copy of it with LC_ALL=C.UTF-8, so Perl
// writes no locale warnings. Valid until the next call.
const wxExecuteEnv* EtChildEnv();
