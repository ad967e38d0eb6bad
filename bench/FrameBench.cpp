// Speed and memory of the main frame's browser, each figure printed beside
// its reference measured in the same run and the ratio of the two:
//
//   switch   a real Down or Up key press in the file list until the next
//            row's pages are filled, against the raw stay-open round trip
//            for the same image (a 2000x1333 JPEG and a JPEG with about
//            80 KB of metadata); target 2x + 10 ms.
//   write    a real click on the Workspace page's Write button until the
//            pages show the rewritten file, against a one-shot
//            `exiftool -Tag=value` of the same change plus one raw query;
//            target 1.5x.
//   down     the Down key held for 100 rows at 20 ms a key (queued to the
//            list from a thread): the time from the last key to the last
//            row's pages; target 0.5 s.
//   big      a 12000x9000 JPEG to its fitted picture, time and peak memory,
//            against one toolkit decode and one scale; targets 1.3x, 1.5x.
//   listing  50,000 (and 25,000) files listed, against `ls -l` on the same
//            folder, and the memory the listing keeps; targets 2x, 15 MB.
//
//   frame_bench [--short] [switch|write|down|big|listing ...]   (under
//   xvfb-run; needs /usr/bin/exiftool). --short: one round on small inputs,
//   figures printed but not judged; the exit status tells only whether every
//   measurement ran to its end.
#include "BenchCommon.h"

#include "browser/FilesListView.h"
#include "browser/MyScrolledImageComponent.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menuitem.h>
#include <wx/propgrid/manager.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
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
    static wxPropertyGridManager* Workspace(MyFrame* f) { return f->m_pgMgrMetaWorkspace; }
    static wxAuiNotebook* MainBook(MyFrame* f) { return f->m_auiBookMetadataMain; }
    static wxWindow* WorkspacePage(MyFrame* f) { return f->m_panelWorkspacePage; }
    static wxButton* WriteButton(MyFrame* f) { return f->m_buttonWsWrite; }
    static int WorkDepth(MyFrame* f) { return f->m_workDepth; }
};
using Peer = MyFrameTestPeer;

namespace {

using namespace bench;

MyFrame* g_frame = nullptr;
std::string g_dir;
bool g_short = false;   // one round, small inputs, no figure judged
bool g_failed = false;  // a measurement did not run to its end

// The word beside a figure: judged only in a full run.
const char* Verdict(bool met) { return g_short ? "-" : met ? "met" : "MISSED"; }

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

// Runs the program's own event loop, as it runs for a user, until `done()`
// holds when the loop is between two events and the frame is not inside
// one of its handlers, and then, with `painted`, until a metadata grid on
// the screen is painted; returns the time `done()` first held (0 after
// `ms`) and sets `*painted` to the time of that paint (0 if none came).
// The test is made before every event the loop hands out, so the time is
// that of the first event after the work that made it true.
double RunLoopUntil(const std::function<bool()>& done, double ms = 30000, double* painted = nullptr) {
    struct Watch : wxEventFilter {
        const std::function<bool()>& done;
        bool waitForPaint;
        wxGUIEventLoop loop;
        double hit = 0, paint = 0;
        Watch(const std::function<bool()>& d, bool p) : done(d), waitForPaint(p) {}
        int FilterEvent(wxEvent& e) override {
            if (!hit && Peer::WorkDepth(g_frame) == 0 && done()) {
                hit = Now();
                if (!waitForPaint) loop.ScheduleExit();
            }
            if (hit && !paint && waitForPaint && e.GetEventType() == wxEVT_PAINT) {
                auto* grid = wxDynamicCast(e.GetEventObject(), wxPropertyGrid);
                if (grid && grid->IsShownOnScreen()) {
                    paint = Now();
                    loop.ScheduleExit();
                }
            }
            return Event_Skip;
        }
    } watch(done, painted != nullptr);
    if (painted) *painted = 0;
    if (done() && !painted) return Now();
    wxEvtHandler::AddFilter(&watch);
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { watch.loop.ScheduleExit(); });
    limit.StartOnce(static_cast<int>(ms));
    // Events come at least this often, so that a state reached without a
    // further event is seen too.
    wxTimer tick;
    tick.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
    tick.Start(5);
    watch.loop.Run();
    tick.Stop();
    limit.Stop();
    wxEvtHandler::RemoveFilter(&watch);
    if (painted) *painted = watch.paint;
    return watch.hit;
}

