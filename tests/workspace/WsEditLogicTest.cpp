// The decisions of the Workspace Manager and the entry editors, without
// windows: row texts, column widths, moves, pastes, the Add and Edit
// transfers, the tag-name checks and the entry test's arguments.
#include "workspace/WsEditLogic.h"

#include "WsTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using wstest::Entry;

// The layout and default cells show stored text only where it applies, and "-" elsewhere. Both
// entries hold the layout "T" but differ in the spelling of the type and in the has-default flag.
TEST(WsEditLogic, ManagerRowTextsShowPlaceholdersWhereTheEntryHasNothing) {
    WorkspaceEntry bag = Entry("Keywords", "Subject", "XMP-dc", "Bag", "T");
    bag.m_bEditable = true;
    bag.m_bHasDefault = true;  // an empty default still shows as such
    const auto b = WsManagerRowTexts(bag);
    // Cells 5 to 9 are the layout, three flags and the default. The two flags set above give "Y"
    // at 6 and 8, carry-forward stays "N" at 7, and 9 is empty instead of "-" because its flag is
    // set.
    EXPECT_EQ(b[5], "T");
    EXPECT_EQ(b[6], "Y");
    EXPECT_EQ(b[7], "N");
    EXPECT_EQ(b[8], "Y");
    EXPECT_EQ(b[9], "");
    WorkspaceEntry lower = Entry("K2", "Subject", "XMP-dc", "bag", "T");
    lower.m_sDefaultValue.m_wsName = "unused";
    const auto l = WsManagerRowTexts(lower);
    EXPECT_EQ(l[5], "-");  // type names compare exactly
    EXPECT_EQ(l[9], "-");
    EXPECT_EQ(l[0], "K2");
    EXPECT_EQ(l[1], "Subject");
    EXPECT_EQ(l[2], "XMP-dc");
    EXPECT_EQ(l[4], "bag");
}

