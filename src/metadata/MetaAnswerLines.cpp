/*
 * Takes ExifTool's answer apart with plain string functions that keep no state between calls. A
 * line is classified first; a header then goes to MetaHeaderGroupName and a tag line to
 * MetaSplitTagLine, whose results feed the row name, list and escape functions.
 */
#include "metadata/MetaAnswerLines.h"

#include <wx/tokenzr.h>

namespace {

// ASCII white space only: a non-breaking space in a value is content.
bool IsAsciiSpace(wxUniChar c) {
    const wxUniChar::value_type v = c.GetValue();
    return v == ' ' || v == '\t' || v == '\n' || v == '\v' || v == '\f' ||
           v == '\r';
}

wxString TrimRight(const wxString& s) {
    size_t n = s.length();
    while (n > 0 && IsAsciiSpace(s[n - 1])) --n;
    return s.substr(0, n);
}

// Needed because ToULong, like strtoul, would also accept a sign or a leading blank, as in "+5".
bool IsHexDigit(wxUniChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

wxString TrimLeft(const wxString& s) {
    size_t i = 0;
    while (i < s.length() && IsAsciiSpace(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

MetaLineKind MetaClassifyLine(const wxString& line) {
    // The closing brace is not tested, so "{ready}" and "{ready12}" both match.
    if (line.StartsWith("{ready")) return MetaLineKind::End;
    if (line.StartsWith("----")) return MetaLineKind::Header;
    return MetaLineKind::Tag;
}

bool MetaAnswerIsComplete(const wxArrayString& lines) {
    for (const wxString& l : lines) {
        if (MetaClassifyLine(l) == MetaLineKind::End) return true;
    }
    return false;
}

wxString MetaHeaderGroupName(const wxString& line) {
    const size_t first = line.find(' ');
    if (first == wxString::npos) return wxString();
    const size_t next = line.find(' ', first + 1);
    if (next == wxString::npos) return line.substr(first + 1);
    // For "---- XMP-dc ----" the blanks are at 4 and 11, so 6 characters are taken from position
    // 5.
    return line.substr(first + 1, next - first - 1);
}

// Either output pointer may be null. "Comment  : a:b" gives "Comment" and "a:b".
void MetaSplitTagLine(const wxString& line, wxString* tagName, wxString* value) {
    const size_t colon = line.find(':');
    if (colon == wxString::npos) {
        if (tagName) *tagName = TrimRight(line);
        if (value) value->clear();
        return;
    }
    if (tagName) *tagName = TrimRight(line.substr(0, colon));
    if (value) *value = TrimLeft(line.substr(colon + 1));
}

bool MetaRepairText(wxString& text) {
    if (text.empty()) return false;
    return text.find(wxUniChar(0xFFFD)) == wxString::npos;
}

wxString MetaRowName(const wxString& group, const wxString& tagName) {
    return group + ":" + tagName;
}

wxString MetaDupsSuffix(int n) {
    return wxString::Format("-Dups%d", n);
}

bool MetaIsListTag(const wxString& tagName) {
    return tagName == "Keywords" || tagName == "Subject" ||
           tagName == "PersonInImage";
}

wxArrayString MetaSplitListValue(const wxString& value, const wxString& separators) {
    wxArrayString items;
    // This path also keeps an empty value as one empty element; the tokenizer would return none.
    if (value.find_first_of(separators) == wxString::npos) {
        items.Add(value);
        return items;
    }
    wxStringTokenizer tok(value, separators, wxTOKEN_DEFAULT);
    while (tok.HasMoreTokens()) items.Add(tok.GetNextToken());
    return items;
}

// One character only: joined with all of ";,", two items would read "a;,b" and split into "a", ""
// and "b".
wxString MetaListJoinText(const wxString& separators) {
    return separators.empty() ? wxString() : wxString(separators[0]);
}

wxString MetaUnescapeValue(const wxString& text) {
    if (text.find('\\') == wxString::npos) return text;
    wxString out;
    out.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        // NUL stands in after the last character, so a trailing backslash matches no escape and is
        // kept.
        const wxUniChar n = i + 1 < text.length() ? text[i + 1] : wxUniChar(0);
        unsigned long code = 0;
        if (c != '\\') {
            out += c;
        } else if (n == 'n' || n == 'r' || n == 't' || n == '\\') {
            out += n == 'n' ? wxUniChar('\n') : n == 'r' ? wxUniChar('\r') : n == 't' ? wxUniChar('\t') : n;
            // Skips the escaped character, so two backslashes and an n give one backslash and an
            // n, not a line break.
            ++i;
        } else if (n == 'x' && i + 3 < text.length() && IsHexDigit(text[i + 2]) && IsHexDigit(text[i + 3]) &&
                   text.Mid(i + 2, 2).ToULong(&code, 16) && code != 0) {
            // A NUL is left written out: no text of the program can hold it.
            out += wxUniChar(static_cast<wxUniChar::value_type>(code));
            // With the loop's own step this passes all four characters: "\x41" gives code 65, "A".
            i += 3;
        } else {
            out += c;
        }
    }
    return out;
}

wxString MetaShownValue(const wxString& text) {
    // Undoing the escapes must come first, so that the control characters they yield are replaced
    // too: "a\nb" becomes "a.b".
    wxString out = MetaUnescapeValue(text);
    for (wxString::iterator it = out.begin(); it != out.end(); ++it)
        if (*it < 0x20 || *it == 0x7f) *it = '.';
    return out;
}
