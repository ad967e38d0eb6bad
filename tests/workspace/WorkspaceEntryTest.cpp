/*
 * Checks a workspace entry on its own, then the free functions that look up, remove and clear
 * entries in a list, then the type names and the global list. Tests that need entries build them
 * in memory, mostly with Make, and whole-entry comparisons go through ExpectSame. No test needs
 * another to have run, but the last one reads the process-wide list, so it holds only while
 * nothing earlier in the same run leaves entries there.
 */
#include "workspace/WorkspaceEntry.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Gives the display name and the tag name the same text, so entries built here do not tell which
// of the two a lookup compares.
WorkspaceEntry Make(const wxString& name, const wxString& group,
                    const wxString& hint = wxString()) {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = name;
    e.m_sEtTagName.m_wsName = name;
    e.m_sEtParentGroup.m_wsName = group;
    e.m_sHint.m_wsName = hint;
    return e;
}

// Compares the flags and the length apart from the attributes, because a flag and its attribute
// text are separate members and can differ. EXPECT, not ASSERT, lets one run report each
// difference.
void ExpectSame(const WorkspaceEntry& a, const WorkspaceEntry& b) {
    for (std::size_t i = 0; i < WorkspaceEntry::kAttrCount; ++i) {
        EXPECT_EQ(a.Attr(i).m_wsKey, b.Attr(i).m_wsKey) << i;
        EXPECT_EQ(a.Attr(i).m_wsName, b.Attr(i).m_wsName) << i;
    }
    EXPECT_EQ(a.m_bHasDefault, b.m_bHasDefault);
    EXPECT_EQ(a.m_bEditable, b.m_bEditable);
    EXPECT_EQ(a.m_bCarryForward, b.m_bCarryForward);
    EXPECT_EQ(a.m_lMaxLen, b.m_lMaxLen);
}

}  // namespace

TEST(WorkspaceEntry, NewEntryHasTheKeysAndDefaultsInOrder) {
    const WorkspaceEntry e;
    const char* keys[] = {"DisplayName", "EtTagName", "EtParentGroup", "Hint",
                          "EntryTypeString", "DefaultValue", "CFValue",
                          "HasDefault", "Editable", "CarryForward",
                          "ListOrTree", "MaxLen"};
    // Pairs by index with the keys above; the loop reads both arrays up to kAttrCount, so a new
    // attribute needs an element in both.
    const char* values[] = {"", "", "", "", "", "", "", "0", "0", "0", "L", "-1"};
    for (std::size_t i = 0; i < WorkspaceEntry::kAttrCount; ++i) {
        EXPECT_EQ(e.Attr(i).m_wsKey, keys[i]) << i;
        EXPECT_EQ(e.Attr(i).m_wsName, values[i]) << i;
    }
    EXPECT_FALSE(e.m_bHasDefault);
    EXPECT_FALSE(e.m_bEditable);
    EXPECT_FALSE(e.m_bCarryForward);
    EXPECT_EQ(e.m_lMaxLen, -1);
}

TEST(WorkspaceEntry, CopiesSelfAssignmentAndMoveKeepEverything) {
    WorkspaceEntry src = Make("Artist", "IFD0", L"Who made it \u00e9");
    src.m_sEntryTypeString.m_wsName = "String";
    src.m_bEditable = true;
    src.m_bCarryForward = true;
    src.m_lMaxLen = 32;
    WorkspaceEntry copy(src);
    ExpectSame(copy, src);
    WorkspaceEntry assigned;
    assigned = src;
    ExpectSame(assigned, src);
    WorkspaceEntry& self = assigned;
    assigned = self;
    ExpectSame(assigned, src);
    WorkspaceEntry moved;
    moved = std::move(copy);
    ExpectSame(moved, src);
    ExpectSame(copy, src);  // a move copies
}