// Each field ends at a "|" and yields its leading digits, or 0 when it has none: "12px|x|" gives
// 12 and 0. An empty field between bars keeps its place as 0, so later widths stay with their
// columns, but a bar at the end opens no further field. Reading stops after ten widths.
TEST(WsEditLogic, ColumnWidthsReadLeadingDigitsFieldByField) {
    struct Case {
        const char* text;
        std::vector<int> widths;
    } cases[] = {
        {"150|130|50|50", {150, 130, 50, 50}},
        {"150||50|", {150, 0, 50}},
        {"12px|x|", {12, 0}},
        {"", {}},
        {"1|2|3|4|5|6|7|8|9|10|11|12|", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(WsParseColumnWidths(c.text), c.widths) << c.text;
    EXPECT_EQ(WsFormatColumnWidths({150, 0, 7}), "150|0|7|");
    EXPECT_EQ(WsParseColumnWidths(WsFormatColumnWidths({3, 4, 5})), (std::vector<int>{3, 4, 5}));
}

TEST(WsEditLogic, SwappingNeighboursMovesOnlyThemAndRefusesTheEnds) {
    WorkspaceEntryList list{Entry("A", "a", "", "String"), Entry("B", "b", "", "String"),
                            Entry("C", "c", "", "String")};
    auto names = [&list] {
        wxString s;
        for (const auto& e : list) s << e.m_sDisplayName.m_wsName;
        return s;
    };
    EXPECT_TRUE(WsSwapWithNext(list, 0));
    EXPECT_EQ(names(), "BAC");
    EXPECT_TRUE(WsSwapWithNext(list, 1));
    EXPECT_EQ(names(), "BCA");
    // Index 2 is the last of three and has no next entry, and -1 is below the list; both return
    // false and leave the order alone.
    EXPECT_FALSE(WsSwapWithNext(list, 2));
    EXPECT_FALSE(WsSwapWithNext(list, -1));
    EXPECT_EQ(names(), "BCA");
    EXPECT_EQ(WsEntryAt(list, 3), list.end());
    EXPECT_EQ(WsEntryAt(list, -1), list.end());
}

// A definition is seven fields, each closed by "|": tag name, groups 0 to 2, writable, type and
// flags. Another count, a missing last bar, a control character or a blank tag name refuses the
// whole text. WsMapPastedType then turns type and flags into an entry type.
TEST(WsEditLogic, APasteIsTakenOnlyInTheSevenFieldFormWithoutControlCharacters) {
    struct Case {
        const char* text;
        bool taken;
        const char* mappedType;  // when taken
    } cases[] = {
        {"Title|XMP|XMP-dc|Author|true|lang-alt||", true, "LangAlt"},
        {"Subject|XMP|XMP-dc|Other|true|string|List Bag|", true, "bag"},
        {"Subject|XMP|XMP-dc|Other|true|string|BAG|", true, "bag"},
        {"Artist|EXIF|IFD0|Author|TRUE|string||", true, "string"},
        {"Artist|EXIF|IFD0|Author|false|String|bag|", true, "String"},
        {"Artist|EXIF|IFD0|Author|false|string|", false, ""},          // six fields
        {"Artist|EXIF|IFD0|Author|false|string||x|", false, ""},       // eight
        {"Artist|EXIF|IFD0|Author|false|string|x", false, ""},         // no "|" at the end
        {"Artist\n-all=|EXIF|IFD0|Author|false|string||", false, ""},  // line break
        {"Artist|EXIF|IFD0|Author|false|string||\n", false, ""},
        {"Art\tist|EXIF|IFD0|Author|false|string||", false, ""},
        {"", false, ""},
        {"|||||||", false, ""},                                        // no tag name
        {"||GPS|||||", false, ""},                                     // a group row
        {" |EXIF|IFD0|Author|false|string||", false, ""},
    };
    for (const Case& c : cases) {
        WsPastedTag t;
        t.name = "untouched";
        ASSERT_EQ(WsParseTagDefinition(wxString::FromUTF8(c.text), &t), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(t.name, "untouched");
            continue;
        }
        // The writable field plays no part in the mapping: "string" with "List Bag" or "BAG"
        // becomes "bag", "String" with "bag" stays "String", and "lang-alt" becomes "LangAlt".
        EXPECT_EQ(WsMapPastedType(t.type, t.flags), c.mappedType) << c.text;
    }
    WsPastedTag t;
    ASSERT_TRUE(WsParseTagDefinition("Title|XMP|XMP-dc|Author|true|lang-alt|avoid|", &t));
    EXPECT_EQ(t.name, "Title");
    EXPECT_EQ(t.group0, "XMP");
    EXPECT_EQ(t.group1, "XMP-dc");
    EXPECT_EQ(t.group2, "Author");
    EXPECT_EQ(t.writable, "true");
    EXPECT_EQ(t.flags, "avoid");
}

// A name is one or more parts joined by ":", and none may be empty or start with "-". The test
// write puts the name into "-NAME=value", so a "=" or a line break inside it would change which
// tag or argument ExifTool sees.
TEST(WsEditLogic, TagNamesFollowTheGrammarExifToolTakes) {
    for (const char* ok : {"Title", "XMP-dc:Title", "XMP:XMP-dc:Title", "Title-fr", "GPS_Lat2"})
        EXPECT_TRUE(WsIsValidTagName(ok)) << ok;
    for (const char* bad : {"", ":Title", "XMP:", "a::b", "Title=x", "Ti tle", "-all", "XMP:-all", "a\nb", "*"})
        EXPECT_FALSE(WsIsValidTagName(bad)) << bad;
    EXPECT_TRUE(WsHasControlChars("a\rb"));
    EXPECT_TRUE(WsHasControlChars(wxString("a") + wxUniChar(0x7f)));
    EXPECT_FALSE(WsHasControlChars(wxString::FromUTF8("caf\xc3\xa9 ok")));
}

// WsAddFormToEntry checks the form and fills the entry only when it returns Ok. The stored tag is
// the query behind its first ":", so "XMP:XMP-dc:Title" gives "XMP-dc:Title", while the parent
// group comes from the form's own field.
TEST(WsEditLogic, AddTransfersAsTheTableSays) {
    struct Case {
        const char* query;
        const char* name;
        int type;
        WsAddCheck check;
        const char* tag;  // EtTagName stored when Ok
    } cases[] = {
        {"XMP-dc:Title", "Title", kWsTypeLangAlt, WsAddCheck::Ok, "Title"},
        {"Artist", "Artist", kWsTypeString, WsAddCheck::Ok, "Artist"},  // no ":": the whole query
        {"XMP:XMP-dc:Title", "T", kWsTypeLangAlt, WsAddCheck::Ok, "XMP-dc:Title"},
        {"GUI_SEP", "Camera", kWsTypeSeparator, WsAddCheck::Ok, "GUI_SEP"},
        {"XMP-dc:Title", "Title", kWsTypeUndefined, WsAddCheck::UndefinedType, ""},
        {"XMP-dc:Title", "Title", -1, WsAddCheck::UndefinedType, ""},
        {"XMP-dc:Title", "", kWsTypeString, WsAddCheck::EmptyName, ""},
        {"XMP-dc:Title", "  ", kWsTypeString, WsAddCheck::EmptyName, ""},
        {"XMP-dc:", "Title", kWsTypeString, WsAddCheck::BadTagName, ""},
        {"Title=x -all", "Title", kWsTypeString, WsAddCheck::BadTagName, ""},
    };
    for (const Case& c : cases) {
        WsAddForm f;
        f.query = c.query;
        f.name = c.name;
        f.typeIndex = c.type;
        f.group = "XMP-dc";
        f.tree = true;
        f.writable = true;
        f.hasDefault = true;
        f.defaultValue = "d";
        WorkspaceEntry e;
        const WorkspaceEntry untouched;
        ASSERT_EQ(WsAddFormToEntry(f, &e), c.check) << c.query << " / " << c.name;
        if (c.check != WsAddCheck::Ok) {
            EXPECT_EQ(e.m_sDisplayName.m_wsName, untouched.m_sDisplayName.m_wsName);
            continue;
        }
        EXPECT_EQ(e.m_sEtTagName.m_wsName, c.tag);
        EXPECT_EQ(e.m_sDisplayName.m_wsName, c.name);
        EXPECT_EQ(e.m_sEntryTypeString.m_wsName, WsTypeNameAt(c.type));
        EXPECT_EQ(e.m_sCFValue.m_wsName, "");
        EXPECT_EQ(e.m_lMaxLen, -1);
        // The attribute text stays "0" even where m_bHasDefault is true: the form's choice is kept
        // in the flag alone.
        EXPECT_EQ(e.m_sHasDefault.m_wsName, "0");
        if (c.type == kWsTypeSeparator) {
            // A separator takes no group, layout or default from the form: "XMP-dc" becomes empty,
            // tree becomes "L" and the has-default flag stays unset.
            EXPECT_TRUE(e.m_bEditable);
            EXPECT_FALSE(e.m_bHasDefault);
            EXPECT_EQ(e.m_sEtParentGroup.m_wsName, "");
            EXPECT_EQ(e.m_sListOrTree.m_wsName, "L");
        } else {
            EXPECT_EQ(e.m_sListOrTree.m_wsName, "T");
            EXPECT_EQ(e.m_sEtParentGroup.m_wsName, "XMP-dc");
            EXPECT_TRUE(e.m_bHasDefault);
            EXPECT_EQ(e.m_sDefaultValue.m_wsName, "d");
        }
    }
    WsAddForm badGroup;
    badGroup.query = "Title";
    badGroup.name = "Title";
    badGroup.typeIndex = kWsTypeString;
    badGroup.group = "XMP dc";
    WorkspaceEntry e;
    EXPECT_EQ(WsAddFormToEntry(badGroup, &e), WsAddCheck::BadTagName);
    // A whole group or every tag is no entry's tag.
    for (const char* wide : {"all", "XMP-dc:All", "ALL:Title"}) {
        // With the group emptied, the refusal can come only from the query. "all" is refused as
        // the first or the last part, whatever its case.
        badGroup.group.clear();
        badGroup.query = wide;
        EXPECT_EQ(WsAddFormToEntry(badGroup, &e), WsAddCheck::BadTagName) << wide;
    }
    badGroup.query = "Title";
    badGroup.group = "all";
    EXPECT_EQ(WsAddFormToEntry(badGroup, &e), WsAddCheck::BadTagName);
}

// An untouched Edit form reports no change and changes nothing.
TEST(WsEditLogic, AnUntouchedEditFormChangesNoEntry) {
    WorkspaceEntry sep = Entry("Camera", "GUI_SEP", "", "Separator");
    sep.m_bEditable = true;  // as the Add dialog stores separators
    WorkspaceEntry cf = Entry("Artist", "Artist", "IFD0", "String", "-");
    cf.m_bCarryForward = true;
    cf.m_sCFValue.m_wsName = "kept";
    cf.m_lMaxLen = 12;
    // The rows are entries that a careless rewrite would change: lower-case type names that differ
    // from the table's spelling, a "T" on a "bag", a "-" on a Bag whose layout box does not show
    // tree, and a separator already marked editable.
    struct Case {
        WorkspaceEntry entry;
        bool separator;
    } cases[] = {
        {Entry("Keywords", "Subject", "XMP-dc", "bag", "T"), false},
        {Entry("Keywords", "Subject", "XMP-dc", "Bag", "-"), false},
        {Entry("Title", "Title", "XMP-dc", "string", "L"), false},
        {cf, false},
        {sep, true},
    };
    for (const Case& c : cases) {
        WorkspaceEntry e = c.entry;
        // The form is written straight back, so a true result would report an edit that nobody
        // made.
        EXPECT_FALSE(WsEditFormToEntry(WsEditFormFromEntry(e, c.separator), c.separator, &e))
            << c.entry.m_sDisplayName.m_wsName << " " << c.entry.m_sEntryTypeString.m_wsName;
        for (std::size_t i = 0; i < WorkspaceEntry::kAttrCount; ++i)
            EXPECT_EQ(e.Attr(i).m_wsName, c.entry.Attr(i).m_wsName) << i;
        EXPECT_EQ(e.m_bEditable, c.entry.m_bEditable);
        EXPECT_EQ(e.m_bCarryForward, c.entry.m_bCarryForward);
        EXPECT_EQ(e.m_lMaxLen, c.entry.m_lMaxLen);
    }
}

TEST(WsEditLogic, EditFormChangesAreStoredAndReported) {
    // "Tree" only for exactly "T".
    EXPECT_TRUE(WsEditFormFromEntry(Entry("K", "S", "G", "Bag", "T"), false).tree);
    EXPECT_FALSE(WsEditFormFromEntry(Entry("K", "S", "G", "Bag", "t"), false).tree);
    EXPECT_FALSE(WsEditFormFromEntry(Entry("K", "S", "G", "Bag", "-"), false).tree);

    WorkspaceEntry e = Entry("K", "S", "G", "Bag", "-");
    WsEditForm f = WsEditFormFromEntry(e, false);
    f.tree = true;
    EXPECT_TRUE(WsEditFormToEntry(f, false, &e));
    EXPECT_EQ(e.m_sListOrTree.m_wsName, "T");

    // A non-Bag entry keeps its ListOrTree whatever the layout box shows.
    WorkspaceEntry s = Entry("A", "Artist", "IFD0", "String", "-");
    f = WsEditFormFromEntry(s, false);
    f.tree = true;
    f.defaultValue = "new";
    EXPECT_TRUE(WsEditFormToEntry(f, false, &s));
    EXPECT_EQ(s.m_sListOrTree.m_wsName, "-");
    EXPECT_EQ(s.m_sDefaultValue.m_wsName, "new");

    WorkspaceEntry t = Entry("A", "Artist", "IFD0", "string");
    f = WsEditFormFromEntry(t, false);
    f.typeIndex = kWsTypeDate;
    EXPECT_TRUE(WsEditFormToEntry(f, false, &t));
    EXPECT_EQ(t.m_sEntryTypeString.m_wsName, "Date");

    WorkspaceEntry sep = Entry("Camera", "GUI_SEP", "", "Separator");
    sep.m_bEditable = sep.m_bHasDefault = true;
    sep.m_sDefaultValue.m_wsName = "x";
    f = WsEditFormFromEntry(sep, true);
    // For a separator the two fields swap roles: tagField holds the display name and nameField the
    // tag name, so the "Lens" set below lands in m_sDisplayName and "GUI_SEP" stays the tag.
    EXPECT_EQ(f.tagField, "Camera");
    EXPECT_EQ(f.nameField, "GUI_SEP");
    f.tagField = "Lens";
    EXPECT_TRUE(WsEditFormToEntry(f, true, &sep));
    EXPECT_EQ(sep.m_sDisplayName.m_wsName, "Lens");
    EXPECT_EQ(sep.m_sEtTagName.m_wsName, "GUI_SEP");
    // A changed separator loses all three flags and its default, unlike the untouched separator in
    // the test above, which keeps m_bEditable.
    EXPECT_FALSE(sep.m_bEditable || sep.m_bHasDefault || sep.m_bCarryForward);
    EXPECT_EQ(sep.m_sDefaultValue.m_wsName, "");
}

// WsTestWriteArgs returns the reason for a refusal, or an empty string once the arguments are
// built. An empty value is replaced by a sample for the type: "Testvalue" for String, "T" for Bag,
// "0" for Numeric, "2021:11:01" for Date. LangAlt writes "0" even when a value is given. Dates go
// without "-n", which in ExifTool turns off print conversion.
TEST(WsEditLogic, TestWriteArgumentsPerType) {
    struct Case {
        int type;
        const char* value;
        std::vector<const char*> args;  // empty: refused
    } cases[] = {
        {kWsTypeString, "", {"-overwrite_original", "-n", "-IFD0:Artist=Testvalue", "-o", "/t/f.mie"}},
        {kWsTypeSet, "v", {"-overwrite_original", "-n", "-IFD0:Artist=v", "-o", "/t/f.mie"}},
        {kWsTypeBag, "", {"-overwrite_original", "-n", "-IFD0:Artist=T", "-o", "/t/f.mie"}},
        {kWsTypeBag, "a", {"-overwrite_original", "-n", "-IFD0:Artist=a", "-o", "/t/f.mie"}},
        {kWsTypeLangAlt, "ignored", {"-overwrite_original", "-n", "-IFD0:Artist=0", "-o", "/t/f.mie"}},
        {kWsTypeDate, "", {"-overwrite_original", "-IFD0:Artist=2021:11:01", "-o", "/t/f.mie"}},
        {kWsTypeDate, "2020:01:02", {"-overwrite_original", "-IFD0:Artist=2020:01:02", "-o", "/t/f.mie"}},
        {kWsTypeNumeric, "", {"-overwrite_original", "-n", "-IFD0:Artist=0", "-o", "/t/f.mie"}},
        {kWsTypeNumeric, "42", {"-overwrite_original", "-n", "-IFD0:Artist=42", "-o", "/t/f.mie"}},
        {kWsTypeUndefined, "", {}}, {-1, "", {}}, {kWsTypeFloat, "", {}}, {kWsTypeGps, "", {}},
        {kWsTypeSeparator, "", {}},
        {kWsTypeString, "x\n-execute\n-all=", {}},
        {kWsTypeString, "x\r", {}},
    };
    for (const Case& c : cases) {
        wxArrayString args;
        const wxString why = WsTestWriteArgs(c.type, "IFD0:Artist", c.value, "/t/f.mie", &args);
        // A refusal must leave no arguments behind. Values with line breaks belong here too: a
        // stay-open ExifTool reads one argument per line, so "x\n-execute\n-all=" would arrive as
        // three.
        if (c.args.empty()) {
            EXPECT_FALSE(why.empty()) << c.type << " " << c.value;
            EXPECT_TRUE(args.empty());
            continue;
        }
        EXPECT_TRUE(why.empty()) << why;
        ASSERT_EQ(args.size(), c.args.size()) << c.type;
        for (std::size_t i = 0; i < args.size(); ++i) EXPECT_EQ(args[i], c.args[i]);
    }
    wxArrayString args;
    // The value is empty in these four calls, so the refusal comes from the tag: a line break, a
    // "=", and "all" alone or behind a group.
    EXPECT_FALSE(WsTestWriteArgs(kWsTypeString, "IFD0:Artist\n-all=", "", "/t/f.mie", &args).empty());
    EXPECT_FALSE(WsTestWriteArgs(kWsTypeString, "Artist=x", "", "/t/f.mie", &args).empty());
    EXPECT_FALSE(WsTestWriteArgs(kWsTypeString, "all", "", "/t/f.mie", &args).empty());
    EXPECT_FALSE(WsTestWriteArgs(kWsTypeString, "XMP:all", "", "/t/f.mie", &args).empty());
    const wxArrayString read = WsTestReadArgs("de", "XMP-dc:Title", "/t/f.mie");
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0], "-lang");
    EXPECT_EQ(read[1], "de");
    EXPECT_EQ(read[2], "-XMP-dc:Title");
    EXPECT_EQ(read[3], "/t/f.mie");
}

