// The application object's step that creates the main window, and the
// dropping of a window the start-up could not finish.
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"

wxFrame* MyApp::CreateMainFrame(const wxString& startCommand) {
    m_pFrame = new MyFrame(nullptr, startCommand, m_pProcess, &m_locale);
    SetTopWindow(m_pFrame);
    return m_pFrame;
}

void MyFrame::Discard() {
    m_bDiscarded = true;
    if (MyApp* app = MyFrameApp(); app && app->m_pFrame == this) {
        app->m_pFrame = nullptr;
        if (app->GetTopWindow() == this) app->SetTopWindow(nullptr);
    }
    Destroy();
}
