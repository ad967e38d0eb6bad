// The application object: start-up, shut-down and what the rest of the
// program reaches through wxGetApp().
#pragma once

#include <wx/app.h>
#include <wx/frame.h>

#include "core/IniPrefs.h"

class MyApp : public wxApp {
public:
    MyApp();
    bool OnInit() override;
    int OnExit() override;

    // Copies the current values of one preferences table into another
    // (see CopyIniPrefs in core/IniPrefs.h); uses no state of the application.
    static void CopyIniPrefs(IniPrefs* source, IniPrefs* destination) { ::CopyIniPrefs(source, destination); }
};

wxDECLARE_APP(MyApp);
