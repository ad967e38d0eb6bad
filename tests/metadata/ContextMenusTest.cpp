// The context menus of the pages, panes and file list: which items each
// holds, and what the items do, read back from the display's clipboard.
#include "WsDialogTestSupport.h"

#include "metadata/ContextMenuBitmaps.h"
#include "metadata/ContextMenus.h"
#include "platform/MenuPictures.h"
#include "workspace/WsEditLogic.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWsManagerDlg.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

using wsdlg::Drive;
using wsdlg::Entry;

namespace {

wxString Clipboard() { return testsupport::ClipboardText(); }
void SetClipboard(const wxString& text) { testsupport::SetClipboardText(text); }

// Takes the menus the builders show (instead of showing them), records
// their items and place, and chooses an item the way a click does.
struct ShownMenus {
    // One entry is added for each popup the builders ask for, so an empty vector means that no
    // menu was shown at all.
    std::vector<std::vector<int>> menus;  // item ids, 0 for separators
    // Runs parallel to menus: places[i] is where menus[i] was to open.
    std::vector<wxPoint> places;
    // With 0 the hook only records. That value is free for the purpose because 0 stands for
    // separators in the lists and so is not used as an item id here.
    int choose = 0;
    // The hook that was in place before this object. The destructor puts it back, so a test's
    // recording ends with its scope.
    CtxPopupHook old;
    ShownMenus() {
        // The lambda keeps a pointer to this object, so the object must stay at its address for as
        // long as the hook is set. The tests meet this by using it as a plain local variable and
        // not copying it.
        old = CtxSetPopupHook([this](MyFrame* f, wxMenu* m, const wxPoint& at) {
            std::vector<int> ids;
            for (std::size_t i = 0; i < m->GetMenuItemCount(); ++i) {
                wxMenuItem* item = m->FindItemByPosition(i);
                // Separators are noted as 0 so that one comparison checks both items and layout.
                // An item, a separator and an item read as {6009, 0, 6010}.
                ids.push_back(item->IsSeparator() ? 0 : item->GetId());
            }
            // Recording comes before choosing, so the lists already hold this menu when the chosen
            // item's handler runs.
            menus.push_back(ids);
            places.push_back(at);
            if (choose) {
                // The event goes to the frame from inside the hook, while the builder's call is
                // still running. This matters because a menu's handlers answer only while it is
                // shown; an event sent after the builder has returned would find none.
                wxCommandEvent ev(wxEVT_MENU, choose);
                ev.SetEventObject(m);
                f->ProcessWindowEvent(ev);
            }
        });
    }
    ~ShownMenus() { CtxSetPopupHook(old); }
};

// In this table the state changes only the Workspace menu. Item 6013 needs an open image, and 6011
// needs an open image and a default: image with default gives {6011, 6012, 0, 6013, 6014}, while a
// default without an image gives {6012, 0, 6014}. Whether a menu such as Exif opens at all without
// an image is decided by the frame's builders, not by CtxBuildMenu, and is checked in
// EachBuilderShowsItsMenuOnlyWhenItsConditionHolds.
TEST(ContextMenuTable, EachMenuHoldsItsItemsForTheState) {
    struct Case {
        CtxMenu menu;
        bool image, hasDefault;
        std::vector<int> ids;  // 0: separator
    } cases[] = {
        {CtxMenu::All, false, false, {6009, 0, 6010}},
        {CtxMenu::Exif, true, false, {6002, 0, 6003, 0, 6004}},
        {CtxMenu::Xmp, true, false, {6005, 0, 6006}},
        {CtxMenu::Iptc, true, false, {6007, 0, 6008}},
        {CtxMenu::Workspace, true, true, {6011, 6012, 0, 6013, 6014}},
        {CtxMenu::Workspace, true, false, {6012, 0, 6013, 6014}},
        {CtxMenu::Workspace, false, true, {6012, 0, 6014}},
        {CtxMenu::Workspace, false, false, {6012, 0, 6014}},
        {CtxMenu::Log, false, false, {6000, 6001}},
        {CtxMenu::DoSend, false, false, {6017}},
        {CtxMenu::EtOutput, false, false, {6018}},
        {CtxMenu::FilesList, false, false, {6019}},
    };
    for (const Case& c : cases) {
        CtxState s;
        s.imageOpen = c.image;
        s.hasDefault = c.hasDefault;
        // The menu is never attached to a window, so the test owns it and has to delete it.
        std::unique_ptr<wxMenu> menu(CtxBuildMenu(c.menu, s));
        // The count is asserted first because the loop looks items up by position; with fewer
        // items than expected it would work on a null item.
        ASSERT_EQ(menu->GetMenuItemCount(), c.ids.size()) << int(c.menu);
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            wxMenuItem* item = menu->FindItemByPosition(i);
            if (!c.ids[i]) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetId(), c.ids[i]);
            // The item without a handler cannot be chosen.
            EXPECT_EQ(item->IsEnabled(), c.ids[i] != 6004) << c.ids[i];
        }
    }
    // A default state is enough here, since the All menu is the same without an image or a
    // default.
    std::unique_ptr<wxMenu> all(CtxBuildMenu(CtxMenu::All, CtxState()));
    EXPECT_EQ(all->FindItem(6009)->GetItemLabelText(), "Add tag to workspace");
    EXPECT_TRUE(all->FindItem(6009)->GetBitmap().IsOk());
    EXPECT_TRUE(all->FindItem(6010)->GetBitmap().IsOk());
}

