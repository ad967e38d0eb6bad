// The dialog that reports that no newer version was found, with "Check at
// startup". A generated form used as it is.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxCheckBox;
class wxStaticLine;
class wxStdDialogButtonSizer;
class wxButton;

class MyNoUpdateDlg : public wxDialog {
public:
    MyNoUpdateDlg(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* m_staticTextNoNewer;
    wxStaticLine* m_staticLine1;
    wxStaticText* m_staticTextNote;
    wxStaticText* m_staticTextAuto1;
    wxStaticText* m_staticTextAuto2;
    wxCheckBox* m_checkBoxAtStartup;
    wxStaticLine* m_staticLine2;
    wxStdDialogButtonSizer* m_stdBtnSizer;
    wxButton* m_buttonOk;
};
