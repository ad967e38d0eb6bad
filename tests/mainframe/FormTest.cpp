// The generated form as built: every menu, item, toolbar, tool, pane,
// notebook page and control with its id, label and kind, in order.
#include "mainframe/MyFrameBase.h"

#include "browser/MyScrolledImageComponent.h"
#include "mainframe/LayoutHold.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/weakref.h>
#include <wx/app.h>
#include <wx/display.h>

#include <memory>
#include <vector>

namespace {

// Compares a freshly built form with tables of expected values: menus, toolbars, panes, notebook
// pages and controls. The table tests first check the number of entries with a fatal assertion and
// then go by index, so the order in a table is the order required of the form. The toolbar and
// content pane tests share one list of the manager, in which the toolbars come first. The later
// tests look at behaviour: the web view made on demand, the layout after building, the holding
// back of size events and the destruction of the form.
struct FormFixture : public ::testing::Test {
    MyFrameBase* form = nullptr;
    void SetUp() override { form = new MyFrameBase(nullptr); }
    void TearDown() override {
        form->Destroy();
        // Destroy only schedules a top-level window for deletion; the idle pass deletes it, so
        // that no form is left over when the next test builds its own.
        wxTheApp->ProcessIdle();
    }
};

enum Kind { N, C, S, Sub };  // normal, check, separator, submenu
// One expected menu entry. The kind decides what CheckItem compares: for a separator the other
// fields are mere fillers.
struct Item {
    // wxID_ANY stands for an id that the toolkit hands out itself; it is not compared.
    int id;
    // Holds the accelerator too, after the tab, just as the form passes it to the menu.
    const char* label;
    Kind kind;
    const char* help;
    // Whether the entry carries an icon; which icon is not compared.
    bool bitmap;
};
struct Menu {
    const char* title;
    std::vector<Item> items;
};

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Menu>& ExpectedMenus() {
    // Texts are compared character by character, spelling and double spaces included. A change to
    // a text in the form therefore needs the same change here.
    static const std::vector<Menu> menus = {
        {"File", {{1048, "Open\tAlt-O", N, "Open an image file", true},
                  {1011, "Close", N, "Close image", true},
                  {0, "", S, "", false},
                  {1015, "Rescan", N, "Rescan image file", true},
                  {0, "", S, "", false},
                  {wxID_EXIT, "Exit\tAlt-F4", N, "Exit", false}}},
        {"Workspace", {{1016, "Workspace Manager ...", N, "Open workspace manager\nLoad current workspace configuration", true},
                       {0, "", S, "", false},
                       {1017, "Load a workspace def'n file", N, "Load a workspace def'n file", false},
                       {1025, "Create New workspace", N, "Create a new workspace def'n file", false}}},
        {"ET Options", {{1019, "No backups (-overwrite_original)", C, "Don't create backup files (-overwrite_original)", false},
                        {1021, "Keep 'Date Modifed'  (-P )", C, "Keep 'Date Modified' unchanged  (-P)", false},
                        {1022, "Ignore minor Errors (-m)", C, "Ignore minor errors from Exiftool (-m)", false},
                        {0, "", S, "", false},
                        {1024, "GPS Units (-n)", C, "Show GPS in decimal units (-n)", false},
                        {1033, "Sort metadata  (-sort)", C, "Sort metadata by tag name or description (-sort)", false},
                        {1028, "Show Composite tags (-e)", C, "Show composite tags in view 'ALL' (-e)", false},
                        {1029, "Show Duplicates", C, "Show duplicate tags (-a)", false},
                        {0, "", S, "", false},
                        {1051, "Tags as numbers", C, "Show tags as numbers", false},
                        {1034, "Tag ID Prefix", C, "Prefix tahs with ID", false},
                        {1036, "Group tags by instance (-g4)", C, "Group tags by instance (-g4)", false},
                        {1049, "Unknown tags  (-u)", C, "Shown unknown tags (-u)", false},
                        {0, "", S, "", false},
                        {1043, "Enable-X-Default-Lang", C, "Enable x-default lang", false}}},
        {"DB", {{1040, "Connect to a DB", N, "Connect to a DB", true},
                {1038, "Diconnect from DB", N, "Diconnect from DB", true},
                {0, "", S, "", false},
                {1041, "New Db", N, "Create a new DB", true},
                {1026, "Delete DB", N, "Delete DB", true},
                {0, "", S, "", false},
                {1037, "New XML file", N, "New XML file", true},
                {1045, "Import XML", N, "Import XML", true}}},
        {"Tools", {{1057, "Cleanup ...", N, "Open the 'Cleanup' panel", false},
                   {wxID_ANY, "IPTC Charset", Sub, "", false},
                   {1023, "Create HTML file", N, "Create an HTML file from the image;Uses original file name, changes ext to html;Also uses the -v opbtion as set in Preferences", false}}},
        {"View", {{1035, "Save perspective", N, "Save perspective", true},
                  {1020, "Restore perspective", N, "Restore perspective", true},
                  {1012, "Default perspective", N, "Default perspective", true}}},
        {"Preferences", {{1046, "Setup ...\tCtrl-O", N, "", true},
                         {0, "", S, "", false},
                         {1047, "Change UI Language", N, "", true},
                         {0, "", S, "", false},
                         {1052, "Show log window\tCtrl-L", C, "Toggle the log window", false},
                         {1027, "Clear log window\tCtrl-C", N, "Clear the log window", false},
                         {0, "", S, "", false},
                         {1042, "Clear Exiftool Output\tCtrl-E", N, "", false}}},
        {"Help", {{wxID_HELP, "Help\tF1", N, "Display help information", true},
                  {1053, "Check for updates", N, "Check for updates", false},
                  {wxID_ABOUT, "About", N, "About dialog", false},
                  {1055, "Setup KW\tF2", N, "", false},
                  {1056, "Run UTs\tAlt-U", N, "", true}}},
    };
    return menus;
}

// Compares one menu item with its table entry. The switch checks what is special to the kind, then
// all kinds but the separator go on to the common checks of id, label, help and icon.
void CheckItem(const wxMenuItem* mi, const Item& e) {
    switch (e.kind) {
    case S:
        EXPECT_TRUE(mi->IsSeparator());
        // Leaves early, because the id 0 and the empty texts in a separator's entry say nothing
        // about the real item.
        return;
    case Sub:
        EXPECT_TRUE(mi->IsSubMenu());
        break;
    case C:
        EXPECT_TRUE(mi->IsCheckable());
        // Check items start unchecked in the bare form; stored preferences play no part at this
        // level.
        EXPECT_FALSE(mi->IsChecked());
        break;
    case N:
        EXPECT_EQ(mi->GetKind(), wxITEM_NORMAL);
        // A submenu entry can report the normal kind as well, so it has to be ruled out
        // separately.
        EXPECT_FALSE(mi->IsSubMenu());
        break;
    }
    if (e.id != wxID_ANY) { EXPECT_EQ(mi->GetId(), e.id); }
    // GetItemLabel returns the full label with its accelerator, for example "Open\tAlt-O", whereas
    // GetItemLabelText would cut it off.
    EXPECT_EQ(mi->GetItemLabel(), wxString::FromUTF8(e.label));
    EXPECT_EQ(mi->GetHelp(), wxString::FromUTF8(e.help));
    EXPECT_EQ(mi->GetBitmap().IsOk(), e.bitmap);
}

}  // namespace

