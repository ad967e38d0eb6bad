/*
 * Builds a panel with a language choice above OK and Cancel, and ties the choice event to
 * OnChoiceLanguage for the life of the dialog. The choice is created empty, so it must be filled
 * and given a selection before the dialog is shown. Neither button has a handler here; wxDialog
 * ends the modal loop by their standard ids.
 */
#include "dialogs/MyQvLangDlg.h"

#include "mainframe/MyFrameBase.h"

#include <wx/intl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

MyQvLangDlg::MyQvLangDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Shares the main frame's picture resources (registered once per run).
    EnsureBaseFrameBitmapsResource();
    const int border = FromDIP(5);

    wxBoxSizer* mainSizer = new wxBoxSizer(wxVERTICAL);
    m_panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    mainSizer->Add(m_panel, 1, wxALL | wxEXPAND, border);

    wxBoxSizer* panelSizer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* box =
        new wxStaticBoxSizer(new wxStaticBox(m_panel, wxID_ANY, _("Choose the UI Language")),
                             wxVERTICAL);
    m_choiceUiLanguage = new wxChoice(m_panel, wxID_ANY);
    m_choiceUiLanguage->SetToolTip(_("Available interface languages"));
    box->Add(m_choiceUiLanguage, 0, wxALL | wxEXPAND, border);
    panelSizer->Add(box, 1, wxALL | wxEXPAND, border);

    m_stdBtnSizer = new wxStdDialogButtonSizer();
    // The buttons are children of the panel, whose sizer places them. Their click events are
    // command events and travel up to the dialog, so the standard ids still close it.
    m_buttonOk = new wxButton(m_panel, wxID_OK);
    m_buttonOk->SetToolTip(_("Accept the chosen UI language"));
    m_stdBtnSizer->AddButton(m_buttonOk);
    m_buttonCancel = new wxButton(m_panel, wxID_CANCEL);
    m_buttonCancel->SetToolTip(_("Keep existing UI langiage"));
    // With Cancel as the default button, pressing Enter normally keeps the current language; OK
    // has to be chosen on purpose.
    m_buttonCancel->SetDefault();
    m_stdBtnSizer->AddButton(m_buttonCancel);
    m_stdBtnSizer->Realize();
    panelSizer->Add(m_stdBtnSizer, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    m_panel->SetSizer(panelSizer);

    SetName("MyQvLangDlg");
    SetSize(ConvertDialogToPixels(wxSize(300, 200)));
    SetSizer(mainSizer);
    // Fit replaces the size set just above with the one the controls need.
    mainSizer->Fit(this);
    CentreOnParent(wxBOTH);

    m_choiceUiLanguage->Bind(wxEVT_CHOICE, &MyQvLangDlg::OnChoiceLanguage, this);
}

MyQvLangDlg::~MyQvLangDlg() {
    // Unbind must name the same event, method and object as the Bind call to find the entry. The
    // choice still exists at this point, since child windows are destroyed later, in the base
    // destructor.
    m_choiceUiLanguage->Unbind(wxEVT_CHOICE, &MyQvLangDlg::OnChoiceLanguage, this);
}
