/*
 * Checks how the lines of an ExifTool answer become the rows of the All, EXIF, IPTC and XMP pages,
 * without making a window. Lines, hand-written or read from images made on the spot, go into the
 * row builders, and the tests look at the returned rows by index or by name. A row's name is the
 * group of the last header plus the tag. Repeated tags are numbered from a counter that the caller
 * owns and passes on, so the order in which pages are built decides the numbers. The last test
 * works on the global preferences instead and feeds the separators it reads back into the builder.
 */
#include "MetaTestAnswers.h"
#include "core/IniPrefs.h"
#include "metadata/MetaPageRows.h"
#include "metadata/MetaPropGridFill.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using metatest::Answer;
using metatest::Lines;

namespace {

// Returns the first row with this exact name, or null, which tests also use to show that a tag is
// absent. The pointer points into p.rows, so p must outlive it; never pass a temporary and keep
// the result.
const MetaRow* ByName(const MetaPageRows& p, const wxString& name) {
    for (const MetaRow& r : p.rows) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// Collects the values from index 1 on, because row 0 is the category and not a line of the answer.
// A page with no rows gives an empty list.
std::vector<wxString> Values(const MetaPageRows& p) {
    std::vector<wxString> v;
    for (size_t i = 1; i < p.rows.size(); ++i) v.push_back(p.rows[i].value);
    return v;
}

// Counts by the bold flag and not by the text, so a header that the XMP page shows plain inside
// its block is not counted.
int CountBoldHeaders(const MetaPageRows& p) {
    int n = 0;
    for (const MetaRow& r : p.rows) n += r.boldValue ? 1 : 0;
    return n;
}

// Sets just the three fields these tests depend on: the name to match, the parent group and the
// hint shown as help. Everything else keeps its default.
WorkspaceEntry Entry(const char* displayName, const char* group, const char* hint) {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = displayName;
    e.m_sEtParentGroup.m_wsName = group;
    e.m_sHint.m_wsName = hint;
    return e;
}

// Numbers duplicates from 0 on every call and drops the final count. Tests that care about the
// counter call the builder directly with their own.
MetaPageRows All(const wxArrayString& lines, const wxString& seps = ",",
                 const WorkspaceEntryList& ws = {}) {
    int dups = 0;
    return MetaBuildAllRows(lines, ws, seps, dups);
}

// As with All, the count starts at 0 and is lost. A block page takes no separators, since it makes
// no list rows.
MetaPageRows Block(MetaBlockPage page, const wxArrayString& lines,
                   const WorkspaceEntryList& ws = {}) {
    int dups = 0;
    return MetaBuildBlockRows(page, lines, ws, dups);
}

}  // namespace

// ---- All page, hand-written answers ----

TEST(MetaAllRows, HeaderAndTagRows) {
    const MetaPageRows p = All(Answer({"---- ExifTool ----",
                                       "ExifToolVersion       : 12.44",
                                       "DateTimeOriginal : 2021:07:04 10:00:00",
                                       "no colon here"}));
    EXPECT_EQ(p.label, "All Metadata");
    // Four lines and the category in front of them make five rows, so the line at index n of the
    // answer is row n + 1.
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(p.rows[0].kind, MetaRowKind::Category);
    EXPECT_EQ(p.rows[0].label, "All Metadata");
    const MetaRow& h = p.rows[1];
    EXPECT_TRUE(h.label.empty());
    EXPECT_TRUE(h.name.empty());
    EXPECT_EQ(h.value, "---- ExifTool ----");
    EXPECT_TRUE(h.boldValue);
    // Header rows are not marked read-only, while tag rows are; the two kinds differ in this flag
    // as well as in the bold value.
    EXPECT_FALSE(h.readOnly);
    const MetaRow& t = p.rows[2];
    EXPECT_EQ(t.label, "ExifToolVersion");
    // The group comes from the header "---- ExifTool ----", and the blanks that pad the tag name
    // up to the colon are cut off.
    EXPECT_EQ(t.name, "ExifTool:ExifToolVersion");
    EXPECT_EQ(t.value, "12.44");
    EXPECT_TRUE(t.readOnly);
    EXPECT_TRUE(t.help.empty());
    // Only the first colon splits the line. The date keeps its own colons, so splitting at the
    // last one would leave just the seconds here.
    EXPECT_EQ(p.rows[3].value, "2021:07:04 10:00:00");
    // A line without a colon is not dropped: all of it becomes the label and the value stays
    // empty.
    EXPECT_EQ(p.rows[4].label, "no colon here");
    EXPECT_TRUE(p.rows[4].value.empty());
}

TEST(MetaAllRows, StopsAtTheReadyLineAndSkipsEmptyTagNames) {
    const MetaPageRows p = All(Lines({"---- IFD0 ----", "Make : A", "   : nameless",
                                      "{ready55}", "Model : B", "---- GPS ----"}));
    // The category, the IFD0 header and Make are left. The nameless line gives no row, and nothing
    // after the ready line is read, neither the tag nor the header.
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[2].name, "IFD0:Make");
    // Without a ready line the rows go to the last line (the fillers refuse
    // such answers; the row builder does not judge completeness).
    const MetaPageRows q = All(Lines({"Make : A", "Model : B"}));
    ASSERT_EQ(q.rows.size(), 3u);
    // No header came before these tags, so the group is empty and the name starts with the colon.
    EXPECT_EQ(q.rows[2].name, ":Model");
}

