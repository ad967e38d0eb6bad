// Start-up: the time from starting wxQVO to its main window being visible
// and the program idle, against the program's own window built empty
// without its logic (bench/frame_shell), measured the same way in the same
// run; a bare toolkit frame (bench/minimal_wx) is shown beside them. Two
// starts: an empty one, and one whose last place is a folder of 105 images,
// whose extra cost (the GUI thread's CPU time from the window's mapping
// until the program and its ExifTool have settled, against the empty
// start's) is set against listing that folder and loading one of its
// images. Also the web-view helper processes the program has started
// meanwhile (there should be none until the HTML page is shown).
//
//   startup_bench [WXQVO [SHELL [MINIMAL]]] [rounds] [--short]
//   (under xvfb-run.) The programs default to those of this build; 15
//   rounds by default. --short: one round, figures printed but not judged.
#include "BenchCommon.h"

#include <wx/image.h>
#include <wx/init.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>

using namespace bench;

namespace {

// True when the display shows a top-level window of process `pid` whose
// title starts with "wxQVO - ". Asked of the X server directly, without
// starting a process per look, so that the moment of mapping is seen within
// a fraction of a millisecond.
bool ShowsWindow(Display* x, pid_t pid) {
    const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False), nameAtom = XInternAtom(x, "_NET_WM_NAME", False),
               utf8 = XInternAtom(x, "UTF8_STRING", False);
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &root, &parent, &kids, &n)) return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, kids[i], &a) || a.map_state != IsViewable) continue;
        auto property = [&](Atom name, Atom type) {
            Atom got;
            int format;
            unsigned long count = 0, after;
            unsigned char* data = nullptr;
            std::string value;
            if (XGetWindowProperty(x, kids[i], name, 0, 64, False, type, &got, &format, &count, &after, &data) ==
                    Success &&
                data) {
                if (format == 32 && count == 1)
                    value = std::to_string(*reinterpret_cast<unsigned long*>(data));
                else if (format == 8)
                    value.assign(reinterpret_cast<char*>(data), count);
            }
            if (data) XFree(data);
            return value;
        };
        found = property(pidAtom, XA_CARDINAL) == std::to_string(pid) &&
                property(nameAtom, utf8).rfind("wxQVO - ", 0) == 0;
    }
    if (kids) XFree(kids);
    return found;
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

// The processes below `root` (its children, theirs, ...), and with
// `withRoot` `root` itself.
std::vector<pid_t> Descendants(pid_t root, bool withRoot) {
    std::vector<pid_t> found;
    DIR* d = opendir("/proc");
    while (dirent* e = d ? readdir(d) : nullptr) {
        const pid_t pid = std::atoi(e->d_name);
        if (pid <= 0) continue;
        bool below = withRoot && pid == root;
        for (pid_t p = ParentOf(pid); !below && p > 1; p = ParentOf(p)) below = p == root;
        if (below) found.push_back(pid);
    }
    if (d) closedir(d);
    return found;
}

// Processes below `root` whose name holds "WebKit", and their resident size.
int WebProcesses(pid_t root, long* rssKb) {
    int n = 0;
    *rssKb = 0;
    for (const pid_t pid : Descendants(root, false)) {
        std::ifstream c("/proc/" + std::to_string(pid) + "/comm");
        std::string comm;
        std::getline(c, comm);
        if (comm.find("WebKit") == std::string::npos) continue;
        ++n;
        *rssKb += StatusKb(pid, "VmRSS:");
    }
    return n;
}

// The CPU time of one thread, in ms, to the nanosecond; -1 when it is gone.
double ThreadCpuMs(pid_t pid, pid_t tid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat");
    unsigned long long ns = 0;
    return f >> ns ? ns / 1e6 : -1;
}

// The CPU time of the live threads of `root` and of its descendants, in ms.
double TreeCpuMs(pid_t root) {
    double ms = 0;
    for (const pid_t pid : Descendants(root, true)) {
        DIR* t = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
        while (dirent* te = t ? readdir(t) : nullptr)
            if (const pid_t tid = std::atoi(te->d_name); tid > 0) ms += std::max(0.0, ThreadCpuMs(pid, tid));
        if (t) closedir(t);
    }
    return ms;
}

struct Start {
    double visible = 0, idle = 0;
    long cpuTicks = 0;  // its own CPU time until idle
    // Its GUI thread's CPU time from the window's mapping until it and its
    // children are quiet.
    double guiAfterVisible = 0;
    int web = -1;       // not counted
    long webKb = 0;
};

