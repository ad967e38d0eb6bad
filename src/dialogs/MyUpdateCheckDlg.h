// The dialog that announces a newer version: the version line, a link to
// the download page and "Check at startup". A generated form used as it is.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxHyperlinkCtrl;
class wxCheckBox;
class wxStaticLine;
class wxStdDialogButtonSizer;
class wxButton;

// Resource set-up shared by the two update-check dialogs (they use no
// bitmaps, so the resource document holds only a comment).
void InitUpdateCheckDlgBitmapResources();

// Runs InitUpdateCheckDlgBitmapResources once per process.
void EnsureUpdateCheckDlgResources();

class MyUpdateCheckDlg : public wxDialog {
public:
    MyUpdateCheckDlg(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    wxStaticText* m_staticTextVersion;  // label: "Version %d.%d.%d is available for download!"
    wxStaticText* m_staticTextVisit;
    wxHyperlinkCtrl* m_hyperLink;
    wxStaticText* m_staticTextWebSite;
    wxStaticText* m_staticTextLatest;
    wxStaticLine* m_staticLine1;
    wxStaticText* m_staticTextNote;
    wxStaticText* m_staticTextAuto1;
    wxStaticText* m_staticTextAuto2;
    wxCheckBox* m_checkBoxAtStartup;
    wxStaticLine* m_staticLine2;
    wxStdDialogButtonSizer* m_stdBtnSizer;
    wxButton* m_buttonOk;
};
