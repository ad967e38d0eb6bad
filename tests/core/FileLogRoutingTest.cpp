// Where log records go, with the real application object and main frame:
// before the frame exists they reach the file log, while it lives the log
// pane only, and after its destructor the file again. Also the recent-images
// menu of the real frame. Brings its own main (the real MyApp).
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "core/wxQvLog.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "platform/ToolkitFunctions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/image.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <cstring>
#include <vector>

struct MyFrameTestPeer {
    static wxTextCtrl* Log(MyFrame& f) { return f.m_textCtrlLog; }
    static wxTextCtrl* TestArgs(MyFrame& f) { return f.m_textCtrlTestArgs; }
    static wxTextCtrl* TestLog(MyFrame& f) { return f.m_textCtrlTestLog; }
    static wxTextCtrl* EtOutput(MyFrame& f) { return f.m_textCtrlEtOutput; }
};

namespace {

MyApp& App() { return wxGetApp(); }

TEST(LogRouting, FileThenPaneThenFileAgain) {
    MyApp& app = App();
    const wxString dir = testsupport::MakeTempDir("logdir");
    app.m_wsLogFilePath = wxFileName(dir, "wxQvoLog.txt").GetFullPath();
    wxLog* const before = wxLog::GetActiveTarget();
    ASSERT_TRUE(app.CreateNewLog());
    ASSERT_NE(app.m_pLogChain, nullptr);
    EXPECT_EQ(wxLog::GetActiveTarget(), app.m_pLogChain);
    wxLogMessage("record before the frame");

    MyFrame* frame = static_cast<MyFrame*>(app.CreateMainFrame(wxString()));
    ASSERT_NE(frame, nullptr);
    frame->m_pOldLogTarget = RouteLogToPane(MyFrameTestPeer::Log(*frame), &frame->m_pLogPaneTarget);
    EXPECT_EQ(frame->m_pOldLogTarget, app.m_pLogChain);
    wxLogMessage("record while the frame lives %s", "100%");
    EXPECT_NE(MyFrameTestPeer::Log(*frame)->GetValue().Find("record while the frame lives 100%"),
              wxNOT_FOUND);

    delete frame;  // its destructor gives the log back
    app.m_pFrame = nullptr;
    EXPECT_EQ(wxLog::GetActiveTarget(), app.m_pLogChain);
    wxLogError("record after the frame");

    const wxString text = testsupport::ReadFile(app.m_wsLogFilePath);
    EXPECT_NE(text.Find("=== LOGGING STARTED ==="), wxNOT_FOUND);
    EXPECT_NE(text.Find("Message: record before the frame ["), wxNOT_FOUND);
    EXPECT_EQ(text.Find("record while the frame lives"), wxNOT_FOUND);
    EXPECT_NE(text.Find("ERROR: record after the frame ["), wxNOT_FOUND) << "errors are flushed";

    delete app.m_pLogChain;  // as the toolkit does at the very end
    app.m_pLogChain = nullptr;
    app.m_pFileLog = nullptr;
    EXPECT_EQ(wxLog::GetActiveTarget(), before);
    EXPECT_NE(testsupport::ReadFile(app.m_wsLogFilePath).Find("=== LOGGING FINISHED ==="), wxNOT_FOUND);
}

TEST(RecentImagesMenu, ChoosingADeletedFileTellsAndRemovesIt) {
    MyApp& app = App();
    MyFrame* frame = static_cast<MyFrame*>(app.CreateMainFrame(wxString()));
    ASSERT_NE(app.m_pFileHistory, nullptr) << "the frame makes the list";
    const wxString dir = testsupport::MakeTempDir("mru");
    const wxString kept = wxFileName(dir, "kept.jpg").GetFullPath();
    const wxString gone = wxFileName(dir, "gone.jpg").GetFullPath();
    ASSERT_TRUE(testsupport::MakeImage(kept));
    ASSERT_TRUE(testsupport::MakeImage(gone));
    app.m_pFileHistory->AddFileToHistory(kept);
    app.m_pFileHistory->AddFileToHistory(gone);
    ASSERT_TRUE(wxRemoveFile(gone));
    testsupport::Boxes().Clear();

    wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
    frame->ProcessWindowEvent(choose);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message,
              "File " + gone + " does not exist!\nIt will be removed from the list.");
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(testsupport::Boxes().seen[0].style & wxICON_ERROR);
    ASSERT_EQ(app.m_pFileHistory->GetCount(), 1u);
    EXPECT_EQ(app.m_pFileHistory->GetHistoryFile(0), kept);

