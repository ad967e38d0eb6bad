#include "metadata/MetaDeleteArgs.h"

namespace {

struct BoxArg {
    CleanupBox box;
    const char* arg;       // what a tick deletes
    CleanupBox coveredBy;  // the box whose tick deletes this group too (itself: none)
};

// Every box but "Remove ALL metadata", in page order.
const BoxArg kBoxArgs[] = {
    {kRemoveExif, "-EXIF:ALL=", kRemoveExif},
    {kExifMakernotes, "-MakerNotes:All=", kRemoveExif},
    {kExifGps, "-GPS:All=", kRemoveExif},
    {kExifIfd1, "-IFD1:All=", kRemoveExif},
    {kRemoveXmp, "-XMP:All=", kRemoveXmp},
    {kXmpExif, "-XMP-exif:All=", kRemoveXmp},
    {kXmpAcdsee, "-XMP-acdsee:All=", kRemoveXmp},
    {kXmpMediapro, "-XMP-mediapro:All=", kRemoveXmp},
    {kXmpPhotoshop, "-XMP-photoshop:All=", kRemoveXmp},
    {kXmpCrs, "-XMP-crs:All=", kRemoveXmp},
    {kXmpMicrosoft, "-XMP-microsoft:All=", kRemoveXmp},
    {kXmpTiff, "-XMP-tiff:All=", kRemoveXmp},
    {kXmpPdf, "-XMP-pdf:All=", kRemoveXmp},
    {kIptcAll, "-IPTC:ALL=", kIptcAll},
    {kPhotoshopAll, "-Photoshop:All=", kPhotoshopAll},
    {kJfifAll, "-JFIF:All=", kJfifAll},
    {kIccProfile, "-ICC_Profile:All=", kIccProfile},
};

}  // namespace

std::vector<CleanupBox> CleanupBoxesSetBy(CleanupBox box) {
    std::vector<CleanupBox> boxes;
    for (const BoxArg& b : kBoxArgs) {
        const bool under = b.coveredBy == box && b.box != box;
        if (box == kRemoveAll || under) boxes.push_back(b.box);
    }
    return boxes;
}

std::vector<wxString> CleanupArgs(const CleanupTicks& ticked, bool noBackup, bool keepModDate) {
    std::vector<wxString> args;
    if (noBackup) args.push_back("-overwrite_original");
    if (keepModDate) args.push_back("-preserve");
    if (ticked[kRemoveAll]) {
        args.push_back("-ALL=");
        return args;
    }
    for (const BoxArg& b : kBoxArgs) {
        if (!ticked[b.box]) continue;
        if (b.coveredBy != b.box && ticked[b.coveredBy]) continue;
        args.push_back(b.arg);
    }
    // The IPTC block lives inside the Photoshop segment: deleting that
    // segment alone would take the IPTC data with it, so the same run copies
    // the file's own IPTC back in. Its character set is named on its own:
    // "All" leaves it out, and without it the texts would be re-encoded.
    if (ticked[kPhotoshopAll] && !ticked[kIptcAll]) {
        for (const char* a : {"-tagsFromFile", "@", "-IPTC:All", "-IPTC:CodedCharacterSet"}) args.push_back(a);
    }
    return args;
}
