// Generated form of the entry details dialog: a report list and an OK
// button. Its size handler only passes the event on.
#pragma once

#include "workspace/WsFormBindings.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>

class wxQvWorkspaceInfoDlgBase : public wxDialog {
public:
    wxQvWorkspaceInfoDlgBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxString(),
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, -1),
                             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                          wxSTAY_ON_TOP);
    ~wxQvWorkspaceInfoDlgBase() override;

    wxListCtrl* m_listCtrl = nullptr;
    wxButton* m_button = nullptr;

protected:
    virtual void OnSize(wxSizeEvent& event) { event.Skip(); }

    WsFormBindings m_bindings;
};