    // An existing entry is opened, which puts it back at the top.
    const wxString other = wxFileName(dir, "other.jpg").GetFullPath();
    ASSERT_TRUE(testsupport::MakeImage(other));
    app.m_pFileHistory->AddFileToHistory(other);  // list: other, kept
    wxCommandEvent second(wxEVT_MENU, wxID_FILE1 + 1);
    frame->ProcessWindowEvent(second);
    testsupport::PumpEvents(50);
    ASSERT_EQ(app.m_pFileHistory->GetCount(), 2u);
    EXPECT_EQ(app.m_pFileHistory->GetHistoryFile(0), kept);
    EXPECT_EQ(app.m_pFileHistory->GetHistoryFile(1), other);
    EXPECT_EQ(frame->m_wsSelectedFileName, kept);
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u) << "no further box";

    wxCommandEvent beyond(wxEVT_MENU, wxID_FILE1 + 5);
    frame->ProcessWindowEvent(beyond);
    EXPECT_EQ(app.m_pFileHistory->GetCount(), 2u);
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);

    delete frame;
    app.m_pFrame = nullptr;
    app.SaveFileHistory();  // no preferences file: only releases the list
    EXPECT_EQ(app.m_pFileHistory, nullptr);
}

// The list is written at exit into the preferences file and read back at
// the next start into the new frame's menu, without the files deleted since.
TEST(RecentImagesMenu, SavedAtExitAndLoadedAtTheNextStart) {
    MyApp& app = App();
    const wxString dir = testsupport::MakeTempDir("restart");
    const wxString ini = wxFileName(dir, "prefs.ini").GetFullPath();
    std::vector<wxString> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(wxFileName(dir, wxString::Format("r%d.png", i)).GetFullPath());
        ASSERT_TRUE(testsupport::MakeImage(files.back()));
    }
    app.m_pConfig = new wxFileConfig(wxString(), wxString(), ini, wxString(), wxCONFIG_USE_LOCAL_FILE);
    MyFrame* frame = static_cast<MyFrame*>(app.CreateMainFrame(wxString()));
    for (const auto& f : files) app.m_pFileHistory->AddFileToHistory(f);  // r3 r2 r1 r0
    delete frame;
    app.m_pFrame = nullptr;
    app.SaveFileHistory();
    EXPECT_EQ(app.m_pFileHistory, nullptr);
    app.m_pConfig->Flush();
    delete app.m_pConfig;

    ASSERT_TRUE(wxRemoveFile(files[2]));
    ASSERT_TRUE(wxRemoveFile(files[1]));
    app.m_pConfig = new wxFileConfig(wxString(), wxString(), ini, wxString(), wxCONFIG_USE_LOCAL_FILE);
    frame = static_cast<MyFrame*>(app.CreateMainFrame(wxString()));
    app.LoadFileHistory();
    ASSERT_EQ(app.m_pFileHistory->GetCount(), 2u);
    EXPECT_EQ(app.m_pFileHistory->GetHistoryFile(0), files[3]);
    EXPECT_EQ(app.m_pFileHistory->GetHistoryFile(1), files[0]);
    EXPECT_EQ(frame->m_menuRecentImages->GetMenuItemCount(), 2u);
    delete frame;
    app.m_pFrame = nullptr;
    app.SaveFileHistory();
    delete app.m_pConfig;
    app.m_pConfig = nullptr;
}

// The hidden Test page sends the typed lines (blank ones skipped) and the
// remembered image through the running stay-open child.
TEST(TestPage, RunSendsTheTypedLinesAndTheRememberedImage) {
    MyApp& app = App();
    const wxString dir = testsupport::MakeTempDir("testpage");
    const wxString image = wxFileName(dir, "tagged image.jpg").GetFullPath();
    ASSERT_TRUE(testsupport::MakeImage(image));
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-Artist=Test Page Artist", image}).exitCode, 0);
    wxString cmd;
    wxProcess* child = app.StartExiftoolChild("/usr/bin/exiftool", cmd);
    ASSERT_NE(child, nullptr);
    app.m_pProcess = child;
    MyFrame* frame = new MyFrame(nullptr, cmd, child, nullptr);
    app.m_pFrame = frame;
    testsupport::PumpEvents(100);

    wxString& last = g_iniPrefs.data[IE_LAST_IMAGE_FILE].dataCurrent.wsVal;
    const wxString saved = last;
    last = image;
    frame->m_bImageOpen = false;  // a remembered path is enough
    MyFrameTestPeer::TestArgs(*frame)->ChangeValue("-s\n\n-Artist\n\n");
    testsupport::Boxes().Clear();
    wxCommandEvent run(wxEVT_BUTTON);
    frame->OnTestRun(run);
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return MyFrameTestPeer::TestLog(*frame)->GetValue().Find("Test Page Artist") != wxNOT_FOUND; },
        5000))
        << MyFrameTestPeer::TestLog(*frame)->GetValue();
    const wxString out = MyFrameTestPeer::TestLog(*frame)->GetValue();
    EXPECT_NE(out.Find("Artist"), wxNOT_FOUND) << "-s gives the short tag name";
    EXPECT_EQ(out.Lower().Find("error"), wxNOT_FOUND) << "no empty argument reached ExifTool: " << out;
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    last = saved;

    frame->Destroy();
    testsupport::PumpEvents(200);
    app.m_pFrame = nullptr;
    app.m_pProcess = nullptr;
}