namespace {
// Whether two pictures have the same size, pixels and transparency.
bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    // An invalid picture equals nothing, not even another invalid one, so a missing picture cannot
    // pass as a match.
    if (!x.IsOk() || !y.IsOk() || x.GetSize() != y.GetSize()) return false;
    const int n = x.GetWidth() * x.GetHeight();
    for (int i = 0; i < n; ++i) {
        // One running index is split into column and row. At a width of 16, i = 35 gives column 3
        // in row 2.
        const int px = i % x.GetWidth(), py = i / x.GetWidth();
        // Transparency is compared as a yes or no through wxImage's default threshold, so two
        // alpha values on the same side of it count as equal. Colours are compared even where a
        // pixel is transparent.
        if (x.GetRed(px, py) != y.GetRed(px, py) || x.GetGreen(px, py) != y.GetGreen(px, py) ||
            x.GetBlue(px, py) != y.GetBlue(px, py) || x.IsTransparent(px, py) != y.IsTransparent(px, py))
            return false;
    }
    return true;
}
}  // namespace

TEST(ContextMenuTable, ItemsCarryTheBuiltInPicturesTheirTableNames) {
    const char* const names[] = {"add", "copy", "write"};
    for (const char* name : names) {
        const wxBitmap& picture = ContextMenuBitmap(name);
        ASSERT_TRUE(picture.IsOk()) << name;
        EXPECT_EQ(picture.GetSize(), wxSize(16, 16)) << name;
    }
    // The table check below compares pixels, so it can tell a wrong picture from the right one
    // only if the pictures differ. A name that is not known has to give an invalid bitmap and not
    // some fallback picture.
    EXPECT_FALSE(SamePicture(ContextMenuBitmap("add"), ContextMenuBitmap("copy")));
    EXPECT_FALSE(SamePicture(ContextMenuBitmap("copy"), ContextMenuBitmap("write")));
    EXPECT_FALSE(ContextMenuBitmap("no such picture").IsOk());

    struct Case {
        CtxMenu menu;
        int id;
        const char* picture;  // null: the item shows none
    } cases[] = {
        {CtxMenu::All, 6009, "add"},       {CtxMenu::All, 6010, "copy"},        {CtxMenu::Exif, 6002, "add"},
        {CtxMenu::Exif, 6003, "copy"},     {CtxMenu::Exif, 6004, "write"},      {CtxMenu::Xmp, 6005, "add"},
        {CtxMenu::Xmp, 6006, "copy"},      {CtxMenu::Iptc, 6007, "add"},        {CtxMenu::Iptc, 6008, "copy"},
        {CtxMenu::Workspace, 6011, nullptr}, {CtxMenu::Workspace, 6012, nullptr}, {CtxMenu::Workspace, 6013, nullptr},
        {CtxMenu::Workspace, 6014, nullptr}, {CtxMenu::Log, 6000, nullptr},       {CtxMenu::Log, 6001, nullptr},
        {CtxMenu::DoSend, 6017, nullptr},  {CtxMenu::EtOutput, 6018, nullptr},  {CtxMenu::FilesList, 6019, nullptr},
    };
    // Both flags are set so that each item of the table is present in its menu; 6011, for example,
    // would be left out without the default.
    CtxState everything;
    everything.imageOpen = true;
    everything.hasDefault = true;
    // Gives SetupBitmaps a window to work with. The frame is never shown.
    wxFrame owner(nullptr, wxID_ANY, "owner");
    for (const Case& c : cases) {
        std::unique_ptr<wxMenu> menu(CtxBuildMenu(c.menu, everything));
        menu->SetupBitmaps(&owner);  // as showing it as a popup does
        wxMenuItem* item = menu->FindItem(c.id);
        ASSERT_TRUE(item) << c.id;
        // Items without a picture are checked on both levels: the wxMenuItem holds no bitmap, and
        // the native item shows none.
        if (!c.picture) {
            EXPECT_FALSE(item->GetBitmap().IsOk()) << c.id;
            EXPECT_FALSE(platform::MenuItemShowsPicture(item)) << c.id;
            continue;
        }
        ASSERT_TRUE(item->GetBitmap().IsOk()) << c.id;
        // GTK shows it (it hides a menu item's picture unless asked).
        EXPECT_TRUE(platform::MenuItemShowsPicture(item)) << c.id;
        // Pixels are compared because the item may hand back a bitmap object of its own.
        EXPECT_TRUE(SamePicture(item->GetBitmap(), ContextMenuBitmap(c.picture))) << c.id << " " << c.picture;
    }
}