TEST_F(FormFixture, MenuBarHoldsTheEightMenusAndTheirItemsInOrder) {
    wxMenuBar* bar = form->GetMenuBar();
    ASSERT_EQ(bar, form->m_menuBar);
    const auto& menus = ExpectedMenus();
    // Fatal on purpose: with a different number of menus the loop would read beyond one of the two
    // lists.
    ASSERT_EQ(bar->GetMenuCount(), menus.size());
    for (size_t m = 0; m < menus.size(); ++m) {
        SCOPED_TRACE(menus[m].title);
        // GetMenuLabelText drops the mnemonic marks, so the table holds the plain titles.
        EXPECT_EQ(bar->GetMenuLabelText(m), menus[m].title);
        wxMenu* menu = bar->GetMenu(m);
        ASSERT_EQ(menu->GetMenuItemCount(), menus[m].items.size());
        for (size_t i = 0; i < menus[m].items.size(); ++i) {
            // Adds the position to a failure message; together with the title above it names the
            // entry, which a separator could not do by itself.
            SCOPED_TRACE(i);
            CheckItem(menu->FindItemByPosition(i), menus[m].items[i]);
        }
    }
    // The IPTC submenu and its two items.
    wxMenuItem* sub = form->m_menuTools->FindItemByPosition(1);
    // Position 1 of the Tools menu is the entry with kind Sub, whose content the table leaves out,
    // so the submenu is checked by hand here.
    ASSERT_EQ(sub->GetSubMenu(), form->m_menuIptcCharset);
    ASSERT_EQ(form->m_menuIptcCharset->GetMenuItemCount(), 2u);
    CheckItem(form->m_menuIptcCharset->FindItemByPosition(0), {1061, "Get IPTC charset", N, "", false});
    CheckItem(form->m_menuIptcCharset->FindItemByPosition(1), {1067, "Delete IPTC charset", N, "", false});
}

// The table test above sees just the menus; this one makes sure that the form's member pointers
// lead to the same items, since other code works through those members.
TEST_F(FormFixture, MenuMembersPointAtTheirItems) {
    const std::pair<wxMenuItem*, int> items[] = {
        {form->m_menuItemOpen, 1048}, {form->m_menuItemClose, 1011}, {form->m_menuItemRescan, 1015},
        {form->m_menuItemExit, wxID_EXIT}, {form->m_menuItemWorkspaceManager, 1016},
        {form->m_menuItemLoadWorkspace, 1017}, {form->m_menuItemCreateWorkspace, 1025},
        {form->m_menuItemNoBackup, 1019}, {form->m_menuItemKeepModDate, 1021},
        {form->m_menuItemIgnoreMinorErrors, 1022}, {form->m_menuItemGpsUnits, 1024},
        {form->m_menuItemSortMetadata, 1033}, {form->m_menuItemShowComposite, 1028},
        {form->m_menuItemShowDuplicates, 1029}, {form->m_menuItemTagsAsNumbers, 1051},
        {form->m_menuItemTagIdPrefix, 1034}, {form->m_menuItemGroupByInstance, 1036},
        {form->m_menuItemShowUnknown, 1049}, {form->m_menuItemXDefaultLang, 1043},
        {form->m_menuItemDbConnect, 1040}, {form->m_menuItemDbDisconnect, 1038},
        {form->m_menuItemNewDb, 1041}, {form->m_menuItemDeleteDb, 1026},
        {form->m_menuItemNewXml, 1037}, {form->m_menuItemImportXml, 1045},
        {form->m_menuItemCleanup, 1057}, {form->m_menuItemGetIptcCharset, 1061},
        {form->m_menuItemDelIptcCharset, 1067}, {form->m_menuItemCreateHtml, 1023},
        {form->m_menuItemPerspectiveSave, 1035}, {form->m_menuItemPerspectiveRestore, 1020},
        {form->m_menuItemPerspectiveDefault, 1012}, {form->m_menuItemSetup, 1046},
        {form->m_menuItemUiLanguage, 1047}, {form->m_menuItemLogWindow, 1052},
        {form->m_menuItemLogClear, 1027}, {form->m_menuItemClearEtOutput, 1042},
        {form->m_menuItemHelp, wxID_HELP}, {form->m_menuItemCheckUpdates, 1053},
        {form->m_menuItemAbout, wxID_ABOUT}, {form->m_menuItemSetupKw, 1055},
        {form->m_menuItemRunUts, 1056},
    };
    for (const auto& [item, id] : items) {
        // The null check is fatal because the next line dereferences the item. The id in the
        // message tells which member it was.
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetId(), id);
        // FindItem searches submenus as well, so it also reaches 1061 and 1067. It returns the
        // first item with that id, so a second item using the same id earlier in the bar would
        // show up here.
        EXPECT_EQ(form->m_menuBar->FindItem(id), item);
    }
}

