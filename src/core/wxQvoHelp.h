// Help and tips: where the program is installed, its "locale" folder and
// help book, the help controller set-up, and the tip of the day.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;
class wxTipProvider;
class wxHtmlHelpController;

namespace qvhelp {

// The install folder for an executable path. Without a debugger the path is
// returned unchanged (its folder part is the install folder). With one, a
// last folder "DebUniStat" or "RelUniStat" is removed, then a last folder
// "Win32" or "x64" (case-sensitive), and the remaining folder is returned
// with a trailing separator. Levels that do not exist are not removed.
wxString InstallDirFromExe(const wxString& exePath, bool debugger);

// The install path of the running program (see InstallDirFromExe); sets
// `debugger` to whether a debugger is attached.
wxString GetInstallDir(bool& debugger);

// "locale" inside the folder part of `installPath`, no trailing separator.
wxString LocaleDirFor(const wxString& installPath);

// The locale folder of the running program, or empty after a beep and the
// logged "Cannot open %s" when that folder cannot be opened.
wxString GetLocalePath();

// The same check for a given install path (used by the above and tests).
wxString CheckedLocalePath(const wxString& installPath);

// The help book's full path: <app>Help.htb in the install folder; under a
// debugger two more folder levels are removed and a folder "<app>Help" is
// appended (the book then lives beside the source tree).
wxString HelpFilePathFor(const wxString& installPath, bool debugger, const wxString& appName);

// Makes the toolkit able to read zipped help books (once per process).
void EnableZippedBooks();

// Initialises `controller` with the help book at `path`; false when the
// book cannot be read or has no contents.
bool InitHelpController(wxHtmlHelpController& controller, const wxString& path);

// The tips file: <dataDir>/<appName> followed by the (translated) suffix
// "-Tips.txt".
wxString TipsFilePath(const wxString& dataDir, const wxString& appName);

// Shows one tip. Gets the parent, the provider and whether the start-up box
// is ticked; returns the box's state when the dialog closes.
using TipShower = std::function<bool(wxWindow*, wxTipProvider*, bool)>;

// The toolkit's tip dialog (wxShowTip).
TipShower DefaultTipShower();

// The tip of the day: a file tip provider over `tipsPath` starting at
// `nextTip`; when `showTips` is on, `show` runs and its answer becomes
// `showTips`; `nextTip` becomes the provider's current index (unchanged
// when nothing was shown).
void ShowStartupTip(wxWindow* parent, const wxString& tipsPath, bool& showTips, long& nextTip,
                    const TipShower& show);

}  // namespace qvhelp
