// Speed and memory of the main frame's browser, each figure printed beside
// its reference measured in the same run and the ratio of the two:
//
//   switch   selecting a row until its pages are filled, against the raw
//            stay-open round trip for the same image (a 2000x1333 JPEG and
//            a JPEG with about 80 KB of metadata); target 2x + 10 ms.
//   down     the Down key held for 100 rows at 20 ms a key (queued to the
//            list from a thread): the time from the last key to the last
//            row's pages; target 0.5 s.
//   big      a 12000x9000 JPEG to its fitted picture, time and peak memory,
//            against one toolkit decode and one scale; targets 1.3x, 1.5x.
//   listing  50,000 (and 25,000) files listed, against `ls -l` on the same
//            folder, and the memory the listing keeps; targets 2x, 15 MB.
//
//   frame_bench [switch|down|big|listing ...]   (under xvfb-run; needs
//   /usr/bin/exiftool)
#include "BenchCommon.h"

#include "browser/FilesListView.h"
#include "browser/MyScrolledImageComponent.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <atomic>
#include <thread>
#include <sys/stat.h>

// Reaches the frame's protected controls.
struct MyFrameTestPeer {
    static FilesListCtrl* List(MyFrame* f) { return f->m_listCtrlFiles; }
    static MyScrolledImageComponent* View(MyFrame* f) { return f->m_imageComponent; }
    static wxPropertyGridManager* AllPage(MyFrame* f) { return f->m_pgMgrMetaAll; }
};
using Peer = MyFrameTestPeer;

namespace {

using namespace bench;

MyFrame* g_frame = nullptr;
std::string g_dir;

// Handles what is pending (main() keeps an event loop active).
void Pump() { wxYield(); }

// Pumps events until pred() holds; false after `ms`.
bool PumpUntil(const std::function<bool()>& pred, double ms = 30000) {
    const double end = Now() + ms;
    while (!pred()) {
        if (Now() > end) return false;
        Pump();
        wxMilliSleep(1);
    }
    return true;
}

// Starts a new peak of the resident set.
void ResetPeak() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

bool PagesFilledFor(const wxString& path) {
    return g_frame->m_wsSelectedFileName == path && Peer::AllPage(g_frame)->GetPageCount() > 0;
}

long RowOf(const wxString& name) { return fileslist::FindRowByExactName(Peer::List(g_frame), name); }

void SelectRow(long row) {
    Peer::List(g_frame)->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// A folder of its own for each measurement.
std::string Folder(const std::string& name) {
    const std::string d = g_dir + "/" + name;
    mkdir(d.c_str(), 0700);
    return d;
}

void SaveJpeg(const std::string& path, int w, int h, unsigned shade) {
    wxImage img(w, h, false);
    unsigned char* p = img.GetData();
    // A picture with detail, so that decoding is real work.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = static_cast<unsigned char>((x * 7 + shade) ^ (y * 3));
            p[1] = static_cast<unsigned char>((y * 5 + shade * 3) ^ x);
            p[2] = static_cast<unsigned char>((x + y) * 2 + shade);
        }
    img.SetOption(wxIMAGE_OPTION_QUALITY, 85);
    img.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_JPEG);
}

// ---- switch ----

