// The application object and the recent-images list: it is read once
// at start-up, right after the main frame made it, and written once at exit.
#include "core/wxQVO.h"
#include "core/wxQvoFileHistory.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"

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

// A "Recent images" entry: the entry leaves the list; an existing file is
// opened (which puts it back at the top), a missing one is reported.
void MyFrame::OnMRUFile(wxCommandEvent& event) {
    MyApp* app = MyFrameApp();
    if (!app || !app->m_pFileHistory) return;
    const int index = event.GetId() - wxID_FILE1;
    if (index < 0) return;
    wxString path;
    switch (recentimages::Take(*app->m_pFileHistory, static_cast<size_t>(index), &path)) {
        case recentimages::Choice::None:
            return;
        case recentimages::Choice::Open:
            OpenImageFile(path);
            return;
        case recentimages::Choice::Missing:
            wxQvMessageBox(recentimages::MissingFileText(path), "Error", wxOK | wxICON_ERROR, this);
            return;
    }
}
