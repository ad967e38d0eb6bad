// The tag database without windows: the schema as stored files need it,
// opening, counts, lookups, the searches with their filters, the row
// colours, the width preference and the clipboard tag definition.
#include "TagDbFixture.h"
#include "support/TestSupport.h"
#include "tagdb/TagDb.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <vector>

using tagfixture::MakeFixture;

namespace {

// Checks the tagdb functions directly against SQLite, without a frame or dialog. The fixture class
// gives each test a newly built file and one open connection, on which the queries run and hand
// their rows to a callback. MakeFixture itself builds on OpenConnection, Schema and RebuildTable,
// so a fault in one of these can fail all the tests that use the class. The TagDbRules tests need
// no database and pass plain values to the functions for filters, colours, widths and clipboard
// text.
class TagDb : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::MakeTempDir("tagdb");
        path = dir + "/fixture.db3";
        db = MakeFixture(path);
    }
    // The names stay in the order in which QueryTags reports them, so comparing them checks the
    // order too. No show filter is applied, so hidden kinds of tags are included.
    std::vector<wxString> Names(const wxString& text) {
        std::vector<wxString> names;
        tagdb::QueryTags(*db, text, [&](const tagdb::TagRow& r) { names.push_back(r.name); });
        return names;
    }
    long Scalar(const wxString& sql) { return db->ExecuteScalar(sql); }

    wxString dir, path;
    // Open for the whole test; the connection closes when the fixture object is destroyed.
    std::unique_ptr<wxSQLite3Database> db;
};

// Derived from the array, so the counts follow when a tag is added to the fixture.
const size_t kAll = sizeof(tagfixture::kTags) / sizeof(tagfixture::kTags[0]);

}  // namespace

