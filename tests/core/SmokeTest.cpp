/*
 * Checks the test support itself: HOME lies under the test root, ExifTool can read a generated
 * image, and message boxes are recorded and answered without a user.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/utils.h>

TEST(Harness, PrivateHomeAndImageTools) {
    wxString home;
    ASSERT_TRUE(wxGetEnv("HOME", &home));
    EXPECT_TRUE(home.StartsWith(testsupport::TestRoot()));
    wxString img = testsupport::MakeTempDir() + "/a.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    auto r = testsupport::Exiftool({"-s", "-ImageWidth", img});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_TRUE(r.out[0].Contains("64"));
}

TEST(Harness, MessageBoxesAreAnsweredWithoutAModalLoop) {
    testsupport::Boxes().Clear();
    testsupport::Boxes().answers.push_back(wxNO);
    EXPECT_EQ(wxQvMessageBox("Delete?", "Confirm", wxYES_NO), wxNO);
    // The one queued answer was used up by the first box, so this one gets wxOK.
    EXPECT_EQ(wxQvMessageBox("Done", "Notice"), wxOK);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 2u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Confirm");
}
