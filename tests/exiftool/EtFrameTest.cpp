// The bridge on the real main frame under the real application object,
// with the real ExifTool as the stay-open child (and a dying stand-in).
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "exiftool/EtChildProcess.h"
#include "exiftool/EtOptions.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/wxQvoEtFrame.h"
#include "mainframe/MyFrame.h"
#include "metadata/MetaPropGridFill.h"

#include "EtTestUtil.h"
#include "core/FrameTestDefaults.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/statusbr.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <wx/stopwatch.h>
#include <signal.h>

namespace {

// Keeps every log record for the tests and writes it to standard error.
class RecordingLog : public wxLog {
public:
    // A record of level wxLOG_Error goes into both arrays and the rest only into `all`. The arrays
    // grow over the whole run, so a test clears them before the step it wants to judge.
    wxArrayString errors, all;

protected:
    // The tests look for parts of a record with Contains, so text that the logging puts round a
    // message does no harm.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override {
        all.Add(msg);
        if (level == wxLOG_Error) errors.Add(msg);
        fprintf(stderr, "[log %lu] %s\n", static_cast<unsigned long>(level), msg.utf8_string().c_str());
    }
};
// Set in main before the tests run. The object is also the active log target, which the toolkit
// deletes in wxEntryCleanup, so the pointer must not be used after that.
RecordingLog* g_log = nullptr;

// wxPG_ITERATE_ALL visits categories and hidden items too, so the number is higher than that of
// the visible tag rows. Compare it with another count from here, not with a number of tags.
unsigned Rows(wxPropertyGridPage* page) {
    unsigned n = 0;
    for (auto it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) ++n;
    return n;
}

// A frame around a child started the way the start-up starts it.
struct Fixture {
    MyFrame* frame = nullptr;
    // Close waits for this process to end. A test in which the child was replaced must store the
    // new child's id here, or Close would watch the old one, which is already gone, and return too
    // early.
    long pid = 0;

    // When the child does not start, the constructor returns with `frame` still null, so the tests
    // assert on `frame` before they touch it. The process is entered in the application object
    // before the frame is made, and the frame gets the same pointer.
    explicit Fixture(const wxString& exe = "/usr/bin/exiftool") {
        wxString cmd;
        wxProcess* p = wxGetApp().StartExiftoolChild(exe, cmd);
        if (!p) return;
        pid = p->GetPid();
        wxGetApp().m_pProcess = p;
        frame = new MyFrame(nullptr, cmd, p, nullptr);
        wxGetApp().m_pFrame = frame;
        wxGetApp().SetTopWindow(frame);
        frame->Show();
        testsupport::PumpEvents(100);
    }
    // Closes the frame (not through Exit) and waits for the child's end.
    void Close() {
        // A second call does nothing. This lets a test close the frame by hand, or set `frame` to
        // null after the exit command, and still leave the destructor to run.
        if (!frame) return;
        // Destroy only marks a top-level window for deletion; the toolkit deletes it later from
        // its event loop. Without the pumping below, the frame's destructor would not have run
        // when Close returns.
        frame->Destroy();
        frame = nullptr;
        // A short wait for the frame's own end, given up after 100 ms. The application's pointer
        // is then cleared in either case, so that the next fixture does not meet the old frame,
        // and the longer wait is for the process.
        testsupport::PumpUntil([&] { return wxGetApp().m_pFrame == nullptr || ettest::Gone(pid); }, 100);
        wxGetApp().m_pFrame = nullptr;
        testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 10000);
    }
    ~Fixture() { Close(); }
    // Reads through `frame` without a check, so it may be called only while the frame is open.
    wxString Log() const { return frame->m_textCtrlLog->GetValue(); }
};

TEST(EtFrame, QueryOfATaggedImageFillsThePagesAndEchoesTheAnswer) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    Fixture f;
    ASSERT_TRUE(f.frame);
    // Drops what the start-up wrote, so that the checks below see the text of this query alone.
    f.frame->m_textCtrlLog->Clear();
    f.frame->m_iDupsCount = 7;
    f.frame->QueryImageMetadata(img, MetaQueryListJoin());
    const wxString log = f.Log();
    EXPECT_TRUE(log.Contains("--== Logs start --\n")) << log.utf8_string();
    // ExifTool answers "-execute55" with the line "{ready55}" when a request is done. Finding it
    // right before the end header shows that the answer was read to its end.
    EXPECT_TRUE(log.Contains("{ready55}\n--== Log end --\n"));
    EXPECT_TRUE(log.Contains("Ann Example"));
    EXPECT_FALSE(log.Contains("No data received"));
    ASSERT_NE(f.frame->m_pgPageAll, nullptr);
    EXPECT_NE(f.frame->m_pgPageExif, nullptr);
    EXPECT_NE(f.frame->m_pgPageIptc, nullptr);
    EXPECT_NE(f.frame->m_pgPageXmp, nullptr);
    EXPECT_GT(Rows(f.frame->m_pgPageAll), 3u);
}

