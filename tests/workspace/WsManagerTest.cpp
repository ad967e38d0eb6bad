// The Workspace Manager, the entry editors, the entry details and the
// workspace commands on the real main frame: every modal dialog is driven
// by the test, every box answered, the files are real workspace files.
#include "WsDialogTestSupport.h"

#include "workspace/WsEditLogic.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWorkspaceEditorEditDlg.h"
#include "workspace/wxQvWsDetails.h"
#include "workspace/wxQvWsIniFile.h"
#include "workspace/wxQvWsManagerDlg.h"

#include <wx/clipbrd.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include <set>

using wsdlg::Click;
using wsdlg::Drive;
using wsdlg::Entry;
using wsdlg::PressOk;
using wsdlg::SameList;

namespace {

using Mgr = MyWorkspaceMgrDlg;
using AddDlg = MyWorkspaceEditorAddDlg;
using EditDlg = MyWorkspaceEditorEditDlg;

// The tests share the global g_workspaceEntries, which the Manager edits in place while it is
// open. A test therefore sets the list first and copies it by value if it wants to compare later.
// The static helpers look only at that list, the dialog or a file. WriteWorkspace and UseWorkspace
// also need the dir and frame of the base fixture.
class WsManager : public wsdlg::FrameTest {
protected:
    // The rows of the Manager's list show the entry list, in order.
    static ::testing::AssertionResult RowsMatchEntries(Mgr* d) {
        // The counts are compared first, so the loop below can index rows by entry without asking
        // for a row that is not there.
        wxListCtrl* list = d->m_listCtrlWorkspace;
        if (static_cast<std::size_t>(list->GetItemCount()) != g_workspaceEntries.size())
            return ::testing::AssertionFailure()
                   << list->GetItemCount() << " rows, " << g_workspaceEntries.size() << " entries";
        long row = 0;
        for (const WorkspaceEntry& e : g_workspaceEntries) {
            // The expected cells come from WsManagerRowTexts, so this proves that rows and entries
            // agree, not that the texts themselves are right. A test that cares about a particular
            // text checks the cell with a literal as well.
            const auto texts = WsManagerRowTexts(e);
            for (std::size_t c = 0; c < texts.size(); ++c)
                if (list->GetItemText(row, static_cast<int>(c)) != texts[c])
                    return ::testing::AssertionFailure() << "row " << row << " column " << c;
            ++row;
        }
        return ::testing::AssertionSuccess();
    }
    // Joins the display names in list order with nothing between them, so one-letter names spell
    // the order of the list: FiveEntries gives "ABCDE", and after B and C change places it would
    // be "ACBDE".
    static wxString Names() {
        wxString s;
        for (const WorkspaceEntry& e : g_workspaceEntries) s << e.m_sDisplayName.m_wsName;
        return s;
    }
    // Fills the Add editor for a simple string entry and presses OK.
    static int AddStringEntry(AddDlg* a, const wxString& group, const wxString& tag) {
        // The group goes in twice, as the prefix of the query and in its own field. For IFD0 and
        // Artist the query is "IFD0:Artist", while the display name is the bare "Artist".
        a->m_textEtTagName->SetValue(group + ":" + tag);
        a->m_textDisplayName->SetValue(tag);
        a->m_textParentGroup->SetValue(group);
        // A type has to be picked before OK, because the editor refuses an entry whose type is
        // still undefined.
        a->m_choiceTagType->SetSelection(kWsTypeString);
        a->m_checkWritable->SetValue(true);
        return PressOk(a);
    }
    wxString WriteWorkspace(const wxString& name, const WorkspaceEntryList& list) {
        const wxString path = dir + "/" + name;
        // EXPECT rather than ASSERT, as a fatal assertion can only stand in a function returning
        // void. After a failed save the path is still returned and the test runs on.
        EXPECT_TRUE(WsSaveIniFile(path, list));
        return path;
    }
    // Makes path the workspace in use: the preference names the file and the frame holds the
    // configuration restored from it. Both are set, since the tests later check which file is
    // named and which one gets written. A failing ASSERT here leaves only this helper, not the
    // calling test.
    void UseWorkspace(const wxString& path) {
        g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal = path;
        frame->m_pEtWorkspaceConfig = frame->RestoreWorkspaceConfig(path);
        ASSERT_TRUE(frame->m_pEtWorkspaceConfig);
    }
    // Reads a file into a new list, independent of g_workspaceEntries, so a test can tell what is
    // on disk from what is in memory. The result of the load is not passed on; callers judge by
    // the size or content of the list.
    static WorkspaceEntryList ReadBack(const wxString& path) {
        WorkspaceEntryList list;
        WsLoadIniFile("wxQVO", path, list);
        return list;
    }
};

wxArrayString Strings(std::initializer_list<const char*> items) {
    wxArrayString a;
    for (const char* i : items) a.Add(i);
    return a;
}

// Tag and display name are the same letter, which keeps the strings from Names() short. Each call
// builds a new list, so it can also serve as the expected value after the global list was changed.
WorkspaceEntryList FiveEntries() {
    WorkspaceEntryList list;
    for (const char* n : {"A", "B", "C", "D", "E"}) list.push_back(Entry(n, n, "IFD0", "String"));
    return list;
}

TEST_F(WsManager, OkWithoutAChangeKeepsEveryEntryAsItWas) {
    // These entries hold values that a careless round trip through the dialog would lose or tidy
    // up: a type in lower case, a default text that may not be in force, a carried value and a
    // maximum length.
    WorkspaceEntry bag = Entry("Keywords", "Subject", "XMP-dc", "bag", "T");
    bag.m_bEditable = bag.m_bHasDefault = true;
    bag.m_sDefaultValue.m_wsName = "k1";
    WorkspaceEntry noDefault = Entry("Artist", "Artist", "IFD0", "String", "-");
    noDefault.m_sDefaultValue.m_wsName = "unused";
    noDefault.m_sCFValue.m_wsName = "carried";
    noDefault.m_lMaxLen = 32;
    noDefault.m_bCarryForward = true;
    g_workspaceEntries = {bag, noDefault, Entry("Camera", "GUI_SEP", "", "Separator")};
    const WorkspaceEntryList before = g_workspaceEntries;
    // The page is built before its rows are noted, otherwise there would be no valid state to
    // compare with after OK.
    frame->UpdateMainWorkspace();
    const wxArrayString rows = PageRows();

    // The handlers after the command stand for the modal dialogs it is expected to open, in order.
    // What a handler returns is the result the dialog ends with, so PressOk has to go through the
    // dialog's own OK handling first.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      EXPECT_TRUE(RowsMatchEntries(d));
                      EXPECT_EQ(d->m_listCtrlWorkspace->GetItemText(0, 5), "-");  // "bag" is not "Bag"
                      EXPECT_EQ(d->m_listCtrlWorkspace->GetItemText(1, 9), "-");
                      return PressOk(d);
                  }));
    // Row 0 shows "-" in column 5 although the entry holds "T". The comparison makes sure that
    // this is a matter of display and that the "T" is not written over.
    EXPECT_TRUE(SameList(g_workspaceEntries, before));
    EXPECT_FALSE(frame->m_bWorkspaceModified);
    EXPECT_EQ(PageRows(), rows);
}

