// Generated form of the Edit-entry dialog: the page "Edit" with the
// entry's fields and the tag-database page "DB - Edit". Its handlers only
// pass the event on.
#pragma once

#include "workspace/WsEditorForm.h"

// The wxDialog base is the window, and WsEditorFormFields contributes the entry controls that the
// Add form has too. Both handlers and derived classes reach those controls as inherited members.
class MyWorkspaceEditorEditBase : public wxDialog, public WsEditorFormFields {
public:
    MyWorkspaceEditorEditBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                              const wxString& title = _("Edit Workspace Entry"),
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 600),
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~MyWorkspaceEditorEditBase() override;

    // Set by the form builder through their addresses; the window tree owns both.
    wxAuiNotebook* m_auiBook695 = nullptr;
    wxPanel* m_panelEdit = nullptr;

protected:
    virtual void OnUpdateTagTypeUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnTagTypeChoice(wxCommandEvent& event) { event.Skip(); }
    // Called for each change of the text and again for Enter, so an override must stand repeated
    // calls with the same text.
    virtual void OnHintText(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHasDefaultChecked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbSearch(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbSearchCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbListRightClick(wxListEvent& event) { event.Skip(); }
    virtual void OnDbListColClick(wxListEvent& event) { event.Skip(); }
    virtual void OnOkClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancelClick(wxCommandEvent& event) { event.Skip(); }

    // Emptied in the destructor, before the wxDialog base destroys the controls the bindings refer
    // to.
    WsFormBindings m_bindings;
};