TEST_F(TagDb, SchemaStatementsAreTheStoredOnes) {
    // The text SQLite keeps is the create statement as sent; stored files
    // made by other versions of the program carry the same.
    size_t n = 0;
    const tagdb::TableSchema* schema = tagdb::Schema(&n);
    ASSERT_EQ(n, 5u);
    // The order matters for rebuilding: Tags comes before the group tables because, with foreign
    // keys on, a group table that tags still refer to cannot be dropped.
    const char* order[] = {"Version", "Tags", "Group0", "Group1", "Group2"};
    for (size_t i = 0; i < n; ++i) {
        EXPECT_STREQ(schema[i].name, order[i]);
        wxSQLite3Statement st = db->PrepareStatement("SELECT sql FROM sqlite_master WHERE name = ?;");
        st.Bind(1, wxString(schema[i].name));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        ASSERT_TRUE(rs.NextRow()) << order[i];
        // SQLite stores the statement without its end, so the "; " that closes each create text is
        // added back before comparing.
        EXPECT_EQ(rs.GetAsString(0) + "; ", wxString(schema[i].create)) << order[i];
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index';"), 3);
    // SQLite makes this table itself once a table is declared with AUTOINCREMENT, and makes it
    // only once however many tables use it.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_sequence';"), 1);
}

TEST_F(TagDb, RebuildingEmptiesAFilledDatabaseWithForeignKeysOn) {
    // SQLite normally leaves foreign keys off for a new connection. If they were off here, the
    // rebuild would pass in any order and prove nothing.
    ASSERT_EQ(Scalar("PRAGMA foreign_keys;"), 1);
    size_t n = 0;
    tagdb::Schema(&n);
    for (size_t i = 0; i < n; ++i) ASSERT_NO_THROW(tagdb::RebuildTable(*db, i)) << i;
    for (const char* t : {"Version", "Tags", "Group0", "Group1", "Group2"})
        EXPECT_EQ(tagdb::CountRows(*db, t), 0) << t;
    // The ids start again at 1.
    db->ExecuteUpdate("INSERT INTO Group1 (Group1Name) VALUES ('IFD0');");
    // Dropping a table also drops its entry in sqlite_sequence. With AUTOINCREMENT, a table
    // emptied by DELETE alone would go on after the three old groups, at 4.
    EXPECT_EQ(db->GetLastRowId().ToLong(), 1);
    // Group1Id 1 is the row just added, so the foreign key holds. The other two group ids are left
    // NULL, which SQLite does not check.
    db->ExecuteUpdate("INSERT INTO Tags (TagName, Group1Id) VALUES ('A', 1);");
    EXPECT_EQ(db->GetLastRowId().ToLong(), 1);
}

TEST_F(TagDb, UniqueAndForeignKeyRulesHold) {
    // Names are unique by their exact letters: a second EXIF is refused, while exif on the next
    // line counts as a new name. Searches, in contrast, ignore the case.
    EXPECT_THROW(db->ExecuteUpdate("INSERT INTO Group0 (Group0Name) VALUES ('EXIF');"), wxSQLite3Exception);
    EXPECT_NO_THROW(db->ExecuteUpdate("INSERT INTO Group0 (Group0Name) VALUES ('exif');"));
    // An id of 0 is a value like any other and needs a matching row, so "no group" cannot be
    // stored as 0.
    EXPECT_THROW(db->ExecuteUpdate("INSERT INTO Tags (TagName, Group1Id) VALUES ('A', 0);"), wxSQLite3Exception);
    EXPECT_NO_THROW(db->ExecuteUpdate("INSERT INTO Version (Version) VALUES ('again');"));
    EXPECT_EQ(tagdb::CountRows(*db, "Version"), 2);
    // A group that tags refer to cannot go first.
    EXPECT_THROW(db->ExecuteUpdate("DROP TABLE Group0;"), wxSQLite3Exception);
}

TEST_F(TagDb, AFileThatIsNoDatabaseFailsAtOpening) {
    const wxString text = dir + "/notes.db3";
    ASSERT_TRUE(testsupport::WriteFile(text, std::string(4096, 'x') + "\nnot a database\n"));
    try {
        // Opening alone does not make SQLite read the file, so OpenConnection has to touch the
        // content for the error to come here and not at the first query. Create is on, yet the
        // existing text must not be replaced.
        tagdb::OpenConnection(text, true);
        FAIL() << "opened a text file";
    } catch (const wxSQLite3Exception& e) {
        EXPECT_EQ(e.GetErrorCode(), 26);  // SQLITE_NOTADB
    }
    // The 4096 letters and the 16 characters of the tail are all still there, so the failed
    // opening did not change the file's length.
    EXPECT_EQ(testsupport::ReadFile(text).length(), 4096u + 16u);
    // Without create a missing file stays missing.
    EXPECT_THROW(tagdb::OpenConnection(dir + "/missing.db3", false), wxSQLite3Exception);
    EXPECT_FALSE(wxFileName::FileExists(dir + "/missing.db3"));
}

TEST_F(TagDb, CountsQuoteTheTableName) {
    EXPECT_EQ(tagdb::CountRows(*db, "Tags"), long(kAll));
    EXPECT_EQ(tagdb::CountRows(*db, "Group2"), 3);
    // A quote inside the name is doubled and the whole is put in quotes: a"b becomes "a""b".
    EXPECT_EQ(tagdb::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
    EXPECT_THROW(tagdb::CountRows(*db, "Nope"), wxSQLite3Exception);
    // Quoted, the whole text is one long table name that does not exist, so the call throws; the
    // count below shows that Version still has its row.
    EXPECT_THROW(tagdb::CountRows(*db, "Tags\"; DROP TABLE Version; --"), wxSQLite3Exception);
    EXPECT_EQ(tagdb::CountRows(*db, "Version"), 1);
}

TEST_F(TagDb, GroupLookupsLeaveTheNameWhenNoRowHasTheId) {
    wxString name = "kept";
    // The ids of the fixture's groups run from 1 to 3, so none of these has a row. The name passed
    // in stays as it was, and a caller that reuses a variable has to clear it first.
    for (int id : {0, -1, 99}) {
        tagdb::LookUpGroupName(*db, 0, id, name);
        EXPECT_EQ(name, "kept") << id;
    }
    // Family 1, id 2: the second name of the Group1 table.
    tagdb::LookUpGroupName(*db, 1, 2, name);
    EXPECT_EQ(name, "GPS");
}

TEST_F(TagDb, SearchTextsMatchAsSqliteLikeDoes) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // would become part of \x9F.
    const wxString grosse = wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e");
    struct Case {
        wxString text;
        std::vector<wxString> names;
    };
    // The text may stand anywhere in the name, as "Score" does in Under_Score. In "100%" the sign
    // still works as a wildcard, but 100 has to be there, which leaves one tag.
    const Case cases[] = {
        {"exif", {"ExifVersion", "EXIFImageWidth", "exifhidden"}},
        {"EXIF", {"ExifVersion", "EXIFImageWidth", "exifhidden"}},
        {"'", {"It's"}},
        {"100%", {"100%Sure"}},
        {"Score", {"Under_Score"}},
        {wxString::FromUTF8("gr\xC3\xB6"), {grosse}},  // ASCII letters fold, others do not
        {wxString::FromUTF8("GR\xC3\x96"), {}},
        {"nothing like it", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.text), c.names) << c.text.utf8_string();
    EXPECT_EQ(Names("%").size(), kAll);
    // An underscore stands for any one character, so every name that is not empty matches.
    EXPECT_EQ(Names("_").size(), kAll);
}

TEST_F(TagDb, TagRowsCarryTheirGroupNames) {
    std::vector<tagdb::TagRow> rows;
    tagdb::QueryTags(*db, "GPSLat", [&](const tagdb::TagRow& r) { rows.push_back(r); });
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, "rational64u");
    EXPECT_EQ(rows[0].writable, "true");
    // The row holds the ids 1, 2 and 2; each is looked up in the table of its own family, so the
    // two 2s become GPS and Location.
    EXPECT_EQ(rows[0].groupName[0], "EXIF");
    EXPECT_EQ(rows[0].groupName[1], "GPS");
    EXPECT_EQ(rows[0].groupName[2], "Location");
    EXPECT_EQ(rows[0].groupId[1], 2);

    std::vector<wxString> groups;
    tagdb::QueryGroupNames(*db, 2, "o", [&](const wxString& g) { groups.push_back(g); });
    EXPECT_EQ(groups, (std::vector<wxString>{"Location"}));
}

