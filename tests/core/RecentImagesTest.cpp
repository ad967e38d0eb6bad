// The recent-images list: its order, its limit of nine, its keys in the
// preferences file and what happens to entries whose files are gone.
#include "core/wxQvoFileHistory.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/menu.h>

#include <memory>
#include <vector>

namespace {

// Each test gets a new fixture, with a folder and a path for its preferences file. SetUp only
// names that file; a test creates it through Save and Flush, or writes it directly.
class RecentImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::MakeTempDir("recent");
        ini = wxFileName(dir, "prefs.ini").GetFullPath();
    }

    // Creates an (empty) image file named `name` in the test folder.
    wxString MakeFile(const wxString& name) {
        const wxString p = wxFileName(dir, name).GetFullPath();
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(testsupport::WriteFile(p, "x"));
        return p;
    }

    // Names a local file only, so no system-wide settings mix in. The file is parsed on
    // construction, so a config opened after a Flush sees what a restarted program would.
    std::unique_ptr<wxFileConfig> OpenConfig() {
        return std::make_unique<wxFileConfig>(wxString(), wxString(), ini, wxString(),
                                              wxCONFIG_USE_LOCAL_FILE);
    }

    // Copies the list top first: index 0 is the entry added last.
    static std::vector<wxString> Entries(const wxFileHistory& h) {
        std::vector<wxString> out;
        for (size_t i = 0; i < h.GetCount(); ++i) out.push_back(h.GetHistoryFile(i));
        return out;
    }

    wxString dir, ini;
};

TEST_F(RecentImagesTest, TenthImageDropsTheOldest) {
    wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
    std::vector<wxString> files;
    for (int i = 1; i <= 10; ++i) files.push_back(MakeFile(wxString::Format("img%d.jpg", i)));
    for (const auto& f : files) h.AddFileToHistory(f);
    ASSERT_EQ(h.GetCount(), 9u);
    EXPECT_EQ(h.GetHistoryFile(0), files[9]);
    // files[i] holds img(i+1), so the top entry files[9] is img10 and the last one, files[1], is
    // img2.
    EXPECT_EQ(h.GetHistoryFile(8), files[1]) << "img1 was the oldest and is gone";
}

TEST_F(RecentImagesTest, ReopeningMovesToTheTopOnce) {
    wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
    const wxString a = MakeFile("a.jpg"), b = MakeFile("b.jpg"), c = MakeFile("c.jpg");
    h.AddFileToHistory(a);
    h.AddFileToHistory(b);
    h.AddFileToHistory(c);
    // The list is c, b, a at this point. Adding `a` again must move it, not duplicate it, which
    // gives a, c, b.
    h.AddFileToHistory(a);
    EXPECT_EQ(Entries(h), (std::vector<wxString>{a, c, b}));
}

TEST_F(RecentImagesTest, OrderKeptAcrossARestartAndAllNineKeysWritten) {
    std::vector<wxString> files;
    for (int i = 1; i <= 4; ++i) files.push_back(MakeFile(wxString::Format("p%d.png", i)));
    {
        wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
        for (const auto& f : files) h.AddFileToHistory(f);
        auto config = OpenConfig();
        // A group other than the root shows two things: Save writes its keys at the root, where
        // "/file4" is read below, and then puts the caller's path back.
        config->SetPath("/Some/Group");
        recentimages::Save(h, *config);
        EXPECT_EQ(config->GetPath(), "/Some/Group");
        config->Flush();
    }
    // The raw text is searched so that keys with an empty value count as written too.
    const wxString text = testsupport::ReadFile(ini);
    for (int k = 1; k <= 9; ++k)
        EXPECT_NE(text.Find(wxString::Format("file%d=", k)), wxNOT_FOUND) << k;
    auto config = OpenConfig();
    // file1 is the newest entry, p4, so file4 holds the oldest, p1.
    EXPECT_EQ(config->Read("/file4", "?"), files[0]);
    // The default "?" would come back for a missing key, so "" proves that the unused key was
    // written empty.
    EXPECT_EQ(config->Read("/file5", "?"), "");
    EXPECT_EQ(config->Read("/file9", "?"), "");

    wxFileHistory again(recentimages::kMaxEntries, wxID_FILE1);
    recentimages::Load(again, *config);
    EXPECT_EQ(Entries(again), (std::vector<wxString>{files[3], files[2], files[1], files[0]}));
}

