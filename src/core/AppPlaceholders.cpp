// Start-up steps of the application object that other parts of the program
// own. Each block holds stand-in bodies until its owner gives the member its
// real body in a file of its own and deletes the stand-in here.
#include "core/wxQVO.h"

#include <wx/frame.h>
#include <wx/process.h>

// ---- exiftool ----
// (FindExiftool, GetExiftoolInfo and StartExiftoolChild live in src/exiftool/)

// ---- mainframe ----
// (MyApp::CreateMainFrame lives in src/mainframe/MyFrameApp.cpp.)
