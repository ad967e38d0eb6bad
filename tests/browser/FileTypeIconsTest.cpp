// File-type icons: the database read asks the icon theme nothing (it runs
// on a worker thread), and the folder tree and the file list still show
// each type's icon, the theme's own at the size shown.
#include "browser/FileTypeIcons.h"
#include "browser/FileTypesManager.h"
#include "browser/FileTypesPreload.h"
#include "browser/FolderTreeCtrl.h"
#include "platform/IconTheme.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/mimetype.h>

#include <memory>

namespace {

bool KnowsIcon(const wxString& ext) {
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
    wxIconLocation where;
    return type && type->GetIcon(&where) && where.IsOk();
}

// True when the two bitmaps have the same size and pixels.
bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
    const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
    const size_t n = size_t(x.GetWidth()) * x.GetHeight() * 3;
    if (memcmp(x.GetData(), y.GetData(), n) != 0) return false;
    if (x.HasAlpha() != y.HasAlpha()) return false;
    return !x.HasAlpha() || memcmp(x.GetAlpha(), y.GetAlpha(), n / 3) == 0;
}

// The theme's small JPEG icon, or an invalid bitmap when the theme has none.
wxBitmap ThemeJpegIcon() {
    const wxString file = platform::MimeTypeIconFile("image/jpeg", filetypes::kIconPx);
    return file.empty() ? wxBitmap() : wxBitmap(file, wxBITMAP_TYPE_ANY);
}

// The tree row named `name` below `parent`, searched depth first.
wxTreeItemId FindRow(wxTreeCtrl* tree, wxTreeItemId parent, const wxString& name) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie)) {
        if (tree->GetItemText(c) == name) return c;
        const wxTreeItemId inner = FindRow(tree, c, name);
        if (inner.IsOk()) return inner;
    }
    return wxTreeItemId();
}

}  // namespace

TEST(FileTypeIcons, TheReadLooksUpNoIconAndAShownTypeGetsTheThemesSmallIcon) {
    {
        FileTypesPreload preload;
        FileTypesPreload::WaitForRead();
    }
    EXPECT_FALSE(KnowsIcon("jpg"));
    EXPECT_FALSE(KnowsIcon("png"));

    const wxString jpegIcon = filetypes::IconFileForExtension("JPG");  // any case, as the manager matches
    EXPECT_FALSE(KnowsIcon("png"));
    const wxBitmap theme = ThemeJpegIcon();
    if (!theme.IsOk()) GTEST_SKIP() << "the icon theme has no small JPEG icon";
    EXPECT_EQ(jpegIcon, platform::MimeTypeIconFile("image/jpeg", filetypes::kIconPx));
    ASSERT_TRUE(KnowsIcon("jpg"));
    std::unique_ptr<wxFileType> jpeg(wxTheMimeTypesManager->GetFileTypeFromExtension("jpg"));
    wxIconLocation where;
    ASSERT_TRUE(jpeg->GetIcon(&where));
    EXPECT_EQ(where.GetFileName(), platform::MimeTypeIconFile("image/jpeg", filetypes::kIconPx));
    EXPECT_EQ(theme.GetSize(), wxSize(filetypes::kIconPx, filetypes::kIconPx));

    // The file list's row icon is that image, unscaled.
    wxImageList list(filetypes::kIconPx, filetypes::kIconPx, true, 1);
    FileIconCache cache(&list);
    const int row = cache.IndexFor("b.png", FILE_ATTRIBUTE_NORMAL);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(KnowsIcon("png"));
    EXPECT_TRUE(SamePixels(list.GetBitmap(cache.IndexFor("a.jpg", FILE_ATTRIBUTE_NORMAL)), theme));
}

// Rows of a folder filled when it is created and when it is opened get their
// type's icon; a type the database does not know gets the plain file icon.
TEST(FileTypeIcons, TheFolderTreeShowsEachTypesIcon) {
    {
        FileTypesPreload preload;
    }
    const wxBitmap theme = ThemeJpegIcon();
    if (!theme.IsOk()) GTEST_SKIP() << "the icon theme has no small JPEG icon";
    const wxString dir = testsupport::MakeTempDir("tree");
    ASSERT_TRUE(wxMkdir(dir + "/sub"));
    for (const char* name : {"/a.jpg", "/b.qqzzunknown", "/sub/c.JPG"})
        ASSERT_TRUE(testsupport::WriteFile(dir + name, "x"));

    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* tree = new FolderTreeCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 400),
                                    wxDIRCTRL_3D_INTERNAL, wxEmptyString, 0, "treeCtrl");
    ASSERT_TRUE(tree->ExpandPath(dir));
    wxTreeCtrl* t = tree->GetTreeCtrl();
    const wxTreeItemId jpg = FindRow(t, t->GetRootItem(), "a.jpg");
    const wxTreeItemId unknown = FindRow(t, t->GetRootItem(), "b.qqzzunknown");
    ASSERT_TRUE(jpg.IsOk());
    ASSERT_TRUE(unknown.IsOk());
    EXPECT_EQ(t->GetItemImage(unknown), wxFileIconsTable::file);
    EXPECT_NE(t->GetItemImage(jpg), wxFileIconsTable::file);
    EXPECT_TRUE(SamePixels(t->GetImageList()->GetBitmap(t->GetItemImage(jpg)), theme));

    // A folder opened later.
    const wxTreeItemId sub = FindRow(t, t->GetRootItem(), "sub");
    ASSERT_TRUE(sub.IsOk());
    t->Expand(sub);
    const wxTreeItemId inner = FindRow(t, sub, "c.JPG");
    ASSERT_TRUE(inner.IsOk());
    EXPECT_NE(t->GetItemImage(inner), wxFileIconsTable::file);
    EXPECT_TRUE(SamePixels(t->GetImageList()->GetBitmap(t->GetItemImage(inner)), theme));
    frame->Destroy();
}

// A folder of numbered files has as many extensions as files: those without
// a type share the one stock image instead of adding one image each.
TEST(FileTypeIcons, ExtensionsWithoutATypeShareOneStockImage) {
    {
        FileTypesPreload preload;
    }
    wxImageList list(filetypes::kIconPx, filetypes::kIconPx, true, 1);
    FileIconCache cache(&list);
    const int first = cache.IndexFor("scan.00001", FILE_ATTRIBUTE_NORMAL);
    ASSERT_GE(first, 0);
    for (int i = 2; i <= 500; ++i)
        EXPECT_EQ(cache.IndexFor(wxString::Format("scan.%05d", i), FILE_ATTRIBUTE_NORMAL), first) << i;
    EXPECT_EQ(cache.IndexFor("README", FILE_ATTRIBUTE_NORMAL), first);
    EXPECT_EQ(list.GetImageCount(), 1);

    wxIcon stock;
    ASSERT_TRUE(GetFileTypeIcon("scan.00001", stock, FILE_ATTRIBUTE_NORMAL));
    wxBitmap bmp;
    bmp.CopyFromIcon(stock);
    EXPECT_TRUE(SamePixels(list.GetBitmap(first), bmp));
    // A known type still has its own image, and a folder the folder icon.
    EXPECT_NE(cache.IndexFor("a.jpg", FILE_ATTRIBUTE_NORMAL), first);
    EXPECT_NE(cache.IndexFor("sub", FILE_ATTRIBUTE_DIRECTORY), first);
    EXPECT_EQ(list.GetImageCount(), 3);
}