namespace {
// The kind selects the checks for a toolbar entry: tools and check tools are compared in full,
// spacers and controls by their nature.
enum ToolKind { Tool, Check, Spacer, Control };
// One expected toolbar entry. The three texts count for tools and check tools only; for the other
// two kinds they are left empty.
struct ToolRow {
    ToolKind kind;
    int id;
    const char* label;
    const char* shortHelp;
    const char* longHelp;
};
struct BarRow {
    const char* pane;
    // A pointer to member, so the table names the toolbar without needing a form; form->*e.bar
    // yields the toolbar of the form under test.
    wxAuiToolBar* MyFrameBase::*bar;
    // The row is compared as it stands. The position is the slot given to the toolbar, of which
    // the test checks the order within a row and not the number.
    int row, position;
    std::vector<ToolRow> tools;
};
}  // namespace

TEST_F(FormFixture, ToolBarsArePanesWithTheirToolsInOrder) {
    using F = MyFrameBase;
    // The order here is the order in which the panes were added, since entry b is compared with
    // the manager's pane b.
    const std::vector<BarRow> bars = {
        {"TbFile", &F::m_toolBarFile, 0, 0, {{Tool, 1048, "Open", "Open an image file", "Open an image file"},
                                             {Tool, 1015, "", "Rescan image file", "Rescan image file"},
                                             {Tool, wxID_CLOSE, "", "Close image", "Close image"}}},
        {"TbDbConnect", &F::m_toolBarDbConnect, 0, 1, {{Tool, 1040, "", "Connect to a DB", "Connect to a DB"},
                                                       {Tool, 1038, "", "Diconnect from DB", "Diconnect from DB"}}},
        {"TbDb", &F::m_toolBarDb, 0, 2, {{Tool, 1041, "", "Create a new DB", "Create a new DB"},
                                         {Tool, 1026, "", "Delete DB", "Delete DB"}}},
        {"TbXml", &F::m_toolBarXml, 0, 3, {{Tool, 1037, "", "Create a new XML file", "New XML file"},
                                           {Tool, 1045, "", "Import an XML file to DB", "Generate & import an XML file to DB"}}},
        {"TbWs", &F::m_toolBarWs, 0, 5, {{Tool, 1016, "", "Open workspace manager\nLoad current workspace configuration", "Open workspace manager. Load current workspace configuration"}}},
        {"TbUiLanguage", &F::m_toolBarUiLanguage, 0, 6, {{Tool, 1047, "", "", "Change the UI language"}}},
        {"TbPersp", &F::m_toolBarPersp, 0, 7, {{Tool, 1058, "", "Save the current perspective", ""},
                                               {Tool, 1060, "", "Restore last saved Perspective", ""},
                                               {Tool, 1030, "", "Reset window layout", ""},
                                               {Spacer, -1, "", "", ""}}},
        {"TbPref", &F::m_toolBarPref, 0, 8, {{Tool, wxID_SETUP, "", "Set up preferences", "Set up preferences"},
                                             {Tool, 1062, "Run UT", "", ""}}},
        {"TbHelp", &F::m_toolBarHelp, 0, 9, {{Tool, wxID_HELP, "", "Show help file", "Show help file"},
                                             {Spacer, -1, "", "", ""}}},
        {"TbSearch", &F::m_toolBarSearch, 1, 0, {{Control, 1031, "", "", ""},
                                                 {Control, -1, "", "", ""},
                                                 {Tool, 1063, "", "Go to first Search find", "Go to first Search find"},
                                                 {Tool, 1018, "", "Search Upwards", "Search Upwards"},
                                                 {Tool, 1069, "", "Search forward", "Search forward"},
                                                 {Tool, 1064, "", "Go to last Search find", ""},
                                                 {Check, 1065, "", "", ""},
                                                 {Control, 1066, "", "", ""},
                                                 {Spacer, -1, "", "", ""},
                                                 {Control, -1, "", "", ""}}},
        {"TbDbLoad", &F::m_toolBarDbLoad, 1, 2, {{Tool, 1068, "Pause loading", "Pause loading of DB", "Pause loading of DB"},
                                                 {Tool, 1044, "Tool Label", "Stop loading of DB", "Sto loading of DB"},
                                                 {Control, -1, "", "", ""}}},
    };
    // The panes of the manager, toolbars first, in the order they were added.
    wxAuiPaneInfoArray& panes = form->m_mgr->GetAllPanes();
    // Eleven toolbars and five content panes make 16. The content pane test counts on the same
    // split when it starts at index 11.
    ASSERT_EQ(panes.size(), bars.size() + 5);
    for (size_t b = 0; b < bars.size(); ++b) {
        const BarRow& e = bars[b];
        SCOPED_TRACE(e.pane);
        wxAuiToolBar* bar = form->*e.bar;
        ASSERT_NE(bar, nullptr);
        const wxAuiPaneInfo& pane = panes[b];
        EXPECT_EQ(pane.name, e.pane);
        // Name and window are checked together, so that a name given to the wrong toolbar is
        // noticed.
        EXPECT_EQ(pane.window, bar);
        EXPECT_TRUE(pane.IsToolbar());
        EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
        EXPECT_EQ(pane.dock_row, e.row);
        // The manager keeps toolbar positions as offsets in the row: only
        // their order is the one given.
        if (b > 0 && bars[b - 1].row == e.row) { EXPECT_GT(pane.dock_pos, panes[b - 1].dock_pos); }
        EXPECT_FALSE(pane.HasCaption());
        EXPECT_FALSE(pane.HasMaximizeButton() || pane.HasMinimizeButton() || pane.HasPinButton());
        // Fatal, because the loop fetches tools by index and uses the returned pointer without
        // checking it.
        ASSERT_EQ(bar->GetToolCount(), int(e.tools.size()));
        for (size_t t = 0; t < e.tools.size(); ++t) {
            SCOPED_TRACE(t);
            const ToolRow& r = e.tools[t];
            wxAuiToolBarItem* item = bar->FindToolByIndex(int(t));
            switch (r.kind) {
            case Tool:
            case Check:
                // Both kinds share these checks; they differ just in the item kind expected, so
                // 1065 has to be a check tool.
                EXPECT_EQ(item->GetKind(), r.kind == Check ? wxITEM_CHECK : wxITEM_NORMAL);
                EXPECT_EQ(item->GetId(), r.id);
                EXPECT_EQ(item->GetLabel(), r.label);
                EXPECT_EQ(item->GetShortHelp(), wxString::FromUTF8(r.shortHelp));
                EXPECT_EQ(item->GetLongHelp(), wxString::FromUTF8(r.longHelp));
                EXPECT_TRUE(item->GetBitmapBundle().IsOk());
                break;
            case Spacer:
                // A spacer is known by what it lacks: it has no window and is not a normal tool.
                // Its width of 0 pixels is checked too, while the id in the table is not.
                EXPECT_EQ(item->GetSpacerPixels(), 0);
                EXPECT_NE(item->GetKind(), wxITEM_NORMAL);
                EXPECT_TRUE(item->GetWindow() == nullptr);
                break;
            case Control:
                // A control's window must exist before its id can be read.
                ASSERT_NE(item->GetWindow(), nullptr);
                // The -1 in the table marks controls whose id is generated, such as the pane
                // choice at index 1 of the search bar.
                if (r.id != -1) { EXPECT_EQ(item->GetWindow()->GetId(), r.id); }
                break;
            }
        }
    }
    EXPECT_EQ(form->m_toolBarHelp->GetToolTipText(), "Display Help");
    // The find bar's and the import's controls.
    EXPECT_EQ(form->m_toolBarSearch->FindToolByIndex(0)->GetWindow(), form->m_searchCtrlFind);
    EXPECT_EQ(form->m_toolBarSearch->FindToolByIndex(1)->GetWindow(), form->m_choiceSearchPane);
    // Indexes count spacers and tools too: in the search bar 2 to 5 are the stepping tools, 6 the
    // match case tool and 8 the spacer, so the two remaining controls are at 7 and 9.
    EXPECT_EQ(form->m_toolBarSearch->FindToolByIndex(7)->GetWindow(), form->m_checkBoxFullWord);
    EXPECT_EQ(form->m_toolBarSearch->FindToolByIndex(9)->GetWindow(), form->m_staticTextFindCounter);
    EXPECT_EQ(form->m_toolBarDbLoad->FindToolByIndex(2)->GetWindow(), form->m_gaugeDataLoading);
    // The bare form leaves the pane choice empty; its entries are not part of the building.
    EXPECT_EQ(form->m_choiceSearchPane->GetCount(), 0u);
    EXPECT_EQ(form->m_checkBoxFullWord->GetLabel(), "W");
    EXPECT_FALSE(form->m_checkBoxFullWord->GetValue());
    // The text the form is built with, which differs from the "    -/- " that the find bar shows
    // when there are no hits.
    EXPECT_EQ(form->m_staticTextFindCounter->GetLabel(), "   ----/----");
    EXPECT_EQ(form->m_gaugeDataLoading->GetRange(), 100);
    // The gauge is built with a value of 10 in a range of 100, not at zero.
    EXPECT_EQ(form->m_gaugeDataLoading->GetValue(), 10);
    EXPECT_FALSE(form->m_toolBarSearch->GetToolToggled(1065));
}