TEST_F(TagDb, GroupSearchTextsAreBoundAsTheTagSearchIs) {
    for (int family = 0; family < 3; ++family) {
        wxSQLite3Statement st = db->PrepareStatement(
            wxString::Format("INSERT INTO Group%d (Group%dName) VALUES (?);", family, family));
        // Bound as a value, so the apostrophe needs no doubling here.
        st.Bind(1, wxString("Maker's Notes"));
        st.ExecuteUpdate();
    }
    struct Case {
        wxString text;
        std::vector<wxString> names;
    };
    // The texts are searched for letter by letter. Two apostrophes find nothing because the stored
    // name has only one, and the text with OR would return every group if it became part of the
    // statement.
    const Case cases[] = {
        {"'", {"Maker's Notes"}},
        {"r's N", {"Maker's Notes"}},
        {"''", {}},
        {"x' OR '1'='1", {}},
        {"'; DROP TABLE Tags; --", {}},
        {"\"", {}},
    };
    for (int family = 0; family < 3; ++family)
        for (const Case& c : cases) {
            std::vector<wxString> groups;
            size_t read = 0;
            EXPECT_NO_THROW(read = tagdb::QueryGroupNames(*db, family, c.text,
                                                          [&](const wxString& g) { groups.push_back(g); }))
                << family << " " << c.text.utf8_string();
            EXPECT_EQ(groups, c.names) << family << " " << c.text.utf8_string();
            // The return value has to agree with the number of callbacks, including 0 when nothing
            // matches.
            EXPECT_EQ(read, c.names.size());
        }
    EXPECT_EQ(tagdb::CountRows(*db, "Tags"), long(kAll));
}

