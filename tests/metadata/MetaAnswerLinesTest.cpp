/*
 * Pins down the pure text functions that read an ExifTool answer. A line is first sorted into end,
 * header or tag; headers then give a group name and tag lines a name and a value. Values are
 * repaired, unescaped and, for list tags, split into items. The functions share no state, so a
 * test can call one of them on literal input, mostly from a table whose failure message prints the
 * line that went wrong.
 */
#include "metadata/MetaAnswerLines.h"

#include <gtest/gtest.h>

namespace {
// Each literal becomes one array element, decoded as UTF-8, so no line breaks belong in the
// literals.
wxArrayString Lines(std::initializer_list<const char*> l) {
    wxArrayString a;
    for (const char* s : l) a.Add(wxString::FromUTF8(s));
    return a;
}
}  // namespace

// Only the start of the line counts. "{ready55} ---- trailing" is an end despite its dashes, one
// leading blank turns a header or an end into a tag line, and three dashes are too few for a
// header.
TEST(MetaAnswerLines, LineKindsInTheirOrder) {
    struct { const char* line; MetaLineKind kind; } cases[] = {
        {"{ready55}", MetaLineKind::End},
        {"{ready}", MetaLineKind::End},
        {"{ready55} ---- trailing", MetaLineKind::End},
        {"---- XMP-dc ----", MetaLineKind::Header},
        {"----", MetaLineKind::Header},
        {"----nospace", MetaLineKind::Header},
        {"--- three", MetaLineKind::Tag},
        {" ---- indented", MetaLineKind::Tag},
        {"Make : A", MetaLineKind::Tag},
        {"", MetaLineKind::Tag},
        {" {ready55}", MetaLineKind::Tag},
    };
    for (const auto& c : cases) EXPECT_EQ(MetaClassifyLine(c.line), c.kind) << c.line;
}

// Completeness rests on the ready line alone: it suffices without any tags, while headers and tags
// without it do not.
TEST(MetaAnswerLines, CompleteOnlyWithAReadyLine) {
    EXPECT_TRUE(MetaAnswerIsComplete(Lines({"---- IFD0 ----", "Make : A", "{ready55}"})));
    EXPECT_TRUE(MetaAnswerIsComplete(Lines({"{ready55}"})));
    EXPECT_FALSE(MetaAnswerIsComplete(Lines({"---- IFD0 ----", "Make : A"})));
    EXPECT_FALSE(MetaAnswerIsComplete(wxArrayString()));
}