TEST_F(WsManager, UpDownAndRemoveActOnTheSelectedRowAndKeepRowsWithEntries) {
    g_workspaceEntries = FiveEntries();
    // Each step starts from the list the step before left. With rows 0 and 4 selected, Up cannot
    // move row 0, so row 4 moves: ABCDE becomes ABCED and row 3 is selected. With rows 2 and 4,
    // Down moves row 2: ABCED becomes ABECD. After a confirmed Remove the row above is selected,
    // or row 0 if there is none above: removing row 2 gives 1, removing row 0 gives 0.
    struct Step {
        std::vector<long> select;
        enum { Up, Down, Remove } op;
        int answer;           // the confirmation of Remove
        const char* names;    // the entries afterwards
        long selected;        // the selected row afterwards (-1 none)
    } steps[] = {
        {{0}, Step::Up, 0, "ABCDE", 0},
        {{4}, Step::Down, 0, "ABCDE", 4},
        {{0, 4}, Step::Up, 0, "ABCED", 3},
        {{2, 4}, Step::Down, 0, "ABECD", 3},
        {{1}, Step::Remove, wxNO, "ABECD", 1},
        {{1}, Step::Remove, wxYES, "AECD", 0},
        {{0}, Step::Remove, wxYES, "ECD", 0},
        {{}, Step::Remove, wxYES, "ECD", -1},
        {{2}, Step::Remove, wxYES, "EC", 1},
    };
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      // Without a selected row the row buttons are off; with one inside, on.
                      const auto enabled = [d] {
                          // The buttons are switched by update-UI handlers, which otherwise run in
                          // idle time. Without this call the states read below could be those of
                          // the previous selection.
                          d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                          wxString s;
                          // One digit per button in the order Edit, Up, Remove, Down, Add. "00001"
                          // means only Add is on, "10111" that Up is off on the first row, and
                          // "11101" that Down is off on the last of the five.
                          for (wxWindow* b : {d->m_bpButtonEdit, d->m_bpButtonUp, d->m_bpButtonRemove,
                                              d->m_bpButtonDown, d->m_bpButtonAdd})
                              s << (b->IsEnabled() ? "1" : "0");
                          return s;
                      };
                      EXPECT_EQ(enabled(), "00001");
                      d->SelectRow(2);
                      EXPECT_EQ(enabled(), "11111");
                      d->SelectRow(0);
                      EXPECT_EQ(enabled(), "10111");
                      d->SelectRow(4);
                      EXPECT_EQ(enabled(), "11101");
                      for (const Step& s : steps) {
                          // Setting the selected state of a row adds it to the selection in this
                          // list, so the rows of the previous step have to be cleared first.
                          d->SelectRow(-1);
                          for (long r : s.select)
                              d->m_listCtrlWorkspace->SetItemState(r, wxLIST_STATE_SELECTED,
                                                                   wxLIST_STATE_SELECTED);
                          // The answer is queued before the click, because the confirmation is
                          // asked and answered while Click is still running.
                          testsupport::Boxes().answers.push_back(s.answer);
                          wxBitmapButton* b = s.op == Step::Up     ? d->m_bpButtonUp
                                              : s.op == Step::Down ? d->m_bpButtonDown
                                                                   : d->m_bpButtonRemove;
                          Click(b);
                          // Up, Down and a Remove without a row ask nothing and leave the answer
                          // in the queue. If it stayed there, the next Remove would take it
                          // instead of its own.
                          if (s.op != Step::Remove || s.select.empty()) testsupport::Boxes().answers.clear();
                          EXPECT_EQ(Names(), s.names) << s.names;
                          EXPECT_TRUE(RowsMatchEntries(d)) << s.names;
                          EXPECT_EQ(d->SelectedRow(), s.selected) << s.names;
                      }
                      EXPECT_TRUE(d->m_bModified);
                      return PressOk(d);
                  }));
    // OK keeps the list as the last step left it, marks the workspace as modified and rebuilds the
    // page in the new order.
    EXPECT_EQ(Names(), "EC");
    EXPECT_TRUE(frame->m_bWorkspaceModified);
    EXPECT_EQ(PageRows(), Strings({"E", "C"}));
}

