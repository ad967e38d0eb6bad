// The application object's step that creates the main window.
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"

wxFrame* MyApp::CreateMainFrame(const wxString& startCommand) {
    m_pFrame = new MyFrame(nullptr, startCommand, m_pProcess, &m_locale);
    SetTopWindow(m_pFrame);
    return m_pFrame;
}
