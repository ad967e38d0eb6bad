// Real keys and clicks on the tag searches: the search field of the "ET DB"
// page and of the entry editors' DB pages (one Enter or one click of the
// search button runs one search, the field shows no clear button), and a
// right click on a row of the editors' tag list.
#include "TagDbFrameFixture.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWorkspaceEditorEditDlg.h"

#include <wx/aui/auibook.h>
#include <wx/bookctrl.h>
#include <wx/menu.h>
#include <wx/srchctrl.h>
#include <wx/uiaction.h>

#include <dlfcn.h>
#include <functional>

namespace {

// Brings every notebook page that holds `w` to the front.
void ShowPageOf(wxWindow* w) {
    for (wxWindow* child = w; child && child->GetParent(); child = child->GetParent()) {
        wxWindow* parent = child->GetParent();
        if (auto* aui = wxDynamicCast(parent, wxAuiNotebook)) {
            const int page = aui->GetPageIndex(child);
            if (page != wxNOT_FOUND) aui->SetSelection(page);
        } else if (auto* book = wxDynamicCast(parent, wxBookCtrlBase)) {
            const int page = book->FindPage(child);
            if (page != wxNOT_FOUND) book->SetSelection(page);
        }
    }
}

size_t BoxesSaying(const wxString& text) {
    size_t n = 0;
    for (const MessageBoxRequest& r : testsupport::Boxes().seen) n += r.message == text;
    return n;
}

// A click with `button` at `x`, `y` of the window's own area.
void ClickAt(wxWindow* w, int x, int y, int button = wxMOUSE_BTN_LEFT) {
    wxUIActionSimulator sim;
    sim.MouseMove(w->ClientToScreen(wxPoint(x, y)));
    testsupport::PumpEvents(30);
    sim.MouseClick(button);
}

// Types `text` into the search field as a user does: a click into it
// first, then the keys.
void TypeInto(wxSearchCtrl* ctrl, const wxString& text) {
    ShowPageOf(ctrl);
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(ctrl), wxTopLevelWindow);
    top->Raise();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return top->IsActive() && ctrl->IsShownOnScreen(); }, 3000));
    ctrl->ChangeValue(wxString());
    ClickAt(ctrl, ctrl->GetClientSize().x / 2, ctrl->GetClientSize().y / 2);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == ctrl; }, 3000));
    wxUIActionSimulator sim;
    sim.Text(text.utf8_str());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ctrl->GetValue() == text; }, 3000)) << ctrl->GetValue();
}

// The place of the search button (at the left) and of the clear button (at
// the right) of a search field.
wxPoint SearchButtonPlace(wxSearchCtrl* c) { return {c->GetClientSize().y / 2, c->GetClientSize().y / 2}; }
wxPoint ClearButtonPlace(wxSearchCtrl* c) {
    const wxSize s = c->GetClientSize();
    return {s.x - s.y / 2, s.y / 2};
}

// One search field under test: where it is and who owns it.
struct Field {
    const char* what;
    std::function<wxSearchCtrl*()> ctrl;
};

}  // namespace

class TagSearchInput : public TagDbFrame {
protected:
    void SetUp() override {
        TagDbFrame::SetUp();
        Connect(fixture);
        ASSERT_TRUE(frame->m_bDbOpen);
        testsupport::Boxes().Clear();
        add = new MyWorkspaceEditorAddDlg(frame);
        edit = new MyWorkspaceEditorEditDlg(frame);
    }
    void TearDown() override {
        add->Destroy();
        edit->Destroy();
        testsupport::PumpEvents(20);
        TagDbFrame::TearDown();
    }
    // The three search fields of the program that search the tag database;
    // each shown on screen.
    std::vector<Field> Fields() {
        return {{"ET DB page", [this] { frame->Raise(); return frame->m_searchCtrlTags; }},
                {"DB - Add page", [this] { add->Show(); return add->m_searchDb; }},
                {"DB - Edit page", [this] { edit->Show(); return edit->m_searchDb; }}};
    }
    // Until no more boxes come (a second search would add one).
    void SettleBoxes(size_t atLeast) {
        testsupport::PumpUntil([&] { return testsupport::Boxes().seen.size() >= atLeast; }, 3000);
        testsupport::PumpEvents(300);
    }

    MyWorkspaceEditorAddDlg* add = nullptr;
    MyWorkspaceEditorEditDlg* edit = nullptr;
};

TEST_F(TagSearchInput, OneEnterOrOneClickRunsOneSearch) {
    const wxString none = "No matching tags found";
    for (const Field& f : Fields()) {
        SCOPED_TRACE(f.what);
        wxSearchCtrl* ctrl = f.ctrl();
        testsupport::Boxes().Clear();
        TypeInto(ctrl, "nothing like it");
        wxUIActionSimulator().Char(WXK_RETURN);
        SettleBoxes(1);
        EXPECT_EQ(BoxesSaying(none), 1u) << "Enter";
        EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);

        testsupport::Boxes().Clear();
        ClickAt(ctrl, SearchButtonPlace(ctrl).x, SearchButtonPlace(ctrl).y);
        SettleBoxes(1);
        EXPECT_EQ(BoxesSaying(none), 1u) << "search button";

        // Enter in an empty field searches nothing.
        testsupport::Boxes().Clear();
        ctrl->ChangeValue(wxString());
        ctrl->SetFocus();
        testsupport::PumpEvents(50);
        wxUIActionSimulator().Char(WXK_RETURN);
        testsupport::PumpEvents(300);
        EXPECT_TRUE(testsupport::Boxes().seen.empty());
    }

    // A search that finds rows fills the list once: the rows are the matches.
    TypeInto(frame->m_searchCtrlTags, "exif");
    wxUIActionSimulator().Char(WXK_RETURN);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return List()->GetItemCount() == 3; }, 3000));
    testsupport::PumpEvents(100);
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagSearchInput, TheFieldsShowNoClearButton) {
    for (const Field& f : Fields()) {
        SCOPED_TRACE(f.what);
        wxSearchCtrl* ctrl = f.ctrl();
        testsupport::Boxes().Clear();
        TypeInto(ctrl, "exif");
        // Where GTK draws its clear button: a click there changes nothing.
        ClickAt(ctrl, ClearButtonPlace(ctrl).x, ClearButtonPlace(ctrl).y);
        testsupport::PumpEvents(300);
        EXPECT_EQ(ctrl->GetValue(), "exif");
        EXPECT_EQ(BoxesSaying("Not implemented yet"), 0u);
    }
}

