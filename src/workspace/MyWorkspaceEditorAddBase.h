// Generated form of the Add-entry dialog: the page "Add" with the entry's
// fields, the paste and find buttons, the test data and result, and the
// tag-database page "DB - Add". Its handlers only pass the event on.
#pragma once

#include "workspace/WsEditorForm.h"

class MyWorkspaceEditorAddBase : public wxDialog, public WsEditorFormFields {
public:
    MyWorkspaceEditorAddBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                             const wxString& title = _("Add Workspace Entry"),
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 600),
                             long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~MyWorkspaceEditorAddBase() override;

    wxAuiNotebook* m_auiBook696 = nullptr;
    wxPanel* m_panelAdd = nullptr;

protected:
    virtual void OnPasteToTagDefinition(wxCommandEvent& event) { event.Skip(); }
    virtual void OnFindTagDetails(wxCommandEvent& event) { event.Skip(); }
    virtual void OnTagTypeChoice(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateTagTypeUI(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnSeparatorChecked(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbSearch(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbSearchCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDbListRightClick(wxListEvent& event) { event.Skip(); }
    virtual void OnDbListColClick(wxListEvent& event) { event.Skip(); }

    WsFormBindings m_bindings;
};