// Adds a loaded, tagged image to the frame fixture. Most tests call the frame's handlers directly
// with an event they made themselves, so the handler takes its row from the selection or from the
// context members the test has set, not from a real click.
class ContextMenus : public wsdlg::FrameTest {
protected:
    // Loads a tagged image into the pages.
    void OpenTaggedImage() {
        // The two Subject values make a list row, while Artist and Title give plain text rows; the
        // copy test needs both kinds. A failing ASSERT in here ends only this helper and not the
        // calling test, so callers still check the row they ask for.
        img = dir + "/tagged.jpg";
        ASSERT_TRUE(testsupport::MakeImage(img));
        ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-IFD0:Artist=Ann Example", "-XMP-dc:Subject=alpha",
                                         "-XMP-dc:Subject=beta", "-XMP-dc:Title=Line one", img})
                      .exitCode,
                  0);
        frame->OpenImageFile(img);
        // Checked straight after the call, without pumping events, so the image and its All page
        // have to be in place when OpenImageFile returns.
        ASSERT_TRUE(frame->m_bImageOpen);
        ASSERT_TRUE(frame->m_pgPageAll);
    }
    // The All page's row whose name ends with `tag`.
    wxPGProperty* AllRow(const wxString& tag) {
        // The colon is part of the match: "Artist" finds "IFD0:Artist" but not a tag whose name
        // merely ends in Artist. The first match wins whatever its group, and null is returned if
        // there is none.
        for (auto it = frame->m_pgPageAll->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            if ((*it)->GetName().EndsWith(":" + tag)) return *it;
        return nullptr;
    }
    wxString img;
};

