// Every binding of the form reaches its slot, and where one id has several
// bindings the newest runs first and the next one only when the event is
// passed on.
#include "mainframe/MyFrameBase.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A form whose slots record that they ran; a slot named in `consume` ends
// the search, every other one passes the event on.
class RecordingForm : public MyFrameBase {
public:
    RecordingForm() : MyFrameBase(nullptr) {}
    // Slot names in the order in which they ran. The send helpers clear the list first, so it
    // describes one event at a time.
    std::vector<std::string> hits;
    std::set<std::string> consume;

// Expanded once for each slot in the form's list, with the slot's name and its event class. The
// #name text has the same spelling as the slot field of a binding, which lets the tests compare
// the two. Calling Skip tells wxWidgets to go on to the next matching handler; without it the
// search ends at this slot.
#define WXQV_RECORD_SLOT(name, EventClass)            \
    void name(EventClass& event) override {           \
        hits.push_back(#name);                        \
        if (!consume.count(#name)) event.Skip();      \
    }
    // Because the generated methods are marked override, a slot whose name or event class no
    // longer fits a virtual method of the base stops the build.
    WXQV_MYFRAMEBASE_SLOTS(WXQV_RECORD_SLOT)
#undef WXQV_RECORD_SLOT
};

// An event of the class that belongs to `type`, with `id`.
std::unique_ptr<wxEvent> MakeEvent(wxEventType type, int id) {
    // The class has to fit the type: wxWidgets casts the event to the handler's class without a
    // check, so a slot would otherwise read members that are not there. Types not named below
    // become a wxCommandEvent, which suits menu commands, buttons and the like. A binding with a
    // new kind of event class needs its own branch here.
    std::unique_ptr<wxEvent> e;
    if (type == wxEVT_UPDATE_UI)
        e = std::make_unique<wxUpdateUIEvent>(id);
    else if (type == wxEVT_TREE_SEL_CHANGED || type == wxEVT_TREE_SEL_CHANGING ||
             type == wxEVT_TREE_ITEM_ACTIVATED)
        e = std::make_unique<wxTreeEvent>(type, id);
    else if (type == wxEVT_LIST_ITEM_SELECTED || type == wxEVT_LIST_ITEM_DESELECTED ||
             type == wxEVT_LIST_COL_CLICK || type == wxEVT_LIST_ITEM_ACTIVATED ||
             type == wxEVT_LIST_ITEM_RIGHT_CLICK)
        e = std::make_unique<wxListEvent>(type, id);
    else if (type == wxEVT_LEFT_UP || type == wxEVT_ENTER_WINDOW)
        e = std::make_unique<wxMouseEvent>(type);
    else if (type == wxEVT_SIZE)
        e = std::make_unique<wxSizeEvent>(wxSize(10, 10), id);
    else if (type == wxEVT_CONTEXT_MENU)
        e = std::make_unique<wxContextMenuEvent>(type, id);
    else if (type == wxEVT_SET_FOCUS)
        e = std::make_unique<wxFocusEvent>(type, id);
    else if (type == wxEVT_PG_SELECTED || type == wxEVT_PG_HIGHLIGHTED)
        e = std::make_unique<wxPropertyGridEvent>(type, id);
    else if (type == wxEVT_AUINOTEBOOK_PAGE_CHANGED)
        e = std::make_unique<wxAuiNotebookEvent>(type, id);
    else
        e = std::make_unique<wxCommandEvent>(type, id);
    // The wxMouseEvent constructor takes no id, so the id is set here for all classes alike.
    e->SetId(id);
    return e;
}

// The source window (or the submenu) of a control binding.
wxEvtHandler* SourceOf(MyFrameBase& f, const std::string& member) {
    // Built anew at each call, since the pointers belong to the form that was passed in. A control
    // binding whose source name is absent from this list makes Send record a failure, so a new
    // source needs an entry.
    const std::pair<const char*, wxEvtHandler*> sources[] = {
        {"m_menuIptcCharset", f.m_menuIptcCharset}, {"m_searchCtrlFind", f.m_searchCtrlFind},
        {"m_choiceSearchPane", f.m_choiceSearchPane}, {"m_checkBoxFullWord", f.m_checkBoxFullWord},
        {"m_staticTextFindCounter", f.m_staticTextFindCounter}, {"m_gaugeDataLoading", f.m_gaugeDataLoading},
        {"m_dirCtrl", f.m_dirCtrl}, {"m_listCtrlFiles", f.m_listCtrlFiles}, {"m_panelEtDb", f.m_panelEtDb},
        {"m_searchCtrlTags", f.m_searchCtrlTags}, {"m_choiceTagTable", f.m_choiceTagTable},
        {"m_listCtrlTags", f.m_listCtrlTags}, {"m_imageComponent", (wxEvtHandler*)f.m_imageComponent},
        {"m_panelExif", f.m_panelExif}, {"m_pgMgrMetaExif", f.m_pgMgrMetaExif},
        {"m_pgMgrMetaXmp", f.m_pgMgrMetaXmp}, {"m_pgMgrMetaIptc", f.m_pgMgrMetaIptc},
        {"m_pgMgrMetaAll", f.m_pgMgrMetaAll}, {"m_pgMgrMetaWorkspace", f.m_pgMgrMetaWorkspace},
        {"m_buttonWsWrite", f.m_buttonWsWrite}, {"m_buttonWsEdit", f.m_buttonWsEdit},
        {"m_scrolledWindowCleanup", f.m_scrolledWindowCleanup}, {"m_checkBoxRemoveAll", f.m_checkBoxRemoveAll},
        {"m_checkBoxRemoveExif", f.m_checkBoxRemoveExif}, {"m_checkBoxRemoveXmp", f.m_checkBoxRemoveXmp},
        {"m_buttonCleanupExecute", f.m_buttonCleanupExecute}, {"m_textCtrlEtOutput", f.m_textCtrlEtOutput},
        {"m_buttonEtExecute", f.m_buttonEtExecute}, {"m_checkBoxTargetCurrent", f.m_checkBoxTargetCurrent},
        {"m_checkBoxOverwriteOriginal", f.m_checkBoxOverwriteOriginal},
        {"m_auiBookLogNExiftool", f.m_auiBookLogNExiftool}, {"m_textCtrlLog", f.m_textCtrlLog},
        {"m_textCtrlDoSend", f.m_textCtrlDoSend}, {"m_textCtrlTestArgs", f.m_textCtrlTestArgs},
        {"m_textCtrlTestLog", f.m_textCtrlTestLog}, {"m_buttonTestRun", f.m_buttonTestRun},
        {"m_buttonClearTestLog", f.m_buttonClearTestLog}, {"m_buttonClearTestDoSend", f.m_buttonClearTestDoSend},
    };
    for (const auto& [name, h] : sources)
        if (member == name) return h;
    return nullptr;
}

// Every toolbar among the windows of the form.
void CollectToolBars(wxWindow* w, std::vector<wxAuiToolBar*>& bars) {
    // wxDynamicCast gives null for a window of another class. The walk goes on below toolbars as
    // well, and lists a parent before its children.
    if (auto* bar = wxDynamicCast(w, wxAuiToolBar)) bars.push_back(bar);
    for (wxWindow* c : w->GetChildren()) CollectToolBars(c, bars);
}

// The toolbar of the form that holds a tool with `id`, or null.
wxAuiToolBar* ToolBarWith(MyFrameBase& f, int id) {
    std::vector<wxAuiToolBar*> bars;
    CollectToolBars(&f, bars);
    // If several toolbars hold the id, the first one in the order of the walk is taken.
    for (wxAuiToolBar* bar : bars)
        if (bar->FindTool(id)) return bar;
    return nullptr;
}

// Sends an event from a built menu item (to the frame) or tool (from its
// toolbar), with the id the widget carries; returns the slots reached.
std::vector<std::string> SendFrom(RecordingForm& f, wxEventType type, wxMenuItem* item,
                                  wxAuiToolBar* bar, int toolId) {
    // The menu item has priority when both are given, and with neither the result is empty.
    // Clearing first keeps slots of an earlier event out of the answer.
    f.hits.clear();
    if (item) {
        // A menu item is no window, so its event goes straight to the frame, with the frame as its
        // object.
        auto e = MakeEvent(type, item->GetId());
        e->SetEventObject(&f);
        f.ProcessWindowEvent(*e);
    } else if (bar) {
        // The event starts at the toolbar and reaches the frame's bindings by climbing through the
        // parent windows, as command events do. This also tests that nothing on the way stops it.
        // The caller must pass an id that the toolbar holds, because the result of FindTool is
        // used at once.
        auto e = MakeEvent(type, bar->FindTool(toolId)->GetId());
        e->SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(*e);
    }
    return f.hits;
}

// Sends the event of one binding from the widget it belongs to (the menu
// item or tool that carries its id, or its control); returns the slots
// reached. A binding for an id that no built item or tool has reaches
// nothing.
std::vector<std::string> Send(RecordingForm& f, const MyFrameBase::Binding& b) {
    f.hits.clear();
    const wxEventType type = b.type();
    if (b.source == MyFrameBase::Binding::ByIdOnFrame) {
        // One id can belong to a menu item and to a tool. A binding marked "tool" skips the menu,
        // so that the toolbar route is really taken; other bindings look in the menus first and
        // fall back to a toolbar.
        wxMenuItem* item = std::string(b.sourceName) == "tool" ? nullptr : f.m_menuBar->FindItem(b.id);
        wxAuiToolBar* bar = item ? nullptr : ToolBarWith(f, b.id);
        // EXPECT records the failure and lets the run continue; SendFrom then gets two nulls and
        // returns no slots.
        EXPECT_TRUE(item || bar) << "no menu item or tool has the id " << b.id;
        return SendFrom(f, type, item, bar, b.id);
    } else {
        wxEvtHandler* src = SourceOf(f, b.sourceName);
        EXPECT_NE(src, nullptr) << b.sourceName;
        if (!src) return {};
        // A menu is an event handler but not a window, so the cast gives null for it. Such a
        // source has no window id, gets wxID_ANY, and is sent its event through ProcessEvent
        // below.
        auto* win = wxDynamicCast(src, wxWindow);
        auto e = MakeEvent(type, win ? win->GetId() : wxID_ANY);
        e->SetEventObject(src);
        if (win)
            win->ProcessWindowEvent(*e);
        else
            src->ProcessEvent(*e);
    }
    return f.hits;
}

// Each test gets a fresh form, so hits and consume start empty and no test sees what another one
// left in them.
struct DispatchFixture : public ::testing::Test {
    RecordingForm* form = nullptr;
    void SetUp() override { form = new RecordingForm; }
    void TearDown() override {
        // The form must be on the heap, as Destroy deletes it later, during the idle step that
        // follows.
        form->Destroy();
        wxTheApp->ProcessIdle();
    }
};

// Sends straight to the frame with a bare id, whether or not a menu item or tool carries it. Send,
// in contrast, starts from the widget and so checks the route as well.
std::vector<std::string> SendCommand(RecordingForm& f, wxEventType type, int id) {
    f.hits.clear();
    auto e = MakeEvent(type, id);
    e->SetEventObject(&f);
    f.ProcessWindowEvent(*e);
    return f.hits;
}

using V = std::vector<std::string>;

}  // namespace

// Numbers start at 1 and indexes at 0, so binding 69 stands at index 68. The order matters beyond
// this test: it decides which slot runs first when an id is bound more than once.
TEST(Bindings, TwoHundredFourInTheirOrder) {
    const auto& table = MyFrameBase::Bindings();
    ASSERT_EQ(table.size(), 204u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, int(i) + 1);
    // A few fixed points of the order.
    EXPECT_STREQ(table[0].slot, "OnMenuSelectionFileOpen");
    // The same slot as in the first row, this time bound for the tool.
    EXPECT_STREQ(table[68].slot, "OnMenuSelectionFileOpen");
    EXPECT_STREQ(table[68].sourceName, "tool");
    EXPECT_STREQ(table[41].sourceName, "m_menuIptcCharset");
    EXPECT_STREQ(table[95].slot, "OnSearch");
    EXPECT_STREQ(table[96].slot, "OnSearch");
    EXPECT_STREQ(table[203].slot, "OnClearTestDoSend");
}

// With consume empty every slot passes its event on, so one event can reach several slots. The
// test therefore looks for the slot among the hits and does not demand that it be the sole one.
TEST_F(DispatchFixture, EveryBindingReachesItsSlot) {
    for (const auto& b : MyFrameBase::Bindings()) {
        SCOPED_TRACE(std::string("b") + std::to_string(b.number) + " " + b.slot);
        const V hits = Send(*form, b);
        EXPECT_NE(std::find(hits.begin(), hits.end(), b.slot), hits.end());
    }
}

TEST_F(DispatchFixture, MenuItemsAndToolsFoundByTheirTextsReachTheirSlots) {
    // Found by what the user sees, not by the binding table's ids.
    struct MenuCase { const char* menu; const char* item; const char* slot; };
    // File > Open has two rows because both slots run when neither ends the search.
    const MenuCase menus[] = {
        {"File", "Open", "OnMenuSelectionFileOpen"},
        {"File", "Open", "OnMenuFileOpen"},
        {"File", "Close", "OnMenuFileClose"},
        {"File", "Rescan", "OnMenuFileRescan"},
        {"File", "Exit", "OnMenuFileExit"},
        {"Workspace", "Workspace Manager ...", "OnMenuWorkspaceManager"},
        {"Workspace", "Load a workspace def'n file", "OnLoadWorkspaceFile"},
        {"View", "Default perspective", "OnMenuViewPerspectiveDefault"},
    };
    for (const MenuCase& c : menus) {
        SCOPED_TRACE(std::string(c.menu) + " > " + c.item);
        // FindMenuItem leaves mnemonic marks out of the comparison, so the plain visible text is
        // enough. It returns wxNOT_FOUND when the menu or the item is missing.
        const int id = form->m_menuBar->FindMenuItem(c.menu, c.item);
        ASSERT_NE(id, wxNOT_FOUND);
        const V hits = SendFrom(*form, wxEVT_MENU, form->m_menuBar->FindItem(id), nullptr, 0);
        EXPECT_NE(std::find(hits.begin(), hits.end(), c.slot), hits.end());
    }
    struct ToolCase { const char* shortHelp; const char* slot; };
    const ToolCase tools[] = {
        {"Open an image file", "OnMenuSelectionFileOpen"},
        {"Rescan image file", "OnMenuFileRescan"},
        {"Close image", "OnMenuFileClose"},
        {"Connect to a DB", "OnDbConnect"},
    };
    for (const ToolCase& c : tools) {
        SCOPED_TRACE(c.shortHelp);
        wxAuiToolBar* bar = nullptr;
        int id = wxNOT_FOUND;
        std::vector<wxAuiToolBar*> bars;
        CollectToolBars(form, bars);
        for (wxAuiToolBar* b : bars) {
            // Once an id is found the condition fails for the remaining toolbars too, so the first
            // match stands although the outer loop runs on.
            for (size_t i = 0; i < b->GetToolCount() && id == wxNOT_FOUND; ++i)
                if (b->FindToolByIndex(i)->GetShortHelp() == c.shortHelp) {
                    bar = b;
                    id = b->FindToolByIndex(i)->GetId();
                }
        }
        // Still null when no tool has this help text; SendFrom could not send anything then.
        ASSERT_NE(bar, nullptr);
        const V hits = SendFrom(*form, wxEVT_MENU, nullptr, bar, id);
        EXPECT_NE(std::find(hits.begin(), hits.end(), c.slot), hits.end());
    }
}

TEST_F(DispatchFixture, FrameBindingsRunNewestFirst) {
    // When every slot passes the event on, each id's slots run newest first.
    const auto& table = MyFrameBase::Bindings();
    for (const auto& b : table) {
        if (b.source != MyFrameBase::Binding::ByIdOnFrame) continue;
        V expected;
        // wxWidgets tries the handler bound last before the older ones, so the table is read
        // backwards to predict the order. For the menu command 1011 this gives OnMenuFileClose and
        // then OnMenuSelectionFileClose. The type is compared along with the id because one id,
        // such as 1048, has bindings for both the command and the update event.
        for (auto it = table.rbegin(); it != table.rend(); ++it)
            if (it->source == b.source && it->id == b.id && it->type() == b.type())
                expected.push_back(it->slot);
        // Comparing whole lists also catches a slot that runs twice or one that should not run. An
        // id with several rows is simply checked once for each of them.
        EXPECT_EQ(SendCommand(*form, b.type(), b.id), expected) << "b" << b.number;
    }
}

TEST_F(DispatchFixture, MultiBoundIdsBehaveAsTheTableSays) {
    struct Case {
        wxEventType type;
        int id;
        std::set<std::string> consume;
        V expected;
    };
    // A slot in the third column ends the search, and the fourth column lists everything that ran
    // up to then. For the command 1048, OnMenuSelectionFileOpen passes the event on and
    // OnMenuFileOpen keeps it, so two names are expected. An empty third column shows the full
    // chain, as for the update event 1037 with its two slots.
    const Case cases[] = {
        {wxEVT_MENU, 1048, {"OnMenuFileOpen"}, {"OnMenuSelectionFileOpen", "OnMenuFileOpen"}},
        {wxEVT_UPDATE_UI, 1048, {"OnUpdateUiToolFileOpen"}, {"OnUpdateUiToolFileOpen"}},
        {wxEVT_MENU, 1011, {}, {"OnMenuFileClose", "OnMenuSelectionFileClose"}},
        {wxEVT_MENU, wxID_CLOSE, {}, {"OnMenuFileClose"}},
        {wxEVT_MENU, 1015, {"OnMenuFileRescan"}, {"OnMenuFileRescan"}},
        {wxEVT_UPDATE_UI, 1015, {"OnUpdateUiToolFileRescan"}, {"OnUpdateUiToolFileRescan"}},
        {wxEVT_MENU, 1016, {"OnWorkspaceManager"}, {"OnWorkspaceManager"}},
        {wxEVT_MENU, 1041, {"OnCreateNewDb"}, {"OnCreateNewDb"}},
        {wxEVT_MENU, 1040, {"OnDbConnect"}, {"OnDbConnect"}},
        {wxEVT_MENU, 1038, {"OnDbDisconnect"}, {"OnDbDisconnect"}},
        {wxEVT_MENU, 1026, {"OnDeleteDb"}, {"OnDeleteDb"}},
        {wxEVT_MENU, 1037, {"OnNewXml"}, {"OnNewXml"}},
        {wxEVT_MENU, 1045, {"OnImportXml"}, {"OnImportXml"}},
        {wxEVT_MENU, 1047, {"OnChangeUiLanguage"}, {"OnChangeUiLanguage"}},
        {wxEVT_MENU, wxID_HELP, {"OnMenuHelp"}, {"OnMenuHelp"}},
        {wxEVT_UPDATE_UI, 1037, {}, {"OnUpdateUiToolNewXml", "OnUpdateUiMenuNewXml"}},
        {wxEVT_UPDATE_UI, 1045, {"OnUpdateUiToolImportXml"}, {"OnUpdateUiToolImportXml"}},
        {wxEVT_UPDATE_UI, wxID_HELP, {"OnUpdateUiToolHelp"}, {"OnUpdateUiToolHelp"}},
        {wxEVT_UPDATE_UI, 1040, {}, {"OnUpdateUiToolDbConnect"}},
        {wxEVT_UPDATE_UI, 1041, {}, {"OnUpdateUiToolNewDb"}},
        {wxEVT_MENU, 1062, {}, {"OnRunUnitTests"}},
        {wxEVT_MENU, 1056, {}, {"OnRunUnitTests"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The set is replaced for each row; names left from the row before could otherwise cut a
        // chain short.
        form->consume = c.consume;
        EXPECT_EQ(SendCommand(*form, c.type, c.id), c.expected);
    }
}

TEST(Bindings, DestructionRemovesEveryBinding) {
    // After the form's own destructor body the frame answers no command;
    // checked on a form whose bindings were removed by hand the same way.
    RecordingForm* form = new RecordingForm;
    // All bindings go before the first check. Removed one at a time, an id with several slots
    // would still reach those that remained.
    for (const auto& b : MyFrameBase::Bindings()) b.apply(*form, false);
    // The menus, tools and controls are still there, so Send finds its widget as before and the
    // empty result comes from the missing bindings alone.
    for (const auto& b : MyFrameBase::Bindings())
        EXPECT_TRUE(Send(*form, b).empty()) << "b" << b.number;
    // Binding again in table order restores the newest-first order too, so the form is as its
    // constructor left it when it is destroyed.
    for (const auto& b : MyFrameBase::Bindings()) b.apply(*form, true);
    form->Destroy();
    wxTheApp->ProcessIdle();
}