// Rows chosen with the mouse as a user does, then Remove: it takes the
// (first) row selected at that moment, whichever row was clicked last, and
// nothing when the last click took the selection away.
TEST_F(WsManager, RemoveTakesTheRowSelectedNowAndNothingWhenNoneIs) {
    g_workspaceEntries = FiveEntries();
    struct RowClick {
        long row;
        bool ctrl;  // held down: adds the row to the selection or takes it away
    };
    // The cases run one after another on the same list, so row numbers refer to what is left by
    // then. Rows 1 and 3 of ABCDE take B away and leave ACDE; rows 3 and 0 of that take A away and
    // leave CDE; then rows 0 and 1 with row 0 clicked off again take D away and leave CE.
    struct Case {
        const char* what;
        std::vector<RowClick> clicks;
        const char* question;  // the confirmation asked (null: none)
        const char* names;     // the entries afterwards
    } cases[] = {
        {"one row, deselected", {{2, false}, {2, true}}, nullptr, "ABCDE"},
        {"two rows, the lower one clicked last", {{1, false}, {3, true}}, "Remove line 1: \"B\" ?", "ACDE"},
        {"two rows, the upper one clicked last", {{3, false}, {0, true}}, "Remove line 0: \"A\" ?", "CDE"},
        {"two rows, then the first deselected", {{0, false}, {1, true}, {0, true}}, "Remove line 1: \"D\" ?", "CE"},
        {"one row, deselected again", {{0, false}, {0, true}}, nullptr, "CE"},
    };
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      wxListCtrl* list = d->m_listCtrlWorkspace;
                      // Simulated mouse input goes to whatever is on the screen at that point. The
                      // dialog is therefore given a size, shown and raised, and events are handled
                      // until the list is visible, before any row position is asked for.
                      d->SetSize(900, 600);
                      d->Show();
                      d->Raise();
                      EXPECT_TRUE(testsupport::PumpUntil([&] { return list->IsShownOnScreen(); }));
                      testsupport::PumpEvents(100);
                      wxUIActionSimulator sim;
                      int clicks = 0;
                      // Lists the selected rows from top to bottom as one string, so rows 1 and 3
                      // read "13". With at most five rows every number is a single digit and the
                      // string is unambiguous.
                      const auto selected = [list] {
                          wxString s;
                          for (long r = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r != -1;
                               r = list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
                              s << r;
                          return s;
                      };
                      // A failing ASSERT in this lambda ends only the case it is in; the loop that
                      // calls it goes on with the next one, which then starts from an unexpected
                      // list. The first failure reported is the one to look at.
                      const auto run = [&](const Case& c) {
                          SCOPED_TRACE(c.what);
                          d->SelectRow(-1);
                          std::set<long> want;
                          // The set models what a click does: a plain one replaces the selection,
                          // one with Ctrl toggles its row. Being ordered, it gives the rows in the
                          // same order as selected(), whatever order they were clicked in.
                          for (const RowClick& k : c.clicks) {
                              if (!k.ctrl) want.clear();
                              if (k.ctrl && want.count(k.row))
                                  want.erase(k.row);
                              else
                                  want.insert(k.row);
                              wxRect r;
                              // GetItemRect fails for a row that does not exist, which stops the
                              // case before a click lands somewhere else.
                              ASSERT_TRUE(list->GetItemRect(k.row, r));
                              // Two clicks in a row on one row land far enough apart
                              // not to make a double click (which opens the editor).
                              const int x = 20 + 80 * (clicks++ % 2);
                              // The rectangle is relative to the list, while the simulator wants
                              // screen coordinates. Half the row height aims at the middle of the
                              // row.
                              sim.MouseMove(list->ClientToScreen(r.GetPosition() + wxPoint(x, r.height / 2)));
                              // Ctrl is held only for this one click. If it stayed down, the next
                              // plain click would toggle its row instead of replacing the
                              // selection.
                              if (k.ctrl) sim.KeyDown(WXK_CONTROL);
                              sim.MouseClick();
                              if (k.ctrl) sim.KeyUp(WXK_CONTROL);
                              wxString expected;
                              for (long w : want) expected << w;
                              // The click arrives through the event queue, so the test waits until
                              // the list shows the expected selection. Going on at once could
                              // press Remove with the earlier rows still selected.
                              ASSERT_TRUE(testsupport::PumpUntil([&] { return selected() == expected; }))
                                  << selected() << " instead of " << expected;
                          }
                          // Clearing drops the boxes seen so far and an answer that a case without
                          // a question did not use, so seen[0] below belongs to this Remove.
                          testsupport::Boxes().Clear();
                          testsupport::Boxes().answers.push_back(wxYES);
                          Click(d->m_bpButtonRemove);
                          if (c.question) {
                              ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
                              EXPECT_EQ(testsupport::Boxes().seen[0].message, c.question);
                          } else {
                              EXPECT_TRUE(testsupport::Boxes().seen.empty());
                          }
                          EXPECT_EQ(Names(), c.names);
                          EXPECT_TRUE(RowsMatchEntries(d));
                      };
                      for (const Case& c : cases) run(c);
                      testsupport::Boxes().Clear();
                      d->Hide();
                      return PressOk(d);
                  }));
    EXPECT_EQ(Names(), "CE");
}

TEST_F(WsManager, CancelAfterAddAndRemovePutsTheListBack) {
    g_workspaceEntries = FiveEntries();
    const WorkspaceEntryList before = g_workspaceEntries;
    frame->UpdateMainWorkspace();
    // The Add editor opens inside the click on Add, while the Manager's handler is still running.
    // That is why its handler comes second in the list although it finishes first.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_bpButtonAdd);
                      // The new entry is in the global list before the Manager is closed, so
                      // Cancel really has something to undo.
                      EXPECT_EQ(g_workspaceEntries.size(), 6u);
                      d->SelectRow(0);
                      // No answer is queued for this confirmation; the test relies on the default
                      // reply of the box support letting the removal through.
                      Click(d->m_bpButtonRemove);
                      EXPECT_EQ(Names(), "BCDEArtist");
                      EXPECT_TRUE(RowsMatchEntries(d));
                      return wxID_CANCEL;
                  }),
                  Drive<AddDlg>([&](AddDlg* a) { return AddStringEntry(a, "IFD0", "Artist"); }));
    EXPECT_TRUE(SameList(g_workspaceEntries, before));
    EXPECT_FALSE(frame->m_bWorkspaceModified);
    EXPECT_EQ(PageRows().size(), 5u);
}

