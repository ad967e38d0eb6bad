// The About dialog's texts that come from data: years, log folder,
// workspace file, tag database and SQLite rows, licence trimming.
#include "dialogs/AboutTexts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds fixed inputs to the functions that build the About dialog's texts and compares the
// returned strings, without opening a dialog. Several tests walk a local table of cases. The
// SQLite test passes a callback that counts its calls, because there the number of lookups matters
// as much as the text. The licence reader is checked through real files, in a temporary folder and
// in the source tree. The helper below builds the line arrays for the licence trimming; an empty
// list gives an empty array.
wxArrayString Lines(std::initializer_list<const char*> lines) {
    wxArrayString a;
    for (const char* l : lines) a.Add(l);
    return a;
}

}  // namespace

TEST(AboutYears, SpanFromTheFirstYearToTheBuildYear) {
    struct Case {
        const char* buildYear;
        const char* span;
    };
    // A build year equal to the first year gives "2021" and not "2021 - 2021". An empty build year
    // still leaves the separator in place.
    for (const Case& c : {Case{"2021", "2021"}, Case{"2026", "2021 - 2026"}, Case{"", "2021 - "}})
        EXPECT_EQ(AboutYearSpan(2021, c.buildYear), c.span) << c.buildYear;
}

TEST(AboutYears, CopyrightLineCarriesTheSignAndTheYears) {
    // The sign fills %c and the years fill %s, so a format passed here needs both, in this order.
    // The expected text is a wide literal because a narrow one would be converted by the current
    // locale.
    EXPECT_EQ(AboutCopyrightLine("Copyright %c %s the wxQVO developers", "2021 - 2026"),
              wxString(L"Copyright \u00A9 2021 - 2026 the wxQVO developers"));
}