TEST(WorkspaceEntry, GetFindsFirstAndResetsOutputWhenMissing) {
    WorkspaceEntryList list{Make("Title", "XMP-dc", "first"),
                            Make("Title", "XMP-dc", "second")};
    WorkspaceEntry out;
    ASSERT_TRUE(WsGetEntry(list, "Title", &out));
    EXPECT_EQ(out.m_sHint.m_wsName, "first");
    // A miss must replace this text with a default entry, so a lookup that leaves the output alone
    // fails here.
    out.m_sHint.m_wsName = "stale";
    EXPECT_FALSE(WsGetEntry(list, "Nope", &out));
    ExpectSame(out, WorkspaceEntry());
}

TEST(WorkspaceEntry, RemoveErasesOneAtATime) {
    // The unrelated entry sits between the duplicates: after one removal the list is "Other",
    // "second", which shows that the first match goes and the order stays.
    WorkspaceEntryList list{Make("Title", "a", "first"), Make("Other", "a"),
                            Make("Title", "a", "second")};
    EXPECT_FALSE(WsRemoveEntry(list, "title"));
    EXPECT_EQ(list.size(), 3u);
    ASSERT_TRUE(WsRemoveEntry(list, "Title"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back().m_sHint.m_wsName, "second");
    ASSERT_TRUE(WsRemoveEntry(list, "Title"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().m_sDisplayName.m_wsName, "Other");
    EXPECT_FALSE(WsRemoveEntry(list, "Title"));
}

TEST(WorkspaceEntry, LookupsAreExactOnCaseAndBlanks) {
    const WorkspaceEntryList list{Make("artist", "IFD0"), Make("Artist ", "IFD0")};
    WorkspaceEntryList mutableList = list;
    // A miss with a null output must not write through it.
    EXPECT_FALSE(WsGetEntry(list, "Artist", nullptr));
    EXPECT_FALSE(WsRemoveEntry(mutableList, "Artist"));
    wxString name = "keep", hint = "keep";
    EXPECT_FALSE(WsFindEntry(list, "Artist", "IFD0", &name, &hint));
    // Unlike WsGetEntry, a failed find leaves the outputs as they were.
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(hint, "keep");
}

TEST(WorkspaceEntry, FindNeedsNameAndGroup) {
    // The wanted group comes second, so a match on the name alone would return "dc hint".
    const WorkspaceEntryList list{Make("Artist", "XMP-dc", "dc hint"),
                                  Make("Artist", "IFD0", "ifd hint")};
    wxString name = "keep", hint = "keep";
    EXPECT_FALSE(WsFindEntry(list, "Artist", "ExifIFD", &name, &hint));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(hint, "keep");
    ASSERT_TRUE(WsFindEntry(list, "Artist", "IFD0", &name, &hint));
    EXPECT_EQ(name, "Artist");
    EXPECT_EQ(hint, "ifd hint");
}

TEST(WorkspaceEntry, ClearEmptiesTheList) {
    WorkspaceEntryList list{Make("a", "b"), Make("c", "d")};
    WsClearEntries(list);
    EXPECT_TRUE(list.empty());
    WsClearEntries(list);
    EXPECT_TRUE(list.empty());
}

TEST(WorkspaceEntry, TypeNamesAndTheirCheck) {
    const auto& t = WsDefaultTypeNames();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t.front(), "Undefined");
    EXPECT_EQ(t[5], "LangAlt");
    EXPECT_EQ(t.back(), "String");
    // The type check ignores case, unlike the entry lookups, but blanks still count: "sTrInG"
    // passes and "String " does not.
    struct { const char* name; bool ok; } cases[] = {
        {"langalt", true}, {"LangAlt", true}, {"LANGALT", true},
        {"String", true}, {"sTrInG", true}, {"GPS", true},
        {"", false}, {"Text", false}, {"String ", false}, {" String", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WsIsValidType(c.name), c.ok) << c.name;
}

TEST(WorkspaceEntry, GlobalListStartsEmpty) {
    EXPECT_TRUE(g_workspaceEntries.empty());
}
