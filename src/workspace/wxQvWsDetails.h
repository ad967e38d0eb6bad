// The entry details dialog: the attributes of one workspace entry as
// property and description rows. It only shows.
#pragma once

#include "workspace/WorkspaceEntry.h"
#include "workspace/wxQvWorkspaceInfoDlgBase.h"

class wxQvWorkspaceInfoDlg : public wxQvWorkspaceInfoDlgBase {
public:
    explicit wxQvWorkspaceInfoDlg(wxWindow* parent);

    bool TransferDataToWindow() override { return true; }
    bool TransferDataFromWindow() override { return true; }
    // Inserts a row (property right-aligned, description in column 1) and
    // fits column 0 to its widest text.
    void AddInfoRow(int row, wxString property, wxString description);
    // Clears the list and shows the two columns and ten rows of `entry`.
    void ShowEntry(const WorkspaceEntry& entry);

protected:
    // The Description column takes the width the Property column leaves.
    void OnSize(wxSizeEvent& event) override;
};
