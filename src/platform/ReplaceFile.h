// Writing a file that the user keeps so that it is never left half written,
// and telling whether two paths name the same file.
#pragma once

#include <wx/string.h>

#include <string>

namespace platform {

// True when both paths name one existing file (the same file through a
// symbolic or hard link counts).
bool SameFile(const wxString& a, const wxString& b);

// True when the file at `path` may not be changed: we cannot write it, or
// nobody may (no write permission bit is set: marked read-only, which holds
// for a program run by the superuser too).
bool FileIsReadOnly(const wxString& path);

// Writes `bytes` to a new file beside `path` and renames it over `path`
// once it is complete and flushed, so `path` holds either its old content
// or all of the new. The new file gets the usual mode of a new file (the
// umask applied to 0666). False with `error` set when anything fails; then
// `path` is as it was and the new file is gone.
bool ReplaceFileWithBytes(const wxString& path, const std::string& bytes, wxString* error);

}  // namespace platform