TEST(MetaAllRows, NoDataForAnEmptyAnswer) {
    // The answer may have no lines at all or just the ready line. Both must give one row to look
    // at below the category, not an empty page.
    for (const wxArrayString& lines : {wxArrayString(), Lines({"{ready55}"})}) {
        const MetaPageRows p = All(lines);
        ASSERT_EQ(p.rows.size(), 2u);
        EXPECT_EQ(p.rows[1].value, "No Data");
        EXPECT_TRUE(p.rows[1].label.empty());
        EXPECT_FALSE(p.rows[1].readOnly);
    }
}

TEST(MetaAllRows, DuplicatesAreNumberedFromTheSharedCounter) {
    // Starts above 0 to show that the builder goes on from the caller's number: B takes 3, C takes
    // 4, and 5 is left for the next page. The first Make of each group takes no number.
    int dups = 3;
    const MetaPageRows p = MetaBuildAllRows(
        Answer({"---- IFD0 ----", "Make : A", "Make : B", "Make : C",
                "---- IFD1 ----", "Make : D"}),
        {}, ",", dups);
    EXPECT_EQ(dups, 5);
    const MetaRow* first = ByName(p, "IFD0:Make");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label, "Make");
    EXPECT_EQ(first->value, "A");
    EXPECT_EQ(first->colour, MetaRowColour::None);
    const MetaRow* d3 = ByName(p, "IFD0:Make-Dups3");
    ASSERT_NE(d3, nullptr);
    // A duplicate shows its full numbered name as label, where the first row shows the bare tag.
    // The number also keeps row names distinct, so each can be looked up.
    EXPECT_EQ(d3->label, "IFD0:Make-Dups3");
    EXPECT_EQ(d3->value, "B");
    EXPECT_EQ(d3->colour, MetaRowColour::Duplicate);
    // The help is the hint, a line break and the number. With no workspace entry the hint is
    // empty, so the text begins with the break.
    EXPECT_EQ(d3->help, "\n-Dups3");
    EXPECT_TRUE(d3->readOnly);
    ASSERT_NE(ByName(p, "IFD0:Make-Dups4"), nullptr);
    EXPECT_EQ(ByName(p, "IFD0:Make-Dups4")->value, "C");
    // The same tag in another group is no duplicate.
    ASSERT_NE(ByName(p, "IFD1:Make"), nullptr);
}

TEST(MetaAllRows, ListTagsBecomeListRows) {
    // One tag line under an XMP-dc header, the separators to cut at, and what must come out. The
    // cut keeps blanks, so "red, green" gives "red" and " green". An empty item in the middle
    // stays ("a,,b" gives three), but one after a final separator does not ("a,b," gives two). Tag
    // names must match whole and in case, and an empty value or one with a replacement character
    // stays a text row.
    struct Case {
        const char* line;
        const char* seps;
        bool list;
        std::vector<const char*> items;
    } cases[] = {
        {"Keywords : red, green", ",", true, {"red", " green"}},
        {"Keywords : red, green", "|", true, {"red, green"}},
        {"Keywords : red", ",", true, {"red"}},
        {"Subject : a,,b", ",", true, {"a", "", "b"}},
        {"Subject : a,b,", ",", true, {"a", "b"}},
        {"PersonInImage : Anna, Bob", ",", true, {"Anna", " Bob"}},
        {"K\xc3\xb6ln : x", ",", false, {}},
        {"keywords : red, green", ",", false, {}},
        {"HierarchicalSubject : a|b, c", ",", false, {}},
        {"Keywords :", ",", false, {}},
        {"Subject : K\xc3\xb6ln, Bonn", ",", true, {"K\xc3\xb6ln", " Bonn"}},
        {"Subject : K\xef\xbf\xbdln, Bonn", ",", false, {}},  // invalid byte
    };
    for (const Case& c : cases) {
        const MetaPageRows p = All(Answer({"---- XMP-dc ----", c.line}), c.seps);
        // The category, the header and the tag: whether it becomes a list or a text row, a line
        // gives exactly one row.
        ASSERT_EQ(p.rows.size(), 3u) << c.line;
        const MetaRow& r = p.rows[2];
        EXPECT_EQ(r.kind == MetaRowKind::List, c.list) << c.line;
        if (c.list) {
            // Must stop the test on a mismatch, because the loop below indexes both lists with the
            // same i.
            ASSERT_EQ(r.items.size(), c.items.size()) << c.line;
            for (size_t i = 0; i < r.items.size(); ++i)
                EXPECT_EQ(r.items[i], wxString::FromUTF8(c.items[i])) << c.line;
            EXPECT_EQ(r.colour, MetaRowColour::ListLabel);
            EXPECT_EQ(r.help, "Bag type");
            // List rows are the tag rows that are not read-only; the other cases check the
            // opposite for text rows.
            EXPECT_FALSE(r.readOnly);
        } else {
            EXPECT_TRUE(r.readOnly) << c.line;
        }
    }
}