TEST_F(RecentImagesTest, DeletedNeighboursVanishAtTheNextStart) {
    std::vector<wxString> files;
    for (int i = 1; i <= 5; ++i) files.push_back(MakeFile(wxString::Format("n%d.jpg", i)));
    {
        wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
        for (const auto& f : files) h.AddFileToHistory(f);  // list: n5 n4 n3 n2 n1
        auto config = OpenConfig();
        recentimages::Save(h, *config);
        config->Flush();
    }
    // The two deleted files are neighbours on purpose. If entry 1 is removed while counting
    // upwards, n3 slides into its place and the next step, entry 2, would pass over it.
    ASSERT_TRUE(wxRemoveFile(files[3]));  // n4, entry 1
    ASSERT_TRUE(wxRemoveFile(files[2]));  // n3, entry 2
    auto config = OpenConfig();
    wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
    wxMenu menu;
    h.UseMenu(&menu);
    recentimages::Load(h, *config);
    EXPECT_EQ(Entries(h), (std::vector<wxString>{files[4], files[1], files[0]}));
    // The menu was empty when the history began to use it, so no separator is added and the count
    // equals the three surviving entries.
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    // `menu` is destroyed before `h`, so it is detached while both still exist.
    h.RemoveMenu(&menu);
}

TEST_F(RecentImagesTest, AGapInTheKeysEndsTheList) {
    const wxString one = MakeFile("one.jpg"), three = MakeFile("three.jpg");
    // There is no file2 key. The image named by file3 does exist, so only the gap can keep it out
    // of the list.
    ASSERT_TRUE(testsupport::WriteFile(
        ini, ("PrefVersion=3\nfile1=" + one + "\nfile3=" + three + "\n").utf8_string()));
    auto config = OpenConfig();
    wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
    recentimages::Load(h, *config);
    EXPECT_EQ(Entries(h), (std::vector<wxString>{one}));
}

TEST_F(RecentImagesTest, ChoosingAnEntry) {
    const wxString kept = MakeFile("kept.jpg"), gone = MakeFile("gone.jpg");
    wxFileHistory h(recentimages::kMaxEntries, wxID_FILE1);
    h.AddFileToHistory(kept);
    h.AddFileToHistory(gone);  // entry 0
    ASSERT_TRUE(wxRemoveFile(gone));

    wxString path;
    // Index 5 lies beyond the two entries: the answer is None and the list stays as it was.
    EXPECT_EQ(recentimages::Take(h, 5, &path), recentimages::Choice::None);
    EXPECT_EQ(h.GetCount(), 2u);

    // The entry is dropped although nothing can be opened, and `path` is still filled in so that
    // the caller can name the file in its message.
    EXPECT_EQ(recentimages::Take(h, 0, &path), recentimages::Choice::Missing);
    EXPECT_EQ(path, gone);
    EXPECT_EQ(Entries(h), (std::vector<wxString>{kept}));
    EXPECT_EQ(recentimages::MissingFileText(gone),
              "File " + gone + " does not exist!\nIt will be removed from the list.");

    // With the missing entry gone, `kept` has moved up from index 1 to 0.
    EXPECT_EQ(recentimages::Take(h, 0, &path), recentimages::Choice::Open);
    EXPECT_EQ(path, kept);
    EXPECT_EQ(h.GetCount(), 0u) << "opening the image puts it back at the top";
}

}  // namespace