// The name lies between the first blank and the next one, or the end of the line. Hence
// "----IFD0----", with no blank, and "----  two blanks ----", with nothing between its first two,
// both give an empty name.
TEST(MetaAnswerLines, GroupNameOfHeaders) {
    struct { const char* line; const char* group; } cases[] = {
        {"---- XMP-dc ----", "XMP-dc"},
        {"---- ExifTool ----", "ExifTool"},
        {"---- IFD0", "IFD0"},
        {"----", ""},
        {"----IFD0----", ""},
        {"----  two blanks ----", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MetaHeaderGroupName(c.line), c.group) << c.line;
}

// The two sides are trimmed differently: the tag loses its trailing blanks but keeps leading ones,
// the value loses leading blanks but keeps trailing ones. Later colons belong to the value, so
// dates and addresses survive whole.
TEST(MetaAnswerLines, TagLinesSplitAtTheFirstColon) {
    struct { const char* line; const char* tag; const char* value; } cases[] = {
        {"ExifToolVersion                 : 12.44", "ExifToolVersion", "12.44"},
        {"DateTimeOriginal : 2021:07:04 10:00:00", "DateTimeOriginal", "2021:07:04 10:00:00"},
        {"Title : trailing blanks  ", "Title", "trailing blanks  "},
        {"Comment :\t tabbed", "Comment", "tabbed"},
        {"  Lead : x", "  Lead", "x"},
        {"no colon here  ", "no colon here", ""},
        {"Empty :", "Empty", ""},
        {"   : value", "", "value"},
        {"Url : http://a.b/c", "Url", "http://a.b/c"},
    };
    for (const auto& c : cases) {
        // The start values are not empty, so a case expecting "" proves that the function
        // overwrites its outputs.
        wxString tag = "x", value = "x";
        MetaSplitTagLine(c.line, &tag, &value);
        EXPECT_EQ(tag, c.tag) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
    // Only ASCII white space is trimmed: a no-break space is content.
    wxString tag, value;
    MetaSplitTagLine(wxString(L"Name :\u00a0v"), &tag, &value);
    EXPECT_EQ(value, wxString(L"\u00a0v"));
}

TEST(MetaAnswerLines, RepairKeepsTextAndFlagsReplacementCharacters) {
    wxString ascii = "plain";
    EXPECT_TRUE(MetaRepairText(ascii));
    EXPECT_EQ(ascii, "plain");
    wxString utf = wxString::FromUTF8("K\xc3\xb6ln, Bonn");
    EXPECT_TRUE(MetaRepairText(utf));
    EXPECT_EQ(utf, wxString(L"K\u00f6ln, Bonn"));
    // An invalid byte arrives as U+FFFD: the text stays, but is not sound.
    wxString bad = wxString(L"K\ufffdln");
    EXPECT_FALSE(MetaRepairText(bad));
    EXPECT_EQ(bad, wxString(L"K\ufffdln"));
    wxString empty;
    // Empty text is reported as false too, so false alone does not mean that a replacement
    // character was found.
    EXPECT_FALSE(MetaRepairText(empty));
}

// The list tag test is an exact, case-sensitive match on the whole name, so "keywords" and
// "HierarchicalSubject" both fail it.
TEST(MetaAnswerLines, RowNamesSuffixesAndListTags) {
    EXPECT_EQ(MetaRowName("IFD0", "Make"), "IFD0:Make");
    EXPECT_EQ(MetaRowName("", "Make"), ":Make");
    EXPECT_EQ(MetaDupsSuffix(0), "-Dups0");
    EXPECT_EQ(MetaDupsSuffix(12), "-Dups12");
    EXPECT_TRUE(MetaIsListTag("Keywords"));
    EXPECT_TRUE(MetaIsListTag("Subject"));
    EXPECT_TRUE(MetaIsListTag("PersonInImage"));
    EXPECT_FALSE(MetaIsListTag("keywords"));
    EXPECT_FALSE(MetaIsListTag("HierarchicalSubject"));
}

// The setting is a set of separator characters, and joining uses just the first: "~|" joins with
// "~".
TEST(MetaAnswerLines, ListsAreJoinedWithTheFirstSeparator) {
    EXPECT_EQ(MetaListJoinText("|"), "|");
    EXPECT_EQ(MetaListJoinText("~|"), "~");
    EXPECT_EQ(MetaListJoinText(" "), " ");
    EXPECT_EQ(MetaListJoinText(""), "");
}

// Escapes are read left to right, a doubled backslash being used up as a pair. The last case
// therefore gives a backslash and an "n", not a line break. Unknown or cut-off escapes, and the
// one for a zero character, stay as written.
TEST(MetaAnswerLines, EscapedValuesAreTurnedBackIntoTheirCharacters) {
    const struct {
        const char* text;
        const wchar_t* value;
    } cases[] = {
        {"plain", L"plain"},
        {"one\\ntwo", L"one\ntwo"},
        {"a\\tb\\rc", L"a\tb\rc"},
        {"C:\\\\dir\\\\", L"C:\\dir\\"},
        {"\\x1b[0m and \\x7F", L"\x1b[0m and \x7f"},
        {"\\x00 stays", L"\\x00 stays"},
        {"\\q, \\x4 and a last \\", L"\\q, \\x4 and a last \\"},
        {"\\\\n", L"\\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(MetaUnescapeValue(c.text), wxString(c.value)) << c.text;
}

// Each character of seps separates on its own. With a visible separator, empty items in the middle
// are kept but one at the end is dropped: "a,,b" gives three items, "a,b," gives two. Blanks
// around items are not trimmed.
TEST(MetaAnswerLines, ListValuesSplitLikeTheTokenizer) {
    struct { const char* value; const char* seps; std::vector<const char*> items; } cases[] = {
        {"red, green", ",", {"red", " green"}},
        {"red, green", "|", {"red, green"}},
        {"red", ",", {"red"}},
        {"red|green", "|", {"red", "green"}},  // lists come joined with the separator
        {"Smith, John|Ann", "|", {"Smith, John", "Ann"}},
        {"red~green", "|~", {"red", "green"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b"}},
        {"a, b,  c", " ", {"a,", "b,", "c"}},  // white space: runs are one
        {"Anna, Bob", "|", {"Anna, Bob"}},
    };
    for (const auto& c : cases) {
        const wxArrayString got = MetaSplitListValue(c.value, c.seps);
        // Stops the test on a wrong count, because the loop below indexes the expected items by
        // the size of the result.
        ASSERT_EQ(got.size(), c.items.size()) << c.value << " / " << c.seps;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.items[i]) << c.value;
    }
    const wxArrayString utf = MetaSplitListValue(wxString::FromUTF8("K\xc3\xb6ln, Bonn"), ",");
    ASSERT_EQ(utf.size(), 2u);
    EXPECT_EQ(utf[0], wxString(L"K\u00f6ln"));
    EXPECT_EQ(utf[1], " Bonn");
}
