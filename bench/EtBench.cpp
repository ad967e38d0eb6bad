// Times, on the same images: (a) a stay-open round trip of the metadata
// query's arguments written and read by hand, (b) the bridge's request and
// read up to the complete answer, (c) a one-shot ExifTool run. Prints the
// medians and the ratios b/a and c/b, for a small JPEG and for an image
// whose answer is larger than a pipe holds.
//
//   et_bench [rounds]      (needs /usr/bin/exiftool and /usr/bin/convert)
#include "BenchClock.h"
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

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* kExe = "/usr/bin/exiftool";

using bench::Median;
using bench::Now;

int Run(const std::vector<std::string>& argv) {
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), environ) != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The hand-written child: stdin, stdout and stderr on pipes, nothing else.
struct RawChild {
    pid_t pid = -1;
    int in = -1, out = -1, err = -1;
    bool Start() {
        int pi[2], po[2], pe[2];
        if (pipe(pi) || pipe(po) || pipe(pe)) return false;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, pi[0], 0);
        posix_spawn_file_actions_adddup2(&fa, po[1], 1);
        posix_spawn_file_actions_adddup2(&fa, pe[1], 2);
        for (int fd : {pi[0], pi[1], po[0], po[1], pe[0], pe[1]}) posix_spawn_file_actions_addclose(&fa, fd);
        char* argv[] = {const_cast<char*>(kExe), const_cast<char*>("-stay_open"), const_cast<char*>("1"),
                        const_cast<char*>("-@"), const_cast<char*>("-"), nullptr};
        const int rc = posix_spawn(&pid, kExe, &fa, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&fa);
        close(pi[0]);
        close(po[1]);
        close(pe[1]);
        in = pi[1];
        out = po[0];
        err = pe[0];
        return rc == 0;
    }
    // Writes the request and reads until "{ready55}\n" ends stdout and
    // "55\n" ends stderr; returns the bytes of stdout.
    size_t RoundTrip(const std::string& file) {
        const std::string req = "-g1\n-s\n" + file + "\n-echo4\n55\n-execute55\n";
        if (write(in, req.data(), req.size()) != static_cast<ssize_t>(req.size())) return 0;
        std::string o, e;
        bool od = false, ed = false;
        char buf[65536];
        while (!od || !ed) {
            pollfd p[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
            poll(p, 2, 30000);
            if (p[0].revents) {
                const ssize_t n = read(out, buf, sizeof buf);
                if (n <= 0) return 0;
                o.append(buf, n);
                od = o.size() >= 10 && o.compare(o.size() - 10, 10, "{ready55}\n") == 0;
            }
            if (p[1].revents) {
                const ssize_t n = read(err, buf, sizeof buf);
                if (n <= 0) return 0;
                e.append(buf, n);
                ed = e.size() >= 3 && e.compare(e.size() - 3, 3, "55\n") == 0;
            }
        }
        return o.size();
    }
    void Stop() {
        const char stop[] = "-stay_open\n0\n-execute00\n";
        if (write(in, stop, sizeof stop - 1) < 0) perror("write");
        close(in);
        int st;
        waitpid(pid, &st, 0);
        close(out);
        close(err);
    }
};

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
