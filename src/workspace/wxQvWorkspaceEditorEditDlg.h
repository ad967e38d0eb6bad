// The Edit-entry dialog: shows one workspace entry (a copy handed over by
// the Workspace Manager) and writes the user's changes back into it on OK,
// reporting whether anything changed.
#pragma once

#include "core/IniPrefs.h"
#include "workspace/MyWorkspaceEditorEditBase.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/listctrl.h>

class MyWorkspaceEditorEditDlg : public MyWorkspaceEditorEditBase {
public:
    explicit MyWorkspaceEditorEditDlg(wxWindow* parent);

    // Shows *m_pWsEntry (must be set); for a separator the two name fields
    // change places and the fields a separator does not use are disabled.
    bool TransferDataToWindow() override;
    // Writes the fields into *m_pWsEntry; m_bEntryChanged says whether
    // anything differs. Always true.
    bool TransferDataFromWindow() override;

    // The tag-database page's search with m_wsDbSearchText into m_listDbTags.
    void DisplayWsEditDbSearchResult();

    wxListItem m_dbListItem;     // tag-database page: the row right-clicked last
    wxString m_wsDbSearchText;   // tag-database page: the last search text
    IniPrefs m_iniPrefsCopy;
    wxString m_wsSelectedType;   // the type the choice shows
    int m_iSelectedType = -1;    // its position
    WorkspaceEntry* m_pWsEntry = nullptr;  // not owned
    bool m_bEntryChanged = false;
    bool m_bIsSeparator = false;

protected:
    void OnDbSearch(wxCommandEvent& event) override;
    void OnDbListRightClick(wxListEvent& event) override;
    void OnUpdateTagTypeUI(wxUpdateUIEvent& event) override;
    void OnTagTypeChoice(wxCommandEvent& event) override;
    void OnHasDefaultChecked(wxCommandEvent& event) override;

private:
    bool m_bUserPickedType = false;  // the Layout box follows the choice from then on
};
