// Turning the program's arguments into what ExifTool receives: argument
// lines for the stay-open child, file-path arguments, a typed command line
// split into words, and the decoding of ExifTool's answers.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

// The bytes ExifTool receives for an argument: the file-name conversion,
// which gives UTF-8 for text and a file's own bytes for a name that is not
// valid UTF-8 (the toolkit holds its bad bytes as private-use characters).
// False, `out` empty, when those bytes would not read back as `s`: such an
// argument is never sent altered.
bool EtArgBytes(const wxString& s, std::string& out);

// The bytes of an argument vector as the program receives them (each as
// EtArgBytes gives it); false when one of them cannot be passed unchanged.
bool EtArgvBytes(const std::vector<wxString>& argv, std::vector<std::string>& bytes);
// The null-ended pointer vector over `bytes` that wxExecute takes.
std::vector<char*> EtArgvPointers(std::vector<std::string>& bytes);

// Encodes one argument as one line (its bytes as EtArgBytes gives them) for ExifTool's "-@ -" input, with the
// trailing "\n". ExifTool strips leading white space and the line end,
// treats a leading "#" as a comment and folds blanks around "=" in an
// option; an argument that any of this would change is sent as a
// "#[CSTR]" C string instead. Returns false (and leaves `line` empty) when
// the argument cannot reach ExifTool unchanged in either form: the C-string
// form turns "$" and "@" into "\$" and "\@", so an argument that needs that
// form and holds either character is refused rather than sent altered; so
// is one that EtArgBytes refuses.
bool EtEncodeArgLine(const wxString& arg, std::string& line);

// True when EtEncodeArgLine would use the "#[CSTR]" form for `arg`.
bool EtArgNeedsCString(const wxString& arg);

// The same encoding for a line of an argument file that writes metadata:
// besides what EtEncodeArgLine puts in the "#[CSTR]" form, a line that
// holds a backslash, a control character or trailing blanks is written in
// that form too, so that what ExifTool gets can be read off the file
// unambiguously. Where that form cannot carry the argument ("$" or "@") and
// the plain line reaches ExifTool unchanged, the plain line is written.
// Returns false (and leaves `line` empty) when neither form can carry it.
bool EtEncodeArgFileLine(const wxString& arg, std::string& line);

// A file path as an argument that ExifTool cannot take for an option: a
// relative path beginning with "-" gets "./" in front. Other paths are
// returned unchanged.
wxString EtFileArg(const wxString& path);

// Splits a typed command line into arguments without any shell: blanks
// separate words, double or single quotes group words (and are removed).
// A backslash is kept as typed, except that \" inside double quotes gives
// a quote (and \\ there stays two backslashes).
// Returns false and sets `error` when a quote is not closed.
bool EtSplitCommandLine(const wxString& text, std::vector<wxString>& args, wxString* error = nullptr);

// The argument vector shown in logs: each argument that holds a blank, a
// quote or nothing at all is put in double quotes (inner quotes and
// backslashes escaped with a backslash); arguments are joined by blanks.
wxString EtDisplayCommand(const std::vector<wxString>& argv);

// Decodes bytes as UTF-8; every invalid or truncated sequence becomes
// U+FFFD, so nothing is dropped and a bad byte never empties a line.
wxString EtDecodeUtf8(const char* data, size_t size);
inline wxString EtDecodeUtf8(const std::string& s) { return EtDecodeUtf8(s.data(), s.size()); }

// Splits decoded answer text into lines at every CR and LF; empty segments
// are dropped, segments of blanks only are kept.
wxArrayString EtSplitAnswerLines(const wxString& text);

// Splits the output of a finished one-shot run into lines at LF (a CR
// before it is removed); empty lines inside are kept, the empty segment after
// a final line end is not.
wxArrayString EtSplitRunLines(const wxString& text);
