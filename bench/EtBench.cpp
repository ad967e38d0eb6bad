// Times, on the same images: (a) a stay-open round trip of the metadata
// query's arguments written and read by hand, (b) the bridge's request and
// read up to the complete answer, (c) a one-shot ExifTool run. Prints the
// medians and the ratios b/a and c/b, for a small JPEG and for an image
// whose answer is larger than a pipe holds. Fails (exit status 1) when an
// answer is incomplete or a run does not end well.
//
//   et_bench [--short] [rounds]   (under xvfb-run: the one-shot runs wait in
//   the toolkit's event loop; needs /usr/bin/exiftool and /usr/bin/convert)
#include "BenchArgs.h"
#include "BenchCommon.h"
#include "exiftool/EtChildProcess.h"
#include "exiftool/EtRunOnce.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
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
    bool ok;  // every answer complete, every run ended with status 0
};

Result Measure(const std::string& file, int rounds, int warmUps, int onceRuns) {
    Result r{};
    r.ok = true;
    RawChild raw;
    if (!raw.Start()) {
        fprintf(stderr, "cannot start %s\n", kExe);
        std::exit(1);
    }
    auto* child = new EtChildProcess;
    if (child->Start(EtChildProcess::StayOpenArgv(kExe)) <= 0) {
        fprintf(stderr, "the bridge cannot start %s\n", kExe);
        std::exit(1);
    }
    // Warm both children up (ExifTool loads its modules on first use).
    for (int i = 0; i < warmUps; ++i) {
        raw.RoundTrip(file);
        Query(*child, file);
    }
    std::vector<double> ta, tb, tc;
    for (int i = 0; i < rounds; ++i) {
        // Interleaved, so both see the same machine load.
        double t0 = Now();
        r.bytes = raw.RoundTrip(file);
        ta.push_back(Now() - t0);
        if (r.bytes == 0) {
            fprintf(stderr, "the raw round trip failed\n");
            r.ok = false;
        }
        t0 = Now();
        EtAnswer ans = Query(*child, file);
        tb.push_back(Now() - t0);
        if (!ans.IsComplete()) {
            fprintf(stderr, "incomplete answer from the bridge\n");
            r.ok = false;
        }
    }
    for (int i = 0; i < onceRuns; ++i) {
        const double t0 = Now();
        const EtRunResult once = EtRunOnce({kExe, "-g1", "-s", wxString::FromUTF8(file.c_str())});
        tc.push_back(Now() - t0);
        if (once.status != EtRunResult::Exited || once.exitCode != 0 || once.out.empty()) {
            fprintf(stderr, "the one-shot run failed (status %d, exit code %ld)\n", int(once.status),
                    once.exitCode);
            r.ok = false;
        }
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
    const Args args = ParseArgs(argc, argv);
    const int rounds = args.isShort ? 1 : !args.rest.empty() ? std::max(1, std::atoi(args.rest[0].c_str())) : 100;
    // The bridge waits for its children in the toolkit's event loop, as the
    // program does: a GUI application, not a console one.
    int one = 1;
    char* toolkitArgs[] = {argv[0], nullptr};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(one, toolkitArgs)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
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

    printf("%s: medians of %d rounds (a is the reference of b, b the reference of c)\n",
           args.isShort ? "short run" : "full run", rounds);
    printf("%-10s %8s %10s %10s %10s %7s %7s\n", "image", "answer", "a raw ms", "b query ms", "c once ms",
           "b/a", "c/b");
    bool ok = true;
    for (const auto& [name, file] : {std::pair<const char*, std::string>{"small", small}, {"large", large}}) {
        const Result r = args.isShort ? Measure(file, 1, 1, 1) : Measure(file, rounds, 3, std::max(5, rounds / 5));
        printf("%-10s %7zuB %10.2f %10.2f %10.2f %7.2f %7.1f\n", name, r.bytes, r.a, r.b, r.c, r.b / r.a,
               r.c / r.b);
        ok = ok && r.ok;
    }
    Run({"/bin/rm", "-rf", dir});
    wxEntryCleanup();
    return ok ? 0 : 1;
}
