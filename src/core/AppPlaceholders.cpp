// Start-up steps of the application object that other parts of the program
// own. Each block holds stand-in bodies until its owner gives the member its
// real body in a file of its own and deletes the stand-in here.
#include "core/wxQVO.h"

#include <wx/frame.h>
#include <wx/process.h>

// ---- exiftool ----
// Stand-ins: no ExifTool is looked for or started; the start-up goes on
// without a child.
bool MyApp::FindExiftool(wxString& path) {
    path.clear();
    return true;
}

bool MyApp::GetExiftoolInfo(const wxString&, wxString* version, wxString* packager,
                            wxString* error) {
    if (version) version->clear();
    if (packager) packager->clear();
    if (error) *error = "ExifTool is not looked for yet";
    return false;
}

wxProcess* MyApp::StartExiftoolChild(const wxString&, wxString& startCommand) {
    startCommand.clear();
    return nullptr;
}

// ---- mainframe ----
// (MyApp::CreateMainFrame lives in src/mainframe/MyFrameApp.cpp.)
