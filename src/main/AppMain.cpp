// The program's entry point. The application object is registered in
// core/wxQVO.cpp, so that tests can link it without this main(); asking for
// it by name here also keeps the linker from leaving it out of the library.
#include "core/wxQVO.h"

#include <wx/init.h>

wxAppConsole* wxCreateApp();

int main(int argc, char** argv) {
    wxApp::SetInstance(wxCreateApp());
    return wxEntry(argc, argv);
}
