// The Workspace Manager: edits the loaded workspace as a whole. Its list
// shows one row per entry of g_workspaceEntries, and every button changes
// rows and entries together, so row i always shows entry i. OK keeps the
// entries as they are then (and the column widths); ending otherwise puts
// back the list as it was when the dialog was shown.
#pragma once

#include "core/IniPrefs.h"
#include "workspace/MyDialogWorkspaceBase.h"
#include "workspace/WorkspaceEntry.h"

class MyFrame;

// The file choosers' filter of workspace files (INI names in either case).
wxString WsFileWildcard();

class MyWorkspaceMgrDlg : public MyDialogWorkspaceBase {
public:
    explicit MyWorkspaceMgrDlg(MyFrame* parent);

    // Removes every column and row, then inserts the ten columns.
    void InitListColumns();
    // Applies the stored column widths, keeps a copy of the entry list, and
    // fills the rows as the opener's flags say (the current list; nothing,
    // with the list kept aside, when creating a new workspace; the Add
    // editor for a tag when adding one). Always true.
    bool TransferDataToWindow() override;
    // OK: stores the column widths in m_iniPrefsCopy; the entries stay as
    // the rows show them. Always true.
    bool TransferDataFromWindow() override;
    // Puts g_workspaceEntries back as it was when the dialog was shown
    // (for an end without OK). Does nothing before the dialog was shown.
    void AbandonChanges();
    // Deletes every row, then makes one per entry, front to back.
    void FillListFromWorkspace();
    // The Add editor prefilled for a tag of a metadata row ("group:tag",
    // "-Dups%d" dropped); on OK the entry is appended. Always true.
    bool EditEntry(wxString tagName, wxString value);
    // One row at the end for `entry`.
    void InsertElementRow(WorkspaceEntry entry);
    // "Current Conf: " and the path.
    void SetCurrentConfLabel(wxString path);
    // Appends the entries of a workspace file and shows them; a missing
    // file is reported.
    void WsDlgWorkspaceDefnLoad(wxString path);
    // Asks for a file and writes the entry list to it (atomically; a
    // failure is reported and the old file stays).
    void WsDlgWorkspaceDefnSave();
    // The first selected row, or -1.
    long SelectedRow() const;
    // Makes `row` the one selected row (and visible); -1 or a row out of
    // range leaves no row selected.
    void SelectRow(long row);

    IniPrefs m_iniPrefsCopy;
    MyFrame* m_pParentFrame = nullptr;
    int m_iSelectedRow = 0;
    bool m_bShowCurrentList = false;
    bool m_bCreatingNewWS = false;
    bool m_bEditOnOpen = false;
    wxString m_sTagToAdd;
    wxString m_sTagValue;
    bool m_bModified = false;
    wxString m_sNewWorkspacePath;  // creating: the file the new workspace goes to

protected:
    void OnUpdateUiWsManager(wxUpdateUIEvent& event) override;
    void OnUpdateUiModified(wxUpdateUIEvent& event) override;
    void OnWsManagerListSize(wxSizeEvent& event) override;
    void OnWsManagerListItemSelected(wxListEvent& event) override;
    void OnWsManagerListColDragging(wxListEvent& event) override;
    void OnWsManagerListItemActivated(wxMouseEvent& event) override;
    void OnWsManagerEditCurrent(wxCommandEvent& event) override;
    void OnUpdateUiEdit(wxUpdateUIEvent& event) override;
    void OnWsManagerAdd(wxCommandEvent& event) override;
    void OnUpdateUiAdd(wxUpdateUIEvent& event) override;
    void OnWsManagerUp(wxCommandEvent& event) override;
    void OnUpdateUiUp(wxUpdateUIEvent& event) override;
    void OnWsManagerDel(wxCommandEvent& event) override;
    void OnUpdateUiDel(wxUpdateUIEvent& event) override;
    void OnWsManagerDown(wxCommandEvent& event) override;
    void OnUpdateUiDown(wxUpdateUIEvent& event) override;
    void OnWsManagerLoad(wxCommandEvent& event) override;
    void OnUpdateUiLoad(wxUpdateUIEvent& event) override;
    void OnWsManagerSave(wxCommandEvent& event) override;
    void OnUpdateUiSave(wxUpdateUIEvent& event) override;

private:
    // Writes the ten cells and the colour of `row` from `entry`.
    void SetRowTexts(long row, const WorkspaceEntry& entry);
    // The Add editor (prefilled when `prefill`); appends its entry on OK.
    void RunAddEditor(bool prefill, const wxString& group, const wxString& tag);
    // Moves the entry at `row` one place towards `row + step` (-1 or 1).
    void MoveRow(long row, int step);

    WorkspaceEntryList m_entriesAtOpen;
    bool m_bShown = false;
};