void BenchSwitch(int rounds) {
    const std::string d = Folder("switch");
    const std::string a = d + "/a.jpg", b = d + "/b.jpg", meta = d + "/meta.jpg", meta2 = d + "/meta2.jpg";
    SaveJpeg(a, 2000, 1333, 1);
    SaveJpeg(b, 2000, 1333, 2);
    SaveJpeg(meta, 640, 480, 3);
    {
        std::ofstream f(d + "/args.txt");
        f << "-overwrite_original\n";
        for (int i = 0; i < 900; ++i) f << "-XMP-dc:Subject=subject " << std::string(70, 'x') << " " << i << "\n";
    }
    Run({kExe, "-q", "-@", d + "/args.txt", meta});
    Run({"/bin/cp", meta, meta2});
    g_frame->DisplayDirContent(wxString::FromUTF8(d.c_str()) + "/");

    {
        const double t0 = Now();
        for (int i = 0; i < 50; ++i) Pump();
        printf("\n(one pass of the event loop with nothing to do: %.2f ms)", (Now() - t0) / 50);
    }
    RawChild raw;
    raw.Start();
    printf("\n[switch] from the row's selection to its pages filled (median of %d)\n", rounds);
    printf("%-10s %8s %10s %10s %8s %10s %8s %12s\n", "image", "answer", "raw ms", "switch ms", "ratio", "bound ms",
           "target", "painted ms");
    for (const auto& [name, x, y] :
         {std::tuple<const char*, std::string, std::string>{"2000x1333", a, b}, {"80KB meta", meta, meta2}}) {
        const wxString wx = wxString::FromUTF8(x.c_str()), wy = wxString::FromUTF8(y.c_str());
        size_t bytes = 0;
        for (int i = 0; i < 3; ++i) bytes = raw.RoundTrip(x);
        std::vector<double> tr, ts, tp;
        for (int i = 0; i < rounds; ++i) {
            // Interleaved, so that both see the same machine load.
            const wxString target = i % 2 ? wx : wy;
            const std::string file = i % 2 ? x : y;
            double t0 = Now();
            raw.RoundTrip(file);
            tr.push_back(Now() - t0);
            const long row = RowOf(wxFileName(target).GetFullName());
            t0 = Now();
            SelectRow(row);
            // The frame's own pending events first (the row's load is one), so
            // that the time ends when the pages are filled, not when they and
            // the picture are painted.
            const double end = t0 + 30000;
            while (!PagesFilledFor(target) && Now() < end) {
                static_cast<wxEvtHandler*>(g_frame)->ProcessPendingEvents();
                if (!PagesFilledFor(target)) Pump();
            }
            ts.push_back(Now() - t0);
            // ... and until the program is idle again, with everything painted.
            while (wxTheApp->Pending() || Peer::View(g_frame)->IsLoading()) Pump();
            Pump();
            tp.push_back(Now() - t0);
            PumpUntil([] { return false; }, 30);  // let the picture settle before the next switch
        }
        const double r = Median(tr), s = Median(ts);
        printf("%-10s %7zuB %10.1f %10.1f %8.2f %10.1f %8s %12.1f\n", name, bytes, r, s, s / r, 2 * r + 10,
               s <= 2 * r + 10 ? "met" : "MISSED", Median(tp));
    }
    printf("(switch: selection to pages filled; ratio: switch / raw; the bound is 2 x raw + 10 ms;\n"
           " painted: until the program is idle again with the picture shown)\n");
    raw.Stop();
}

// ---- down ----

void BenchDown() {
    const std::string d = Folder("down");
    constexpr int rows = 100;
    for (int i = 0; i <= rows + 5; ++i) {
        char name[64];
        snprintf(name, sizeof name, "/img%03d.jpg", i);
        SaveJpeg(d + name, 1600, 1067, i);
    }
    g_frame->DisplayDirContent(wxString::FromUTF8(d.c_str()) + "/");
    wxListCtrl* list = Peer::List(g_frame);
    // Rows stand in the order the file system gives them: from row 1 (the
    // first file) down 100 rows.
    const long first = 1;
    SelectRow(first);
    const wxString firstPath = wxString::FromUTF8((d + "/").c_str()) + list->GetItemText(first);
    PumpUntil([&] { return PagesFilledFor(firstPath); });
    // The keys: a thread queues one key a 20 ms, as the display does while
    // the program is busy, to the list's row window (the child that is not
    // its header), where the list handles its arrow keys.
    wxWindow* rows_ = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (!rows_ || child->GetSize().y > rows_->GetSize().y) rows_ = child;
    list->SetFocus();
    const double t0 = Now();
    std::atomic<double> lastKey{0};
    std::atomic<bool> done{false};
    std::thread keys([rows_, &lastKey, &done] {
        for (int i = 0; i < rows; ++i) {
            if (i) wxMilliSleep(20);
            auto* e = new wxKeyEvent(wxEVT_CHAR);
            e->m_keyCode = WXK_DOWN;
            e->SetEventObject(rows_);
            wxQueueEvent(rows_, e);
            lastKey = Now();
        }
        done = true;
    });
    PumpUntil([&] { return done.load(); }, 120000);
    keys.join();
    const double keysEnd = lastKey;
    const wxString last = wxString::FromUTF8((d + "/").c_str()) + list->GetItemText(first + rows);
    const bool ok = PumpUntil([&] { return PagesFilledFor(last); }, 90000);
    const double filled = Now();
    printf("\n[down] 100 Down keys at 20 ms a key (keys took %.0f ms)\n", keysEnd - t0);
    printf("last key to last row's pages: %.0f ms  (target 500 ms: %s)%s\n", filled - keysEnd,
           ok && filled - keysEnd <= 500 ? "met" : "MISSED", ok ? "" : "  [last row never shown]");
    const long sel = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    printf("selected row at the end: %ld (%s), started at %ld\n", sel,
           sel >= 0 ? list->GetItemText(sel).utf8_string().c_str() : "none", first);
}