TEST(MetaAllRows, InvalidBytesStayVisible) {
    // The literal is split before "B" because B is a hex digit: written in one piece, it would be
    // taken into the escape before it.
    const MetaPageRows p = All(Answer({"---- IFD0 ----", "Artist : A\xef\xbf\xbd" "B"}));
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_EQ(p.rows[2].value, wxString(L"A\ufffdB"));
}

TEST(MetaAllRows, WorkspaceTagsMatchTheRowName) {
    // The All page compares the display name with the whole row name, group included. So
    // "IFD0:Artist" matches, while "Make" with the parent group IFD0 does not.
    const WorkspaceEntryList ws{Entry("IFD0:Artist", "IFD0", "Who took it"),
                                Entry("XMP-dc:Subject", "XMP-dc", "ignored"),
                                Entry("Make", "IFD0", "block pages only")};
    const MetaPageRows p = All(Answer({"---- IFD0 ----", "Artist : Anna", "Artist : Bob",
                                       "Make : X", "---- XMP-dc ----",
                                       "Subject : a, b"}),
                               ",", ws);
    const MetaRow* a = ByName(p, "IFD0:Artist");
    ASSERT_NE(a, nullptr);
    // A match changes the label too: the row shows its full name instead of the bare "Artist".
    EXPECT_EQ(a->label, "IFD0:Artist");
    EXPECT_EQ(a->colour, MetaRowColour::Workspace);
    EXPECT_EQ(a->help, "Who took it");
    EXPECT_TRUE(a->readOnly);
    const MetaRow* d = ByName(p, "IFD0:Artist-Dups0");
    ASSERT_NE(d, nullptr);
    // The second Artist keeps the hint of its workspace entry and adds its number, but the
    // duplicate colour wins over the workspace colour.
    EXPECT_EQ(d->help, "Who took it\n-Dups0");
    EXPECT_EQ(d->colour, MetaRowColour::Duplicate);
    const MetaRow* m = ByName(p, "IFD0:Make");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->label, "Make");
    EXPECT_EQ(m->colour, MetaRowColour::None);
    const MetaRow* s = ByName(p, "XMP-dc:Subject");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, MetaRowKind::List);
    EXPECT_EQ(s->label, "XMP-dc:Subject");
    // For a list tag the match changes only the label. Colour and help are those of any list row,
    // so the entry's hint does not appear.
    EXPECT_EQ(s->colour, MetaRowColour::ListLabel);
    EXPECT_EQ(s->help, "Bag type");
}

// The duplicate check comes before the list check: the second Subject keeps "c, d" in one piece
// and is read-only, though its tag would otherwise make a list row.
TEST(MetaAllRows, DuplicateOfAListTagIsAPlainTextRow) {
    const MetaPageRows p = All(Answer({"---- XMP-dc ----", "Subject : a, b", "Subject : c, d"}));
    const MetaRow* d = ByName(p, "XMP-dc:Subject-Dups0");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kind, MetaRowKind::Text);
    EXPECT_EQ(d->value, "c, d");
    EXPECT_TRUE(d->readOnly);
}

// ---- EXIF, IPTC and XMP pages, hand-written answers ----

