/*
 * Runs the platform helpers against the real system: actual folders, modes, links, environment
 * variables, child processes and lock files. Folders come from testsupport::MakeTempDir, which
 * puts them under the private root of the test process. The debugger tests compare two sources,
 * the answer a forked child gives about itself and the TracerPid line of its /proc status. The
 * assertion test swaps the process-wide log target and assertion handler, and has to put both back
 * for the tests that follow.
 */
#include "platform/AssertHandler.h"
#include "platform/Debugger.h"
#include "platform/Folders.h"
#include "platform/PrivateTemp.h"
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Uses lstat, so a symbolic link is judged itself and not its target. The result is 0 when the
// path cannot be examined, which matches none of the modes expected below.
mode_t ModeOf(const wxString& p) {
    struct stat st;
    if (lstat(p.utf8_str().data(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

}  // namespace

TEST(PlatformFolders, DataFolderIsUnderTheXdgConfigFolder) {
    platform::UseXdgFolders();
    wxString xdg;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
    EXPECT_EQ(platform::UserAppDataDir(), xdg);
    EXPECT_EQ(platform::DataDirFor("wxQVO"), xdg + "/wxQVO");
}

TEST(PlatformPrivateTemp, CreatedPrivateAndLooseModeTightened) {
    const wxString base = testsupport::MakeTempDir("base");
    wxString err;
    const wxString dir = platform::PrivateTempDir(base, &err);
    ASSERT_FALSE(dir.empty()) << err;
    // The user id is part of the name, so users who share one base get separate folders; for user
    // 1000 it ends in /wxQVO-1000.
    EXPECT_EQ(dir, base + wxString::Format("/wxQVO-%lu", (unsigned long)getuid()));
    EXPECT_EQ(ModeOf(dir), 0700u);
    // Loosens the existing folder, so the second call has to find it, keep its path and bring the
    // mode back to 0700.
    chmod(dir.utf8_str().data(), 0755);
    EXPECT_EQ(platform::PrivateTempDir(base, &err), dir);
    EXPECT_EQ(ModeOf(dir), 0700u);

    const wxString f = platform::CreateUniqueFile(dir, "args-", ".txt");
    ASSERT_FALSE(f.empty());
    EXPECT_TRUE(f.EndsWith(".txt"));
    EXPECT_EQ(ModeOf(f), 0600u);
    // The first file still exists, so the same prefix and suffix must lead to another name.
    EXPECT_NE(platform::CreateUniqueFile(dir, "args-", ".txt"), f);
}

TEST(PlatformPrivateTemp, SymlinkAndForeignOwnerAndPlainFileRefused) {
    const wxString base = testsupport::MakeTempDir("base");
    const wxString target = testsupport::MakeTempDir("elsewhere");
    const wxString link = base + wxString::Format("/wxQVO-%lu", (unsigned long)getuid());
    // The link sits at the very path PrivateTempDir would use. Its target is a folder of this user
    // with no access for others, so the link itself has to be the reason for the refusal.
    ASSERT_EQ(symlink(target.utf8_str().data(), link.utf8_str().data()), 0);
    wxString err;
    EXPECT_TRUE(platform::PrivateTempDir(base, &err).empty());
    EXPECT_TRUE(err.Contains("symbolic link")) << err;

    const wxString plain = testsupport::MakeTempDir("p") + "/file";
    ASSERT_TRUE(testsupport::WriteFile(plain, "x"));
    // Something that exists but is not a folder must be refused as well.
    EXPECT_FALSE(platform::EnsurePrivateDir(plain, &err));

    if (getuid() == 0) {  // only root can give a folder away
        const wxString foreign = testsupport::MakeTempDir("foreign");
        ASSERT_EQ(chown(foreign.utf8_str().data(), 65534, 65534), 0);
        EXPECT_FALSE(platform::EnsurePrivateDir(foreign, &err));
        EXPECT_TRUE(err.Contains("another user")) << err;
    }
}

TEST(PlatformPrivateTemp, ParGlobalTempSetOnlyWhenMissing) {
    const wxString base = testsupport::MakeTempDir("base");
    // The environment belongs to the whole process, so the variable is removed first in case it
    // was inherited or set earlier.
    wxUnsetEnv("PAR_GLOBAL_TEMP");
    wxString err;
    ASSERT_TRUE(platform::EnsureParGlobalTemp(base, &err)) << err;
    wxString value;
    ASSERT_TRUE(wxGetEnv("PAR_GLOBAL_TEMP", &value));
    EXPECT_EQ(value, base + wxString::Format("/wxQVO-%lu/PAR", (unsigned long)getuid()));
    EXPECT_EQ(ModeOf(value), 0700u);
    wxSetEnv("PAR_GLOBAL_TEMP", "/somewhere/else");
    // With a value already present the call still succeeds, and the checks below show that it
    // leaves that value alone.
    ASSERT_TRUE(platform::EnsureParGlobalTemp(base, &err));
    ASSERT_TRUE(wxGetEnv("PAR_GLOBAL_TEMP", &value));
    EXPECT_EQ(value, "/somewhere/else");
}

namespace {

// A child of this process, traced by it (PTRACE_TRACEME) when `traced`:
// what its own debugger query said, and the text of its /proc status file
// read while it is stopped.
enum class Child { Read, Failed, NoTracing };
// The child sends its own answer as one byte through a pipe and then stops itself; the parent
// waits for the stop, reads the status file, then kills and reaps the child. The two results are
// written once the fork has succeeded, so they mean something just when Child::Read comes back.
Child ChildStatus(bool traced, bool* queryInChild, std::string* statusText) {
    int fds[2];
    if (pipe(fds) != 0) return Child::Failed;
    const pid_t pid = fork();
    if (pid < 0) return Child::Failed;
    if (pid == 0) {
        close(fds[0]);
        // Exit code 2 is kept for a refused trace request, which the parent reports as NoTracing
        // instead of Failed.
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(2);
        const char answer = platform::IsDebuggerPresent() ? 'y' : 'n';
        if (write(fds[1], &answer, 1) != 1) _exit(3);
        // A stopped child keeps its status file and its tracer, so the parent can read both
        // without racing against its exit.
        raise(SIGSTOP);
        _exit(0);
    }
    // The parent's copy of the write end must go before the read; otherwise a child that exits
    // without an answer would leave the read waiting for good.
    close(fds[1]);
    char answer = 0;
    const bool gotAnswer = read(fds[0], &answer, 1) == 1;
    close(fds[0]);
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child that is not traced; a traced one is
    // reported without it.
    const bool waited = waitpid(pid, &status, WUNTRACED) == pid;
    const bool stopped = waited && WIFSTOPPED(status);
    const bool noTracing = waited && WIFEXITED(status) && WEXITSTATUS(status) == 2;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::stringstream text;
    text << in.rdbuf();
    // A child that has exited was already reaped by the waitpid above, and its process id may be
    // in use again, so it must not be signalled. SIGKILL also ends a stopped process.
    if (!waited || stopped) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    *queryInChild = answer == 'y';
    *statusText = text.str();
    if (!gotAnswer && noTracing) return Child::NoTracing;
    return gotAnswer && stopped && !statusText->empty() ? Child::Read : Child::Failed;
}

}  // namespace

TEST(PlatformDebugger, TracerPidOfStatusText) {
    // The lines around it as the kernel writes them.
    const std::string head = "Name:\twxQVO\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t4321\nNgid:\t0\n"
                             "Pid:\t4321\nPPid:\t4000\n";
    // Starts with the line end that closes the TracerPid line, so a case can leave that off or put
    // a CR before it. Joined straight to the head it gives a status text without any TracerPid,
    // for which 0 is expected.
    const std::string tail = "\nUid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\n";
    struct Case {
        std::string text;
        long pid;
    } cases[] = {
        {head + "TracerPid:\t0" + tail, 0},
        {head + "TracerPid:\t4242" + tail, 4242},
        {head + "TracerPid:\t1", 1},  // the last line, without its line end
        {head + "TracerPid: 77\r" + tail, 77},
        {head + tail, 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::TracerPidFromStatus(c.text), c.pid) << c.text;
}

TEST(PlatformDebugger, ATracedProcessIsToldFromAnUntracedOne) {
    for (bool traced : {false, true}) {
        SCOPED_TRACE(traced ? "traced" : "untraced");
        // Starts as the wrong answer, so the last check can pass only if the child's answer was
        // stored.
        bool query = !traced;
        std::string text;
        const Child child = ChildStatus(traced, &query, &text);
        if (child == Child::NoTracing) GTEST_SKIP() << "this system lets no process trace its child";
        ASSERT_EQ(child, Child::Read);
        const long tracer = platform::TracerPidFromStatus(text);
        if (traced) {
            // PTRACE_TRACEME makes the parent the tracer, and the parent is this process.
            EXPECT_EQ(tracer, static_cast<long>(getpid())) << text;
        } else if (platform::IsDebuggerPresent()) {
            GTEST_SKIP() << "this test runs under a debugger, which may trace its children too";
        } else {
            EXPECT_EQ(tracer, 0) << text;
        }
        // The child's own query must agree with what the parent read from outside.
        EXPECT_EQ(query, traced);
    }
}

TEST(PlatformSingleInstance, LockInAnExistingFolderOnly) {
    wxSingleInstanceChecker* c = nullptr;
    EXPECT_EQ(platform::CheckSingleInstance("x-uET", "/nonexistent/dir", &c),
              platform::InstanceState::NoLock);
    // A failed lock must leave the caller's pointer null, so there is nothing to delete.
    EXPECT_EQ(c, nullptr);
    const wxString dir = testsupport::MakeTempDir("lock");
    EXPECT_EQ(platform::CheckSingleInstance("x-uET", dir, &c), platform::InstanceState::Alone);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(wxFileName::FileExists(dir + "/x-uET"));
    // The caller owns the checker it was given and has to delete it.
    delete c;
}

namespace {
// Log target that keeps messages instead of showing them, so a test can look at them afterwards.
class Recorder : public wxLog {
public:
    wxArrayString errors;
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        // Lower wxLog levels are more severe, so this takes errors and fatal errors and drops
        // warnings and below.
        if (level <= wxLOG_Error) errors.Add(msg);
    }
};
}  // namespace

TEST(PlatformAssertHandler, FailedCheckIsLoggedAsAnErrorAndTheProgramGoesOn) {
    auto* rec = new Recorder;
    wxLog* oldLog = wxLog::SetActiveTarget(rec);
    // wxSetAssertHandler returns the handler it replaces, which is kept for the end of the test.
    // The test main's handler would turn the deliberate assertion below into a test failure.
    wxAssertHandler_t oldHandler = wxSetAssertHandler(nullptr);
    platform::InstallAssertHandler();
    bool after = false;
    wxFAIL_MSG("checked on purpose");
    after = true;
    // Both are put back before the checks, because a failing ASSERT leaves the function at once
    // and would keep them in place for later tests.
    wxSetAssertHandler(oldHandler);
    wxLog::SetActiveTarget(oldLog);
    EXPECT_TRUE(after);
    ASSERT_EQ(rec->errors.size(), 1u);
    EXPECT_TRUE(rec->errors[0].Contains("checked on purpose"));
    // The logged text must name the source file, followed by an opening bracket.
    EXPECT_TRUE(rec->errors[0].Contains("PlatformTest.cpp("));
    // SetActiveTarget hands the old target back to the caller, so the recorder has to be deleted
    // here, after its messages were read.
    delete rec;
}