// ---- big ----

void BenchBig() {
    const std::string d = Folder("big");
    const std::string file = d + "/big.jpg";
    SaveJpeg(file, 12000, 9000, 5);
    const wxString path = wxString::FromUTF8(file.c_str());
    g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = true;
    g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = false;
    MyScrolledImageComponent* view = Peer::View(g_frame);
    const int viewH = view->GetSize().y;

    // The reference: one decode, one scale to the view's height, a bitmap.
    const long rssRef = StatusKb(getpid(), "VmRSS:");
    ResetPeak();
    double t0 = Now();
    {
        wxImage img;
        img.LoadFile(path, wxBITMAP_TYPE_JPEG);
        const int w = static_cast<int>(img.GetWidth() * (double)viewH / img.GetHeight());
        wxBitmap bmp(img.Scale(w, viewH, wxIMAGE_QUALITY_HIGH));
    }
    const double tRef = Now() - t0;
    const long peakRef = StatusKb(getpid(), "VmHWM:") - rssRef;

    g_frame->ClearImageAndMetadata();
    g_frame->DisplayDirContent(wxString::FromUTF8(d.c_str()) + "/");
    PumpUntil([] { return false; }, 200);
    const long rssFrame = StatusKb(getpid(), "VmRSS:");
    ResetPeak();
    t0 = Now();
    SelectRow(RowOf("big.jpg"));
    const bool ok = PumpUntil([&] {
        const wxBitmap& b = view->GetShownBitmap();
        return view->HasLoadedImage() && view->GetImage().GetWidth() == 12000 && b.IsOk() &&
               std::abs(b.GetHeight() - view->GetSize().y) <= 2 && PagesFilledFor(path);
    }, 120000);
    const double tFrame = Now() - t0;
    const long peakFrame = StatusKb(getpid(), "VmHWM:") - rssFrame;
    printf("\n[big] 12000x9000 JPEG to the fitted picture%s\n", ok ? "" : "  [never fitted]");
    printf("%-8s %12s %12s %8s %8s\n", "", "frame", "reference", "ratio", "target");
    printf("%-8s %10.0fms %10.0fms %8.2f %8s\n", "time", tFrame, tRef, tFrame / tRef, tFrame <= 1.3 * tRef ? "met" : "MISSED");
    printf("%-8s %10.0fMB %10.0fMB %8.2f %8s\n", "peak", peakFrame / 1024.0, peakRef / 1024.0,
           (double)peakFrame / peakRef, peakFrame <= 1.5 * peakRef ? "met" : "MISSED");
    g_frame->ClearImageAndMetadata();
}

// ---- listing ----

