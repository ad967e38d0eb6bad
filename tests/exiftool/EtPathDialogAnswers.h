// Answers to the ExifTool path dialog and its file chooser for tests that
// run them through the toolkit's dialog hooks (wx/testing.h).
#pragma once

#include "exiftool/wxQvExiftoolPathDlg.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

// Clicks one of the dialog's buttons (0: none, the close box) and records
// what the dialog showed.
class ClickPathButton : public wxExpectModalBase<wxQvExiftoolPathDlg> {
public:
    ClickPathButton(int buttonId, wxString* label, wxString* searched)
        : m_id(buttonId), m_label(label), m_searched(searched) {}

protected:
    int OnInvoked(wxQvExiftoolPathDlg* dlg) const override {
        *m_label = dlg->m_staticTextEnvValue->GetLabel();
        *m_searched = dlg->m_textCtrlPathsSearched->GetValue();
        wxButton* button = m_id == wxQvBaseExiftoolPathDlg::ID_BUTTON_EXIT     ? dlg->m_buttonExit
                           : m_id == wxQvBaseExiftoolPathDlg::ID_BUTTON_LOCATE ? dlg->m_buttonLocate
                                                                               : nullptr;
        if (button) {
            wxCommandEvent ev(wxEVT_BUTTON, m_id);
            ev.SetEventObject(button);
            button->ProcessWindowEvent(ev);
            EXPECT_EQ(dlg->m_exit, m_id == wxQvBaseExiftoolPathDlg::ID_BUTTON_EXIT);
            EXPECT_EQ(dlg->m_locate, m_id == wxQvBaseExiftoolPathDlg::ID_BUTTON_LOCATE);
        }
        return wxID_CANCEL;
    }

private:
    int m_id;
    wxString* m_label;
    wxString* m_searched;
};

// Chooses a file in the chooser. GTK takes the name in asynchronously, so
// let it run until the chooser reports it.
class ChooseFile : public wxExpectModalBase<wxFileDialog> {
public:
    explicit ChooseFile(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        EXPECT_EQ(dlg->GetWildcard(), "All files (*)|*");
        EXPECT_EQ(dlg->GetMessage(), "Open EXE file");
        dlg->SetPath(m_path);
        for (int i = 0; i < 200 && dlg->GetPath() != m_path; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        return wxID_OK;
    }

private:
    wxString m_path;
};
