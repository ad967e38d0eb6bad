/*
 * Converts arguments to the bytes and lines that ExifTool reads, splits typed commands, formats
 * commands for display and decodes output. The encoders share one path: EtArgBytes checks that the
 * text survives conversion, then the line is written plainly or as a C string. A false result
 * means that the argument must not be sent. The functions keep no state between calls.
 */
#include "exiftool/EtArgs.h"

namespace {

// White space as ExifTool's line filter sees it (Perl's \s on bytes).
bool IsPerlSpace(wxUniChar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Limited to ASCII, so an accented letter ends the tag name in the scan below.
bool IsAsciiWord(wxUniChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// ExifTool folds "-TAG = value" and "-TAG= value" to "-TAG=value" in plain
// lines; true when `arg` has such blanks that would be lost.
bool OptionBlanksWouldFold(const wxString& arg) {
    // Walks over a dash, a tag name, an optional "#", blanks, an optional operator sign and "=".
    // For "-Title = x" the name ends at index 6, a blank follows and "=" stands at 7, so the
    // result is true. "-Title= x" is caught by the last test, while "-Title=x" gives false.
    const size_t n = arg.length();
    if (n < 2 || arg[0] != '-') return false;
    size_t i = 1;
    while (i < n && (IsAsciiWord(arg[i]) || arg[i] == '-' || arg[i] == ':')) ++i;
    // Nothing but the dash was passed, so there is no tag name and nothing to fold.
    if (i == 1) return false;
    if (i < n && arg[i] == '#') ++i;
    const size_t wsStart = i;
    while (i < n && IsPerlSpace(arg[i])) ++i;
    const bool hadBlanks = i > wsStart;
    if (i < n && (arg[i] == '-' || arg[i] == '+' || arg[i] == '<')) ++i;
    if (i >= n || arg[i] != '=') return false;
    ++i;
    return hadBlanks || (i < n && arg[i] == ' ');
}

// A backslash, a control character or a blank at the end.
bool WantsCStringInArgFile(const wxString& arg) {
    // Has to come first, as the next test reads the last character.
    if (arg.empty()) return false;
    if (IsPerlSpace(arg[arg.length() - 1])) return true;
    for (wxUniChar c : arg)
        if (c == '\\' || c < 0x20 || c == 0x7F) return true;
    return false;
}

// The "#[CSTR]" line of an argument given as its bytes, which must hold
// neither "$" nor "@". Escaped byte by byte: the bytes of other characters
// never look like these four.
void EncodeCString(const std::string& bytes, std::string& line) {
    // Replaces whatever the line held. A real line break in the argument becomes two visible
    // characters, so the one added at the end is the only one in the line.
    line = "#[CSTR]";
    line.reserve(bytes.size() + 16);
    for (char c : bytes) {
        if (c == '\\')
            line += "\\\\";
        else if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '"')
            line += "\\\"";
        else
            line += c;
    }
    line += '\n';
}

}  // namespace

bool EtArgBytes(const wxString& s, std::string& out) {
    out.clear();
    if (s.empty()) return true;
    const wxScopedCharBuffer b = s.fn_str();
    // Non-empty text that gives no bytes failed to convert. Otherwise the bytes are converted back
    // and compared, with the length given so that an embedded zero does not cut the comparison
    // short.
    if (b.length() == 0 || wxString(b.data(), *wxConvFileName, b.length()) != s) return false;
    out.assign(b.data(), b.length());
    return true;
}

bool EtArgvBytes(const std::vector<wxString>& argv, std::vector<std::string>& bytes) {
    bytes.assign(argv.size(), std::string());
    // An empty argument is allowed except in first place, which holds the program. After a failure
    // the vector may be partly filled.
    for (size_t i = 0; i < argv.size(); ++i)
        if (!EtArgBytes(argv[i], bytes[i]) || (bytes[i].empty() && i == 0)) return false;
    return true;
}

std::vector<char*> EtArgvPointers(std::vector<std::string>& bytes) {
    std::vector<char*> p;
    // The pointers lead into the caller's strings, which must stay alive and unchanged while the
    // result is in use. For an empty string this points at its closing zero.
    for (auto& b : bytes) p.push_back(&b[0]);
    p.push_back(nullptr);
    return p;
}

bool EtArgNeedsCString(const wxString& arg) {
    if (arg.empty()) return true;  // a plain empty line is skipped by ExifTool
    if (IsPerlSpace(arg[0]) || arg[0] == '#') return true;
    if (arg.find_first_of(wxS("\r\n")) != wxString::npos) return true;
    return OptionBlanksWouldFold(arg);
}

bool EtEncodeArgLine(const wxString& arg, std::string& line) {
    line.clear();
    std::string bytes;
    if (!EtArgBytes(arg, bytes)) return false;
    if (!EtArgNeedsCString(arg)) {
        line = bytes + '\n';
        return true;
    }
    // Tested after the plain form was ruled out: "-Comment=$5" goes out plainly, but "-Comment=
    // $5" needs the C string and is refused.
    if (arg.find_first_of(wxS("$@")) != wxString::npos) return false;
    EncodeCString(bytes, line);
    return true;
}

bool EtEncodeArgFileLine(const wxString& arg, std::string& line) {
    line.clear();
    // The fallback may still refuse: a backslash with "$" can go as a plain line, but a line break
    // with "$" cannot.
    if (!WantsCStringInArgFile(arg) || arg.find_first_of(wxS("$@")) != wxString::npos)
        return EtEncodeArgLine(arg, line);
    std::string bytes;
    if (!EtArgBytes(arg, bytes)) return false;
    EncodeCString(bytes, line);
    return true;
}

wxString EtFileArg(const wxString& path) {
    if (path.StartsWith("-")) return "./" + path;
    return path;
}

bool EtSplitCommandLine(const wxString& text, std::vector<wxString>& args, wxString* error) {
    args.clear();
    wxString cur;
    // Tells an empty quoted word from no word at all: a "" b gives three arguments. Quotes inside
    // a word do not end it, so -Title="My cat" gives the single argument -Title=My cat.
    bool inWord = false;
    wxUniChar quote = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                cur += c;
            continue;
        }
        if (quote == '"') {
            // Backslashes are ExifTool's own (regular expressions, Windows
            // paths): kept as typed; only an escaped quote is unescaped, and
            // a doubled backslash stays doubled so a quote after it closes.
            const wxUniChar next = i + 1 < text.length() ? text[i + 1] : wxUniChar(0);
            if (c == '\\' && next == '"') {
                cur += next;
                ++i;
            } else if (c == '\\' && next == '\\') {
                cur += c;
                cur += next;
                ++i;
            } else if (c == '"') {
                quote = 0;
            } else {
                cur += c;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (inWord) args.push_back(cur);
            cur.clear();
            inWord = false;
            continue;
        }
        cur += c;
        inWord = true;
    }
    // The words found so far are dropped, so a caller never gets part of a command.
    if (quote != 0) {
        args.clear();
        if (error) *error = wxString::Format("A %c quote is not closed", static_cast<char>(quote));
        return false;
    }
    if (inWord) args.push_back(cur);
    return true;
}

