// The find bar on the real main frame: text hits in the log and ExifTool
// output panes, stepping with the four tools and the counter, match case,
// the resets, and stepping after a grid page was rebuilt.
#include "FindBarFramePeer.h"

#include "core/IniPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/propgrid/props.h>

namespace {

using Peer = MyFrameTestPeer;

// Runs the find bar of a live MyFrame the way a user would, but by sending the events directly. A
// test puts text into a pane, calls Search to send the search event, moves with Tool, and reads
// the result from the frame's fields, the text selection, the counter and the tool states. Counter
// and ToolEnabled first force an update-UI pass, because no idle loop runs between the steps. The
// frame is made anew for each test and destroyed after it.
class FindBarFrame : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();  // as the start-up does before the frame
        frame = new MyFrame(nullptr, wxString(), nullptr, nullptr);
        frame->Show();
        wxChoice* pane = Peer::Pane(*frame);
        // Search picks panes by index, so the order matters: 0 is the log and 6 the ExifTool
        // output. The list is filled here just when the frame left it empty, otherwise the entries
        // would be doubled.
        if (pane->IsEmpty())
            for (const char* item : {"Log", "Exif", "XMP", "IPTC", "All", "WorkSpace", "Exiftool - Out"})
                pane->Append(item);
        testsupport::PumpEvents(20);
    }
    void TearDown() override {
        // Destroy on a top-level window only schedules the deletion; the events pumped next let it
        // happen before the next test builds its frame.
        frame->Destroy();
        testsupport::PumpEvents(20);
    }

    // The text travels in the event's string; nothing is typed into the search control.
    void Search(int pane, const wxString& text) {
        Peer::Pane(*frame)->SetSelection(pane);
        wxSearchCtrl* ctrl = Peer::Search(*frame);
        wxCommandEvent ev(wxEVT_SEARCH, ctrl->GetId());
        ev.SetEventObject(ctrl);
        ev.SetString(text);
        ctrl->GetEventHandler()->ProcessEvent(ev);
    }
    // The event goes straight to the frame, past the toolbar, so it arrives even when the tool is
    // disabled. The tests use this to step beyond the first and last hit.
    void Tool(int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        ev.SetEventObject(Peer::SearchBar(*frame));
        frame->ProcessWindowEvent(ev);
    }
    wxString Counter() {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE | wxUPDATE_UI_FROMIDLE);
        return Peer::Counter(*frame)->GetLabel();
    }
    bool ToolEnabled(int id) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE | wxUPDATE_UI_FROMIDLE);
        return Peer::SearchBar(*frame)->GetToolEnabled(id);
    }
    // Without a selection, both ends equal the insertion point, so the start is still a valid
    // position.
    long SelectionStart(wxTextCtrl* ctrl) {
        long from = -1, to = -1;
        ctrl->GetSelection(&from, &to);
        return from;
    }

    MyFrame* frame = nullptr;
};

