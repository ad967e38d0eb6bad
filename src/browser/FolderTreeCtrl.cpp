#include "browser/FolderTreeCtrl.h"

#include "browser/FileTypesManager.h"

FolderTreeCtrl::FolderTreeCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& filter, int defaultFilter,
                               const wxString& name) {
    // Created here, not in the base's constructor, so that the rows filled
    // while it is created come through ExpandDir below. The control's
    // icon list starts with the executables' icon.
    filetypes::LookUpIconsForMimeType("application/x-executable");
    Create(parent, id, dir, pos, size, style, filter, defaultFilter, name);
}

void FolderTreeCtrl::ExpandDir(wxTreeItemId parentId) {
    wxTreeCtrl* tree = GetTreeCtrl();
    const auto* data =
        tree && parentId.IsOk() ? static_cast<const wxDirItemData*>(tree->GetItemData(parentId)) : nullptr;
    if (data && data->m_isDir && !data->m_isExpanded && !HasFlag(wxDIRCTRL_DIR_ONLY))
        filetypes::LookUpIconsForFolder(data->m_path);
    wxGenericDirCtrl::ExpandDir(parentId);
}
