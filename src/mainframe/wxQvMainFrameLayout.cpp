// The main window's title and its three layout (perspective) commands.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"

#include <wx/intl.h>

void MyFrame::UpdateTitle(wxString name) {
    if (GetTitle().empty()) return;
    MyApp* app = MyFrameApp();
    const wxString appName = app ? app->m_wsAppName : wxTheApp->GetAppName();
    wxString title = wxString::Format("%s - %s - Version %d.%d - Build: %d", appName,
                                      _("Dadodedu ZIZ"), g_verMajor, g_verMinor, g_verBuild);
    if (!name.empty()) title << "  -  " << name;
    SetTitle(title);
}

void MyFrame::OnMenuViewPerspectiveSave(wxCommandEvent& event) {
    g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal = m_mgr->SavePerspective();
    event.Skip();
}

void MyFrame::OnMenuViewPerspectiveRestore(wxCommandEvent& event) {
    const wxString saved = g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal;
    if (!saved.empty()) m_mgr->LoadPerspective(saved, true);
    event.Skip();
}

void MyFrame::OnMenuViewPerspectiveDefault(wxCommandEvent& event) {
    if (!m_defaultPerspective.empty()) m_mgr->LoadPerspective(m_defaultPerspective, true);
    event.Skip();
}