TEST_F(FindBarFrame, StepsThroughTextHitsOfTheLog) {
    wxTextCtrl* log = Peer::Log(*frame);
    log->ChangeValue("one abc\ntwo ABC\nthree abc\n");
    EXPECT_EQ(Counter(), "    -/- ");
    Search(0, "abc");
    ASSERT_EQ(frame->m_textHits.size(), 3u);
    // "one " puts the first hit at 4; the first line with its newline is 8 long, so the next is 8
    // + 4 = 12; the third line starts at 16 and its hit follows "three " at 22.
    EXPECT_EQ(frame->m_textHits[0], 4);
    EXPECT_EQ(frame->m_textHits[1], 12);
    EXPECT_EQ(frame->m_textHits[2], 22);
    EXPECT_EQ(frame->m_findTextCtrl, log);
    EXPECT_EQ(SelectionStart(log), 4);
    EXPECT_EQ(Counter(), "    1/3 ");
    EXPECT_FALSE(ToolEnabled(1063)) << "first: already there";
    EXPECT_FALSE(ToolEnabled(1018));
    EXPECT_TRUE(ToolEnabled(1069));
    EXPECT_TRUE(ToolEnabled(1064));

    Tool(1069);  // forward
    EXPECT_EQ(SelectionStart(log), 12);
    EXPECT_EQ(Counter(), "    2/3 ");
    Tool(1064);  // last
    EXPECT_EQ(SelectionStart(log), 22);
    EXPECT_EQ(Counter(), "    3/3 ");
    // The status line number counts from zero: two newlines come before position 22, so it shows
    // 2.
    EXPECT_EQ(Peer::Status(*frame)->GetStatusText(3), "Line: 2");
    EXPECT_FALSE(ToolEnabled(1069));
    EXPECT_FALSE(ToolEnabled(1064));
    // The tool is disabled here, but the event is sent anyway: the index must stay on the last
    // hit.
    Tool(1069);  // nothing further
    EXPECT_EQ(frame->m_findIndex, 2u);
    Tool(1018);  // back
    EXPECT_EQ(SelectionStart(log), 12);
    Tool(1063);  // first
    EXPECT_EQ(SelectionStart(log), 4);
    EXPECT_EQ(Peer::Status(*frame)->GetStatusText(3), "Line: 0");
    Tool(1018);
    EXPECT_EQ(frame->m_findIndex, 0u);

    // A second search starts again at the first hit.
    Tool(1064);
    // The index stood on the last hit before this search, so a 0 afterwards shows that the search
    // itself resets it.
    Search(0, "abc");
    EXPECT_EQ(frame->m_findIndex, 0u);
    EXPECT_EQ(Counter(), "    1/3 ");

    // Clicking into the log text resets the hits.
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(log);
    log->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(Counter(), "    -/- ");
    for (int id : {1063, 1018, 1069, 1064}) EXPECT_FALSE(ToolEnabled(id)) << id;
}

TEST_F(FindBarFrame, ExiftoolOutputPaneAndMatchCase) {
    wxTextCtrl* out = Peer::EtOutput(*frame);
    out->ChangeValue("[ExifIFD] Exif Version : 0232\nabab");
    Search(6, "EXIF");
    // The hits are at 1, inside "[ExifIFD]", and at 10, the word after it.
    EXPECT_EQ(frame->m_textHits.size(), 2u) << "case folded";
    EXPECT_EQ(frame->m_findTextCtrl, out);

    // Switch match case on through its tool: the next search uses it.
    Peer::SearchBar(*frame)->ToggleTool(1065, true);
    // ToggleTool changes the button's state without sending an event, so the command has to follow
    // for the frame to take the new state over.
    Tool(1065);
    EXPECT_TRUE(frame->m_bMatchCase);
    Search(6, "EXIF");
    EXPECT_TRUE(frame->m_textHits.empty());
    Search(6, "Exif");
    EXPECT_EQ(frame->m_textHits.size(), 2u);
    Search(6, "ab");
    // "abab" gives two hits side by side, which do not overlap.
    ASSERT_EQ(frame->m_textHits.size(), 2u);
    EXPECT_EQ(Counter(), "    1/2 ");

    Peer::SearchBar(*frame)->ToggleTool(1065, false);
    Tool(1065);
    EXPECT_FALSE(frame->m_bMatchCase);
}

// The opposite direction of the tool's command: here the flag changes first and the update-UI pass
// must bring the button into line.
TEST_F(FindBarFrame, MatchCaseToolShowsTheSearchFlag) {
    frame->m_bMatchCase = true;  // as the stored preference sets it at start-up
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE | wxUPDATE_UI_FROMIDLE);
    EXPECT_TRUE(Peer::SearchBar(*frame)->GetToolToggled(1065));
    frame->m_bMatchCase = false;
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE | wxUPDATE_UI_FROMIDLE);
    EXPECT_FALSE(Peer::SearchBar(*frame)->GetToolToggled(1065));
}

TEST_F(FindBarFrame, EmptyPaneOrTextFindsNothing) {
    Peer::Log(*frame)->Clear();
    Search(0, "x");
    // A search without hits leaves no text control behind as the target for stepping.
    EXPECT_EQ(frame->m_findTextCtrl, nullptr);
    Search(0, "");
    EXPECT_TRUE(frame->m_findText.empty());
    EXPECT_EQ(Counter(), "    -/- ");
}

