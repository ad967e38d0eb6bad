// The program's entry point. The application object itself is registered in
// core/wxQVO.cpp, so that tests can link it without this main().
#include "core/wxQVO.h"

wxIMPLEMENT_WXWIN_MAIN
