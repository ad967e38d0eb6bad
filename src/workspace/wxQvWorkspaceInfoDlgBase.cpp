/*
 * Builds the entry details dialog: a report list that takes all spare height, with a centred OK
 * button below it.
 */
#include "workspace/wxQvWorkspaceInfoDlgBase.h"

#include "mainframe/MyFrameBase.h"

#include <wx/sizer.h>

wxQvWorkspaceInfoDlgBase::wxQvWorkspaceInfoDlgBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    EnsureBaseFrameBitmapsResource();
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_listCtrl = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxLC_HRULES | wxLC_VRULES, wxDefaultValidator, "listCtrl");
    top->Add(m_listCtrl, 1, wxALL | wxEXPAND, b);
    auto* buttons = new wxStdDialogButtonSizer();
    // An empty label with wxID_OK makes wxWidgets supply the stock text.
    m_button = new wxButton(this, wxID_OK, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    buttons->AddButton(m_button);
    // Realize arranges the buttons in the platform's order, so it has to follow AddButton.
    buttons->Realize();
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    SetName("wxQvWorkspaceInfoDlgBase");
    SetSizer(top);
    SetSize(size);
    top->Fit(this);
    // Centred after the last size change, since the position depends on the final size.
    CentreOnParent(wxBOTH);
    m_bindings.Add(this, wxEVT_SIZE, &wxQvWorkspaceInfoDlgBase::OnSize, this);
}

wxQvWorkspaceInfoDlgBase::~wxQvWorkspaceInfoDlgBase() { m_bindings.RemoveAll(); }
