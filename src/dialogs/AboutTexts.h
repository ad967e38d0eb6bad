// The texts of the About dialog that depend on data rather than on widgets:
// the copyright years, the compiler and bitness, the log folder, the
// workspace file, the tag database and SQLite rows and the licence text.
// The dialog (wxQvAboutDlg) only puts these into its controls.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

// The first year of the program's copyright.
constexpr unsigned kAboutFirstYear = 2021;

// "2021" when `buildYear` is the first year, else "2021 - <buildYear>"
// (so an unknown build year, empty, gives "2021 - ").
wxString AboutYearSpan(unsigned firstYear, const wxString& buildYear);

// `format` filled with the copyright sign for its "%c" and `years` for its
// "%s", in this order.
wxString AboutCopyrightLine(const wxString& format, const wxString& years);

// The compiler that built the program, such as "GCC 12.2.0"; "unknown" for
// a compiler not provided for.
wxString AboutCompilerText();

// What follows "Compiled as": " 64-bit app" or " 32-bit app" by the pointer
// size of this build.
wxString AboutBuildBitness();

// The log folder row: the text and whether the row is enabled. Logging off:
// "Log file is disabled", disabled; else "No log file selected" for an empty
// folder, or the folder itself.
struct AboutLogFolder {
    wxString text;
    bool enabled = true;
};
AboutLogFolder AboutLogFolderText(bool logToFile, const wxString& folder);

// The two workspace-file rows: the folder with a trailing separator and the
// file name with its extension; both empty for an empty path.
void AboutSplitWorkspacePath(const wxString& path, wxString* folder, wxString* name);

// The "Database" group of the DB page. Connected: the file name and folder
// (no trailing separator) of `dbPath`, and the tag count when `countOk`
// (else empty). Not connected: "Not connected to any DB!" and " -- " twice.
struct AboutDbTexts {
    wxString database;
    wxString path;
    wxString tagCount;
};
AboutDbTexts AboutDbGroupTexts(bool connected, const wxString& dbPath, bool countOk, long count);

// The "wxSqlite" group. Open: the wrapper and SQLite versions and every
// compile option that `optionAt(0)`, `optionAt(1)`, ... give up to the
// first empty one, each followed by "\n". Not open: "Not connected to any
// DB!", "  ---" and no options (`optionAt` is not called).
struct AboutSqliteTexts {
    wxString wrapperVersion;
    wxString sqliteVersion;
    wxString compileOptions;
};
AboutSqliteTexts AboutSqliteGroupTexts(bool open, const wxString& wrapperVersion,
                                       const wxString& sqliteVersion,
                                       const std::function<wxString(int)>& optionAt);

// The licence page: the lines from the first one that begins with
// "Copyright" to the end, each followed by "\n"; empty when no line does.
wxString AboutLicenceText(const wxArrayString& lines);

// Reads the licence file (encoding detected) and returns AboutLicenceText
// of its lines. False, text empty, when the file cannot be opened.
bool AboutReadLicenceFile(const wxString& path, wxString* text);
