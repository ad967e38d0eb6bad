#include "core/wxQVO.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

MyApp::MyApp() = default;

bool MyApp::OnInit() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, GetAppName());
    frame->Show();
    return true;
}

int MyApp::OnExit() { return 0; }