TEST_F(ContextMenus, ValueCopiesOfTheAllPageTakeTextAndRefuseLists) {
    OpenTaggedImage();
    wxPGProperty* artist = AllRow("Artist");
    ASSERT_TRUE(artist);
    frame->m_pgMgrMetaAll->SelectProperty(artist);
    // A marker text shows whether the handler wrote to the clipboard. It must be gone after the
    // text row and still be there after the list row.
    SetClipboard("before");
    wxCommandEvent ev(wxEVT_MENU, 6010);
    frame->OnContext2ClipboardAll(ev);
    EXPECT_EQ(Clipboard(), "Ann Example");

    // Two subjects make the row's value an arrstring, which the copy refuses: a message names the
    // type and the clipboard keeps its text.
    wxPGProperty* subject = AllRow("Subject");
    ASSERT_TRUE(subject);
    frame->m_pgMgrMetaAll->SelectProperty(subject);
    SetClipboard("before");
    frame->OnContext2ClipboardAll(ev);
    EXPECT_EQ(Clipboard(), "before");
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Unknown type: arrstring");
}

// A row's text is copied as it is: a backslash stays a backslash.
TEST_F(ContextMenus, TheWorkspaceCopyTakesTheRowsTextAsItIs) {
    g_workspaceEntries = {Entry("Title", "Title", "XMP-dc", "String")};
    frame->UpdateMainWorkspace();
    wxPGProperty* row = frame->m_pgPageWorkspace->GetPropertyByName("Title");
    ASSERT_TRUE(row);
    // The first text holds a backslash followed by the letter n (13 characters), the second a real
    // line break (12 characters), and the third ends in a backslash. A copy that escaped or
    // unescaped its text would change at least one of them.
    for (const wxString text : {"first\\nsecond", "first\nsecond", "C:\\dir\\"}) {
        row->SetValueFromString(text);
        // The workspace handlers work on this pointer and not on the selection, so the test sets
        // it and selects nothing.
        frame->m_pWsContextProperty = row;
        wxCommandEvent ev(wxEVT_MENU, 6013);
        frame->OnContextWorkspaceCopy2Clipboard(ev);
        EXPECT_EQ(Clipboard(), text);
    }
}

TEST_F(ContextMenus, CopyPathTakesTheRowUnderTheClick) {
    // The space and the accented letters check that the path reaches the clipboard unquoted and
    // with its characters whole. FromUTF8 keeps the names independent of the locale.
    const wxString folder = testsupport::MakeTempDir("ctx") + wxString::FromUTF8("/a folder \xc3\xa9");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString name = wxString::FromUTF8("pic \xc3\xbc 1.jpg");
    ASSERT_TRUE(testsupport::MakeImage(folder + "/" + name));
    ASSERT_TRUE(testsupport::MakeImage(folder + "/other.jpg"));
    // The folder is passed with a trailing slash, yet the copied path must hold a single slash
    // between folder and name.
    frame->DisplayDirContent(folder + "/");
    long row = -1;
    // The row is looked up by name, so the test does not depend on the list's order. The second
    // image makes a wrong row visible, as it would give another path.
    for (long r = 0; r < frame->m_listCtrlFiles->GetItemCount(); ++r)
        if (frame->m_listCtrlFiles->GetItemText(r, 0) == name) row = r;
    ASSERT_NE(row, -1);
    // Stands in for the right click that would otherwise note the row. The way from a click
    // position to this row is covered by TheFileListMenuCopiesThePathOfTheRowUnderTheClick.
    frame->m_lFilesContextRow = row;
    wxCommandEvent ev(wxEVT_MENU, 6019);
    frame->OnContextCopyPath(ev);
    EXPECT_EQ(Clipboard(), folder + "/" + name);
}