TEST(TagDbRules, ShowFiltersReadTheFlagsAsExifToolWritesThem) {
    // Each of the first four rows carries a single mark that one filter looks for; everything else
    // keeps its default, so no other filter can hide it.
    tagdb::TagRow avoid, unsafe, unsupported, readOnly, plain;
    avoid.flags = "Avoid";
    unsafe.flags = "Protected,Unsafe";
    unsupported.type = "?";
    readOnly.writable = "false";
    plain.writable = "False";  // not the read-only text
    struct Case {
        const char* filter;
        tagdb::ShowFilters f;
        bool avoid, unsafe, unsupported, readOnly;
    };
    // A default ShowFilters shows everything; each of the other four has one kind switched off.
    tagdb::ShowFilters all, noAvoid, noUnsafe, noUnsupported, noReadOnly;
    noAvoid.avoid = false;
    noUnsafe.unsafe = false;
    noUnsupported.unsupported = false;
    noReadOnly.notWritable = false;
    const Case cases[] = {
        {"all shown", all, true, true, true, true},
        {"no avoid", noAvoid, false, true, true, true},
        {"no unsafe", noUnsafe, true, false, true, true},
        {"no unsupported", noUnsupported, true, true, false, true},
        {"no read-only", noReadOnly, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(tagdb::Shown(avoid, c.f), c.avoid);
        EXPECT_EQ(tagdb::Shown(unsafe, c.f), c.unsafe);
        EXPECT_EQ(tagdb::Shown(unsupported, c.f), c.unsupported);
        EXPECT_EQ(tagdb::Shown(readOnly, c.f), c.readOnly);
        // The read-only text is compared with its case, so "False" is not taken as read-only and
        // the row stays visible under every filter.
        EXPECT_TRUE(tagdb::Shown(plain, c.f));
    }
}

// The test name runs from the weakest colour to the strongest: a "?" type beats read-only, Avoid
// beats the type, and Unsafe beats them all. Flags are recognised in any letter case, while
// writable has to be exactly "false".
TEST(TagDbRules, ColourPrecedenceIsReadOnlyUnsupportedAvoidUnsafe) {
    using C = tagdb::RowColour;
    struct Case {
        const char *writable, *type, *flags;
        C colour;
    } cases[] = {
        {"true", "string", "", C::None},
        {"false", "string", "", C::ReadOnly},
        {"False", "string", "", C::None},
        {"false", "?", "", C::Unsupported},
        {"true", "?", "avoid", C::Avoid},
        {"true", "string", "AVOID,unSAFE", C::Unsafe},
        {"false", "?", "Unsafe", C::Unsafe},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tagdb::RowColourOf(c.writable, c.type, c.flags), c.colour)
            << c.writable << " " << c.type << " " << c.flags;
}

TEST(TagDbRules, ColumnWidthTextGivesOneWidthPerPiece) {
    const long K = tagdb::kKeepWidth;
    // An empty or unreadable piece repeats the width before it, or gives K when there is none. So
    // "60px|x|-2|" is read as 60, 60 again for the x, and -2. A closing bar adds no piece, and
    // twelve pieces give twelve widths, more than the list has columns.
    struct Case {
        const char* text;
        std::vector<long> widths;
    } cases[] = {
        {"150|60|130|50|200|130|", {150, 60, 130, 50, 200, 130}},
        {"150||60|", {150, 150, 60}},
        {"|60|", {K, 60}},
        {"60px|x|-2|", {60, 60, -2}},
        {"", {}},
        {"1|2|3|4|5|6|7|8|9|10|11|12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(tagdb::ParseColumnWidths(c.text), c.widths) << c.text;
}

TEST(TagDbRules, TagDefinitionHasSevenBarredFields) {
    // Cells 2, 4 and 6 hold the group ids and are left out of the text, whether filled as here
    // with 1 and 3 or empty.
    const wxString cells[10] = {"Artist", "EXIF", "1", "IFD0", "", "Author", "3", "true", "string", "Avoid"};
    EXPECT_EQ(tagdb::TagDefinitionText(cells), "Artist|EXIF|IFD0|Author|true|string|Avoid|");
    const wxString empty[10];
    // Empty fields keep their bars, so a reader can still go by position.
    EXPECT_EQ(tagdb::TagDefinitionText(empty), "|||||||");
}

TEST(TagDbRules, TheChoiceIndexPicksTheTable) {
    EXPECT_EQ(tagdb::TableOfChoice(0), "Tags");
    EXPECT_EQ(tagdb::TableOfChoice(1), "Group0");
    EXPECT_EQ(tagdb::TableOfChoice(3), "Group2");
    // With nothing selected the table falls back to Tags, while the family is -1 and so names no
    // group table.
    EXPECT_EQ(tagdb::TableOfChoice(-1), "Tags");
    EXPECT_EQ(tagdb::FamilyOfChoice(2), 1);
    EXPECT_EQ(tagdb::FamilyOfChoice(wxNOT_FOUND), -1);
}

TEST(TagDbRules, TheLetterCaseTestsAgreeWithLowerCasingTheText) {
    // ASCII texts are folded in place; others go through wxString::Lower.
    const wxString texts[] = {"", "Avoid", "AVOID,Unsafe", "Protected,Unsafe", "avoi", "xAvOiDx", "List",
                              wxString::FromUTF8("\xC3\x89" "Avoid"), wxString::FromUTF8("avo\xC3\xAF" "d"),
                              wxString::FromUTF8("UNSAF\xC3\x89")};
    // The texts include a word cut short, a word inside other letters, and accented letters beside
    // or in place of a plain one. The words searched for are already in lower case; only the text
    // is folded.
    for (const wxString& text : texts)
        for (const char* word : {"avoid", "unsafe"}) {
            const bool expected = text.Lower().Contains(word);
            EXPECT_EQ(tagdb::ContainsLowered(text, word), expected) << text.utf8_string() << " " << word;
            // The same text as UTF-8 bytes, which has to give the same answer as the wxString
            // form.
            EXPECT_EQ(tagdb::ContainsLowered(text.utf8_string(), word), expected) << text.utf8_string() << " " << word;
        }
}

TEST_F(TagDb, RowsAsTheDatabaseGivesThemReadAsTheTextRows) {
    std::vector<tagdb::TagRow> texts;
    std::vector<tagdb::TagRowBytes> bytes;
    EXPECT_EQ(tagdb::QueryTags(*db, "%", [&](const tagdb::TagRow& r) { texts.push_back(r); }), kAll);
    EXPECT_EQ(tagdb::QueryTagBytes(*db, "%", [&](tagdb::TagRowBytes& r) { bytes.push_back(r); }), kAll);
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(texts.size(), bytes.size());
    // With everything switched off, each kind of mark hides its row, so the two forms have to
    // agree on all four tests at once.
    const tagdb::ShowFilters none{false, false, false, false};
    for (size_t i = 0; i < texts.size(); ++i) {
        const tagdb::TagRow& t = texts[i];
        const tagdb::TagRowBytes& b = bytes[i];
        SCOPED_TRACE(t.name.utf8_string());
        // Runs to 10, one past the last list column, so both forms must also agree on an index
        // outside the list.
        for (int c = 0; c < 11; ++c) EXPECT_EQ(tagdb::TagCellText(b, c), tagdb::TagCellText(t, c)) << c;
        EXPECT_EQ(tagdb::RowColourOf(b), tagdb::RowColourOf(t.writable, t.type, t.flags));
        EXPECT_EQ(tagdb::Shown(b, none), tagdb::Shown(t, none));
        // Converts the text row to bytes and reads it back; no cell may change on the way.
        for (int c = 0; c < 10; ++c) EXPECT_EQ(tagdb::TagCellText(tagdb::BytesOf(t), c), tagdb::TagCellText(t, c));
    }
    // The comparisons above would also pass if both forms decoded the bytes wrongly in the same
    // way, so the last tag is checked against its known text.
    EXPECT_EQ(tagdb::TagCellText(texts.back(), 0), wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e"));
}