TEST(EtFrame, AFileExifToolCannotReadLogsItsErrorsAndLeavesThePages) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = ettest::MakeTaggedJpeg(dir);
    Fixture f;
    ASSERT_TRUE(f.frame);
    f.frame->QueryImageMetadata(img, MetaQueryListJoin());
    // The pages of a good query serve as the reference. The failed query below must leave the same
    // page object (pointer) with the same content (row count); a rebuilt or emptied page would
    // fail one of the two checks.
    wxPropertyGridPage* before = f.frame->m_pgPageAll;
    ASSERT_NE(before, nullptr);
    const unsigned rows = Rows(before);
    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata(dir + "/missing file.jpg", MetaQueryListJoin());
    const wxString log = f.Log();
    EXPECT_TRUE(log.Contains("++++ Error: File not found")) << log.utf8_string();
    EXPECT_TRUE(log.Contains("*** No data received from Exiftool\n"));
    EXPECT_FALSE(log.Contains("--== Logs start --"));
    EXPECT_EQ(f.frame->m_pgPageAll, before);
    EXPECT_EQ(Rows(f.frame->m_pgPageAll), rows);
}

TEST(EtFrame, TheQuerySendsTheCheckedSwitchesInTheirOrderBeforeItsOwnLines) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    Fixture f;
    ASSERT_TRUE(f.frame);
    for (const auto& s : EtOptionSwitches()) f.frame->m_menuBar->FindItem(s.menuId)->Check(true);
    // The text sent is read back from m_textCtrlDoSend with the verbosity at 5. The preferences
    // are global and outlive the test, so the level goes back to 4 after the query.
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 5;
    f.frame->m_textCtrlDoSend->Clear();
    f.frame->QueryImageMetadata(img, MetaQueryListJoin());
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 4;
    // The first eight lines, "-overwrite_original" to "-u", come from the checked switches; the
    // second half of the test, with the switches off, starts at "-g1". "-echo4" makes ExifTool
    // write 55 to its error stream after the work and "-execute55" brings "{ready55}" on the
    // output, so both streams get an end mark.
    EXPECT_EQ(f.frame->m_textCtrlDoSend->GetValue(),
              "-overwrite_original\n-P\n-m\n-n\n-sort\n-e\n-a\n-u\n-g1\n-s\n-ec\n-sep\n|\n" + img +
                  "\n-echo4\n55\n-execute55\n");
    EXPECT_TRUE(f.Log().Contains("--== Log end --"));
    for (const auto& s : EtOptionSwitches()) f.frame->m_menuBar->FindItem(s.menuId)->Check(false);

    // The join text is the caller's: sent as it is given, or not at all.
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 5;
    // With "~" the file name follows the lines "-sep" and "~". With an empty join it comes
    // straight after "-ec", since a "-sep" without a value would take the file name as its
    // separator.
    for (const auto& [join, lines] : {std::pair<wxString, wxString>{"~", "-sep\n~\n"}, {"", ""}}) {
        f.frame->m_textCtrlDoSend->Clear();
        f.frame->QueryImageMetadata(img, join);
        EXPECT_EQ(f.frame->m_textCtrlDoSend->GetValue(),
                  "-g1\n-s\n-ec\n" + lines + img + "\n-echo4\n55\n-execute55\n");
    }
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 4;
}

TEST(EtFrame, SwitchesKeepTheirStateAcrossARestart) {
    // Menu ids of the switches to be found checked after the restart. The others are unchecked on
    // purpose, so the test also sees a mark that is set by mistake.
    const int on[] = {1019, 1024, 1036, 1049};
    // A copy of the whole preferences, since the test later overwrites the current values with the
    // defaults.
    const IniPrefs saved = g_iniPrefs;
    {
        Fixture f;
        ASSERT_TRUE(f.frame);
        for (const auto& s : EtOptionSwitches()) f.frame->m_menuBar->FindItem(s.menuId)->Check(false);
        for (int id : on) f.frame->m_menuBar->FindItem(id)->Check(true);
        f.Close();  // the destructor stores the twelve marks
    }
    wxGetApp().CreateConfig();
    wxGetApp().SaveConfig();  // what the exit routine writes
    // Wipes the marks from memory between saving and restoring. Without this the second frame
    // could show the right marks even if nothing had been stored.
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    wxGetApp().CreateConfig();
    wxGetApp().RestoreConfig();
    Fixture g;
    ASSERT_TRUE(g.frame);
    for (const auto& s : EtOptionSwitches()) {
        const bool expected = std::find(std::begin(on), std::end(on), s.menuId) != std::end(on);
        // The mark is checked in the menu and in the preference, since the two could disagree if
        // the frame did not apply what was restored.
        EXPECT_EQ(g.frame->m_menuBar->FindItem(s.menuId)->IsChecked(), expected) << s.menuId;
        EXPECT_EQ(g_iniPrefs.data[s.prefIndex].dataCurrent.bVal, expected) << s.menuId;
    }
    for (const auto& s : EtOptionSwitches()) g.frame->m_menuBar->FindItem(s.menuId)->Check(false);
    // Closed before the saved preferences are put back: the frame's destructor stores its marks
    // and would otherwise write them over the restored copy.
    g.Close();
    g_iniPrefs = saved;
}

