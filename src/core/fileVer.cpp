/*
 * Copies the version section of an ELF executable into memory and answers lookups by
 * backslash-separated names in it. Open loads the copy, takes the translation pair from it and
 * splits the fixed version text into numbers; the getters then depend on that loaded copy, and all
 * their lookups pass through QueryRaw. ReadLinkTime needs no object, since it reads the section
 * again for itself, and its result is what FormatLinkTime turns into display text.
 */
#include "core/fileVer.h"

#include <wx/datetime.h>
#include <wx/tokenzr.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/MessageBox.h"

namespace {

void ShowOpenError(const char* file, int line, int code, const wxString& sysText) {
    wxString fileName = wxString::FromUTF8(file).AfterLast('/');
    wxQvMessageBox(wxString::Format("%s, %d\n%s\nError Code: %d", fileName, line, sysText, code),
                   "Error", wxOK | wxCENTRE);
}

// Each word holds two 16-bit parts, high half first: ms 0x00010002 and ls 0x00030004 give
// "1,2,3,4".
wxString FormatVersionWords(uint32_t ms, uint32_t ls) {
    return wxString::Format("%u,%u,%u,%u", static_cast<unsigned>(ms >> 16),
                            static_cast<unsigned>(ms & 0xFFFF), static_cast<unsigned>(ls >> 16),
                            static_cast<unsigned>(ls & 0xFFFF));
}

}  // namespace

bool wxFileVersion::Open(wxString strModuleName) {
    if (strModuleName.IsEmpty()) {
        strModuleName = platform::OwnExecutablePath();
        if (strModuleName.IsEmpty()) {
            // Saved first, because building the strings and the box could overwrite errno.
            const int err = errno;
            ShowOpenError(__FILE__, __LINE__, err, wxString::FromUTF8(std::strerror(err)));
            return false;
        }
    }
    wxASSERT(!strModuleName.IsEmpty());
    wxASSERT(m_lpVersionData == 0);
    // Where asserts are compiled out, a second Open drops the old buffer here instead of leaking
    // it.
    if (m_lpVersionData) Close();

    std::vector<char> record;
    int code = 0;
    wxString text;
    if (!platform::ReadElfSection(strModuleName, platform::kVersionSectionName, &record, &code,
                                  &text)) {
        // The file is there but carries no record (or cannot be read at all).
        ShowOpenError(__FILE__, __LINE__, code, text);
        return false;
    }
    m_versionDataSize = record.size();
    m_lpVersionData = new char[m_versionDataSize];
    std::memcpy(m_lpVersionData, record.data(), m_versionDataSize);

    wxString translation;
    std::vector<unsigned long> pair;
    if (QueryRaw("\\VarFileInfo\\Translation", &translation))
        pair = platform::RecordNumbers(translation);
    if (pair.size() < 2) {
        // A failed Open leaves the object unloaded, so later queries find no half-accepted record.
        Close();
        return false;
    }
    // For example 0x0409 and 0x04B0 pack into 0x040904B0, the form QueryValue prints into its
    // lookup name.
    m_dwTranslation = static_cast<uint32_t>(((pair[0] & 0xFFFF) << 16) | (pair[1] & 0xFFFF));

    // Without a fixed block the text is empty, the loop changes nothing and Open still succeeds
    // with the earlier numbers.
    wxStringTokenizer parts(GetFixedFileVersionText(), ",", wxTOKEN_RET_EMPTY_ALL);
    for (int i = 0; i < 4 && parts.HasMoreTokens(); ++i) {
        long v;
        if (parts.GetNextToken().ToLong(&v)) m_lVersion[i] = v;
    }
    return true;
}

void wxFileVersion::Close() {
    delete[] m_lpVersionData;
    m_lpVersionData = nullptr;
    m_versionDataSize = 0;
    m_dwTranslation = 0;
}

