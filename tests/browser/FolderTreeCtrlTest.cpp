// The folder tree fills its folders with rows of its own making: they must be
// the rows the toolkit's own folder control makes (names, order, paths,
// kinds, pictures, expanders) for every kind of entry and setting.
#include "browser/FileTypesPreload.h"
#include "browser/FolderTreeCtrl.h"
#include "browser/FolderTreeRows.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <memory>
#include <unistd.h>

namespace {

// A folder with an entry of every kind the tree tells apart.
wxString MakeMixedFolder() {
    const wxString dir = testsupport::MakeTempDir("mixed");
    for (const char* sub : {"/Zeta", "/alpha", "/alpha/inner", "/.hiddendir", "/empty"})
        EXPECT_TRUE(wxMkdir(dir + sub));
    for (const char* name : {"/a.jpg", "/b.JPG", "/c.png", "/README", "/.hidden.txt", "/d.qqzzunknown",
                             "/alpha/in.jpg", "/Mixed Case.Jpg"})
        EXPECT_TRUE(testsupport::WriteFile(dir + name, "x"));
    EXPECT_TRUE(testsupport::WriteFile(dir + wxString::FromUTF8("/\xc3\x9cml\xc3\xa4ut.jpg"), "x"));
    // Links count as what they point at; a broken one is a file.
    EXPECT_EQ(symlink("alpha", (dir + "/link-to-alpha").fn_str()), 0);
    EXPECT_EQ(symlink("a.jpg", (dir + "/link-to-a.jpg").fn_str()), 0);
    EXPECT_EQ(symlink("nowhere", (dir + "/broken.txt").fn_str()), 0);
    return dir;
}

// The row of `dir`, the tree expanded to it.
wxTreeItemId RowOf(wxGenericDirCtrl* ctrl, const wxString& dir) {
    if (!ctrl->ExpandPath(dir)) return wxTreeItemId();
    const wxTreeItemId row = ctrl->GetTreeCtrl()->GetSelection();
    const auto* data = row.IsOk() ? static_cast<const wxDirItemData*>(ctrl->GetTreeCtrl()->GetItemData(row)) : nullptr;
    return data && data->m_path == dir ? row : wxTreeItemId();
}

wxImage PictureOf(wxTreeCtrl* tree, int image) {
    if (image < 0 || !tree->GetImageList() || image >= tree->GetImageList()->GetImageCount()) return wxImage();
    return tree->GetImageList()->GetBitmap(image).ConvertToImage();
}

bool SamePicture(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk()) return a.IsOk() == b.IsOk();
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) return false;
    const size_t n = size_t(a.GetWidth()) * a.GetHeight();
    return memcmp(a.GetData(), b.GetData(), n * 3) == 0 && (!a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), n) == 0);
}

// Describes the rows below `row` (expanding each folder row one level, as a
// user opening it would), one line per row: name, path, kind, expander and
// the pictures shown closed and, for an opened folder, open.
void Describe(wxTreeCtrl* tree, wxTreeItemId row, int depth, std::vector<wxString>& lines,
              std::vector<std::pair<wxImage, wxImage>>& pictures) {
    tree->Expand(row);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(row, cookie); c.IsOk(); c = tree->GetNextChild(row, cookie)) {
        const auto* data = static_cast<const wxDirItemData*>(tree->GetItemData(c));
        ASSERT_NE(data, nullptr);
        lines.push_back(wxString::Format("%d %s | %s | %s | %s", depth, tree->GetItemText(c), data->m_path,
                                         data->m_isDir ? "folder" : "file",
                                         tree->ItemHasChildren(c) ? "expander" : "-"));
        wxImage open;
        if (data->m_isDir && depth == 0) {
            Describe(tree, c, depth + 1, lines, pictures);
            if (tree->IsExpanded(c)) open = PictureOf(tree, tree->GetItemImage(c, wxTreeItemIcon_Expanded));
        }
        pictures.emplace_back(PictureOf(tree, tree->GetItemImage(c)), open);
    }
}

struct Setting {
    const char* what;
    bool showHidden;
    const char* filter;
};

}  // namespace

