// The categories file and the keywords tree in a real tree-list control.
#include "workspace/wxQvWsKeywords.h"

#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treelist.h>

using wstest::AssertCatcher;

namespace {

// "text@parentText" per item, "text" for a top-level one.
std::vector<std::string> Shape(const std::vector<WsKeywordItem>& items) {
    // A parent below 0 marks a top-level item; any other value is an index into the same list.
    std::vector<std::string> out;
    for (const WsKeywordItem& i : items)
        out.push_back((i.text + (i.parent < 0 ? wxString() : "@" + items[i.parent].text)).utf8_string());
    return out;
}

// Feeds the lines straight to the parser, without a file or a control, so the depth rules are
// tested on their own.
std::vector<std::string> Parse(std::initializer_list<const char*> lines) {
    wxArrayString a;
    for (const char* l : lines) a.Add(wxString::FromUTF8(l));
    return Shape(WsParseCategories(a));
}

// The tree's items depth first, each as its text indented by depth.
void Walk(wxTreeListCtrl* tree, wxTreeListItem parent, int depth, std::vector<std::string>& out) {
    // Each level of recursion adds one mark, so a child of a child comes out as ">>Anna".
    // Collapsed items are listed too, since the walk does not ask whether an item is open.
    for (wxTreeListItem i = tree->GetFirstChild(parent); i.IsOk(); i = tree->GetNextSibling(i)) {
        out.push_back(std::string(depth, '>') + tree->GetItemText(i).utf8_string());
        Walk(tree, i, depth + 1, out);
    }
}

// Each test starts with a shown frame whose panel holds one plain tree control in its sizer.
// WsSetUpKeywordsTree() puts another control in its place and changes the tree member through a
// reference, so the helpers that read the member afterwards work on the new control.
class WsKeywords : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = testsupport::MakeTempDir("data");
        frame = new wxFrame(nullptr, wxID_ANY, "keywords", wxDefaultPosition, wxSize(400, 500));
        panel = new wxPanel(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        tree = new wxTreeListCtrl(panel, wxID_ANY);
        sizer->Add(tree, 1, wxEXPAND);
        panel->SetSizer(sizer);
        frame->Show();
    }
    void TearDown() override {
        // The frame takes the panel and the tree with it; the deletion itself runs from the event
        // loop.
        frame->Destroy();
        testsupport::PumpEvents(10);
    }
    std::vector<std::string> TreeShape() {
        std::vector<std::string> out;
        Walk(tree, tree->GetRootItem(), 0, out);
        return out;
    }
    int CountExpanded() {
        int n = 0;
        // GetNextItem() visits all items depth first, including those under collapsed parents.
        for (wxTreeListItem i = tree->GetFirstChild(tree->GetRootItem()); i.IsOk(); i = tree->GetNextItem(i))
            if (tree->IsExpanded(i)) ++n;
        return n;
    }

    wxString dataDir;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxTreeListCtrl* tree = nullptr;
};

}  // namespace

TEST(WsCategories, LeadingTabsGiveTheDepth) {
    using V = std::vector<std::string>;
    // C has two tabs and goes under B; the single tab of D leads back to A.
    EXPECT_EQ(Parse({"A", "\tB", "\t\tC", "\tD", "E"}), (V{"A", "B@A", "C@B", "D@A", "E"}));
    EXPECT_EQ(Parse({"A", "\tB", "\t\tC", "\t\t\tD", "\t\tE"}), (V{"A", "B@A", "C@B", "D@C", "E@B"}));
    // Deep has two tabs, but no item stands at depth 1, so it goes directly under A. Next has one
    // tab and becomes its sibling.
    EXPECT_EQ(Parse({"A", "\t\tDeep", "\tNext"}), (V{"A", "Deep@A", "Next@A"})) << "a jump of two levels";
    EXPECT_EQ(Parse({"A", "", "   ", "\t\t", "\tB"}), (V{"A", "B@A"})) << "blank lines are no items";
    // Indented lines before the first top-level one have no parent to go under and are dropped.
    EXPECT_EQ(Parse({"\tOrphan", "\t\tToo", "Top", "\tChild"}), (V{"Top", "Child@Top"}));
    EXPECT_EQ(Parse({"A", " \tB"}), (V{"A", "B"})) << "a blank ends the count: depth 0";
    EXPECT_EQ(Parse({"A  ", "\tB \t"}), (V{"A  ", "B \t@A  "})) << "trailing white space stays";
}

