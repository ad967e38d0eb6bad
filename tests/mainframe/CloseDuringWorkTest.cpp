// A close that arrives while the frame works inside a nested event loop
// (the yield of an image load, a start-up box, a metadata request) is
// carried out once that work has returned; a session end during the version
// probe ends the start-up at once. Everything runs the real start-up of the
// application object with the real frame.
#include "browser/MyScrolledImageComponent.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "exiftool/EtTestUtil.h"
#include "mainframe/MyFrame.h"
#include "platform/Folders.h"
#include "support/AppStartUp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <csignal>
#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace appstartup;

// A stand-in ExifTool: answers the probe, and as the stay-open child runs
// `onExecute` before a small well-formed answer.
wxString StandInExiftool(const std::string& onExecute) {
    const wxString path = testsupport::MakeTempDir() + "/exiftool";
    return ettest::WriteScript(
        path, "[ \"$1\" = -ver ] && { echo 12.57; exit 0; }\n"
              "[ \"$1\" = -legalcopyright ] && exit 0\n"
              "[ \"$1\" = -slow ] && { kill -TERM $PPID; sleep 0.5; echo finished; exit 0; }\n"
              "while IFS= read -r line; do\n"
              "  case \"$line\" in\n"
              "    -echo4) IFS= read -r echo4;;\n"
              "    -execute*) n=${line#-execute}\n" +
                  onExecute +
                  "\n      printf -- '---- File ----\\nFileName : x.jpg\\n'\n"
                  "      [ -n \"$echo4\" ] && printf '%s\\n' \"$echo4\" >&2; printf '{ready%s}\\n' \"$n\"; echo4=;;\n"
                  "  esac\n"
                  "done\n");
}

// The real start-up with the stand-in ExifTool (see StandInExiftool) as the
// configured one, an image made and selected; the frame, or null.
MyFrame* StartWithStandInAndAnImage(const std::string& onExecute) {
    FreshDataDir();
    Entries ini = Quiet();
    ini.push_back({"/Exiftool/Path", StandInExiftool(onExecute)});
    SetIni(ini);
    const wxString img = testsupport::MakeTempDir() + "/a.jpg";
    if (!testsupport::MakeImage(img)) return nullptr;
    MyFrame* frame = StartApp();
    if (!frame || !testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000)) return nullptr;
    frame->SelectImageFile(img);
    return frame;
}

struct Trigger {
    const char* name;
    std::function<void(MyFrame*)> arm;  // makes the close arrive in the next nested loop
};

TEST(CloseDuringWork, ACloseDuringAnImageLoadEndsCleanlyAndSavesTheSession) {
    const Trigger triggers[] = {
        {"close box", [](MyFrame* f) { f->CallAfter([f] { f->Close(false); }); }},
        {"forced close", [](MyFrame* f) { f->CallAfter([f] { f->Close(true); }); }},
        {"Exit command",
         [](MyFrame* f) {
             f->CallAfter([f] {
                 wxCommandEvent exitCmd(wxEVT_MENU, wxID_EXIT);
                 f->ProcessWindowEvent(exitCmd);
             });
         }},
        {"session end", [](MyFrame*) { std::raise(SIGTERM); }},
    };
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = dir + "/big.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img, 1200, 900));
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(t.name);
        FreshDataDir();
        Entries ini = Quiet();
        ini.push_back({"/MainFrame/w", "900"});
        SetIni(ini);
        MyFrame* frame = StartApp();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));
        t.arm(frame);
        frame->SelectImageFile(img);
        // Still the frame: it was not destroyed under the load's feet. The
        // picture is decoded in the background, so the close may come
        // while that work still runs: it must end cleanly all the same.
        ASSERT_EQ(wxGetApp().m_pFrame, frame);
        EXPECT_EQ(frame->m_wsSelectedFileName, img);
        ASSERT_TRUE(FrameEnds());
        // The session was stored as on a normal close.
        EXPECT_EQ(IniValue("/LastImageFile/Path"), img);
    }
}