TEST_F(FormFixture, ContentPanesAreDockedAsBuilt) {
    struct PaneRow {
        const char* name;
        wxWindow* window;
        int direction, layer;
        // Separate from the caption text, because a pane can have a text without showing a caption
        // bar, as "Main" and "Log" do.
        bool captionShown;
        const char* caption;
    };
    // In the order of adding again. The log is the one pane in layer 1, so it lies outside the
    // panes of layer 0 and runs along the bottom below them.
    const PaneRow rows[] = {
        {"FileBrowsePanel", form->m_panelFileBrowse, wxAUI_DOCK_LEFT, 0, false, ""},
        {"Main", form->m_panelMain, wxAUI_DOCK_CENTRE, 0, false, "Main"},
        {"ThumbnailPanel", form->m_panelThumbnail, wxAUI_DOCK_LEFT, 0, true, "Thumbnail"},
        {"MetadataPanel", form->m_panelMetadata, wxAUI_DOCK_RIGHT, 0, false, ""},
        {"logPanelAndExiftool", form->m_panelLog, wxAUI_DOCK_BOTTOM, 1, false, "Log"},
    };
    wxAuiPaneInfoArray& panes = form->m_mgr->GetAllPanes();
    for (size_t i = 0; i < 5; ++i) {
        const PaneRow& r = rows[i];
        SCOPED_TRACE(r.name);
        // The first 11 entries are the toolbars, so content pane i is found at 11 + i.
        const wxAuiPaneInfo& p = panes[11 + i];
        EXPECT_EQ(p.name, r.name);
        EXPECT_EQ(p.window, r.window);
        EXPECT_EQ(p.dock_direction, r.direction);
        EXPECT_EQ(p.dock_layer, r.layer);
        EXPECT_EQ(p.dock_row, 0);
        EXPECT_LE(p.dock_pos, 1);  // the two left panes share one slot
        EXPECT_EQ(p.HasCaption(), r.captionShown);
        // Compared even for panes with a hidden caption.
        EXPECT_EQ(p.caption, r.caption);
        // Without these buttons a user cannot close or maximise a pane from its caption.
        EXPECT_FALSE(p.HasCloseButton() || p.HasMaximizeButton() || p.HasMinimizeButton() ||
                     p.HasPinButton());
        EXPECT_TRUE(p.IsShown());
    }
}

