// The find bar's plain logic: hits in a text, stepping, the counter and the
// enabled states of the stepping tools.
#include "mainframe/wxQvSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using findbar::FindAll;

// Checks the find bar's calculations on plain strings and numbers, with no frame or events.
// FindAll yields zero-based positions, StepForward and StepBack move an index over them, and
// CounterLabel and StepToolStates turn index and hit counts into what the bar shows. A search
// resumes behind the previous hit, so "aaaa" holds "aa" at 0 and 2, not at 1.
TEST(FindBarLogic, HitsDoNotOverlapButFollowEachOther) {
    EXPECT_EQ(FindAll("abab", "ab", false), (std::vector<long>{0, 2}));
    EXPECT_EQ(FindAll("aaaa", "aa", false), (std::vector<long>{0, 2}));
    EXPECT_EQ(FindAll("aaa", "aa", false), (std::vector<long>{0}));
    EXPECT_TRUE(FindAll("abc", "", false).empty());
    EXPECT_TRUE(FindAll("", "abc", false).empty());
    EXPECT_TRUE(FindAll("abc", "abcd", false).empty());
}

TEST(FindBarLogic, MatchCase) {
    const wxString text = "---- Exif IFD0 ----\nExif Version: 0232\n";
    // The first line takes 20 characters with its newline, so the second hit is at 20.
    EXPECT_EQ(FindAll(text, "EXIF", false), (std::vector<long>{5, 20}));
    EXPECT_TRUE(FindAll(text, "EXIF", true).empty());
    EXPECT_EQ(FindAll(text, "Exif", true), (std::vector<long>{5, 20}));
}

// Folding must map one character to one character, or positions found in the folded text would not
// fit the original. The seven characters before "Tag" put it at 10 - 3 = 7.
TEST(FindBarLogic, FoldingKeepsPositions) {
    const wxString text = wxString(L"\u00c4\u00d6\u00dcber ") + "Tag";
    EXPECT_EQ(findbar::Fold(text).length(), text.length());
    EXPECT_EQ(FindAll(text, "tag", false), (std::vector<long>{static_cast<long>(text.length() - 3)}));
    EXPECT_EQ(FindAll(text, wxString(L"\u00f6\u00fc"), false), (std::vector<long>{1}));
}

// A step that cannot move returns false and leaves the index alone; with no hits there is nowhere
// to go even from 0.
TEST(FindBarLogic, Stepping) {
    unsigned i = 0;
    EXPECT_FALSE(findbar::StepBack(i));
    EXPECT_EQ(i, 0u);
    EXPECT_TRUE(findbar::StepForward(i, 3));
    EXPECT_TRUE(findbar::StepForward(i, 3));
    EXPECT_EQ(i, 2u);
    EXPECT_FALSE(findbar::StepForward(i, 3));
    EXPECT_EQ(i, 2u);
    EXPECT_TRUE(findbar::StepBack(i));
    EXPECT_EQ(i, 1u);
    unsigned j = 0;
    EXPECT_FALSE(findbar::StepForward(j, 0));
}

// The label shows index + 1, so 4 of 12 grid hits reads "5/12". Without hits the index is ignored.
TEST(FindBarLogic, Counter) {
    EXPECT_EQ(findbar::CounterLabel(0, 2, 0), "    1/2 ");
    EXPECT_EQ(findbar::CounterLabel(4, 0, 12), "    5/12 ");
    EXPECT_EQ(findbar::CounterLabel(0, 3, 7), "    1/3 ") << "text hits win";
    EXPECT_EQ(findbar::CounterLabel(3, 0, 0), "    -/- ");
}

TEST(FindBarLogic, ToolStates) {
    struct Case {
        bool image;
        unsigned index;
        size_t text, grid;
        bool first, prev, next, last;
    };
    // For text hits, the tools that would not move are off. For grid hits, first, previous and
    // last stay on, and next alone goes off at the last index.
    const Case cases[] = {
        {false, 0, 0, 0, false, false, false, false},
        {true, 0, 0, 0, false, false, false, false},
        // grid hits count only while an image is open
        {false, 0, 0, 3, false, false, false, false},
        {true, 0, 0, 3, true, true, true, true},
        {true, 2, 0, 3, true, true, false, true},
        // text hits count with or without an image
        {false, 0, 3, 0, false, false, true, true},
        {false, 1, 3, 0, true, true, true, true},
        {false, 2, 3, 0, true, true, false, false},
        {true, 0, 1, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto s = findbar::StepToolStates(c.image, c.index, c.text, c.grid);
        SCOPED_TRACE(testing::Message() << "image " << c.image << " index " << c.index << " text "
                                        << c.text << " grid " << c.grid);
        EXPECT_EQ(s.first, c.first);
        EXPECT_EQ(s.prev, c.prev);
        EXPECT_EQ(s.next, c.next);
        EXPECT_EQ(s.last, c.last);
    }
}

TEST(FindBarLogic, LineOfPosition) {
    const wxString text = "one\ntwo\nthree";
    EXPECT_EQ(findbar::LineOfPosition(text, 0), 0);
    // A newline belongs to the line it ends; the next line begins one position later.
    EXPECT_EQ(findbar::LineOfPosition(text, 3), 0);
    EXPECT_EQ(findbar::LineOfPosition(text, 4), 1);
    EXPECT_EQ(findbar::LineOfPosition(text, 9), 2);
}

}  // namespace