TEST(AboutBuild, CompilerAndBitnessOfThisBuild) {
#if defined(__clang__)
    // Clang defines __GNUC__ as well, so it has to be tested first; otherwise a Clang build would
    // be expected to call itself GCC.
    EXPECT_TRUE(AboutCompilerText().StartsWith("Clang "));
#elif defined(__GNUC__)
    EXPECT_EQ(AboutCompilerText(),
              wxString::Format("GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__));
#endif
    EXPECT_EQ(AboutBuildBitness(), sizeof(void*) == 8 ? " 64-bit app" : " 32-bit app");
}

TEST(AboutLogFolder, DisabledNoneSelectedOrThePath) {
    struct Case {
        bool wanted;
        const char* folder;
        const char* text;
        bool enabled;
    };
    // The wanted flag is decided first: when it is off, the folder is ignored and the row is
    // disabled. When it is on, an empty folder gets a placeholder but the row stays enabled. The
    // ampersand must come back single, not doubled as a label would need it.
    const Case cases[] = {
        {false, "/home/u/.config/wxQVO", "Log file is disabled", false},
        {false, "", "Log file is disabled", false},
        {true, "", "No log file selected", true},
        {true, "/home/u/R&D logs", "/home/u/R&D logs", true},
    };
    for (const Case& c : cases) {
        const AboutLogFolder row = AboutLogFolderText(c.wanted, c.folder);
        EXPECT_EQ(row.text, c.text) << c.folder;
        EXPECT_EQ(row.enabled, c.enabled) << c.folder;
    }
}

TEST(AboutWorkspaceFile, FolderWithSeparatorAndFileName) {
    // Both outputs start with other text, so an empty path has to overwrite them to pass.
    wxString folder = "x", name = "y";
    AboutSplitWorkspacePath("", &folder, &name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "");
    AboutSplitWorkspacePath("/home/u/R&D/my ws.ini", &folder, &name);
    // The folder keeps its trailing separator, so folder and name joined give the path back.
    EXPECT_EQ(folder, "/home/u/R&D/");
    EXPECT_EQ(name, "my ws.ini");
}

TEST(AboutDbGroup, ConnectedAndNotConnected) {
    struct Case {
        bool connected;
        bool countOk;
        long count;
        const char* database;
        const char* path;
        const char* tagCount;
    };
    // The connection outranks the count: a successful count of 7 still shows " -- " while not
    // connected. When connected, a count of 0 is shown as "0", but a failed count gives an empty
    // text and not the 99 passed along.
    const Case cases[] = {
        {false, false, 0, "Not connected to any DB!", " -- ", " -- "},
        {false, true, 7, "Not connected to any DB!", " -- ", " -- "},
        {true, true, 0, "tags & more.db3", "/data/R&D", "0"},
        {true, true, 31415, "tags & more.db3", "/data/R&D", "31415"},
        {true, false, 99, "tags & more.db3", "/data/R&D", ""},
    };
    for (const Case& c : cases) {
        const AboutDbTexts t =
            AboutDbGroupTexts(c.connected, "/data/R&D/tags & more.db3", c.countOk, c.count);
        EXPECT_EQ(t.database, c.database);
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(t.tagCount, c.tagCount) << c.count;
    }
}

TEST(AboutSqliteGroup, OptionsUpToTheFirstEmptyOneOnlyWhenOpen) {
    int calls = 0;
    const std::vector<wxString> options = {"COMPILER=gcc", "THREADSAFE=1", "", "NEVER_READ"};
    // Gives an empty string for an index beyond the list, so a reader that ran past the empty
    // entry would still end, and the call count would show it.
    auto optionAt = [&](int i) {
        ++calls;
        return i < static_cast<int>(options.size()) ? options[i] : wxString();
    };
    const AboutSqliteTexts closed = AboutSqliteGroupTexts(false, "4.9", "3.40.1", optionAt);
    EXPECT_EQ(closed.wrapperVersion, "Not connected to any DB!");
    EXPECT_EQ(closed.sqliteVersion, "  ---");
    EXPECT_EQ(closed.compileOptions, "");
    EXPECT_EQ(calls, 0);

    const AboutSqliteTexts open = AboutSqliteGroupTexts(true, "4.9", "3.40.1", optionAt);
    EXPECT_EQ(open.wrapperVersion, "4.9");
    EXPECT_EQ(open.sqliteVersion, "3.40.1");
    EXPECT_EQ(open.compileOptions, "COMPILER=gcc\nTHREADSAFE=1\n");
    // Indexes 0, 1 and 2 were asked for: two options and the empty one that ends the list. The
    // counter is not reset in between, so this also relies on the closed case having made no call.
    EXPECT_EQ(calls, 3);
}

TEST(AboutLicence, ShownFromTheFirstCopyrightLine) {
    struct Case {
        wxArrayString lines;
        const char* shown;
    };
    // The match is case-sensitive and must begin the line. Lines before the first match are
    // dropped, later matches are kept, and every shown line gets its own newline, so an empty line
    // inside gives two in a row. Without a match the result is empty, not the whole text.
    const Case cases[] = {
        {Lines({"Copyright (c) 2026 us", "", "Permission granted."}),
         "Copyright (c) 2026 us\n\nPermission granted.\n"},
        {Lines({"wxQVO - a viewer", "", "Copyright (c) 2026 us", "Permission granted."}),
         "Copyright (c) 2026 us\nPermission granted.\n"},
        {Lines({"copyright in lower case does not count", "  Copyright indented neither",
                "Copyright here", "Copyright again"}),
         "Copyright here\nCopyright again\n"},
        {Lines({"No notice at all", "Permission granted."}), ""},
        {Lines({}), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AboutLicenceText(c.lines), c.shown);
}

TEST(AboutLicence, ReadFromTheFile) {
    const wxString dir = testsupport::MakeTempDir("licence");
    wxString text = "stale";
    EXPECT_FALSE(AboutReadLicenceFile(dir + "/missing.txt", &text));
    EXPECT_EQ(text, "");

    // A byte-order mark, CRLF line ends and a letter beyond ASCII.
    ASSERT_TRUE(testsupport::WriteFile(dir + "/l.txt",
                                       "\xEF\xBB\xBFwxQVO\r\n\r\nCopyright \xC2\xA9 2026 us\r\nOK\r\n"));
    ASSERT_TRUE(AboutReadLicenceFile(dir + "/l.txt", &text));
    // The heading and the empty line fall to the trimming, and each CRLF becomes a single newline.
    EXPECT_EQ(text, wxString(L"Copyright \u00A9 2026 us\nOK\n"));

    // The licence the install step puts into the data folder.
    ASSERT_TRUE(AboutReadLicenceFile(WXQVO_SOURCE_DIR "/resources/data/wxQvo-License.txt", &text));
    EXPECT_TRUE(text.StartsWith("Copyright (c) "));
    EXPECT_TRUE(text.Contains("THE SOFTWARE IS PROVIDED \"AS IS\""));
    EXPECT_TRUE(text.EndsWith("\n"));
}
