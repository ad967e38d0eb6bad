// Answers for the metadata page tests: real ExifTool answers of images made
// at test time, ended with the ready line as the stay-open child sends it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>

namespace metatest {

// Hand-written lines (UTF-8 literals).
wxArrayString Lines(std::initializer_list<const char*> lines);

// The same lines with "{ready55}" appended.
wxArrayString Answer(std::initializer_list<const char*> lines);

// A JPEG with EXIF (IFD0, ExifIFD, GPS), IPTC (Keywords "red", "green"),
// XMP (XMP-dc Subject "red", "Köln" in UTF-8, Title; XMP-iptcExt PersonInImage),
// made in a fresh folder; returns its path, or "" on failure.
wxString MakeTaggedJpeg();

// A PNG without EXIF, IPTC or XMP; returns its path, or "" on failure.
wxString MakePlainPng();

// A JPEG holding two comment segments, "first" and "second": with "-a"
// ExifTool reports File:Comment twice. Returns its path, or "".
wxString MakeJpegWithTwoComments();

// The lines of "exiftool -g1 -s FILE" (plus extra arguments before the
// file) with "{ready55}" appended; empty on failure.
wxArrayString RealAnswer(const wxString& file,
                         std::initializer_list<const char*> extra = {});

// Index of the first line equal to `line`, or -1.
int IndexOf(const wxArrayString& lines, const wxString& line);

}  // namespace metatest