// Counts the times the toolkit draws a multi-line text control (its text
// view, inside the control's scrolled window) while it lives.
class DrawCounter {
public:
    explicit DrawCounter(wxTextCtrl* ctrl) {
        void* (*child)(void*) = nullptr;
        unsigned long (*connect)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;
        platform::FindToolkitFunction(child, "gtk_bin_get_child");
        platform::FindToolkitFunction(connect, "g_signal_connect_data");
        platform::FindToolkitFunction(m_disconnect, "g_signal_handler_disconnect");
        if (child && connect && m_disconnect) m_view = child(ctrl->GetHandle());
        if (m_view) m_id = connect(m_view, "draw", reinterpret_cast<void (*)()>(&OnDraw), &m_count, nullptr, 1);
    }
    ~DrawCounter() {
        if (m_id) m_disconnect(m_view, m_id);
    }
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;
    int Count() const { return m_count; }
    void Reset() { m_count = 0; }

private:
    static int OnDraw(void*, void*, int* count) {
        ++*count;
        return 0;  // drawing goes on
    }
    void (*m_disconnect)(void*, unsigned long) = nullptr;
    void* m_view = nullptr;
    unsigned long m_id = 0;
    int m_count = 0;
};

// Brings the notebook page that holds `ctrl` to the front.
void ShowPageOf(wxWindow* ctrl) {
    for (wxWindow* w = ctrl; w && w->GetParent(); w = w->GetParent())
        if (auto* book = wxDynamicCast(w->GetParent(), wxAuiNotebook)) {
            book->SetSelection(book->GetPageIndex(w));
            return;
        }
}

// A line of many thousand characters without a blank, as a log record, as
// the echo of ExifTool's answer and in the ExifTool output pane: the pane
// shows it within a bound (word wrapping such a line held the window up for
// seconds), the line stays whole and the line after it is there. The
// output pane is narrow in the default layout, so its line is shorter.
TEST(LogPane, ALongLineWithoutBlanksDoesNotHoldUpTheWindow) {
    MyApp& app = App();
    MyFrame* frame = static_cast<MyFrame*>(app.CreateMainFrame(wxString()));
    frame->SetSize(1200, 800);
    frame->Show();
    frame->m_pOldLogTarget = RouteLogToPane(MyFrameTestPeer::Log(*frame), &frame->m_pLogPaneTarget);
    struct Case {
        const char* name;
        wxTextCtrl* pane;
        bool asRecord;  // through the log, else appended as the answer's echo
        size_t length;
    };
    const Case cases[] = {
        {"log record", MyFrameTestPeer::Log(*frame), true, 100000},
        {"echo of the answer", MyFrameTestPeer::Log(*frame), false, 100000},
        {"ExifTool output pane", MyFrameTestPeer::EtOutput(*frame), false, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString value = "Value=" + wxString(c.length, 'x');
        ShowPageOf(c.pane);
        c.pane->Clear();
        for (int i = 0; i < 10; ++i) c.pane->AppendText(wxString::Format("short line %d\n", i));
        DrawCounter draws(c.pane);
        if (!testsupport::PumpUntil([&] { return draws.Count() > 0; }, 5000)) {
            ADD_FAILURE() << "the pane is not shown";
            continue;
        }

        draws.Reset();
        wxStopWatch watch;
        if (c.asRecord) {
            wxLogMessage("%s", value);
            wxLogMessage("the line after");
        } else {
            c.pane->AppendText(value + "\n");
            c.pane->AppendText("the line after\n");
        }
        const bool drawn = testsupport::PumpUntil([&] { return draws.Count() > 0; }, 30000);
        const long ms = watch.Time();
        EXPECT_TRUE(drawn);
        EXPECT_LT(ms, 1500) << "shown after " << ms << " ms";

        const wxString text = c.pane->GetValue();
        EXPECT_NE(text.Find(value), wxNOT_FOUND) << "the long line is whole";
        EXPECT_TRUE(text.EndsWith("the line after\n")) << text.Right(40);
    }
    delete frame;
    app.m_pFrame = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    // The start-up itself is not run: the tests play the steps the log and
    // the recent images depend on, in the order the start-up has them.
    int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
