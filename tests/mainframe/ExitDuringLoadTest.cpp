// The built program started, given a big image to load and ended, again
// and again at different moments: Exit while the image loads, and the
// display going away before the program reaches it or while it runs. Each
// run must end by itself with an exit status, never by a signal of the
// toolkit aborting it (the trap of a box made without a display).
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const wxString kExe = WXQVO_EXE_PATH;

// Starts `argv` with the environment plus `extra` (a value "-" removes the
// variable), standard input empty and both outputs into `outPath`.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra,
            const std::string& outPath) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const size_t eq = kv.find('=');
        if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : extra) {
        if (v == "-")
            env.erase(k);
        else
            env[k] = v;
    }
    std::vector<std::string> envText;
    for (const auto& [k, v] : env) envText.push_back(k + "=" + v);
    std::vector<char*> envp, args;
    for (std::string& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (std::string& s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits up to `ms` for `pid` to end; its wait status, or -1 (then it has
// been killed).
int WaitForEnd(pid_t pid, int ms) {
    wxStopWatch sw;
    int status = 0;
    while (sw.Time() < ms) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0 && errno != EINTR) return -1;
        wxMilliSleep(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Kills the program at the end of a cycle that did not see it end.
struct EndsWithTheCycle {
    pid_t pid;
    ~EndsWithTheCycle() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

std::string Describe(int status) {
    if (status == -1) return "did not end in time";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// A home of a new user: the data files an installation puts there, a
// preferences file without the start-up tip and update check, and `image`
// as the image opened last (the chooser offers it).
std::string NewHome(const wxString& image = wxString()) {
    const wxString home = testsupport::MakeTempDir("home");
    const wxString data = home + "/.config/wxQVO";
    wxFileName::Mkdir(data, 0700, wxPATH_MKDIR_FULL);
    for (const char* name : {"wxQVO-Tips.txt", "wxQvo-License.txt", "wxQvoLang.INI", "wxQvoCategories.txt"})
        wxCopyFile(wxString(WXQVO_SOURCE_DIR) + "/resources/data/" + name, data + "/" + name);
    testsupport::WriteFile(data + "/wxQVO.ini",
                           "PrefVersion=3\n[TipOfDay]\nShow=0\n[Check4Update]\nWanted=0\n"
                           "[MainFrame]\nx=0\ny=0\nw=1200\nh=760\n[LastImageFile]\nPath=" +
                               image.utf8_string() + "\n");
    return home.utf8_string();
}

std::map<std::string, std::string> EnvFor(const std::string& home, const std::string& display) {
    return {{"HOME", home}, {"XDG_CONFIG_HOME", home + "/.config"}, {"TMPDIR", home},
            {"DISPLAY", display.empty() ? "-" : display}};
}

testsupport::RunResult Xdo(const std::vector<wxString>& args) {
    std::vector<wxString> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return testsupport::Run(argv);
}


// The shown windows of `pid` whose name matches `pattern`.
wxArrayString Windows(pid_t pid, const wxString& pattern) {
    return Xdo({"search", "--onlyvisible", "--pid", wxString::Format("%d", int(pid)), "--name", pattern}).out;
}

template <class Pred>
bool WaitFor(Pred pred, int ms) {
    wxStopWatch sw;
    while (sw.Time() < ms) {
        if (pred()) return true;
        wxMilliSleep(20);
    }
    return pred();
}

const wxString& BigImage() {
    static wxString path;
    if (path.empty()) {
        path = testsupport::MakeTempDir("big") + "/big.jpg";
        testsupport::Run({"/usr/bin/convert", "-size", "12000x9000", "gradient:red-blue", "-quality", "85", path});
    }
    return path;
}

}  // namespace

TEST(ExitDuringLoad, ADisplayThatIsNotThereEndsTheProgramWithAStatusNeverATrap) {
    // A display no server serves: the toolkit cannot start, and the box
    // telling so could not be made without a display, which used to abort
    // the program. (A server of our own that is stopped is no such display:
    // another test's server may take its number at once; none takes this one.)
    const std::string home = NewHome(), out = home + "/output.txt";
    const pid_t pid = Spawn({kExe.utf8_string()}, EnvFor(home, ":65000"), out);
    ASSERT_GT(pid, 0);
    EndsWithTheCycle guard{pid};
    const int status = WaitForEnd(pid, 30000);
    const wxString output = testsupport::ReadFile(out);
    ASSERT_NE(status, -1) << output;
    EXPECT_TRUE(WIFEXITED(status)) << Describe(status) << "\n" << output;
    EXPECT_NE(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.Find("Gtk-ERROR"), wxNOT_FOUND) << output;
    EXPECT_NE(output.Find("Unable to initialize GTK+"), wxNOT_FOUND) << output;
}

TEST(ExitDuringLoad, ExitWhileABigImageLoadsEndsCleanlyAndKeepsTheSession) {
    const wxString image = BigImage();
    ASSERT_TRUE(wxFileName::FileExists(image));
    wxString display;
    ASSERT_TRUE(wxGetEnv("DISPLAY", &display));
    // Exit at once after the chooser closed, early in the decode, late in
    // it, and while the picture is being shown.
    const int delaysMs[] = {0, 250, 700, 1500};
    for (int delay : delaysMs) {
        SCOPED_TRACE(testing::Message() << "Exit " << delay << " ms after the chooser closed");
        const std::string home = NewHome(image), out = home + "/output.txt";
        const pid_t pid = Spawn({kExe.utf8_string()}, EnvFor(home, display.utf8_string()), out);
        ASSERT_GT(pid, 0);
        EndsWithTheCycle guard{pid};
        wxString main;
        ASSERT_TRUE(WaitFor(
            [&] {
                const wxArrayString found = Windows(pid, "^wxQVO - ");
                if (!found.empty()) main = found[0];
                return !main.empty();
            },
            20000))
            << testsupport::ReadFile(out);
        wxMilliSleep(1500);  // its deferred start-up
        Xdo({"windowfocus", "--sync", main});
        Xdo({"key", "alt+o"});
        ASSERT_TRUE(WaitFor([&] { return !Windows(pid, "^Choose a file").empty(); }, 10000));
        // It offers the image opened last, in a folder of its own: once it
        // has read the folder, Return opens it and its window goes.
        wxMilliSleep(1000);
        const wxArrayString chooser = Windows(pid, "^Choose a file");
        Xdo({"key", "Return"});
        ASSERT_TRUE(WaitFor([&] { return Windows(pid, "^Choose a file").size() < chooser.size(); }, 10000));
        wxMilliSleep(delay);
        // The keys go to the main window (no window manager gives it the
        // focus back when the chooser closes).
        Xdo({"windowfocus", main});
        Xdo({"key", "alt+F4"});  // File > Exit's accelerator
        const int status = WaitForEnd(pid, 30000);
        const wxString output = testsupport::ReadFile(out);
        ASSERT_NE(status, -1) << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status) << "\n" << output;
        EXPECT_EQ(output.Find("Gtk-ERROR"), wxNOT_FOUND) << output;
        EXPECT_EQ(output.Find("Gtk-CRITICAL"), wxNOT_FOUND) << output;
        // The session was stored as on a normal Exit.
        EXPECT_NE(testsupport::ReadFile(home + "/.config/wxQVO/wxQVO.ini").Find(image), wxNOT_FOUND);
    }
}
