// Building the Workspace page in a real property-grid manager.
#include "workspace/wxQvWsPropGrid.h"

#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"
#include "workspace/wxQvWsIniFile.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>

using wstest::AssertCatcher;
using wstest::Entry;

namespace {

// Checks how a list of workspace entries turns into rows of a property-grid page. A test either
// fills list and hands it to WsUpdateMainWorkspace, or names an ini file and lets
// WsRestoreWorkspaceConfig load it through ctx, and then reads the rows back from page. The page
// pointer starts null and is filled in by the code under test, so rows can be read only after a
// build. Some failed consistency checks are expected results; where one is due, an AssertCatcher
// must be alive during the call.
class WsPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Boxes().Clear();
        frame = new wxFrame(nullptr, wxID_ANY, "workspace page");
        mgr = new wxPropertyGridManager(frame, 1032, wxDefaultPosition, wxSize(600, 500),
                                        wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER);
        log = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE | wxTE_RICH2);
        frame->Show();
        look.boldFont = frame->GetFont();
        look.boldFont.SetNumericWeight(700);
        look.guiSepBg = wxColour("#FFFFEE");
        // ctx points at the fixture's own page, config and list, so what a restore makes shows up
        // in those members. The look is copied, so a later change meant for a restore has to go
        // into ctx.look, not look.
        ctx.mgr = mgr;
        ctx.page = &page;
        ctx.config = &config;
        ctx.list = &list;
        ctx.logPane = log;
        ctx.appName = "wxQVO";
        ctx.look = look;
    }
    void TearDown() override {
        delete config;
        frame->Destroy();
        testsupport::PumpEvents(10);
    }

    // Names of the rows of the page in order (children too).
    std::vector<wxString> RowNames() const {
        std::vector<wxString> names;
        for (auto it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            names.push_back((*it)->GetName());
        return names;
    }

    wxFrame* frame = nullptr;
    wxPropertyGridManager* mgr = nullptr;
    wxTextCtrl* log = nullptr;
    wxPropertyGridPage* page = nullptr;
    wxFileConfig* config = nullptr;
    WorkspaceEntryList list;
    WsPageLook look;
    WsPageContext ctx;
};

}  // namespace

TEST_F(WsPage, RowKindFollowsTheTypeInAnyCase) {
    struct Case {
        const char* type;
        const char* listOrTree;
        const char* kind;  // class name of the row, or "" for none
        const char* value;
    };
    // Type names match in any case, but the T that makes a Bag a composed row must be a capital:
    // "t" and "-" give an array row just as "L" does. An empty kind means the entry gets no row.
    // The Separator type is among these, as its tag here is Tag and not GUI_SEP.
    const Case cases[] = {
        {"String", "L", "wxQvWsTextProperty", ""},
        {"sTrInG", "L", "wxQvWsTextProperty", ""},
        {"Date", "L", "wxQvWsTextProperty", ""},
        {"LANGALT", "L", "wxQvWsTextProperty", ""},
        {"Bag", "T", "wxStringProperty", ""},  // "<composed>": shows its children
        {"bag", "L", "wxArrayStringProperty", ""},
        {"Bag", "-", "wxArrayStringProperty", ""},
        {"Bag", "t", "wxArrayStringProperty", ""},
        {"Float", "L", "", ""},
        {"GPS", "L", "", ""},
        {"Numeric", "L", "", ""},
        {"Undefined", "L", "", ""},
        {"Set", "L", "", ""},
        {"Separator", "L", "", ""},
    };
    int n = 0;
    for (const Case& c : cases)
        list.push_back(Entry(wxString::Format("Row%d", n++), "Tag", "XMP-dc", c.type, c.listOrTree));
    look.delimiter = ";";
    {
        // The recorded failure does not stop the build, which goes on to make the page read below.
        // The braces end the catcher's life, so the previous handler is back for the remaining
        // checks.
        AssertCatcher asserts;
        WsUpdateMainWorkspace(mgr, page, list, look);
        ASSERT_EQ(AssertCatcher::Seen().size(), 1u) << "no page yet: the count check fails first";
        EXPECT_EQ(AssertCatcher::Seen()[0].cond, "m_pgMgrMetaWorkspace->GetPageCount()");
    }
    ASSERT_TRUE(page);
    EXPECT_EQ(mgr->GetPageCount(), 1u);
    EXPECT_EQ(mgr->GetPageName(0), "Workspace");

    // Counting starts again so that each case meets its own entry. A case without a row still uses
    // up its number: Float is Row8 and GPS is Row9, and neither is found.
    n = 0;
    for (const Case& c : cases) {
        const wxString name = wxString::Format("Row%d", n++);
        wxPGProperty* p = page->GetPropertyByName(name);
        if (!*c.kind) {
            EXPECT_FALSE(p) << c.type;
            continue;
        }
        ASSERT_TRUE(p) << c.type << " " << c.listOrTree;
        EXPECT_EQ(p->GetClassInfo()->GetClassName(), wxString(c.kind)) << c.type << " " << c.listOrTree;
        EXPECT_EQ(p->GetLabel(), name);
        EXPECT_EQ(p->GetValueAsString(), c.value) << c.type;
        // The help keeps the type as the entry spells it, so Row1 has "Type: sTrInG". The line
        // break is left at the end because the hint that would follow it is empty.
        EXPECT_EQ(p->GetHelpString(), wxString::Format("XMP-dc:Tag - Type: %s\n", c.type));
        if (wxString(c.kind) == "wxArrayStringProperty") {
            EXPECT_EQ(p->GetAttribute("Delimiter").GetString(), ";");
        }
        EXPECT_EQ(p->HasFlag(wxPG_PROP_COMPOSED_VALUE) != 0, wxString(c.listOrTree) == "T" && wxString(c.kind) == "wxStringProperty");
    }
}