// The Exiftool page with `img` as the open image and its target box checked.
void OpenForThePage(Fixture& f, const wxString& img) {
    f.frame->m_bImageOpen = true;
    // The handler gets no file name with its event; the image reaches it through this preference.
    g_iniPrefs.data[IE_LAST_IMAGE_FILE].dataCurrent.wsVal = img;
    f.frame->m_checkBoxTargetCurrent->SetValue(true);
}

TEST(EtFrame, TheExiftoolPageRunsTheTypedArgumentsWithoutAShell) {
    const wxString dir = testsupport::MakeTempDir();
    // A name with a space, a letter outside ASCII, single quotes and "$(x)". A shell would split
    // or expand it, so the exact name in the output shows that it arrived as one unchanged
    // argument.
    const wxString img = ettest::MakeTaggedJpeg(dir, wxString(L"a b \u00e9 '$(x)'.jpg"));
    ASSERT_FALSE(img.empty());
    Fixture f;
    ASSERT_TRUE(f.frame);
    OpenForThePage(f, img);
    f.frame->m_textCtrlEtCommand->SetValue("-s3 -FileName -Artist");
    wxCommandEvent ev(wxEVT_BUTTON);
    f.frame->OnExiftoolExecute(ev);
    EXPECT_EQ(f.frame->m_textCtrlEtOutput->GetValue(), wxString(L"a b \u00e9 '$(x)'.jpg\nAnn Example\n"));

    const wxString marker = dir + "/pwned";
    f.frame->m_checkBoxTargetCurrent->SetValue(false);
    // The typed text splits into five arguments: "-echo", "$(touch <marker>)", "-echo", "two
    // words;touch" and the marker's path. The quotes only group, so ";touch" sticks to the quoted
    // words. The last argument is taken as a file to read, hence the "File not found" line in the
    // expected output.
    f.frame->m_textCtrlEtCommand->SetValue("-echo \"$(touch " + marker + ")\" -echo 'two words';touch " + marker);
    f.frame->OnExiftoolExecute(ev);
    EXPECT_EQ(f.frame->m_textCtrlEtOutput->GetValue(),
              "$(touch " + marker + ")\ntwo words;touch\nError: File not found - " + marker + "\n");
    // Either of the two "touch" texts would have made this file if a shell had run them.
    EXPECT_FALSE(wxFileExists(marker));

    // No image open: nothing runs and the pane stays as it was.
    f.frame->m_bImageOpen = false;
    f.frame->m_textCtrlEtCommand->SetValue("-ver");
    f.frame->OnExiftoolExecute(ev);
    // The pane still starts with the echo of the run before; a run of "-ver" would have replaced
    // it with a version number.
    EXPECT_TRUE(f.frame->m_textCtrlEtOutput->GetValue().StartsWith("$(touch"));
    wxCommandEvent clear(wxEVT_MENU, 1042);
    f.frame->OnMenuClearExiftoolOutput(clear);
    EXPECT_TRUE(f.frame->m_textCtrlEtOutput->IsEmpty());
}

TEST(EtFrame, TheExiftoolPageNeverWaitsForInputThatCannotCome) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    ASSERT_FALSE(img.empty());
    Fixture f;
    ASSERT_TRUE(f.frame);
    // The checked target box adds the image to the arguments. That is where the artist comes from
    // in both cases, as the standard input has nothing to give.
    OpenForThePage(f, img);
    // "-@ -" reads more arguments from the input, a lone "-" an image.
    for (const char* typed : {"-@ - -s3 -Artist", "-s3 -Artist -"}) {
        SCOPED_TRACE(typed);
        f.frame->m_textCtrlEtCommand->SetValue(typed);
        wxCommandEvent ev(wxEVT_BUTTON);
        // The time is a check of its own: a correct answer that came only after a long wait for
        // input would pass the text check below.
        wxStopWatch sw;
        f.frame->OnExiftoolExecute(ev);
        EXPECT_LT(sw.Time(), 20000);
        EXPECT_TRUE(f.frame->m_textCtrlEtOutput->GetValue().Contains("Ann Example"))
            << f.frame->m_textCtrlEtOutput->GetValue().utf8_string();
    }
}

