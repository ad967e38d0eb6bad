/*
 * Checks the text work around ExifTool's command lines against literal results. A typed command is
 * split into arguments, each argument becomes one newline-ended line of bytes, and the bytes of an
 * answer are decoded and split into lines again. An argument goes out plain where ExifTool would
 * read it back unchanged, in the "#[CSTR]" form where it would not, and is refused where neither
 * form is exact. The last tests pin the order of the option lines and the preference index behind
 * each switch.
 */
#include "exiftool/EtArgs.h"
#include "exiftool/EtOptions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct LineCase {
    const wchar_t* arg;
    const char* line;  // nullptr: refused
};

// Each case through `encode`: its line, or refused.
template <size_t N>
void ExpectLines(const LineCase (&cases)[N], bool (*encode)(const wxString&, std::string&)) {
    for (const auto& c : cases) {
        std::string line;
        const bool ok = encode(c.arg, line);
        SCOPED_TRACE(wxString(c.arg).utf8_string());
        if (!c.line) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(line.empty());
        } else {
            EXPECT_TRUE(ok);
            EXPECT_EQ(line, c.line);
        }
    }
}

// The plain form is used unless ExifTool would change the line: it strips leading blanks, skips
// lines that begin with "#" and ends a line at a break. Blanks on either side of the "=" of a tag
// assignment need the C-string form too. There a backslash, quote or line break is escaped, while
// a tab stays raw. "$" is refused just where that form is needed: "-Artist=$x" passes plain,
// "-Artist= $x" does not pass.
TEST(EtArgs, ArgumentLinesKeepEveryArgumentWhole) {
    const LineCase cases[] = {
        {L"-g1", "-g1\n"},
        {L"/photos/a b.jpg", "/photos/a b.jpg\n"},  // blanks are ordinary in a line
        {L"/p/$(rm -rf x)'\";.jpg", "/p/$(rm -rf x)'\";.jpg\n"},
        {L"trailing blank ", "trailing blank \n"},
        {L"a\nb", "#[CSTR]a\\nb\n"},
        {L"a\r", "#[CSTR]a\\r\n"},
        {L" lead", "#[CSTR] lead\n"},
        {L"\tlead", "#[CSTR]\tlead\n"},
        {L"#comment", "#[CSTR]#comment\n"},
        {L"", "#[CSTR]\n"},
        {L"back\\slash\nq\"", "#[CSTR]back\\\\slash\\nq\\\"\n"},
        {L"-Artist= x", "#[CSTR]-Artist= x\n"},    // ExifTool would drop the blank
        {L"-Artist =x", "#[CSTR]-Artist =x\n"},
        {L"-XMP-dc:Title+= y", "#[CSTR]-XMP-dc:Title+= y\n"},
        {L"-Comment#= x", "#[CSTR]-Comment#= x\n"},  // the "#" suffix comes before the blanks
        {L"-Comment# =x", "#[CSTR]-Comment# =x\n"},
        {L"-IFD0:Orientation#+= 1", "#[CSTR]-IFD0:Orientation#+= 1\n"},
        {L"-Comment#=x", "-Comment#=x\n"},
        {L"-Artist=x y", "-Artist=x y\n"},
        {L"-Artist=$x", "-Artist=$x\n"},
        {L"a\n$b", nullptr},   // the C-string form would turn "$" into "\$"
        {L"a\n@b", nullptr},
        {L"-Artist= $x", nullptr},
    };
    ExpectLines(cases, EtEncodeArgLine);
}

