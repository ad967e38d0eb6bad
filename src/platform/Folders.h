// Where the program keeps its files on this system.
#pragma once

#include <wx/string.h>

namespace platform {

// Switches the toolkit's standard paths to the XDG layout. Call once, before
// any folder is asked for.
void UseXdgFolders();

// The user's application-data folder ($XDG_CONFIG_HOME or ~/.config).
wxString UserAppDataDir();

// The data folder of an application: UserAppDataDir() + "/" + appName.
wxString DataDirFor(const wxString& appName);

}  // namespace platform