TEST(EtFrame, OneShotRunsShowOutputAndErrorsUnderTheirHeaders) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = ettest::MakeTaggedJpeg(dir);
    // Written by a separate run beforehand, so that the value read back through the frame has
    // double quotes in it.
    testsupport::Exiftool({"-overwrite_original", "-XMP-dc:Description=say \"hi\"", img});
    Fixture f;
    ASSERT_TRUE(f.frame);
    // The two reads give the output, and the assignment to a tag that ExifTool does not know gives
    // a message on the error stream. One run therefore fills both sections.
    f.frame->RunExiftool(img, "-s3 -XMP-dc:Description -Artist -NoSuchTag=x", f.frame->m_textCtrlEtOutput);
    const wxString out = f.frame->m_textCtrlEtOutput->GetValue();
    EXPECT_TRUE(out.StartsWith("--- Output From \"/usr/bin/exiftool -s3 -XMP-dc:Description -Artist")) << out;
    EXPECT_TRUE(out.Contains("\nsay \"hi\"\nAnn Example\n--- End of output ---\n"));  // quotes kept
    EXPECT_TRUE(out.Contains("--- Errors From \""));
    // The error section closes the text, so it comes after the output section.
    EXPECT_TRUE(out.EndsWith("--- End of errors ---\n"));

    f.frame->RunExiftool(dir + "/none.jpg", "-s3", f.frame->m_textCtrlEtOutput);
    // A missing file gives nothing on the output, which has a header of its own instead of an
    // empty output section.
    EXPECT_TRUE(f.frame->m_textCtrlEtOutput->GetValue().StartsWith("--- No Output From \""));

    wxArrayString o, e;
    // The spaces round the argument must not become empty arguments. ExifTool prints nothing for a
    // tag the file lacks and does not call that an error, so both lists stay empty.
    f.frame->RunExiftoolDirect(img, " -codedcharacterset ", o, e);
    EXPECT_TRUE(o.empty());
    EXPECT_TRUE(e.empty());
}

TEST(EtFrame, IptcCharsetToolsAndCleanup) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = ettest::MakeTaggedJpeg(dir);
    Fixture f;
    ASSERT_TRUE(f.frame);
    // The menu commands take their file from this member; the event carries none.
    f.frame->m_wsSelectedFileName = img;
    wxCommandEvent ev(wxEVT_MENU);
    f.frame->OnMenuGetCodedCharset(ev);
    // Status fields count from 0, so this is the second one.
    EXPECT_EQ(f.frame->m_statusBar->GetStatusText(1), "No IPTC coded charset found");
    // Empties the record of message boxes, so that the check below and the count of 2 further down
    // hold only the boxes of this test.
    testsupport::Boxes().Clear();
    f.frame->OnMenuDelCodedCharset(ev);
    EXPECT_EQ(f.frame->m_statusBar->GetStatusText(1), "No Coded Character set found");
    // With nothing to delete, the command must report that without asking for a confirmation
    // first.
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    testsupport::Exiftool({"-overwrite_original", "-IPTC:CodedCharacterSet=UTF8", img});
    f.frame->OnMenuGetCodedCharset(ev);
    EXPECT_TRUE(f.frame->m_statusBar->GetStatusText(1).StartsWith("Coded Character Set"));
    EXPECT_TRUE(f.frame->IsCodedCharsetPresent());
    // Queues the answer for the next message box, since nobody is there to press a button. It has
    // to be queued before the command that opens the box.
    testsupport::Boxes().answers.push_back(wxNO);
    // A marker text: if it is still there after the refusal, the command has neither run nor
    // reported anything.
    f.frame->m_statusBar->SetStatusText("kept", 1);
    f.frame->OnMenuDelCodedCharset(ev);
    EXPECT_EQ(f.frame->m_statusBar->GetStatusText(1), "kept");
    EXPECT_TRUE(f.frame->IsCodedCharsetPresent());
    testsupport::Boxes().answers.push_back(wxYES);
    f.frame->OnMenuDelCodedCharset(ev);
    EXPECT_TRUE(f.frame->m_statusBar->GetStatusText(1).Contains("1 image files updated"));
    EXPECT_FALSE(f.frame->IsCodedCharsetPresent());
    // Two boxes for the two delete commands that found a character set, one refused and one
    // confirmed. The lookups in between ask nothing.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 2u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Confirm");

    f.frame->OnMenuCleanup(ev);
    EXPECT_EQ(f.frame->m_auiBookMetadataMain->GetPageText(f.frame->m_auiBookMetadataMain->GetSelection()),
              "Cleanup");
}

// A stand-in that misbehaves (`fault`, shell code) at its first request of
// the whole test, marked by a flag file, and answers well ever after; the
// configured ExifTool, so that a new child is this stand-in again.
wxString OnceFaultyStandIn(const std::string& fault) {
    const wxString dir = testsupport::MakeTempDir();
    const std::string flag = (dir + "/faulted").utf8_string();
    // The flag is written before the fault runs, so it stays even when the fault ends the script:
    // after "exit 3" the next child finds the flag and answers well. A fault that simply finishes
    // falls through to the good answer in the same request, while one that ends in "continue"
    // skips it. The format strings start with dashes, hence "printf --".
    const wxString exe = ettest::WriteStayOpenStandIn(
        dir + "/once.sh", "      if [ ! -e '" + flag + "' ]; then : > '" + flag + "'; " + fault + "; fi\n" +
                              "      printf -- '---- IFD0 ----\\nArtist                          : Good Answer\\n'\n" +
                              ettest::StandInAnswer("---- File ----"));
    // A global setting that outlives the caller's test. The caller has to put the real path back,
    // by a RequestTimeout in scope or by hand.
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = exe;
    return exe;
}

