/*
 * Takes the user's configuration folder from wxStandardPaths and appends an application's name to
 * it; the result is only a path, and no folder is created.
 */
#include "platform/Folders.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace platform {

void UseXdgFolders() {
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
}

wxString UserAppDataDir() {
    return wxStandardPaths::Get().GetUserConfigDir();
}

wxString DataDirFor(const wxString& appName) {
    wxFileName dir = wxFileName::DirName(UserAppDataDir());
    dir.AppendDir(appName);
    return dir.GetPath();
}

}  // namespace platform