namespace {

// Chooses the first entry of each popup menu `owner` shows while it lives,
// with the keys a user presses, once the menu is on the screen.
class ChooseFirstMenuEntry {
public:
    explicit ChooseFirstMenuEntry(wxWindow* owner) : m_owner(owner) {
        m_owner->Bind(wxEVT_MENU_OPEN, &ChooseFirstMenuEntry::OnOpen, this);
    }
    ~ChooseFirstMenuEntry() { m_owner->Unbind(wxEVT_MENU_OPEN, &ChooseFirstMenuEntry::OnOpen, this); }
    int opened = 0;

private:
    void OnOpen(wxMenuEvent& e) {
        e.Skip();
        wxMenu* menu = e.GetMenu();
        if (!menu) return;
        ++opened;
        m_owner->CallAfter([menu] {
            using Mapped = int (*)(void*);
            auto mapped = reinterpret_cast<Mapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
            testsupport::PumpUntil([&] { return mapped && menu->m_menu && mapped(menu->m_menu); }, 3000);
            testsupport::PumpEvents(100);  // the menu takes the keyboard once shown
            wxUIActionSimulator sim;
            sim.Char(WXK_DOWN);
            testsupport::PumpEvents(50);
            sim.Char(WXK_RETURN);
        });
    }
    wxWindow* m_owner;
};

}  // namespace

TEST_F(TagSearchInput, ARightClickCopiesTheClickedRowAlsoTheFirstTime) {
    struct Case {
        const char* what;
        wxTopLevelWindow* owner;
        wxSearchCtrl* search;
        wxListCtrl* list;
    } cases[] = {{"DB - Add page", add, add->m_searchDb, add->m_listDbTags},
                 {"DB - Edit page", edit, edit->m_searchDb, edit->m_listDbTags},
                 {"ET DB page", frame, frame->m_searchCtrlTags, frame->m_listCtrlTags}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.owner->Show();
        TypeInto(c.search, "exif");
        wxUIActionSimulator().Char(WXK_RETURN);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return c.list->GetItemCount() == 3; }, 3000));
        SetClipboard("untouched");

        // Two rows right-clicked as a user does, the first right after the search.
        for (long row : {1L, 2L}) {
            wxRect rect;
            ASSERT_TRUE(c.list->GetItemRect(row, rect));
            ChooseFirstMenuEntry choose(c.owner);
            ClickAt(c.list, rect.x + 20, rect.y + rect.height / 2, wxMOUSE_BTN_RIGHT);
            EXPECT_TRUE(testsupport::PumpUntil([&] { return Clipboard() != "untouched"; }, 5000));
            EXPECT_EQ(Clipboard(), c.list->GetItemText(row, 0) + "|EXIF|IFD0|Image|" +
                                       c.list->GetItemText(row, 7) + "|" + c.list->GetItemText(row, 8) +
                                       "|" + c.list->GetItemText(row, 9) + "|")
                << "row " << row;
            testsupport::PumpEvents(300);  // a second menu for the same click would open now
            EXPECT_EQ(choose.opened, 1);
            SetClipboard("untouched");
        }
        EXPECT_TRUE(testsupport::Boxes().seen.empty());
        if (c.owner != frame) c.owner->Hide();
    }
}

TEST_F(TagSearchInput, PasteRefusesADefinitionWithoutATagName) {
    for (const char* text : {"|||||||", "||GPS|||||", "|EXIF|IFD0|Image|true|string||"}) {
        SetClipboard(text);
        add->m_textEtTagName->SetValue("before");
        wxCommandEvent click(wxEVT_BUTTON, add->m_bmpPasteTagDef->GetId());
        click.SetEventObject(add->m_bmpPasteTagDef);
        add->m_bmpPasteTagDef->ProcessWindowEvent(click);
        EXPECT_EQ(add->m_textEtTagName->GetValue(), "before") << text;
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << text;
        testsupport::Boxes().Clear();
    }
    // A definition with its name still goes in.
    SetClipboard("GPSLatitude|EXIF|GPS|Location|true|rational64u||");
    wxCommandEvent click(wxEVT_BUTTON, add->m_bmpPasteTagDef->GetId());
    click.SetEventObject(add->m_bmpPasteTagDef);
    add->m_bmpPasteTagDef->ProcessWindowEvent(click);
    EXPECT_EQ(add->m_textEtTagName->GetValue(), "GPS:GPSLatitude");
}