// Sets the time-out for a scope. Its destructor also restores the path of the real ExifTool, so
// tests use it with the default time-out just for that. It works as well when a failed ASSERT
// leaves the test early.
struct RequestTimeout {
    explicit RequestTimeout(int ms) { EtSetRequestTimeoutMs(ms); }
    ~RequestTimeout() {
        EtSetRequestTimeoutMs(EtChannel::kDefaultTimeoutMs);
        g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
    }
};

// How many records hold `part`.
int TimesLogged(const wxArrayString& records, const wxString& part) {
    // Counts records, not places: a record that holds the text twice counts once.
    int n = 0;
    for (const auto& r : records)
        if (r.Contains(part)) ++n;
    return n;
}

bool Logged(const wxArrayString& records, const wxString& part) { return TimesLogged(records, part) > 0; }

TEST(EtFrame, AChildThatDiesIsReplacedAtTheNextRequest) {
    // Declared before the fixture and so destroyed after it: the frame and its child are gone when
    // the path changes back.
    RequestTimeout restore(EtChannel::kDefaultTimeoutMs);
    const wxString exe = OnceFaultyStandIn("exit 3");
    Fixture f(exe);
    ASSERT_TRUE(f.frame);
    const long first = f.pid;
    g_log->errors.clear();
    g_log->all.clear();
    f.frame->QueryImageMetadata("/x.jpg", MetaQueryListJoin());
    EXPECT_TRUE(f.Log().Contains("*** No data received from Exiftool\n"));
    // The frame hears of the child's end through an event, so the event loop has to run before the
    // pointers are cleared. A request sent before that would still meet the dead child.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return f.frame->m_pEtProcess == nullptr; }, 10000));
    EXPECT_EQ(f.frame->m_pEtOutputStream, nullptr);
    EXPECT_EQ(wxGetApp().m_pProcess, nullptr);
    EXPECT_TRUE(Logged(g_log->errors, "ExifTool ended unexpectedly"));

    // The next image gets its answer from a new child; that is logged.
    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata("/x.jpg", MetaQueryListJoin());
    EXPECT_TRUE(f.Log().Contains("Artist                          : Good Answer\n")) << f.Log().utf8_string();
    ASSERT_NE(f.frame->m_pEtProcess, nullptr);
    EXPECT_NE(f.frame->m_pEtProcess->GetPid(), first);
    // The application and the frame must hold the same new process; if one kept the old pointer,
    // it would refer to a process object whose child has ended.
    EXPECT_EQ(wxGetApp().m_pProcess, f.frame->m_pEtProcess);
    EXPECT_TRUE(Logged(g_log->all, "a new one was started"));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    f.pid = f.frame->m_pEtProcess->GetPid();
    wxArrayString out, err;
    f.frame->RunExiftoolDirectGetStreams(wxArrayString(1, "-ver"), out, err);
    EXPECT_FALSE(out.empty());
}

TEST(EtFrame, AChildThatCannotBeStartedAgainIsReportedByABoxOnce) {
    RequestTimeout restore(EtChannel::kDefaultTimeoutMs);
    Fixture f;
    ASSERT_TRUE(f.frame);
    testsupport::Boxes().Clear();
    // Only the configured path changes and the running child goes on. The missing program matters
    // when a new child is to be started after the kill below.
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = testsupport::TestRoot() + "/removed/exiftool";
    ASSERT_EQ(wxKill(f.pid, wxSIGKILL), 0);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return f.frame->m_pEtProcess == nullptr; }, 10000));
    f.frame->QueryImageMetadata("/x.jpg", MetaQueryListJoin());
    EXPECT_TRUE(f.Log().Contains("*** No data received from Exiftool\n"));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("ExifTool could not be started again"));
    // Two more requests, one by each route, both without a child. Neither may add a box to the one
    // already seen.
    f.frame->QueryImageMetadata("/x.jpg", MetaQueryListJoin());
    wxArrayString out, err;
    f.frame->RunExiftoolDirectGetStreams(wxArrayString(1, "-ver"), out, err);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);  // not again at every request
}

