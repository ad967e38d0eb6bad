// The log pane's two menu commands: "Clear log window" and the check item
// "Show log window", which hides the docked pane and brings it back where it
// was docked.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"

#include <wx/aui/framemanager.h>

void MyFrame::OnMenuLogClear(wxCommandEvent&) {
    if (m_textCtrlLog) m_textCtrlLog->Clear();
}

void MyFrame::OnMenuLogWindowShow(wxCommandEvent& event) {
    wxAuiPaneInfo& info = m_mgr->GetPane("logPanelAndExiftool");
    wxCHECK_RET(info.IsOk(), "info.IsOk()");
    const bool checked = event.IsChecked();
    bool& wanted = g_iniPrefs.data[IE_LOG_WINDOW_WANTED].dataCurrent.bVal;
    if (info.IsShown() && !checked) {
        m_logPaneInfo = m_mgr->SavePaneInfo(info);
        info.Hide();
        m_mgr->Update();
        wanted = false;
    } else if (!info.IsShown() && checked) {
        if (!m_logPaneInfo.empty()) m_mgr->LoadPaneInfo(m_logPaneInfo, info);
        info.Show();
        m_mgr->Update();
        wanted = true;
    }
}