// Starts a new peak of the resident set.
void ResetPeak() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// The pages show the file: the All page holds the answer about it.
bool PagesFilledFor(const wxString& path) {
    if (g_frame->m_wsSelectedFileName != path) return false;
    wxPropertyGridManager* all = Peer::AllPage(g_frame);
    if (all->GetPageCount() == 0) return false;
    wxPGProperty* name = all->GetPage(0)->GetPropertyByName("System:FileName");
    return name && name->GetValueAsString() == wxFileName(path).GetFullName();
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

// The last place the user's action reached: a real key press or a mouse
// click through the display server (XTest), as a user makes them.
// One simulator for the whole run: making one opens a connection to the
// display, which takes longer than what is measured.
wxUIActionSimulator& Sim() {
    static wxUIActionSimulator sim;
    return sim;
}

void ClickAt(wxWindow* w, const wxPoint& inClient) {
    Sim().MouseMove(w->ClientToScreen(inClient));
    Sim().MouseClick();
}

// A real click on a row of the file list (which gives the list the focus).
// Each click lands elsewhere on its row than the one before, so that two
// close in time are not taken for a double click.
bool ClickRow(long row) {
    static int clicks = 0;
    wxListCtrl* list = Peer::List(g_frame);
    wxRect r;
    if (!list->GetItemRect(row, r)) return false;
    ClickAt(list, r.GetPosition() + wxPoint(20 + 30 * (clicks++ % 4), r.height / 2));
    return PumpUntil([&] { return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == row; }, 5000);
}

// Until the program is idle again, with the picture shown.
void Settle() {
    PumpUntil([] { return !wxTheApp->Pending() && !Peer::View(g_frame)->IsLoading(); }, 30000);
    Pump();
}

void BenchSwitch(int rounds) {
    const int w = g_short ? 640 : 2000, h = g_short ? 427 : 1333, subjects = g_short ? 50 : 900;
    struct Pair {
        const char* label;
        std::string dir, x, y;
    };
    std::vector<Pair> pairs;
    {
        const std::string d = Folder("switch-big");
        pairs.push_back({"big", d, d + "/a.jpg", d + "/b.jpg"});
        SaveJpeg(pairs.back().x, w, h, 1);
        SaveJpeg(pairs.back().y, w, h, 2);
    }
    {
        const std::string d = Folder("switch-meta");
        pairs.push_back({"80KB meta", d, d + "/meta.jpg", d + "/meta2.jpg"});
        SaveJpeg(pairs.back().x, 640, 480, 3);
        const std::string args = g_dir + "/subjects.txt";
        std::ofstream f(args);
        f << "-overwrite_original\n";
        for (int i = 0; i < subjects; ++i) f << "-XMP-dc:Subject=subject " << std::string(70, 'x') << " " << i << "\n";
        f.close();
        Run({kExe, "-q", "-@", args, pairs.back().x});
        Run({"/bin/cp", pairs.back().x, pairs.back().y});
    }
    pairs[0].label = g_short ? "640x427" : "2000x1333";
    pairs[1].label = g_short ? "50 subj." : "80KB meta";

    RawChild raw;
    raw.Start();
    printf("\n[switch] from a real Down/Up key press in the file list to the next row's pages filled"
           " (median of %d)\n", rounds);
    printf("%-10s %8s %10s %10s %8s %10s %8s %10s %12s\n", "image", "answer", "raw ms", "key ms", "ratio",
           "bound ms", "target", "shown ms", "painted ms");
    g_frame->Raise();
    for (const Pair& p : pairs) {
        g_frame->DisplayDirContent(wxString::FromUTF8(p.dir.c_str()) + "/");
        Settle();
        // The two files stand in rows 1 and 2 (under ".."), in the order the
        // file system lists them.
        wxListCtrl* list = Peer::List(g_frame);
        const wxString first = wxString::FromUTF8((p.dir + "/").c_str()) + list->GetItemText(1);
        const wxString second = wxString::FromUTF8((p.dir + "/").c_str()) + list->GetItemText(2);
        const bool clicked = ClickRow(1);
        if (!clicked || !PumpUntil([&] { return PagesFilledFor(first); })) {
            printf("%-10s  [the first row could not be opened with a click: %s]\n", p.label,
                   clicked ? "its pages never came" : "it was not selected");
            g_failed = true;
            continue;
        }
        Settle();
        size_t bytes = 0;
        for (int i = 0; i < 3; ++i) bytes = raw.RoundTrip(p.x);
        std::vector<double> tr, tk, tg, tp;
        bool ok = true;
        for (int i = 0; i < rounds && ok; ++i) {
            // Down to the second row, Up back to the first; the raw round
            // trip on the same file just before, so that both see the same
            // machine load.
            const bool down = i % 2 == 0;
            const wxString target = down ? second : first;
            double t0 = Now();
            raw.RoundTrip(std::string(target.fn_str()));
            tr.push_back(Now() - t0);
            t0 = Now();
            // The program acts on the key's press; it is let go once measured.
            const int key = down ? WXK_DOWN : WXK_UP;
            Sim().KeyDown(key);
            double shown = 0;
            const double filled = RunLoopUntil([&] { return PagesFilledFor(target); }, 30000, &shown);
            ok = filled > 0;
            tk.push_back(filled - t0);
            tg.push_back(shown > 0 ? shown - t0 : 0);
            Sim().KeyUp(key);
            Settle();
            tp.push_back(Now() - t0);
            // Keys pressed one by one, a fifth of a second apart (a held key is
            // "down" below).
            PumpUntil([] { return false; }, 200);
        }
        if (!ok) {
            printf("%-10s  [a key press never showed the next row's pages]\n", p.label);
            g_failed = true;
            continue;
        }
        const double r = Median(tr), k = Median(tk);
        printf("%-10s %7zuB %10.1f %10.1f %8.2f %10.1f %8s %10.1f %12.1f\n", p.label, bytes, r, k, k / r,
               2 * r + 10, Verdict(k <= 2 * r + 10), Median(tg), Median(tp));
    }
    printf("(key: from the key press to the pages filled; raw: the same query on a bare stay-open\n"
           " ExifTool; ratio: key / raw; the bound is 2 x raw + 10 ms; shown: until the metadata page\n"
           " in front is painted; painted: until the program is idle again with the picture shown)\n");
    raw.Stop();
}

// ---- write ----

void BenchWrite(int rounds) {
    const std::string d = Folder("write");
    const std::string file = d + "/w.jpg", ref = g_dir + "/ref.jpg";
    SaveJpeg(file, g_short ? 640 : 2000, g_short ? 427 : 1333, 7);
    Run({kExe, "-q", "-overwrite_original", "-XMP-dc:Title=start", "-XMP-dc:Subject=one", file});
    Run({"/bin/cp", file, ref});
    const wxString path = wxString::FromUTF8(file.c_str());

    // A workspace of one editable row, the Workspace page in front, and no
    // backup copies (so the one-shot reference writes the same way).
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = "Title";
    e.m_sEtTagName.m_wsName = "Title";
    e.m_sEtParentGroup.m_wsName = "XMP-dc";
    e.m_sEntryTypeString.m_wsName = "String";
    e.m_sListOrTree.m_wsName = "L";
    e.m_bEditable = true;
    g_workspaceEntries.assign(1, e);
    g_frame->UpdateMainWorkspace();
    if (wxMenuItem* item = g_frame->m_menuItemNoBackup) item->Check(true);
    wxAuiNotebook* book = Peer::MainBook(g_frame);
    book->SetSelection(book->GetPageIndex(Peer::WorkspacePage(g_frame)));

    g_frame->DisplayDirContent(wxString::FromUTF8(d.c_str()) + "/");
    Settle();
    if (!ClickRow(RowOf("w.jpg")) || !PumpUntil([&] { return PagesFilledFor(path); })) {
        printf("\n[write] the image could not be opened with a click\n");
        g_failed = true;
        return;
    }
    Settle();
    wxButton* button = Peer::WriteButton(g_frame);
    PumpUntil([&] { return button->IsShownOnScreen(); }, 5000);
    wxPropertyGrid* grid = Peer::Workspace(g_frame)->GetGrid();
    const auto titleRow = [] {
        return g_frame->m_pgPageWorkspace ? g_frame->m_pgPageWorkspace->GetPropertyByName("Title") : nullptr;
    };

    RawChild raw;
    raw.Start();
    raw.RoundTrip(ref);
    std::vector<double> tw, to, tq;
    bool ok = true;
    for (int i = 0; i < rounds && ok; ++i) {
        const std::string value = "round " + std::to_string(i);
        // The reference: the same change by a one-shot run, then one query.
        double t0 = Now();
        Run({kExe, "-q", "-overwrite_original", "-XMP-dc:Title=" + value, ref});
        to.push_back(Now() - t0);
        t0 = Now();
        raw.RoundTrip(ref);
        tq.push_back(Now() - t0);

        wxPGProperty* row = titleRow();
        if (!row) {
            ok = false;
            break;
        }
        grid->ChangePropertyValue(row, wxString(value));
        // The button acts when it is let go. The simulator waits a while
        // after sending that, and the program cannot take the event before
        // it returns: the clock starts there (or, had the program handled
        // it meanwhile, when it was sent).
        Sim().MouseMove(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
        Sim().MouseDown();
        const double sent = Now();
        Sim().MouseUp();
        wxPGProperty* edited = titleRow();
        t0 = edited && Peer::Workspace(g_frame)->IsPropertyModified(edited) ? Now() : sent;
        // The final pages: the rewritten value shown and nothing left to load.
        ok = PumpUntil([&] {
            wxPGProperty* r = titleRow();
            return r && r->GetValueAsString() == wxString(value) && PagesFilledFor(path) &&
                   g_frame->m_pendingRowPath.empty() && !Peer::Workspace(g_frame)->IsPropertyModified(r);
        }, 30000);
        tw.push_back(Now() - t0);
        Settle();
    }
    raw.Stop();
    if (!ok) {
        printf("\n[write] a click on Write never showed the written value\n");
        g_failed = true;
        return;
    }
    const double o = Median(to), q = Median(tq), w = Median(tw);
    printf("\n[write] a real click on Write to the final pages (median of %d)\n", rounds);
    printf("%10s %10s %10s %10s %8s %10s %8s\n", "one-shot", "raw query", "ref ms", "write ms", "ratio", "bound ms",
           "target");
    printf("%10.1f %10.1f %10.1f %10.1f %8.2f %10.1f %8s\n", o, q, o + q, w, w / (o + q), 1.5 * (o + q),
           Verdict(w <= 1.5 * (o + q)));
    printf("(ref: a one-shot exiftool -Tag=value of the same change plus one raw stay-open query;\n"
           " the bound is 1.5 x ref)\n");
    g_workspaceEntries.clear();
    g_frame->UpdateMainWorkspace();
}

// ---- down ----

void BenchDown() {
    const std::string d = Folder("down");
    const int rows = g_short ? 10 : 100;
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
    if (!PumpUntil([&] { return PagesFilledFor(firstPath); })) {
        printf("\n[down] the first row was never shown\n");
        g_failed = true;
        return;
    }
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
    std::thread keys([rows_, rows, &lastKey, &done] {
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
    if (!ok) g_failed = true;
    // The reference: the last row's query on a bare stay-open ExifTool.
    RawChild raw;
    raw.Start();
    std::vector<double> tr;
    for (int i = 0; i < 5; ++i) {
        const double r0 = Now();
        raw.RoundTrip(std::string(last.fn_str()));
        tr.push_back(Now() - r0);
    }
    raw.Stop();
    const double r = Median(tr), lag = filled - keysEnd;
    printf("\n[down] %d Down keys at 20 ms a key (keys took %.0f ms)\n", rows, keysEnd - t0);
    printf("last key to last row's pages: %.0f ms; raw query of that row %.1f ms; ratio %.1f"
           "  (target 500 ms: %s)%s\n",
           lag, r, lag / r, Verdict(ok && lag <= 500), ok ? "" : "  [last row never shown]");
    const long sel = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    printf("selected row at the end: %ld (%s), started at %ld\n", sel,
           sel >= 0 ? list->GetItemText(sel).utf8_string().c_str() : "none", first);
}

// ---- big ----

void BenchBig() {
    const std::string d = Folder("big");
    const std::string file = d + "/big.jpg";
    const int bigW = g_short ? 3000 : 12000, bigH = g_short ? 2250 : 9000;
    SaveJpeg(file, bigW, bigH, 5);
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
        return view->HasLoadedImage() && view->GetImage().GetWidth() == bigW && b.IsOk() &&
               std::abs(b.GetHeight() - view->GetSize().y) <= 2 && PagesFilledFor(path);
    }, 120000);
    const double tFrame = Now() - t0;
    const long peakFrame = StatusKb(getpid(), "VmHWM:") - rssFrame;
    if (!ok) g_failed = true;
    printf("\n[big] %dx%d JPEG to the fitted picture%s\n", bigW, bigH, ok ? "" : "  [never fitted]");
    printf("%-8s %12s %12s %8s %8s\n", "", "frame", "reference", "ratio", "target");
    printf("%-8s %10.0fms %10.0fms %8.2f %8s\n", "time", tFrame, tRef, tFrame / tRef, Verdict(tFrame <= 1.3 * tRef));
    printf("%-8s %10.0fMB %10.0fMB %8.2f %8s\n", "peak", peakFrame / 1024.0, peakRef / 1024.0,
           (double)peakFrame / peakRef, Verdict(peakFrame <= 1.5 * peakRef));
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


void BenchListing() {
    printf("\n[listing] DisplayDirContent against ls -l (median of 3)\n");
    printf("%-7s %10s %10s %8s %8s %12s %8s\n", "files", "list ms", "ls -l ms", "ratio", "target", "grew MB", "target");
    const std::string empty = Folder("empty");
    for (int n : g_short ? std::vector<int>{2000} : std::vector<int>{50000, 25000}) {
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
        for (int i = 0; i < (g_short ? 1 : 3); ++i) {
            tl.push_back(TimeLs(d));
            const double t0 = Now();
            g_frame->DisplayDirContent(wd);
            Pump();  // the list shows its rows
            tw.push_back(Now() - t0);
        }
        const double l = Median(tl), w = Median(tw);
        const double kept = (after - before) / 1024.0;
        printf("%-7d %10.0f %10.0f %8.2f %8s %12.1f %8s\n", n, w, l, w / l, Verdict(w <= 2 * l), kept,
               Verdict(kept <= 15));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> what;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--short"))
            g_short = true;
        else
            what.push_back(argv[i]);
    }
    if (what.empty()) what = {"switch", "write", "down", "big", "listing"};

    char tmpl[] = "/tmp/frame-bench-XXXXXX";
    g_dir = mkdtemp(tmpl);
    for (const char* sub : {"/home", "/home/.config", "/tmp"}) mkdir((g_dir + sub).c_str(), 0700);
    setenv("HOME", (g_dir + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_dir + "/home/.config").c_str(), 1);
    setenv("TMPDIR", (g_dir + "/tmp").c_str(), 1);
    setenv("PAR_GLOBAL_TEMP", (g_dir + "/tmp").c_str(), 1);  // the write checks for it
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
    g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal = wxString::FromUTF8((g_dir + "/tmp").c_str());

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
    // Whole on the display: the clicks are real, and one that falls off the
    // screen lands elsewhere (xvfb-run's screen is 1280x1024).
    const wxRect area = wxDisplay(0u).GetClientArea();
    g_frame->SetSize(wxRect(area.GetTopLeft(), wxSize(std::min(1400, area.width), std::min(900, area.height))));
    g_frame->Show();
    PumpUntil([] { return g_frame->m_bStarted; }, 10000);
    PumpUntil([] { return false; }, 300);

    printf("load average at the start: %.1f on %ld cores\n", LoadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    for (const std::string& w : what) {
        if (w == "switch") BenchSwitch(g_short ? 1 : 20);
        else if (w == "write") BenchWrite(g_short ? 1 : 5);
        else if (w == "down") BenchDown();
        else if (w == "big") BenchBig();
        else if (w == "listing") BenchListing();
        else {
            fprintf(stderr, "unknown measurement: %s\n", w.c_str());
            g_failed = true;
        }
        fflush(stdout);
    }
    printf("load average at the end: %.1f\n", LoadAverage());

    g_frame->Destroy();
    PumpUntil([] { return false; }, 200);
    wxGetApp().m_pFrame = nullptr;
    wxEntryCleanup();
    Run({"/bin/rm", "-rf", g_dir});
    return g_failed ? 1 : 0;
}