TEST(MetaBlockRows, BlocksStartAndEndByTheirRules) {
    // Each case gives the lines of an answer and the values that must survive. EXIF runs through
    // IFD0, ExifIFD and InteropIFD and ends at GPS or a maker's header such as Canon. IPTC ends at
    // the next header. XMP goes on through MPF0 to later XMP groups and ends at ICC_Profile,
    // Photoshop or Composite. A line without a colon differs by page: no row for EXIF, a row with
    // an empty value for IPTC, a row with the line as value for XMP.
    struct Case {
        MetaBlockPage page;
        std::vector<const char*> lines;
        std::vector<const char*> values;  // values of the rows after the category
    } cases[] = {
        {MetaBlockPage::Exif,
         {"---- ExifTool ----", "ExifToolVersion : 12.57", "---- IFD0 ----", "Make : A",
          "---- ExifIFD ----", "ISO : 200", "---- GPS ----", "GPSLatitude : 1"},
         {"---- IFD0 ----", "A", "---- ExifIFD ----", "200"}},
        {MetaBlockPage::Exif,
         {"---- IFD0 ----", "Make : A", "---- InteropIFD ----", "InteropIndex : R98",
          "---- Canon ----", "Model : X"},
         {"---- IFD0 ----", "A", "---- InteropIFD ----", "R98"}},
        {MetaBlockPage::Exif,
         {"---- File ----", "FileType : JPEG", "---- ExifIFD ----", "ISO : 100", "blank"},
         {"---- ExifIFD ----", "100"}},
        {MetaBlockPage::Iptc,
         {"---- IFD0 ----", "Make : A", "---- IPTC ----", "Keywords : red, green",
          "blank", "---- XMP-x ----", "XMPToolkit : x"},
         {"---- IPTC ----", "red, green", ""}},
        {MetaBlockPage::Iptc,
         {"---- IPTC ----", "By-line : Anna", "---- Photoshop ----", "XResolution : 72"},
         {"---- IPTC ----", "Anna"}},
        {MetaBlockPage::Xmp,
         {"---- IPTC ----", "Keywords : k", "---- XMP-x ----", "XMPToolkit : t",
          "---- XMP-dc ----", "Subject : s", "blank", "---- MPF0 ----", "MPFVersion : 0100",
          "---- XMP-xmp ----", "Rating : 3", "---- ICC_Profile ----", "ProfileCMMType : x"},
         {"---- XMP-x ----", "t", "---- XMP-dc ----", "s", "blank", "---- MPF0 ----",
          "0100", "---- XMP-xmp ----", "3"}},
        {MetaBlockPage::Xmp,
         {"---- XMP-dc ----", "Title : t", "---- Photoshop ----", "X : 1"},
         {"---- XMP-dc ----", "t"}},
        {MetaBlockPage::Xmp,
         {"---- XMP-dc ----", "Title : t", "---- Composite ----", "ImageSize : 1x1"},
         {"---- XMP-dc ----", "t"}},
    };
    for (size_t n = 0; n < sizeof cases / sizeof cases[0]; ++n) {
        const Case& c = cases[n];
        wxArrayString lines;
        for (const char* l : c.lines) lines.Add(l);
        // The case lists leave the ready line out, so it is added here. An answer whose lines run
        // out takes another path, shown by the notices test below.
        lines.Add("{ready55}");
        const MetaPageRows p = Block(c.page, lines);
        const std::vector<wxString> got = Values(p);
        ASSERT_EQ(got.size(), c.values.size()) << "case " << n;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.values[i]) << "case " << n;
        // The log text and the refresh flag belong to a missing block; a block that was found must
        // leave both unset.
        EXPECT_TRUE(p.logText.empty());
        EXPECT_FALSE(p.refresh);
    }
}

TEST(MetaBlockRows, HeaderRowsAndGroupsInsideTheXmpBlock) {
    const MetaPageRows p = Block(MetaBlockPage::Xmp,
                                 Answer({"---- XMP-dc ----", "Subject : s", "---- MPF0 ----",
                                         "MPFVersion : 0100", "blank"}));
    // Row by row: the category, the XMP-dc header, Subject, the MPF0 header, MPFVersion and
    // "blank". The indices below rely on this order.
    ASSERT_EQ(p.rows.size(), 6u);
    EXPECT_EQ(p.rows[0].label, "XMP");
    EXPECT_TRUE(p.rows[1].boldValue);   // header of the block: bold
    EXPECT_FALSE(p.rows[3].boldValue);  // other header inside it: plain
    EXPECT_FALSE(p.rows[3].readOnly);
    EXPECT_EQ(p.rows[4].name, "XMP-dc:MPFVersion");  // group unchanged
    EXPECT_EQ(p.rows[5].value, "blank");
    EXPECT_TRUE(p.rows[5].name.empty());
    EXPECT_FALSE(p.rows[5].readOnly);
    const MetaRow* s = ByName(p, "XMP-dc:Subject");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, MetaRowKind::Text);  // no list rows on these pages
    EXPECT_EQ(s->label, "Subject");
    EXPECT_TRUE(s->readOnly);
}

