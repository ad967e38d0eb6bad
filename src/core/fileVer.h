// Reads the version record of an executable (by default the program's
// own): the fixed file version, the first translation pair and the texts
// of its string table.
#pragma once

#include <wx/string.h>

#include <cstdint>

#include "platform/ExeVersionRecord.h"

using platform::VS_FIXEDFILEINFO;

class wxFileVersion {
public:
    wxFileVersion() = default;
    ~wxFileVersion() { Close(); }
    wxFileVersion(const wxFileVersion&) = delete;
    wxFileVersion& operator=(const wxFileVersion&) = delete;

    // Loads the record of `strModuleName` (empty: the program's own
    // executable) and fills the translation and the four version numbers.
    // False when the file has no record (an error box is shown), or when
    // the record cannot be read or lacks a translation pair (silently).
    bool Open(wxString strModuleName);
    // Releases the record; the four numbers keep their values.
    void Close();

    // Copies the fixed block; false when nothing is loaded or it has none.
    bool GetFixedInfo(VS_FIXEDFILEINFO& vsffi);
    // The fixed file version as "%u,%u,%u,%u"; empty when unavailable.
    wxString GetFixedFileVersionText();
    // The fixed product version as "%u,%u,%u,%u"; empty when unavailable.
    wxString GetFixedProductVersionText();
    // The text of "\StringFileInfo\%08lx\<name>" (translation 0: the loaded
    // one); empty when it does not exist or nothing is loaded.
    wxString QueryValue(const wxString& strValueName, uint32_t dwLangCharset = 0);

    // The four parts of the fixed file version, most significant first.
    long GetVersionPart(int i) const { return (i >= 0 && i < 4) ? m_lVersion[i] : 0; }

    // The link time stored in the record of `path` (seconds since 1970,
    // UTC). False when it cannot be read.
    static bool ReadLinkTime(const wxString& path, long long* seconds);

private:
    bool QueryRaw(const wxString& name, wxString* value) const;

    char* m_lpVersionData = nullptr;  // the loaded record, owned
    size_t m_versionDataSize = 0;
    uint32_t m_dwTranslation = 0;     // language << 16 | code page
    long m_lVersion[4] = {0, 0, 0, 0};
};

// A link time as the About dialog shows it, in local time: the date
// "October 27, 2022" (day without a leading zero) and the year "2022".
// False, with nothing set, for -1 (no valid time).
bool FormatLinkTime(long long seconds, wxString* dateText, wxString* yearText);
