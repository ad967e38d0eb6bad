// The boxes of the Cleanup page and the ExifTool arguments they delete with.
#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

// The eighteen boxes, in the order of the page.
enum CleanupBox {
    kRemoveAll,
    kRemoveExif,
    kExifMakernotes,
    kExifGps,
    kExifIfd1,
    kRemoveXmp,
    kXmpExif,
    kXmpAcdsee,
    kXmpMediapro,
    kXmpPhotoshop,
    kXmpCrs,
    kXmpMicrosoft,
    kXmpTiff,
    kXmpPdf,
    kIptcAll,
    kPhotoshopAll,
    kJfifAll,
    kIccProfile,
    kCleanupBoxCount
};

using CleanupTicks = std::array<bool, kCleanupBoxCount>;

// The boxes that a tick of `box` sets to the same state, in the order they
// are set: "Remove ALL metadata" every other box, "Remove all Exif data"
// the three EXIF boxes, "Remove all XMP data" the eight XMP group boxes;
// any other box none.
std::vector<CleanupBox> CleanupBoxesSetBy(CleanupBox box);

// The arguments of a delete run, in this order: "-overwrite_original" and
// "-preserve" when asked for; then "-ALL=" alone when "Remove ALL metadata"
// is ticked; otherwise, for each ticked box in page order, its group's
// deletion, where a ticked "Remove all Exif data" or "Remove all XMP data"
// stands for the boxes under it. A ticked "Photoshop:All" without
// "IPTC:All" ends the list with a copy of the file's own IPTC back into it
// ("-tagsFromFile @ -IPTC:All -IPTC:CodedCharacterSet"), so that only the
// Photoshop tags go.
std::vector<wxString> CleanupArgs(const CleanupTicks& ticked, bool noBackup, bool keepModDate);
