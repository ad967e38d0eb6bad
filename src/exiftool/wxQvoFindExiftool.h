// The start-up's ExifTool lookup with its path dialog and file chooser.
#pragma once

#include "exiftool/EtLocate.h"

// Shows the path dialog with the variable's label and the searched paths;
// unless the user leaves through "Exit", then the file chooser (all files).
EtLocateChoice AskUserForExiftool(const wxString& envLabel, const wxString& searched);

// The packager name used when ExifTool's copyright line gives none.
extern const char* const kDefaultExiftoolPackager;