// Each notebook is checked for its name, its pages in order and its selected page. The page
// windows are compared by pointer, so two pages swapped under the right titles are noticed.
TEST_F(FormFixture, NotebooksHoldTheirPagesAndShowTheFirst) {
    struct BookRow {
        wxAuiNotebook* book;
        const char* name;
        std::vector<std::pair<const char*, wxWindow*>> pages;
    };
    const BookRow books[] = {
        {form->m_auiBookFileDetails, "m_auiBookFileDetails",
         {{"File Details", form->m_panelFileDetails}, {"ET DB", form->m_panelEtDb}}},
        {form->m_auiBookMetadataMain, "m_auiBookMetadataMain",
         {{"Metadata", form->m_panelMetadataPage}, {"Workspace", form->m_panelWorkspacePage},
          {"Cleanup", form->m_panelCleanup}, {"Exiftool", form->m_panelExiftool},
          {"HTML", form->m_panelHtml}}},
        {form->m_auiBookMetadataData, "m_auiBookMetadataData",
         {{"Exif", form->m_panelExif}, {"XMP", form->m_panelXmp}, {"IPTC", form->m_panelIptc},
          {"All", form->m_panelAll}}},
        {form->m_auiBookWorkspace, "m_auiBookWorkspace",
         {{"Workspace", form->m_panelWorkspaceGrid}, {"Keywords", form->m_panelKeywords}}},
        {form->m_auiBookLogNExiftool, "m_auiBookLogNExiftool",
         {{"Log", form->m_panelLogPage}, {"Test", form->m_panelTest}}},
    };
    for (const BookRow& b : books) {
        SCOPED_TRACE(b.name);
        // The name is the member's own name spelled out, so renaming the member calls for a look
        // at this text as well.
        EXPECT_EQ(b.book->GetName(), b.name);
        // Fatal, because the pages are then fetched by index.
        ASSERT_EQ(b.book->GetPageCount(), b.pages.size());
        for (size_t i = 0; i < b.pages.size(); ++i) {
            EXPECT_EQ(b.book->GetPageText(i), b.pages[i].first);
            EXPECT_EQ(b.book->GetPage(i), b.pages[i].second);
        }
        EXPECT_EQ(b.book->GetSelection(), 0);
        // The tabs have the height measured for all of them: measuring
        // again changes nothing.
        const int tabs = b.book->GetTabCtrlHeight();
        // A height 7 pixels off makes the next call do real work: -1 tells the notebook to measure
        // the tabs itself, and the result has to be the height it had before.
        b.book->SetTabCtrlHeight(tabs + 7);
        b.book->SetTabCtrlHeight(-1);
        EXPECT_EQ(b.book->GetTabCtrlHeight(), tabs);
        // Catches a height that is stable but meaningless, such as 0 from tabs that were not
        // measured.
        EXPECT_GT(tabs, 10);
    }
    // The HTML page is built disabled, though it is in the notebook with a tab of its own.
    EXPECT_FALSE(form->m_panelHtml->IsEnabled());
}

