// The grammar of ExifTool's "-g1 -s" answer as every metadata page reads it:
// the ready line that ends it, group header lines ("---- X ----") and tag
// lines ("Name   : value"). Plain functions, no window needed.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// What a line of the answer is, decided in this order.
enum class MetaLineKind {
    End,     // begins with "{ready": it and every later line are ignored
    Header,  // begins with "----": starts a group
    Tag      // anything else: tag name, ":" and value
};

// Kind of one answer line.
MetaLineKind MetaClassifyLine(const wxString& line);

// True when the lines hold a ready line, i.e. the answer is complete.
bool MetaAnswerIsComplete(const wxArrayString& lines);

// Group name of a header line: the text after its first blank up to the
// next blank ("---- XMP-dc ----" gives "XMP-dc"); empty without a blank.
wxString MetaHeaderGroupName(const wxString& line);

// Splits a tag line at its first ":": the tag name is the text before it
// with trailing ASCII white space removed, the value the text after it with
// leading ASCII white space removed (later colons and trailing blanks stay).
// A line without ":" gives the whole line, right-trimmed, and an empty value.
void MetaSplitTagLine(const wxString& line, wxString* tagName, wxString* value);

// The text repair of names and values. Answers arrive already decoded as
// UTF-8 (an invalid byte as U+FFFD), so the text is kept as it is; the
// result tells whether the text is sound: false when it is empty or holds a
// replacement character (its bytes were not valid UTF-8).
bool MetaRepairText(wxString& text);

// Row name of a tag: group, ":" and tag name ("IFD0:Make").
wxString MetaRowName(const wxString& group, const wxString& tagName);

// Suffix of the n-th duplicate row: "-Dups%d".
wxString MetaDupsSuffix(int n);

// True for the tags the All page shows as lists: "Keywords", "Subject" and
// "PersonInImage" (case-sensitive).
bool MetaIsListTag(const wxString& tagName);

// The elements of a list value: without any character of `separators` the
// value is the only element; with one it is split at every character of
// `separators` as the toolkit's tokenizer does in its default mode (runs of
// white-space separators count as one; otherwise empty elements between
// separators are kept and nothing follows the last separator).
wxArrayString MetaSplitListValue(const wxString& value, const wxString& separators);

// What the metadata query asks ExifTool to join list items with ("-sep"),
// so that the pages cut a list at exactly the places where one item ends:
// the first character of `separators` (each of its characters is one
// separator); empty when `separators` is. Without it ExifTool joins with
// ", ", which a name such as "Smith, John" holds too.
wxString MetaListJoinText(const wxString& separators);

// A value as the image holds it, from the text ExifTool wrote for it with
// "-ec": "\n", "\r", "\t", "\\" and "\xHH" (but "\x00") become the
// characters they stand for; any other backslash stays as it is.
wxString MetaUnescapeValue(const wxString& text);

// A value for the read-only pages, from the text ExifTool wrote for it with
// "-ec": shown as ExifTool shows it without "-ec", the escapes undone and
// every control character (a line break, a tab, ...) written as ".", so
// that a row stays one line.
wxString MetaShownValue(const wxString& text);
