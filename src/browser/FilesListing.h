// What the file list shows, worked out without a window: the rows of one
// folder (sub-folders first, then the files the filter lets through), their
// size and date texts, the row colour by type, the stored column widths and
// the text comparison of the column sort.
#pragma once

#include <wx/colour.h>
#include <wx/longlong.h>
#include <wx/string.h>

#include <functional>
#include <utility>
#include <vector>

namespace fileslist {

// The extension of a name: the text after its last "."; empty when there is
// no "." or the only "." is the first character (".." and ".git" have none).
wxString NameExtension(const wxString& name);

// "0 B" for 0; below 1024 "<n> B"; then one digit after the point in KB,
// MB, GB or TB (powers of 1024), e.g. "1.5 KB". Independent of the locale.
wxString HumanReadableSize(wxULongLong size);

// The file filter of the listing, from "FileFilter"/"Selection".
struct FileFilter {
    bool on = false;                 // off only for exactly "*.*"
    std::vector<wxString> masks;     // extensions, compared case-sensitively
    // True when a file of this name is listed.
    bool Accepts(const wxString& fileName) const;
};

// Parses a selection such as "*.jpg;*.JPG": the filter is off only when the
// whole text is exactly "*.*"; otherwise each ";" piece gives the text after
// its first "." (empty when it has none) as one mask extension.
FileFilter ParseFileFilter(const wxString& selection);

// One entry of a listed folder, as read: its texts are made when asked for,
// so that a large folder keeps little more than its names.
struct ListedEntry {
    wxString name;
    bool isDir = false;
    bool sizeKnown = false;  // the size could be read
    bool dateKnown = false;  // readable, and the modification time could be read
    wxULongLong_t size = 0;
    wxInt64 mtime = 0;       // seconds since 1970

    // Empty for folders; "unknown" when the size cannot be read; else
    // HumanReadableSize.
    wxString SizeText() const;
    // The extension in upper case.
    wxString TypeText() const { return NameExtension(name).Upper(); }
    // "%Y-%m-%d %H:%M:%S" in local time; empty for folders or when unknown.
    wxString DateText() const;
};

// Reads `folder` (with or without a trailing separator): ".." first unless
// the folder is the root "/", then the sub-folders, then the files that
// `filter` accepts, each group in the order the file system returns them;
// names beginning with "." are hidden and not listed. One stat per entry.
// `progress`, when given, is called every few dozen entries. Returns false,
// with `out` untouched, when the folder cannot be opened.
bool ListFolder(const wxString& folder, const FileFilter& filter, std::vector<ListedEntry>& out,
                const std::function<void()>& progress = {});

// Parses the column-width preference: pieces split at "|" (an empty piece
// between two "|" counts, a final "|" adds none). Piece i sets column i when
// it is a decimal integer from 0 to 10000 (blanks around it allowed); junk,
// empty pieces and pieces beyond `columnCount` set nothing. Returns
// (column, width) pairs in column order.
std::vector<std::pair<int, int>> ParseColumnWidths(const wxString& text, int columnCount);

// Formats widths as the preference stores them: "%d|" per column.
wxString FormatColumnWidths(const std::vector<int>& widths);

// The colour preference index for a row of this type text (compared in
// upper case with JPG, PNG, MIE, TIF and TIFF), or -1 for a plain row.
int ColourPrefIndexForType(const wxString& typeText);

// Parses "#" followed by six hexadecimal digits; false for anything else.
bool ParseColourText(const wxString& text, wxColour& colour);

// The column sort's comparison: both texts in upper case, ascending compares
// a with b, descending b with a; lexicographic, the shorter of a prefix pair
// first. Returns -1, 0 or 1.
int CompareSortTexts(const wxString& a, const wxString& b, bool ascending);
// The same for texts already in upper case (the sort makes each row's text
// once, not at every comparison).
int CompareUpperTexts(const wxString& a, const wxString& b, bool ascending);

}  // namespace fileslist
