#include "exiftool/EtChildProcess.h"

#include "exiftool/EtArgs.h"
#include "exiftool/EtPipeIo.h"
#include "exiftool/EtRunOnce.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Finds the first whole line (ended by LF, a CR before it ignored) equal to
// `target` at or after `from`. Returns its start and sets `end` past its LF;
// npos when none. `scanned` receives the start of the first line not yet
// complete, so the next search can begin there.
size_t FindLine(const std::string& buf, size_t from, const std::string& target, size_t& end,
                size_t& scanned) {
    size_t ls = from;
    while (true) {
        const size_t nl = buf.find('\n', ls);
        if (nl == std::string::npos) {
            scanned = ls;
            return std::string::npos;
        }
        size_t le = nl;
        if (le > ls && buf[le - 1] == '\r') --le;
        if (le - ls == target.size() && buf.compare(ls, target.size(), target) == 0) {
            end = nl + 1;
            scanned = end;
            return ls;
        }
        ls = nl + 1;
    }
}

// Every channel of a started child; at the program's exit each one that
// was not stopped is asked to stop (it would otherwise wait forever).
std::set<EtChannel*>& LiveChannels() {
    static std::set<EtChannel*> live;
    return live;
}

void StopLiveChildrenAtExit() {
    for (EtChannel* c : LiveChannels()) c->EnsureStopped();
}

// Runs a program so that it receives SIGTERM when this process dies in any
// way, so a stay-open child never outlives the program.
const char* const kDeathSignalRunner = "/usr/bin/setpriv";

std::string ReadyLine(const wxString& marker) {
    return std::string("{ready") + marker.utf8_string() + "}";
}

}  // namespace

EtChannel::EtChannel(wxProcess* process) : m_proc(process) {}

EtChannel::~EtChannel() {
    LiveChannels().erase(this);
    if (m_stdinCopy >= 0) ::close(m_stdinCopy);
}

EtChildProcess::EtChildProcess() : wxProcess(nullptr, wxID_ANY), EtChannel(this) { Redirect(); }

std::vector<wxString> EtChildProcess::StayOpenArgv(const wxString& exe) {
    return {exe, "-stay_open", "1", "-@", "-"};
}

long EtChildProcess::Start(const std::vector<wxString>& argv, const wxExecuteEnv* env) {
    if (argv.empty()) return 0;
    const wxFileName exe(argv[0]);
    if (!exe.IsAbsolute() || !wxFileName::FileExists(argv[0]) || !wxFileName::IsFileExecutable(argv[0]))
        return 0;
    // A child that has gone must not take the program with it on a write.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<wxString> full;
    if (wxFileName::IsFileExecutable(kDeathSignalRunner))
        full = {kDeathSignalRunner, "--pdeathsig", "TERM"};
    full.insert(full.end(), argv.begin(), argv.end());
    // Every argument (the image's path too) as the bytes it stands for.
    std::vector<std::string> bytes;
    if (!EtArgvBytes(full, bytes)) return 0;
    std::vector<char*> args = EtArgvPointers(bytes);
    m_ended = m_terminationReported = false;
    const long pid = wxExecute(args.data(), wxEXEC_ASYNC, this, env ? env : EtChildEnv());
    if (pid <= 0) return 0;
    // Our ends of the pipes must not leak into programs started later (a
    // web view's helper processes, say): one that kept the input open
    // would keep the child from ever seeing its end.
    for (int fd : {InputFd(), OutputFd(), ErrorFd()})
        if (fd >= 0) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    if (InputFd() >= 0) m_stdinCopy = ::fcntl(InputFd(), F_DUPFD_CLOEXEC, 3);
    LiveChannels().insert(this);  // constructs the set before the handler is registered
    static const bool registered = std::atexit(StopLiveChildrenAtExit) == 0;
    (void)registered;
    return pid;
}

int EtChannel::InputFd() const { return m_proc ? EtPipeFd(m_proc->GetOutputStream()) : -1; }
int EtChannel::OutputFd() const { return m_proc ? EtPipeFd(m_proc->GetInputStream()) : -1; }
int EtChannel::ErrorFd() const { return m_proc ? EtPipeFd(m_proc->GetErrorStream()) : -1; }

