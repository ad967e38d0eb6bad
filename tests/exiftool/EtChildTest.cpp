// The stay-open child against the real ExifTool, and against small
// stand-ins that answer late or die.
#include "exiftool/EtChildProcess.h"
#include "exiftool/EtArgs.h"

#include "EtTestUtil.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include <memory>
#include <signal.h>

namespace {

// A started child that is stopped and waited for at the end of the test.
struct Child {
    EtChildProcess* p = new EtChildProcess;
    long pid = 0;
    explicit Child(const wxString& exe = "/usr/bin/exiftool") {
        pid = p->Start(EtChildProcess::StayOpenArgv(exe));
    }
    // Tries a normal stop and waits ten seconds, then kills and waits five more; the comma keeps
    // both calls under the one if. The object is deleted once the end was reported, or if no child
    // was started.
    ~Child() {
        if (pid && !p->TerminationReported()) {
            p->Stop();
            if (!p->WaitForTermination(10000)) kill(pid, SIGKILL), p->WaitForTermination(5000);
        }
        if (p->TerminationReported() || !pid) delete p;  // else leaked rather than left dangling
    }
};

wxString Joined(const wxArrayString& a) {
    wxString s;
    for (const auto& l : a) s += l + "\n";
    return s;
}

// Marker 55 comes back inside the ready line, which stays in the output as its last entry. The
// marker on the error stream is taken out, so a run without errors has an empty error list.
TEST(EtChild, QueryOfATaggedJpegGivesGroupsTagsAndTheReadyLineLast) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    ASSERT_FALSE(img.empty());
    Child c;
    ASSERT_GT(c.pid, 0);
    EtAnswer a = c.p->Request({"-g1", "-s", img}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    EXPECT_TRUE(a.err.empty()) << Joined(a.err);
    ASSERT_GT(a.out.size(), 5u);
    EXPECT_EQ(a.out.Last(), "{ready55}");
    const wxString all = Joined(a.out);
    EXPECT_TRUE(all.Contains("---- IFD0 ----"));
    EXPECT_TRUE(all.Contains("---- IPTC ----"));
    EXPECT_TRUE(all.Contains("---- XMP-dc ----"));
    EXPECT_TRUE(all.Contains("Artist")) << all;
    EXPECT_TRUE(all.Contains("Ann Example"));
    EXPECT_TRUE(all.Contains("alpha, beta"));
    // The same child serves the next request too.
    a = c.p->Request({"-s3", "-XMP-dc:Title", img}, "88", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    ASSERT_EQ(a.out.size(), 2u);
    EXPECT_EQ(a.out[0], "A title");
}

TEST(EtChild, AFileExifToolCannotReadGivesItsErrorLines) {
    const wxString dir = testsupport::MakeTempDir();
    Child c;
    EtAnswer a = c.p->Request({"-g1", "-s", dir + "/missing.jpg"}, "55", true);
    // A file that cannot be found still gives a complete answer: the status tells that the read
    // reached its end, not that the command worked.
    ASSERT_EQ(a.status, EtAnswer::Complete);
    ASSERT_EQ(a.err.size(), 1u);
    EXPECT_TRUE(a.err[0].StartsWith("Error: File not found")) << a.err[0];
    EXPECT_EQ(a.out.size(), 1u);  // the ready line alone
    const wxString text = dir + "/plain.txt";
    ASSERT_TRUE(testsupport::WriteFile(text, "not an image, just 55 and more\n"));
    a = c.p->Request({"-g1", "-s", "-FileType", "-Error", text}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    EXPECT_EQ(a.out.Last(), "{ready55}");
}

TEST(EtChild, AnAnswerOverSixtyFourKilobytesWithNonAsciiTextComesBackWhole) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = dir + "/big.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    std::string argfile = "-overwrite_original\n";
    const std::string pad(80, 'x');
    // Each subject is 104 bytes before its number, so 800 of them come to 85,490 bytes without
    // separators. That is more than a Linux pipe usually holds, so the child would block in
    // mid-answer unless the parent keeps reading.
    for (int i = 0; i < 800; ++i)
        argfile += "-XMP-dc:Subject=Z\xc3\xbcrich \xe6\x97\xa5\xe6\x9c\xac " + pad + " subject " + std::to_string(i) + "\n";
    argfile += "-XMP-dc:Description=Stra\xc3\x9f" "e \xe2\x82\xac end\n";
    ASSERT_TRUE(testsupport::WriteFile(dir + "/args.txt", argfile));
    ASSERT_EQ(testsupport::Exiftool({"-@", dir + "/args.txt", img}).exitCode, 0);

    Child c;
    EtAnswer a = c.p->Request({"-g1", "-s", img}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    EXPECT_GT(a.outText.utf8_string().size(), 65536u);
    EXPECT_EQ(a.out.Last(), "{ready55}");
    wxString subject;
    for (const auto& l : a.out)
        if (l.StartsWith("Subject")) subject = l;
    const wxString item = wxString(L"Z\u00fcrich \u65e5\u672c ") + wxString('x', 80) + " subject ";
    EXPECT_TRUE(subject.Contains(item + "0, " + item + "1, "));
    EXPECT_TRUE(subject.EndsWith(item + "799")) << subject.Right(200).utf8_string();
    EXPECT_TRUE(a.outText.Contains(wxString(L"Stra\u00dfe \u20ac end")));
    // A replacement character would appear if a multi-byte letter were split between two reads and
    // each half decoded alone.
    EXPECT_FALSE(a.outText.Contains(wxString(L"\ufffd")));
}

TEST(EtChild, EveryKindOfFileNameReachesExifToolAsOneArgument) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString names[] = {
        "with blanks  here.jpg",
        wxString(L"Z\u00fcrich \u65e5\u672c.jpg"),
        "-leading-dash.jpg",
        "#hash.jpg",
        "line\nbreak.jpg",
        "quotes'\"and$(touch pwned).jpg",
    };
    Child c;
    for (const auto& name : names) {
        SCOPED_TRACE(name.utf8_string());
        // The folder in front keeps the dash and the "#" from being the first character of the
        // argument; the line break is what forces the C-string form.
        const wxString path = dir + "/" + name;
        ASSERT_TRUE(testsupport::MakeImage(path));
        // ExifTool's own echo of the argument it received.
        EtAnswer a = c.p->Request({"-echo", path}, "22", false);
        ASSERT_EQ(a.status, EtAnswer::Complete);
        EXPECT_EQ(a.outText, path + "\n{ready22}\n");
        // And the file it opened under that name.
        a = c.p->Request({"-s3", "-FileName", path}, "55", true);
        ASSERT_EQ(a.status, EtAnswer::Complete);
        EXPECT_TRUE(a.err.empty()) << Joined(a.err);
        // ExifTool prints a control character of a value as ".".
        wxString shown = name;
        shown.Replace("\n", ".");
        EXPECT_EQ(a.outText, shown + "\n{ready55}\n");
    }
    EXPECT_FALSE(wxFileName::FileExists(dir + "/pwned"));
}

TEST(EtChild, AStandInThatAnswersAfterTwoSecondsIsStillRead) {
    const wxString exe =
        ettest::WriteStayOpenStandIn(testsupport::MakeTempDir() + "/slow.sh", "      sleep 2\n" +
                                                                                  ettest::StandInAnswer("late answer"));
    Child c(exe);
    ASSERT_GT(c.pid, 0);
    EtAnswer a = c.p->Request({"-g1", "/x.jpg"}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    ASSERT_EQ(a.out.size(), 2u);
    EXPECT_EQ(a.out[0], "late answer");
    EXPECT_TRUE(a.err.empty());
}

TEST(EtChild, ALateAnswerGivenUpOnIsNeverTakenForTheNextOne) {
    const wxString exe = ettest::WriteStayOpenStandIn(
        testsupport::MakeTempDir() + "/late.sh",
        "      echo \"request $count\"; [ $count = 1 ] && sleep 2\n" + ettest::StandInAnswer("answer"));
    Child c(exe);
    // The limit is 300 ms while the first answer takes two seconds. Both requests use marker 55,
    // so the late ready line looks just like the wanted one, and the marker alone cannot tell the
    // two answers apart.
    EtAnswer a = c.p->Request({"first"}, "55", true, 300);
    EXPECT_EQ(a.status, EtAnswer::TimedOut);
    a = c.p->Request({"second"}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    // The first answer came late and was dropped, ready line and all.
    EXPECT_EQ(Joined(a.out), "request 2\nanswer\n{ready55}\n");
    // A third request shows that the late answer was accounted for once: if it still counted as
    // owed, this answer would be dropped too.
    a = c.p->Request({"third"}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    EXPECT_EQ(Joined(a.out), "request 3\nanswer\n{ready55}\n");
}

TEST(EtChild, ALateAnswersErrorLinesNeverReachTheNextAnswer) {
    // The first answer comes late, with error lines of its own before its
    // marker; the second one has none.
    // It arrives while the second request is read (same marker).
    const wxString exe = ettest::WriteStayOpenStandIn(
        testsupport::MakeTempDir() + "/lateerr.sh",
        "      [ $count = 1 ] && { sleep 1; printf 'Error: first file\\n' >&2; }\n" +
            ettest::StandInAnswer("answer"));
    Child c(exe);
    EtAnswer a = c.p->Request({"first"}, "55", true, 300);
    EXPECT_EQ(a.status, EtAnswer::TimedOut);
    a = c.p->Request({"second"}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    // Dropping just the late output would leave "Error: first file" and its marker at the head of
    // the error stream, where they would be taken for the second answer's.
    EXPECT_TRUE(a.err.empty()) << Joined(a.err);
    EXPECT_EQ(Joined(a.out), "answer\n{ready55}\n");
}

TEST(EtChild, ARefusedArgumentWritesNothingToTheChild) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString log = dir + "/lines.log";
    // Logs each line before looking at it, so once an answer has arrived the log holds the whole
    // request. On "-execute56" it cuts out 56 and writes it to both streams, bare as the error
    // marker and inside the ready line.
    const wxString exe = ettest::WriteScript(
        dir + "/record.sh",
        "while IFS= read -r line; do\n"
        "  printf '%s\\n' \"$line\" >> '" + log.utf8_string() + "'\n"
        "  case \"$line\" in\n"
        "    -execute*) n=${line#-execute}; printf 'ok\\n'; printf '%s\\n' \"$n\" >&2;"
        " printf '{ready%s}\\n' \"$n\";;\n"
        "  esac\n"
        "done\n");
    Child c(exe);
    ASSERT_GT(c.pid, 0);
    // The first argument is fine; the second cannot reach ExifTool unchanged.
    EtAnswer a = c.p->Request({"-g1", "a\n$b"}, "55", true);
    EXPECT_EQ(a.status, EtAnswer::BadArgument);
    a = c.p->Request({"fine"}, "56", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    // The arguments are checked together before the first is written: "-g1" is not in the log
    // although it was fine by itself. Left behind, it would have joined the next command. The log
    // also shows the order on the wire: the arguments, the marker for the error stream, then the
    // execute line with the same number.
    EXPECT_EQ(testsupport::ReadFile(log), "fine\n-echo4\n56\n-execute56\n");
}

TEST(EtChild, AMarkerInsideAnErrorTextDoesNotEndTheRead) {
    const wxString exe = ettest::WriteStayOpenStandIn(
        testsupport::MakeTempDir() + "/err.sh",
        "      printf 'Error: 55 bytes at 55\\n' >&2; sleep 0.3; printf 'x55\\n' >&2\n" +
            ettest::StandInAnswer("out"));
    Child c(exe);
    // The marker counts only as a line of its own. The first error line holds 55 twice and ends in
    // it, and the pause leaves the reader with just that text for a while, so a search for 55 or a
    // look at the tail would stop too early.
    EtAnswer a = c.p->Request({"q"}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    ASSERT_EQ(a.err.size(), 2u);
    EXPECT_EQ(a.err[0], "Error: 55 bytes at 55");
    EXPECT_EQ(a.err[1], "x55");
}

TEST(EtChild, OnlyTheWholeReadyLineEndsTheAnswer) {
    // Lines that begin with, end in or hold the ready line come first, a
    // while before the real one.
    const wxString exe = ettest::WriteStayOpenStandIn(
        testsupport::MakeTempDir() + "/ready.sh",
        "      printf '{ready55}x\\n {ready55}\\n{ready55} \\nx{ready55}\\n{ready5}\\n{ready555}\\n{ready55\\n'\n"
        "      sleep 0.3\n" +
            ettest::StandInAnswer("after"));
    Child c(exe);
    ASSERT_GT(c.pid, 0);
    // Without -echo4 no marker is asked for on the error stream, so the ready line alone has to
    // end the read.
    for (bool echo4 : {true, false}) {
        SCOPED_TRACE(echo4 ? "with -echo4" : "without -echo4");
        EtAnswer a = c.p->Request({"-g1", "/x.jpg"}, "55", echo4);
        ASSERT_EQ(a.status, EtAnswer::Complete);
        // The near misses come back as ordinary lines, in order; the read ends at the one line
        // that equals "{ready55}" exactly.
        EXPECT_EQ(Joined(a.out),
                  "{ready55}x\n {ready55}\n{ready55} \nx{ready55}\n{ready5}\n{ready555}\n{ready55\nafter\n{ready55}\n");
    }
}

TEST(EtChild, AChildThatDiesIsNoticed) {
    const wxString exe =
        ettest::WriteStayOpenStandIn(testsupport::MakeTempDir() + "/die.sh", "      exit 3");
    Child c(exe);
    bool unexpected = false, called = false;
    c.p->SetOnEnded([&](EtChildProcess&, bool u) {
        called = true;
        unexpected = u;
    });
    EtAnswer a = c.p->Request({"q"}, "55", true);
    EXPECT_EQ(a.status, EtAnswer::Ended);
    EXPECT_TRUE(c.p->HasEnded());
    // The request notices the end by itself. The callback and the exit status are looked at after
    // this wait, once the end has been reported.
    ASSERT_TRUE(c.p->WaitForTermination(10000));
    EXPECT_TRUE(called);
    EXPECT_TRUE(unexpected);
    EXPECT_EQ(c.p->ExitStatus(), 3);
    // Later requests report at once instead of waiting.
    a = c.p->Request({"q"}, "55", true);
    EXPECT_NE(a.status, EtAnswer::Complete);
}

TEST(EtChild, StopEndsTheRealChildAsExpected) {
    Child c;
    ASSERT_GT(c.pid, 0);
    // Starts as true, so that the false expected below has to come from the callback.
    bool unexpected = true;
    c.p->SetOnEnded([&](EtChildProcess&, bool u) { unexpected = u; });
    EXPECT_TRUE(c.p->Stop());
    EXPECT_EQ(c.p->GetOutputStream(), nullptr);
    ASSERT_TRUE(c.p->WaitForTermination(10000));
    EXPECT_FALSE(unexpected);
    // Signal 0 sends nothing and merely tests whether the process id exists. A zombie would still
    // be found, so a failure here means that the child was waited for.
    EXPECT_NE(kill(c.pid, 0), 0);  // reaped: the process is gone
}

TEST(EtChild, ARelativePathWithALeadingDashIsNotTakenForAnOption) {
    const wxString dir = testsupport::MakeTempDir();
    ASSERT_TRUE(testsupport::MakeImage(dir + "/-ver.jpg"));
    // The child runs in the folder itself, so the name can be given relative to it. Without the
    // "./" from EtFileArg, "-ver.jpg" would start like an option. The object is handled by hand
    // because Child passes no environment.
    wxExecuteEnv env;
    env.cwd = dir;
    EtChildProcess* p = new EtChildProcess;
    ASSERT_GT(p->Start(EtChildProcess::StayOpenArgv("/usr/bin/exiftool"), &env), 0);
    EtAnswer a = p->Request({"-s3", "-FileName", EtFileArg("-ver.jpg")}, "55", true);
    ASSERT_EQ(a.status, EtAnswer::Complete);
    EXPECT_EQ(a.outText, "-ver.jpg\n{ready55}\n");
    EXPECT_TRUE(p->Stop());
    ASSERT_TRUE(p->WaitForTermination(10000));
    delete p;
}

// Start gives 0 both for a name without a path and for a path where nothing exists. The object
// stays usable: a request then reports NotRunning. With no child started there is no end to wait
// for before the delete.
TEST(EtChild, ARelativeOrMissingExecutableIsNeverStarted) {
    EtChildProcess* p = new EtChildProcess;
    EXPECT_EQ(p->Start({"exiftool", "-ver"}), 0);
    EXPECT_EQ(p->Start({"/nonexistent/exiftool"}), 0);
    EtAnswer a = p->Request({"-ver"}, "55", true);
    EXPECT_EQ(a.status, EtAnswer::NotRunning);
    delete p;
}

}  // namespace

namespace {

TEST(EtChild, AChildWhoseInputWasClosedWithoutAStopIsStillEnded) {
    Child c;
    ASSERT_GT(c.pid, 0);
    bool unexpected = true;
    c.p->SetOnEnded([&](EtChildProcess&, bool u) { unexpected = u; });
    c.p->CloseOutput();  // what a holder may do; ExifTool alone would wait on
    // Stop has not been called, so this has to end a child whose input is already closed, and the
    // end must still be reported as expected.
    c.p->EnsureStopped();
    ASSERT_TRUE(c.p->WaitForTermination(10000));
    EXPECT_FALSE(unexpected);
    EXPECT_NE(kill(c.pid, 0), 0);
}

TEST(EtChild, OneStreamIsReadToItsMarkerWhileTheOtherIsKept) {
    const wxString exe = ettest::WriteStayOpenStandIn(testsupport::MakeTempDir() + "/one.sh",
                                                      "      printf 'e1\\n' >&2\n" + ettest::StandInAnswer("o1"));
    Child c(exe);
    ASSERT_TRUE(c.p->WriteBytes("-echo4\n55\n-execute55\n"));
    bool complete = false;
    // Output is read first, although error lines may already be waiting; they must be kept for the
    // second call. Here "{ready" ends the read at "{ready55}", so the beginning of the line is
    // enough. Unlike Request, the second call leaves the marker among the error lines, hence two
    // entries.
    wxArrayString out = c.p->ReadOneStream(true, "{ready", true, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "{ready55}");
    wxArrayString err = c.p->ReadOneStream(false, "55", false, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(err.size(), 2u);
    EXPECT_EQ(err[0], "e1");
}

}  // namespace

namespace {

TEST(EtChild, AChildLeftRunningEndsWhenTheProgramEnds) {
    // A program that starts a child and leaves without stopping it, once
    // through exit() and once killed: the child must not stay behind.
    for (const char* how : {"exit", "kill"}) {
        SCOPED_TRACE(how);
        const wxString dir = testsupport::MakeTempDir();
        const wxString pidFile = dir + "/pid";
        const wxString self = wxStandardPaths::Get().GetExecutablePath();
        // The value carries the pid file and the way to leave, divided by "|", and its presence is
        // what lets the helper run instead of being skipped.
        wxSetEnv("ET_TEST_LEAVE_CHILD", pidFile + "|" + how);
        testsupport::RunResult r = testsupport::Run({self, "--gtest_filter=EtChild.HelperThatLeavesAChild"});
        // Must be unset before the helper's own turn in this program: with the variable still
        // there, the helper would end the whole test run.
        wxUnsetEnv("ET_TEST_LEAVE_CHILD");
        long pid = 0;
        ASSERT_TRUE(testsupport::ReadFile(pidFile).Trim().ToLong(&pid)) << r.exitCode;
        bool gone = false;
        for (int i = 0; i < 500 && !gone; ++i) {
            // Gone, or a zombie waiting for its new parent to reap it.
            const wxString stat = testsupport::ReadFile(wxString::Format("/proc/%ld/stat", pid));
            // The state letter follows the process name in brackets: "123 (perl) Z 1" leaves "Z 1"
            // after the cut and the trim. An empty text means that the entry is gone.
            gone = stat.empty() || stat.AfterFirst(')').Trim(false).StartsWith("Z");
            if (!gone) wxMilliSleep(10);
        }
        EXPECT_TRUE(gone);
    }
}

TEST(EtChild, HelperThatLeavesAChild) {
    wxString how;
    if (!wxGetEnv("ET_TEST_LEAVE_CHILD", &how)) GTEST_SKIP() << "run by AChildLeftRunningEndsWhenTheProgramEnds";
    auto* p = new EtChildProcess;
    const long pid = p->Start(EtChildProcess::StayOpenArgv("/usr/bin/exiftool"));
    // One complete answer proves that the child is up before the program leaves.
    ASSERT_TRUE(p->Request({"-ver"}, "55", true).IsComplete());
    testsupport::WriteFile(how.BeforeFirst('|'), std::to_string(pid));
    // SIGKILL cannot be caught, so no exit handler or destructor of this program gets to stop the
    // child; std::exit below still runs the exit handlers.
    if (how.AfterFirst('|') == "kill") kill(getpid(), SIGKILL);
    std::exit(0);
}

}  // namespace