TEST_F(WsManager, ColumnWidthsComeBackAfterOk) {
    // Only the first three widths are stored, each followed by a bar. The columns after them have
    // no stored width when the dialog opens.
    g_iniPrefs.data[IE_WORKSPACE_LIST_COL_WIDTHS].dataCurrent.wsVal = "100|90|80|";
    g_workspaceEntries = FiveEntries();
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      EXPECT_EQ(d->m_listCtrlWorkspace->GetColumnWidth(0), 100);
                      EXPECT_EQ(d->m_listCtrlWorkspace->GetColumnWidth(1), 90);
                      EXPECT_EQ(d->m_listCtrlWorkspace->GetColumnWidth(2), 80);
                      d->m_listCtrlWorkspace->SetColumnWidth(3, 77);
                      return PressOk(d);
                  }));
    const wxString stored = g_iniPrefs.data[IE_WORKSPACE_LIST_COL_WIDTHS].dataCurrent.wsVal;
    EXPECT_TRUE(stored.StartsWith("100|90|80|77|")) << stored;
    // Every width ends with a bar, so ten bars mean that the widths of all ten columns were
    // written, not only the four set here.
    EXPECT_EQ(stored.Freq('|'), 10);
    // The Manager's geometry is stored whatever the end.
    EXPECT_GT(g_iniPrefs.data[IE_WORKSPACE_DLG_W].dataCurrent.lVal, 0);
}

// The Add editor stores its size while the Manager is still open. If the Manager wrote back
// preferences it had copied when it opened, its OK would overwrite the new size; this test would
// then find the old one.
TEST_F(WsManager, PreferencesStoredByTheEditorsSurviveTheManagersOk) {
    g_workspaceEntries = FiveEntries();
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_bpButtonAdd);
                      return PressOk(d);
                  }),
                  Drive<AddDlg>([&](AddDlg* a) {
                      // The size is changed before OK is pressed, since the editor has to find it
                      // when it stores its geometry on the way out.
                      a->SetSize(640, 610);
                      return AddStringEntry(a, "IFD0", "Artist");
                  }));
    EXPECT_EQ(g_iniPrefs.data[IE_WS_EDIT_DLG_ADD_W].dataCurrent.lVal, 640);
    EXPECT_EQ(g_iniPrefs.data[IE_WS_EDIT_DLG_ADD_H].dataCurrent.lVal, 610);
}

TEST_F(WsManager, EditWithoutAChangeReportsNoneAndAChangeReplacesTheEntry) {
    WorkspaceEntry bag = Entry("Keywords", "Subject", "XMP-dc", "bag", "T");
    bag.m_sCFValue.m_wsName = "cf";
    g_workspaceEntries = {bag, Entry("Camera", "GUI_SEP", "", "Separator")};
    const WorkspaceEntryList before = g_workspaceEntries;
    // Starts as true, the failing value, so the check after the dialog cannot pass if the handler
    // never got as far as setting it.
    bool modifiedAfterUntouched = true;
    // The three clicks on Edit use up the three editor handlers in order: the bag untouched, the
    // separator untouched, the bag with a new default. The flag is read after the second, before
    // the real change sets it.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      d->SelectRow(0);
                      Click(d->m_bpButtonEdit);
                      d->SelectRow(1);
                      Click(d->m_bpButtonEdit);
                      modifiedAfterUntouched = d->m_bModified;
                      d->SelectRow(0);
                      Click(d->m_bpButtonEdit);
                      EXPECT_TRUE(RowsMatchEntries(d));
                      return PressOk(d);
                  }),
                  Drive<EditDlg>([&](EditDlg* e) {
                      // The stored type is "bag", but the choice offers "Bag", so the editor
                      // matches them without regard to case. OK must still report no change, or
                      // merely looking at such an entry would mark the workspace as modified.
                      EXPECT_EQ(e->m_choiceTagType->GetStringSelection(), "Bag");
                      EXPECT_EQ(e->m_radioLayout->GetSelection(), 1);
                      const int rc = PressOk(e);
                      EXPECT_FALSE(e->m_bEntryChanged);
                      return rc;
                  }),
                  Drive<EditDlg>([&](EditDlg* e) {
                      EXPECT_TRUE(e->m_bIsSeparator);
                      // For a separator the two text fields trade places: the tag field shows its
                      // title and the name field shows GUI_SEP, the reverse of what the entry
                      // holds.
                      EXPECT_EQ(e->m_textEtTagName->GetValue(), "Camera");
                      EXPECT_EQ(e->m_textDisplayName->GetValue(), "GUI_SEP");
                      EXPECT_FALSE(e->m_checkWritable->IsEnabled());
                      const int rc = PressOk(e);
                      EXPECT_FALSE(e->m_bEntryChanged);
                      return rc;
                  }),
                  Drive<EditDlg>([&](EditDlg* e) {
                      e->m_checkHasDefault->SetValue(true);
                      e->m_textDefaultValue->SetValue("new default");
                      const int rc = PressOk(e);
                      EXPECT_TRUE(e->m_bEntryChanged);
                      return rc;
                  }));
    EXPECT_FALSE(modifiedAfterUntouched);
    const WorkspaceEntry& edited = g_workspaceEntries.front();
    EXPECT_TRUE(edited.m_bHasDefault);
    EXPECT_EQ(edited.m_sDefaultValue.m_wsName, "new default");
    // Only the default was edited, so the rest must come through as stored: the type keeps its
    // lower case spelling, and the carried value, which the handler never touched, is still there.
    EXPECT_EQ(edited.m_sEntryTypeString.m_wsName, "bag");
    EXPECT_EQ(edited.m_sListOrTree.m_wsName, "T");
    EXPECT_EQ(edited.m_sCFValue.m_wsName, "cf");
    EXPECT_TRUE(wsdlg::SameEntry(g_workspaceEntries.back(), before.back()));
    EXPECT_TRUE(frame->m_bWorkspaceModified);
}

