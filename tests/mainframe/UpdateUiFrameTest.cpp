// The update-UI rules on the real main frame: a table of states (no image,
// image open, a file name left over, database open, import running)
// against the enabled and checked states of the items, tools and controls.
#include "FindBarFramePeer.h"

#include "core/IniPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>

namespace {

using Peer = MyFrameTestPeer;

// Each test gets a frame of its own, built directly and not through the application's start-up.
// States are made by setting the frame's flags by hand; the tests open no image and no database.
class UpdateUiFrame : public ::testing::Test {
protected:
    void SetUp() override {
        wxInitAllImageHandlers();  // as the start-up does before the frame
        frame = new MyFrame(nullptr, wxString(), nullptr, nullptr);
        frame->Show();
        testsupport::PumpEvents(20);
    }
    void TearDown() override {
        // The flags were set with nothing behind them, so they go back to the idle state before
        // the frame is destroyed.
        frame->m_bImageOpen = false;
        frame->m_bDbOpen = false;
        frame->m_bXmlLoading = false;
        frame->Destroy();
        testsupport::PumpEvents(20);
    }

    // Tool bars update from idle time, menus as they are opened.
    void Update() {
        // The recursive flag carries the update down to the child windows, so the pages, buttons
        // and gauge are refreshed by the same call as the tool bars.
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE | wxUPDATE_UI_FROMIDLE);
        wxMenuBar* bar = frame->GetMenuBar();
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) OpenMenu(bar->GetMenu(i));
    }
    // Goes down through nested menus and sends each one's update events to the frame, so that an
    // item in a submenu is current too before a check reads it.
    void OpenMenu(wxMenu* menu) {
        menu->UpdateUI(frame->GetEventHandler());
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->IsSubMenu()) OpenMenu(item->GetSubMenu());
    }

    // An unknown id fails the test and also reads as disabled. Without that expectation, a check
    // that an item is off would pass for an item that does not exist.
    bool MenuEnabled(int id) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        EXPECT_NE(item, nullptr) << "menu " << id;
        return item && item->IsEnabled();
    }
    // Unlike MenuEnabled, an unknown id just reads as unchecked here. A test that expects false
    // should therefore also expect true once for the same id, as the log window test does with
    // 1052.
    bool MenuChecked(int id) {
        wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
        return item && item->IsChecked();
    }
    // The tool `id` on whichever toolbar of the frame holds it.
    bool ToolEnabled(int id) {
        if (wxAuiToolBar* bar = FindBar(frame, id)) return bar->GetToolEnabled(id);
        // The failure is not fatal, so the remaining ids and states are still checked after a
        // missing tool.
        ADD_FAILURE() << "no tool " << id;
        return false;
    }
    // Depth-first search that returns the first tool bar holding the id, or null. A tool bar
    // without the tool is searched for children like every other window, so bars nested in panes
    // and panels are found as well.
    static wxAuiToolBar* FindBar(wxWindow* w, int id) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar))
                if (bar->FindTool(id)) return bar;
            if (wxAuiToolBar* found = FindBar(child, id)) return found;
        }
        return nullptr;
    }

    MyFrame* frame = nullptr;
};

// The image flag and the file name are separate columns because the frame keeps them separately: a
// name can remain when no image is open, and the Cleanup item follows the name.
struct State {
    const char* name;
    bool image, file, db, xml;
};