// Entries clash by display name alone. The IPTC Title meets the XMP-dc Title though their groups
// differ, and the Model entry meets the category, which is also called Camera. Five entries
// therefore leave three rows, and the Camera that stays is the category that came first.
TEST_F(WsPage, SeparatorsAndDuplicates) {
    list.push_back(Entry("Camera", "gui_sep", "", "String"));
    list.push_back(Entry("Title", "Title", "XMP-dc", "LangAlt"));
    list.push_back(Entry("Title", "Title", "IPTC", "String"));
    list.push_back(Entry("Camera", "Model", "IFD0", "String"));
    list.push_back(Entry("Artist", "Artist", "IFD0", "String"));
    AssertCatcher asserts;
    WsUpdateMainWorkspace(mgr, page, list, look);
    EXPECT_EQ(RowNames(), (std::vector<wxString>{"Camera", "Title", "Artist"}));
    wxPGProperty* cat = page->GetPropertyByName("Camera");
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->IsCategory());
    EXPECT_EQ(cat->GetCell(1).GetBgCol(), wxColour("#FFFFEE"));
    EXPECT_EQ(cat->GetCell(1).GetFont().GetNumericWeight(), 700);
    std::vector<wxString> msgs;
    for (const auto& r : AssertCatcher::Seen()) msgs.push_back(r.msg);
    EXPECT_EQ(msgs, (std::vector<wxString>{"", "Duplicate workspace property: Title",
                                           "Duplicate workspace property: Camera"}))
        << "the page-count check, then one per duplicate";

    // Rebuilding gives the same rows, not twice as many.
    WsUpdateMainWorkspace(mgr, page, list, look);
    EXPECT_EQ(RowNames(), (std::vector<wxString>{"Camera", "Title", "Artist"}));
    EXPECT_EQ(mgr->GetPageCount(), 1u);
}

// Separators that repeat each other's name are all kept, unlike ordinary rows. The three share the
// label Dates, but their internal names differ, which is how the checks below tell the parents
// apart. The tag marks a separator in either case, GUI_SEP or gui_sep.
TEST_F(WsPage, EverySeparatorGetsItsOwnRowAndItsRowsUnderIt) {
    list.push_back(Entry("Dates", "GUI_SEP", "", "Separator"));
    list.push_back(Entry("Title", "Title", "XMP-dc", "LangAlt"));
    list.push_back(Entry("Dates", "GUI_SEP", "", "Separator"));
    list.push_back(Entry("Artist", "Artist", "IFD0", "String"));
    list.push_back(Entry("Dates", "gui_sep", "", "Separator"));
    list.push_back(Entry("Copyright", "Copyright", "IFD0", "String"));
    AssertCatcher asserts;
    WsUpdateMainWorkspace(mgr, page, list, look);
    std::vector<wxString> labels, parents;
    for (auto it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        labels.push_back((*it)->GetLabel());
        if (!(*it)->IsCategory()) parents.push_back((*it)->GetParent()->GetName());
    }
    EXPECT_EQ(labels, (std::vector<wxString>{"Dates", "Title", "Dates", "Artist", "Dates", "Copyright"}));
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0], "Dates");
    EXPECT_NE(parents[1], parents[0]) << "the second separator's rows are under it";
    EXPECT_NE(parents[2], parents[1]);
    EXPECT_NE(parents[2], parents[0]);
    for (const auto& r : AssertCatcher::Seen())
        EXPECT_FALSE(r.msg.Contains("Duplicate")) << r.msg;
}

