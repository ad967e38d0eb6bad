// The folder tree: the toolkit's folder control, whose file rows get their
// type's icon from the icon theme at the size shown, and whose folders are
// filled with one read each.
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
    // Fills a folder's rows as the toolkit does (the same rows, order, data
    // and pictures) at less cost: the folder is read once, entries are
    // looked up only when the listing does not tell their type, a file
    // type's icon is found through an index, and the busy cursor shows only
    // when the read or the fill is long. The top level (the sections) is
    // left to the toolkit.
    void ExpandDir(wxTreeItemId parentId) override;

private:
    // The wildcards of the current filter, as the toolkit takes them.
    wxString CurrentPatterns();
};