TEST_F(WsManager, TheAddEditorRefusesWhatCannotBeAnEntry) {
    AddDlg dlg(frame);
    WorkspaceEntry entry;
    // The editor writes its result through this pointer, so it has to be set before the data is
    // transferred. The dialog is never shown; the test calls the transfer that OK would trigger.
    dlg.m_pWsEntry = &entry;
    // ExifTool takes "all" as every tag, so it cannot name a single entry, with or without a
    // group. A line break cannot be part of a tag name either. The accepted case has to stay last:
    // all cases share one entry, and the refused ones check that its name is still empty.
    struct Case {
        const char* query;
        const char* name;
        int type;
        const char* box;  // start of the refusal; empty: accepted
    } cases[] = {
        {"XMP-dc:Title", "Title", kWsTypeUndefined, "You must select a valid tag type!"},
        {"XMP-dc:Title", "", kWsTypeLangAlt, "The entry needs a name"},
        {"XMP-dc:Title\n-all=", "Title", kWsTypeLangAlt, "The tag and its group"},
        {"XMP-dc:all", "Everything", kWsTypeString, "The tag and its group"},
        {"all", "Everything", kWsTypeString, "The tag and its group"},
        {"Title", "Title", kWsTypeLangAlt, ""},
    };
    for (const Case& c : cases) {
        testsupport::Boxes().Clear();
        dlg.m_textEtTagName->SetValue(c.query);
        dlg.m_textDisplayName->SetValue(c.name);
        dlg.m_choiceTagType->SetSelection(c.type);
        const bool accepted = dlg.TransferDataFromWindow();
        // An empty box text stands for acceptance, so the first character decides which result is
        // expected.
        EXPECT_EQ(accepted, *c.box == 0) << c.query;
        if (*c.box) {
            ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
            EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith(c.box)) << c.box;
            EXPECT_EQ(entry.m_sDisplayName.m_wsName, "");
        }
    }
    EXPECT_EQ(entry.m_sEtTagName.m_wsName, "Title");  // no ":": the whole query
    EXPECT_TRUE(dlg.m_bEntryDefined);
}

// The Edit dialog holds an entry's tag to the same rule as the Add dialog.
TEST_F(WsManager, TheEditDialogRefusesATagForAWholeGroupOrEveryTag) {
    WorkspaceEntry entry = Entry("Title", "Title", "XMP-dc", "LangAlt");
    EditDlg dlg(frame);
    dlg.m_pWsEntry = &entry;
    // Filling the controls from the entry first gives valid values to every other field, so a
    // refusal below can only come from the tag that was changed.
    ASSERT_TRUE(dlg.TransferDataToWindow());
    for (const char* tag : {"all", "XMP-dc:ALL", "A B"}) {
        testsupport::Boxes().Clear();
        dlg.m_textEtTagName->SetValue(tag);
        EXPECT_FALSE(dlg.TransferDataFromWindow()) << tag;
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u) << tag;
        EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("The tag and its group")) << tag;
        // A refusal must come before anything is written; the entry still has its old tag after
        // each attempt.
        EXPECT_EQ(entry.m_sEtTagName.m_wsName, "Title");
    }
    // The tag is made valid again so that the group alone causes the next refusal. After that both
    // are valid, and the new tag reaches the entry.
    dlg.m_textEtTagName->SetValue("Title");
    dlg.m_textParentGroup->SetValue("all");
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    EXPECT_EQ(entry.m_sEtParentGroup.m_wsName, "XMP-dc");
    dlg.m_textParentGroup->SetValue("XMP-dc");
    dlg.m_textEtTagName->SetValue("Description");
    EXPECT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_EQ(entry.m_sEtTagName.m_wsName, "Description");
}

TEST_F(WsManager, ThePasteButtonTakesATagDefinitionFromTheClipboard) {
    AddDlg dlg(frame);
    // A definition has its fields separated by bars, seven bars in all: the tag comes first, the
    // group third, the writable flag fifth, the type sixth and the list type seventh. In the
    // second case "Bag" in the seventh field wins over "string" in the sixth. The fourth case has
    // only six bars and the fifth a line break in the tag, so neither is taken.
    struct Case {
        const char* text;
        bool taken;
        const char* type;
        bool writable;
    } cases[] = {
        {"Title|XMP|XMP-dc|Author|TRUE|lang-alt||", true, "LangAlt", true},
        {"Subject|XMP|XMP-dc|Other|false|string|Bag|", true, "Bag", false},
        {"Artist|EXIF|IFD0|Author|true|String||", true, "String", true},
        {"Artist|EXIF|IFD0|Author|true|string|", false, "", false},
        {"Artist\n|EXIF|IFD0|Author|true|string||", false, "", false},
    };
    for (const Case& c : cases) {
        // Puts a known text and type in place before each case, so a refused paste shows as
        // "before" and nothing is left over from the case above.
        dlg.m_textEtTagName->SetValue("before");
        dlg.m_choiceTagType->SetSelection(0);
        {
            // The block closes the clipboard again before the button is clicked, so that the
            // dialog can open it. The clipboard takes ownership of the data object, which is why
            // it is not deleted here.
            wxClipboardLocker lock;
            ASSERT_TRUE(!!lock);
            wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(c.text)));
        }
        Click(dlg.m_bmpPasteTagDef);
        if (!c.taken) {
            EXPECT_EQ(dlg.m_textEtTagName->GetValue(), "before") << c.text;
            continue;
        }
        EXPECT_EQ(dlg.m_choiceTagType->GetStringSelection(), c.type) << c.text;
        EXPECT_EQ(dlg.m_checkWritable->IsChecked(), c.writable) << c.text;
        // The query is put together from the pasted group and tag, for instance "XMP-dc:Title",
        // and the hint repeats it.
        EXPECT_EQ(dlg.m_textEtTagName->GetValue(), dlg.m_textParentGroup->GetValue() + ":" +
                                                       dlg.m_textDisplayName->GetValue());
        EXPECT_EQ(dlg.m_textHint->GetValue(), dlg.m_textEtTagName->GetValue());
    }
    // A Bag paste leaves the layout box to the user's own pick of the type.
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(dlg.m_radioLayout->IsEnabled());
    // SetSelection sends no event, so the user's pick is imitated with one made by hand. The
    // selection is set before the event is processed, because the handler may read it from the
    // control.
    wxCommandEvent pick(wxEVT_CHOICE, dlg.m_choiceTagType->GetId());
    pick.SetEventObject(dlg.m_choiceTagType);
    dlg.m_choiceTagType->SetSelection(kWsTypeBag);
    dlg.m_choiceTagType->ProcessWindowEvent(pick);
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(dlg.m_radioLayout->IsEnabled());
}

