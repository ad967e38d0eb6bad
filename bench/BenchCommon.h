// Pieces the benchmarks share beside their clock: a plain process run, a
// hand-written stay-open ExifTool child (the reference every bridge timing
// is measured against) and the few /proc figures they print.
#pragma once

#include "BenchClock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

inline const char* kExe = "/usr/bin/exiftool";

inline int Run(const std::vector<std::string>& argv) {
    std::vector<char*> a;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, a[0], nullptr, nullptr, a.data(), environ) != 0) return -1;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// The wall time in seconds of `ls -l` on a folder, its output thrown away:
// the reference for what listing the folder costs.
inline double TimeLs(const std::string& dir) {
    const char* argv[] = {"/bin/ls", "-l", dir.c_str(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const double t0 = Now();
    posix_spawn(&pid, argv[0], &fa, nullptr, const_cast<char**>(argv), environ);
    int st;
    waitpid(pid, &st, 0);
    posix_spawn_file_actions_destroy(&fa);
    return Now() - t0;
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

// The load average of the last minute; 0 when it cannot be read.
inline double LoadAverage() {
    std::ifstream f("/proc/loadavg");
    double l = 0;
    f >> l;
    return l;
}

// The figure of the `key` line (with its colon, e.g. "VmRSS:") of
// /proc/PID/status, in kB; 0 when the process or the line is missing.
inline long StatusKb(pid_t pid, const char* key) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    const size_t n = strlen(key);
    std::string line;
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return 0;
}

// The fields of /proc/PID/stat numbered as in proc(5): [3] the state, [4]
// the parent, [14] and [15] the user and system CPU ticks; [0] to [2] are
// left empty (the name in parentheses may hold spaces). Empty when the
// process is gone.
inline std::vector<std::string> ProcStat(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = s.rfind(')');
    if (close == std::string::npos) return {};
    std::vector<std::string> fields(3);
    std::istringstream in(s.substr(close + 1));
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

}  // namespace bench
