// The interface-language dialog: a choice of the installed languages and
// OK / Cancel. A generated form used as it is; its creator fills the
// choice, sets the selection and reads it back after ShowModal.
#pragma once

#include <wx/dialog.h>

class wxPanel;
class wxChoice;
class wxStdDialogButtonSizer;
class wxButton;

class MyQvLangDlg : public wxDialog {
public:
    MyQvLangDlg(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(300, 200), long style = wxDEFAULT_DIALOG_STYLE);
    ~MyQvLangDlg() override;

    wxPanel* m_panel;
    wxChoice* m_choiceUiLanguage;
    wxStdDialogButtonSizer* m_stdBtnSizer;
    wxButton* m_buttonOk;
    wxButton* m_buttonCancel;

protected:
    // Choosing an entry changes only the selection.
    virtual void OnChoiceLanguage(wxCommandEvent& event) { event.Skip(); }
};
