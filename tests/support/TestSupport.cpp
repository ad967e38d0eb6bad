/*
 * Implements the helpers of the test programs around one private folder, whose path is kept in
 * g_root. SetUpPrivateEnvironment creates it and points the environment into it, MakeTempDir hands
 * out folders below it, and TearDownPrivateEnvironment removes it, so set-up has to come first.
 * Outside programs run either through the toolkit, with their output split into lines, or through
 * a plain fork and pipe where exact bytes matter. Message boxes end up in one shared recorder,
 * which supplies the answers.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>
#include <wx/init.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/defs.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {
namespace {
// Path of the private folder; empty before set-up, when set-up failed and after a removal.
std::string g_root;

void SetEnv(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

// Collects all bytes before splitting them, so a UTF-8 character that falls across two reads is
// still decoded whole. A null stream gives no lines.
wxArrayString ReadLines(wxInputStream* in) {
    wxArrayString lines;
    if (!in) return lines;
    std::string all;
    char buf[4096];
    while (true) {
        in->Read(buf, sizeof buf);
        size_t n = in->LastRead();
        if (n == 0) break;
        all.append(buf, n);
    }
    std::istringstream ss(all);
    std::string line;
    while (std::getline(ss, line)) {
        // Drops the CR of a CR LF line end, so "a\r\nb" gives "a" and "b".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.Add(wxString::FromUTF8(line.c_str()));
    }
    return lines;
}
}  // namespace

bool ListingTestsOnly() { return GTEST_FLAG_GET(list_tests); }

bool StartToolkitWith(wxApp* app, int& argc, char** argv) {
    SetUpPrivateEnvironment();
    SetMessageBoxHook([](const MessageBoxRequest& r) { return Boxes().Answer(r); });
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return false;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    return true;
}

std::string SetUpPrivateEnvironment() {
    // TMPDIR has to be read before it is overwritten below; unset or empty means /tmp.
    const char* base = getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/wxqvo-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable copy with its own
    // terminating zero. When it fails, the environment stays as it was.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return {};
    g_root = buf.data();
    // Parents stand before their children in this list, because mkdir makes one level at a time.
    for (const char* sub : {"/home", "/home/.config", "/home/.local", "/home/.local/share",
                            "/home/.cache", "/tmp"})
        mkdir((g_root + sub).c_str(), 0700);
    SetEnv("HOME", g_root + "/home");
    SetEnv("XDG_CONFIG_HOME", g_root + "/home/.config");
    SetEnv("XDG_DATA_HOME", g_root + "/home/.local/share");
    SetEnv("XDG_CACHE_HOME", g_root + "/home/.cache");
    SetEnv("TMPDIR", g_root + "/tmp");
    return g_root;
}

void TearDownPrivateEnvironment() {
    // The variable keeps the folder for a look afterwards, whatever its value, even an empty one.
    // The test for an empty root keeps the recursive removal from running without a folder of its
    // own.
    if (g_root.empty() || getenv("WXQVO_KEEP_TEST_DIR")) return;
    wxFileName::Rmdir(wxString::FromUTF8(g_root.c_str()), wxPATH_RMDIR_RECURSIVE);
    g_root.clear();
}

wxString TestRoot() { return wxString::FromUTF8(g_root.c_str()); }

wxString MakeTempDir(const wxString& hint) {
    // One counter serves all hints: "base" and then "elsewhere" give base1 and elsewhere2. The
    // loop passes over names that are already taken.
    static int counter = 0;
    wxString dir;
    do {
        dir = TestRoot() + "/" + hint + wxString::Format("%d", ++counter);
    } while (wxFileName::DirExists(dir));
    wxFileName::Mkdir(dir, 0700, wxPATH_MKDIR_FULL);
    return dir;
}

RunResult Run(const std::vector<wxString>& argv) {
    RunResult r;
    if (argv.empty()) return r;
    std::vector<const wchar_t*> args;
    for (const auto& a : argv) args.push_back(a.wc_str());
    // wxExecute finds the end of the arguments by this null entry.
    args.push_back(nullptr);
    wxProcess proc;
    proc.Redirect();
    // Synchronous runs with redirection buffer both streams while waiting.
    long rc = wxExecute(args.data(), wxEXEC_SYNC | wxEXEC_NODISABLE, &proc);
    // A program that could not be started gives -1, the same value as the default returned for an
    // empty argument vector.
    r.exitCode = static_cast<int>(rc);
    r.out = ReadLines(proc.GetInputStream());
    r.err = ReadLines(proc.GetErrorStream());
    return r;
}

RunResult Exiftool(const std::vector<wxString>& args) {
    std::vector<wxString> argv{"/usr/bin/exiftool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv);
}

bool MakeImage(const wxString& path, int width, int height, const wxString& colour) {
    RunResult r = Run({"/usr/bin/convert", "-size", wxString::Format("%dx%d", width, height),
                       "xc:" + colour, path});
    // Success needs the file as well as a zero exit code.
    return r.exitCode == 0 && wxFileName::FileExists(path);
}

void PumpEvents(int ms) {
    // Tests call this outside a running event loop; the guarantor provides one for the duration if
    // there is none.
    wxEventLoopGuarantor guard;
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    // The condition comes last, so events are handled at least once even when ms is 0.
    do {
        wxYield();
        wxMilliSleep(2);
    } while (wxGetLocalTimeMillis() < end);
}

bool WriteFile(const wxString& path, const std::string& text) {
    std::ofstream f(path.utf8_string(), std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

wxString ReadFile(const wxString& path) {
    std::ifstream f(path.utf8_string(), std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return wxString::FromUTF8(ss.str().c_str());
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    rlimit rl {};
    if (getrlimit(RLIMIT_FSIZE, &rl) != 0) return;
    m_oldSoft = rl.rlim_cur;
    // Ignored before the limit is lowered, since the default action of SIGXFSZ ends the process.
    // An ignored signal stays ignored in programs started meanwhile.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    m_signalSet = true;
    // Lowers the soft limit and leaves the hard one, because an unprivileged process could not
    // raise a hard limit again.
    rl.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &rl) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    // The limit is lifted before the signal handling comes back. The current values are read again
    // so that the hard limit goes back in unchanged.
    if (m_active) {
        rlimit rl {};
        getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = m_oldSoft;
        setrlimit(RLIMIT_FSIZE, &rl);
    }
    // Has its own flag because the handler may have been replaced even though setting the limit
    // failed.
    if (m_signalSet) std::signal(SIGXFSZ, m_oldHandler);
}

int BoxRecorder::Answer(const MessageBoxRequest& r) {
    seen.push_back(r);
    fprintf(stderr, "[message box] %s: %s\n", r.caption.utf8_string().c_str(),
            r.message.utf8_string().c_str());
    // A queued answer is returned as it is, without a check that the box has such a button.
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    return (r.style & wxYES_NO) ? wxYES : wxOK;
}

// Does not use Run, which splits the output into lines and decodes it, and so would change binary
// values.
std::string ExiftoolRaw(const wxString& path, const wxString& tag) {
    const char* exe = "/usr/bin/exiftool";
    int fds[2];
    if (pipe(fds) != 0) return {};
    const std::string t = ("-" + tag).utf8_string();
    const std::string p = std::string(path.fn_str());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        execl(exe, exe, "-b", t.c_str(), p.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the child without running the exit handlers
        // and buffer flushes it inherited from the test program.
        _exit(127);
    }
    // While the parent holds the write end open, the read loop below would not see the end of the
    // output.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Reaps the child. Its status is not passed on, so a caller sees a failure only through what
    // was, or was not, printed.
    waitpid(pid, &status, 0);
    return out;
}

wxString ClipboardText() {
    // Closes the clipboard again on leaving the function, on each of the return paths.
    wxClipboardLocker lock;
    if (!lock) return "<closed>";
    wxTextDataObject data;
    return wxTheClipboard->GetData(data) ? data.GetText() : wxString("<none>");
}

void SetClipboardText(const wxString& text) {
    wxClipboardLocker lock;
    // The clipboard takes over the data object and deletes it, so it must come from new and not be
    // kept here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

wxImage WindowPicture(wxWindow* win) {
    wxClientDC dc(win);
    const wxSize size = win->GetClientSize();
    wxBitmap bmp(size);
    wxMemoryDC mem(bmp);
    mem.Blit(0, 0, size.x, size.y, &dc, 0, 0);
    // The bitmap has to be released from the memory DC before it is converted.
    mem.SelectObject(wxNullBitmap);
    return bmp.ConvertToImage();
}

BoxRecorder& Boxes() {
    // Created at the first call and shared by the whole process, so boxes and unused answers of
    // one test are still there for the next unless Clear is called.
    static BoxRecorder recorder;
    return recorder;
}

}  // namespace testsupport
