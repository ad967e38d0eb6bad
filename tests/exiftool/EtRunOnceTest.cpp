/*
 * Runs the installed ExifTool and small shell scripts as real child processes, to check how a run
 * is started, limited, read and ended, and how the version probe builds on such runs. EtRunStart
 * hands out a pending run that EtRunFinish takes over and turns into a result, while EtRunOnce
 * gives the result in one call. The scripts leave traces in files, a process id or a line per run,
 * from which the tests see what was killed and what ran. The probe's time-out, LC_ALL, the SIGCHLD
 * handler and the early version run belong to the whole process, so a test that changes one has to
 * put it back.
 */
#include "exiftool/EtRunOnce.h"

#include "EtTestUtil.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <csignal>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(EtRunOnce, OutputAndErrorLinesAndTheExitCode) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = ettest::MakeTaggedJpeg(dir);
    ASSERT_FALSE(img.empty());
    // With -s3 ExifTool prints bare values, one to a line, so each tag asked for becomes one entry
    // of `out`, in the order of the arguments.
    EtRunResult r = EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", "-XMP-dc:Title", img});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 2u);
    EXPECT_EQ(r.out[0], "Ann Example");
    EXPECT_EQ(r.out[1], "A title");
    EXPECT_TRUE(r.err.empty());

    // The file was never created. ExifTool starts and fails by itself, so the code is its own 1
    // and not the -1 of a run that did not start.
    r = EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", dir + "/none.jpg"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
    ASSERT_EQ(r.err.size(), 1u);
    EXPECT_TRUE(r.err[0].StartsWith("Error: File not found")) << r.err[0];

    r = EtRunOnce({"/usr/bin/exiftool", "-ver"});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_TRUE(r.err.empty());
}

TEST(EtRunOnce, AMissingOrRelativeExecutableDoesNotStart) {
    EXPECT_EQ(EtRunOnce({"/nonexistent/exiftool", "-ver"}).exitCode, -1);
    // A bare name is refused even where a search of PATH would find the program; an empty argument
    // list is refused too.
    EXPECT_EQ(EtRunOnce({"exiftool", "-ver"}).exitCode, -1);
    EXPECT_EQ(EtRunOnce({}).exitCode, -1);
}

TEST(EtRunOnce, ANonZeroExitCodeIsReportedAsItIs) {
    const wxString exe = ettest::WriteScript(testsupport::MakeTempDir() + "/rc.sh",
                                             "echo out; echo \"$1\" >&2; exit 7\n");
    // The script sends its first argument to the error output. "two words" coming back whole shows
    // that an argument with a space is not split on the way to the child.
    EtRunResult r = EtRunOnce({exe, "two words"});
    EXPECT_EQ(r.exitCode, 7);
    ASSERT_EQ(r.out.size(), 1u);
    ASSERT_EQ(r.err.size(), 1u);
    EXPECT_EQ(r.err[0], "two words");
}

TEST(EtRunOnce, TheChildsInputIsEmptyAndClosed) {
    // "-@ -" reads arguments from standard input, a lone "-" the image:
    // both end at once instead of waiting for input that never comes.
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    ASSERT_FALSE(img.empty());
    EtRunOptions limit;
    // Turns a child that waits for input into a TimedOut result, so the test fails instead of
    // hanging.
    limit.timeoutMs = 20000;
    EtRunResult r = EtRunOnce({"/usr/bin/exiftool", "-@", "-", "-s3", "-Artist", img}, limit);
    EXPECT_EQ(r.status, EtRunResult::Exited);
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "Ann Example");
    r = EtRunOnce({"/usr/bin/exiftool", "-"}, limit);
    EXPECT_EQ(r.status, EtRunResult::Exited);
    // cat copies its input to the output until the end of input, so "done" as the only line proves
    // that the input was empty.
    const wxString exe = ettest::WriteScript(testsupport::MakeTempDir() + "/cat.sh", "cat; echo done\n");
    r = EtRunOnce({exe}, limit);
    EXPECT_EQ(r.status, EtRunResult::Exited);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "done");
}