// Lines are numbered from 0 and listed up to and including the "{ready88}" line that ends a
// stay-open answer; text after it is ignored. The description is what stands before the ":",
// trimmed, and a later line replaces an earlier one.
TEST(WsEditLogic, TheReadBackListsItsLinesAndTakesTheLastDescription) {
    wxArrayString out;
    out.Add("[XMP-dc]  Title  : x");
    out.Add("Creator Tool Name : y");
    out.Add("{ready88}");
    out.Add("after the end");
    wxString result, name = "before";
    WsParseReadBack(out, &result, &name);
    EXPECT_EQ(name, "Creator Tool Name");
    EXPECT_EQ(result, " 0 search: [XMP-dc]  Title  : x\n 1 search: Creator Tool Name : y\n 2 search: {ready88}\n");
    wxArrayString noColon;
    // Without a ":" the whole trimmed line becomes the name, but the ready line does not, although
    // it has no ":" either.
    noColon.Add("  Whole line ");
    noColon.Add("{ready88}");
    WsParseReadBack(noColon, &result, &name);
    EXPECT_EQ(name, "Whole line");
    wxArrayString empty;
    empty.Add("{ready88}");
    name = "kept";
    WsParseReadBack(empty, &result, &name);
    EXPECT_EQ(name, "kept");
}

