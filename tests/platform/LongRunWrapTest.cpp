// Which lines of an inserted text a multi-line control wraps at characters:
// those with a run longer than the limit that holds no blank.
#include "platform/LongRunWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// One line of the table. The offsets count characters from 0 at the start of the text, line ends
// included: in "ab\nabcd" the second line starts at 3 and its fourth character, the first one past
// the limit of 3, is at 6.
struct RunCase {
    const char* name;
    std::string text;  // UTF-8
    // Length of the run that already stands before the text. With carry 2, "ab" makes a run of 4,
    // and its "b" at offset 1 is the first character past 3.
    long carry;
    std::vector<long> offsets;
};

TEST(LongRunLineOffsets, FindsEachLineWithALongRun) {
    const long limit = 3;
    const RunCase cases[] = {
        {"empty", "", 0, {}},
        {"words", "ab cd ef\nabc abc", 0, {}},
        {"run at the limit", "abc", 0, {}},
        {"run past the limit", "abcd", 0, {3}},
        {"one offset a line", "abcdefgh", 0, {3}},
        {"second line", "ab\nabcd", 0, {6}},
        {"two lines", "abcd\nabcd\nab", 0, {3, 8}},
        {"CR and CR LF end lines", "abc\rabc\r\nabc", 0, {}},
        {"paragraph separator ends a line", "abc\xE2\x80\xA9" "abc", 0, {}},
        {"space breaks a run", "abc abc", 0, {}},
        {"tab breaks a run", "abc\tabc", 0, {}},
        {"line separator breaks a run", "abc\xE2\x80\xA8" "abc", 0, {}},
        {"no-break space does not", "ab\xC2\xA0" "ab", 0, {3}},
        {"carry from before the text", "ab", 2, {1}},
        {"carry past the limit", "a", 4, {0}},
        {"carry ends at a line end", "\nabc", 3, {}},
        {"characters, not bytes", Repeat("\xC3\xA9", 4) + Repeat("\xF0\x9F\x98\x80", 4), 0, {3}},
        {"offset after wide characters", "\xE2\x82\xAC\n" + Repeat("\xF0\x9F\x98\x80", 4), 0, {5}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size goes in as bytes but the result counts characters: four 2-byte and four 4-byte
        // characters are 24 bytes, yet the offset is 3.
        EXPECT_EQ(platform::LongRunLineOffsets(c.text.data(), c.text.size(), c.carry, limit), c.offsets);
    }
}

TEST(LongRunLineOffsets, DefaultLimit) {
    const std::string atLimit(platform::kLongRunLimit, 'x');
    EXPECT_TRUE(platform::LongRunLineOffsets(atLimit.data(), atLimit.size(), 0).empty());
    const std::string past = atLimit + "x";
    // Offsets start at 0, so the first character past the limit has the limit itself as its
    // offset.
    EXPECT_EQ(platform::LongRunLineOffsets(past.data(), past.size(), 0),
              std::vector<long>{platform::kLongRunLimit});
}

}  // namespace