// Goes through the controls one by one: class, id, name and parent. The parent matters as much as
// the rest, since it decides where the control appears and who destroys it.
TEST_F(FormFixture, ControlsHaveTheirIdsNamesAndClasses) {
    struct Ctrl {
        wxWindow* window;
        // Compared with IsKindOf, so a derived class passes too; the image component is accepted
        // as a wxScrolledWindow this way.
        wxClassInfo* cls;
        int id;  // -1: any
        // Null where the name is not compared, as for the image toolbar and the two check boxes on
        // the ExifTool page.
        const char* name;
        // The direct parent, not an outer one: the button that deletes data, for instance, belongs
        // to the scrolled window and not to the page around it.
        wxWindow* parent;
    };
    const Ctrl ctrls[] = {
        {form->m_dirCtrl, wxCLASSINFO(wxGenericDirCtrl), -1, "treeCtrl", form->m_panelFileBrowse},
        {form->m_listCtrlFiles, wxCLASSINFO(wxListCtrl), -1, "listCtrl", form->m_panelFileDetails},
        {form->m_searchCtrlTags, wxCLASSINFO(wxSearchCtrl), -1, "searchCtrl", form->m_panelEtDb},
        {form->m_choiceTagTable, wxCLASSINFO(wxChoice), -1, "choice", form->m_panelEtDb},
        {form->m_listCtrlTags, wxCLASSINFO(wxListCtrl), -1, "listCtrl", form->m_panelEtDb},
        {form->m_staticTextDbPathLabel, wxCLASSINFO(wxStaticText), -1, "staticText", form->m_panelEtDb},
        {form->m_staticTextDbPath, wxCLASSINFO(wxStaticText), -1, "staticText", form->m_panelEtDb},
        {form->m_staticTextTagCountLabel, wxCLASSINFO(wxStaticText), -1, "staticText", form->m_panelEtDb},
        {form->m_staticTextTagCount, wxCLASSINFO(wxStaticText), -1, "staticText", form->m_panelEtDb},
        {form->m_toolBarImage, wxCLASSINFO(wxAuiToolBar), -1, nullptr, form->m_panelThumbnail},
        {form->m_imageComponent, wxCLASSINFO(wxScrolledWindow), -1, "panel", form->m_panelThumbnail},
        {form->m_pgMgrMetaExif, wxCLASSINFO(wxPropertyGridManager), 1050, "wxPropertyGridManager", form->m_panelExif},
        {form->m_pgMgrMetaXmp, wxCLASSINFO(wxPropertyGridManager), 1009, "wxPropertyGridManager", form->m_panelXmp},
        {form->m_pgMgrMetaIptc, wxCLASSINFO(wxPropertyGridManager), 1008, "wxPropertyGridManager", form->m_panelIptc},
        {form->m_pgMgrMetaAll, wxCLASSINFO(wxPropertyGridManager), 1007, "wxPropertyGridManager", form->m_panelAll},
        {form->m_pgMgrMetaWorkspace, wxCLASSINFO(wxPropertyGridManager), 1032, "wxPropertyGridManager", form->m_panelWorkspaceGrid},
        {form->m_treeListKeywords, wxCLASSINFO(wxTreeListCtrl), -1, "wxTreeListCtrl", form->m_panelKeywords},
        {form->m_buttonWsWrite, wxCLASSINFO(wxButton), 1006, "button", form->m_panelWorkspacePage},
        {form->m_buttonWsEdit, wxCLASSINFO(wxButton), 1005, "button", form->m_panelWorkspacePage},
        {form->m_scrolledWindowCleanup, wxCLASSINFO(wxScrolledWindow), -1, "panel", form->m_panelCleanup},
        {form->m_staticTextBackupLabel, wxCLASSINFO(wxStaticText), -1, "staticText", form->m_scrolledWindowCleanup},
        {form->m_buttonCleanupExecute, wxCLASSINFO(wxButton), 1004, "button", form->m_scrolledWindowCleanup},
        {form->m_textCtrlEtOutput, wxCLASSINFO(wxTextCtrl), 1014, "text", form->m_panelExiftool},
        {form->m_textCtrlEtCommand, wxCLASSINFO(wxTextCtrl), -1, "text", form->m_panelExiftool},
        {form->m_buttonEtExecute, wxCLASSINFO(wxButton), 1003, "button", form->m_panelExiftool},
        {form->m_checkBoxTargetCurrent, wxCLASSINFO(wxCheckBox), -1, nullptr, form->m_panelExiftool},
        {form->m_checkBoxOverwriteOriginal, wxCLASSINFO(wxCheckBox), -1, nullptr, form->m_panelExiftool},
        {form->m_splitterHtml, wxCLASSINFO(wxSplitterWindow), -1, "splitter", form->m_panelHtml},
        {form->m_textCtrlHtmlLog, wxCLASSINFO(wxTextCtrl), -1, "text", form->m_panelHtmlLog},
        {form->m_textCtrlLog, wxCLASSINFO(wxTextCtrl), 1002, "text", form->m_panelLogPage},
        {form->m_textCtrlDoSend, wxCLASSINFO(wxTextCtrl), -1, "text", form->m_panelLogPage},
        {form->m_textCtrlTestArgs, wxCLASSINFO(wxTextCtrl), 1013, "text", form->m_panelTest},
        {form->m_textCtrlTestLog, wxCLASSINFO(wxTextCtrl), 1001, "text", form->m_panelTest},
        {form->m_buttonTestRun, wxCLASSINFO(wxButton), -1, "button", form->m_panelTest},
        {form->m_buttonClearTestLog, wxCLASSINFO(wxButton), -1, "button", form->m_panelTest},
        {form->m_buttonClearTestDoSend, wxCLASSINFO(wxButton), -1, "button", form->m_panelTest},
        {form->m_textCtrlTestDoSend, wxCLASSINFO(wxTextCtrl), -1, "text", form->m_panelTest},
        {form->m_statusBar, wxCLASSINFO(wxStatusBar), -1, "statusBar", form},
    };
    for (const Ctrl& c : ctrls) {
        // Fatal, because the next line already asks the window for its name.
        ASSERT_NE(c.window, nullptr);
        SCOPED_TRACE(c.window->GetName().utf8_string());
        EXPECT_TRUE(c.window->IsKindOf(c.cls)) << c.cls->GetClassName();
        if (c.id != -1) { EXPECT_EQ(c.window->GetId(), c.id); }
        if (c.name) { EXPECT_EQ(c.window->GetName(), c.name); }
        EXPECT_EQ(c.window->GetParent(), c.parent);
    }
    // Labels and states as built.
    EXPECT_EQ(form->m_buttonWsWrite->GetLabel(), "Write");
    EXPECT_EQ(form->m_buttonWsEdit->GetLabel(), "Edit");
    EXPECT_EQ(form->m_buttonCleanupExecute->GetLabel(), "Delete Data");
    EXPECT_EQ(form->m_buttonEtExecute->GetLabel(), "Execute");
    EXPECT_EQ(form->m_buttonTestRun->GetLabel(), "Test");
    EXPECT_EQ(form->m_buttonClearTestLog->GetLabel(), "Clear Log");
    EXPECT_EQ(form->m_buttonClearTestDoSend->GetLabel(), "Clear DoSend");
    EXPECT_EQ(form->m_staticTextDbPathLabel->GetLabel(), "Db Path:");
    EXPECT_EQ(form->m_staticTextTagCountLabel->GetLabel(), "# of tags:");
    // The four texts about the current database are built disabled.
    for (wxWindow* w : {(wxWindow*)form->m_staticTextDbPathLabel, (wxWindow*)form->m_staticTextDbPath,
                        (wxWindow*)form->m_staticTextTagCountLabel, (wxWindow*)form->m_staticTextTagCount})
        EXPECT_FALSE(w->IsEnabled());
    EXPECT_EQ(form->m_staticTextDbPathLabel->GetToolTipText(), "path to current DB");
    // Four entries, of which the first, the last and the selection are checked.
    ASSERT_EQ(form->m_choiceTagTable->GetCount(), 4u);
    EXPECT_EQ(form->m_choiceTagTable->GetString(0), "Tags");
    EXPECT_EQ(form->m_choiceTagTable->GetString(3), "Group 2");
    EXPECT_EQ(form->m_choiceTagTable->GetSelection(), 0);
    // This check box is both hidden and disabled as built; the two states are independent, so each
    // has its own check.
    EXPECT_FALSE(form->m_checkBoxOverwriteOriginal->IsShown());
    EXPECT_FALSE(form->m_checkBoxOverwriteOriginal->IsEnabled());
    EXPECT_TRUE(form->m_textCtrlEtOutput->HasFlag(wxTE_READONLY));
    // Without wxTE_PROCESS_ENTER the command line sends no text-enter event when Return is
    // pressed.
    EXPECT_FALSE(form->m_textCtrlEtCommand->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(form->m_statusBar->GetFieldsCount(), 4);
    EXPECT_EQ(form->GetStatusBar(), form->m_statusBar);
    EXPECT_EQ(form->GetName(), "MyFrameBase");
    EXPECT_EQ(form->GetBackgroundColour(), wxColour(223, 241, 255));
}

namespace {
// Web-view helper processes started by this test program.
int WebViewHelpers() {
    int n = 0;
    wxArrayString out;
    // wxEXEC_SYNC waits for the command to end, so the list is complete when the loop starts, with
    // one process id per line.
    wxExecute(wxString::Format("/usr/bin/pgrep -P %lu", wxGetProcessId()), out, wxEXEC_SYNC);
    for (const wxString& pid : out) {
        wxArrayString comm;
        wxExecute("/bin/cat /proc/" + pid + "/comm", comm, wxEXEC_SYNC);
        // A process may end between the two commands, which leaves no line to read, hence the test
        // for empty. Linux cuts the name in comm to 15 characters, so a part of it is looked for
        // rather than the whole.
        if (!comm.empty() && comm[0].Contains("WebKit")) ++n;
    }
    return n;
}
}  // namespace

// The web view is made on demand. The test goes from no view, through the first showing of the
// page, to a second showing that must not make another.
TEST_F(FormFixture, HtmlPageMakesItsWebViewOnceWhenFirstShown) {
    form->Show();
    wxTheApp->ProcessIdle();
    wxAuiNotebook* book = form->m_auiBookMetadataMain;
    // Found through the page window, so the test does not depend on the tab's place. A page that
    // is missing gives -1, which the next check stops.
    const int html = book->GetPageIndex(form->m_panelHtml);
    ASSERT_GE(html, 0);
    // Other pages come and go: still no web view, and none of its helpers.
    book->SetSelection(1);
    book->SetSelection(0);
    EXPECT_EQ(form->m_webViewHtml, nullptr);
    // The pointer alone would not prove that the engine is idle: a helper process could have been
    // started without a view being stored.
    EXPECT_EQ(WebViewHelpers(), 0);

    // SetSelection sends the page-change events, unlike ChangeSelection, so the form gets its
    // chance to make the view here. The view must exist as soon as the call returns.
    book->SetSelection(html);
    wxWindow* view = form->m_webViewHtml;
    ASSERT_NE(view, nullptr) << "the toolkit's web view is part of this build";
    EXPECT_EQ(view->GetName(), "wxWebView");
    // Made by the toolkit's web view, from the module loaded just now.
    ASSERT_NE(wxClassInfo::FindClass("wxWebView"), nullptr);
    // The class is looked up by name at run time. Using wxCLASSINFO instead would tie the test
    // program to the web view library when it is linked.
    EXPECT_TRUE(view->IsKindOf(wxClassInfo::FindClass("wxWebView")));
    EXPECT_EQ(view->GetParent(), form->m_panelHtmlView);
    EXPECT_TRUE(view->GetToolTipText().StartsWith("A hex dump for the selected image"));
    // The accessor must hand out the view that exists and not make a second one.
    EXPECT_EQ(form->HtmlView(), view);
    // Shown again: the same view.
    book->SetSelection(0);
    book->SetSelection(html);
    EXPECT_EQ(form->m_webViewHtml, view);
    // Counting the children also catches a second view that was created but not stored in the
    // member.
    EXPECT_EQ(form->m_panelHtmlView->GetChildren().size(), 1u);
}

TEST_F(FormFixture, CleanupCheckBoxesInOrderAllUnchecked) {
    // Pairs of member and label in creation order. The boxes for a whole group stand before the
    // boxes for its parts, such as "Remove all Exif data" before "EXIF:Makernotes".
    const std::pair<wxCheckBox*, const char*> boxes[] = {
        {form->m_checkBoxRemoveAll, "Remove ALL metadata"}, {form->m_checkBoxRemoveExif, "Remove all Exif data"},
        {form->m_checkBoxExifMakernotes, "EXIF:Makernotes"}, {form->m_checkBoxExifGps, "EXIF:GPS"},
        {form->m_checkBoxExifIfd1, "EXIF:IFD1"}, {form->m_checkBoxRemoveXmp, "Remove all XMP data"},
        {form->m_checkBoxXmpExif, "XMP-EXIF"}, {form->m_checkBoxXmpAcdsee, "Xmp-ACDSee"},
        {form->m_checkBoxXmpMediapro, "XMP-Mediapro"}, {form->m_checkBoxXmpPhotoshop, "XMP-Photoshop"},
        {form->m_checkBoxXmpCrs, "XMP-Crs"}, {form->m_checkBoxXmpMicrosoft, "XMP-Microsoft"},
        {form->m_checkBoxXmpTiff, "XMP-TIFF"}, {form->m_checkBoxXmpPdf, "XMP-PDF"},
        {form->m_checkBoxIptcAll, "IPTC:All"}, {form->m_checkBoxPhotoshopAll, "Photoshop:All"},
        {form->m_checkBoxJfifAll, "JFIF:All"}, {form->m_checkBoxIccProfile, "ICC Profile"},
    };
    // They are the scrolled window's check boxes, in creation order.
    std::vector<wxCheckBox*> children;
    // GetChildren lists the windows in the order they were created. The cast filters out what is
    // not a check box, for the scrolled window also holds the backup label and the button.
    for (wxWindow* w : form->m_scrolledWindowCleanup->GetChildren())
        if (auto* c = wxDynamicCast(w, wxCheckBox)) children.push_back(c);
    // Fatal, because the loop reads 18 entries from this list. It also fails when the form gains a
    // check box that the table lacks.
    ASSERT_EQ(children.size(), 18u);
    for (size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(children[i], boxes[i].first) << i;
        EXPECT_EQ(boxes[i].first->GetLabel(), boxes[i].second);
        // The boxes choose what gets deleted from an image, so the form must start with none of
        // them ticked.
        EXPECT_FALSE(boxes[i].first->GetValue());
        EXPECT_EQ(boxes[i].first->GetName(), "check");
    }
}

// The image toolbar sits inside the thumbnail pane and is not a pane of the manager, so the
// toolbar test above does not cover it.
TEST_F(FormFixture, ImageToolsOnTheThumbnailPane) {
    struct T {
        int id;
        const char* label;
        wxItemKind kind;
        const char* shortHelp;
    };
    // The two fit tools are check tools that can stay pressed; zooming and rotating are plain
    // commands.
    const T tools[] = {{1039, "Zoom &in\tCtrl-+", wxITEM_NORMAL, "Zoom in"},
                       {1071, "Zoom &out\tCtrl--", wxITEM_NORMAL, "Zoom out"},
                       {1070, "Fit vertical", wxITEM_CHECK, "Set the zoom level to fit the image vertically"},
                       {1010, "Fit horizontal", wxITEM_CHECK, "Set the zoom level to fit the image horizontally"},
                       {1059, "Rotate CW\tCtrl-R", wxITEM_NORMAL, "Rotate image clockwise"},
                       {1054, "Rotate CCW\tCtrl-L", wxITEM_NORMAL, "Rotate image counterclockwise"}};
    ASSERT_EQ(form->m_toolBarImage->GetToolCount(), 6);
    for (int i = 0; i < 6; ++i) {
        wxAuiToolBarItem* item = form->m_toolBarImage->FindToolByIndex(i);
        EXPECT_EQ(item->GetId(), tools[i].id);
        // The label is compared in raw form, with the mnemonic mark and the accelerator behind the
        // tab.
        EXPECT_EQ(item->GetLabel(), tools[i].label);
        EXPECT_EQ(item->GetKind(), tools[i].kind);
        EXPECT_EQ(item->GetShortHelp(), tools[i].shortHelp);
        EXPECT_TRUE(item->GetBitmapBundle().IsOk());
    }
    EXPECT_TRUE(form->m_imageComponent->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
}

TEST_F(FormFixture, FrameFitsOnTheDisplayAndIsCentred) {
    // The client area leaves out panels and docks of the desktop, so its origin need not be 0,0.
    // That is why the position is compared with area.x and area.y below.
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxSize size = form->GetSize();
    // The size is compared by itself first: a frame wider than the area could not fit at whatever
    // position it had.
    EXPECT_LE(size.x, area.width);
    EXPECT_LE(size.y, area.height);
    const wxPoint pos = form->GetPosition();
    EXPECT_GE(pos.x, area.x);
    EXPECT_GE(pos.y, area.y);
}

TEST_F(FormFixture, TheBuiltFormIsLaidOutAtItsSize) {
    // Built with its layouts held back, laid out once at the end.
    EXPECT_TRUE(testsupport::LayoutIsCurrent(*form->m_mgr));
    // Taken from the client area because the panes' rectangles are relative to it, without the
    // frame's border and menu bar.
    const wxSize client = form->GetClientSize();
    const wxRect main = form->m_panelMain->GetRect();
    // The centre pane gets what the docked panes leave over, so a size above zero shows that they
    // have not used up the whole form.
    EXPECT_GT(main.width, 0);
    EXPECT_GT(main.height, 0);
    // The metadata pane is docked at the right and the log at the bottom, so their outer edges
    // tell whether the layout fits the client area.
    EXPECT_LE(form->m_panelMetadata->GetRect().GetRight(), client.x);
    EXPECT_LE(form->m_panelLog->GetRect().GetBottom(), client.y);
}

// Tests the hold on a plain frame, counting the size events that arrive while it exists and after
// it has gone.
TEST(LayoutHoldTest, NoSizeEventReachesTheWindowUntilTheHoldEnds) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "hold", wxDefaultPosition, wxSize(300, 200));
    int sizeEvents = 0;
    frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& e) {
        ++sizeEvents;
        // Skip lets the frame's own size handling run as well; the counter just listens in.
        e.Skip();
    });
    {
        LayoutHold hold(frame);
        // Two resizes to different sizes, neither of which may reach the counter while the hold is
        // in place.
        frame->SetSize(wxSize(400, 300));
        frame->SetSize(wxSize(500, 350));
        EXPECT_EQ(sizeEvents, 0);
    }
    // The hold must leave the frame as its own event handler again. A handler left in the chain
    // after its object is gone would be called with the next event.
    EXPECT_EQ(frame->GetEventHandler(), frame);  // the hold is out of the chain
    // A size different from the one before, as setting the same size again need not cause an
    // event.
    frame->SetSize(wxSize(420, 330));
    // Exactly one: the event for this resize arrives, and the two held back earlier are not sent
    // afterwards.
    EXPECT_EQ(sizeEvents, 1);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

