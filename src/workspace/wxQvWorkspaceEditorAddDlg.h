// The Add-entry dialog: defines one new workspace entry, typed in, pasted
// from a copied tag definition or prefilled from a metadata row, and can
// test the tag with ExifTool first.
#pragma once

#include "core/IniPrefs.h"
#include "workspace/MyWorkspaceEditorAddBase.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/listctrl.h>

class MyFrame;

// The main frame a workspace dialog belongs to: the first MyFrame among
// `win` and its parents, else the application's frame; null when none.
MyFrame* WsOwnerFrame(wxWindow* win);

// The ten type names the editors' choices list: the frame's, or the fixed
// ones when there is no frame.
std::vector<std::string> WsEditorTypeNames(wxWindow* win);

class MyWorkspaceEditorAddDlg : public MyWorkspaceEditorAddBase {
public:
    explicit MyWorkspaceEditorAddDlg(wxWindow* parent);

    // Changes no control (a new dialog shows its initial values); true.
    bool TransferDataToWindow() override;
    // Fills *m_pWsEntry from the fields and sets m_bEntryDefined; false
    // (with an "Error" box, dialog stays open) for an undefined type, an
    // empty name or a tag or group name ExifTool could not take.
    bool TransferDataFromWindow() override;
    // Disables (true) or enables the controls a separator does not use.
    void EnableForSeparator(bool separator);
    // The ExifTool test of the tag in the query field (test write and read-back).
    void WsEditorDlgEtTagQuery();
    // Takes a tag definition (seven fields each followed by "|") into the
    // fields; false, changing nothing, when the text is not one.
    bool ApplyTagDefinition(const wxString& text);
    // Fills the fields for a tag of a metadata row: query "group:tag", the
    // name and the group.
    void PrefillFromTag(const wxString& group, const wxString& tag);

    // The tag-database page's search with m_wsDbSearchText into m_listDbTags.
    void DisplayWsAddDbSearchResult();

    wxListItem m_dbListItem;             // tag-database page: the row right-clicked last
    wxString m_wsDbSearchText = "test";  // tag-database page: the last search text
    IniPrefs m_iniPrefsCopy;
    wxString m_wsSelectedType;           // type last picked by hand
    int m_iSelectedType = -1;            // its position
    WorkspaceEntry* m_pWsEntry = nullptr;  // filled on OK; not owned
    bool m_bEntryDefined = false;

protected:
    void OnDbSearch(wxCommandEvent& event) override;
    void OnDbListRightClick(wxListEvent& event) override;
    void OnPasteToTagDefinition(wxCommandEvent& event) override;
    void OnFindTagDetails(wxCommandEvent& event) override;
    void OnTagTypeChoice(wxCommandEvent& event) override;
    void OnUpdateTagTypeUI(wxUpdateUIEvent& event) override;
    void OnSeparatorChecked(wxCommandEvent& event) override;
};
