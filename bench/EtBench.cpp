// Times, on the same images: (a) a stay-open round trip of the metadata
// query's arguments written and read by hand, (b) the bridge's request and
// read up to the complete answer, (c) a one-shot ExifTool run. Prints the
// medians and the ratios b/a and c/b, for a small JPEG and for an image
// whose answer is larger than a pipe holds.
//
//   et_bench [rounds]      (needs /usr/bin/exiftool and /usr/bin/convert)
#include "BenchCommon.h"
#include "exiftool/EtChildProcess.h"
#include "exiftool/EtRunOnce.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace bench;

// What MyFrame::QueryImageMetadata does with the child: drain, one write per
// line group, then the read up to the complete answer.
EtAnswer Query(EtChildProcess& child, const std::string& file) {
    child.Drain();
    for (const char* part : {"-g1\n", "-s\n"}) child.WriteBytes(part);
    child.WriteBytes(file + "\n");
    child.WriteBytes("-echo4\n55\n");
    child.WriteBytes("-execute55\n");
    return child.ReadAnswer("55", true);
}

struct Result {
    double a, b, c;
    size_t bytes;
};

Result Measure(const std::string& file, int rounds) {
    Result r{};
    RawChild raw;
    if (!raw.Start()) {
        fprintf(stderr, "cannot start %s\n", kExe);
        std::exit(1);
    }
    auto* child = new EtChildProcess;
    child->Start(EtChildProcess::StayOpenArgv(kExe));
    // Warm both children up (ExifTool loads its modules on first use).
    for (int i = 0; i < 3; ++i) {
        raw.RoundTrip(file);
        Query(*child, file);
    }
    std::vector<double> ta, tb, tc;
    for (int i = 0; i < rounds; ++i) {
        // Interleaved, so both see the same machine load.
        double t0 = Now();
        r.bytes = raw.RoundTrip(file);
        ta.push_back(Now() - t0);
        t0 = Now();
        EtAnswer ans = Query(*child, file);
        tb.push_back(Now() - t0);
        if (!ans.IsComplete()) fprintf(stderr, "incomplete answer\n");
    }
    for (int i = 0; i < std::max(5, rounds / 5); ++i) {
        const double t0 = Now();
        EtRunOnce({kExe, "-g1", "-s", wxString::FromUTF8(file.c_str())});
        tc.push_back(Now() - t0);
    }
    raw.Stop();
    child->Stop();
    r.a = Median(ta);
    r.b = Median(tb);
    r.c = Median(tc);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    wxInitializer init;
    if (!init.IsOk()) return 1;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    char tmpl[] = "/tmp/et-bench-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string small = dir + "/small.jpg", large = dir + "/large.jpg";
    Run({"/usr/bin/convert", "-size", "64x48", "xc:red", small});
    Run({kExe, "-q", "-overwrite_original", "-Artist=Ann Example", "-IPTC:Keywords=alpha",
         "-XMP-dc:Title=A title", small});
    Run({"/usr/bin/convert", "-size", "64x48", "xc:blue", large});
    {
        std::ofstream f(dir + "/args.txt");
        f << "-overwrite_original\n";
        for (int i = 0; i < 800; ++i)
            f << "-XMP-dc:Subject=Z\xc3\xbcrich \xe6\x97\xa5\xe6\x9c\xac " << std::string(80, 'x') << " " << i << "\n";
    }
    Run({kExe, "-q", "-@", dir + "/args.txt", large});

    printf("%-10s %8s %10s %10s %10s %7s %7s\n", "image", "answer", "a raw ms", "b query ms", "c once ms",
           "b/a", "c/b");
    for (const auto& [name, file] : {std::pair<const char*, std::string>{"small", small}, {"large", large}}) {
        const Result r = Measure(file, rounds);
        printf("%-10s %7zuB %10.2f %10.2f %10.2f %7.2f %7.1f\n", name, r.bytes, r.a, r.b, r.c, r.b / r.a,
               r.c / r.b);
    }
    Run({"/bin/rm", "-rf", dir});
    return 0;
}
