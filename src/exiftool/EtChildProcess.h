// The stay-open ExifTool child: one ExifTool process that reads its
// arguments, one per line, from its standard input and answers every
// "-executeNN" with its output and a "{readyNN}" line. This class starts it
// from an argument vector, writes argument lines, and reads an answer from
// standard output and standard error together until it is complete.
#pragma once

#include <wx/arrstr.h>
#include <wx/process.h>
#include <wx/string.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct wxExecuteEnv;

// What one request got back.
struct EtAnswer {
    enum Status {
        Complete,     // the ready line (and the -echo4 marker, if asked for) arrived
        TimedOut,     // the time-out passed first
        Ended,        // the child closed its output: it has ended
        NotRunning,   // there is no child to ask (or its input is closed)
        WriteFailed,  // the request could not be written
        BadArgument,  // an argument cannot reach ExifTool unchanged; nothing sent
    };
    Status status = NotRunning;
    wxArrayString out;  // standard-output lines, the ready line last when Complete
    wxArrayString err;  // standard-error lines, without the -echo4 marker line
    wxString outText;   // the whole standard-output text of the answer
    wxString errText;   // the whole standard-error text of the answer
    bool IsComplete() const { return status == Complete; }
};

// The protocol over the three pipes of a stay-open child process: writing
// argument lines, draining, and reading complete answers.
class EtChannel {
public:
    // Time-out of a request, in milliseconds.
    static constexpr int kDefaultTimeoutMs = 30000;

    // Works on the pipes of `process` (redirected, started); the process
    // object must outlive the channel.
    explicit EtChannel(wxProcess* process);
    virtual ~EtChannel();
    EtChannel(const EtChannel&) = delete;
    EtChannel& operator=(const EtChannel&) = delete;

    // True once the child is known to have ended (its output reached its
    // end, or the toolkit reported its termination).
    bool HasEnded() const { return m_ended; }

    // Writes `bytes` (whole lines) to the child's input. Output that arrives
    // meanwhile belongs to earlier requests and is discarded, so a full
    // output pipe cannot block the write. False when nothing or only part
    // could be written (no child, input closed, child gone, time-out).
    bool WriteBytes(const std::string& bytes, int timeoutMs = kDefaultTimeoutMs);

    // Reads and discards what standard error and then standard output hold
    // now, without waiting. The rest of an answer that was given up on is
    // recognised and dropped here and in later reads, so it can never be
    // taken for a later answer.
    void Drain();

    // Reads the answer of the request just written: standard output and
    // standard error together, until the whole line "{ready<marker>}" has
    // arrived on standard output and, when `echo4` is true, the whole line
    // "<marker>" on standard error; or until `timeoutMs` has passed or the
    // child has ended. The answer is decoded as UTF-8 once it is complete.
    EtAnswer ReadAnswer(const wxString& marker, bool echo4, int timeoutMs = kDefaultTimeoutMs);

    // A whole request: drain, write every argument as one line (see
    // EtEncodeArgLine), then "-echo4", marker (when echo4), "-execute" +
    // marker, and read the answer.
    EtAnswer Request(const std::vector<wxString>& args, const wxString& marker, bool echo4,
                     int timeoutMs = kDefaultTimeoutMs);

    // Ends the child the way it is asked to: "-stay_open", "0" and
    // "-execute00", then its input is closed, and the call waits up to
    // `waitMs` for the child to close its output (it has then ended). The
    // input alone is not enough: at the end of its input a stay-open
    // ExifTool keeps waiting for more. Returns true when the child ended.
    bool Stop(int waitMs = 5000);

    // For a holder that closed the child's input without asking it to stop
    // (at the end of its input a stay-open ExifTool would wait forever):
    // sends the stop through the copy of the input pipe that a started
    // EtChildProcess keeps. Does nothing once a stop was asked for or the
    // child has ended.
    void EnsureStopped();

    // Everything that one output stream (standard output when `fromStdout`)
    // holds now, without waiting, as text; nothing is kept back.
    wxString TakeAvailable(bool fromStdout);

    // Reads one stream until a whole line equal to `marker` (or, with
    // `prefix`, beginning with it) has arrived, or `timeoutMs` passes or the
    // stream ends. The other stream is read meanwhile and kept for the next
    // read, so neither pipe can fill up. Returns the lines up to and
    // including the marker line; `complete` tells whether it arrived.
    wxArrayString ReadOneStream(bool fromStdout, const wxString& marker, bool prefix, bool* complete,
                                int timeoutMs = kDefaultTimeoutMs);

    // Marks the end that follows as expected (the program asked for it).
    // The copy of the input pipe is then given up, so that closing the
    // child's input really ends it.
    void SetStopRequested();
    bool StopRequested() const { return m_stopRequested; }

    // The file descriptors of the child's three pipes, -1 when absent.
    int InputFd() const;   // child's standard input (we write)
    int OutputFd() const;  // child's standard output (we read)
    int ErrorFd() const;   // child's standard error (we read)

protected:
    void AbsorbStale(std::string& carry, std::deque<wxString>& owed, bool isOut);

    wxProcess* m_proc;
    std::string m_outCarry, m_errCarry;         // unfinished line of a stale answer
    std::deque<wxString> m_owedOut, m_owedErr;  // markers of answers given up on
    bool m_ended = false;
    bool m_stopRequested = false;
    int m_stdinCopy = -1;  // our own copy of the child's input pipe
};

// The stay-open child process itself: started from an argument vector,
// with the protocol of EtChannel over its pipes and its end reported.
class EtChildProcess : public wxProcess, public EtChannel {
public:
    EtChildProcess();

    // The usual stay-open argument vector for the ExifTool at `exe`:
    // exe, "-stay_open", "1", "-@", "-".
    static std::vector<wxString> StayOpenArgv(const wxString& exe);

    // Starts argv[0] (an absolute path of an executable file; a relative
    // one is never run) with its standard streams on pipes. Returns the
    // child's process id, or 0 when it could not be started.
    long Start(const std::vector<wxString>& argv, const wxExecuteEnv* env = nullptr);

    // True once the toolkit has reported the child's termination.
    bool TerminationReported() const { return m_terminationReported; }
    int ExitStatus() const { return m_exitStatus; }

    // Called when the toolkit reports the child's end; `unexpected` is true
    // unless a stop was requested or the child's input was closed by us.
    void SetOnEnded(std::function<void(EtChildProcess&, bool unexpected)> fn) { m_onEnded = std::move(fn); }

    // When true, the object deletes itself after its end was reported and
    // the callback has run.
    void SetDeleteOnEnd(bool on) { m_deleteOnEnd = on; }

    // Pumps the toolkit's events until the termination is reported or
    // `timeoutMs` passes; returns TerminationReported().
    bool WaitForTermination(int timeoutMs);

    void OnTerminate(int pid, int status) override;

private:
    bool m_terminationReported = false;
    bool m_deleteOnEnd = false;
    int m_exitStatus = -1;
    std::function<void(EtChildProcess&, bool)> m_onEnded;
};