TEST(MetaBlockRows, NoticesWhenTheBlockIsMissing) {
    // The notice depends on how the search ended: endFirst when the ready line was reached, ranOut
    // when there were no more lines. The texts differ in case from page to page and are compared
    // exactly, so a tidied spelling fails here.
    struct Case {
        MetaBlockPage page;
        const char* label;
        const char* endFirst;
        const char* log;
        const char* ranOut;
    } cases[] = {
        {MetaBlockPage::Exif, "EXIF", "No Exif Data found", "--- No EXIF data found",
         "No EXIF Data found"},
        {MetaBlockPage::Iptc, "IPTC", "No IPTC Data found", "--- No IPTC data found",
         "No IPTC data found"},
        {MetaBlockPage::Xmp, "XMP", "No XMP Data found", "--- No XMP data found",
         "No XMP Data found"},
    };
    for (const Case& c : cases) {
        // The ready line comes before any line of the block.
        const MetaPageRows a = Block(c.page, Answer({"---- File ----", "FileType : PNG"}));
        ASSERT_EQ(a.rows.size(), 2u) << c.label;
        EXPECT_EQ(a.rows[0].label, c.label);
        EXPECT_EQ(a.rows[1].value, c.endFirst);
        EXPECT_FALSE(a.rows[1].readOnly);
        // Reaching the ready line gives a log text and no refresh; running out of lines gives a
        // refresh and no log text. A caller can tell the two apart by these fields.
        EXPECT_EQ(a.logText, c.log);
        EXPECT_FALSE(a.refresh);
        // The lines run out (no ready line at all).
        const MetaPageRows b = Block(c.page, Lines({"---- File ----"}));
        ASSERT_EQ(b.rows.size(), 2u);
        EXPECT_EQ(b.rows[1].value, c.ranOut);
        EXPECT_TRUE(b.logText.empty());
        EXPECT_TRUE(b.refresh);
    }
}

TEST(MetaBlockRows, WorkspaceTagsMatchTagNameAndGroup) {
    // The block pages compare the bare tag name and the parent group separately. "XMP-dc:Rights"
    // already holds its group, so it can match only on the All page.
    const WorkspaceEntryList ws{Entry("Artist", "IFD0", "hint-ifd"),
                                Entry("Keywords", "IPTC", "hint-iptc"),
                                Entry("Title", "XMP-dc", "hint-xmp"),
                                Entry("XMP-dc:Rights", "XMP-dc", "all only")};
    const wxArrayString lines = Answer({"---- IFD0 ----", "Artist : A", "Artist : B",
                                        "Make : M", "Make : N", "---- IPTC ----",
                                        "Keywords : k", "Keywords : l", "---- XMP-dc ----",
                                        "Title : t", "Title : u", "Rights : r"});
    // One counter runs through four pages. EXIF takes 0 (Artist) and 1 (Make), XMP 2 (Title), IPTC
    // 3 (Keywords), and All takes 4 to 7 for the same four repeats, which leaves 8. Building the
    // pages in another order would change the names looked up below.
    int dups = 0;
    const MetaPageRows e = MetaBuildBlockRows(MetaBlockPage::Exif, lines, ws, dups);
    const MetaPageRows x = MetaBuildBlockRows(MetaBlockPage::Xmp, lines, ws, dups);
    const MetaPageRows i = MetaBuildBlockRows(MetaBlockPage::Iptc, lines, ws, dups);
    const MetaPageRows a = MetaBuildAllRows(lines, ws, ",", dups);
    EXPECT_EQ(dups, 8);

    const MetaRow* r = ByName(e, "IFD0:Artist");
    ASSERT_NE(r, nullptr);
    // On a block page a workspace match keeps the bare tag as label; the All page switches to the
    // full name.
    EXPECT_EQ(r->label, "Artist");
    EXPECT_EQ(r->colour, MetaRowColour::Workspace);
    EXPECT_EQ(r->help, "hint-ifd");
    ASSERT_NE(ByName(e, "IFD0:Artist-Dups0"), nullptr);
    EXPECT_TRUE(ByName(e, "IFD0:Artist-Dups0")->help.empty());  // EXIF: none for a workspace tag
    ASSERT_NE(ByName(e, "IFD0:Make-Dups1"), nullptr);
    EXPECT_EQ(ByName(e, "IFD0:Make-Dups1")->help, "\n-Dups1");

    r = ByName(x, "XMP-dc:Title");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->colour, MetaRowColour::Workspace);
    EXPECT_EQ(r->help, "hint-xmp");
    ASSERT_NE(ByName(x, "XMP-dc:Title-Dups2"), nullptr);
    EXPECT_EQ(ByName(x, "XMP-dc:Title-Dups2")->help, "hint-xmp\n-Dups2");
    // This entry has the right parent group, but its display name is not the bare "Rights", so the
    // row stays uncoloured.
    EXPECT_EQ(ByName(x, "XMP-dc:Rights")->colour, MetaRowColour::None);

    r = ByName(i, "IPTC:Keywords");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->colour, MetaRowColour::Workspace);
    EXPECT_TRUE(r->help.empty());  // IPTC: no help on workspace rows
    EXPECT_EQ(r->value, "k");
    ASSERT_NE(ByName(i, "IPTC:Keywords-Dups3"), nullptr);
    // On the IPTC page the hint is left off the first row only; the duplicate carries it in front
    // of its number.
    EXPECT_EQ(ByName(i, "IPTC:Keywords-Dups3")->help, "hint-iptc\n-Dups3");

    // The All page continues the count and matches row names instead.
    ASSERT_NE(ByName(a, "IFD0:Artist-Dups4"), nullptr);
    ASSERT_NE(ByName(a, "XMP-dc:Title-Dups7"), nullptr);
    // The reverse of the block pages: the bare "Artist" does not equal "IFD0:Artist", while
    // "XMP-dc:Rights" now matches.
    EXPECT_EQ(ByName(a, "IFD0:Artist")->colour, MetaRowColour::None);
    EXPECT_EQ(ByName(a, "XMP-dc:Rights")->colour, MetaRowColour::Workspace);
    EXPECT_EQ(ByName(a, "XMP-dc:Rights")->label, "XMP-dc:Rights");
}

