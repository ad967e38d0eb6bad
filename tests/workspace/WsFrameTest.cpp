// The workspace members of the real main window, under a plain application
// object: loading a workspace file, filling and resetting values, and the
// save when the window goes.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"
#include "workspace/wxQvWsIniFile.h"
#include "workspace/wxQvWsKeywords.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// Drives the real main window and then reads the property grid, the global entry list, the
// recorded message boxes or the disk. The entry list and the preferences are globals that outlive
// a test, so the fixture sets what it needs before the frame is built and empties the list when
// the frame has gone. wxWidgets deletes a destroyed top-level window only later, from the event
// loop. The exit tests therefore pump events after Destroy() before they look for the saved file
// or the message.
WorkspaceEntry Entry(const wxString& name, const wxString& group, const wxString& type,
                     const wxString& listOrTree = "L") {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = name;
    e.m_sEtTagName.m_wsName = name;
    e.m_sEtParentGroup.m_wsName = group;
    e.m_sEntryTypeString.m_wsName = type;
    e.m_sListOrTree.m_wsName = listOrTree;
    e.m_bEditable = true;
    return e;
}

// Opens the frame's protected controls to the test.
class TestFrame : public MyFrame {
public:
    TestFrame() : MyFrame(nullptr, wxString(), nullptr, nullptr) {}
    using MyFrameBase::m_pgMgrMetaWorkspace;
    using MyFrameBase::m_panelKeywords;
    using MyFrameBase::m_treeListKeywords;
    using MyFrameBase::m_auiBookMetadataMain;
    using MyFrameBase::m_auiBookWorkspace;
};

// Runs ExifTool with group headings (-g1) and short tag names (-s), which matches how the entries
// name things, such as IFD0 and Artist. Empty lines are dropped. The closing {ready55} has the
// form ExifTool prints after -execute55 in stay-open mode; this single run does not print it, so
// it is added by hand.
wxArrayString Answer(const wxString& file) {
    testsupport::RunResult r = testsupport::Exiftool({"-g1", "-s", file});
    wxArrayString lines;
    for (const wxString& l : r.out)
        if (!l.empty()) lines.Add(l);
    lines.Add("{ready55}");
    return lines;
}

class WsFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // The static initializer runs the call once per process, and the comma operator turns its
        // void result into a bool.
        static bool handlers = (wxInitAllImageHandlers(), true);  // the form's bitmaps
        (void)handlers;
        testsupport::Boxes().Clear();
        g_workspaceEntries.clear();
        // Set before the frame is built, so no part of it can see a separator left by another
        // test.
        g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal = ",";
        dir = testsupport::MakeTempDir("wsframe");
        frame = new TestFrame();
        frame->Show();
        testsupport::PumpEvents(50);
    }
    void TearDown() override {
        // The pointer is null when a test has destroyed the window itself; a second Destroy()
        // would act on a deleted object.
        if (frame) {
            frame->m_bWorkspaceModified = false;
            frame->Destroy();
            testsupport::PumpEvents(20);
        }
        g_workspaceEntries.clear();
    }
    // Looks the row up anew on each call, so it stays right after the grid is reset or rebuilt. It
    // gives null for an unknown name, and the page must exist.
    wxPGProperty* Row(const wxString& name) { return frame->m_pgPageWorkspace->GetPropertyByName(name); }

    wxString dir;
    TestFrame* frame = nullptr;
};

}  // namespace