TEST(EtRunOnce, ARunPastItsTimeOutOrCancelledIsKilled) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString pidFile = dir + "/pid";
    // `exec` puts sleep in the place of the shell under the same process id. The id in the file is
    // therefore that of the program that has to be killed, with no second process left behind.
    const wxString exe = ettest::WriteScript(dir + "/hang.sh", "echo $$ > '" + pidFile.utf8_string() +
                                                                   "'; echo started; exec sleep 60\n");
    EtRunOptions o;
    o.timeoutMs = 2000;  // room for the script to start on a busy machine
    wxStopWatch sw;
    EtRunResult r = EtRunOnce({exe}, o);
    EXPECT_GE(sw.Time(), 2000);
    EXPECT_LT(sw.Time(), 10000);
    EXPECT_EQ(r.status, EtRunResult::TimedOut);
    EXPECT_EQ(r.exitCode, -1);
    // What the child wrote before it was killed is kept in the result.
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "started");
    long pid = 0;
    ASSERT_TRUE(testsupport::ReadFile(pidFile).Trim().ToLong(&pid));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 5000));

    // The cancel check below looks for a finished line in this file. A leftover from the first run
    // would cancel the second before its script had started, and the id read afterwards would be
    // the old one.
    wxRemoveFile(pidFile);
    EtRunOptions c;
    // As soon as it runs (its id written).
    c.cancelled = [&] { return testsupport::ReadFile(pidFile).EndsWith("\n"); };
    sw.Start();
    r = EtRunOnce({exe}, c);
    EXPECT_LT(sw.Time(), 10000);
    EXPECT_EQ(r.status, EtRunResult::Cancelled);
    ASSERT_TRUE(testsupport::ReadFile(pidFile).Trim().ToLong(&pid));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 5000));
}

TEST(EtRunOnce, ChildrenGetAnInstalledLocaleWhenTheUsersIsMissing) {
    EtRunResult r, env;
    {
        ettest::ScopedEnv missing("LC_ALL", "xx_XX.UTF-8");
        r = EtRunOnce({"/usr/bin/exiftool", "-ver"});
        const wxString shown = ettest::WriteScript(testsupport::MakeTempDir() + "/env.sh", "echo \"$LC_ALL\"\n");
        env = EtRunOnce({shown});
    }
    EXPECT_EQ(r.exitCode, 0);
    // The text after << is evaluated only when the expectation fails, so err[0] is read only if
    // there is a line.
    EXPECT_TRUE(r.err.empty()) << r.err[0];
    ASSERT_EQ(env.out.size(), 1u);
    EXPECT_EQ(env.out[0], "C.UTF-8");
    // An installed locale reaches the child as it is.
    ettest::ScopedEnv installed("LC_ALL", "C.UTF-8");
    // Null means that no changed environment is needed for the child.
    EXPECT_EQ(EtChildEnv(), nullptr);
}

TEST(EtProbe, WarningsOfAWorkingExifToolAreNoFailure) {
    // The script warns on the error output at every call, but exits with 0 and prints a version.
    // The probe must judge by those two and leave `error` empty; the packager is the text after
    // the colon.
    const wxString exe = ettest::WriteScript(
        testsupport::MakeTempDir() + "/warn.sh",
        "echo 'perl: warning: Setting locale failed.' >&2\n"
        "[ \"$1\" = -ver ] && { echo 12.57; exit 0; }; echo 'Copyright : Maker'\n");
    wxString version = "0.0", packager, error;
    EXPECT_TRUE(EtProbeVersion(exe, &version, &packager, &error, "Default"));
    EXPECT_EQ(version, "12.57");
    EXPECT_EQ(packager, "Maker");
    EXPECT_TRUE(error.empty());
}

TEST(EtProbe, AnExifToolThatNeverAnswersEndsAfterTheTimeOut) {
    const wxString exe = ettest::WriteScript(testsupport::MakeTempDir() + "/mute.sh", "exec sleep 60\n");
    // The time-out holds for the whole process. It is saved here and put back right after the
    // probe, before any expectation, and the last line checks that the saved value was the default
    // of 30000 ms.
    const int before = EtProbeTimeoutMs();
    EtSetProbeTimeoutMs(300);
    wxString version = "0.0", error;
    bool noAnswer = false;
    wxStopWatch sw;
    const bool ok = EtProbeVersion(exe, &version, nullptr, &error, "Default", &noAnswer);
    EtSetProbeTimeoutMs(before);
    EXPECT_FALSE(ok);
    EXPECT_LT(sw.Time(), 5000);
    EXPECT_TRUE(noAnswer);
    // A failed probe leaves the caller's version as it was.
    EXPECT_EQ(version, "0.0");
    EXPECT_TRUE(error.StartsWith("ExifTool gave no answer within")) << error;
    EXPECT_EQ(before, 30000);
}

TEST(EtProbe, RealExifToolGivesItsVersionAndTheDefaultPackager) {
    wxString version = "0.0", packager, error;
    ASSERT_TRUE(EtProbeVersion("/usr/bin/exiftool", &version, &packager, &error, "Default"));
    EXPECT_TRUE(version.StartsWith("12.")) << version;
    EXPECT_EQ(packager, "Default");  // this ExifTool prints no copyright line
    EXPECT_TRUE(error.empty());
}