TEST_F(ContextMenus, TheLogCopyTakesTheWholeTextAndAnEmptyLogNothing) {
    frame->m_textCtrlLog->SetValue(wxString::FromUTF8("line one\nline \xc3\xa9 two\n"));
    wxCommandEvent ev(wxEVT_MENU, 6000);
    frame->OnContextCopyLogOut(ev);
    EXPECT_EQ(Clipboard(), wxString::FromUTF8("line one\nline \xc3\xa9 two\n"));
    // The copy event is reused here: the handler is called directly, so the event's id has no part
    // in choosing it.
    frame->OnContextClearLogWindow(ev);
    EXPECT_TRUE(frame->m_textCtrlLog->IsEmpty());
    // With the log now empty, copying must leave the clipboard alone and not replace its text with
    // an empty one.
    SetClipboard("kept");
    frame->OnContextCopyLogOut(ev);
    EXPECT_EQ(Clipboard(), "kept");
}

TEST_F(ContextMenus, AddingFromTheAllPageOpensTheManagerOrSaysTheTagIsThere) {
    OpenTaggedImage();
    wxPGProperty* artist = AllRow("Artist");
    ASSERT_TRUE(artist);
    const wxString rowName = artist->GetName();
    frame->m_pgMgrMetaAll->SelectProperty(artist);
    wxCommandEvent ev(wxEVT_MENU, 6009);

    // The entry's first argument becomes its row name in the workspace. Giving it the All page's
    // full name makes the tag count as already present, so the handler only reports this, in a box
    // and with the same words in the status bar.
    g_workspaceEntries = {Entry(rowName, "Artist", "", "String")};
    frame->OnContext2WorkspaceAll(ev);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Tag: " + rowName + " is already part of the workspace");
    EXPECT_EQ(frame->m_statusBar->GetStatusText(0), testsupport::Boxes().seen[0].message);

    // The earlier message and entry have to go first, or the second call would again stop at the
    // tag being present.
    testsupport::Boxes().Clear();
    g_workspaceEntries.clear();
    wxString query;
    // The dialogs are listed in the order in which they must open: the manager, then the add
    // dialog. The query is read inside the callback because the add dialog exists only while it is
    // being driven.
    wxTEST_DIALOG(frame->OnContext2WorkspaceAll(ev),
                  Drive<MyWorkspaceMgrDlg>([&](MyWorkspaceMgrDlg* d) { return wsdlg::PressOk(d); }),
                  Drive<MyWorkspaceEditorAddDlg>([&](MyWorkspaceEditorAddDlg* a) {
                      query = a->m_textEtTagName->GetValue();
                      a->m_choiceTagType->SetSelection(kWsTypeString);
                      return wsdlg::PressOk(a);
                  }));
    // The add dialog starts with the full row name, such as "IFD0:Artist", but the new entry
    // stores the tag name alone, "Artist", and that is also the name of its workspace row.
    EXPECT_EQ(query, rowName);
    ASSERT_EQ(g_workspaceEntries.size(), 1u);
    EXPECT_EQ(g_workspaceEntries.front().m_sEtTagName.m_wsName, "Artist");
    EXPECT_TRUE(frame->m_pgPageWorkspace->GetPropertyByName("Artist"));
}