void EtChannel::AbsorbStale(std::string& carry, std::deque<wxString>& owed, bool isOut) {
    while (!owed.empty()) {
        const std::string target = isOut ? ReadyLine(owed.front()) : std::string(owed.front().utf8_string());
        size_t end = 0, scanned = 0;
        if (FindLine(carry, 0, target, end, scanned) != std::string::npos) {
            carry.erase(0, end);
            owed.pop_front();
        } else {
            carry.erase(0, scanned);  // complete lines of the stale answer
            return;
        }
    }
}

bool EtChannel::WriteBytes(const std::string& bytes, int timeoutMs) {
    const int fdIn = InputFd();
    if (fdIn < 0 || m_ended) return false;
    const int fdOut = OutputFd(), fdErr = ErrorFd();
    size_t done = 0;
    wxStopWatch sw;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fdIn, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        // The pipe is full: the child may itself be blocked writing late
        // output, so take that output away while waiting.
        const long left = timeoutMs - sw.Time();
        if (left <= 0) return false;
        pollfd p[3] = {{fdIn, POLLOUT, 0}, {fdOut, POLLIN, 0}, {fdErr, POLLIN, 0}};
        if (::poll(p, 3, static_cast<int>(left)) < 0 && errno != EINTR) return false;
        if (p[0].revents & (POLLERR | POLLNVAL)) return false;
        bool eofOut = false, eofErr = false;
        if (fdOut >= 0 && (p[1].revents & (POLLIN | POLLHUP))) EtReadAvailable(fdOut, m_outCarry, &eofOut);
        if (fdErr >= 0 && (p[2].revents & (POLLIN | POLLHUP))) EtReadAvailable(fdErr, m_errCarry, &eofErr);
        AbsorbStale(m_outCarry, m_owedOut, true);
        AbsorbStale(m_errCarry, m_owedErr, false);
        if (m_owedOut.empty()) m_outCarry.clear();
        if (m_owedErr.empty()) m_errCarry.clear();
        if (eofOut) {
            m_ended = true;
            return false;
        }
    }
    return true;
}