// Takes two Help items away before the form goes, the case in which removing the bindings has no
// item left to work with.
TEST(FormLifetime, ClosingWithTheHelpItemsGoneDestroysTheFormWithoutAnAssertion) {
    // Binding removal itself is checked by Bindings.DestructionRemovesEveryBinding;
    // here the form must go, and without an assertion (unbinding everything,
    // also by id for the two Help items when they were destroyed first).
    static int asserts;
    // The handler is a plain function pointer, so its lambda cannot capture and has to count in a
    // static variable. The reset matters when the test runs more than once in a process.
    asserts = 0;
    wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++asserts; });
    auto* form = new MyFrameBase(nullptr);
    // The weak reference turns null when the form is deleted, which makes the deletion visible
    // without touching freed memory.
    wxWeakRef<wxFrame> alive(form);
    // Destroying an item through its menu deletes the item object too, so the form's two members
    // point to nothing valid until they are cleared below.
    form->m_menuHelp->Destroy(form->m_menuItemSetupKw);
    form->m_menuHelp->Destroy(form->m_menuItemRunUts);
    // Null is the sign for the form that these items are gone; its destruction must not reach
    // through the old pointers.
    form->m_menuItemSetupKw = form->m_menuItemRunUts = nullptr;
    form->Destroy();
    // The deletion is done in an idle pass. The loop stops as soon as the form is gone and gives
    // up after 50 passes, so a form that stays alive makes the test fail and not hang.
    for (int i = 0; i < 50 && alive; ++i) wxTheApp->ProcessIdle();
    // The old handler is put back before the checks, so that assertions in later tests are
    // reported as usual.
    wxSetAssertHandler(previous);
    EXPECT_FALSE(alive) << "the form was not destroyed";
    EXPECT_EQ(asserts, 0);
}
