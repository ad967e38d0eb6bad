/*
 * Makes small images in temporary folders and shapes ExifTool's output for a file into line
 * arrays. An image maker draws the picture first, adds metadata where wanted, and gives up with an
 * empty path when a step fails. The path can then go to RealAnswer, whose result ends in the same
 * ready line that Answer puts after hand-written text, so both have one form.
 */
#include "MetaTestAnswers.h"

#include "support/TestSupport.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace metatest {

wxArrayString Lines(std::initializer_list<const char*> lines) {
    wxArrayString a;
    for (const char* s : lines) a.Add(wxString::FromUTF8(s));
    return a;
}

wxArrayString Answer(std::initializer_list<const char*> lines) {
    wxArrayString a = Lines(lines);
    a.Add("{ready55}");
    return a;
}

wxString MakeTaggedJpeg() {
    const wxString path = testsupport::MakeTempDir("jpg") + "/tagged image.jpg";
    if (!testsupport::MakeImage(path, 64, 48, "red")) return wxString();
    // An argument file carries the non-ASCII value as UTF-8, whatever the
    // test process's locale.
    const wxString args = path + ".args";
    // ExifTool takes one argument per line here, so "Anna Smith" needs no quotes. Repeating a list
    // tag such as Keywords adds another item instead of replacing the first.
    if (!testsupport::WriteFile(args,
            "-q\n-overwrite_original\n"
            "-IFD0:Make=TestCam\n-IFD0:Artist=Anna Smith\n"
            "-ExifIFD:ISO=200\n-ExifIFD:DateTimeOriginal=2021:07:04 10:00:00\n"
            "-GPSLatitude=10\n-GPSLatitudeRef=N\n"
            "-IPTC:Keywords=red\n-IPTC:Keywords=green\n-IPTC:By-line=Anna\n"
            "-XMP-dc:Subject=red\n-XMP-dc:Subject=K\xc3\xb6ln\n-XMP-dc:Title=A title\n"
            "-XMP-iptcExt:PersonInImage=Anna\n-XMP-iptcExt:PersonInImage=Bob\n"))
        return wxString();
    const auto r = testsupport::Exiftool({"-@", args, path});
    return r.exitCode == 0 ? path : wxString();
}

wxString MakePlainPng() {
    const wxString path = testsupport::MakeTempDir("png") + "/plain.png";
    return testsupport::MakeImage(path, 64, 48, "blue") ? path : wxString();
}

wxArrayString RealAnswer(const wxString& file, std::initializer_list<const char*> extra) {
    std::vector<wxString> args;
    for (const char* e : extra) args.push_back(e);
    args.push_back("-g1");
    args.push_back("-s");
    args.push_back(file);
    const auto r = testsupport::Exiftool(args);
    wxArrayString lines;
    // A failed run returns without the ready line, so it differs from a successful run with no
    // output, which gives one line.
    if (r.exitCode != 0) return lines;
    for (const wxString& l : r.out) {
        if (!l.empty()) lines.Add(l);  // the bridge drops empty lines too
    }
    lines.Add("{ready55}");
    return lines;
}

int IndexOf(const wxArrayString& lines, const wxString& line) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == line) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace metatest

namespace metatest {

wxString MakeJpegWithTwoComments() {
    const wxString path = testsupport::MakeTempDir("dups") + "/two comments.jpg";
    if (!testsupport::MakeImage(path, 32, 24, "green")) return wxString();
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same path is written again below.
    in.close();
    if (data.size() < 4) return wxString();
    auto com = [](const std::string& text) {
        // The segment length counts its own two bytes but not the marker, high byte first: "first"
        // gives 5 + 2 = 7, stored as 00 07. Two bytes limit the text to 65,533 bytes.
        const size_t len = text.size() + 2;
        return std::string("\xff\xfe", 2) + static_cast<char>(len >> 8) +
               static_cast<char>(len & 0xff) + text;
    };
    // Right after the start-of-image marker: two comment segments.
    const std::string out = data.substr(0, 2) + com("first") + com("second") + data.substr(2);
    return testsupport::WriteFile(path, out) ? path : wxString();
}

}  // namespace metatest
