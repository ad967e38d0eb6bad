// The ExifTool path dialog: records which of its two buttons closed it.
#pragma once

#include "exiftool/wxQvBaseExiftoolPathDlg.h"

class wxQvExiftoolPathDlg : public wxQvBaseExiftoolPathDlg {
public:
    // Title "Exiftool Path", 500 by 300, resizable and on top.
    explicit wxQvExiftoolPathDlg(wxWindow* parent);

    bool TransferDataToWindow() override { return true; }
    bool TransferDataFromWindow() override { return true; }

    // "Exit": m_exit on, then an unforced Close (ends the modal run).
    void OnExit(wxCommandEvent& event) override;
    // "Locate": m_locate on, then an unforced Close.
    void OnLocate(wxCommandEvent& event) override;

    wxWindow* m_parent = nullptr;
    bool m_exit = false;
    bool m_locate = false;
};