TEST_F(WsManager, TheSeparatorBoxTurnsTheEntryIntoASeparator) {
    AddDlg dlg(frame);
    WorkspaceEntry entry;
    dlg.m_pWsEntry = &entry;
    dlg.m_textEtTagName->SetValue("Camera");
    dlg.m_checkSeparator->SetValue(true);
    wxCommandEvent ev(wxEVT_CHECKBOX, dlg.m_checkSeparator->GetId());
    // Setting the box from code sends no event either. The event carries the checked state in its
    // integer, and 1 means checked.
    ev.SetInt(1);
    ev.SetEventObject(dlg.m_checkSeparator);
    dlg.m_checkSeparator->ProcessWindowEvent(ev);
    // The text typed as a tag becomes the title of the separator, and GUI_SEP takes its place as
    // the tag. The entry is stored as editable although the writable box is switched off, and its
    // group is empty.
    EXPECT_EQ(dlg.m_textEtTagName->GetValue(), "GUI_SEP");
    EXPECT_EQ(dlg.m_textDisplayName->GetValue(), "Camera");
    EXPECT_EQ(dlg.m_choiceTagType->GetSelection(), kWsTypeSeparator);
    EXPECT_FALSE(dlg.m_checkWritable->IsEnabled());
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_EQ(entry.m_sEtTagName.m_wsName, "GUI_SEP");
    EXPECT_TRUE(entry.m_bEditable);
    EXPECT_EQ(entry.m_sEtParentGroup.m_wsName, "");
}

TEST_F(WsManager, OkAfterAddRebuildsThePageAndReloadsTheImage) {
    const wxString img = dir + "/tagged.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-IFD0:Artist=Ann Example", img}).exitCode, 0);
    // Artist is in the file but not in the workspace when the image is opened. Its value can
    // therefore reach the page only if OK both rebuilds the rows and fills them from the image.
    g_workspaceEntries = {Entry("Title", "Title", "XMP-dc", "LangAlt")};
    frame->UpdateMainWorkspace();
    frame->OpenImageFile(img);
    ASSERT_TRUE(frame->m_bImageOpen);
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER),
                  Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_bpButtonAdd);
                      // The added entry goes to the end of the list and is selected: with one
                      // entry before it, that is row 1.
                      EXPECT_EQ(d->SelectedRow(), 1);
                      return PressOk(d);
                  }),
                  Drive<AddDlg>([&](AddDlg* a) { return AddStringEntry(a, "IFD0", "Artist"); }));
    EXPECT_EQ(PageRows(), Strings({"Title", "Artist"}));
    wxPGProperty* artist = frame->m_pgPageWorkspace->GetPropertyByName("Artist");
    ASSERT_TRUE(artist);
    EXPECT_EQ(artist->GetValueAsString(), "Ann Example");  // the image was read again
    EXPECT_TRUE(frame->m_bWorkspaceModified);
}

TEST_F(WsManager, AddTagToWorkspaceOpensTheAddEditorForTheRowsTag) {
    g_workspaceEntries = {Entry("Title", "Title", "XMP-dc", "LangAlt")};
    frame->UpdateMainWorkspace();
    // The row name carries a "-Dups2" ending that is not part of the tag. The editor must start
    // with "IFD0:Artist", split into the name Artist and the group IFD0.
    wxTEST_DIALOG(frame->AddTagToWorkspace("IFD0:Artist-Dups2", "", "string"),
                  Drive<Mgr>([&](Mgr* d) {
                      EXPECT_TRUE(RowsMatchEntries(d));
                      // No button was pressed in this handler, yet the Manager is already
                      // modified: the Add editor was opened and accepted before these checks run.
                      EXPECT_TRUE(d->m_bModified);
                      return PressOk(d);
                  }),
                  Drive<AddDlg>([&](AddDlg* a) {
                      EXPECT_EQ(a->m_textEtTagName->GetValue(), "IFD0:Artist");
                      EXPECT_EQ(a->m_textDisplayName->GetValue(), "Artist");
                      EXPECT_EQ(a->m_textParentGroup->GetValue(), "IFD0");
                      a->m_choiceTagType->SetSelection(kWsTypeString);
                      return PressOk(a);
                  }));
    ASSERT_EQ(g_workspaceEntries.size(), 2u);
    EXPECT_EQ(g_workspaceEntries.back().m_sEtTagName.m_wsName, "Artist");
    EXPECT_EQ(g_workspaceEntries.back().m_sEtParentGroup.m_wsName, "IFD0");
    EXPECT_EQ(PageRows().size(), 2u);
    EXPECT_TRUE(frame->m_bWorkspaceModified);
}

