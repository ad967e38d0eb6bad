// Values of real ExifTool answers in the rows of a real Workspace page.
#include "workspace/wxQvWsPropGrid.h"

#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <set>

using wstest::AssertCatcher;
using wstest::Entry;

namespace {

// The answer lines of `exiftool [-a] -g1 -s FILE` as the stay-open query
// hands them over: without empty lines, ending with the ready line. "-a"
// (the "Show Duplicates" option) keeps a tag that several groups hold.
wxArrayString Answer(const wxString& file, bool duplicates = false) {
    // Every test that uses a real answer gets it here, so the lines have the layout of the
    // installed ExifTool: a "---- group ----" line, then "Tag : value" lines.
    std::vector<wxString> args{"-g1", "-s", file};
    if (duplicates) args.insert(args.begin(), "-a");
    testsupport::RunResult r = testsupport::Exiftool(args);
    // An EXPECT and not an ASSERT, because the fatal macros return without a value and so can't be
    // used in a function that returns one. After a failure the test goes on with whatever lines
    // came back.
    EXPECT_EQ(r.exitCode, 0);
    wxArrayString lines;
    for (const wxString& l : r.out)
        if (!l.empty()) lines.Add(l);
    lines.Add("{ready55}");
    return lines;
}

// Builds an answer by hand. Nothing is added, so a caller that wants the ready line has to pass it
// as the last text. The texts are read as UTF-8.
wxArrayString Lines(std::initializer_list<const char*> texts) {
    wxArrayString lines;
    for (const char* t : texts) lines.Add(wxString::FromUTF8(t));
    return lines;
}

// Each test gets its own frame, manager and page, filled with the rows of `list`. A test feeds
// answers in through Show() and reads the rows back with Row(), Children() and ListOf(). A test
// that changes `list` must call WsUpdateMainWorkspace() again before Show(), so that the page and
// the list handed over with the answer describe the same rows.
class WsValues : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of message boxes is shared by the tests, so it is emptied first; otherwise a
        // box from an earlier test would count in the checks on `seen`.
        testsupport::Boxes().Clear();
        frame = new wxFrame(nullptr, wxID_ANY, "workspace values");
        mgr = new wxPropertyGridManager(frame, 1032, wxDefaultPosition, wxSize(600, 500));
        frame->Show();

        WorkspaceEntry artist = Entry("Artist", "Artist", "IFD0", "String");
        artist.m_bEditable = true;
        // The last argument of the two bags selects how they are shown: "L" gives one row holding
        // an array of strings, "T" gives a row with a tree of children below it. Title has to stay
        // first, as one test changes it through list.front().
        list = {Entry("Title", "Title", "XMP-dc", "LangAlt"),
                artist,
                Entry("Copyright", "Copyright", "IFD0", "String"),  // not editable
                Entry("DateTimeOriginal", "DateTimeOriginal", "ExifIFD", "Date"),
                Entry("Subject", "Subject", "XMP-dc", "Bag", "L"),
                Entry("HierarchicalSubject", "HierarchicalSubject", "XMP-lr", "Bag", "T")};
        // Must come first: `page` is null until this call sets it, and the update as well as Row()
        // work on it.
        WsEnsurePage(mgr, page);
        WsUpdateMainWorkspace(mgr, page, list, WsPageLook());
    }
    void TearDown() override {
        // The manager is a child of the frame and goes with it. Destroy() on a top-level window
        // only schedules the deletion, so events are pumped to let it happen before the next test
        // builds its own frame.
        frame->Destroy();
        testsupport::PumpEvents(10);
    }

    void Show(const wxArrayString& lines, const wxString& separators = ",") {
        // The callback notes the label at the time of the call, since the property itself is about
        // to be deleted and a kept pointer would dangle. `going` grows with each Show() until a
        // test clears it.
        WsShowAnswerInPage(mgr, page, lines, list, separators, [this](wxPGProperty* p) {
            going.push_back(p->GetLabel());
        });
    }
    // The name must be that of a row on the current page: GetPropertyByName() returns null for an
    // unknown one, and the callers use the result unchecked.
    wxPGProperty* Row(const wxString& name) { return page->GetPropertyByName(name); }
    // Looks at direct children only, in their order on the page. Gives the labels, or the values
    // as text if `values` is true; tree children need both, because they carry the label of their
    // head.
    std::vector<wxString> Children(wxPGProperty* p, bool values = false) {
        std::vector<wxString> out;
        for (unsigned i = 0; i < p->GetChildCount(); ++i)
            out.push_back(values ? p->Item(i)->GetValueAsString() : p->Item(i)->GetLabel());
        return out;
    }
    // Reads the typed array and not the displayed text, so that blanks and empty items can be
    // compared exactly.
    wxArrayString ListOf(const wxString& name) { return Row(name)->GetValue().GetArrayString(); }

    wxFrame* frame = nullptr;
    wxPropertyGridManager* mgr = nullptr;
    wxPropertyGridPage* page = nullptr;
    WorkspaceEntryList list;
    std::vector<wxString> going;  // labels reported before deletion
};

}  // namespace