TEST(EtProbe, StandInsCoverTheOtherAnswers) {
    const wxString dir = testsupport::MakeTempDir();
    struct Case {
        const char* body;
        bool ok;
        const char* version;
        const char* packager;
        const char* errorStart;
    } cases[] = {
        {"[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'Copyright :  Someone Else  '", true, "12.99",
         "Someone Else", ""},
        {"[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'no colon here'", true, "12.99", "Default", ""},
        {"echo 'Error: broken install' >&2; exit 1", false, "0.0", "", "Error: broken install"},
        {"echo 12.99; echo 'Error: broken install' >&2; exit 1", false, "0.0", "", "Error: broken install"},
        {"exit 0", false, "0.0", "", "ExifTool gave no version"},
    };
    // Gives each script its own file, p0.sh to p4.sh.
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const wxString exe = ettest::WriteScript(dir + wxString::Format("/p%d.sh", i++), std::string(c.body) + "\n");
        wxString version = "0.0", packager, error;
        EXPECT_EQ(EtProbeVersion(exe, &version, &packager, &error, "Default"), c.ok);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(packager, c.packager);
        EXPECT_TRUE(error.StartsWith(c.errorStart)) << error;
    }
    wxString version = "0.0", error;
    // A program that cannot be started fails with no error text, unlike one that ran and failed.
    EXPECT_FALSE(EtProbeVersion(dir + "/missing", &version, nullptr, &error, "Default"));
    EXPECT_EQ(version, "0.0");
    EXPECT_TRUE(error.empty());
}

TEST(EtProbe, WithoutAPackagerWantedOnlyTheVersionRuns) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString runs = dir + "/runs.txt";
    // Every run adds its first argument to the log, so the log shows both how many runs there were
    // and in which order.
    const wxString exe = ettest::WriteScript(
        dir + "/count.sh", "echo \"$1\" >> '" + runs.utf8_string() +
                               "'\n[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'Copyright : X'\n");
    for (const bool wantPackager : {false, true}) {
        SCOPED_TRACE(wantPackager ? "packager wanted" : "version only");
        // Clears the log, so that the second pass counts only its own runs.
        wxRemoveFile(runs);
        wxString version = "0.0", packager = "untouched", error;
        EXPECT_TRUE(EtProbeVersion(exe, &version, wantPackager ? &packager : nullptr, &error, "Default"));
        EXPECT_EQ(version, "12.99");
        EXPECT_EQ(packager, wantPackager ? "X" : "untouched");
        EXPECT_EQ(testsupport::ReadFile(runs), wantPackager ? "-ver\n-legalcopyright\n" : "-ver\n");
    }
}

TEST(EtRunOnce, AStartedRunIsReadLaterOrKilledWhenDropped) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString pidFile = dir + "/pid";
    // Done long before it is waited for: the answer is all there.
    EtPendingRunPtr run = EtRunStart({"/bin/echo", "early"});
    wxMilliSleep(300);
    // The pending run is moved in, so the result can be read only once; `run` is free to take the
    // next one.
    EtRunResult r = EtRunFinish(std::move(run));
    EXPECT_EQ(r.status, EtRunResult::Exited);
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "early");

    // The time-out counts from the start, not from the wait.
    const wxString exe = ettest::WriteScript(dir + "/hang.sh", "echo $$ > '" + pidFile.utf8_string() +
                                                                   "'; exec sleep 60\n");
    EtRunOptions o;
    o.timeoutMs = 1000;
    run = EtRunStart({exe}, o);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return testsupport::ReadFile(pidFile).EndsWith("\n"); }, 5000));
    // The script is already running, so after this pause at least the full 1000 ms have passed
    // since the start. EtRunFinish then has nothing left to wait for and must return within 500
    // ms; counted from the wait, it would take another 1000.
    wxMilliSleep(1000);
    wxStopWatch sw;
    r = EtRunFinish(std::move(run));
    EXPECT_EQ(r.status, EtRunResult::TimedOut);
    EXPECT_LT(sw.Time(), 500);
    long pid = 0;
    ASSERT_TRUE(testsupport::ReadFile(pidFile).Trim().ToLong(&pid));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 5000));

    // Dropped unread: the program is ended.
    wxRemoveFile(pidFile);
    run = EtRunStart({exe});
    ASSERT_TRUE(testsupport::PumpUntil([&] { return testsupport::ReadFile(pidFile).EndsWith("\n"); }, 5000));
    // Destroying the pending run is what ends the child. Nobody calls EtRunFinish for it.
    run.reset();
    ASSERT_TRUE(testsupport::ReadFile(pidFile).Trim().ToLong(&pid));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 5000));

    // Nothing to start: the status says why at the end.
    EXPECT_EQ(EtRunFinish(EtRunStart({"exiftool", "-ver"})).status, EtRunResult::NotStarted);
}