// The group is the text before the first ":", so "A:B:C" splits into "A" and "B:C", and a name
// without ":" has an empty group. A "-Dups" ending is cut only when digits follow it:
// "Artist-Dups3" becomes "Artist", while "Artist-Dups" stays whole.
TEST(WsEditLogic, RowNamesSplitIntoGroupAndTagWithoutTheDuplicateMark) {
    struct Case {
        const char* row;
        const char* group;
        const char* tag;
    } cases[] = {
        {"XMP-dc:Title", "XMP-dc", "Title"},
        {"IFD0:Artist-Dups3", "IFD0", "Artist"},
        {"IFD0:Artist-Dups", "IFD0", "Artist-Dups"},
        {"Artist", "", "Artist"},
        {"A:B:C", "A", "B:C"},
    };
    for (const Case& c : cases) {
        wxString g, t;
        WsSplitRowName(c.row, &g, &t);
        EXPECT_EQ(g, c.group) << c.row;
        EXPECT_EQ(t, c.tag) << c.row;
    }
}

// Layout and default sit at 5 and 9 as in the manager's row texts, but here a default without its
// flag shows as empty text instead of "-", and flags read "yes" and "no".
TEST(WsEditLogic, DetailsRowsShowTheFlagsAndTheDefaultOnlyWhenSet) {
    WorkspaceEntry e = Entry("Keywords", "Subject", "XMP-dc", "Bag", "T");
    e.m_sDefaultValue.m_wsName = "hidden";
    auto rows = WsDetailsRows(e);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[5].second, "T");
    EXPECT_EQ(rows[6].second, "no");
    EXPECT_EQ(rows[9].second, "");
    // Changing the type to "bag" hides the layout although the entry still holds "T", and setting
    // the flag brings out the default that was stored all along.
    e.m_sEntryTypeString.m_wsName = "bag";
    e.m_bHasDefault = true;
    rows = WsDetailsRows(e);
    EXPECT_EQ(rows[5].second, "-");
    EXPECT_EQ(rows[8].second, "yes");
    EXPECT_EQ(rows[9].second, "hidden");
}

}  // namespace
