// The file list's rules worked out without a window: names, sizes, filter,
// folder listing, widths, colours, sort comparison and the open decision.
#include "browser/FileOpenRules.h"
#include "browser/FileTypeIcons.h"
#include "browser/FileTypesPreload.h"
#include "browser/FilesListing.h"
#include "core/IniPrefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/mimetype.h>
#include <wx/regex.h>

#include <algorithm>
#include <memory>

using namespace fileslist;

namespace {
// Writes exactly n bytes, so the size text of the file is known in advance. With n = 0 nothing is
// written, but opening in "wb" mode has already created the empty file. A failed ASSERT here ends
// only this helper; the calling test goes on.
void WriteBytes(const wxString& path, size_t n) {
    wxFFile f(path, "wb");
    ASSERT_TRUE(f.IsOpened());
    std::string bytes(n, 'x');
    if (n) f.Write(bytes.data(), n);
}

// Keeps the order of the rows, so a test can check positions as well as presence.
std::vector<wxString> Names(const std::vector<ListedEntry>& rows) {
    std::vector<wxString> v;
    for (const auto& r : rows) v.push_back(r.name);
    return v;
}

// The result points into `rows` and is good only until the next ListFolder call refills that
// vector. It is null when no row has the name, so a test that dereferences it directly relies on
// the row being listed.
const ListedEntry* Find(const std::vector<ListedEntry>& rows, const wxString& name) {
    for (const auto& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}
}  // namespace

// The extension is what follows the last dot, in the case it was written. A dot that opens the
// name starts no extension: ".git" has none, while ".a.b" has "b" from its second dot. A name that
// ends in a dot has an empty one.
TEST(FilesListing, ExtensionOfAName) {
    const struct { const char* name; const char* ext; } cases[] = {
        {"archive.tar.gz", "gz"}, {"..", ""}, {"README", ""}, {".git", ""},
        {"photo.Jpg", "Jpg"},    {"a.", ""},  {"x.y.", ""},   {".a.b", "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameExtension(c.name), c.ext) << c.name;
}

// The unit is chosen from the byte count before rounding. So 1048575 bytes, one short of a
// megabyte, stay in KB and 1023.999 is printed as "1024.0 KB". Plain bytes carry no decimal, and
// TB is the last unit, so 3000 TB is not carried further.
TEST(FilesListing, HumanReadableSizes) {
    const struct { unsigned long long bytes; const char* text; } cases[] = {
        {0, "0 B"},
        {512, "512 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {3ull * 1024 * 1024 * 1024 / 2, "1.5 GB"},
        {2ull * 1024 * 1024 * 1024 * 1024, "2.0 TB"},
        {3000ull * 1024 * 1024 * 1024 * 1024, "3000.0 TB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HumanReadableSize(wxULongLong(c.bytes)), c.text) << c.bytes;
}

// A filter compares extensions exactly, case included, and a name's extension is only its last
// part: "x.tar.gz" matches "*.gz" but not "*.tar.gz". Only the whole selection "*.*" lets
// everything through; inside a list it admits no other type, so "*.*;*.jpg" refuses "b.png". "*"
// matches names without an extension, and an empty selection matches no file.
TEST(FilesListing, FilterRules) {
    const struct {
        const char* selection;
        const char* name;
        bool listed;
    } cases[] = {
        {"*.*", "a.jpg", true},       {"*.*", "README", true},     {"*.jpg", "a.jpg", true},
        {"*.jpg", "A.JPG", false},    {"*.JPG;*.jpg", "A.JPG", true},
        {"*.JPG;*.jpg", "a.jpg", true}, {"*.*;*.jpg", "a.jpg", true},
        {"*.*;*.jpg", "b.png", false}, {"*", "README", true},      {"*", "a.jpg", false},
        {"", "a.jpg", false},         {"", "README", false},       {"*.tar.gz", "x.tar.gz", false},
        {"*.gz", "x.tar.gz", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseFileFilter(c.selection).Accepts(c.name), c.listed)
            << "'" << c.selection << "' " << c.name;
    // `on` tells whether filtering takes place at all: the selection "*.*" alone turns it off, the
    // same pattern in a list does not.
    EXPECT_FALSE(ParseFileFilter("*.*").on);
    EXPECT_TRUE(ParseFileFilter("*.*;*.jpg").on);
}

TEST(FilesListing, ListsFoldersFirstThenFilteredFilesWithSizesAndDates) {
    const wxString dir = testsupport::MakeTempDir("list");
    ASSERT_TRUE(wxMkdir(dir + "/sub one"));
    // A folder with a dot in its name, to show below that the type text comes from the name for
    // folders too.
    ASSERT_TRUE(wxMkdir(dir + "/sub.d"));
    ASSERT_TRUE(wxMkdir(dir + "/.hiddendir"));
    WriteBytes(dir + "/empty.txt", 0);
    WriteBytes(dir + "/half.bin", 512);
    WriteBytes(dir + "/kilo.dat", 1536);
    WriteBytes(dir + "/.hidden.jpg", 10);
    WriteBytes(dir + "/README", 3);
    ASSERT_TRUE(testsupport::MakeImage(dir + "/a.jpg"));
    // Differs from the file before only in case, so this test needs a case-sensitive file system;
    // both must be listed, and the "*.jpg" filter must tell them apart.
    ASSERT_TRUE(testsupport::MakeImage(dir + "/A.JPG"));

    std::vector<ListedEntry> rows;
    ASSERT_TRUE(ListFolder(dir, ParseFileFilter("*.*"), rows));
    auto names = Names(rows);
    ASSERT_EQ(rows.size(), 9u);  // "..", 2 folders, 6 files; hidden ones left out
    EXPECT_EQ(names[0], "..");
    EXPECT_TRUE(rows[0].isDir && rows[1].isDir && rows[2].isDir);
    // The first three rows are the folders just checked, so the files must start at index 3 with
    // no folder among them.
    for (size_t i = 3; i < rows.size(); ++i) EXPECT_FALSE(rows[i].isDir) << names[i];
    EXPECT_EQ(std::count(names.begin(), names.end(), ".hiddendir"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".hidden.jpg"), 0);

    EXPECT_EQ(Find(rows, "empty.txt")->SizeText(), "0 B");
    EXPECT_EQ(Find(rows, "half.bin")->SizeText(), "512 B");
    // 1536 / 1024 = 1.5, the same text HumanReadableSize gives for that count.
    EXPECT_EQ(Find(rows, "kilo.dat")->SizeText(), "1.5 KB");
    EXPECT_EQ(Find(rows, "kilo.dat")->TypeText(), "DAT");
    EXPECT_EQ(Find(rows, "README")->TypeText(), "");
    // A dotted folder name yields a type, but folders show neither size nor date.
    EXPECT_EQ(Find(rows, "sub.d")->TypeText(), "D");
    EXPECT_EQ(Find(rows, "sub one")->SizeText(), "");
    EXPECT_EQ(Find(rows, "sub one")->DateText(), "");
    // The up row consists of dots only and must not be read as a name with an extension.
    EXPECT_EQ(Find(rows, "..")->TypeText(), "");
    wxRegEx date("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$", wxRE_EXTENDED);
    EXPECT_TRUE(date.Matches(Find(rows, "a.jpg")->DateText())) << Find(rows, "a.jpg")->DateText();

    // With a filter the folders stay, only matching files are listed.
    ASSERT_TRUE(ListFolder(dir + "/", ParseFileFilter("*.jpg"), rows));
    // ListFolder replaced the rows, so the names have to be taken again.
    names = Names(rows);
    // "..", the two visible folders and "a.jpg"; "A.JPG" fails the case-sensitive match. Reusing
    // `rows` also shows that a listing replaces the earlier one and does not add to it.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(names[3], "a.jpg");
    ASSERT_TRUE(ListFolder(dir, ParseFileFilter(""), rows));
    // An empty selection accepts no file, which leaves "..", "sub one" and "sub.d".
    EXPECT_EQ(rows.size(), 3u);
}

TEST(FilesListing, RootHasNoUpRowAndAnUnreadableFolderLeavesTheRows) {
    std::vector<ListedEntry> rows;
    ASSERT_TRUE(ListFolder("/", ParseFileFilter("*.*"), rows));
    ASSERT_FALSE(rows.empty());
    // Kept to compare with after the two failing calls below, which must return false without
    // touching the rows already there.
    const auto before = Names(rows);
    EXPECT_EQ(std::count(before.begin(), before.end(), wxString("..")), 0);
    EXPECT_FALSE(ListFolder("/no/such/folder", ParseFileFilter("*.*"), rows));
    const wxString file = testsupport::MakeTempDir("f") + "/plain.txt";
    WriteBytes(file, 4);
    // An existing path that is a plain file fails in the same way as a missing folder.
    EXPECT_FALSE(ListFolder(file, ParseFileFilter("*.*"), rows));
    EXPECT_EQ(Names(rows), before);
}

// A field's place in the text is its column number, so a field that is skipped still uses up its
// place: "150||130|50|" sets columns 0, 2 and 3. Fields that are empty, negative, not wholly a
// number or too large are skipped, blanks around a number are allowed, and fields past the given
// column count (4 here) are ignored.
TEST(FilesListing, ColumnWidthPreference) {
    using V = std::vector<std::pair<int, int>>;
    const struct { const char* text; V widths; } cases[] = {
        {"150|60|130|50|200|130|", {{0, 150}, {1, 60}, {2, 130}, {3, 50}}},
        {"150|60|", {{0, 150}, {1, 60}}},
        {"150||130|50|", {{0, 150}, {2, 130}, {3, 50}}},
        {"abc|60|1x|-5|", {{1, 60}}},
        {"", {}},
        {"|||||||||", {}},
        {" 70 |99999999999|40", {{0, 70}, {2, 40}}},
        {"150|60|130|50|junk|x|y|z|", {{0, 150}, {1, 60}, {2, 130}, {3, 50}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseColumnWidths(c.text, 4), c.widths) << c.text;
    // The written form ends with a bar, which the parser takes without adding a column.
    EXPECT_EQ(FormatColumnWidths({150, 60, 130, 200}), "150|60|130|200|");
}

// The type is matched without regard to case, and TIF and TIFF share one preference. A type
// without a colour of its own, JPEG included, gives -1, which callers must not use as an index.
TEST(FilesListing, ColoursByType) {
    EXPECT_EQ(ColourPrefIndexForType("JPG"), IE_BG_JPG_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("Jpg"), IE_BG_JPG_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("PNG"), IE_BG_PNG_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("MIE"), IE_BG_MIE_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("TIF"), IE_BG_TIF_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("TIFF"), IE_BG_TIF_VALUE);
    EXPECT_EQ(ColourPrefIndexForType("JPEG"), -1);
    EXPECT_EQ(ColourPrefIndexForType(""), -1);
    wxColour c;
    ASSERT_TRUE(ParseColourText("#F2FA9A", c));
    EXPECT_EQ(c, wxColour(0xF2, 0xFA, 0x9A));
    // The text must be "#" and exactly six hex digits. "#-12345" has the right length, so each
    // character has to be checked: a general number parser would accept the sign.
    for (const char* bad : {"F2FA9A", "#F2FA9", "#F2FA9AA", "#GGGGGG", "", "#-12345"})
        EXPECT_FALSE(ParseColourText(bad, c)) << bad;
}

// The result is -1, 0 or 1, and passing false as the last argument reverses the sign. Case is
// ignored: by raw character codes "B" would come before "a".
TEST(FilesListing, SortComparison) {
    EXPECT_EQ(CompareSortTexts("a.jpg", "B.jpg", true), -1);
    EXPECT_EQ(CompareSortTexts("a.jpg", "B.jpg", false), 1);
    EXPECT_EQ(CompareSortTexts("A.JPG", "a.jpg", true), 0);
    EXPECT_EQ(CompareSortTexts("", "1.0 KB", true), -1);       // empty first
    EXPECT_EQ(CompareSortTexts("10.0 KB", "9.0 KB", true), -1);  // by characters
    EXPECT_EQ(CompareSortTexts("abc", "ab", true), 1);         // prefix is smaller
}

// The extension is taken from the last path component only, so the dots of a folder name count
// neither for nor against a file. A name that is nothing but ".jpg" has no extension.
TEST(FileOpen, SupportedExtensions) {
    for (const char* ok : {"a.jpg", "A.JPG", "x.Mie", "p.png", "t.tif", "t.TIFF", "w.webp", "d.pdf",
                           "/dir.with.dots/photo.jpg"})
        EXPECT_TRUE(fileopen::IsSupportedExtension(ok)) << ok;
    for (const char* no : {"photo.jpeg", "README", ".jpg", "a.gif", "/x.jpg/readme"})
        EXPECT_FALSE(fileopen::IsSupportedExtension(no)) << no;
    EXPECT_EQ(fileopen::UpperExtension("/a/photo.jpeg"), "JPEG");
}

// The rows fix the order of the checks: extension first, then existence and reading, then writing.
// An unsupported file is refused even with full access, and one that cannot be read counts as
// missing.
TEST(FileOpen, DecisionWithInjectedFileSystem) {
    // Tests run as root, for whom a file without write permission is still
    // writable, so the writability answer is injected here.
    struct Case {
        const char* path;
        bool exists, readable, writable;
        fileopen::OpenCheck expected;
    } cases[] = {
        {"/x/a.gif", true, true, true, fileopen::OpenCheck::Unsupported},
        {"/x/a.jpg", false, false, false, fileopen::OpenCheck::Missing},
        {"/x/a.jpg", true, false, false, fileopen::OpenCheck::Missing},
        {"/x/a.jpg", true, true, false, fileopen::OpenCheck::ReadOnly},
        {"/x/a.jpg", true, true, true, fileopen::OpenCheck::Ok},
    };
    for (const Case& c : cases) {
        // The lambdas hold `c` by reference, which works because `fs` lives no longer than this
        // turn of the loop.
        fileopen::FileAccess fs;
        fs.isRegularFile = [&](const wxString&) { return c.exists; };
        fs.isReadable = [&](const wxString&) { return c.readable; };
        fs.isWritable = [&](const wxString&) { return c.writable; };
        EXPECT_EQ(fileopen::CheckFileForOpen(c.path, fs), c.expected) << c.path;
    }
    // The real file system: a folder named like an image is not a file.
    const wxString dir = testsupport::MakeTempDir("o");
    ASSERT_TRUE(wxMkdir(dir + "/folder.jpg"));
    ASSERT_TRUE(testsupport::MakeImage(dir + "/real.jpg"));
    EXPECT_EQ(fileopen::CheckFileForOpen(dir + "/folder.jpg"), fileopen::OpenCheck::Missing);
    EXPECT_EQ(fileopen::CheckFileForOpen(dir + "/real.jpg"), fileopen::OpenCheck::Ok);
    EXPECT_EQ(fileopen::CheckFileForOpen(dir + "/gone.jpg"), fileopen::OpenCheck::Missing);
}

TEST(FileOpen, FolderArithmetic) {
    {
        const wxString dir = testsupport::MakeTempDir("reopen");
        ASSERT_TRUE(wxMkdir(dir + "/sub"));
        ASSERT_TRUE(testsupport::WriteFile(dir + "/a.jpg", "x"));
        EXPECT_EQ(fileopen::FolderToReopen(dir + "/sub"), dir + "/sub");
        EXPECT_EQ(fileopen::FolderToReopen(dir + "/a.jpg"), dir);
        // The missing folder gives an empty result; there is no climb to the nearest folder that
        // does exist.
        EXPECT_EQ(fileopen::FolderToReopen(dir + "/gone/x.jpg"), "");
        EXPECT_EQ(fileopen::FolderToReopen(""), "");
    }
    EXPECT_EQ(fileopen::FolderOfPath("/a/b/c.jpg"), "/a/b");
    // At the top the slash itself is the folder, so it is kept and not cut down to an empty path.
    EXPECT_EQ(fileopen::FolderOfPath("/c.jpg"), "/");
    EXPECT_EQ(fileopen::ParentFolder("/a/b"), "/a");
    EXPECT_EQ(fileopen::ParentFolder("/a/b/"), "/a");
    EXPECT_EQ(fileopen::ParentFolder("/a"), "/");
    // The root is its own parent, so going up repeatedly comes to rest there.
    EXPECT_EQ(fileopen::ParentFolder("/"), "/");
    // Exactly one slash joins folder and name, whether or not the folder already ends in one.
    EXPECT_EQ(fileopen::RowPath("/a/b", "c d.jpg"), "/a/b/c d.jpg");
    EXPECT_EQ(fileopen::RowPath("/a/b/", "c.jpg"), "/a/b/c.jpg");
    EXPECT_EQ(fileopen::RowPath("/", "c.jpg"), "/c.jpg");
}

// The database read on the worker thread is the one the toolkit's manager
// then answers from, here and in a second preload (which reads nothing).
TEST(FileTypesPreload, TheManagerAnswersFromThePreloadedDatabase) {
    for (int round = 0; round < 2; ++round) {
        FileTypesPreload preload;
        FileTypesPreload::WaitForRead();
        // The manager hands out a new object that the caller must delete, or null for an unknown
        // extension, hence the ASSERT before it is used.
        std::unique_ptr<wxFileType> jpeg(wxTheMimeTypesManager->GetFileTypeFromExtension("jpg"));
        ASSERT_TRUE(jpeg);
        wxString mime;
        EXPECT_TRUE(jpeg->GetMimeType(&mime));
        EXPECT_EQ(mime, "image/jpeg");
    }
}

TEST(FileIcons, OneImagePerExtension) {
    wxImageList list(16, 16, true, 2);
    // Two images put in beforehand show that the cache returns positions in the list, not a count
    // of its own: the first index it can give is 2.
    wxBitmap arrow(16, 16);
    list.Add(arrow);
    list.Add(arrow);
    FileIconCache cache(&list);
    const int jpg = cache.IndexFor("a.jpg", FILE_ATTRIBUTE_NORMAL);
    const int dir = cache.IndexFor("sub", FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_GE(jpg, 2);
    EXPECT_GE(dir, 2);
    EXPECT_NE(jpg, dir);
    // From here on each lookup must find an image already made, so the count may not grow.
    const int count = list.GetImageCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cache.IndexFor(wxString::Format("p%d.jpg", i), FILE_ATTRIBUTE_NORMAL), jpg);
        EXPECT_EQ(cache.IndexFor(wxString::Format("d%d", i), FILE_ATTRIBUTE_DIRECTORY), dir);
    }
    EXPECT_EQ(cache.IndexFor("B.JPG", FILE_ATTRIBUTE_NORMAL), jpg);
    EXPECT_EQ(list.GetImageCount(), count);
    wxIcon icon;
    // The attribute value 7 is refused, although a name of this type got its image above.
    EXPECT_FALSE(GetFileTypeIcon("a.jpg", icon, 7));
}
