// The preferences file: the preferences table kept in one INI file,
// "<data folder>/<app name>.ini". Plain functions over a wxFileConfig and a
// table, so they can be used without the application object; the MyApp
// members CreateConfig, RestoreConfig and SaveConfig are built on them.
#pragma once

#include <wx/string.h>

#include <functional>

#include "core/IniPrefs.h"

class wxFileConfig;

namespace prefsfile {

// "<dataDir>/<appName>.ini".
wxString PrefsFilePath(const wxString& dataDir, const wxString& appName);

// A new configuration object over `path` (local file only, the path used
// as given, automatic text conversion). Not installed anywhere.
wxFileConfig* OpenPrefsFile(const wxString& appName, const wxString& path);

// Whether the file keeps its content: "/PrefVersion" exists, reads as a
// whole number (stored in *version) and is at most 3.
bool VersionStays(wxFileConfig* config, int* version);

// Copies the file at `path` to `path` + ".bak" and logs that; does nothing
// when there is no file. False (logged at error level, saying the file is
// left as it is) when the copy failed: the caller must then not touch it.
bool KeepBackup(const wxString& path, const wxString& why);

// A configuration object on no file: what it holds is lost at its end.
// Stands in for a file that must be kept as it is.
wxFileConfig* MemoryOnlyPrefs();

// Empties the file, writes "/PrefVersion" 3 and every default of `table`
// (string entries also get their default as current value), flushes.
void RebuildWithDefaults(wxFileConfig* config, IniPrefs& table);

// Reads every current value of `table` from the file; a missing key, or one
// that does not read as a value of the entry's type, gives the default.
void LoadPrefs(wxFileConfig* config, IniPrefs& table);

// Writes every current value (not "/PrefVersion") and flushes. False when a
// write or the flush failed.
bool SavePrefs(wxFileConfig* config, const IniPrefs& table);

// Asks whether a file of an older version may be overwritten; true for
// Yes. Replaceable by tests; the default asks through wxQvMessageBox.
using OverwritePrompt = std::function<bool()>;
bool AskOverwriteOldVersion();

}  // namespace prefsfile