TEST(FolderTree, FillsEachFolderWithTheRowsOfTheToolkitsOwnControl) {
    {
        FileTypesPreload preload;
    }
    const wxString dir = MakeMixedFolder();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "trees");
    for (const Setting& s : {Setting{"defaults", false, ""}, Setting{"hidden shown", true, ""},
                             Setting{"a filter", false, "JPG images (*.jpg)|*.jpg"},
                             Setting{"two patterns", false, "Pictures|*.jpg;*.png"}}) {
        SCOPED_TRACE(s.what);
        // Ours first: it looks up the icons of the types it shows, which the
        // toolkit's control then finds as well.
        auto* ours = new FolderTreeCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 400),
                                        wxDIRCTRL_3D_INTERNAL, s.filter, 0, "treeCtrl");
        auto* theirs = new wxGenericDirCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 400),
                                            wxDIRCTRL_3D_INTERNAL, s.filter, 0, "treeCtrl");
        std::vector<wxString> ourLines, theirLines;
        std::vector<std::pair<wxImage, wxImage>> ourPictures, theirPictures;
        for (wxGenericDirCtrl* ctrl : {static_cast<wxGenericDirCtrl*>(ours), theirs}) {
            ctrl->ShowHidden(s.showHidden);
            const wxTreeItemId row = RowOf(ctrl, dir);
            ASSERT_TRUE(row.IsOk());
            Describe(ctrl->GetTreeCtrl(), row, 0, ctrl == ours ? ourLines : theirLines,
                     ctrl == ours ? ourPictures : theirPictures);
        }
        EXPECT_EQ(ourLines, theirLines);
        ASSERT_EQ(ourPictures.size(), theirPictures.size());
        for (size_t i = 0; i < ourPictures.size() && i < ourLines.size(); ++i) {
            EXPECT_TRUE(SamePicture(ourPictures[i].first, theirPictures[i].first)) << ourLines[i];
            EXPECT_TRUE(SamePicture(ourPictures[i].second, theirPictures[i].second)) << ourLines[i] << " (open)";
        }
        ours->Destroy();
        theirs->Destroy();
    }
    frame->Destroy();
}

// A name that ends with "." has an empty extension, which the toolkit's
// own control asks the type database about and fails an assertion (a box
// in front of the user); here it is a plain file row.
TEST(FolderTree, ANameEndingInADotIsAPlainFile) {
    const wxString dir = testsupport::MakeTempDir("dot");
    ASSERT_TRUE(testsupport::WriteFile(dir + "/name.", "x"));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree");
    auto* tree = new FolderTreeCtrl(frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, 400),
                                    wxDIRCTRL_3D_INTERNAL, wxEmptyString, 0, "treeCtrl");
    const wxTreeItemId row = RowOf(tree, dir);
    ASSERT_TRUE(row.IsOk());
    wxTreeItemIdValue cookie;
    const wxTreeItemId file = tree->GetTreeCtrl()->GetFirstChild(row, cookie);
    ASSERT_TRUE(file.IsOk());
    EXPECT_EQ(tree->GetTreeCtrl()->GetItemText(file), "name.");
    EXPECT_EQ(tree->GetTreeCtrl()->GetItemImage(file), wxFileIconsTable::file);
    frame->Destroy();
}

// A folder that is gone lists nothing, and leaves no rows of a listing
// before; a long listing calls back as it goes (for the busy cursor).
TEST(FolderTree, AMissingFolderListsNothingAndALongListingReportsProgress) {
    foldertree::TreeRows rows;
    rows.files.push_back("stale");
    EXPECT_FALSE(foldertree::ReadTreeRows(testsupport::MakeTempDir("gone") + "/missing", {}, rows));
    EXPECT_TRUE(rows.empty());

    const wxString dir = testsupport::MakeTempDir("one");
    ASSERT_TRUE(testsupport::WriteFile(dir + "/x.jpg", "x"));
    int calls = 0;
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(testsupport::WriteFile(dir + wxString::Format("/f%03d", i), "x"));
    ASSERT_TRUE(foldertree::ReadTreeRows(dir, {}, rows, [&calls] { ++calls; }));
    EXPECT_EQ(rows.files.size(), 201u);
    EXPECT_GE(calls, 1);  // a long read reports its progress
}