TEST_F(WsFrame, AWorkspaceFileGivesRowsThatTakeAnImagesValues) {
    const wxString ws = dir + "/w.ini";
    // One row of each kind: a text with language variants, a plain string and a bag shown as a
    // tree ("T").
    ASSERT_TRUE(WsSaveIniFile(ws, WorkspaceEntryList{Entry("Title", "XMP-dc", "LangAlt"),
                                                     Entry("Artist", "IFD0", "String"),
                                                     Entry("HierarchicalSubject", "XMP-lr", "Bag", "T")}));
    // The call fills g_workspaceEntries as a side effect; the returned configuration is kept in
    // the frame by the caller.
    frame->m_pEtWorkspaceConfig = frame->RestoreWorkspaceConfig(ws);
    ASSERT_TRUE(frame->m_pEtWorkspaceConfig);
    ASSERT_TRUE(frame->m_pgPageWorkspace);
    EXPECT_EQ(g_workspaceEntries.size(), 3u);

    const wxString img = dir + "/a.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    // Title-de adds a German variant beside the default title, and A|B is one hierarchical keyword
    // with two levels.
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-XMP-dc:Title=Hello", "-XMP-dc:Title-de=Hallo",
                                     "-IFD0:Artist=Me", "-XMP-lr:HierarchicalSubject=A|B", img})
                  .exitCode,
              0);
    wxArrayString lines = Answer(img);
    frame->ShowExiftoolOutputInWsPropGrid(lines);
    EXPECT_EQ(Row("Artist")->GetValueAsString(), "Me");
    // Two titles were written but one child is expected, so not every language gets a child row.
    ASSERT_EQ(Row("Title")->GetChildCount(), 1u);
    ASSERT_EQ(Row("HierarchicalSubject")->GetChildCount(), 1u);

    // The find bar and the context menu hold rows that the reset deletes.
    wxPGProperty* variant = Row("Title")->Item(0);
    wxPGProperty* leaf = Row("HierarchicalSubject")->Item(0)->Item(0);
    // Of the three hits, Artist is a row of the workspace itself and stays; the other two were
    // added for the image's values and go.
    frame->m_gridHits.push_back(Row("Artist"));
    frame->m_gridHits.push_back(variant);
    frame->m_gridHits.push_back(leaf);
    // Index 2 is the last of three hits. With one hit left it would point past the end, so the
    // reset has to bring it back to 0.
    frame->m_findIndex = 2;
    frame->m_pWsContextProperty = variant;
    frame->ClearWorkspaceGridValues();
    // From here on variant and leaf point to deleted rows, so the checks look rows up with Row()
    // instead.
    EXPECT_EQ(frame->m_gridHits.size(), 1u);
    EXPECT_EQ(frame->m_gridHits[0], Row("Artist"));
    EXPECT_EQ(frame->m_findIndex, 0u);
    EXPECT_EQ(frame->m_pWsContextProperty, nullptr);
    EXPECT_EQ(Row("Title")->GetChildCount(), 0u);
    EXPECT_EQ(Row("Artist")->GetValueAsString(), "");

    // A rebuild has to replace the page: a count of 2 would mean the old one was left beside it.
    frame->UpdateMainWorkspace();
    EXPECT_EQ(frame->m_pgMgrMetaWorkspace->GetPageCount(), 1u);
    EXPECT_TRUE(Row("Artist"));
}

TEST_F(WsFrame, AMissingWorkspaceFileIsReported) {
    // The frame has to notice the absence itself, because WsLoadIniFile() takes a missing file for
    // an empty workspace.
    EXPECT_EQ(frame->RestoreWorkspaceConfig(dir + "/missing.ini"), nullptr);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("Cannot find: "));
    EXPECT_EQ(frame->m_pgPageWorkspace, nullptr);
}