void EtChannel::Drain() {
    const int fds[2] = {ErrorFd(), OutputFd()};
    std::string* carry[2] = {&m_errCarry, &m_outCarry};
    for (int i = 0; i < 2; ++i) {
        if (fds[i] < 0) continue;
        while (true) {
            pollfd p = {fds[i], POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
            bool eof = false;
            EtReadAvailable(fds[i], *carry[i], &eof);
            if (eof) {
                if (i == 1) m_ended = true;
                break;
            }
        }
    }
    AbsorbStale(m_errCarry, m_owedErr, false);
    AbsorbStale(m_outCarry, m_owedOut, true);
    if (m_owedErr.empty()) m_errCarry.clear();
    if (m_owedOut.empty()) m_outCarry.clear();
}

EtAnswer EtChannel::ReadAnswer(const wxString& marker, bool echo4, int timeoutMs) {
    EtAnswer a;
    const int fdOut = OutputFd(), fdErr = ErrorFd();
    if (fdOut < 0) {
        a.status = EtAnswer::NotRunning;
        return a;
    }
    const std::string readyLine = ReadyLine(marker);
    const std::string echoLine = std::string(marker.utf8_string());
    std::string out = std::move(m_outCarry), err = std::move(m_errCarry);
    m_outCarry.clear();
    m_errCarry.clear();
    size_t outScan = 0, errScan = 0, outEnd = 0, errEnd = 0, errMarkStart = 0;
    bool outDone = false, errDone = !echo4;
    bool eofOut = false, eofErr = fdErr < 0;
    wxStopWatch sw;
    a.status = EtAnswer::Complete;
    while (true) {
        if (!m_owedOut.empty()) {
            AbsorbStale(out, m_owedOut, true);
            outScan = 0;
        }
        if (!m_owedErr.empty()) {
            AbsorbStale(err, m_owedErr, false);
            errScan = 0;
        }
        if (!outDone && m_owedOut.empty())
            outDone = FindLine(out, outScan, readyLine, outEnd, outScan) != std::string::npos;
        if (!errDone && m_owedErr.empty()) {
            const size_t s = FindLine(err, errScan, echoLine, errEnd, errScan);
            if (s != std::string::npos) {
                errDone = true;
                errMarkStart = s;
            }
        }
        if (outDone && errDone) break;
        if ((eofOut && !outDone) || (eofErr && !errDone)) {
            a.status = EtAnswer::Ended;
            break;
        }
        const long left = timeoutMs - sw.Time();
        if (left <= 0) {
            a.status = EtAnswer::TimedOut;
            break;
        }
        pollfd p[2] = {{eofOut ? -1 : fdOut, POLLIN, 0}, {eofErr ? -1 : fdErr, POLLIN, 0}};
        const int r = ::poll(p, 2, static_cast<int>(left));
        if (r < 0 && errno != EINTR) {
            a.status = EtAnswer::Ended;
            break;
        }
        if (!eofOut && (p[0].revents & (POLLIN | POLLHUP | POLLERR))) EtReadAvailable(fdOut, out, &eofOut);
        if (!eofErr && (p[1].revents & (POLLIN | POLLHUP | POLLERR))) EtReadAvailable(fdErr, err, &eofErr);
    }

    if (a.status == EtAnswer::Ended) {
        m_ended = true;
        m_owedOut.clear();
        m_owedErr.clear();
        return a;
    }
    if (a.status == EtAnswer::TimedOut) {
        // The child still owes this answer: remember its markers so that its
        // late lines are dropped instead of answering a later request.
        if (!outDone) {
            m_owedOut.push_back(marker);
            m_outCarry = out.substr(outScan);
        }
        if (!errDone) {
            m_owedErr.push_back(marker);
            m_errCarry = err.substr(errScan);
        }
        return a;
    }
    if (!echo4 && fdErr >= 0) {
        // Without a marker on standard error its lines are complete once the
        // ready line is out (ExifTool writes errors first); take them now.
        while (true) {
            pollfd p = {fdErr, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
            bool eof = false;
            EtReadAvailable(fdErr, err, &eof);
            if (eof) break;
        }
        errMarkStart = err.size();
    }
    out.resize(outEnd);
    err.resize(errMarkStart);
    a.outText = EtDecodeUtf8(out);
    a.errText = EtDecodeUtf8(err);
    a.out = EtSplitAnswerLines(a.outText);
    a.err = EtSplitAnswerLines(a.errText);
    return a;
}

EtAnswer EtChannel::Request(const std::vector<wxString>& args, const wxString& marker, bool echo4,
                                 int timeoutMs) {
    EtAnswer a;
    std::string bytes, line;
    for (const auto& arg : args) {
        if (!EtEncodeArgLine(arg, line)) {
            a.status = EtAnswer::BadArgument;
            return a;
        }
        bytes += line;
    }
    if (echo4) bytes += "-echo4\n" + std::string(marker.utf8_string()) + "\n";
    bytes += "-execute" + std::string(marker.utf8_string()) + "\n";
    if (OutputFd() < 0 || InputFd() < 0 || m_ended) {
        a.status = EtAnswer::NotRunning;
        return a;
    }
    Drain();
    if (!WriteBytes(bytes, timeoutMs)) {
        a.status = m_ended ? EtAnswer::Ended : EtAnswer::WriteFailed;
        return a;
    }
    return ReadAnswer(marker, echo4, timeoutMs);
}

bool EtChannel::Stop(int waitMs) {
    if (InputFd() >= 0) {
        SetStopRequested();
        WriteBytes("-stay_open\n0\n", waitMs);
        WriteBytes("-execute00\n", waitMs);
    } else {
        EnsureStopped();
    }
    SetStopRequested();
    if (m_proc) m_proc->CloseOutput();
    if (m_stdinCopy >= 0) {
        ::close(m_stdinCopy);
        m_stdinCopy = -1;
    }
    const int fdOut = OutputFd();
    if (fdOut < 0) return m_ended;
    wxStopWatch sw;
    std::string junk;
    bool eof = m_ended;
    while (!eof) {
        const long left = waitMs - sw.Time();
        if (left <= 0) break;
        pollfd p = {fdOut, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
        if (p.revents & (POLLIN | POLLHUP | POLLERR)) {
            EtReadAvailable(fdOut, junk, &eof);
            junk.clear();
        }
    }
    if (eof) m_ended = true;
    return eof;
}

void EtChannel::SetStopRequested() {
    m_stopRequested = true;
    if (m_stdinCopy >= 0) {
        ::close(m_stdinCopy);
        m_stdinCopy = -1;
    }
}

void EtChannel::EnsureStopped() {
    if (m_stopRequested || m_ended || m_stdinCopy < 0) return;
    static const char stop[] = "-stay_open\n0\n-execute00\n";
    const ssize_t n = ::write(m_stdinCopy, stop, sizeof stop - 1);
    (void)n;  // nothing more can be done for a child that does not listen
    SetStopRequested();
}

wxString EtChannel::TakeAvailable(bool fromStdout) {
    std::string& carry = fromStdout ? m_outCarry : m_errCarry;
    std::string bytes = std::move(carry);
    carry.clear();
    const int fd = fromStdout ? OutputFd() : ErrorFd();
    while (fd >= 0) {
        pollfd p = {fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLIN | POLLHUP))) break;
        bool eof = false;
        EtReadAvailable(fd, bytes, &eof);
        if (eof) break;
    }
    return EtDecodeUtf8(bytes);
}

wxArrayString EtChannel::ReadOneStream(bool fromStdout, const wxString& marker, bool prefix,
                                            bool* complete, int timeoutMs) {
    if (complete) *complete = false;
    std::string& mine = fromStdout ? m_outCarry : m_errCarry;
    std::string& other = fromStdout ? m_errCarry : m_outCarry;
    const int fdMine = fromStdout ? OutputFd() : ErrorFd();
    const int fdOther = fromStdout ? ErrorFd() : OutputFd();
    const std::string target(marker.utf8_string());
    std::string buf = std::move(mine);
    mine.clear();
    size_t scan = 0, end = std::string::npos;
    bool eofMine = fdMine < 0, eofOther = fdOther < 0;
    wxStopWatch sw;
    while (true) {
        // Look for the marker line among the complete lines not yet seen.
        for (size_t nl; (nl = buf.find('\n', scan)) != std::string::npos; scan = nl + 1) {
            size_t le = nl;
            if (le > scan && buf[le - 1] == '\r') --le;
            const bool hit = prefix ? buf.compare(scan, target.size(), target) == 0 && le - scan >= target.size()
                                    : (le - scan == target.size() && buf.compare(scan, target.size(), target) == 0);
            if (hit) {
                end = nl + 1;
                break;
            }
        }
        if (end != std::string::npos || eofMine) break;
        const long left = timeoutMs - sw.Time();
        if (left <= 0) break;
        pollfd p[2] = {{fdMine, POLLIN, 0}, {eofOther ? -1 : fdOther, POLLIN, 0}};
        if (::poll(p, 2, static_cast<int>(left)) < 0 && errno != EINTR) break;
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) EtReadAvailable(fdMine, buf, &eofMine);
        if (!eofOther && (p[1].revents & (POLLIN | POLLHUP | POLLERR))) EtReadAvailable(fdOther, other, &eofOther);
    }
    if (end != std::string::npos) {
        if (complete) *complete = true;
        mine = buf.substr(end);
        buf.resize(end);
    }
    if (eofMine && fromStdout) m_ended = true;
    return EtSplitAnswerLines(EtDecodeUtf8(buf));
}

bool EtChildProcess::WaitForTermination(int timeoutMs) {
    wxEventLoopGuarantor guard;
    wxStopWatch sw;
    while (!m_terminationReported && sw.Time() < timeoutMs) {
        if (wxTheApp) wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return m_terminationReported;
}

void EtChildProcess::OnTerminate(int pid, int status) {
    m_ended = true;
    if (m_stdinCopy >= 0) {
        ::close(m_stdinCopy);
        m_stdinCopy = -1;
    }
    m_terminationReported = true;
    m_exitStatus = status;
    const bool unexpected = !m_stopRequested && GetOutputStream() != nullptr;
    if (unexpected) wxLogError("%s", "ExifTool ended unexpectedly");
    // Not passed on to wxProcess: its default deletes the object, which
    // would leave every holder of our pointers with a dangling one.
    if (m_onEnded) m_onEnded(*this, unexpected);
    // Holders that listen for the toolkit's end event (through the next
    // handler) hear of it too; the object's life is ours to manage.
    wxProcessEvent event(m_id, pid, status);
    event.SetEventObject(this);
    ProcessEvent(event);
    if (m_deleteOnEnd) delete this;
}