TEST(EtFrame, AHungOrStoppedChildIsEndedAfterOneTimeOutAndReplaced) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    ASSERT_FALSE(img.empty());
    struct Case {
        const char* what;
        std::function<wxString()> exe;       // the child to start
        std::function<void(long)> fault;     // done to it before the first request
        const char* answer;                  // a line of the good answer
    } cases[] = {
        {"hanging stand-in", [] { return OnceFaultyStandIn("sleep 60"); }, [](long) {},
         "Artist                          : Good Answer"},
        {"stopped ExifTool", [] { return wxString("/usr/bin/exiftool"); },
         [](long pid) { kill(pid, SIGSTOP); }, "Artist                          : Ann Example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestTimeout fast(400);
        const wxString exe = c.exe();
        g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = exe;
        Fixture f(exe);
        ASSERT_TRUE(f.frame);
        const long first = f.pid;
        c.fault(first);
        testsupport::Boxes().Clear();
        wxStopWatch sw;
        f.frame->QueryImageMetadata(img, MetaQueryListJoin());
        EXPECT_LT(sw.Time(), 5000);
        EXPECT_TRUE(f.Log().Contains("*** No data received from Exiftool\n"));
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
        // The message speaks in whole seconds: 400 ms is shown as 1, not as 0.
        EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("ExifTool gave no answer within 1 seconds"))
            << testsupport::Boxes().seen[0].message;
        // Checked without pumping events: after a time-out the query itself gives up the child,
        // unlike a child that dies by itself, whose end arrives as an event.
        EXPECT_EQ(f.frame->m_pEtProcess, nullptr);
        // A stopped process does not act on a plain termination signal until it is continued,
        // whereas SIGKILL ends it at once. The second case depends on that difference.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return ettest::Gone(first); }, 5000));

        // The new child may take its time to start on a busy machine.
        EtSetRequestTimeoutMs(EtChannel::kDefaultTimeoutMs);
        f.frame->m_textCtrlLog->Clear();
        f.frame->QueryImageMetadata(img, MetaQueryListJoin());
        EXPECT_TRUE(f.Log().Contains(c.answer)) << f.Log().utf8_string();
        ASSERT_NE(f.frame->m_pEtProcess, nullptr);
        f.pid = f.frame->m_pEtProcess->GetPid();
        EXPECT_NE(f.pid, first);
        EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);  // told once
    }
}

// The listed name of the only file in `dir`, as the toolkit reads it.
wxString ListedName(const wxString& dir, const wxString& pattern) {
    wxDir d(dir);
    wxString name;
    return d.GetFirst(&name, pattern, wxDIR_FILES) ? dir + "/" + name : wxString();
}

TEST(EtFrame, ANameThatIsNotUtf8ReachesExifToolAsTheFilesOwnBytes) {
    const wxString base = testsupport::MakeTempDir();
    const wxString dir = base + "/a", otherDir = base + "/b";
    wxMkdir(dir);
    wxMkdir(otherDir);
    // The file named by bytes that are not UTF-8, and a file named by the
    // bytes of the toolkit's private mapping of that name.
    ettest::MakeTaggedJpeg(dir, "own.jpg");
    ettest::MakeTaggedJpeg(dir, "other.jpg");
    testsupport::Exiftool({"-overwrite_original", "-Artist=Own Bytes", dir + "/own.jpg"});
    testsupport::Exiftool({"-overwrite_original", "-Artist=Mapped Bytes", dir + "/other.jpg"});
    const std::string own = (dir + "/").utf8_string() + "\xff\xfe.jpg";
    // Done with the C function and raw bytes. 0xFF and 0xFE cannot occur in UTF-8, so the name is
    // first made as plain ASCII and then changed.
    ASSERT_EQ(::rename((dir + "/own.jpg").utf8_string().c_str(), own.c_str()), 0);
    const wxString listed = ListedName(dir, "*");
    ASSERT_FALSE(listed.empty());
    // The toolkit's form of the name must turn back into the very bytes on the disk; the rest of
    // the test rests on this.
    ASSERT_EQ(std::string(listed.fn_str()), own);
    // utf8_str encodes the private characters as ordinary UTF-8, which gives a second, different
    // name on the disk. A query that converted the name this way would open that file and show
    // "Mapped Bytes" instead of "Own Bytes".
    ASSERT_EQ(::rename((dir + "/other.jpg").utf8_string().c_str(), listed.utf8_str().data()), 0);

    Fixture f;
    ASSERT_TRUE(f.frame);
    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata(listed, MetaQueryListJoin());
    const wxString log = f.Log();
    EXPECT_TRUE(log.Contains("Artist                          : Own Bytes")) << log.utf8_string();
    EXPECT_FALSE(log.Contains("Mapped Bytes"));
    // A one-shot run's argument vector carries the same bytes.
    EtRunResult r = EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", listed});
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_EQ(r.out[0], "Own Bytes");

    // A name that cannot be carried unchanged is refused with a notice.
    wxString glued = listed;
    // U+1000FF and U+1000FE stand here for the bytes FF and FE. The new pair stands for C3 and A9,
    // which together are valid UTF-8 for one accented letter. Such a name would read back as that
    // letter and not as the two private characters, so it does not survive the way there and back.
    glued.Replace(wxUniChar(0x1000FF), wxUniChar(0x1000C3));
    glued.Replace(wxUniChar(0x1000FE), wxUniChar(0x1000A9));
    ASSERT_NE(glued, listed);
    testsupport::Boxes().Clear();
    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata(glued, MetaQueryListJoin());
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("This cannot be passed to ExifTool unchanged"));
    EXPECT_FALSE(f.Log().Contains("Artist"));
    EXPECT_EQ(EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", glued}).status, EtRunResult::BadArgument);
}