TEST_F(WsValues, AnImagesTagsLandInTheirRowsAndAnotherImageEmptiesThem) {
    const wxString dir = testsupport::MakeTempDir("img");
    const wxString tagged = dir + "/tagged image.jpg";
    const wxString bare = dir + "/bare.jpg";
    ASSERT_TRUE(testsupport::MakeImage(tagged));
    ASSERT_TRUE(testsupport::MakeImage(bare));
    // One call writes all tags. Artist goes into two groups on purpose, and the repeated Subject
    // and HierarchicalSubject arguments each add an item to the list, which ExifTool prints joined
    // by ", ".
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-XMP-dc:Title=Hello",
                                     "-XMP-dc:Title-de=Hallo", "-IFD0:Artist=First",
                                     "-XMP-xmpDM:Artist=Second",
                                     wxString::FromUTF8("-IFD0:Copyright=K\xC3\xB6ln 2022"),
                                     "-ExifIFD:DateTimeOriginal=2022:10:27 10:00:00",
                                     "-XMP-dc:Subject=red", "-XMP-dc:Subject=green",
                                     "-XMP-lr:HierarchicalSubject=A|B|C",
                                     "-XMP-lr:HierarchicalSubject=A|D",
                                     "-XMP-lr:HierarchicalSubject=X|Y", tagged})
                  .exitCode,
              0);

    // Duplicates are needed here: without "-a" ExifTool would print just one of the two Artist
    // tags, and the check that the later group decides would prove nothing.
    const wxArrayString answer = Answer(tagged, true);
    for (int round = 0; round < 2; ++round) {  // the same image twice gives the same page
        // Cleared per round, so that in the second round it holds just the children left by the
        // first one.
        going.clear();
        Show(answer);
        EXPECT_EQ(Row("Title")->GetValueAsString(), "Hello");
        EXPECT_EQ(Children(Row("Title")), std::vector<wxString>{"Title-de"});
        EXPECT_EQ(Children(Row("Title"), true), std::vector<wxString>{"Hallo"});
        EXPECT_EQ(Row("Title")->Item(0)->GetHelpString(), "lang: de");
        EXPECT_TRUE(Row("Title")->GetHelpString().EndsWith("\nlang: x-default"));
        // The row outlives the round, so a language line appended without a look at the present
        // text would stand there twice in the second round.
        EXPECT_FALSE(Row("Title")->GetHelpString().EndsWith("\nlang: x-default\nlang: x-default"));

        EXPECT_EQ(Row("Artist")->GetValueAsString(), "Second") << "the later group decides";
        EXPECT_TRUE(Row("Artist")->IsEnabled());
        EXPECT_EQ(Row("Copyright")->GetValueAsString(), wxString(L"K\u00f6ln 2022"));
        EXPECT_FALSE(Row("Copyright")->IsEnabled()) << "not editable";
        EXPECT_EQ(Row("DateTimeOriginal")->GetValueAsString(), "2022:10:27 10:00:00");

        const wxArrayString subject = ListOf("Subject");
        EXPECT_EQ(std::vector<wxString>(subject.begin(), subject.end()),
                  (std::vector<wxString>{"red", " green"}))
            << "items as cut from the value, without the blank after the line's colon";

        // The value is "A|B|C, A|D, X|Y". Cut at the comma it gives "A|B|C", " A|D" and " X|Y";
        // the part before the first "|" becomes the head, the others its children.
        wxPGProperty* tree = Row("HierarchicalSubject");
        // Items are cut at the comma only, so " A" (after ", ") is a head of its own.
        EXPECT_EQ(Children(tree), (std::vector<wxString>{"A", " A", " X"}));
        EXPECT_EQ(Children(tree->Item(0), true), (std::vector<wxString>{"B", "C"}));
        EXPECT_EQ(Children(tree->Item(1), true), (std::vector<wxString>{"D"}));
        EXPECT_EQ(Children(tree->Item(2), true), (std::vector<wxString>{"Y"}));
        if (round == 1) {
            // The labels follow from the tree above: head "A" and its children B and C are all
            // labelled "A", which makes three, while " A" with D and " X" with Y make two each. A
            // multiset keeps these counts but leaves the order of reporting open.
            EXPECT_EQ(std::multiset<wxString>(going.begin(), going.end()),
                      (std::multiset<wxString>{"Title-de", "A", "A", "A", " A", " A", " X", " X"}))
                << "every child was reported before it went";
        }
    }
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    // The page is still filled from the tagged image, so empty rows here mean that old values were
    // removed.
    Show(Answer(bare));
    for (const char* name : {"Title", "Artist", "Copyright", "DateTimeOriginal", "HierarchicalSubject"}) {
        EXPECT_EQ(Row(name)->GetValueAsString(), "") << name;
        EXPECT_EQ(Row(name)->GetChildCount(), 0u) << name;
    }
    // Checked apart from the loop, as the value of this row is an array and not a text.
    EXPECT_TRUE(ListOf("Subject").empty());
}