TEST_F(FindBarFrame, GridHitsStepOnlyWhileAnImageIsOpenAndSurviveARebuild) {
    wxPropertyGridManager* grid = Peer::ExifGrid(*frame);
    // Clear deletes the old page with its properties, so pointers collected from it earlier are
    // dead after a second fill.
    auto fill = [&](const char* prefix, int count) {
        grid->Clear();
        wxPropertyGridPage* page = grid->AddPage("EXIF");
        for (int i = 0; i < count; ++i)
            page->Append(new wxStringProperty(wxString::Format("%s%d", prefix, i),
                                              wxString::Format("%s%d", prefix, i), "v"));
        return page;
    };
    wxPropertyGridPage* page = fill("Tag", 3);
    // The hits as the grid search leaves them.
    frame->m_findText = "tag";
    // The fields are set by hand to stand for a finished grid search; the text control is null so
    // that stepping turns to the grid.
    frame->m_findGrid = grid;
    frame->m_findTextCtrl = nullptr;
    frame->m_findIndex = 0;
    frame->m_gridHits.clear();
    for (wxPropertyGridIterator it = page->GetIterator(); !it.AtEnd(); ++it) frame->m_gridHits.push_back(*it);
    ASSERT_EQ(frame->m_gridHits.size(), 3u);

    frame->m_bImageOpen = false;
    EXPECT_FALSE(ToolEnabled(1069));
    EXPECT_FALSE(ToolEnabled(1064));
    frame->m_bImageOpen = true;
    EXPECT_TRUE(ToolEnabled(1069));
    EXPECT_EQ(Counter(), "    1/3 ");

    Tool(1069);
    EXPECT_EQ(frame->m_findIndex, 1u);
    EXPECT_EQ(grid->GetSelection(), frame->m_gridHits[1]);

    // The page is rebuilt (here: emptied) between two steps.
    fill("Other", 0);
    // Four steps in a row on the emptied page: none of them may follow a pointer to a deleted
    // property.
    Tool(1069);
    Tool(1063);
    Tool(1064);
    Tool(1018);
    EXPECT_TRUE(frame->m_gridHits.empty()) << "hits of a rebuilt page are dropped";
    frame->m_bImageOpen = false;
}

// Collects the text of the records it receives.
class CaptureLog : public wxLog {
public:
    wxArrayString texts;

protected:
    // Overriding at record level keeps the bare message, before the base class would add a time
    // stamp.
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override {
        texts.push_back(msg);
    }
};

TEST_F(FindBarFrame, VerboseSearchLogsEachHit) {
    // A reference into the global preferences, so writing to it changes the setting for the whole
    // test program until it is put back.
    long& verbosity = g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal;
    const long saved = verbosity;
    Peer::EtOutput(*frame)->ChangeValue("ab\nxab");
    CaptureLog capture;
    wxLog* old = wxLog::SetActiveTarget(&capture);
    verbosity = 4;
    Search(6, "ab");
    // Level 4 is still silent; the lines for the hits start at 5.
    EXPECT_TRUE(capture.texts.empty());
    verbosity = 5;
    Search(6, "ab");
    // The capture object lives on the stack, so the old target must be back before the test
    // returns, and before an ASSERT could leave early.
    wxLog::SetActiveTarget(old);
    verbosity = saved;
    ASSERT_EQ(capture.texts.size(), 2u);
    EXPECT_EQ(capture.texts[0], "Pos;  0 Line: 0, Col: 0");
    EXPECT_EQ(capture.texts[1], "Pos;  4 Line: 1, Col: 1");
}

TEST_F(FindBarFrame, ResetsKeepPaneAndIndex) {
    Peer::Log(*frame)->ChangeValue("x x x");
    Search(0, "x");
    Tool(1069);
    ASSERT_EQ(frame->m_findIndex, 1u);
    // Only the hit lists are emptied; the index and the text control stay, so a later step must
    // look at the number of hits and not at the index alone.
    frame->ClearFindHits();
    EXPECT_TRUE(frame->m_textHits.empty());
    EXPECT_TRUE(frame->m_gridHits.empty());
    EXPECT_EQ(frame->m_findIndex, 1u);
    EXPECT_EQ(frame->m_findTextCtrl, Peer::Log(*frame));
    Tool(1069);
    EXPECT_EQ(frame->m_findIndex, 1u);
}

}  // namespace