TEST_F(ContextMenus, RemoveTagAsksAndThenDropsRowEntryAndPointersIntoIt) {
    g_workspaceEntries = {Entry("Title", "Title", "XMP-dc", "String"), Entry("Artist", "Artist", "IFD0", "String")};
    frame->UpdateMainWorkspace();
    wxPGProperty* row = frame->m_pgPageWorkspace->GetPropertyByName("Title");
    ASSERT_TRUE(row);
    // The row is now referred to from three places: the selection, the context pointer and the hit
    // list. Removing it destroys the property, so a pointer left behind would dangle.
    frame->m_pgMgrMetaWorkspace->SelectProperty(row);
    frame->m_pWsContextProperty = row;
    frame->m_gridHits.push_back(row);
    wxCommandEvent ev(wxEVT_MENU, 6012);
    // The refusal comes first because it must leave the row in place for the second round, which
    // removes it.
    for (int answer : {wxNO, wxYES}) {
        testsupport::Boxes().Clear();
        // The answer is queued before the call, since the confirmation box is opened and answered
        // inside the handler.
        testsupport::Boxes().answers.push_back(answer);
        frame->OnContextWorkspaceRemoveTag(ev);
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
        EXPECT_EQ(testsupport::Boxes().seen[0].message, "Confirm removing Title\nfrom the workspace!");
        // After wxNO nothing may have changed: two entries, no modified mark, both kinds of
        // pointers kept. After wxYES one entry is left, the workspace counts as modified, and the
        // context pointer and the hit list are cleared.
        const bool gone = answer == wxYES;
        EXPECT_EQ(frame->m_pgPageWorkspace->GetPropertyByName("Title") == nullptr, gone);
        EXPECT_EQ(g_workspaceEntries.size(), gone ? 1u : 2u);
        EXPECT_EQ(frame->m_bWorkspaceModified, gone);
        EXPECT_EQ(frame->m_pWsContextProperty == nullptr, gone);
        EXPECT_EQ(frame->m_gridHits.empty(), gone);
    }
    EXPECT_EQ(g_workspaceEntries.front().m_sDisplayName.m_wsName, "Artist");
}

TEST_F(ContextMenus, FillInDefaultSetsTextAndListRowsFromTheDefault) {
    WorkspaceEntry text = Entry("Title", "Title", "XMP-dc", "String");
    text.m_bHasDefault = true;
    text.m_sDefaultValue.m_wsName = "A default";
    WorkspaceEntry list = Entry("Keywords", "Subject", "XMP-dc", "Bag", "L");
    list.m_bHasDefault = true;
    // A list default is stored as one string with "|" between its values, so this one has to fill
    // the row with an array of two strings.
    list.m_sDefaultValue.m_wsName = "one|two";
    g_workspaceEntries = {text, list};
    frame->UpdateMainWorkspace();
    wxCommandEvent ev(wxEVT_MENU, 6011);
    // The rows are fetched only after UpdateMainWorkspace, which builds them from the entries.
    frame->m_pWsContextProperty = frame->m_pgPageWorkspace->GetPropertyByName("Title");
    frame->OnContextWorkspaceFillInDefault(ev);
    EXPECT_EQ(frame->m_pWsContextProperty->GetValueAsString(), "A default");
    frame->m_pWsContextProperty = frame->m_pgPageWorkspace->GetPropertyByName("Keywords");
    frame->OnContextWorkspaceFillInDefault(ev);
    const wxVariant v = frame->m_pWsContextProperty->GetValue();
    ASSERT_EQ(v.GetType(), "arrstring");
    EXPECT_EQ(v.GetArrayString().size(), 2u);
    // This flag is about the set of entries, as the removal test shows. Filling in a row's value
    // leaves the entries as they were, so the flag stays false.
    EXPECT_FALSE(frame->m_bWorkspaceModified);
}

wxPGProperty* FirstRow(wxPropertyGridPage* page) {
    // The default iteration passes over category captions, unlike the wxPG_ITERATE_ALL used by
    // AllRow. Rows without a name are skipped as well, and a page without a named row gives null.
    for (auto it = page->GetIterator(wxPG_ITERATE_DEFAULT); !it.AtEnd(); ++it)
        if (!(*it)->GetName().empty()) return *it;
    return nullptr;
}

