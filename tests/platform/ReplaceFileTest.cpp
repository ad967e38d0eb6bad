// Files the user keeps are replaced whole or not at all; the same file is
// known through links; a file nobody may write counts as read-only.
#include "platform/ReplaceFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(ReplaceFile, ANewContentReplacesTheOldWholeAndLeavesNothingBeside) {
    const wxString dir = testsupport::MakeTempDir("replace");
    // Blanks and both kinds of quotes in the name check that the path is taken literally.
    const wxString path = dir + "/a \"b\" 'c'.html";
    ASSERT_TRUE(testsupport::WriteFile(path, "OLD"));
    wxString error;
    // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Without it the string
    // would end after "new".
    ASSERT_TRUE(platform::ReplaceFileWithBytes(path, std::string("new\0bytes", 9), &error)) << error;
    wxArrayString files;
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // counted.
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
    struct stat st {};
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_size, 9);
    // umask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the new file must have mode 0644, the same as a file created in the ordinary way.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

TEST(ReplaceFile, AFolderThatCannotTakeTheFileIsAnErrorAndChangesNothing) {
    const wxString dir = testsupport::MakeTempDir("replace");
    wxString error;
    EXPECT_FALSE(platform::ReplaceFileWithBytes(dir + "/missing/x.html", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(wxDirExists(dir + "/missing"));
}

TEST(ReplaceFile, AWriteCutShortKeepsTheOldFileAndLeavesNothingBeside) {
    const wxString dir = testsupport::MakeTempDir("full");
    const wxString path = dir + "/keep.html";
    ASSERT_TRUE(testsupport::WriteFile(path, "OLD"));
    wxString error;
    // Starts as true, so the check below needs a real false from the call.
    bool replaced = true;
    {
        // The disk "fills up" after 4 KiB: the first part of the new file is
        // written, the rest fails.
        testsupport::FileSizeLimit full(4096);
        ASSERT_TRUE(full.Active());
        replaced = platform::ReplaceFileWithBytes(path, std::string(64 * 1024, 'n'), &error);
    }
    // The limit ended with the block, so the checks and the second attempt work without it.
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(testsupport::ReadFile(path), "OLD");
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
    // Once there is room again the same call replaces it.
    ASSERT_TRUE(platform::ReplaceFileWithBytes(path, std::string(64 * 1024, 'n'), &error)) << error;
    EXPECT_EQ(testsupport::ReadFile(path).length(), 64u * 1024);
}

TEST(ReplaceFile, TheSameFileThroughLinks) {
    const wxString dir = testsupport::MakeTempDir("same");
    ASSERT_TRUE(testsupport::WriteFile(dir + "/a", "a"));
    // Same content as "a" but another file, so comparing bytes would give the wrong answer.
    ASSERT_TRUE(testsupport::WriteFile(dir + "/b", "a"));
    ASSERT_EQ(symlink((dir + "/a").fn_str(), (dir + "/sym").fn_str()), 0);
    ASSERT_EQ(link((dir + "/a").fn_str(), (dir + "/hard").fn_str()), 0);
    EXPECT_TRUE(platform::SameFile(dir + "/a", dir + "/a"));
    EXPECT_TRUE(platform::SameFile(dir + "/sym", dir + "/a"));
    EXPECT_TRUE(platform::SameFile(dir + "/hard", dir + "/a"));
    // Another spelling of the same path, which a plain comparison of the strings would miss.
    EXPECT_TRUE(platform::SameFile(dir + "/./a", dir + "/a"));
    EXPECT_FALSE(platform::SameFile(dir + "/b", dir + "/a"));
    EXPECT_FALSE(platform::SameFile(dir + "/none", dir + "/a"));
}

TEST(ReplaceFile, AFileWithoutWritePermissionIsReadOnlyForEveryone) {
    const wxString dir = testsupport::MakeTempDir("ro");
    const wxString path = dir + "/a.jpg";
    ASSERT_TRUE(testsupport::WriteFile(path, "a"));
    ASSERT_EQ(chmod(path.fn_str(), 0644), 0);
    EXPECT_FALSE(platform::FileIsReadOnly(path));
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    // Root may write to a file of mode 0444 all the same, so asking whether this process can write
    // would say yes when the tests run as root. The answer has to follow from the permission bits.
    EXPECT_TRUE(platform::FileIsReadOnly(path));
}