// Stricter than EtEncodeArgLine: a backslash, an inner tab or a trailing blank is enough for the
// C-string form here. If "$" rules that form out, the plain line serves as long as it is still
// exact; with a line break in the text it is not, so the argument is refused.
TEST(EtArgs, ArgumentFileLinesShowBackslashesControlsAndTrailingBlanksAsCStrings) {
    const LineCase cases[] = {
        {L"-Artist=Ann", "-Artist=Ann\n"},
        {L"-Title=C:\\x", "#[CSTR]-Title=C:\\\\x\n"},
        {L"-Title=end ", "#[CSTR]-Title=end \n"},
        {L"-Title=a\tb", "#[CSTR]-Title=a\tb\n"},
        {L"-Title=a\nb", "#[CSTR]-Title=a\\nb\n"},
        {L"-Title=\"q\" end ", "#[CSTR]-Title=\\\"q\\\" end \n"},
        // The C-string form cannot carry "$": the plain line, which is exact.
        {L"-Title=C:\\$x ", "-Title=C:\\$x \n"},
        {L"-Title=a\n$b", nullptr},
        {L"", "#[CSTR]\n"},
    };
    ExpectLines(cases, EtEncodeArgFileLine);
}

TEST(EtArgs, NonAsciiArgumentsAreSentAsUtf8) {
    std::string line;
    ASSERT_TRUE(EtEncodeArgLine(L"/x/Z\u00fcrich \u65e5\u672c.jpg", line));
    EXPECT_EQ(line, "/x/Z\xc3\xbcrich \xe6\x97\xa5\xe6\x9c\xac.jpg\n");
}

TEST(EtArgs, ANameThatIsNotUtf8IsSentAsItsOwnBytesOrRefused) {
    // How the toolkit holds the name of a file listed from disk.
    const wxString name(std::string("/d/\xff\xfe.jpg").c_str(), *wxConvFileName);
    ASSERT_FALSE(name.empty());
    std::string line, bytes;
    ASSERT_TRUE(EtEncodeArgLine(name, line));
    EXPECT_EQ(line, "/d/\xff\xfe.jpg\n");
    ASSERT_TRUE(EtArgBytes(name, bytes));
    EXPECT_EQ(bytes, "/d/\xff\xfe.jpg");
    ASSERT_TRUE(EtEncodeArgLine("#" + name, line));  // the C-string form keeps the bytes too
    EXPECT_EQ(line, "#[CSTR]#/d/\xff\xfe.jpg\n");
    // Two held bytes that would read back as one other letter: refused.
    wxString glued = name;
    // Shifts each held byte by a difference, FF to C3 and FE to A9, without relying on the code
    // points the toolkit uses for them. C3 A9 is valid UTF-8 for one letter, so the two would no
    // longer read back as separate bytes.
    glued.Replace(wxUniChar(name[3]), wxUniChar(name[3].GetValue() - 0xFF + 0xC3));
    glued.Replace(wxUniChar(name[4]), wxUniChar(name[4].GetValue() - 0xFE + 0xA9));
    // The line still holds the last good result, so the emptiness checked next shows that a
    // refusal clears it.
    EXPECT_FALSE(EtEncodeArgLine(glued, line));
    EXPECT_TRUE(line.empty());
    EXPECT_FALSE(EtArgBytes(glued, bytes));
}

TEST(EtArgs, FilePathsNeverLookLikeOptions) {
    EXPECT_EQ(EtFileArg("-x.jpg"), "./-x.jpg");
    EXPECT_EQ(EtFileArg("/a/-x.jpg"), "/a/-x.jpg");
    EXPECT_EQ(EtFileArg("x.jpg"), "x.jpg");
}

struct SplitCase {
    const wchar_t* text;
    std::vector<wxString> args;
    bool ok;
};

