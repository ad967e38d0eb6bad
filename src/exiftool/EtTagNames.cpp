/*
 * Checks tag names in stages: the shape first, then names that reach many tags, then a lookup in
 * the set built from ExifTool's listing. Listed tags and looked-up tags pass through the same
 * lower-casing, so both sides of the comparison agree. A language code is split off only when the
 * full tag is not listed.
 */
#include "exiftool/EtTagNames.h"

#include <wx/tokenzr.h>

namespace {

bool IsNameChar(wxUniChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Each character beyond ASCII becomes "?", which no listed name can hold, so such a tag is never
// found.
std::string LowerAscii(const wxString& s) {
    std::string out;
    out.reserve(s.length());
    for (wxUniChar c : s) {
        const char ch = static_cast<char>(c.GetValue() < 128 ? c.GetValue() : '?');
        out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
    }
    return out;
}

}  // namespace

bool EtIsTagNameShape(const wxString& name) {
    if (name.empty()) return false;
    // Length of the current part; 0 means a part must begin here, which refuses "A::B", "A:" and a
    // leading "-".
    size_t partLen = 0;
    for (wxUniChar c : name) {
        if (c == ':') {
            if (!partLen) return false;
            partLen = 0;
        } else if (IsNameChar(c) && (partLen || (c != '-' && c != '_'))) {
            ++partLen;
        } else {
            return false;
        }
    }
    return partLen > 0;
}

bool EtNamesManyTags(const wxString& name) {
    // The '\0' turns off wxSplit's backslash escape, so every ":" separates.
    for (const wxString& part : wxSplit(name, ':', '\0'))
        if (part.IsSameAs("all", false)) return true;
    return false;
}

bool EtIsLanguageCode(const wxString& code) {
    if (code == "x-default") return true;
    const wxArrayString parts = wxSplit(code, '-', '\0');
    if (parts.empty() || parts[0].length() < 2 || parts[0].length() > 3) return false;
    for (wxUniChar c : parts[0])
        if (c < 'a' || c > 'z') return false;
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].length() < 2 || parts[i].length() > 8) return false;
        for (wxUniChar c : parts[i])
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

size_t EtLanguageDash(const wxString& tag) {
    // The leftmost fitting dash wins, so "Title-de-at" gives 5, not 8. In "By-line-de" the first
    // dash is passed over because "line" has four letters.
    for (size_t dash = tag.find('-', 1); dash != wxString::npos; dash = tag.find('-', dash + 1))
        if (EtIsLanguageCode(tag.Mid(dash + 1))) return dash;
    return wxString::npos;
}

EtWritableTags EtWritableTags::FromListing(const wxArrayString& lines) {
    EtWritableTags tags;
    for (const wxString& line : lines) {
        if (line.Strip(wxString::both).EndsWith(":")) continue;  // the heading
        wxStringTokenizer words(line, " \t");
        while (words.HasMoreTokens()) {
            const wxString word = words.GetNextToken();
            if (EtIsTagNameShape(word) && !word.Contains(":")) tags.m_lower.insert(LowerAscii(word));
        }
    }
    return tags;
}

bool EtWritableTags::Has(const wxString& tag) const { return m_lower.count(LowerAscii(tag)) > 0; }

EtTagCheck EtWritableTags::Check(const wxString& name) const {
    if (!EtIsTagNameShape(name)) return EtTagCheck::BadShape;
    if (EtNamesManyTags(name)) return EtTagCheck::Wide;
    // Groups are not looked up: "XMP:Title-de" is tested as "Title-de", then as "Title".
    const wxString tag = name.AfterLast(':');
    if (Has(tag)) return EtTagCheck::Ok;
    // "Title-de": a listed tag in one language.
    const size_t dash = EtLanguageDash(tag);
    return dash != wxString::npos && Has(tag.Left(dash)) ? EtTagCheck::Ok : EtTagCheck::NotWritable;
}

