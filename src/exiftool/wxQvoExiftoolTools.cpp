// The IPTC coded-character-set tools of the "Tools" menu and "Cleanup ...".
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/intl.h>
#include <wx/statusbr.h>

// Asks with a one-shot run and is true only for exactly one output line with the expected
// beginning. Error lines do not change the result. A run that did not take place leaves the arrays
// empty, so false can also mean that the file could not be asked.
bool MyFrame::IsCodedCharsetPresent() {
    wxArrayString out, err;
    RunExiftoolDirect(m_wsSelectedFileName, " -codedcharacterset ", out, err);
    const size_t iNErr = err.size(), iNOut = out.size();
    if (iNErr != 0) wxASSERT_MSG(iNErr == 0, _("Get CodedCharset errors"));
    if (iNOut > 1) {
        wxASSERT_MSG(iNOut <= 1, _("Get CodedCharset too much data"));
        return false;
    }
    if (iNOut == 1) return out[0].StartsWith("Coded Character Set");
    return false;
}

void MyFrame::OnMenuGetCodedCharset(wxCommandEvent& /*event*/) {
    // Emptied before the run, so that an old message does not stand there while ExifTool works.
    m_statusBar->SetStatusText(wxEmptyString, 1);
    wxArrayString out, err;
    RunExiftoolDirect(m_wsSelectedFileName, " -codedcharacterset ", out, err);
    const size_t iNErr = err.size(), iNOut = out.size();
    if (iNErr != 0) wxASSERT_MSG(iNErr == 0, _("Get CodedCharset errors"));
    if (iNOut > 1) wxASSERT_MSG(iNOut <= 1, _("Get CodedCharset too much data"));
    // With several lines only the first is shown; with none, the notice.
    m_statusBar->SetStatusText(iNOut ? out[0] : wxString(_("No IPTC coded charset found")), 1);
    // Starting a wxTimer that is already running restarts its 5000 ms.
    m_statusTimer.Start(5000, wxTIMER_CONTINUOUS);
}

void MyFrame::OnMenuDelCodedCharset(wxCommandEvent& /*event*/) {
    // Checked first, so the user is asked to confirm only when there is a tag to delete.
    if (!IsCodedCharsetPresent()) {
        m_statusBar->SetStatusText(_("No Coded Character set found"), 1);
        m_statusTimer.Start(5000, wxTIMER_CONTINUOUS);
        return;
    }
    if (wxQvMessageBox("Confirm deleting of the IPTC Coded Character set tag?", "Confirm",
                       wxYES_NO | wxICON_QUESTION) != wxYES)
        return;
    wxArrayString out, err;
    // In ExifTool an assignment with nothing after "=" deletes the tag; without the "=" the same
    // argument would only read it.
    RunExiftoolDirect(m_wsSelectedFileName, " -codedcharacterset= ", out, err);
    const size_t iNErr = err.size(), iNOut = out.size();
    if (iNErr != 0) wxASSERT_MSG(iNErr == 0, _("Delete CodedCharset errors"));
    if (iNOut != 1) wxASSERT_MSG(iNOut == 1, _("Delete CodedCharset too much data"));
    // Without an output line there is nothing to show: the field is emptied.
    m_statusBar->SetStatusText(iNOut ? out[0] : wxString(), 1);
    m_statusTimer.Start(5000, wxTIMER_CONTINUOUS);
}

void MyFrame::OnMenuCleanup(wxCommandEvent& /*event*/) {
    // The "Cleanup" page is index 2 of the metadata notebook.
    m_auiBookMetadataMain->SetSelection(2);
}
