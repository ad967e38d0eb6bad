#include "browser/FolderTreeCtrl.h"

#include "browser/FileTypeIcons.h"
#include "browser/FileTypesManager.h"
#include "browser/FolderTreeRows.h"
#include "browser/LateBusyCursor.h"

#include <wx/filefn.h>
#include <wx/treectrl.h>

namespace {
// The image of a file row: its type's icon, added to the toolkit's file-icon
// list (which every folder tree shows) once per extension, or the list's
// plain file image. The toolkit's own look-up reads every type's extensions
// for each new extension.
int FileImage(const wxString& name) {
    static FileIconCache cache;
    wxImageList* list = wxTheFileIconsTable->GetSmallImageList();
    if (cache.ImageList() != list) {
        cache.SetImageList(list);
        cache.SetNoTypeImage(wxFileIconsTable::file);
    }
    return cache.IndexFor(name, FILE_ATTRIBUTE_NORMAL);
}
}  // namespace

FolderTreeCtrl::FolderTreeCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& filter, int defaultFilter,
                               const wxString& name) {
    // Created here, not in the base's constructor, so that the rows filled
    // while it is created come through ExpandDir below. The control's
    // icon list starts with the executables' icon.
    filetypes::LookUpIconsForMimeType("application/x-executable");
    Create(parent, id, dir, pos, size, style, filter, defaultFilter, name);
}

wxString FolderTreeCtrl::CurrentPatterns() {
    wxString patterns, description;
    if (!ExtractWildcard(GetFilter(), GetFilterIndex(), patterns, description)) patterns = "*";
    return patterns;
}

void FolderTreeCtrl::ExpandDir(wxTreeItemId parentId) {
    wxTreeCtrl* tree = GetTreeCtrl();
    if (!tree || !parentId.IsOk()) return;
    if (parentId == tree->GetRootItem()) {
        wxGenericDirCtrl::ExpandDir(parentId);
        return;
    }
    auto* data = static_cast<wxDirItemData*>(tree->GetItemData(parentId));
    if (!data || data->m_isExpanded) return;
    data->m_isExpanded = true;

    LateBusyCursor busy;
    foldertree::TreeRowRules rules;
    rules.showHidden = GetShowHidden();
    rules.withFiles = !HasFlag(wxDIRCTRL_DIR_ONLY);
    rules.patterns = CurrentPatterns();
    foldertree::TreeRows rows;
    foldertree::ReadTreeRows(data->m_path, rules, rows, busy.Checker());
    busy.CheckRows(rows.dirs.size() + rows.files.size());

    tree->SetItemHasChildren(parentId, !rows.empty());
    // The open-folder picture shows only on an expanded row, so a folder
    // row gets it when it is filled, which comes before it is expanded;
    // setting it on every listed folder would measure each row's text.
    if (tree->GetItemImage(parentId) == wxFileIconsTable::folder)
        tree->SetItemImage(parentId, wxFileIconsTable::folder_open, wxTreeItemIcon_Expanded);

    wxString prefix = data->m_path;
    if (!wxEndsWithPathSeparator(prefix)) prefix += wxFILE_SEP_PATH;
    for (const wxString& name : rows.dirs) {
        const wxTreeItemId id =
            AppendItem(parentId, name, wxFileIconsTable::folder, -1, new wxDirItemData(prefix + name, name, true));
        // Whether it has rows is known only once it is read.
        tree->SetItemHasChildren(id);
    }
    for (const wxString& name : rows.files) {
        const int image = FileImage(name);
        AppendItem(parentId, name, image >= 0 ? image : int(wxFileIconsTable::file), -1,
                   new wxDirItemData(prefix + name, name, false));
    }
}