TEST_F(WsManager, CreateNewWritesTheNewFileAndCancelBringsTheOldListBack) {
    const wxString old = WriteWorkspace("old.ini", {Entry("Title", "Title", "XMP-dc", "LangAlt")});
    UseWorkspace(old);
    const wxString fresh = dir + "/new.INI";
    // Cancel comes first, while the new file does not exist yet, so the test can show that
    // cancelling creates nothing. In the other order the file from the OK round would already be
    // there.
    for (bool ok : {false, true}) {
        long style = 0;
        wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_WORKSPACE), wsdlg::ChooseFile(fresh, &style),
                      Drive<Mgr>([&](Mgr* d) {
                          EXPECT_EQ(d->m_listCtrlWorkspace->GetItemCount(), 0);
                          EXPECT_TRUE(g_workspaceEntries.empty());
                          d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                          // For a new workspace Load is on and Save is off, the reverse of the
                          // Manager opened on the current workspace.
                          EXPECT_TRUE(d->m_buttonLoad->IsEnabled());
                          EXPECT_FALSE(d->m_buttonSave->IsEnabled());
                          Click(d->m_bpButtonAdd);
                          return ok ? PressOk(d) : wxID_CANCEL;
                      }),
                      Drive<AddDlg>([&](AddDlg* a) { return AddStringEntry(a, "IFD0", "Artist"); }));
        EXPECT_TRUE(style & wxFD_SAVE);
        if (!ok) {
            EXPECT_FALSE(wxFileName::FileExists(fresh));
            EXPECT_EQ(Names(), "Title");
            EXPECT_EQ(PageRows(), Strings({"Title"}));
            // Cancel also leaves the old file as the workspace in use, so a later save cannot go
            // to a file that was never created.
            EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, old);
        }
    }
    EXPECT_EQ(Names(), "Artist");
    EXPECT_EQ(PageRows(), Strings({"Artist"}));
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, fresh);
    // The new file holds exactly the list in memory, and the old file still has its single entry,
    // so OK wrote to the new path only.
    EXPECT_TRUE(SameList(ReadBack(fresh), g_workspaceEntries));
    EXPECT_EQ(ReadBack(old).size(), 1u);
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_NEW_WORKSPACE].dataCurrent.wsVal, fresh);
}

TEST_F(WsManager, LoadingReplacesListAndPageAndTheExitSavesToTheLoadedFile) {
    const wxString first = WriteWorkspace("first.ini", {Entry("A", "Artist", "IFD0", "String")});
    const wxString second = WriteWorkspace(
        "second.ini", {Entry("B", "Title", "XMP-dc", "LangAlt"), Entry("C", "Subject", "XMP-dc", "Bag")});
    UseWorkspace(first);
    wxTEST_DIALOG(Menu(MyFrameBase::ID_LOAD_WORKSPACE), wsdlg::ChooseFile(second));
    EXPECT_EQ(Names(), "BC");
    EXPECT_EQ(PageRows(), Strings({"B", "C"}));
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, second);
    // Nothing was modified before the load, so no question about saving may appear.
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_bpButtonAdd);
                      return PressOk(d);
                  }),
                  Drive<AddDlg>([&](AddDlg* a) { return AddStringEntry(a, "IFD0", "Artist"); }));
    ASSERT_TRUE(frame->m_bWorkspaceModified);
    // A top-level window is destroyed later, from the event loop, so the events have to run before
    // the files are read. The pointer is cleared at once, because the frame must not be used again
    // after this.
    frame->Destroy();
    frame = nullptr;
    testsupport::PumpUntil([] { return wxGetApp().m_pFrame == nullptr; }, 3000);
    // The two loaded entries and the added one make three in the second file. The first file keeps
    // its one entry, so the exit used the path set by the load and not the one from the start.
    EXPECT_EQ(ReadBack(second).size(), 3u);
    EXPECT_EQ(ReadBack(first).size(), 1u);
}

TEST_F(WsManager, LoadingOverUnsavedChangesAsksFirst) {
    const wxString first = WriteWorkspace("first.ini", {Entry("A", "Artist", "IFD0", "String")});
    const wxString second = WriteWorkspace("second.ini", {Entry("B", "Title", "XMP-dc", "LangAlt")});
    UseWorkspace(first);
    g_workspaceEntries.push_back(Entry("N", "Rating", "XMP-xmp", "String"));
    // Adding to the global list does not tell the frame anything; the flag has to be set by hand
    // for the load to find unsaved changes.
    frame->m_bWorkspaceModified = true;

    testsupport::Boxes().answers.push_back(wxCANCEL);
    // The chooser is expected in this round as well, so it appears even though the answer then
    // stops the load. List and file in use stay as they were.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_LOAD_WORKSPACE), wsdlg::ChooseFile(second));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(Names(), "AN");
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, first);

    testsupport::Boxes().answers.push_back(wxYES);
    wxTEST_DIALOG(Menu(MyFrameBase::ID_LOAD_WORKSPACE), wsdlg::ChooseFile(second));
    // Two entries in the first file show that the added one was written there before the list was
    // replaced by the one from the second file.
    EXPECT_EQ(ReadBack(first).size(), 2u);  // saved first
    EXPECT_EQ(Names(), "B");
    EXPECT_FALSE(frame->m_bWorkspaceModified);

    // Cancelling the chooser changes nothing.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_LOAD_WORKSPACE), wsdlg::ChooseFile(wxString()));
    EXPECT_EQ(Names(), "B");
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, second);
}

