// The program's private temporary folder: everything it writes below the
// temporary folder goes into <temp>/wxQVO-<uid>, mode 0700, owned by us.
#pragma once

#include <wx/string.h>

namespace platform {

// The system's temporary folder.
wxString SystemTempDir();

// Makes sure `dir` is a real folder (no symlink) owned by us with mode
// 0700, creating it when missing. False with `error` set when it cannot be
// created or is refused (symlink, not a folder, owned by someone else).
bool EnsurePrivateDir(const wxString& dir, wxString* error);

// The private folder below `base` (usually the system's temporary folder):
// base + "/wxQVO-<uid>", made sure with EnsurePrivateDir. Empty with `error`
// set when refused.
wxString PrivateTempDir(const wxString& base, wxString* error);

// Creates a new file in `dir` exclusively (O_EXCL, mode 0600) named
// prefix + unique part + suffix; returns its path (the file is closed and
// empty), or empty on failure.
wxString CreateUniqueFile(const wxString& dir, const wxString& prefix,
                          const wxString& suffix = wxString());

// When PAR_GLOBAL_TEMP is unset, sets it to "PAR" inside the private folder
// below `base` (created 0700). True when the variable is set afterwards;
// false with `error` set when the folder was refused.
bool EnsureParGlobalTemp(const wxString& base, wxString* error);

}  // namespace platform