bool wxFileVersion::QueryRaw(const wxString& name, wxString* value) const {
    if (!m_lpVersionData) return false;
    // FindRecordValue takes a vector, so each lookup copies the whole record.
    std::vector<char> rec(m_lpVersionData, m_lpVersionData + m_versionDataSize);
    return platform::FindRecordValue(rec, name, value);
}

bool wxFileVersion::GetFixedInfo(VS_FIXEDFILEINFO& vsffi) {
    wxCHECK_MSG(m_lpVersionData != 0, false, "m_lpVersionData != 0");
    wxString root;
    if (!QueryRaw("\\", &root)) return false;
    std::vector<unsigned long> w = platform::RecordNumbers(root);
    // Checked before anything is written, so a short block leaves vsffi untouched; numbers beyond
    // the thirteenth are ignored.
    if (w.size() < 13) return false;
    // Filled by position: the struct must remain 13 consecutive 32-bit fields in the record's
    // order.
    uint32_t* out = reinterpret_cast<uint32_t*>(&vsffi);
    for (int i = 0; i < 13; ++i) out[i] = static_cast<uint32_t>(w[i]);
    return true;
}

wxString wxFileVersion::GetFixedFileVersionText() {
    VS_FIXEDFILEINFO vsffi;
    if (!GetFixedInfo(vsffi)) return wxString();
    return FormatVersionWords(vsffi.dwFileVersionMS, vsffi.dwFileVersionLS);
}

wxString wxFileVersion::GetFixedProductVersionText() {
    VS_FIXEDFILEINFO vsffi;
    if (!GetFixedInfo(vsffi)) return wxString();
    return FormatVersionWords(vsffi.dwProductVersionMS, vsffi.dwProductVersionLS);
}

wxString wxFileVersion::QueryValue(const wxString& strValueName, uint32_t dwLangCharset) {
    wxCHECK_MSG(m_lpVersionData != 0, wxString(), "m_lpVersionData != 0");
    if (dwLangCharset == 0) dwLangCharset = m_dwTranslation;
    wxString value;
    // Eight zero-padded lower-case hex digits: 0x040904B0 becomes "040904b0".
    const wxString name = wxString::Format("\\StringFileInfo\\%08lx\\%s",
                                           static_cast<unsigned long>(dwLangCharset), strValueName);
    if (!QueryRaw(name, &value)) return wxString();
    return value;
}

bool wxFileVersion::ReadLinkTime(const wxString& path, long long* seconds) {
    std::vector<char> record;
    if (!platform::ReadElfSection(path, platform::kVersionSectionName, &record, nullptr, nullptr))
        return false;
    wxString value;
    if (!platform::FindRecordValue(record, "\\LinkTime", &value)) return false;
    // Outer blanks are removed because the check below accepts nothing after the digits.
    const std::string t = value.Trim().Trim(false).utf8_string();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale value would look
    // like a failure.
    errno = 0;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // Rejects out-of-range numbers, text without digits and trailing characters such as "12x".
    // 4294967295 passes, then narrows to -1, which FormatLinkTime refuses.
    if (errno != 0 || end == t.c_str() || *end != '\0') return false;
    // Stored as a signed 32-bit number, like the header field it replaces.
    *seconds = static_cast<long long>(static_cast<int32_t>(v));
    return true;
}

bool FormatLinkTime(long long seconds, wxString* dateText, wxString* yearText) {
    if (seconds == -1) return false;
    const wxDateTime when(static_cast<time_t>(seconds));
    if (!when.IsValid()) return false;
    // Day, year and month name all use local time, so they agree even close to midnight at a
    // month's end.
    const wxDateTime::Tm tm = when.GetTm(wxDateTime::Local);
    *yearText = wxString::Format("%d", tm.year);
    *dateText = wxString::Format("%s %d, %d", when.Format("%B", wxDateTime::Local),
                                 static_cast<int>(tm.mday), tm.year);
    return true;
}