TEST_F(WsManager, SaveIntoAReadOnlyFolderReportsTheFailureAndKeepsTheOldFile) {
    const wxString ro = testsupport::MakeTempDir("ro");
    const wxString target = ro + "/w.ini";
    // The old file has to be written before the folder is locked. Its content is compared at the
    // end to show that a failed save leaves it whole.
    ASSERT_TRUE(testsupport::WriteFile(target, "[Workspace/0]\nDisplayName=Old\n"));
    // Root may write anywhere a mode forbids; an immutable folder stops it too.
    const bool immutable = testsupport::Run({"/usr/bin/chattr", "+i", ro}).exitCode == 0;
    // Both ways of locking forbid creating or renaming files in the folder but not writing into a
    // file that is already there. The save fails because it needs the folder itself, not just the
    // old file.
    if (!immutable) chmod(ro.utf8_string().c_str(), 0500);
    g_workspaceEntries = FiveEntries();
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                      EXPECT_TRUE(d->m_buttonSave->IsEnabled());
                      EXPECT_FALSE(d->m_buttonLoad->IsEnabled());
                      Click(d->m_buttonSave);
                      return PressOk(d);
                  }),
                  wsdlg::ChooseFile(target));
    // The lock is taken off before the first assertion, since a failing ASSERT would leave the
    // test and the folder could not be deleted.
    if (immutable)
        testsupport::Run({"/usr/bin/chattr", "-i", ro});
    else
        chmod(ro.utf8_string().c_str(), 0700);
    const auto& seen = testsupport::Boxes().seen;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].message.StartsWith("File ")) << seen[0].message;  // overwrite it?
    EXPECT_TRUE(seen[1].message.Contains("could not be saved")) << seen[1].message;
    EXPECT_EQ(testsupport::ReadFile(target), "[Workspace/0]\nDisplayName=Old\n");
    // The chosen path is remembered although the save failed.
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_LOAD].dataCurrent.wsVal, target);
}

TEST_F(WsManager, SaveWritesTheListToTheChosenFile) {
    g_workspaceEntries = FiveEntries();
    const wxString target = dir + "/saved.ini";
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_buttonSave);
                      // A successful save clears the Manager's modified flag. The Cancel that
                      // follows does not take the written file back.
                      EXPECT_FALSE(d->m_bModified);
                      return wxID_CANCEL;
                  }),
                  wsdlg::ChooseFile(target));
    EXPECT_TRUE(SameList(ReadBack(target), FiveEntries()));
}

TEST_F(WsManager, LoadInANewWorkspaceAppendsTheFileAndReportsAMissingOne) {
    const wxString defs = WriteWorkspace("defs.ini", {Entry("B", "Title", "XMP-dc", "LangAlt"),
                                                      Entry("C", "Subject", "XMP-dc", "Bag")});
    g_workspaceEntries = FiveEntries();
    // Noted before the Manager opens, to show that loading definitions into a new workspace does
    // not change which file is in use.
    const wxString inUse = g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
    // Opens the Manager for a new file directly, without the chooser of the menu command. The
    // three clicks on Load then use up the three choosers in order: cancelled, an existing file, a
    // missing one.
    wxTEST_DIALOG(frame->OpenWorkspaceManager(dir + "/made.ini"), Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_buttonLoad);  // chooser cancelled: nothing goes
                      Click(d->m_buttonLoad);
                      // The list holds only B and C, because a new workspace starts empty; the
                      // five entries from before are not part of it and come back with Cancel.
                      EXPECT_EQ(Names(), "BC");
                      EXPECT_TRUE(RowsMatchEntries(d));
                      EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, inUse);
                      Click(d->m_buttonLoad);
                      EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);
                      // The missing file gives one message and leaves the entries loaded before it
                      // in place.
                      EXPECT_EQ(Names(), "BC");
                      return wxID_CANCEL;
                  }),
                  wsdlg::ChooseFile(wxString()), wsdlg::ChooseFile(defs), wsdlg::ChooseFile(dir + "/missing.ini"));
    EXPECT_TRUE(SameList(g_workspaceEntries, FiveEntries()));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("Cannot find "));
}

TEST_F(WsManager, TheDetailsDialogShowsTheEntryBehindTheRow) {
    WorkspaceEntry bag = Entry("Keywords", "Subject", "XMP-dc", "Bag", "T");
    bag.m_bEditable = true;
    bag.m_sDefaultValue.m_wsName = "not shown";
    g_workspaceEntries = {bag};
    frame->UpdateMainWorkspace();
    // The handler finds its entry through this property, so it is set by hand before the call, and
    // the page must have been built for the lookup to succeed.
    frame->m_pWsContextProperty = frame->m_pgPageWorkspace->GetPropertyByName("Keywords");
    ASSERT_TRUE(frame->m_pWsContextProperty);
    // A stored width of 500 must be used when the dialog opens, and the 520 by 300 set in the
    // handler must be stored when it closes, so both directions are covered.
    g_iniPrefs.data[IE_WS_INFO_DLG_W].dataCurrent.lVal = 500;
    wxCommandEvent ev(wxEVT_MENU, 6014);
    wxTEST_DIALOG(frame->OnContextWorkspaceShowDetails(ev), Drive<wxQvWorkspaceInfoDlg>([&](wxQvWorkspaceInfoDlg* d) {
                      EXPECT_EQ(d->GetTitle(), "  Details for: Keywords");
                      EXPECT_EQ(d->GetSize().x, 500);
                      wxListCtrl* l = d->m_listCtrl;
                      EXPECT_EQ(l->GetItemCount(), 10);
                      EXPECT_EQ(l->GetItemText(0, 1), "Keywords");
                      // The layout "T" is shown here because the type is spelled "Bag"; the
                      // Manager's list shows "-" for the spelling "bag".
                      EXPECT_EQ(l->GetItemText(5, 1), "T");
                      EXPECT_EQ(l->GetItemText(6, 1), "yes");
                      EXPECT_EQ(l->GetItemText(9, 1), "");
                      d->SetSize(520, 300);
                      return wxID_OK;
                  }));
    EXPECT_EQ(g_iniPrefs.data[IE_WS_INFO_DLG_W].dataCurrent.lVal, 520);
    EXPECT_EQ(g_iniPrefs.data[IE_WS_INFO_DLG_H].dataCurrent.lVal, 300);
}

}  // namespace
