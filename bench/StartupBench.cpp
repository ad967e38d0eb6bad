// Start-up: the time from starting wxQVO to its main window being visible
// and the program idle, against a minimal toolkit program linked with the
// same libraries (bench/minimal_wx), measured the same way in the same run;
// and the web-view helper processes the program has started meanwhile
// (there should be none until the HTML page is shown).
//
//   startup_bench WXQVO MINIMAL [rounds]      (under xvfb-run; needs xdotool)
#include "BenchCommon.h"

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

using namespace bench;

namespace {

// The command output of a short run.
std::string Output(const std::vector<std::string>& argv) {
    int p[2];
    if (pipe(p)) return {};
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, p[0]);
    pid_t pid;
    std::string out;
    if (posix_spawn(&pid, a[0], &fa, nullptr, a.data(), environ) == 0) {
        close(p[1]);
        char buf[4096];
        ssize_t n;
        while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, n);
        int st;
        waitpid(pid, &st, 0);
    } else {
        close(p[1]);
    }
    close(p[0]);
    posix_spawn_file_actions_destroy(&fa);
    return out;
}

// CPU time (clock ticks) of a process; -1 when it is gone.
long CpuTicks(pid_t pid) {
    const std::vector<std::string> f = ProcStat(pid);
    if (f.size() <= 15) return -1;
    return std::atol(f[14].c_str()) + std::atol(f[15].c_str());
}

// The parent of a process; 0 when it is gone.
pid_t ParentOf(pid_t pid) {
    const std::vector<std::string> f = ProcStat(pid);
    return f.size() > 4 ? std::atoi(f[4].c_str()) : 0;
}

// Processes below `root` whose name holds "WebKit", and their resident size.
int WebProcesses(pid_t root, long* rssKb) {
    int n = 0;
    *rssKb = 0;
    DIR* d = opendir("/proc");
    while (dirent* e = d ? readdir(d) : nullptr) {
        const pid_t pid = std::atoi(e->d_name);
        if (pid <= 0) continue;
        bool below = false;
        for (pid_t p = ParentOf(pid); p > 1; p = ParentOf(p))
            if (p == root) { below = true; break; }
        if (!below) continue;
        std::ifstream c("/proc/" + std::to_string(pid) + "/comm");
        std::string comm;
        std::getline(c, comm);
        if (comm.find("WebKit") == std::string::npos) continue;
        ++n;
        *rssKb += StatusKb(pid, "VmRSS:");
    }
    if (d) closedir(d);
    return n;
}

struct Start {
    double visible = 0, idle = 0;
    int web = 0;
    long webKb = 0;
};

// Starts `exe` in `home`, waits for a visible window of its own and then for
// 60 ms without CPU use; ends it with SIGTERM.
Start Measure(const std::string& exe, const std::string& home) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    Start r;
    const double t0 = Now();
    posix_spawn(&pid, argv[0], &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    const std::string spid = std::to_string(pid);
    while (Now() - t0 < 60000) {
        if (!Output({"/usr/bin/xdotool", "search", "--onlyvisible", "--pid", spid, "--name", "^wxQVO - "}).empty())
            break;
        usleep(2000);
    }
    r.visible = Now() - t0;
    // Idle: no CPU time used for 60 ms (a tick is 10 ms).
    long last = CpuTicks(pid);
    double quietSince = Now();
    while (Now() - t0 < 60000) {
        usleep(5000);
        const long now = CpuTicks(pid);
        if (now != last) {
            last = now;
            quietSince = Now();
        } else if (Now() - quietSince >= 60) {
            break;
        }
    }
    r.idle = quietSince - t0;
    usleep(1500000);  // time for a web view to have started its helpers
    r.web = WebProcesses(pid, &r.webKb);
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) return r;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    int st;
    waitpid(pid, &st, 0);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: startup_bench WXQVO MINIMAL [rounds]\n");
        return 2;
    }
    const std::string exe = argv[1], minimal = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    char tmpl[] = "/tmp/startup-bench-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string home = dir + "/home", mhome = dir + "/mhome";
    for (const std::string& d : {home, home + "/.config", home + "/.config/wxQVO", mhome})
        mkdir(d.c_str(), 0700);
    // A user who has started the program before: ExifTool's path is known;
    // no tip, no update check.
    {
        std::ofstream f(home + "/.config/wxQVO/wxQVO.ini");
        f << "PrefVersion=3\n[Exiftool]\nPath=/usr/bin/exiftool\n[TipOfDay]\nShow=0\n[Check4Update]\nWanted=0\n";
    }
    // The data files a set-up puts in place, so that no box asks for them.
    for (const char* name : {"wxQVO-Tips.txt", "wxQvo-License.txt", "wxQvoCategories.txt", "wxQvoLang.INI"})
        Run({"/bin/cp", std::string(WXQVO_SOURCE_DIR) + "/resources/data/" + name, home + "/.config/wxQVO/"});
    Measure(exe, home);  // the first start writes its files
    Measure(minimal, mhome);

    printf("load average at the start: %.1f on %ld cores\n", LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    std::vector<double> pv, pi, mv, mi;
    Start last;
    for (int i = 0; i < rounds; ++i) {
        last = Measure(exe, home);
        pv.push_back(last.visible);
        pi.push_back(last.idle);
        const Start m = Measure(minimal, mhome);
        mv.push_back(m.visible);
        mi.push_back(m.idle);
    }
    printf("[start-up] median of %d\n", rounds);
    printf("%-14s %10s %10s %8s %8s\n", "", "wxQVO ms", "minimal ms", "ratio", "target");
    printf("%-14s %10.0f %10.0f %8.2f %8s\n", "visible", Median(pv), Median(mv), Median(pv) / Median(mv), "");
    printf("%-14s %10.0f %10.0f %8.2f %8s\n", "visible, idle", Median(pi), Median(mi), Median(pi) / Median(mi),
           Median(pi) <= 1.5 * Median(mi) ? "met" : "MISSED");
    printf("web-view processes after start-up: %d (%.0f MB)  %s\n", last.web, last.webKb / 1024.0,
           last.web == 0 ? "met" : "MISSED");
    printf("load average at the end: %.1f\n", LoadAverage());
    Run({"/bin/rm", "-rf", dir});
    return 0;
}
