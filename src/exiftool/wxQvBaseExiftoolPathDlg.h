// Generated form of the dialog that asks where ExifTool is, when the
// start-up could not find it. Its two handlers only pass the event on;
// wxQvExiftoolPathDlg overrides them.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class wxQvBaseExiftoolPathDlg : public wxDialog {
public:
    wxQvBaseExiftoolPathDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);
    ~wxQvBaseExiftoolPathDlg() override;

    enum { ID_BUTTON_LOCATE = 1001, ID_BUTTON_EXIT = 1002 };

    wxStaticText* m_staticTextTitle = nullptr;
    wxStaticText* m_staticTextEnvLabel = nullptr;
    wxStaticText* m_staticTextEnvValue = nullptr;
    wxTextCtrl* m_textCtrlPathsSearched = nullptr;
    wxStaticText* m_staticTextHintExit = nullptr;
    wxStaticText* m_staticTextHintLocate = nullptr;
    wxButton* m_buttonExit = nullptr;
    wxButton* m_buttonLocate = nullptr;

    // "Exit" and "Locate": pass the event on.
    virtual void OnExit(wxCommandEvent& event) { event.Skip(); }
    virtual void OnLocate(wxCommandEvent& event) { event.Skip(); }
};