TEST(EtFrame, ListTextAndPipedRequestsOfTheStayOpenChild) {
    const wxString img = ettest::MakeTaggedJpeg(testsupport::MakeTempDir());
    Fixture f;
    ASSERT_TRUE(f.frame);
    wxArrayString out, err;
    // In the text form only line breaks separate the arguments. The two spaces in the title must
    // therefore arrive unchanged, which the read below confirms.
    f.frame->RunExiftoolDirectGetStreams("-overwrite_original\n-XMP-dc:Title=Line  two\n" + img + "\n", out, err);
    EXPECT_TRUE(err.empty());
    ASSERT_FALSE(out.empty());
    // The ready number tells the routes apart: 33 for a text request, 88 for a list, 22 for the
    // piped form and 55 for the image query. The direct calls leave the ready line in the output
    // as its last entry.
    EXPECT_EQ(out.Last(), "{ready33}");
    wxArrayString args;
    args.Add("-s3");
    args.Add("-XMP-dc:Title");
    args.Add(img);
    f.frame->RunExiftoolDirectGetStreams(args, out, err);
    // The same arrays as in the call before: a size of 2, the value and the ready line, shows that
    // they are emptied first and not added to.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "Line  two");
    EXPECT_EQ(out[1], "{ready88}");
    f.frame->m_textCtrlTestLog->Clear();
    args.Add("/no/such.jpg");
    // Both streams go to the same control, so the checks also fix the order: the error text comes
    // first and the ready line last.
    f.frame->RunExiftoolDirectPipeOutStreams(args, f.frame->m_textCtrlTestLog, f.frame->m_textCtrlTestLog);
    const wxString piped = f.frame->m_textCtrlTestLog->GetValue();
    EXPECT_TRUE(piped.StartsWith("Error: File not found - /no/such.jpg\n")) << piped;
    EXPECT_TRUE(piped.EndsWith("{ready22}\n"));
}

TEST(EtFrame, AChildThatAnswersAfterTwoSecondsStillFillsThePages) {
    const wxString exe = ettest::WriteStayOpenStandIn(
        testsupport::MakeTempDir() + "/slow.sh",
        "      sleep 2; printf -- '---- ExifTool ----\\nExifToolVersion                 : 12.57\\n'\n"
        "      printf -- '---- IFD0 ----\\nArtist                          : Late Artist\\n'\n" +
            ettest::StandInAnswer("---- File ----"));
    Fixture f(exe);
    ASSERT_TRUE(f.frame);
    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata("/any.jpg", MetaQueryListJoin());
    const wxString log = f.Log();
    EXPECT_TRUE(log.Contains("Artist                          : Late Artist\n")) << log.utf8_string();
    // Two seconds without data are not the end of an answer. The log has to run up to the ready
    // line, which comes after the pause.
    EXPECT_TRUE(log.EndsWith("{ready55}\n--== Log end --\n"));
    EXPECT_NE(f.frame->m_pgPageAll, nullptr);
}

TEST(EtFrame, AnImageOpenedAfterATimedOutQueryShowsItsOwnRowsOnly) {
    // The first answer (A's) comes after the short time-out; B's at once.
    const wxString exe = OnceFaultyStandIn(
        "printf -- '---- IFD0 ----\\nArtist                          : Artist of A\\n'; sleep 0.5");
    Fixture f(exe);
    ASSERT_TRUE(f.frame);
    {
        // A scope of its own, so that the short time-out holds for the first query alone and the
        // second has the default time to start a new child.
        RequestTimeout fast(100);
        f.frame->QueryImageMetadata("/a.jpg", MetaQueryListJoin());
    }
    EXPECT_TRUE(f.Log().Contains("*** No data received from Exiftool")) << f.Log().utf8_string();
    testsupport::Boxes().Clear();

    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = exe;
    f.frame->QueryImageMetadata("/b.jpg", MetaQueryListJoin());
    ASSERT_NE(f.frame->m_pgPageAll, nullptr);
    wxPGProperty* artist = f.frame->m_pgPageAll->GetPropertyByName("IFD0:Artist");
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->GetValueAsString(), "Good Answer");
    // The right artist in one place does not rule out leftovers, so every item of both pages is
    // searched for the first image's value.
    for (wxPropertyGridPage* page : {f.frame->m_pgPageAll, f.frame->m_pgPageExif})
        for (auto it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            EXPECT_FALSE((*it)->GetValueAsString().Contains("of A")) << (*it)->GetName();
    if (f.frame->m_pEtProcess) f.pid = f.frame->m_pEtProcess->GetPid();
    // No guard is in scope here to restore the path, so it is done by hand.
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
}

