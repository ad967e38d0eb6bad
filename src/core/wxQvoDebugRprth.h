// Crash reports: when the program dies of a fatal signal it tells the user,
// collects a compressed debug report with a "timestamp.my" file into the
// program's private temporary folder and leaves it there. Nothing is sent.
#pragma once

#include <wx/datetime.h>
#include <wx/debugrpt.h>
#include <wx/string.h>

#include <functional>

namespace qvcrash {

// The time stamp text of a report: "%Y-%m-%d %H:%M:%S", no line end.
wxString TimestampText(const wxDateTime& when);

// The program's private temporary folder <temp>/wxQVO-<uid> (mode 0700),
// created when missing. Empty when it cannot be made or is not ours (a
// symbolic link, or owned by another user).
wxString PrivateTempDir();

// Shows the report to the user before it is written; false cancels it.
using PreviewFn = std::function<bool(wxDebugReport&)>;

// Replaces the preview (the toolkit's standard preview by default); an
// empty function restores the default. Tests accept without a dialog.
void SetPreview(PreviewFn preview);

// Builds the report for `ctx`: the toolkit's standard items and
// "timestamp.my", compressed into a ZIP file in the private temporary
// folder. Deletes the busy window (if any) before the preview. Returns the
// ZIP file's path, or empty when the user cancelled or it failed.
wxString GenerateReport(wxDebugReport::Context ctx);

// The whole fatal-exception hook: busy cursor, all windows disabled, a busy
// window naming `appName`, then GenerateReport(Context_Exception). A second
// fault while this runs ends the process at once.
void HandleFatalException(const wxString& appName);

}  // namespace qvcrash
