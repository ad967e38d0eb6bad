// The status-bar timer, the log pane commands, pane focus and the Test page
// on the real main frame.
#include "FindBarFramePeer.h"

#include "core/IniPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

using Peer = MyFrameTestPeer;

class FrameFeatures : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();  // as the start-up does before the frame
        frame = new MyFrame(nullptr, wxString(), nullptr, nullptr);
        frame->Show();
        testsupport::PumpEvents(20);
        testsupport::Boxes().Clear();
    }
    void TearDown() override {
        frame->Destroy();
        testsupport::PumpEvents(20);
    }
    MyFrame* frame = nullptr;
};

TEST_F(FrameFeatures, StatusTimerClearsTheFourFieldsOnce) {
    wxStatusBar* bar = Peer::Status(*frame);
    for (int i = 0; i < 4; ++i) bar->SetStatusText(wxString::Format("field %d", i), i);
    // As the IPTC tools do after writing their result.
    frame->m_statusTimer.Start(5000, wxTIMER_CONTINUOUS);
    EXPECT_EQ(frame->m_statusTimer.GetInterval(), 5000);
    EXPECT_EQ(frame->m_statusTimer.GetId(), 6001);
    EXPECT_EQ(bar->GetStatusText(1), "field 1") << "nothing cleared before the tick";

    wxTimerEvent tick(frame->m_statusTimer);
    frame->GetEventHandler()->ProcessEvent(tick);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->GetStatusText(i), "") << i;
    EXPECT_FALSE(frame->m_statusTimer.IsRunning());
}

TEST_F(FrameFeatures, LogClearAndShowLogWindow) {
    Peer::Log(*frame)->ChangeValue("old records");
    wxCommandEvent clear(wxEVT_MENU, 1027);
    frame->ProcessWindowEvent(clear);
    EXPECT_TRUE(Peer::Log(*frame)->IsEmpty());

    bool& wanted = g_iniPrefs.data[IE_LOG_WINDOW_WANTED].dataCurrent.bVal;
    const bool saved = wanted;
    wxAuiPaneInfo& pane = Peer::Mgr(*frame)->GetPane("logPanelAndExiftool");
    ASSERT_TRUE(pane.IsOk());
    pane.Show();
    Peer::Mgr(*frame)->Update();
    const int dock = pane.dock_direction;

    wxCommandEvent show(wxEVT_MENU, 1052);
    show.SetInt(0);  // the item was unchecked
    frame->ProcessWindowEvent(show);
    EXPECT_FALSE(Peer::Mgr(*frame)->GetPane("logPanelAndExiftool").IsShown());
    EXPECT_FALSE(wanted);
    EXPECT_FALSE(frame->m_logPaneInfo.empty());

    frame->ProcessWindowEvent(show);  // unchecked while hidden: nothing
    EXPECT_FALSE(Peer::Mgr(*frame)->GetPane("logPanelAndExiftool").IsShown());

    show.SetInt(1);
    frame->ProcessWindowEvent(show);
    wxAuiPaneInfo& again = Peer::Mgr(*frame)->GetPane("logPanelAndExiftool");
    EXPECT_TRUE(again.IsShown());
    EXPECT_EQ(again.dock_direction, dock) << "back where it was docked";
    EXPECT_TRUE(wanted);
    wanted = saved;
}

// Pointer entry: the image view takes the focus only with an image in it,
// the property grids never, a list only while it is on screen.
TEST_F(FrameFeatures, PaneFocusOnPointerEntry) {
    auto enter = [](wxWindow* w) {
        wxMouseEvent ev(wxEVT_ENTER_WINDOW);
        ev.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(ev);
    };
    // Where the focus goes from the log is the toolkit's business, so only
    // "this window did not take the focus" is asserted.
    wxWindow* image = Peer::Image(*frame);
    wxWindow* grid = Peer::ExifGrid(*frame);
    Peer::Log(*frame)->SetFocus();
    testsupport::PumpEvents(20);

    frame->m_bImageOpen = false;
    enter(image);
    testsupport::PumpEvents(20);
    EXPECT_NE(wxWindow::FindFocus(), image) << "no image: the view does not take the focus";

    enter(grid);
    testsupport::PumpEvents(20);
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        EXPECT_NE(w, grid) << "grids leave the focus where it was";

    wxWindow* files = Peer::FilesList(*frame);
    wxAuiPaneInfo& pane = Peer::Mgr(*frame)->GetPane(Peer::PaneOf(*frame, files));
    if (pane.IsOk()) {
        pane.Hide();
        Peer::Mgr(*frame)->Update();
        ASSERT_FALSE(files->IsShownOnScreen());
        enter(files);
        testsupport::PumpEvents(20);
        EXPECT_NE(wxWindow::FindFocus(), files) << "a hidden list does not take the focus";
    }
}

TEST_F(FrameFeatures, TestRunWithoutAnyImageShowsTheNotice) {
    wxString& last = g_iniPrefs.data[IE_LAST_IMAGE_FILE].dataCurrent.wsVal;
    const wxString saved = last;
    last.clear();
    frame->m_bImageOpen = false;
    Peer::TestArgs(*frame)->ChangeValue("-ver\n");
    wxCommandEvent run(wxEVT_BUTTON);
    run.SetEventObject(frame);
    frame->OnTestRun(run);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Please select an image file!");
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Notice");
    EXPECT_TRUE(Peer::TestLog(*frame)->IsEmpty());
    last = saved;
}

TEST_F(FrameFeatures, TestPageClearButtons) {
    Peer::TestLog(*frame)->ChangeValue("x");
    wxCommandEvent ev(wxEVT_BUTTON);
    frame->OnClearTestLog(ev);
    EXPECT_TRUE(Peer::TestLog(*frame)->IsEmpty());
}

}  // namespace