// ---- Real answers of images made now ----

TEST(MetaRealAnswers, ImageWithAllThreeBlocks) {
    const wxString file = metatest::MakeTaggedJpeg();
    ASSERT_FALSE(file.empty());
    const wxArrayString lines = metatest::RealAnswer(file);
    // Stops early if ExifTool gave next to nothing, since the lookups below would then fail for a
    // reason that has nothing to do with the builders.
    ASSERT_GT(lines.size(), 20u);

    int dups = 0;
    const MetaPageRows exif = MetaBuildBlockRows(MetaBlockPage::Exif, lines, {}, dups);
    EXPECT_EQ(CountBoldHeaders(exif), 2);  // IFD0 and ExifIFD; GPS ends the block
    ASSERT_NE(ByName(exif, "IFD0:Make"), nullptr);
    EXPECT_EQ(ByName(exif, "IFD0:Make")->value, "TestCam");
    EXPECT_EQ(ByName(exif, "IFD0:Artist")->value, "Anna Smith");
    EXPECT_EQ(ByName(exif, "ExifIFD:DateTimeOriginal")->value, "2021:07:04 10:00:00");
    EXPECT_EQ(ByName(exif, "GPS:GPSLatitudeRef"), nullptr);
    // GPS is missing because its header ends the block, JFIF because it is no part of the block.
    // Both tags would show up if the rules for start or end grew too wide.
    EXPECT_EQ(ByName(exif, "JFIF:JFIFVersion"), nullptr);

    const MetaPageRows iptc = MetaBuildBlockRows(MetaBlockPage::Iptc, lines, {}, dups);
    EXPECT_EQ(CountBoldHeaders(iptc), 1);
    ASSERT_NE(ByName(iptc, "IPTC:Keywords"), nullptr);
    EXPECT_EQ(ByName(iptc, "IPTC:Keywords")->kind, MetaRowKind::Text);
    EXPECT_EQ(ByName(iptc, "IPTC:Keywords")->value, "red, green");
    EXPECT_EQ(ByName(iptc, "IPTC:By-line")->value, "Anna");
    EXPECT_EQ(ByName(iptc, "XMP-x:XMPToolkit"), nullptr);

    const MetaPageRows xmp = MetaBuildBlockRows(MetaBlockPage::Xmp, lines, {}, dups);
    EXPECT_EQ(CountBoldHeaders(xmp), 3);  // XMP-x, XMP-iptcExt, XMP-dc
    ASSERT_NE(ByName(xmp, "XMP-dc:Subject"), nullptr);
    EXPECT_EQ(ByName(xmp, "XMP-dc:Subject")->value, wxString(L"red, K\u00f6ln"));
    EXPECT_EQ(ByName(xmp, "XMP-dc:Title")->value, "A title");
    EXPECT_EQ(ByName(xmp, "Composite:ImageSize"), nullptr);
    // No tag repeats within a group in this answer, so the three pages leave the counter as it
    // was.
    EXPECT_EQ(dups, 0);

    const MetaPageRows all = MetaBuildAllRows(lines, {}, ",", dups);
    // One row per line before the ready line, and the category.
    EXPECT_EQ(all.rows.size(), lines.size());
    // On the All page every header is bold, unlike on the XMP page, so the count must equal the
    // number of header lines.
    int headers = 0;
    for (const wxString& l : lines) headers += l.StartsWith("----") ? 1 : 0;
    EXPECT_EQ(CountBoldHeaders(all), headers);
    const MetaRow* kw = ByName(all, "IPTC:Keywords");
    ASSERT_NE(kw, nullptr);
    // The same line was a text row on the IPTC page above. Only the All page cuts it, at the comma
    // alone, so the second item keeps its leading blank.
    EXPECT_EQ(kw->kind, MetaRowKind::List);
    ASSERT_EQ(kw->items.size(), 2u);
    EXPECT_EQ(kw->items[1], " green");
    const MetaRow* subj = ByName(all, "XMP-dc:Subject");
    ASSERT_NE(subj, nullptr);
    ASSERT_EQ(subj->items.size(), 2u);
    EXPECT_EQ(subj->items[1], wxString(L" K\u00f6ln"));
    ASSERT_NE(ByName(all, "XMP-iptcExt:PersonInImage"), nullptr);
    EXPECT_EQ(ByName(all, "XMP-iptcExt:PersonInImage")->kind, MetaRowKind::List);
    ASSERT_NE(ByName(all, "GPS:GPSLatitudeRef"), nullptr);
    EXPECT_EQ(ByName(all, "GPS:GPSLatitudeRef")->value, "North");
}

