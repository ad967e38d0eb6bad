// The folder tree: the toolkit's folder control, whose file rows get their
// type's icon from the icon theme at the size shown.
#pragma once

#include <wx/defs.h>
#include <wx/dirctrl.h>

class FolderTreeCtrl : public wxGenericDirCtrl {
public:
    // As wxGenericDirCtrl's constructor.
    FolderTreeCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                   const wxSize& size, long style, const wxString& filter, int defaultFilter,
                   const wxString& name);

protected:
    // Looks up the icons of the folder's file types before the control
    // fills the folder's rows (and asks for them).
    void ExpandDir(wxTreeItemId parentId) override;
};
