// The hidden "Test" page: hand-typed ExifTool arguments, one per line.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace testpage {

// The arguments of a test run: the lines of `typed` (split at line feeds,
// empty lines skipped) in order, then `imagePath` when it is not empty.
wxArrayString BuildArgs(const wxString& typed, const wxString& imagePath);

}  // namespace testpage
