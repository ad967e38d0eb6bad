// The application object: start-up, shut-down and what the rest of the
// program reaches through wxGetApp().
#pragma once

#include <wx/app.h>
#include <wx/frame.h>

class MyApp : public wxApp {
public:
    MyApp();
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(MyApp);