TEST_F(UpdateUiFrame, StatesAgainstItems) {
    const State states[] = {
        {"no image", false, false, false, false},
        {"file name left over", false, true, false, false},
        {"image open", true, true, false, false},
        {"database open", false, false, true, false},
        {"image and database open, import running", true, true, true, true},
        {"database open, import running", false, false, true, true},
    };
    // All states run on one frame in turn, so a row also shows that items are switched back. For
    // example, tool 1015 is turned on by the "image open" row and must be off again in the
    // "database open" row.
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        frame->m_bImageOpen = st.image;
        frame->m_wsSelectedFileName = st.file ? "/tmp/x.jpg" : "";
        frame->m_bDbOpen = st.db;
        frame->m_bXmlLoading = st.xml;
        // The flags alone change nothing on screen; the items take their new state only in this
        // call, so it has to come after all four assignments and before the checks.
        Update();

        EXPECT_EQ(MenuEnabled(1048), !st.image) << "Open";
        EXPECT_EQ(ToolEnabled(1048), !st.image);
        for (int id : {1011, 1015}) EXPECT_EQ(MenuEnabled(id), st.image) << id;
        for (int id : {1015, 5001, 1039, 1071, 1070, 1010, 1059, 1054})
            EXPECT_EQ(ToolEnabled(id), st.image) << "tool " << id;
        EXPECT_EQ(Peer::CleanupPage(*frame)->IsEnabled(), st.image);
        EXPECT_EQ(Peer::TargetCurrent(*frame)->IsEnabled(), st.image);
        // Write, Delete Data and the HTML dump need an open image.
        EXPECT_EQ(Peer::WriteButton(*frame)->IsEnabled(), st.image) << "Write";
        EXPECT_EQ(Peer::DeleteDataButton(*frame)->IsEnabled(), st.image) << "Delete Data";
        EXPECT_EQ(MenuEnabled(1023), st.image) << "HTML dump";
        // The "file name left over" row tells this rule from the image rules: Cleanup is enabled
        // there while Write, Delete Data and the HTML dump are disabled.
        EXPECT_EQ(MenuEnabled(1057), st.file) << "Cleanup ...";
        // The database tools switch groups.
        // While an import runs, Disconnect, Import and New Db stay off.
        for (int id : {1040, 1026}) EXPECT_EQ(ToolEnabled(id), !st.db) << "tool " << id;
        // With the database open and no import, 1041 is off while 1038 and 1045 are on. Once an
        // import runs as well, all three are off and only the stop tool 1044 and the gauge come
        // on.
        EXPECT_EQ(ToolEnabled(1041), !st.db && !st.xml);
        for (int id : {1038, 1045}) EXPECT_EQ(ToolEnabled(id), st.db && !st.xml) << "tool " << id;
        EXPECT_EQ(MenuEnabled(1040), !st.db);
        EXPECT_EQ(MenuEnabled(1041), !st.db && !st.xml);
        for (int id : {1038, 1045}) EXPECT_EQ(MenuEnabled(id), st.db && !st.xml) << "menu " << id;
        EXPECT_EQ(ToolEnabled(1044), st.xml) << "stop loading";
        EXPECT_EQ(Peer::Gauge(*frame)->IsEnabled(), st.xml);
        // Never enabled.
        for (int id : {1053, 1061, 1067}) EXPECT_FALSE(MenuEnabled(id)) << id;
        EXPECT_FALSE(ToolEnabled(1068));
        EXPECT_FALSE(Peer::OverwriteOriginal(*frame)->IsEnabled());
        // Always enabled.
        for (int id : {1019, 1021, 1022, 1024, 1033, 1028, 1029, 1051, 1034, 1036, 1049, 1037})
            EXPECT_TRUE(MenuEnabled(id)) << id;
        EXPECT_TRUE(ToolEnabled(1037)) << "New XML is never disabled";
    }
}

TEST_F(UpdateUiFrame, LogWindowItemsFollowTheirPreference) {
    bool& wanted = g_iniPrefs.data[IE_LOG_WINDOW_WANTED].dataCurrent.bVal;
    // The preferences are global and outlive the frame, so the old value is put back at the end.
    // The checks in between are non-fatal, so that last line is reached even when one fails.
    const bool saved = wanted;
    wanted = true;
    Update();
    EXPECT_TRUE(MenuChecked(1052));
    EXPECT_TRUE(MenuEnabled(1027));
    wanted = false;
    Update();
    EXPECT_FALSE(MenuChecked(1052));
    EXPECT_FALSE(MenuEnabled(1027));
    wanted = saved;
}

TEST_F(UpdateUiFrame, NoBackupChangesTheCleanupLineAndItsPreference) {
    bool& pref = g_iniPrefs.data[IE_OPTION_NO_BACKUP].dataCurrent.bVal;
    wxMenuItem* item = Peer::NoBackupItem(*frame);
    item->Check(false);
    Update();
    EXPECT_EQ(Peer::BackupLabel(*frame)->GetLabel(), "Making backups");
    EXPECT_EQ(Peer::BackupLabel(*frame)->GetForegroundColour(), wxColour(0, 0, 250));

    item->Check(true);
    // Check() changes the item without sending a command, so the event a click would send is built
    // by hand, with its integer carrying the new check state to the handler that stores the
    // preference.
    wxCommandEvent ev(wxEVT_MENU, 1019);
    ev.SetInt(1);
    frame->ProcessWindowEvent(ev);
    EXPECT_TRUE(pref);
    Update();
    EXPECT_EQ(Peer::BackupLabel(*frame)->GetLabel(), "Caution: Not making backups");
    EXPECT_EQ(Peer::BackupLabel(*frame)->GetForegroundColour(), wxColour(255, 0, 0));

    item->Check(false);
    ev.SetInt(0);
    frame->ProcessWindowEvent(ev);
    EXPECT_FALSE(pref);
}

TEST_F(UpdateUiFrame, CheckItemsStoreTheirPreferences) {
    // Pairs a menu command with the position of its preference in the global table.
    struct Case {
        int id;
        int index;
    };
    for (const Case c : {Case{1021, IE_OPTION_KEEP_MOD_DATE}, Case{1043, IE_OPTION_X_DEFAULT}}) {
        // On comes first, then off: whatever value the preference held before, at least one of the
        // two events has to change it, so a handler that stores nothing cannot pass.
        for (int on : {1, 0}) {
            wxCommandEvent ev(wxEVT_MENU, c.id);
            ev.SetInt(on);
            frame->ProcessWindowEvent(ev);
            EXPECT_EQ(g_iniPrefs.data[c.index].dataCurrent.bVal, on == 1) << c.id;
        }
    }
}

}  // namespace