// The query asks for C escapes (so that the Workspace page can edit a value
// as it is); the read-only pages still show every value as ExifTool shows
// it without them, line breaks and tabs as ".", one backslash as one.
TEST(MetaRealAnswers, EscapedAnswersShowAsPlainOnes) {
    const wxString file = testsupport::MakeTempDir("esc") + "/escapes.jpg";
    ASSERT_TRUE(testsupport::MakeImage(file));
    // The C++ escapes are resolved before ExifTool sees them: the description holds single
    // backslashes, a real line break and a real tab. The two Subject arguments make a list of two
    // items.
    ASSERT_EQ(testsupport::Exiftool({"-q", "-overwrite_original",
                                     "-IFD0:ImageDescription=C:\\dir\\ line\ntwo\ttab",
                                     "-XMP-dc:Description=a\\b\nc", "-XMP-dc:Subject=x\\y\nz",
                                     "-XMP-dc:Subject=w", "-IPTC:Keywords=k\tl", file})
                  .exitCode,
              0);
    // Without the file system's tags: a query reads the file, and so moves
    // its access time between the two answers.
    const wxArrayString plain = metatest::RealAnswer(file, {"--System:all"});
    const wxArrayString escaped = metatest::RealAnswer(file, {"-ec", "--System:all"});
    // Without this check the test could pass for nothing: if "-ec" had no effect, two plain
    // answers would be compared. The expected line has doubled backslashes, and the break and the
    // tab are written as a backslash and a letter.
    ASSERT_TRUE(std::any_of(escaped.begin(), escaped.end(), [](const wxString& l) {
        return l.EndsWith(": C:\\\\dir\\\\ line\\ntwo\\ttab");
    })) << "not an escaped answer";

    int dups = 0;
    for (MetaBlockPage page : {MetaBlockPage::Exif, MetaBlockPage::Xmp, MetaBlockPage::Iptc})
        EXPECT_EQ(Values(MetaBuildBlockRows(page, escaped, {}, dups)),
                  Values(MetaBuildBlockRows(page, plain, {}, dups)));
    const MetaPageRows all = MetaBuildAllRows(escaped, {}, ",", dups);
    const MetaPageRows allPlain = MetaBuildAllRows(plain, {}, ",", dups);
    EXPECT_EQ(Values(all), Values(allPlain));
    ASSERT_EQ(all.rows.size(), allPlain.rows.size());
    // Values does not look at list items, so they are compared separately. The size check before
    // it keeps the index valid for both pages.
    for (size_t i = 0; i < all.rows.size(); ++i) EXPECT_EQ(all.rows[i].items, allPlain.rows[i].items);
    ASSERT_NE(ByName(all, "IFD0:ImageDescription"), nullptr);
    EXPECT_EQ(ByName(all, "IFD0:ImageDescription")->value, "C:\\dir\\ line.two.tab");
    const MetaRow* subject = ByName(all, "XMP-dc:Subject");
    ASSERT_NE(subject, nullptr);
    ASSERT_EQ(subject->items.size(), 2u);
    // The escapes are resolved within each item too: the backslash comes out single and the line
    // break as a dot.
    EXPECT_EQ(subject->items[0], "x\\y.z");
}

TEST(MetaRealAnswers, ImageWithoutAnyBlock) {
    const wxString file = metatest::MakePlainPng();
    ASSERT_FALSE(file.empty());
    const wxArrayString lines = metatest::RealAnswer(file);
    ASSERT_GT(lines.size(), 5u);
    // RealAnswer's lines include the ready line, so these are the notices for a search that
    // reached it, and the log text is set as well.
    struct { MetaBlockPage page; const char* notice; } cases[] = {
        {MetaBlockPage::Exif, "No Exif Data found"},
        {MetaBlockPage::Iptc, "No IPTC Data found"},
        {MetaBlockPage::Xmp, "No XMP Data found"},
    };
    for (const auto& c : cases) {
        const MetaPageRows p = Block(c.page, lines);
        ASSERT_EQ(p.rows.size(), 2u) << c.notice;
        EXPECT_EQ(p.rows[1].value, c.notice);
        EXPECT_FALSE(p.logText.empty());
    }
    const MetaPageRows all = All(lines);
    // The ready line gives no row and the category adds one, so rows and lines come out equal in
    // number.
    EXPECT_EQ(all.rows.size(), lines.size());
    ASSERT_NE(ByName(all, "PNG:ImageWidth"), nullptr);
    EXPECT_EQ(ByName(all, "PNG:ImageWidth")->value, "64");
}

