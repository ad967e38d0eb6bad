// The program's entry point: the toolkit creates the one application object.
#include "core/wxQVO.h"

wxIMPLEMENT_APP(MyApp);
