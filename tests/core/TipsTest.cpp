/*
 * Checks the tip of the day against a three-line tips file. ShowStartupTip takes a callback in
 * place of the dialog; it receives the tip provider and returns whether the start-up box is left
 * ticked. `wanted` and `next` are updated in place, which is how one start affects the next.
 */
#include "core/wxQvoHelp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/tipdlg.h>

namespace {

wxString MakeTips() {
    wxString dir = testsupport::MakeTempDir("data");
    wxString path = qvhelp::TipsFilePath(dir, "wxQVO");
    testsupport::WriteFile(path, "First tip.\nSecond tip.\nThird tip.\n");
    return path;
}

}  // namespace

TEST(Tips, FileNameFromTheApplicationName) {
    EXPECT_EQ(qvhelp::TipsFilePath("/home/u/.config/wxQVO", "wxQVO"),
              "/home/u/.config/wxQVO/wxQVO-Tips.txt");
}

TEST(Tips, WantedOrNot) {
    struct Case {
        bool wanted;
        bool boxAfter;       // the state the user leaves the start-up box in
        long next;
        bool shown;
        const char* tip;     // the tip shown
        bool wantedAfter;
        long nextAfter;
    } cases[] = {
        {false, true, 1, false, "", false, 1},
        {true, true, 0, true, "First tip.", true, 1},
        {true, true, 1, true, "Second tip.", true, 2},
        {true, false, 2, true, "Third tip.", false, 3},
    };
    wxString path = MakeTips();
    for (const auto& c : cases) {
        bool wanted = c.wanted;
        long next = c.next;
        bool shown = false;
        wxString tip;
        qvhelp::ShowStartupTip(nullptr, path, wanted, next,
                               [&](wxWindow*, wxTipProvider* p, bool ticked) {
                                   EXPECT_TRUE(ticked);
                                   shown = true;
                                   // Fetching the tip moves the provider on, so a start with
                                   // `next` at 1 shows the second tip and leaves 2.
                                   tip = p->GetTip();
                                   return c.boxAfter;
                               });
        EXPECT_EQ(shown, c.shown) << c.next;
        EXPECT_EQ(tip, c.tip);
        EXPECT_EQ(wanted, c.wantedAfter);
        // The index is stored without wrapping: after the third tip it is 3, one past the last.
        EXPECT_EQ(next, c.nextAfter);
    }
}

TEST(Tips, NextTipAdvancesFromStartToStart) {
    wxString path = MakeTips();
    bool wanted = true;
    long next = 0;
    wxArrayString seen;
    // `wanted` and `next` live outside the loop, so each round continues from the one before, and
    // the fourth must wrap.
    for (int start = 0; start < 4; ++start)
        qvhelp::ShowStartupTip(nullptr, path, wanted, next, [&](wxWindow*, wxTipProvider* p, bool) {
            seen.Add(p->GetTip());
            return true;
        });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "First tip.");
    EXPECT_EQ(seen[1], "Second tip.");
    EXPECT_EQ(seen[2], "Third tip.");
    EXPECT_EQ(seen[3], "First tip.");  // the provider wraps round
}
