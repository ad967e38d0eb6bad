// What the write, the delete and the HTML dump do once ExifTool has run on
// the selected file: show the file again and put their report back, and
// tell the user when the change failed.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

void MyFrame::ReselectChangedImage(const wxString& path, bool reload) {
    // The pages the user was on stay in front.
    const int mainPage = m_auiBookMetadataMain->GetSelection();
    const int wsPage = m_auiBookWorkspace->GetSelection();
    // The relisted folder's row loads the file, pages and all: one query of
    // the changed file. Only a file that is no longer listed (a filter that
    // hides it) is loaded by itself.
    if (!ListAndSelectFile(path) && reload) LoadImageFile(path);
    // Selecting the page in front gives its tab the focus, which brings the
    // inner notebook's page of the outer one forward: only a page that changed.
    if (mainPage != wxNOT_FOUND && m_auiBookMetadataMain->GetSelection() != mainPage)
        m_auiBookMetadataMain->SetSelection(mainPage);
    if (wsPage != wxNOT_FOUND && m_auiBookWorkspace->GetSelection() != wsPage)
        m_auiBookWorkspace->SetSelection(wsPage);
}

void MyFrame::RestoreRunReport(const wxArrayString& logLines, const wxString& output) {
    for (const wxString& line : logLines) wxLogMessage("%s", line);
    if (!output.empty()) m_textCtrlEtOutput->AppendText(output);
}

void MyFrame::ReportChangeFailure(const wxString& text) {
    wxLogMessage("%s", text);
    if (g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
        wxBell();
    else
        wxQvMessageBox(text, _("Error"), wxOK | wxICON_ERROR);
}
