/*
 * Turns the two buttons into a pair of exclusive flags, set before Close so that they hold once
 * the dialog ends; without a click both stay false.
 */
#include "exiftool/wxQvExiftoolPathDlg.h"

#include <wx/intl.h>

wxQvExiftoolPathDlg::wxQvExiftoolPathDlg(wxWindow* parent)
    : wxQvBaseExiftoolPathDlg(parent, wxID_ANY, _("Exiftool Path"), wxDefaultPosition, wxSize(500, 300),
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP),
      m_parent(parent) {}

void wxQvExiftoolPathDlg::OnExit(wxCommandEvent& /*event*/) {
    m_exit = true;
    m_locate = false;
    Close(false);
}

void wxQvExiftoolPathDlg::OnLocate(wxCommandEvent& /*event*/) {
    m_exit = false;
    m_locate = true;
    Close(false);
}