// Starts `exe` in `home`, waits for a visible window of its own and then for
// 60 ms without CPU use; with `countWeb`, counts its web-view helpers a
// while later; ends it with SIGTERM.
Start Measure(const std::string& exe, const std::string& home, bool countWeb = false) {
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
    Display* x = XOpenDisplay(nullptr);
    while (x && Now() - t0 < 60000 && !ShowsWindow(x, pid)) usleep(200);
    if (x) XCloseDisplay(x);
    r.visible = Now() - t0;
    // Read at once: the deferred start-up (where a remembered folder is
    // opened) waits for the window's first drawing and three more idle
    // events, tens of ms after the window is mapped.
    const double guiAtVisible = ThreadCpuMs(pid, pid);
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
    r.cpuTicks = last;
    // The GUI thread's share, read once the program and its ExifTool have
    // settled: a wait costs no CPU time, so waiting longer changes nothing,
    // while work that follows a short pause (the ExifTool child's answer)
    // is still counted.
    double tree = TreeCpuMs(pid);
    quietSince = Now();
    while (Now() - t0 < 60000 && Now() - quietSince < 250) {
        usleep(5000);
        const double now = TreeCpuMs(pid);
        if (now - tree > 0.5) quietSince = Now();
        tree = now;
    }
    r.guiAfterVisible = ThreadCpuMs(pid, pid) - guiAtVisible;
    if (countWeb) {
        usleep(1500000);  // time for a web view to have started its helpers
        r.web = WebProcesses(pid, &r.webKb);
    }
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

// A user's folder of `n` photographs (one picture, copied).
void MakePhotoFolder(const std::string& dir, int n) {
    mkdir(dir.c_str(), 0700);
    const std::string first = dir + "/img000.jpg";
    Run({"/usr/bin/convert", "-size", "1600x1067", "gradient:#3060a0-#e0c080", "-quality", "85", first});
    for (int i = 1; i < n; ++i) {
        char name[32];
        snprintf(name, sizeof name, "/img%03d.jpg", i);
        Run({"/bin/cp", first, dir + name});
    }
}

// A home of a user who has started the program before: ExifTool's path is
// known; no tip, no update check; `lastPlace` (when given) is the place the
// program was left at.
void MakeHome(const std::string& home, const std::string& lastPlace) {
    for (const std::string& d : {home, home + "/.config", home + "/.config/wxQVO"}) mkdir(d.c_str(), 0700);
    {
        std::ofstream f(home + "/.config/wxQVO/wxQVO.ini");
        f << "PrefVersion=3\n[Exiftool]\nPath=/usr/bin/exiftool\n[TipOfDay]\nShow=0\n[Check4Update]\nWanted=0\n";
        if (!lastPlace.empty()) f << "[LastImageFile]\nPath=" << lastPlace << "\n";
    }
    // The data files a set-up puts in place, so that no box asks for them.
    for (const char* name : {"wxQVO-Tips.txt", "wxQvo-License.txt", "wxQvoCategories.txt", "wxQvoLang.INI"})
        Run({"/bin/cp", std::string(WXQVO_SOURCE_DIR) + "/resources/data/" + name, home + "/.config/wxQVO/"});
}

// The time of loading one image as a viewer does: one decode of the file
// and one query on a bare stay-open ExifTool.
double TimeImageLoad(const std::string& file, RawChild& raw) {
    const double t0 = Now();
    wxImage image;
    image.LoadFile(wxString::FromUTF8(file.c_str()), wxBITMAP_TYPE_JPEG);
    raw.RoundTrip(file);
    return Now() - t0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> exes;
    int rounds = 15;
    bool shortRun = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--short")
            shortRun = true;
        else if (a.find('/') != std::string::npos)
            exes.push_back(a);
        else if (std::atoi(a.c_str()) > 0)
            rounds = std::atoi(a.c_str());
        else {
            fprintf(stderr, "usage: startup_bench [WXQVO [SHELL [MINIMAL]]] [rounds] [--short]\n");
            return 2;
        }
    }
    if (shortRun) rounds = 1;
    wxInitializer toolkitBase;
    wxInitAllImageHandlers();
    const std::string bin = WXQVO_BENCH_BIN_DIR;
    const std::string exe = exes.size() > 0 ? exes[0] : bin + "/wxQVO";
    const std::string shell = exes.size() > 1 ? exes[1] : bin + "/bench/frame_shell";
    const std::string minimal = exes.size() > 2 ? exes[2] : bin + "/bench/minimal_wx";
    const auto verdict = [shortRun](bool met) { return shortRun ? "-" : met ? "met" : "MISSED"; };

    // The photographs' folder as a user keeps it, a few levels below "/" in
    // folders of a few entries each: the folder tree lists every folder on
    // the way, and a shared /tmp holds whatever other programs left there
    // (hundreds of entries on a busy machine).
    char varTmpl[] = "/var/tmp/startup-bench-XXXXXX", tmpTmpl[] = "/tmp/startup-bench-XXXXXX";
    const char* made = mkdtemp(varTmpl);
    if (!made) made = mkdtemp(tmpTmpl);
    if (!made) {
        perror("mkdtemp");
        return 2;
    }
    const std::string dir = made;
    const std::string home = dir + "/home", fhome = dir + "/fhome", shome = dir + "/shome", mhome = dir + "/mhome";
    const std::string photos = dir + "/photos";
    const int photoCount = shortRun ? 10 : 105;
    MakePhotoFolder(photos, photoCount);
    MakeHome(home, "");
    MakeHome(fhome, photos);
    for (const std::string& d : {shome, mhome}) mkdir(d.c_str(), 0700);
    // The first starts write their files.
    Measure(exe, home);
    Measure(exe, fhome);
    Measure(shell, shome);
    Measure(minimal, mhome);

    printf("load average at the start: %.1f on %ld cores\n", LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    std::vector<double> pv, pi, pc, pa, fv, fi, fc, fa, sv, si, sc, mv, mi, ls, load;
    RawChild raw;
    raw.Start();
    TimeImageLoad(photos + "/img000.jpg", raw);
    Start last;
    const double tick = 1000.0 / sysconf(_SC_CLK_TCK);
    for (int i = 0; i < rounds; ++i) {
        // Interleaved, so that all see the same machine load.
        last = Measure(exe, home, i == rounds - 1);
        pv.push_back(last.visible);
        pi.push_back(last.idle);
        pc.push_back(last.cpuTicks * tick);
        pa.push_back(last.guiAfterVisible);
        const Start s = Measure(shell, shome);
        sv.push_back(s.visible);
        si.push_back(s.idle);
        sc.push_back(s.cpuTicks * tick);
        const Start f = Measure(exe, fhome);
        fv.push_back(f.visible);
        fi.push_back(f.idle);
        fc.push_back(f.cpuTicks * tick);
        fa.push_back(f.guiAfterVisible);
        const Start m = Measure(minimal, mhome);
        mv.push_back(m.visible);
        mi.push_back(m.idle);
        ls.push_back(TimeLs(photos));
        load.push_back(TimeImageLoad(photos + "/img000.jpg", raw));
    }
    raw.Stop();
    const double refIdle = Median(si);
    printf("[start-up] median of %d; reference: the program's window built empty without its logic\n", rounds);
    printf("%-24s %10s %10s %10s %8s %8s %12s\n", "", "visible ms", "idle ms", "CPU ms", "ratio", "target",
           "bare frame");
    printf("%-24s %10.0f %10.0f %10.0f %8s %8s %10.0fms\n", "reference (empty window)", Median(sv), refIdle,
           Median(sc), "", "", Median(mi));
    printf("%-24s %10.0f %10.0f %10.0f %8.2f %8s\n", "wxQVO, empty start", Median(pv), Median(pi), Median(pc),
           Median(pi) / refIdle, verdict(Median(pi) <= 1.3 * refIdle));
    char label[64];
    snprintf(label, sizeof label, "wxQVO, folder of %d", photoCount);
    printf("%-24s %10.0f %10.0f %10.0f %8.2f %8s\n", label, Median(fv), Median(fi), Median(fc), Median(fi) / refIdle,
           "");
    // What the remembered folder adds, against listing it (ls -l) and
    // loading one of its images. Judged on the GUI thread's CPU time from
    // the window's mapping on, which holds the deferred start-up where the
    // folder is opened: the time to idle, and the whole start's CPU time,
    // vary between rounds by several times the allowance (the spread is
    // printed).
    const double extra = Median(fa) - Median(pa), allowed = Median(ls) + Median(load);
    const auto [fiMin, fiMax] = std::minmax_element(fi.begin(), fi.end());
    printf("the remembered folder adds %.1f ms of GUI-thread CPU time after the window is mapped\n"
           "(%.1f ms against %.1f ms; the whole start: %+.0f ms to idle, idle %.0f-%.0f ms between rounds)\n"
           "against %.1f ms for listing it (ls -l, %.1f ms) and loading one of its images\n"
           "(one decode and one raw query, %.1f ms): ratio %.2f  %s\n",
           extra, Median(fa), Median(pa), Median(fi) - Median(pi), *fiMin, *fiMax, allowed, Median(ls),
           Median(load), extra / allowed, verdict(extra <= allowed));
    printf("(ratio: idle / the reference's idle; target 1.3x for the empty start)\n");
    printf("web-view processes after start-up: %d (%.0f MB)  %s\n", last.web, last.webKb / 1024.0,
           verdict(last.web == 0));
    printf("load average at the end: %.1f\n", LoadAverage());
    Run({"/bin/rm", "-rf", dir});
    return 0;
}