TEST_F(WsValues, TagsWithAHyphenInTheirNameAndALowerCaseBagGetTheirValues) {
    const wxString file = testsupport::MakeTempDir("img") + "/iptc.jpg";
    ASSERT_TRUE(testsupport::MakeImage(file));
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-IPTC:By-line=Ann Example",
                                     "-IPTC:Caption-Abstract=A red square",
                                     "-XMP-dc:Title=Hello", "-XMP-dc:Title-de=Hallo",
                                     "-XMP-dc:Subject=red", "-XMP-dc:Subject=green", file})
                  .exitCode,
              0);
    // Replaces the rows from SetUp(). The two IPTC names hold a hyphen that belongs to the name,
    // next to Title, where "-de" is a language; "bag" in lower case must work like "Bag".
    list = {Entry("By-line", "By-line", "IPTC", "String"),
            Entry("Caption-Abstract", "Caption-Abstract", "IPTC", "String"),
            Entry("Title", "Title", "XMP-dc", "LangAlt"),
            Entry("Subject", "Subject", "XMP-dc", "bag", "L")};
    WsUpdateMainWorkspace(mgr, page, list, WsPageLook());
    Show(Answer(file));
    EXPECT_EQ(Row("By-line")->GetValueAsString(), "Ann Example");
    EXPECT_EQ(Row("Caption-Abstract")->GetValueAsString(), "A red square");
    EXPECT_EQ(Row("Title")->GetValueAsString(), "Hello");
    EXPECT_EQ(Children(Row("Title"), true), std::vector<wxString>{"Hallo"});
    const wxArrayString subject = ListOf("Subject");
    EXPECT_EQ(std::vector<wxString>(subject.begin(), subject.end()),
              (std::vector<wxString>{"red", " green"}));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(WsValues, ADashedTagOfANonLanguageEntryIsReportedAndStillApplied) {
    // Title stops being a language entry, so "Title-de" still leads to this row by its base name
    // but can't become a language child.
    list.front().m_sEntryTypeString.m_wsName = "String";
    WsUpdateMainWorkspace(mgr, page, list, WsPageLook());
    Show(Lines({"---- XMP-dc ----", "Title                           : Hello",
                "Title-de                        : Hallo", "{ready55}"}));
    // Fatal, because the next lines index the first box.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Dash in non-Alt-lang tag 'Title-de'");
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    // The dashed line comes second and overwrites "Hello"; no child row is made for it.
    EXPECT_EQ(Row("Title")->GetValueAsString(), "Hallo");
    EXPECT_EQ(Row("Title")->GetChildCount(), 0u);
}

TEST_F(WsValues, ListsAndTreesAreCutAtEverySeparatorCharacter) {
    struct Case {
        const char* line;
        const char* separators;
        std::vector<wxString> items;
    };
    // `separators` is a set of characters, not one string: ";|" cuts at either. Between commas an
    // empty item is kept ("a,,b" gives three), a trailing separator adds none, and a run of blanks
    // counts as one cut when the blank is the separator.
    const Case cases[] = {
        {"Subject : a, b", ",", {"a", " b"}},
        {"Subject : a,,b", ",", {"a", "", "b"}},
        {"Subject : a,b,", ",", {"a", "b"}},
        {"Subject : a;b|c", ";|", {"a", "b", "c"}},
        {"Subject :  a|b", "|", {" a", "b"}},  // a blank of the item's own
        {"Subject : a  b", " ", {"a", "b"}},
    };
    for (const Case& c : cases) {
        // All cases go to the same page, so each one also shows that the items of the case before
        // are replaced.
        Show(Lines({c.line, "{ready55}"}), c.separators);
        const wxArrayString got = ListOf("Subject");
        EXPECT_EQ(std::vector<wxString>(got.begin(), got.end()), c.items) << c.line;
    }

    Show(Lines({"HierarchicalSubject : A|B|C,X|Y", "{ready55}"}));
    wxPGProperty* tree = Row("HierarchicalSubject");
    EXPECT_EQ(Children(tree), (std::vector<wxString>{"A", "X"}));
    // The tree is one level deep: in "A|B|C" both B and C hang directly under A, C is not below B.
    EXPECT_EQ(Children(tree->Item(0)), (std::vector<wxString>{"A", "A"}));
    EXPECT_EQ(Children(tree->Item(0), true), (std::vector<wxString>{"B", "C"}));
    EXPECT_EQ(Children(tree->Item(1), true), (std::vector<wxString>{"Y"}));

    // The second item has a head that already exists in this answer, so it adds neither a head nor
    // its part: C does not appear. `tree` stays usable across Show() because just the children are
    // replaced, not the row.
    Show(Lines({"HierarchicalSubject : A|B,A|C", "{ready55}"}));
    EXPECT_EQ(Children(tree), (std::vector<wxString>{"A"}));
    EXPECT_EQ(Children(tree->Item(0), true), (std::vector<wxString>{"B"}));

    // The query asks for C escapes: heads and parts show the characters.
    Show(Lines({"HierarchicalSubject : C:\\\\d|x\\ny,P\\tQ", "{ready55}"}));
    EXPECT_EQ(Children(tree), (std::vector<wxString>{"C:\\d", "P\tQ"}));
    EXPECT_EQ(Children(tree->Item(0), true), (std::vector<wxString>{"x\ny"}));
}