wxString EtDisplayCommand(const std::vector<wxString>& argv) {
    wxString out;
    for (size_t i = 0; i < argv.size(); ++i) {
        const wxString& a = argv[i];
        if (i) out += ' ';
        // An empty argument fails this test and is shown as a pair of quotes, which keeps it
        // visible.
        if (!a.empty() && a.find_first_of(wxS(" \t\"'\\\r\n")) == wxString::npos) {
            out += a;
            continue;
        }
        out += '"';
        for (wxUniChar c : a) {
            if (c == '"' || c == '\\') out += '\\';
            // Line breaks are spelled out so that the command stays on one line.
            if (c == '\n')
                out += wxS("\\n");
            else if (c == '\r')
                out += wxS("\\r");
            else
                out += c;
        }
        out += '"';
    }
    return out;
}

wxString EtDecodeUtf8(const char* data, size_t size) {
    std::wstring out;
    out.reserve(size);
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    size_t i = 0;
    while (i < size) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        int len = 0;
        unsigned long cp = 0, min = 0;
        // The lead byte fixes the length, the payload bits and the smallest value allowed. Bytes
        // outside these ranges leave the length at 0 and are replaced singly.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2; cp = b & 0x1F; min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3; cp = b & 0x0F; min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4; cp = b & 0x07; min = 0x10000;
        }
        bool ok = len > 0;
        int k = 1;
        for (; ok && k < len; ++k) {
            if (i + k >= size || (p[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Rejects overlong forms, values above U+10FFFF and surrogates. E0 80 80 decodes to 0,
        // below the minimum 0x800, and becomes one replacement for all three bytes.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // One replacement for the lead byte and the continuation bytes
            // that were valid so far; decoding resumes after them.
            out += static_cast<wchar_t>(0xFFFD);
            // For E2 82 41 the loop stops with k at 2, so two bytes are skipped and the "A" is
            // decoded next.
            i += (len > 0 && k > 1) ? k : 1;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += len;
    }
    return wxString(out);
}

wxArrayString EtSplitAnswerLines(const wxString& text) {
    wxArrayString lines;
    size_t start = 0;
    const size_t n = text.length();
    // Runs one step past the end, so the end of the text closes the last line like a separator.
    // The two characters of a CR LF pair enclose an empty segment, which is dropped.
    for (size_t i = 0; i <= n; ++i) {
        if (i == n || text[i] == '\r' || text[i] == '\n') {
            if (i > start) lines.Add(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

wxArrayString EtSplitRunLines(const wxString& text) {
    wxArrayString lines;
    size_t start = 0;
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\n') {
            size_t end = i;
            // The comparison with start keeps an empty line from looking at the character before
            // it. A CR elsewhere in a line is kept.
            if (end > start && text[end - 1] == '\r') --end;
            lines.Add(text.Mid(start, end - start));
            start = i + 1;
        }
    }
    // A last line without LF is added as it stands; "a\n" gives one line and "a\nb" gives two.
    if (start < n) lines.Add(text.Mid(start));
    return lines;
}