TEST(EtRunOnce, AnEndTheToolkitNeverReportsDoesNotKeepTheRunWaiting) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString fifo = dir + "/go";
    ASSERT_EQ(mkfifo(fifo.utf8_string().c_str(), 0600), 0);
    // The script blocks on the pipe until the test writes to it. That puts the child's end after
    // the change of the signal handler, whatever the speed of the machine.
    const wxString exe =
        ettest::WriteScript(dir + "/late.sh", "read x < '" + fifo.utf8_string() + "'; echo done; exit 3\n");
    EtRunOptions o;
    o.timeoutMs = 20000;  // without the system's word the run would wait this long
    EtPendingRunPtr run = EtRunStart({exe}, o);
    // From here on the toolkit hears nothing of ending children.
    struct sigaction quiet {}, before {};
    // With the default action the signal is dropped, but the ended child can still be waited for,
    // so the run can learn its exit code from the system.
    quiet.sa_handler = SIG_DFL;
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &quiet, &before), 0);
    // Opening for writing blocks until the script has opened its reading end, so the child is sure
    // to be running by then.
    const int fd = open(fifo.utf8_string().c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(write(fd, "go\n", 3), 3);
    close(fd);
    wxStopWatch sw;
    const EtRunResult r = EtRunFinish(std::move(run));
    // Taken before the handler is restored and events are pumped, to measure EtRunFinish alone.
    const long waited = sw.Time();
    // The old handler must be back before the signal is raised by hand, or the toolkit would miss
    // it again. This also comes before the ASSERT below, which could leave the test early.
    sigaction(SIGCHLD, &before, nullptr);
    // The toolkit hears of it now, collects the child and drops its process.
    raise(SIGCHLD);
    // The condition is never true, so events are handled for the whole 50 ms.
    testsupport::PumpUntil([] { return false; }, 50);
    EXPECT_EQ(r.status, EtRunResult::Exited);
    EXPECT_EQ(r.exitCode, 3);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "done");
    EXPECT_LT(waited, 5000);
}

TEST(EtProbe, AVersionRunBegunEarlyIsTheOneTheProbeUses) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString runs = dir + "/runs.txt";
    // Makes a script that logs its own path and first argument at each run and then prints the
    // given version. Two such scripts share one log, which tells them apart by path.
    auto counting = [&](const char* name, const char* version) {
        return ettest::WriteScript(dir + "/" + name, "echo \"$0 $1\" >> '" + runs.utf8_string() +
                                                         "'\necho " + version + "\n");
    };
    const wxString first = counting("first.sh", "12.1"), second = counting("second.sh", "12.2");

    // The same program: one run, begun before the probe was asked for.
    EtStartVersionProbe(first);
    wxString version, error;
    EXPECT_TRUE(EtProbeVersion(first, &version, nullptr, &error, "Default"));
    EXPECT_EQ(version, "12.1");
    // Exactly one line: the probe took the answer of the early run and did not start a second.
    EXPECT_EQ(testsupport::ReadFile(runs), first + " -ver\n");

    // Another program was found meanwhile: the early run is not its answer.
    wxRemoveFile(runs);
    EtStartVersionProbe(first);
    EXPECT_TRUE(EtProbeVersion(second, &version, nullptr, &error, "Default"));
    EXPECT_EQ(version, "12.2");
    // Only a part is compared, because the early run of the first script may have written its line
    // as well.
    EXPECT_TRUE(testsupport::ReadFile(runs).Contains(second + " -ver\n"));

    // Used once only: a later probe runs the program again.
    wxRemoveFile(runs);
    EtStartVersionProbe(first);
    EXPECT_TRUE(EtProbeVersion(first, &version, nullptr, &error, "Default"));
    EXPECT_TRUE(EtProbeVersion(first, &version, nullptr, &error, "Default"));
    // Two lines for three calls: the early run served the first probe, and the second probe had to
    // start its own.
    EXPECT_EQ(testsupport::ReadFile(runs), first + " -ver\n" + first + " -ver\n");
    // Leaves no early run behind for a later test to pick up.
    EtDropVersionProbe();
}

}  // namespace