TEST(EtFrame, AnImageQueryDiscardsWhatADirectReadOfTheChildLeftBehind) {
    // The first request's answer comes in one piece: a line, the line the
    // direct read stops at (and drops), a line it leaves behind, and its
    // ready line.
    const wxString exe = OnceFaultyStandIn(
        "printf 'stale error\\n' >&2; printf 'first\\nmark\\nleft behind\\n{ready7}\\n'; continue");
    Fixture f(exe);
    ASSERT_TRUE(f.frame);
    // Sent past the query's own code, so that the answer can be read just in part. The fault ends
    // in "continue", so this request brings its own lines and not the good answer.
    f.frame->SendToExiftool("-execute7\n", nullptr);
    wxArrayString lines;
    // Stops at "mark" and keeps only "first". "left behind" and "{ready7}" are now unread output,
    // and "stale error" is still waiting on the error stream.
    f.frame->ReadStreamLines(lines, f.frame->m_pEtInputStream, "mark", false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "first");

    f.frame->m_textCtrlLog->Clear();
    f.frame->QueryImageMetadata("/b.jpg", MetaQueryListJoin());
    const wxString log = f.Log();
    // The new answer must follow the start header directly. A leftover line at the front would
    // break this match, even if the right artist came later.
    EXPECT_TRUE(log.Contains("--== Logs start --\n---- IFD0 ----\nArtist                          : Good Answer\n"))
        << log.utf8_string();
    for (const char* stale : {"left behind", "{ready7}", "stale error", "No data received"})
        EXPECT_FALSE(log.Contains(stale)) << stale << "\n" << log.utf8_string();
    ASSERT_NE(f.frame->m_pgPageAll, nullptr);
    wxPGProperty* artist = f.frame->m_pgPageAll->GetPropertyByName("IFD0:Artist");
    ASSERT_NE(artist, nullptr);
    EXPECT_EQ(artist->GetValueAsString(), "Good Answer");
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
}

TEST(EtFrame, TheApplicationsLookupAndVersionProbe) {
    MyApp& app = wxGetApp();
    wxString version, packager, error;
    EXPECT_TRUE(app.GetExiftoolInfo("/usr/bin/exiftool", &version, &packager, &error));
    EXPECT_TRUE(version.StartsWith("12."));
    EXPECT_EQ(packager, "ExifTool");
    EXPECT_FALSE(app.GetExiftoolInfo("/no/such/exiftool", &version, &packager, &error));
    // The same variables held the good result before, so this also shows that a failed probe
    // overwrites them and does not leave an old version standing.
    EXPECT_EQ(version, "0.0");
    EXPECT_EQ(packager, "unknown");

    // The variable names a directory; the search adds the program's name and prefers the result to
    // the path it was given.
    wxSetEnv("EXIFTOOL_PATH", "/usr/bin/");
    wxString path = "/somewhere/else";
    EXPECT_TRUE(app.FindExiftool(path));
    EXPECT_EQ(path, "/usr/bin/exiftool");
    // The environment belongs to the whole process. Left set, it would steer the searches below
    // away from the paths they are meant to try.
    wxUnsetEnv("EXIFTOOL_PATH");

    // A configured ExifTool that fails the probe ends the search, unasked.
    const wxString broken = ettest::WriteScript(testsupport::MakeTempDir() + "/exiftool",
                                                "echo 'Error: broken' >&2; exit 1\n");
    path = broken;
    g_log->all.clear();
    EXPECT_FALSE(app.FindExiftool(path));
    // Said once, though both the probe and the search know of it.
    EXPECT_EQ(TimesLogged(g_log->all, "Could not get Exiftool version\n ** Error: Error: broken\nExiting"), 1);
    // In contrast to the broken path above, "unknown" does not end the search, which goes on to
    // find the installed program.
    path = "unknown";
    EXPECT_TRUE(app.FindExiftool(path));
    EXPECT_EQ(path, "/usr/bin/exiftool");
}

TEST(EtFrame, ClosingTheFrameEndsTheChild) {
    Fixture f;
    ASSERT_TRUE(f.frame);
    const long pid = f.pid;
    f.Close();
    EXPECT_TRUE(ettest::Gone(pid));
    EXPECT_EQ(wxGetApp().m_pProcess, nullptr);
}

TEST(EtFrame, TheExitCommandEndsTheChild) {
    Fixture f;
    ASSERT_TRUE(f.frame);
    const long pid = f.pid;
    wxCommandEvent exitCmd(wxEVT_MENU, wxID_EXIT);
    f.frame->ProcessWindowEvent(exitCmd);
    // Null also keeps the fixture's destructor from destroying the frame a second time; the
    // waiting that Close would have done follows here.
    f.frame = nullptr;  // the command destroyed it
    testsupport::PumpUntil([&] { return ettest::Gone(pid); }, 10000);
    wxGetApp().m_pFrame = nullptr;
    EXPECT_TRUE(ettest::Gone(pid));
    EXPECT_EQ(wxGetApp().m_pProcess, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no toolkit, so this comes before it is started and works without a
    // display.
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    g_log = new RecordingLog;
    // SetActiveTarget hands back the previous target, which then belongs to the caller, hence the
    // delete.
    delete wxLog::SetActiveTarget(g_log);
    FillIniPrefDefaults(g_iniPrefs);
    // Filling in the defaults does not set the current values, so they are copied over; the tests
    // then start from known settings.
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    // The update check and the tip of the day are turned off before a frame exists, as they have
    // no place in a run without a user.
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;
    testsupport::PrepareExiftoolFrameTest();
    // The result is kept because the toolkit and then the private environment have to be taken
    // down, in this order, before the program returns it.
    const int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