TEST(CloseDuringWork, AnyHandlerThatYieldsIsLeftToReturnBeforeTheClose) {
    FreshDataDir();
    SetIni(Quiet());
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));
    // A command of no particular kind that lets events through, as a
    // repaint before a long step does.
    const int id = wxWindow::NewControlId();
    bool aliveAfterYield = false;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        std::raise(SIGTERM);
        for (int i = 0; i < 20; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        aliveAfterYield = wxGetApp().m_pFrame == frame && !frame->IsBeingDeleted();
        frame->SetStatusText("still here", 0);
    }, id);
    wxCommandEvent command(wxEVT_MENU, id);
    frame->ProcessWindowEvent(command);
    EXPECT_TRUE(aliveAfterYield);
    EXPECT_TRUE(FrameEnds());
}

TEST(CloseDuringWork, ASessionEndWhileAMetadataRequestWaitsClosesAfterTheAnswer) {
    // The child sends the session end to the program while it answers.
    MyFrame* frame = StartWithStandInAndAnImage("      kill -TERM $PPID; sleep 0.3");
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(wxGetApp().m_pFrame, frame);
    EXPECT_TRUE(frame->m_textCtrlLog->GetValue().Contains("FileName : x.jpg"));
    EXPECT_TRUE(FrameEnds());
}

TEST(CloseDuringWork, ASessionEndDuringARunOfTheExiftoolPageLetsTheRunFinishThenCloses) {
    MyFrame* frame = StartWithStandInAndAnImage("");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->m_bImageOpen);
    // The typed command may write an image: it is never cut short.
    frame->m_textCtrlEtCommand->ChangeValue("-slow");
    frame->m_checkBoxTargetCurrent->SetValue(false);
    wxCommandEvent execute(wxEVT_BUTTON);
    frame->OnExiftoolExecute(execute);  // the run sends the signal, then finishes
    ASSERT_EQ(wxGetApp().m_pFrame, frame);
    EXPECT_EQ(frame->m_textCtrlEtOutput->GetValue(), "finished\n");
    EXPECT_TRUE(frame->ClosePending());
    EXPECT_TRUE(FrameEnds());
}

TEST(CloseDuringWork, ASessionEndWhileAStartUpBoxIsOpenLetsTheStartUpFinishFirst) {
    FreshDataDir();
    Entries ini = Quiet();
    ini.push_back({"/LastWorkspaceFile/Path", DataDir() + "/gone/ws.ini"});
    SetIni(ini);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    int boxes = 0;
    bool startedWhenGone = false;
    // The box stands for a real one: while it is open the signal arrives
    // and events are handled, as in the box's own loop.
    SetMessageBoxHook([&](const MessageBoxRequest& r) {
        ++boxes;
        if (r.message.StartsWith("Cannot find")) {
            std::raise(SIGTERM);
            testsupport::PumpEvents(300);
        }
        return wxOK;
    });
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& e) {
        startedWhenGone = frame->m_bStarted;
        e.Skip();
    });
    EXPECT_TRUE(testsupport::PumpUntil([] { return wxGetApp().m_pFrame == nullptr; }, 10000));
    EXPECT_GE(boxes, 1);
    EXPECT_TRUE(startedWhenGone);
    wxGetApp().OnExit();
    testsupport::RestoreTestHandlers();
}

TEST(CloseDuringWork, ASessionEndDuringTheVersionProbeEndsTheStartUpAtOnce) {
    FreshDataDir();
    const wxString exe = ettest::WriteScript(testsupport::MakeTempDir() + "/exiftool",
                                             "kill -TERM $PPID; exec sleep 20\n");
    Entries ini = Quiet();
    ini.push_back({"/Exiftool/Path", exe});
    SetIni(ini);
    wxStopWatch sw;
    EXPECT_EQ(StartApp(), nullptr);
    EXPECT_LT(sw.Time(), 10000);
    EXPECT_EQ(wxGetApp().m_pFrame, nullptr);
}

}  // namespace
