// Which tag names a write may send to ExifTool: only single tags that
// ExifTool itself lists as writable, never a group-wide or every-tag name
// and never a word that ExifTool would read as an option.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <unordered_set>

// The answer of a name check, from the most to the least basic refusal.
enum class EtTagCheck {
    Ok,           // one tag that ExifTool can write, optionally with groups
    BadShape,     // not letters, digits, "_" and "-" parts joined by ":"
    Wide,         // names every tag or a whole group ("all", "GROUP:all")
    NotWritable,  // a word that is no tag ExifTool can write
};

// The set of tags ExifTool lists as writable ("-listw").
class EtWritableTags {
public:
    // Reads the lines ExifTool prints for "-listw": a heading line ending in
    // ":" and then tag names separated by white space.
    static EtWritableTags FromListing(const wxArrayString& lines);

    // True when `tag` (no group) is in the list, ignoring case as ExifTool does.
    bool Has(const wxString& tag) const;
    size_t size() const { return m_lower.size(); }

    // Checks a name as a write would send it ("-NAME=value"): groups in
    // front separated by ":" (none of them "all"), then one listed tag,
    // which may carry a language code ("Title-de", "Title-x-default").
    EtTagCheck Check(const wxString& name) const;

private:
    std::unordered_set<std::string> m_lower;
};

// Only the shape of `name`: parts separated by ":", each of letters, digits,
// "_" and "-", beginning with a letter or digit. What a name must look like
// before ExifTool is asked anything about it.
bool EtIsTagNameShape(const wxString& name);

// True when a ":"-separated part of `name` is ExifTool's word for every
// group or every tag ("all", "XMP:all", "all:Title"), in any case.
bool EtNamesManyTags(const wxString& name);

// True when `code` is a language code as ExifTool appends it to a
// language-alternative tag: "x-default", or two or three small letters
// followed by any number of "-" and two to eight letters or digits.
bool EtIsLanguageCode(const wxString& code);

// Where the language code of a tag name begins: the position of the first
// "-" after which the rest is a language code ("By-line-de": 7, the tag
// "By-line" in German), or wxString::npos when the name holds none.
size_t EtLanguageDash(const wxString& tag);