// The preset colours need both the editable flag and a default. Each of the two copies switches
// off one of them, so a difference in its row comes from that flag.
TEST_F(WsPage, EditableStringRowsShowTheirDefaultInColourAndHelp) {
    WorkspaceEntry withDefault = Entry("Copyright", "Copyright", "IFD0", "String");
    withDefault.m_bEditable = true;
    withDefault.m_bHasDefault = true;
    withDefault.m_sDefaultValue.m_wsName = "(c) me";
    withDefault.m_sHint.m_wsName = "who owns it";
    WorkspaceEntry readOnly = withDefault;
    // The copies need display names of their own, or they would be dropped as duplicates.
    readOnly.m_sDisplayName.m_wsName = "Fixed";
    readOnly.m_bEditable = false;
    WorkspaceEntry plain = withDefault;
    plain.m_sDisplayName.m_wsName = "Plain";
    plain.m_bHasDefault = false;
    list = {withDefault, readOnly, plain};
    // Making the page first keeps the page-count check from failing, so this test needs no
    // AssertCatcher.
    WsEnsurePage(mgr, page);
    WsUpdateMainWorkspace(mgr, page, list, look);

    wxPGProperty* p = page->GetPropertyByName("Copyright");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->GetCell(0).GetBgCol(), look.presetBg);
    EXPECT_EQ(p->GetCell(0).GetFgCol(), look.presetFg);
    // A row that presents its default puts it on a line before the tag and adds " - " after the
    // hint; the read-only row below has neither, although its entry holds the same default.
    EXPECT_EQ(p->GetHelpString(), "Default: (c) me\nIFD0:Copyright - Type: String\nwho owns it - ");

    wxPGProperty* f = page->GetPropertyByName("Fixed");
    ASSERT_TRUE(f);
    EXPECT_NE(f->GetCell(0).GetBgCol(), look.presetBg);
    EXPECT_EQ(f->GetHelpString(), "IFD0:Copyright - Type: String\nwho owns it");

    wxPGProperty* w = page->GetPropertyByName("Plain");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetCell(0).GetBgCol(), *wxWHITE);
    EXPECT_EQ(w->GetCell(0).GetFgCol(), *wxBLACK);
}

TEST_F(WsPage, RestoringAMissingFileReportsItAndChangesNothing) {
    // The percent sign in the file name has to come out unchanged in the message, so the path must
    // not be read as a format string.
    const wxString path = testsupport::MakeTempDir("ws") + "/none 100%.ini";
    EXPECT_EQ(WsRestoreWorkspaceConfig(path, ctx), nullptr);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_EQ(testsupport::Boxes().seen[0].message,
              "Cannot find: " + path + "\nThis file is required to use the 'Workspace' facility");
    EXPECT_EQ(mgr->GetPageCount(), 0u);
    EXPECT_FALSE(page);

    testsupport::Boxes().Clear();
    ctx.audioOnly = true;
    EXPECT_EQ(WsRestoreWorkspaceConfig(path, ctx), nullptr);
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << "audio-only feedback: no box";
}

TEST_F(WsPage, RestoringAFileBuildsTheRowsWithCaptionColouredSeparators) {
    const wxString path = testsupport::MakeTempDir("ws") + "/w.ini";
    WorkspaceEntryList file{Entry("Camera", "GUI_SEP", "", "Separator"),
                            Entry("Make", "Make", "IFD0", "String"),
                            Entry("Keywords", "Keywords", "IPTC", "Bag")};
    ASSERT_TRUE(WsSaveIniFile(path, file));
    ctx.look.guiSepBg = wxColour("#123456");
    wxFileConfig* result = WsRestoreWorkspaceConfig(path, ctx);
    ASSERT_TRUE(result);
    // The same object is returned and kept in config. TearDown deletes it there, so the test must
    // not delete result as well.
    EXPECT_EQ(result, config);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(RowNames(), (std::vector<wxString>{"Camera", "Make", "Keywords"}));
    EXPECT_EQ(mgr->GetGrid()->GetCaptionBackgroundColour(), wxColour("#123456"));
    EXPECT_EQ(mgr->GetGrid()->GetCaptionForegroundColour(), *wxBLACK);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(WsPage, AFailedLoadStillBuildsFromTheEntriesRead) {
    const wxString path = testsupport::MakeTempDir("ws") + "/bad.ini";
    // The second section has the type Text, which the loader refuses, so the load fails after Make
    // has been read.
    ASSERT_TRUE(testsupport::WriteFile(path,
        "[Workspace/0]\nDisplayName=Make\nEtTagName=Make\nEtParentGroup=IFD0\nHint=\nEntryTypeString=String\n"
        "ListOrTree=L\nHasDefault=0\nDefaultValue=\nEditable=0\nCarryForward=0\nCFValue=\nMaxLen=-1\n"
        "[Workspace/1]\nDisplayName=Bad\nEtTagName=Bad\nEtParentGroup=IFD0\nHint=\nEntryTypeString=Text\n"
        "ListOrTree=L\nHasDefault=0\nDefaultValue=\nEditable=0\nCarryForward=0\nCFValue=\nMaxLen=-1\n"));
    AssertCatcher asserts;
    EXPECT_EQ(WsRestoreWorkspaceConfig(path, ctx), nullptr);
    // Only the check of the config pointer fails. The page-count check leaves no record, so the
    // page was there before the rows were built.
    ASSERT_EQ(AssertCatcher::Seen().size(), 1u);
    EXPECT_EQ(AssertCatcher::Seen()[0].cond, "m_pEtWorkspaceConfig != 0");
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u) << "the invalid-type message";
    EXPECT_EQ(RowNames(), (std::vector<wxString>{"Make"}));
}
