// Pane focus on mouse entry, the status-bar timer (id 6001) and the hidden
// "Test" page of the log notebook.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "mainframe/wxQvTestPage.h"
#include "platform/MessageBox.h"

#include <wx/dirctrl.h>
#include "browser/MyScrolledImageComponent.h"
#include <wx/intl.h>

// Most panes take the focus when the pointer enters them; the lists and the
// folder tree only while they are really on screen, the image view only with
// an image in it, the property grids never. Every one passes the event on.
void MyFrame::OnCleanupPanelEnter(wxMouseEvent& event) {
    if (m_scrolledWindowCleanup) m_scrolledWindowCleanup->SetFocus();
    event.Skip();
}

void MyFrame::OnTagListEnter(wxMouseEvent& event) {
    if (m_listCtrlTags && m_listCtrlTags->IsShownOnScreen()) m_listCtrlTags->SetFocus();
    event.Skip();
}

void MyFrame::OnExiftoolOutputEnter(wxMouseEvent& event) {
    if (m_textCtrlEtOutput) m_textCtrlEtOutput->SetFocus();
    event.Skip();
}

void MyFrame::OnFilesListEnter(wxMouseEvent& event) {
    if (m_listCtrlFiles && m_listCtrlFiles->IsShownOnScreen()) m_listCtrlFiles->SetFocus();
    event.Skip();
}

void MyFrame::OnDirTreeEnter(wxMouseEvent& event) {
    if (m_dirCtrl && m_dirCtrl->IsShownOnScreen()) m_dirCtrl->SetFocus();
    event.Skip();
}

void MyFrame::OnImageWindowEnter(wxMouseEvent& event) {
    if (m_bImageOpen && m_imageComponent) m_imageComponent->SetFocus();
    event.Skip();
}

void MyFrame::OnLogWindowEnter(wxMouseEvent& event) {
    if (m_textCtrlLog) m_textCtrlLog->SetFocus();
    event.Skip();
}

void MyFrame::OnTestLogEnter(wxMouseEvent& event) {
    if (m_textCtrlTestLog) m_textCtrlTestLog->SetFocus();
    event.Skip();
}

void MyFrame::OnWsPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExifPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnIptcPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnAllPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnXmpPropGridEnter(wxMouseEvent& event) { event.Skip(); }

// One tick after a timed status message: stop and clear the four fields.
void MyFrame::OnStatusBarTimer(wxTimerEvent&) {
    m_statusTimer.Stop();
    if (!m_statusBar) return;
    for (int i = 0; i < 4 && i < m_statusBar->GetFieldsCount(); ++i) m_statusBar->SetStatusText(wxString(), i);
}

void MyFrame::OnTestRun(wxCommandEvent&) {
    const wxString& last = g_iniPrefs.data[IE_LAST_IMAGE_FILE].dataCurrent.wsVal;
    if (!m_bImageOpen && last.empty()) {
        wxQvMessageBox(_("Please select an image file!"), _("Notice"), wxOK, this);
        return;
    }
    const wxArrayString args = testpage::BuildArgs(m_textCtrlTestArgs->GetValue(), last);
    RunExiftoolDirectPipeOutStreams(args, m_textCtrlTestLog, m_textCtrlTestLog);
}

void MyFrame::OnClearTestLog(wxCommandEvent& event) {
    if (m_textCtrlTestLog) m_textCtrlTestLog->Clear();
    event.Skip();
}

void MyFrame::OnClearTestDoSend(wxCommandEvent& event) {
    if (m_textCtrlTestDoSend) m_textCtrlTestDoSend->Clear();
    event.Skip();
}
