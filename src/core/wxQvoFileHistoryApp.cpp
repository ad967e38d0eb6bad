// The application object's part of the recent-images list: it is read once
// at start-up, right after the main frame made it, and written once at exit.
#include "core/wxQVO.h"
#include "core/wxQvoFileHistory.h"

#include <wx/fileconf.h>
#include <wx/filehistory.h>

void MyApp::LoadFileHistory() {
    if (m_pFileHistory && m_pConfig) recentimages::Load(*m_pFileHistory, *m_pConfig);
}

void MyApp::SaveFileHistory() {
    if (!m_pFileHistory) return;
    if (m_pConfig) recentimages::Save(*m_pFileHistory, *m_pConfig);
    delete m_pFileHistory;
    m_pFileHistory = nullptr;
}
