/*
 * Formats a failed wxWidgets check as one line and sends it to standard error and then to the log,
 * through the handler that InstallAssertHandler registers.
 */
#include "platform/AssertHandler.h"

#include <wx/debug.h>
#include <wx/log.h>

#include <cstdio>

namespace platform {

wxString AssertText(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
    wxString text = wxString::Format("Assertion \"%s\" failed in %s at %s(%d)", cond, func, file, line);
    if (!msg.empty()) text << ": " << msg;
    return text;
}

namespace {
void LogAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
               const wxString& msg) {
    static bool busy = false;  // a check failing inside the log must not recurse
    const wxString text = AssertText(file, line, func, cond, msg);
    // Written ahead of the busy test, so a check that fails during logging still leaves a trace on
    // standard error.
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    if (busy) return;
    busy = true;
    wxLogError("%s", text);
    busy = false;
}
}  // namespace

void InstallAssertHandler() { wxSetAssertHandler(LogAssert); }

}  // namespace platform