TEST_F(WsValues, ABagShownNeitherAsListNorTreeIsCheckedAndShownAsList) {
    // "-" is neither "L" nor "T", which trips the assertion on the way to showing a list.
    list = {Entry("Keywords", "Keywords", "IPTC", "Bag", "-")};
    WsUpdateMainWorkspace(mgr, page, list, WsPageLook());
    // Has to exist before Show(), so that the assertion is recorded here.
    AssertCatcher asserts;
    Show(Lines({"---- IPTC ----", "Keywords : one,two", "{ready55}"}));
    ASSERT_EQ(AssertCatcher::Seen().size(), 1u);
    // Compares the text of the asserted expression, blanks included, so rewording or reformatting
    // that check means changing this string too.
    EXPECT_EQ(AssertCatcher::Seen()[0].cond, "wsRenderAs.IsSameAs( \"L\" )");
    EXPECT_EQ(ListOf("Keywords").size(), 2u);
}

TEST_F(WsValues, AnswersWithoutTagsLeaveEveryRowEmpty) {
    Show(Lines({"Title : Hello", "Subject : x", "{ready55}"}));
    // Makes sure that the rows were filled, otherwise the empty rows below would prove nothing. It
    // also shows that tags are taken without a group line before them.
    ASSERT_EQ(Row("Title")->GetValueAsString(), "Hello");
    Show(Lines({"---- ExifTool ----", "---- File ----", "{ready55}"}));
    EXPECT_EQ(Row("Title")->GetValueAsString(), "");
    EXPECT_TRUE(ListOf("Subject").empty());
    // An answer with no lines at all, not even the ready line, has to be accepted as well.
    Show(wxArrayString());
    EXPECT_EQ(Row("Title")->GetValueAsString(), "");
}

TEST(WsTagLine, SplitsTagValueBaseAndLanguage) {
    // The cut is at the first colon, so the one in "Hello: world" stays in the value. `value`
    // loses the single blank after the colon, `rawValue` keeps it, and both keep the trailing
    // blanks; the padding after the tag goes.
    const WsTagLine t = WsSplitTagLine("Title-en-US     : Hello: world  ");
    EXPECT_EQ(t.tag, "Title-en-US");
    EXPECT_EQ(t.value, "Hello: world  ");
    EXPECT_EQ(t.rawValue, " Hello: world  ");
    EXPECT_EQ(t.baseTag, "Title");
    EXPECT_EQ(t.langCode, "en-US");
    struct Case { const char* tag; const char* base; const char* lang; };
    // A hyphen alone does not make a language: "By-line" stays whole, while "By-line-de" loses
    // just "-de". A code may itself have several parts, as in "zh-Hant-TW", and then all of them
    // belong to `langCode`.
    const Case cases[] = {
        {"By-line", "By-line", ""},
        {"Caption-Abstract", "Caption-Abstract", ""},
        {"Title-de", "Title", "de"},
        {"Title-x-default", "Title", "x-default"},
        {"By-line-de", "By-line", "de"},
        {"Sub-Location", "Sub-Location", ""},
        {"Rights-zh-Hant-TW", "Rights", "zh-Hant-TW"},
        {"Title", "Title", ""},
    };
    for (const Case& c : cases) {
        const WsTagLine l = WsSplitTagLine(wxString(c.tag) + " : v");
        EXPECT_EQ(l.baseTag, c.base) << c.tag;
        EXPECT_EQ(l.langCode, c.lang) << c.tag;
    }
    // Without a colon the whole text counts as the tag, with the blank at its end removed, and the
    // value is empty.
    const WsTagLine bare = WsSplitTagLine("NoColon here ");
    EXPECT_EQ(bare.tag, "NoColon here");
    EXPECT_EQ(bare.value, "");
}