std::string MakeManyFiles(int n) {
    const std::string d = Folder("files" + std::to_string(n));
    static const char* const ext[] = {".jpg", ".png", ".tif", ".txt", ".JPG", ".mie", ".dat", ""};
    for (int i = 0; i < n; ++i) {
        char name[64];
        snprintf(name, sizeof name, "/file%06d%s", i, ext[i % 8]);
        const int fd = open((d + name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        if (fd >= 0) {
            if (i % 3 && write(fd, name, strlen(name)) < 0) perror("write");
            close(fd);
        }
    }
    return d;
}

double TimeLs(const std::string& d) {
    const char* argv[] = {"/bin/ls", "-l", d.c_str(), nullptr};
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

void BenchListing() {
    printf("\n[listing] DisplayDirContent against ls -l (median of 3)\n");
    printf("%-7s %10s %10s %8s %8s %12s %8s\n", "files", "list ms", "ls -l ms", "ratio", "target", "grew MB", "target");
    const std::string empty = Folder("empty");
    for (int n : {50000, 25000}) {
        const std::string d = MakeManyFiles(n);
        const wxString wd = wxString::FromUTF8(d.c_str()) + "/";
        TimeLs(d);  // warm the file system's caches for both
        // What the first listing of the folder keeps, against the empty one.
        g_frame->DisplayDirContent(wxString::FromUTF8(empty.c_str()) + "/");
        Pump();
        const long before = StatusKb(getpid(), "VmRSS:");
        g_frame->DisplayDirContent(wd);
        Pump();
        const long after = StatusKb(getpid(), "VmRSS:");
        std::vector<double> tl, tw;
        for (int i = 0; i < 3; ++i) {
            tl.push_back(TimeLs(d));
            const double t0 = Now();
            g_frame->DisplayDirContent(wd);
            Pump();  // the list shows its rows
            tw.push_back(Now() - t0);
        }
        const double l = Median(tl), w = Median(tw);
        const double kept = (after - before) / 1024.0;
        printf("%-7d %10.0f %10.0f %8.2f %8s %12.1f %8s\n", n, w, l, w / l, w <= 2 * l ? "met" : "MISSED", kept,
               kept <= 15 ? "met" : "MISSED");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> what;
    for (int i = 1; i < argc; ++i) what.push_back(argv[i]);
    if (what.empty()) what = {"switch", "down", "big", "listing"};

    char tmpl[] = "/tmp/frame-bench-XXXXXX";
    g_dir = mkdtemp(tmpl);
    for (const char* sub : {"/home", "/home/.config", "/tmp"}) mkdir((g_dir + sub).c_str(), 0700);
    setenv("HOME", (g_dir + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_dir + "/home/.config").c_str(), 1);
    setenv("TMPDIR", (g_dir + "/tmp").c_str(), 1);
    SetMessageBoxHook([](const MessageBoxRequest& r) {
        fprintf(stderr, "box: %s\n", r.message.utf8_string().c_str());
        return wxOK;
    });

    int one = 1;
    char* args[] = {argv[0], nullptr};
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(one, args)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);  // not the frame's message records
    wxInitAllImageHandlers();
    FillIniPrefDefaults(g_iniPrefs);
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = kExe;
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;

    wxString command;
    wxProcess* child = wxGetApp().StartExiftoolChild(kExe, command);
    if (!child) {
        fprintf(stderr, "cannot start %s\n", kExe);
        return 2;
    }
    wxGetApp().m_pProcess = child;
    wxEventLoopGuarantor loop;
    g_frame = new MyFrame(nullptr, command, child, nullptr);
    wxGetApp().m_pFrame = g_frame;
    wxGetApp().SetTopWindow(g_frame);
    g_frame->SetSize(1400, 900);
    g_frame->Show();
    PumpUntil([] { return g_frame->m_bStarted; }, 10000);
    PumpUntil([] { return false; }, 300);

    printf("load average at the start: %.1f on %ld cores\n", LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    for (const std::string& w : what) {
        if (w == "switch") BenchSwitch(20);
        else if (w == "down") BenchDown();
        else if (w == "big") BenchBig();
        else if (w == "listing") BenchListing();
        fflush(stdout);
    }
    printf("load average at the end: %.1f\n", LoadAverage());

    g_frame->Destroy();
    PumpUntil([] { return false; }, 200);
    wxGetApp().m_pFrame = nullptr;
    wxEntryCleanup();
    Run({"/bin/rm", "-rf", g_dir});
    return 0;
}
