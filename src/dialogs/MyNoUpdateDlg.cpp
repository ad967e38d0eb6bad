/*
 * Lays out a small fixed message with one check box and an OK button, all in a single vertical
 * sizer. No handler is bound here: wxDialog closes itself on wxID_OK, and the state of the check
 * box is neither loaded nor stored by this code.
 */
#include "dialogs/MyNoUpdateDlg.h"

#include "dialogs/MyUpdateCheckDlg.h"

#include <wx/intl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

MyNoUpdateDlg::MyNoUpdateDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    EnsureUpdateCheckDlgResources();
    // The margin is given in device-independent pixels, so on Windows at 200 % scaling the 5
    // becomes 10 real pixels.
    const int b = FromDIP(5);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    m_staticTextNoNewer = new wxStaticText(this, wxID_ANY, _("No newer version found!"));
    sizer->Add(m_staticTextNoNewer, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    m_staticLine1 = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizer->Add(m_staticLine1, 0, wxBOTTOM, b);
    m_staticTextNote = new wxStaticText(this, wxID_ANY, _("Please note:"));
    sizer->Add(m_staticTextNote, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, b);
    // The sentence is split over two labels, each centred on its own line, so translators get two
    // separate strings that must read as one.
    m_staticTextAuto1 = new wxStaticText(this, wxID_ANY, _("Automatic checking for updates at startup can"));
    sizer->Add(m_staticTextAuto1, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, b);
    m_staticTextAuto2 = new wxStaticText(this, wxID_ANY, _("be enabled or disabled in the 'Options' dialog"));
    sizer->Add(m_staticTextAuto2, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, b);

    wxBoxSizer* check = new wxBoxSizer(wxVERTICAL);
    m_checkBoxAtStartup = new wxCheckBox(this, wxID_ANY, _("Check at startup"));
    check->Add(m_checkBoxAtStartup, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    sizer->Add(check, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    m_staticLine2 = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    sizer->Add(m_staticLine2, 0, 0, 0);
    m_stdBtnSizer = new wxStdDialogButtonSizer();
    m_buttonOk = new wxButton(this, wxID_OK);
    m_stdBtnSizer->AddButton(m_buttonOk);
    // Realize has to follow the last AddButton, because it is what arranges the added buttons in
    // the platform's order.
    m_stdBtnSizer->Realize();
    sizer->Add(m_stdBtnSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, b);

    SetName("MyNoUpdateDlg");
    SetSizer(sizer);
    SetSize(wxDefaultSize);
    // Fit works out the window size from the finished sizer; centring comes afterwards because it
    // depends on that final size.
    sizer->Fit(this);
    CentreOnParent(wxBOTH);
}