TEST(EtArgs, TypedCommandIsSplitLikeWordsWithQuotes) {
    const SplitCase cases[] = {
        {L"-a -u  -g1", {"-a", "-u", "-g1"}, true},
        {L"-Artist=\"John Smith\" x", {"-Artist=John Smith", "x"}, true},
        {L"'$(touch /tmp/p)' `id` ;ls|wc", {"$(touch /tmp/p)", "`id`", ";ls|wc"}, true},
        {L"\"a 'b' c\" 'd \"e\"'", {"a 'b' c", "d \"e\""}, true},
        {L"a\\ b \"q\\\"x\"", {"a\\", "b", "q\"x"}, true},
        {L"-if \"$Make =~ /\\d+/\"", {"-if", "$Make =~ /\\d+/"}, true},
        {L"-Comment=\"C:\\temp\\x\" C:\\temp", {"-Comment=C:\\temp\\x", "C:\\temp"}, true},
        {L"\"a\\\\\" b '\\n'", {"a\\\\", "b", "\\n"}, true},
        {L"\"\" x", {"", "x"}, true},
        {L"   ", {}, true},
        {L"-Artist=\"open", {}, false},
    };
    for (const auto& c : cases) {
        std::vector<wxString> args;
        wxString error;
        SCOPED_TRACE(wxString(c.text).utf8_string());
        EXPECT_EQ(EtSplitCommandLine(c.text, args, &error), c.ok);
        EXPECT_EQ(args, c.args);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(EtArgs, DisplayCommandQuotesWhatNeedsIt) {
    EXPECT_EQ(EtDisplayCommand({"/usr/bin/exiftool", "-ver", "/a b/c\"d", ""}),
              "/usr/bin/exiftool -ver \"/a b/c\\\"d\" \"\"");
}

TEST(EtArgs, Utf8DecodingReplacesBadBytesAndKeepsTheRest) {
    EXPECT_EQ(EtDecodeUtf8(std::string("Z\xc3\xbcrich")), wxString(L"Z\u00fcrich"));
    // "b" is a hex digit and would join the \xff escape, so the literal is split in two.
    EXPECT_EQ(EtDecodeUtf8(std::string("a\xff" "b")), wxString(L"a\ufffdb"));
    EXPECT_EQ(EtDecodeUtf8(std::string("a\xe6\x97")), wxString(L"a\ufffd"));      // cut short
    // Each of these two bytes gets its own mark, whereas the cut character above and the surrogate
    // below give one mark for the whole sequence.
    EXPECT_EQ(EtDecodeUtf8(std::string("\xc0\xaf" "x")), wxString(L"\ufffd\ufffdx"));  // overlong
    EXPECT_EQ(EtDecodeUtf8(std::string("\xf0\x9f\x98\x80")), wxString(L"\U0001F600"));
    EXPECT_EQ(EtDecodeUtf8(std::string("\xed\xa0\x80")), wxString(L"\ufffd"));   // surrogate
}

// The answer splitter drops an empty line but keeps one made of blanks. The run splitter keeps the
// empty line, and the final newline opens no further one. Both take off the carriage return.
TEST(EtArgs, AnswerAndRunLinesSplit) {
    wxArrayString a = EtSplitAnswerLines("a\r\nb\n\n  \nc");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0], "a");
    EXPECT_EQ(a[2], "  ");
    EXPECT_EQ(a[3], "c");
    wxArrayString r = EtSplitRunLines("a\r\n\nb\n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], "a");
    EXPECT_EQ(r[1], "");
    EXPECT_EQ(r[2], "b");
}

TEST(EtOptions, AllSwitchesOnGiveTheEightLinesInQueryOrder) {
    std::vector<wxString> lines = EtOptionLines([](int) { return true; });
    const std::vector<wxString> expected = {"-overwrite_original", "-P", "-m", "-n",
                                            "-sort", "-e", "-a", "-u"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(EtOptionLines([](int) { return false; }).empty());
    // Only 1049 and 1019 on: the query order holds, not the menu order.
    lines = EtOptionLines([](int id) { return id == 1049 || id == 1019; });
    EXPECT_EQ(lines, (std::vector<wxString>{"-overwrite_original", "-u"}));
}

TEST(EtOptions, TwelveSwitchesEachWithItsOwnPreference) {
    const auto& t = EtOptionSwitches();
    ASSERT_EQ(t.size(), 12u);
    std::set<int> prefs, ids;
    for (const auto& s : t) {
        prefs.insert(s.prefIndex);
        ids.insert(s.menuId);
    }
    // A set drops duplicates, so twelve distinct values with 44 lowest and 55 highest mean that
    // each index in that range is used exactly once.
    EXPECT_EQ(prefs.size(), 12u);
    EXPECT_EQ(*prefs.begin(), 44);
    EXPECT_EQ(*prefs.rbegin(), 55);
    EXPECT_EQ(ids.size(), 12u);
}

}  // namespace