TEST_F(ContextMenus, EachBuilderShowsItsMenuOnlyWhenItsConditionHolds) {
    OpenTaggedImage();
    WorkspaceEntry title = Entry("Title", "Title", "XMP-dc", "String");
    title.m_bHasDefault = true;
    g_workspaceEntries = {title, Entry("Artist", "Artist", "IFD0", "String")};
    frame->UpdateMainWorkspace();
    using Ids = std::vector<int>;
    const Ids none;
    // Each case selects a row in prepare and then calls one builder in open. An empty ids list
    // means that the builder must not show a menu, which is different from showing an empty one.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void(wxContextMenuEvent&)> open;
        bool image;
        Ids ids;
    };
    MyFrame* f = frame;
    auto select = [](wxPropertyGridManager* mgr, wxPGProperty* p) {
        // A null row clears the selection, which is how the "All without a row" case gets its
        // state.
        if (p) mgr->SelectProperty(p); else mgr->ClearSelection();
    };
    // The order of the cases matters: they share one workspace, and "Workspace row without an
    // entry" removes the Artist entry for good, so it has to come after the case that still needs
    // it.
    const Case cases[] = {
        {"All without a row", [&] { select(f->m_pgMgrMetaAll, nullptr); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuAll(e); }, false, none},
        {"All", [&] { select(f->m_pgMgrMetaAll, FirstRow(f->m_pgPageAll)); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuAll(e); }, false, Ids{6009, 0, 6010}},
        {"EXIF without an image", [&] { select(f->m_pgMgrMetaExif, FirstRow(f->m_pgPageExif)); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuExif(e); }, false, none},
        {"EXIF", [&] { select(f->m_pgMgrMetaExif, FirstRow(f->m_pgPageExif)); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuExif(e); }, true, Ids{6002, 0, 6003, 0, 6004}},
        {"XMP without an image", [&] { select(f->m_pgMgrMetaXmp, FirstRow(f->m_pgPageXmp)); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuXmp(e); }, false, none},
        {"XMP", [&] { select(f->m_pgMgrMetaXmp, FirstRow(f->m_pgPageXmp)); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuXmp(e); }, true, Ids{6005, 0, 6006}},
        {"Workspace with a default", [&] { select(f->m_pgMgrMetaWorkspace, f->m_pgPageWorkspace->GetPropertyByName("Title")); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuWorkspace(e); }, true, Ids{6011, 6012, 0, 6013, 6014}},
        {"Workspace with a default, no image", [&] { select(f->m_pgMgrMetaWorkspace, f->m_pgPageWorkspace->GetPropertyByName("Title")); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuWorkspace(e); }, false, Ids{6012, 0, 6014}},
        {"Workspace without a default", [&] { select(f->m_pgMgrMetaWorkspace, f->m_pgPageWorkspace->GetPropertyByName("Artist")); },
         [&](wxContextMenuEvent& e) { f->OnContextMenuWorkspace(e); }, true, Ids{6012, 0, 6013, 6014}},
        {"Workspace row without an entry", [&] {
             select(f->m_pgMgrMetaWorkspace, f->m_pgPageWorkspace->GetPropertyByName("Artist"));
             // Artist is the last of the two entries, so this drops its entry while its row stays
             // on the page. The builder finds a selected row that has no entry and must show
             // nothing.
             g_workspaceEntries.pop_back();
         },
         [&](wxContextMenuEvent& e) { f->OnContextMenuWorkspace(e); }, true, none},
        {"log", [] {}, [&](wxContextMenuEvent& e) { f->OnContextMenuLogWindow(e); }, false, Ids{6000, 6001}},
        {"DoSend", [] {}, [&](wxContextMenuEvent& e) { f->OnContextMenuDoSend(e); }, false, Ids{6017}},
        {"ExifTool output", [] {}, [&](wxContextMenuEvent& e) { f->OnContextMenuExiftoolOutput(e); }, false, Ids{6018}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so the lists start empty and the counts below belong to
        // this case alone.
        ShownMenus shown;
        c.prepare();
        // Only the flag is switched; the pages keep the rows of the loaded image. The cases
        // without an image therefore have a row selected and test the flag by itself.
        frame->m_bImageOpen = c.image;
        wxContextMenuEvent ev(wxEVT_CONTEXT_MENU);
        c.open(ev);
        if (c.ids.empty()) {
            EXPECT_TRUE(shown.menus.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(shown.menus.size(), 1u) << c.what;
        EXPECT_EQ(shown.menus[0], c.ids) << c.what;
    }
    // The last case left the flag false although the image is still loaded.
    frame->m_bImageOpen = true;
}

TEST_F(ContextMenus, AChosenItemRunsItsHandlerOnlyWhileItsMenuIsShown) {
    frame->m_textCtrlLog->SetValue("some log");
    {
        ShownMenus shown;
        // Makes the hook send the item's event while OnContextMenuLogWindow is still running, so
        // its handler is bound at that moment.
        shown.choose = 6001;  // "Clear Log window"
        wxContextMenuEvent ev(wxEVT_CONTEXT_MENU);
        frame->OnContextMenuLogWindow(ev);
    }
    EXPECT_TRUE(frame->m_textCtrlLog->IsEmpty());
    frame->m_textCtrlLog->SetValue("stays");
    // The same id sent once the menu is gone must reach no handler. If the builder left its
    // binding behind, this would clear the log.
    wxCommandEvent late(wxEVT_MENU, 6001);
    frame->ProcessWindowEvent(late);
    EXPECT_EQ(frame->m_textCtrlLog->GetValue(), "stays");
}

TEST_F(ContextMenus, TheFileListMenuCopiesThePathOfTheRowUnderTheClick) {
    const wxString folder = testsupport::MakeTempDir("rows");
    // The wanted file stands between two others, so being off by one row in either direction gives
    // a different path.
    for (const char* n : {"a one.jpg", "b two.jpg", "c three.jpg"}) ASSERT_TRUE(testsupport::MakeImage(folder + "/" + n));
    frame->DisplayDirContent(folder + "/");
    wxListCtrl* list = frame->m_listCtrlFiles;
    long row = -1;
    for (long r = 0; r < list->GetItemCount(); ++r)
        if (list->GetItemText(r, 0) == "b two.jpg") row = r;
    ASSERT_NE(row, -1);
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(row, rect));
    ShownMenus shown;
    shown.choose = 6019;
    // Item rectangles are in the list's client coordinates, but a context menu event carries
    // screen coordinates, hence the conversion. The offset of (5, 3) moves the point from the
    // row's corner to its inside.
    wxContextMenuEvent click(wxEVT_CONTEXT_MENU, list->GetId(), list->ClientToScreen(rect.GetPosition() + wxPoint(5, 3)));
    frame->OnFilesListContextMenu(click);
    EXPECT_EQ(Clipboard(), folder + "/b two.jpg");
    // A context menu opened from the keyboard carries wxDefaultPosition instead of a point.
    wxContextMenuEvent keys(wxEVT_CONTEXT_MENU, list->GetId(), wxDefaultPosition);
    // The second popup is only to be recorded; no item is chosen from it.
    shown.choose = 0;
    frame->OnFilesListContextMenu(keys);
    ASSERT_EQ(shown.places.size(), 2u);
    // Index 1 is the keyboard popup, as the click above was recorded first. Without a point, the
    // menu opens in the middle of the frame's client area: at 800 by 600 this would be (400, 300).
    EXPECT_EQ(shown.places[1], wxPoint(frame->GetClientSize().x / 2, frame->GetClientSize().y / 2));
}

TEST_F(ContextMenus, ThePaneClearsEmptyTheirPanes) {
    frame->m_textCtrlDoSend->SetValue("sent");
    frame->m_textCtrlEtOutput->SetValue("output");
    // No id is needed, because both handlers are called directly and the event is not routed.
    wxCommandEvent ev(wxEVT_MENU);
    frame->OnContextClearDoSend(ev);
    frame->OnContextClearExiftoolOutput(ev);
    EXPECT_TRUE(frame->m_textCtrlDoSend->IsEmpty());
    EXPECT_TRUE(frame->m_textCtrlEtOutput->IsEmpty());
}

}  // namespace