TEST(MetaRealAnswers, ShowDuplicatesNumbersRepeatedTags) {
    const wxString file = metatest::MakeJpegWithTwoComments();
    ASSERT_FALSE(file.empty());
    int dups = 0;
    const MetaPageRows once = MetaBuildAllRows(metatest::RealAnswer(file), {}, ",", dups);
    EXPECT_EQ(dups, 0);
    // With "-a" (Show Duplicates) the second comment is a duplicate row.
    const wxArrayString lines = metatest::RealAnswer(file, {"-a"});
    // Set again because a failed EXPECT above does not end the test; the name "-Dups0" below needs
    // a start at 0.
    dups = 0;
    const MetaPageRows all = MetaBuildAllRows(lines, {}, ",", dups);
    EXPECT_EQ(dups, 1);
    EXPECT_EQ(all.rows.size(), lines.size());
    ASSERT_NE(ByName(all, "File:Comment"), nullptr);
    EXPECT_EQ(ByName(all, "File:Comment")->value, "first");
    ASSERT_NE(ByName(all, "File:Comment-Dups0"), nullptr);
    EXPECT_EQ(ByName(all, "File:Comment-Dups0")->value, "second");
    EXPECT_EQ(ByName(all, "File:Comment-Dups0")->colour, MetaRowColour::Duplicate);
}

TEST(MetaRealAnswers, LargeAnswerWithHundredsOfListItems) {
    const wxString dir = testsupport::MakeTempDir("big");
    const wxString file = dir + "/big.jpg";
    ASSERT_TRUE(testsupport::MakeImage(file));
    // The arguments go into a file, one per line, so that the blanks in the keywords need no
    // quoting and the command line stays short.
    std::string args = "-q\n-overwrite_original\n";
    for (int i = 0; i < 400; ++i)
        args += "-XMP-dc:Subject=keyword number " + std::to_string(i) + " of many\n";
    ASSERT_TRUE(testsupport::WriteFile(dir + "/big.args", args));
    ASSERT_EQ(testsupport::Exiftool({"-@", dir + "/big.args", file}).exitCode, 0);
    const wxArrayString lines = metatest::RealAnswer(file);
    size_t bytes = 0;
    for (const wxString& l : lines) bytes += l.length();
    // Makes sure that the answer really is large. The 400 keywords have 10290 characters, and with
    // a comma and a blank between them the Subject value alone comes to 11088.
    ASSERT_GT(bytes, 8000u);

    int dups = 0;
    const MetaPageRows all = MetaBuildAllRows(lines, {}, ",", dups);
    const MetaRow* s = ByName(all, "XMP-dc:Subject");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->items.size(), 400u);
    EXPECT_EQ(s->items[0], "keyword number 0 of many");
    // Every item but the first keeps the blank that followed its comma, up to the last one at
    // index 399.
    EXPECT_EQ(s->items[399], " keyword number 399 of many");
    const MetaPageRows xmp = MetaBuildBlockRows(MetaBlockPage::Xmp, lines, {}, dups);
    ASSERT_NE(ByName(xmp, "XMP-dc:Subject"), nullptr);
    // The block page holds the same keywords as one string; its end shows that the long value was
    // not cut short.
    EXPECT_TRUE(ByName(xmp, "XMP-dc:Subject")->value.EndsWith("399 of many"));
}

TEST(MetaPrefs, ListSeparatorDefaultsKeepNamesWhole) {
    // Entry 59 takes entry 87's default: the letter "A" would cut "Anna".
    EXPECT_EQ(g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataDefault.wsVal, "|");
    EXPECT_EQ(g_iniPrefs.data[IE_MULTIVALUE_SEPARATOR].dataDefault.wsVal, "|");
    const IniPrefs saved = g_iniPrefs;
    // An empty separator and a colour that cannot be read must not reach the pages: the expected
    // values below are what takes their place.
    g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal.clear();
    g_iniPrefs.data[IE_BG_MD_DUPS].dataCurrent.wsVal = "not a colour";
    const MetaPagePrefs prefs = MetaPagePrefsFromIni();
    EXPECT_EQ(prefs.listSeparators, "|");
    EXPECT_EQ(prefs.duplicateBg, wxColour("#FFC6FF"));
    EXPECT_EQ(prefs.workspaceBg, wxColour("#D9FFFF"));
    EXPECT_EQ(prefs.listLabelBg, wxColour("#FFC6FF"));
    // Takes the separator that was read on into the builder: with "|" the comma does not cut and
    // both names stay in one item, where "," would give two.
    const MetaPageRows p = All(Answer({"---- XMP-iptcExt ----", "PersonInImage : Anna, Bob"}),
                               prefs.listSeparators);
    ASSERT_EQ(p.rows.size(), 3u);
    ASSERT_EQ(p.rows[2].items.size(), 1u);
    EXPECT_EQ(p.rows[2].items[0], "Anna, Bob");
    g_iniPrefs = saved;
}
