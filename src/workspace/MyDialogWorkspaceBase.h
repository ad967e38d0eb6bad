// Generated form of the Workspace Manager: the list of entries, the five
// picture buttons, OK, Cancel, Load and Save. Its handlers only pass the
// event on; MyWorkspaceMgrDlg overrides them.
#pragma once

#include "workspace/WsFormBindings.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/stattext.h>

// The constructor fills the public control pointers and binds the handlers, so a derived class
// only overrides what it needs. Update handlers run repeatedly in idle time and should stay cheap.
class MyDialogWorkspaceBase : public wxDialog {
public:
    // The values stay below the range of the stock wxWidgets ids (from 4999), so they cannot clash
    // with wxID_OK or wxID_CANCEL. Their order has no link to the order of the buttons on screen.
    enum : int {
        ID_SAVE = 1001,
        ID_LOAD = 1002,
        ID_DOWN = 1003,
        ID_REMOVE = 1004,
        ID_UP = 1005,
        ID_ADD = 1006,
        ID_EDIT = 1007,
    };

    MyDialogWorkspaceBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxString& title = _("Workspace Manager"),
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~MyDialogWorkspaceBase() override;

    // The controls belong to the window tree, which deletes them with the dialog; do not delete
    // them through these pointers. They are null until the constructor has created them.
    wxStaticText* m_staticTextConf = nullptr;
    wxStaticText* m_staticTextModified = nullptr;
    wxPanel* m_panelList = nullptr;
    wxListCtrl* m_listCtrlWorkspace = nullptr;
    wxBitmapButton* m_bpButtonEdit = nullptr;
    wxBitmapButton* m_bpButtonAdd = nullptr;
    wxBitmapButton* m_bpButtonUp = nullptr;
    wxBitmapButton* m_bpButtonRemove = nullptr;
    wxBitmapButton* m_bpButtonDown = nullptr;
    wxButton* m_buttonOk = nullptr;
    wxButton* m_buttonCancel = nullptr;
    wxButton* m_buttonLoad = nullptr;
    wxButton* m_buttonSave = nullptr;

protected:
    // Skip() lets the event go on to further handlers. An override that leaves it out ends the
    // processing there.
    virtual void OnUpdateUiWsManager(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnUpdateUiModified(wxUpdateUIEvent& event) { event.Skip(); }
    // An override should still call Skip(), or the list control may miss the size event it needs
    // for its own layout.
    virtual void OnWsManagerListSize(wxSizeEvent& event) { event.Skip(); }
    virtual void OnWsManagerListItemSelected(wxListEvent& event) { event.Skip(); }
    virtual void OnWsManagerListColDragging(wxListEvent& event) { event.Skip(); }
    virtual void OnWsManagerListItemActivated(wxMouseEvent& event) { event.Skip(); }
    virtual void OnWsManagerEditCurrent(wxCommandEvent& event) { event.Skip(); }
    // Without an override the update event enables or disables nothing, so the button keeps its
    // state.
    virtual void OnUpdateUiEdit(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerAdd(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiAdd(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerUp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiUp(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerDel(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiDel(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerDown(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiDown(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerLoad(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiLoad(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void OnWsManagerSave(wxCommandEvent& event) { event.Skip(); }
    virtual void OnUpdateUiSave(wxUpdateUIEvent& event) { event.Skip(); }

    // Filled by the constructor and emptied by the destructor of this class, which runs after the
    // members of a derived class are gone.
    WsFormBindings m_bindings;
};
