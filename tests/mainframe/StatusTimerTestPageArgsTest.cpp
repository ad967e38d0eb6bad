// The Test page's argument list.
#include "mainframe/wxQvTestPage.h"

#include <gtest/gtest.h>

namespace {

// Newlines separate the arguments and empty lines are dropped, so six line breaks still give three
// options. The path comes last as one unquoted element, its space kept.
TEST(TestPageArgs, LinesInOrderWithoutBlanksThenThePath) {
    const wxArrayString args = testpage::BuildArgs("-G1\n\n-a\n\n\n-XMP:Title\n", "/tmp/a b.jpg");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-G1");
    EXPECT_EQ(args[1], "-a");
    EXPECT_EQ(args[2], "-XMP:Title");
    EXPECT_EQ(args[3], "/tmp/a b.jpg");
}

TEST(TestPageArgs, NothingTypedSendsOnlyThePath) {
    const wxArrayString args = testpage::BuildArgs("\n\n", "/x.jpg");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(args[0], "/x.jpg");
    // An empty path adds no element either.
    EXPECT_TRUE(testpage::BuildArgs("", "").empty());
}

}  // namespace
