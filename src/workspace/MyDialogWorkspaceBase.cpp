/*
 * Builds the manager's window in code and connects its events to virtual handlers. The constructor
 * creates the labels, the list, the picture buttons and the row of text buttons, nests them in
 * sizers, and then registers the handlers in m_bindings. That order matters, because the bindings
 * take the control pointers that the earlier steps fill in. The destructor takes the registrations
 * out again.
 */
#include "workspace/MyDialogWorkspaceBase.h"

#include "workspace/WsDialogBitmaps.h"

#include <wx/sizer.h>

// The handlers are named by pointers to virtual members, so an event that arrives after
// construction reaches the override in the derived class. While this constructor runs the object
// is still a plain MyDialogWorkspaceBase, and the versions in the header would be called.
MyDialogWorkspaceBase::MyDialogWorkspaceBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Has to run before the button loop, since GetWsDialogBitmap finds the pictures only once they
    // are registered.
    InitWsDialogBitmapResources();
    // The border is 5 units scaled for the display; where pixels follow the DPI setting, 200 %
    // scaling gives 10.
    const int b = FromDIP(5);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextConf = new wxStaticText(this, wxID_ANY, _("Static Text Label"));
    m_staticTextModified = new wxStaticText(this, wxID_ANY, _("Modified"));
    // Proportions 5 and 1 share the width, so at 600 pixels the first label gets about 500 and the
    // second about 100.
    head->Add(m_staticTextConf, 5, wxLEFT | wxTOP, b);
    head->Add(m_staticTextModified, 1, wxRIGHT | wxTOP, b);
    top->Add(head, 0, wxEXPAND, b);

    m_panelList = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    m_listCtrlWorkspace = new wxListCtrl(m_panelList, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxLC_REPORT | wxBORDER_RAISED);
    panelSizer->Add(m_listCtrlWorkspace, 1, wxEXPAND, b);

    // Picture, id, tooltip of each button, in the grid's order (0: the empty cell).
    struct ButtonDef {
        // Address of the dialog's own pointer, so the loop can store the new button in it; null
        // marks the empty cell.
        wxBitmapButton** member;
        int id;
        const char* bitmap;
        wxString tip;
    };
    const ButtonDef buttons[] = {
        {&m_bpButtonEdit, ID_EDIT, "edit", _("Edit selected entry")},
        {&m_bpButtonAdd, ID_ADD, "edit_add", _("Add a new tag")},
        {nullptr, 0, nullptr, wxString()},
        {&m_bpButtonUp, ID_UP, "up", _("Move the selected line up")},
        {&m_bpButtonRemove, ID_REMOVE, "edit_remove", _("Remove the selected line from the workspace")},
        {&m_bpButtonDown, ID_DOWN, "down", _("Move the selected line down")},
    };
    // One row of six cells without gaps, so the table above needs six rows, the empty one
    // included.
    auto* grid = new wxGridSizer(1, 6, 0, 0);
    for (const ButtonDef& d : buttons) {
        if (!d.member) {
            // The blank cell keeps the third place, which leaves Up, Remove and Down in cells four
            // to six.
            grid->Add(0, 0, 1, wxALL, b);
            continue;
        }
        const wxBitmap picture = GetWsDialogBitmap(d.bitmap);
        *d.member = new wxBitmapButton(m_panelList, d.id, picture, wxDefaultPosition, wxDefaultSize,
                                       wxBU_AUTODRAW);
        // A faded picture, so a button that cannot act looks it.
        if (picture.IsOk()) (*d.member)->SetBitmapDisabled(picture.ConvertToDisabled());
        (*d.member)->SetToolTip(d.tip);
        grid->Add(*d.member, 0, wxALL, b);
    }
    panelSizer->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL, b);
    m_panelList->SetSizer(panelSizer);
    top->Add(m_panelList, 1, wxALL | wxEXPAND, b);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // OK and Cancel have no bindings below: their standard ids let wxDialog handle the clicks
    // itself.
    m_buttonOk = new wxButton(this, wxID_OK, _("OK"));
    m_buttonOk->SetToolTip(_("Save current changes"));
    m_buttonCancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    m_buttonCancel->SetToolTip(_("Abandon all changes"));
    // Enter therefore triggers Cancel by default, not OK.
    m_buttonCancel->SetDefault();
    m_buttonLoad = new wxButton(this, ID_LOAD, _("Load"));
    m_buttonLoad->SetToolTip(_("Load a workspace definition file"));
    m_buttonSave = new wxButton(this, ID_SAVE, _("Save"));
    m_buttonSave->SetToolTip(_("Save changes to user selectable file"));
    row->Add(m_buttonOk, 0, wxRIGHT, b);
    row->Add(m_buttonCancel, 0, wxLEFT | wxRIGHT, b);
    row->Add(m_buttonLoad, 0, wxLEFT | wxRIGHT, b);
    row->Add(m_buttonSave, 0, wxLEFT, b);
    top->Add(row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);

    SetName("MyDialogWorkspaceBase");
    SetSizer(top);
    // Fit replaces the size passed to the constructor with the one the content needs. Centring
    // follows it because it depends on the final size.
    top->Fit(this);
    CentreOnParent(wxBOTH);

    using B = MyDialogWorkspaceBase;
    WsFormBindings& k = m_bindings;
    // Update events are command events and travel up to the parent, so this handler also sees
    // those of child controls whose own handler calls Skip().
    k.Add(this, wxEVT_UPDATE_UI, &B::OnUpdateUiWsManager, this);
    k.Add(m_staticTextModified, wxEVT_UPDATE_UI, &B::OnUpdateUiModified, this);
    k.Add(m_listCtrlWorkspace, wxEVT_SIZE, &B::OnWsManagerListSize, this);
    k.Add(m_listCtrlWorkspace, wxEVT_LIST_ITEM_SELECTED, &B::OnWsManagerListItemSelected, this);
    k.Add(m_listCtrlWorkspace, wxEVT_LIST_COL_DRAGGING, &B::OnWsManagerListColDragging, this);
    // This is a raw mouse event, so the handler gets a position and not a row index. Mouse events
    // do not travel up to the parent, hence the binding on the list itself.
    k.Add(m_listCtrlWorkspace, wxEVT_LEFT_DCLICK, &B::OnWsManagerListItemActivated, this);
    k.Add(m_bpButtonEdit, wxEVT_BUTTON, &B::OnWsManagerEditCurrent, this);
    k.Add(m_bpButtonEdit, wxEVT_UPDATE_UI, &B::OnUpdateUiEdit, this);
    k.Add(m_bpButtonAdd, wxEVT_BUTTON, &B::OnWsManagerAdd, this);
    k.Add(m_bpButtonAdd, wxEVT_UPDATE_UI, &B::OnUpdateUiAdd, this);
    k.Add(m_bpButtonUp, wxEVT_BUTTON, &B::OnWsManagerUp, this);
    k.Add(m_bpButtonUp, wxEVT_UPDATE_UI, &B::OnUpdateUiUp, this);
    k.Add(m_bpButtonRemove, wxEVT_BUTTON, &B::OnWsManagerDel, this);
    k.Add(m_bpButtonRemove, wxEVT_UPDATE_UI, &B::OnUpdateUiDel, this);
    k.Add(m_bpButtonDown, wxEVT_BUTTON, &B::OnWsManagerDown, this);
    k.Add(m_bpButtonDown, wxEVT_UPDATE_UI, &B::OnUpdateUiDown, this);
    k.Add(m_buttonLoad, wxEVT_BUTTON, &B::OnWsManagerLoad, this);
    k.Add(m_buttonLoad, wxEVT_UPDATE_UI, &B::OnUpdateUiLoad, this);
    k.Add(m_buttonSave, wxEVT_BUTTON, &B::OnWsManagerSave, this);
    k.Add(m_buttonSave, wxEVT_UPDATE_UI, &B::OnUpdateUiSave, this);
}

// Runs while the child controls still exist; the wxDialog base destroys them after this body.
MyDialogWorkspaceBase::~MyDialogWorkspaceBase() { m_bindings.RemoveAll(); }