TEST_F(WsKeywords, TheFileGivesTheTreeWithItsDepthsInANewControl) {
    ASSERT_TRUE(testsupport::WriteFile(dataDir + "/wxQvoCategories.txt",
                                       "\xEF\xBB\xBFPeople\r\n\tFamily\r\n\t\tAnna\r\n\tFriends\r\nPlaces\r\n\tK\xC3\xB6ln\r\n"));
    wxTreeListCtrl* old = tree;
    wxTreeListItem root;
    WsSetUpKeywordsTree(panel, tree, dataDir, &root);
    EXPECT_NE(tree, old);
    EXPECT_EQ(panel->GetSizer()->GetItem(tree) != nullptr, true) << "in the old control's place";
    // A count of 2 would mean that the new control was added beside the old one instead of
    // replacing it.
    EXPECT_EQ(panel->GetSizer()->GetItemCount(), 1u);
    EXPECT_EQ(tree->GetName(), "wxTreeListCtrl");
    EXPECT_TRUE(tree->HasFlag(wxTL_CHECKBOX));
    EXPECT_EQ(tree->GetColumnCount(), 1u);
    EXPECT_EQ(tree->GetToolTipText(), "Hierarchical keywords for the selected image");
    // A valid root also tells that the file was opened; it stays invalid when the file is missing.
    EXPECT_TRUE(root.IsOk());
    EXPECT_EQ(TreeShape(), (std::vector<std::string>{"People", ">Family", ">>Anna", ">Friends", "Places",
                                                     ">K\xC3\xB6ln"}));
    EXPECT_EQ(CountExpanded(), 0) << "all items start collapsed";

    WsExpandAllKeywords(tree, true);
    EXPECT_EQ(CountExpanded(), 3) << "People, Family and Places: every item with children";
    WsExpandAllKeywords(tree, false);
    EXPECT_EQ(CountExpanded(), 0);
}

TEST_F(WsKeywords, ALatin1FileIsReadToo) {
    // The byte F6 is an o with umlaut in Latin-1 but not valid UTF-8 at this place, so reading the
    // file as UTF-8 fails and another decoding has to follow. The tree then gives the letter as C3
    // B6.
    ASSERT_TRUE(testsupport::WriteFile(dataDir + "/wxQvoCategories.txt", "Orte\n\tK\xF6ln\n"));
    // The root pointer may be null when the caller has no use for the root item.
    WsSetUpKeywordsTree(panel, tree, dataDir, nullptr);
    EXPECT_EQ(TreeShape(), (std::vector<std::string>{"Orte", ">K\xC3\xB6ln"}));
}

TEST_F(WsKeywords, AMissingFileIsReportedAndLeavesTheTreeEmpty) {
    AssertCatcher asserts;
    wxTreeListItem root;
    WsSetUpKeywordsTree(panel, tree, dataDir, &root);
    ASSERT_EQ(AssertCatcher::Seen().size(), 1u);
    EXPECT_EQ(AssertCatcher::Seen()[0].msg, "Looking for: " + dataDir + "/wxQvoCategories.txt");
    EXPECT_FALSE(root.IsOk()) << "no file opened: the context menu stays inert";
    // The fixture's control has no column, so the 1 shows that the tree is set up even without a
    // file.
    EXPECT_EQ(tree->GetColumnCount(), 1u);
    EXPECT_TRUE(TreeShape().empty());
    WsExpandAllKeywords(tree, true);  // harmless on an empty tree
}