TEST_F(WsFrame, TheWorkspaceFileOfAFirstRunIsCreatedWhenTheWindowGoes) {
    // Neither data nor wxQVO exists yet, so the save must create the folders as well as the file.
    const wxString first = dir + "/data/wxQVO/wxQVoWorkspace.ini";
    g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal = first;
    g_workspaceEntries.push_back(Entry("Artist", "IFD0", "String"));
    // Recording the path as new is what allows a missing file to be created. The next test leaves
    // this member unset and gets a message instead.
    frame->m_wsNewWorkspaceFile = first;  // as the start-up of a first run records it
    frame->m_bWorkspaceModified = true;
    frame->Destroy();
    frame = nullptr;
    testsupport::PumpEvents(50);
    ASSERT_TRUE(wxFileName::FileExists(first));
    WorkspaceEntryList back;
    EXPECT_TRUE(WsLoadIniFile("wxQVO", first, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().m_sDisplayName.m_wsName, "Artist");
    // The preferences outlive the test, so a path into this temporary folder must not reach the
    // next frame.
    g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal.clear();
}

TEST_F(WsFrame, AWorkspaceThatIsGoneAtExitIsReportedAndNothingIsWritten) {
    // The round without a change shows that the message does not depend on there being something
    // to save. Each round has its own folder, so the first cannot affect the second.
    for (bool modified : {false, true}) {
        const wxString gone = dir + (modified ? "/unplugged1/ws.ini" : "/unplugged0/ws.ini");
        g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal = gone;
        g_workspaceEntries.push_back(Entry("Artist", "IFD0", "String"));
        testsupport::Boxes().Clear();
        frame->m_bWorkspaceModified = modified;
        frame->Destroy();
        frame = nullptr;
        testsupport::PumpEvents(50);
        EXPECT_FALSE(wxFileName::Exists(gone)) << modified;
        EXPECT_FALSE(wxFileName::DirExists(wxFileName(gone).GetPath())) << modified;
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u) << modified;
        EXPECT_EQ(testsupport::Boxes().seen[0].message, "Cannot find " + gone + "\n Exiting!");
        EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Notice");
        // Gives the next round its window; after the last round this is the one that TearDown()
        // destroys.
        frame = new TestFrame();
        frame->Show();
    }
    g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal.clear();
}

TEST_F(WsFrame, TheKeywordsMenuExpandsAndCollapsesTheWholeTree) {
    // Of the five items, A, B and D have children, which gives the 3 expected after expanding.
    ASSERT_TRUE(testsupport::WriteFile(dir + "/wxQvoCategories.txt", "A\n\tB\n\t\tC\nD\n\tE\n"));
    WsSetUpKeywordsTree(frame->m_panelKeywords, frame->m_treeListKeywords, dir, &frame->m_keywordsRootItem);
    wxTreeListCtrl* tree = frame->m_treeListKeywords;
    // GetNextItem() goes depth first through all items, open or not, so an expanded item under a
    // collapsed parent is counted too.
    auto expanded = [tree] {
        int n = 0;
        for (wxTreeListItem i = tree->GetFirstChild(tree->GetRootItem()); i.IsOk(); i = tree->GetNextItem(i))
            if (tree->IsExpanded(i)) ++n;
        return n;
    };
    // The menu runs its own loop; a timer picks the n-th item with the keyboard.
    frame->SetSize(0, 0, 1600, 1000);
    // The simulated keys go to whatever window has the focus, so the page with the tree is brought
    // to the front and the frame raised first.
    frame->m_auiBookMetadataMain->SetSelection(1);  // "Workspace"
    frame->m_auiBookWorkspace->SetSelection(1);     // "Keywords"
    frame->Raise();
    testsupport::PumpEvents(200);
    ASSERT_TRUE(tree->IsShownOnScreen());
    // The context click blocks while its menu is open, so the timer has to be started before it
    // and fires 500 ms later inside the menu's loop. One Down and Return pick the first item, two
    // Downs the second. The timer is a local and lives until the menu has closed.
    auto choose = [this](int downs) {
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [downs](wxTimerEvent&) {
            wxUIActionSimulator sim;
            for (int i = 0; i < downs; ++i) sim.Char(WXK_DOWN);
            sim.Char(WXK_RETURN);
        });
        timer.StartOnce(500);
        wxTreeListEvent ev;
        frame->OnKeywordsTreeContextClick(ev);
    };
    choose(1);  // "Expand all"
    EXPECT_EQ(expanded(), 3);
    // The tree is fully expanded here, so 0 means that B was collapsed as well, not just hidden
    // under A.
    choose(2);  // "Collapse all"
    EXPECT_EQ(expanded(), 0);
}
