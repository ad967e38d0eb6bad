/*
 * Builds the dialog window piece by piece and ties its two buttons to handlers. The constructor
 * creates the window first, then stacks title, environment line, list of searched paths, hints and
 * buttons in one vertical sizer. The value text and the path list start out empty, and both are
 * public members that can be filled from outside. A click reaches the virtual OnExit or OnLocate,
 * so a derived class decides what it does.
 */
#include "exiftool/wxQvBaseExiftoolPathDlg.h"

#include "mainframe/MyFrameBase.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxQvBaseExiftoolPathDlg::wxQvBaseExiftoolPathDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style) {
    EnsureBaseFrameBitmapsResource();
    // The wxDialog base was default-constructed, so the window exists only from here on; FromDIP
    // and the child controls below need it.
    Create(parent, id, title, pos, size, style, "dialog");
    const int border = FromDIP(5);

    auto* top = new wxBoxSizer(wxVERTICAL);

    m_staticTextTitle = new wxStaticText(this, wxID_ANY, _("Cannot find exiftool"));
    wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    m_staticTextTitle->SetFont(bold);
    top->Add(m_staticTextTitle, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    m_staticTextEnvLabel = new wxStaticText(this, wxID_ANY, _("EXIFTOOL_PATH:"));
    grid->Add(m_staticTextEnvLabel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    m_staticTextEnvValue = new wxStaticText(this, wxID_ANY, wxEmptyString);
    grid->Add(m_staticTextEnvValue, 0, wxALL, border);
    top->Add(grid, 0, wxALL | wxEXPAND, border);

    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Paths searched")), wxVERTICAL);
    // The parent is the static box, not the dialog, as wxWidgets wants for controls inside a
    // wxStaticBoxSizer.
    m_textCtrlPathsSearched = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                             wxDefaultSize, wxTE_MULTILINE | wxTE_NOHIDESEL);
    box->Add(m_textCtrlPathsSearched, 1, wxALL | wxEXPAND, border);
    // Proportion 1 here and for the text control inside: extra height goes to the path list when
    // the dialog grows.
    top->Add(box, 1, wxALL | wxEXPAND, border);

    m_staticTextHintExit = new wxStaticText(
        this, wxID_ANY, _("To exit and then install Exiftool to one of the listed paths, click on 'Exit'"));
    top->Add(m_staticTextHintExit, 0, wxALL, border);
    m_staticTextHintLocate = new wxStaticText(
        this, wxID_ANY, _("If Exiftool is already installed and you know the location, Click on 'Locate'"));
    top->Add(m_staticTextHintLocate, 0, wxALL, border);

    auto* buttonsOuter = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonExit = new wxButton(this, ID_BUTTON_EXIT, _("Exit"));
    m_buttonExit->SetToolTip(_("Exit & install Exiftool"));
    buttons->Add(m_buttonExit, 0, wxALL, border);
    m_buttonLocate = new wxButton(this, ID_BUTTON_LOCATE, _("Locate"));
    m_buttonLocate->SetToolTip(_("Locate Exiftool"));
    buttons->Add(m_buttonLocate, 0, wxALL, border);
    buttonsOuter->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    top->Add(buttonsOuter, 0, wxEXPAND, 0);

    SetSizer(top);
    SetName("wxQvBaseExiftoolPathDlg");
    SetSize(ConvertDialogToPixels(wxSize(500, 300)));
    Layout();
    top->Fit(this);
    // Centred last, because Fit has just changed the size that the position is worked out from.
    Centre(wxBOTH);

    // The pointer to a virtual member is resolved at the call, so an override in the derived class
    // runs.
    m_buttonExit->Bind(wxEVT_BUTTON, &wxQvBaseExiftoolPathDlg::OnExit, this);
    m_buttonLocate->Bind(wxEVT_BUTTON, &wxQvBaseExiftoolPathDlg::OnLocate, this);
}

wxQvBaseExiftoolPathDlg::~wxQvBaseExiftoolPathDlg() {
    // Unbind needs the same arguments as Bind to find the entry. The buttons still exist here,
    // since the base destructor destroys the children after this body.
    m_buttonExit->Unbind(wxEVT_BUTTON, &wxQvBaseExiftoolPathDlg::OnExit, this);
    m_buttonLocate->Unbind(wxEVT_BUTTON, &wxQvBaseExiftoolPathDlg::OnLocate, this);
}
