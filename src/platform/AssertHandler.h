// Failed internal checks are logged and the program goes on (a modal
// assertion box would hang a run without a user).
#pragma once

#include <wx/string.h>

namespace platform {

// The text logged for a failed check.
wxString AssertText(const wxString& file, int line, const wxString& func,
                    const wxString& cond, const wxString& msg);

// Installs the handler: logs AssertText at error level and writes it to
// standard error.
void InstallAssertHandler();

}  // namespace platform
