/*
 * Prepares the texts of an about box as plain values, without touching any window. Callers pass in
 * the state, such as whether a database is open, and get back strings or small structs to display.
 * Only AboutReadLicenceFile reads from disk, and it hands the lines to AboutLicenceText for
 * trimming.
 */
#include "dialogs/AboutTexts.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textfile.h>

// 2010 with "2024" gives "2010 - 2024"; with "2010" it gives just "2010".
wxString AboutYearSpan(unsigned firstYear, const wxString& buildYear) {
    const wxString first = wxString::Format("%u", firstYear);
    if (buildYear == first) return first;
    return first + " - " + buildYear;
}

// The format must take a character first and a string second. The sign is passed as a wide
// character, so it does not depend on the encoding of this source.
wxString AboutCopyrightLine(const wxString& format, const wxString& years) {
    return wxString::Format(format, static_cast<wchar_t>(0x00A9), years);
}

// Clang is tested first because it defines __GNUC__ as well.
wxString AboutCompilerText() {
#if defined(__clang__)
    return wxString::Format("Clang %d.%d.%d", __clang_major__, __clang_minor__,
                            __clang_patchlevel__);
#elif defined(__GNUC__)
    return wxString::Format("GCC %d.%d.%d", __GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__);
#else
    return "unknown";
#endif
}

wxString AboutBuildBitness() {
    return sizeof(void*) == 8 ? " 64-bit app" : " 32-bit app";
}

AboutLogFolder AboutLogFolderText(bool logToFile, const wxString& folder) {
    AboutLogFolder row;
    if (!logToFile) {
        row.text = _("Log file is disabled");
        row.enabled = false;
    } else if (folder.empty()) {
        row.text = _("No log file selected");
    } else {
        row.text = folder;
    }
    return row;
}

void AboutSplitWorkspacePath(const wxString& path, wxString* folder, wxString* name) {
    folder->clear();
    name->clear();
    if (path.empty()) return;
    const wxFileName fn(path);
    *folder = fn.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    *name = fn.GetFullName();
}

AboutDbTexts AboutDbGroupTexts(bool connected, const wxString& dbPath, bool countOk, long count) {
    AboutDbTexts t;
    if (!connected) {
        t.database = _("Not connected to any DB!");
        t.path = _(" -- ");
        t.tagCount = _(" -- ");
        return t;
    }
    const wxFileName fn(dbPath);
    t.database = fn.GetFullName();
    t.path = fn.GetPath(wxPATH_GET_VOLUME);
    // When the count failed, tagCount keeps its initial value rather than showing a wrong number.
    if (countOk) t.tagCount = wxString::Format("%ld", count);
    return t;
}

AboutSqliteTexts AboutSqliteGroupTexts(bool open, const wxString& wrapperVersion,
                                       const wxString& sqliteVersion,
                                       const std::function<wxString(int)>& optionAt) {
    AboutSqliteTexts t;
    if (!open) {
        t.wrapperVersion = _("Not connected to any DB!");
        t.sqliteVersion = _("  ---");
        return t;
    }
    t.wrapperVersion = wrapperVersion;
    t.sqliteVersion = sqliteVersion;
    // The first empty answer ends the list, so optionAt must return one at some index or the loop
    // never stops.
    for (int i = 0;; ++i) {
        const wxString option = optionAt(i);
        if (option.empty()) break;
        t.compileOptions << option << "\n";
    }
    return t;
}

wxString AboutLicenceText(const wxArrayString& lines) {
    wxString text;
    bool shown = false;
    for (const wxString& line : lines) {
        if (!shown && line.StartsWith("Copyright")) shown = true;
        if (shown) text << line << "\n";
    }
    return text;
}

bool AboutReadLicenceFile(const wxString& path, wxString* text) {
    text->clear();
    wxTextFile file;
    wxConvAuto conv;
    if (!file.Open(path, conv)) return false;
    wxArrayString lines;
    for (size_t i = 0; i < file.GetLineCount(); ++i) lines.Add(file[i]);
    *text = AboutLicenceText(lines);
    return true;
}
