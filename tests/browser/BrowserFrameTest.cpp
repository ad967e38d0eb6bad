// The file browser and image view on the real main frame, under the real
// application object, over a folder of images made at test time. ExifTool's
// place is taken by a small stay-open stand-in that records every request,
// so that the number of metadata queries can be counted.
#include "browser/FileOpenRules.h"
#include "browser/FilesListView.h"
#include "browser/MyScrolledImageComponent.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/textfile.h>
#include <wx/settings.h>
#include <wx/testing.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/aui/auibook.h>
#include <wx/utils.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// Reaches the frame's protected controls.
struct MyFrameTestPeer {
    static FilesListCtrl* List(MyFrame* f) { return f->m_listCtrlFiles; }
    static wxGenericDirCtrl* Tree(MyFrame* f) { return f->m_dirCtrl; }
    static MyScrolledImageComponent* View(MyFrame* f) { return f->m_imageComponent; }
    static wxAuiToolBar* ImageTools(MyFrame* f) { return f->m_toolBarImage; }
    static wxStatusBar* Status(MyFrame* f) { return f->m_statusBar; }
    static wxTextCtrl* EtOutput(MyFrame* f) { return f->m_textCtrlEtOutput; }
    static wxTextCtrl* Log(MyFrame* f) { return f->m_textCtrlLog; }
    static wxPropertyGridManager* AllPage(MyFrame* f) { return f->m_pgMgrMetaAll; }
    // Lets a test run the start-up block a second time by hand; the test clears m_bStarted first.
    static void RunStartup(MyFrame* f) { f->RunStartupBlock(); }
    static wxAuiNotebook* MainBook(MyFrame* f) { return f->m_auiBookMetadataMain; }
    static wxAuiNotebook* DataBook(MyFrame* f) { return f->m_auiBookMetadataData; }
    static wxAuiNotebook* WsBook(MyFrame* f) { return f->m_auiBookWorkspace; }
};
using Peer = MyFrameTestPeer;

namespace {
MyFrame* g_frame = nullptr;
wxString g_requestLog;  // the stand-in appends one line per request
// How many toolkit assertions the running test provokes on purpose. A test that sets it also sets
// g_asserts to 0 first and puts both back to 0 at its end, because the fixture resets neither.
int g_expectedAsserts = 0;
int g_asserts = 0;

// Installed by main as the toolkit's assertion handler, so a failed wxASSERT becomes a test
// failure with its place and text instead of a dialog that would stop the run.
void RecordAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    if (!::testing::UnitTest::GetInstance()->current_test_info()) {
        // Set-up of the frame, outside any test: other subsystems' business.
        fprintf(stderr, "assertion outside a test: %s (%s)\n", cond.utf8_string().c_str(),
                msg.utf8_string().c_str());
        return;
    }
    ++g_asserts;
    // With one assertion expected, the first raises g_asserts to 1, which does not exceed 1, and
    // passes; a second makes it 2 and fails the test. With none expected the first one fails it.
    if (g_asserts > g_expectedAsserts)
        ADD_FAILURE() << "wx assertion failed: " << cond.utf8_string() << " ("
                      << msg.utf8_string() << ") in " << func.utf8_string() << " at "
                      << file.utf8_string() << ":" << line;
}

// A stay-open stand-in: reads argument lines, and at "-executeNN" records
// the request, answers two groups and the ready line, and echoes the
// "-echo4" text on standard error. Files named "slow..." are answered late.
const char* kStandIn = R"PY(
import sys, time
log = open(sys.argv[1], 'ab')
args = []
while True:
    line = sys.stdin.buffer.readline()
    if not line:
        break
    line = line.rstrip(b'\n')
    if line.startswith(b'-execute'):
        marker = line[len(b'-execute'):]
        log.write(b'\t'.join(args) + b'\n'); log.flush()
        if args[:2] == [b'-stay_open', b'0']:
            break
        echo = None
        if b'-echo4' in args:
            i = args.index(b'-echo4')
            if i + 1 < len(args):
                echo = args[i + 1]
        name = args[args.index(b'-echo4') - 1].split(b'/')[-1] if b'-echo4' in args and args.index(b'-echo4') > 0 else b''
        if name.startswith(b'slow'):
            time.sleep(0.15)  # an ExifTool that takes its time
        out = sys.stdout.buffer
        out.write(b'---- ExifTool ----\nExifToolVersion                 : 12.57\n')
        out.write(b'---- System ----\nFileName                        : ' + name + b'\n')
        out.write(b'{ready' + marker + b'}\n'); out.flush()
        if echo is not None:
            sys.stderr.buffer.write(echo + b'\n'); sys.stderr.buffer.flush()
        args = []
    else:
        args.append(line)
)PY";

// Writes the script and an empty request log into a fresh folder and starts Python on them.
// Returns the running process, whose redirected streams the frame talks through, or null when it
// could not be started.
wxProcess* StartStandIn() {
    const wxString dir = testsupport::MakeTempDir("et");
    const wxString script = dir + "/standin.py";
    testsupport::WriteFile(script, kStandIn);
    g_requestLog = dir + "/requests.log";
    // Created empty here so that the counting functions find a file even before the first request
    // is recorded.
    testsupport::WriteFile(g_requestLog, "");
    auto* process = new wxProcess();
    // Must come before wxExecute: the pipes for input, output and errors are made at the start of
    // the process, and without them there are no streams for the frame.
    process->Redirect();
    const wxString py = "/usr/bin/python3";
    const wchar_t* argv[] = {py.wc_str(), script.wc_str(), g_requestLog.wc_str(), nullptr};
    // An asynchronous start gives the process id, which is positive. After a failed start no
    // end-of-process notice will come, so the object is deleted here.
    if (wxExecute(argv, wxEXEC_ASYNC, process) <= 0) {
        delete process;
        return nullptr;
    }
    return process;
}

// Requests the stand-in has seen that name `path` as their file.
int AllQueries();

// Counts the recorded requests in which `path` stands directly before -echo4, the place of the
// file argument. The log grows as long as the process runs, so most callers take a count before
// their action and compare the difference.
int QueriesFor(const wxString& path) {
    // Lets the frame handle its pending events first, so that a request just about to be sent is
    // in the log when it is read.
    testsupport::PumpEvents(20);
    const wxString text = testsupport::ReadFile(g_requestLog);
    int n = 0;
    // The escape character 0 switches off wxSplit's treatment of backslashes, which would
    // otherwise swallow some from the recorded lines.
    for (const wxString& line : wxSplit(text, '\n', 0))
        if (line.Contains("\t-echo4") && line.Contains(path + "\t-echo4")) ++n;
    return n;
}

// The file name of the answer the All page shows (the stand-in answers
// each request with the name of the file it was asked about).
wxString ShownFileName() {
    // Rows are found under the group and tag name joined by a colon. With no such row, as when no
    // answer has been shown, the result is the empty string and a comparison with a file name
    // fails.
    wxPGProperty* p = g_frame->m_pgPageAll->GetPropertyByName("System:FileName");
    return p ? p->GetValueAsString() : wxString();
}

// Counts requests for whatever file; one without -echo4, such as the one that ends the stay-open
// loop, is left out.
int AllQueries() {
    testsupport::PumpEvents(20);
    int n = 0;
    for (const wxString& line : wxSplit(testsupport::ReadFile(g_requestLog), '\n', 0))
        if (line.Contains("-echo4")) ++n;
    return n;
}

// Returns a reference into the live preferences, so a test can read a value and also assign one.
// An assigned value stays until something overwrites it; the fixture resets just the filter and
// the audio-only flag.
wxString& Pref(int i) { return g_iniPrefs.data[i].dataCurrent.wsVal; }

// Waits until the row selected last has been loaded and its picture, which
// is decoded in the background, shown (or given up).
void Settle() {
    // Both conditions are needed: an empty pending path means that the delayed load of the row has
    // begun its work, and IsLoading turns false when the background decoding is over. Waiting for
    // the first alone would let a test look at a view without its picture. After 10 seconds the
    // wait is reported as a failure, but the test goes on.
    EXPECT_TRUE(testsupport::PumpUntil(
        [] { return g_frame->m_pendingRowPath.empty() && !Peer::View(g_frame)->IsLoading(); }, 10000));
}

// The folder of images every test works on, made once.
struct ImageFolder {
    // The tests rely on these exact contents: ten files, one visible folder and one hidden folder.
    // A file added here changes the row counts and possibly the number of icons that the listing
    // test expects.
    wxString dir;
    wxString spaced;  // a name with blanks and non-ASCII letters
    ImageFolder() {
        dir = testsupport::MakeTempDir("images");
        wxMkdir(dir + "/sub");
        wxMkdir(dir + "/.hidden");
        testsupport::MakeImage(dir + "/a.jpg", 64, 48, "red");
        // Differs from a.jpg just in letter case. The sizes differ too, 32 by 96 against 64 by 48,
        // so a test can tell from the loaded picture which of the two was opened.
        testsupport::MakeImage(dir + "/A.JPG", 32, 96, "blue");
        testsupport::MakeImage(dir + "/b.png", 80, 60, "green");
        testsupport::MakeImage(dir + "/c.tif", 50, 100, "yellow");
        testsupport::MakeImage(dir + "/sub/inner.jpg", 20, 20, "white");
        spaced = dir + "/" + wxString(L"Bild mit \u00dcmlaut \u00e9t\u00e9.jpg");
        testsupport::MakeImage(spaced, 40, 30, "orange");
        // This file, pic.webp, notes.txt and photo.jpeg hold a few bytes of text and no picture;
        // the tests that use them look at names, sizes and metadata requests.
        testsupport::WriteFile(dir + "/doc.pdf", "%PDF-1.4\n%%EOF\n");
        testsupport::WriteFile(dir + "/pic.webp", "RIFF....WEBPVP8 ");
        testsupport::MakeImage(dir + "/strip.png", 400, 2, "black");
        testsupport::WriteFile(dir + "/notes.txt", "hello");
        testsupport::WriteFile(dir + "/photo.jpeg", "x");
    }
};
const ImageFolder& Images() {
    // Built at the first call, which comes from a test body and so after main has started the
    // toolkit; a global object would be built before that.
    static ImageFolder f;
    return f;
}

// Gives -1 when no row is selected, which the tests use to check that a selection is gone.
long SelectedRow() {
    return Peer::List(g_frame)->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString RowText(long row, int col) { return Peer::List(g_frame)->GetItemText(row, col); }

// Hands the toolbar the command a click would send and has it handled before returning. The tool's
// own pressed state is not touched: a test that needs the button down calls ToggleTool as well.
// `checked` arrives as the event's integer value.
void ProcessTool(int id, bool checked = false) {
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(Peer::ImageTools(g_frame));
    e.SetInt(checked ? 1 : 0);
    Peer::ImageTools(g_frame)->GetEventHandler()->ProcessEvent(e);
}

// Runs the handler of a menu entry without opening a menu. The handler has finished on return, but
// work it leaves to later events has not, hence the Settle calls after it.
void ProcessMenu(int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(g_frame);
    g_frame->ProcessWindowEvent(e);
}

void ClickHeader(int column) {
    wxListEvent e(wxEVT_LIST_COL_CLICK, Peer::List(g_frame)->GetId());
    e.SetEventObject(Peer::List(g_frame));
    e.SetColumn(column);
    Peer::List(g_frame)->GetEventHandler()->ProcessEvent(e);
}

// Sends the activation alone, without the selection a real double click makes first. That lets a
// test place the two at different times and on different rows.
void ActivateRow(long row) {
    wxListEvent e(wxEVT_LIST_ITEM_ACTIVATED, Peer::List(g_frame)->GetId());
    e.SetEventObject(Peer::List(g_frame));
    e.SetIndex(row);
    Peer::List(g_frame)->GetEventHandler()->ProcessEvent(e);
}

// The double-click rule's clock, stopped at `g_now` while a test moves it.
long long g_now = 1000000;
std::function<long long()> RealClock() {
    // The static keeps the clock found at the first call, so that call has to come while the real
    // one is still in place. Later calls give the same clock whatever is active by then.
    static const std::function<long long()> real = fileopen::ActiveClock();
    return real;
}
void StopTheClock() {
    // Called for its effect: it saves the real clock before the next line replaces it. Without it
    // TearDown could take the stopped clock for the real one and leave it running for the next
    // test.
    RealClock();
    fileopen::ActiveClock() = [] { return g_now; };
}
// Moves the stopped clock past the double-click time.
void ALittleLater() {
    // The toolkit gives no positive number where the system does not know the time, and 500 ms
    // stands in then. The extra millisecond puts the clock past the limit and not on it: a setting
    // of 400 moves it by 401, an unknown one by 501.
    int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    g_now += (ms > 0 ? ms : 500) + 1;
}

// All tests of a run work on one frame, so what a test leaves behind must be undone here: the
// recorded message boxes, the injected file access and clock, the open image and the file filter.
class BrowserFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null frame.
        ASSERT_NE(g_frame, nullptr);
        testsupport::Boxes().Clear();
        fileopen::ActiveFileAccess() = fileopen::RealFileAccess();
        g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = false;
        Pref(IE_FILE_FILTER_SELECTION) = "*.*";
        g_frame->ClearImageAndMetadata();
        testsupport::PumpEvents(10);
    }
    // Runs even when an ASSERT has ended the test body early, so a stopped clock or an injected
    // file access cannot reach the next test.
    void TearDown() override {
        fileopen::ActiveFileAccess() = fileopen::RealFileAccess();
        fileopen::ActiveClock() = RealClock();
    }
};
}  // namespace

// Checks a whole listing: the order of the rows, the text of the cells and the colour by
// extension. Then it lists several times to see that icons are shared, and last with a filter.
TEST_F(BrowserFrame, ListsFoldersFirstWithSizesDatesAndColours) {
    g_frame->DisplayDirContent(Images().dir + "/");
    EXPECT_EQ(g_frame->m_wsListedFolder, Images().dir + "/");
    FilesListCtrl* list = Peer::List(g_frame);
    ASSERT_EQ(list->GetColumnCount(), 4);
    ASSERT_EQ(list->GetItemCount(), 12);  // "..", sub, 10 files; ".hidden" left out
    EXPECT_EQ(RowText(0, 0), "..");
    EXPECT_EQ(RowText(1, 0), "sub");
    EXPECT_EQ(fileslist::FindRowByExactName(list, ".hidden"), -1);
    const long jpg = fileslist::FindRowByExactName(list, "a.jpg");
    const long JPG = fileslist::FindRowByExactName(list, "A.JPG");
    const long txt = fileslist::FindRowByExactName(list, "notes.txt");
    ASSERT_GE(jpg, 2);
    ASSERT_GE(JPG, 2);
    EXPECT_NE(jpg, JPG);
    EXPECT_EQ(RowText(txt, 1), "5 B");
    EXPECT_EQ(RowText(jpg, 2), "JPG");
    // A date and time written as in 2024-01-31 12:00:00 is 19 characters long: ten for the date,
    // one blank and eight for the time.
    EXPECT_EQ(RowText(jpg, 3).length(), 19u);
    EXPECT_EQ(list->GetItemBackgroundColour(jpg), wxColour("#F2FA9A"));
    EXPECT_EQ(list->GetItemBackgroundColour(JPG), wxColour("#F2FA9A"));
    EXPECT_EQ(list->GetItemBackgroundColour(fileslist::FindRowByExactName(list, "b.png")),
              wxColour("#C5FE13"));
    EXPECT_EQ(list->GetItemBackgroundColour(fileslist::FindRowByExactName(list, "c.tif")),
              wxColour("#FED0CB"));
    EXPECT_EQ(list->GetItemBackgroundColour(txt), *wxWHITE);
    EXPECT_EQ(list->GetItemBackgroundColour(fileslist::FindRowByExactName(list, "photo.jpeg")),
              *wxWHITE);

    // Listing again does not grow the image list: one icon per extension.
    const int images = g_frame->m_imageList->GetImageCount();
    g_frame->DisplayDirContent(Images().dir);
    g_frame->DisplayDirContent(Images().dir + "/sub/");
    g_frame->DisplayDirContent(Images().dir);
    EXPECT_EQ(g_frame->m_imageList->GetImageCount(), images);
    // The eight are the folder and the extensions jpg, png, tif, pdf, webp, txt and jpeg. JPG must
    // share the icon of jpg, or the bound would be passed.
    EXPECT_LE(images, 2 + 8);  // arrows, the folder and one per extension

    // The filter respects letter case, so A.JPG drops out, while the folder and the up row stay
    // whatever the filter says.
    Pref(IE_FILE_FILTER_SELECTION) = "*.jpg";
    g_frame->DisplayDirContent(Images().dir);
    EXPECT_EQ(list->GetItemCount(), 2 + 2);  // "..", sub, a.jpg and the spaced name
    EXPECT_GE(fileslist::FindRowByExactName(list, "a.jpg"), 0);
    EXPECT_EQ(fileslist::FindRowByExactName(list, "A.JPG"), -1);
}

namespace {
// Collects log records while it is the active target.
class CaptureLog : public wxLog {
public:
    wxArrayString records;

protected:
    // Overridden at the level of the record, before a time stamp or a severity prefix is added, so
    // the tests can compare whole messages.
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override {
        records.Add(msg);
    }
};
}  // namespace

TEST_F(BrowserFrame, AboveVerbosityFourTheListingLogsEveryName) {
    auto* capture = new CaptureLog;
    // The call gives back the old target, which the test then has to put back itself; the toolkit
    // does not delete it.
    wxLog* previous = wxLog::SetActiveTarget(capture);
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 5;
    g_frame->DisplayDirContent(Images().dir + "/sub");
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 4;
    g_frame->DisplayDirContent(Images().dir);
    // The old target goes back before the capture is deleted, or the toolkit would keep writing to
    // a deleted object. The records are copied out in between, as they go away with it.
    wxLog::SetActiveTarget(previous);
    const wxArrayString records = capture->records;
    delete capture;
    // The heading and two rows of "sub" make three. The second listing, at level 4, has a dozen
    // rows, so a single logged name from it would change the count.
    ASSERT_EQ(records.size(), 3u);  // the heading, "..", inner.jpg; nothing at 4
    EXPECT_EQ(records[0], "Enumerating object files in current directory:");
    EXPECT_EQ(records[1], "..");
    EXPECT_EQ(records[2], "inner.jpg");
}

// A failed listing must leave the old rows together with the folder they belong to. If just one of
// the two changed, a click on a row would look for its file in the wrong folder.
TEST_F(BrowserFrame, AFolderThatCannotBeReadKeepsTheRowsAndTheirFolder) {
    g_frame->DisplayDirContent(Images().dir);
    const int rows = Peer::List(g_frame)->GetItemCount();
    // The missing folder sets off an assertion in the toolkit. It is announced here so that
    // RecordAssert counts it without failing the test.
    g_expectedAsserts = 1;  // "Bad directory name"
    g_asserts = 0;
    g_frame->DisplayDirContent("/no/such/folder/");
    EXPECT_EQ(g_asserts, 1);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Can not open dir: /no/such/folder/");
    EXPECT_EQ(Peer::List(g_frame)->GetItemCount(), rows);
    EXPECT_EQ(g_frame->m_wsListedFolder, Images().dir);

    g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = true;
    // The second attempt asserts again, so the count starts over; otherwise it would reach 2 and
    // pass the one allowed.
    g_asserts = 0;
    g_frame->DisplayDirContent("/no/such/folder/");
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);  // only the beep this time
    // Both go back to 0, or a later test would be allowed an assertion that it never announced.
    g_expectedAsserts = 0;
    g_asserts = 0;
}

TEST_F(BrowserFrame, SortsByEachColumnAndBack) {
    g_frame->DisplayDirContent(Images().dir);
    FilesListCtrl* list = Peer::List(g_frame);
    // GetColumn fills in just the fields named in the mask, so the image has to be asked for
    // before the call.
    auto columnImage = [&](int c) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetColumn(c, item);
        return item.GetImage();
    };
    for (int column = 0; column < 4; ++column) {
        for (int pass = 0; pass < 2; ++pass) {
            // Read before the click, because the checks below take the flag as the direction in
            // which this coming click sorts. The two passes per column then cover both directions.
            const bool ascending = g_bFilesSortAscending;
            ClickHeader(column);
            for (long i = 1; i < list->GetItemCount(); ++i) {
                // The order is that of the cells' text in upper case over all rows, the up row and
                // the folders included. Sizes are compared as text as well, not as numbers.
                const wxString a = RowText(i - 1, column).Upper(), b = RowText(i, column).Upper();
                if (ascending)
                    EXPECT_LE(a, b) << "column " << column << " row " << i;
                else
                    EXPECT_GE(a, b) << "column " << column << " row " << i;
            }
            // Image 0 stands on the header of an ascending column, image 1 on a descending one,
            // and -1 means no arrow. A click must also clear the arrow of the column sorted
            // before.
            EXPECT_EQ(columnImage(column), ascending ? 0 : 1);
            for (int other = 0; other < 4; ++other)
                if (other != column) {
                    EXPECT_EQ(columnImage(other), -1);
                }
        }
    }
    // Rows keep their own cells through the sort.
    const long png = fileslist::FindRowByExactName(list, "b.png");
    EXPECT_EQ(RowText(png, 2), "PNG");
    EXPECT_EQ(list->GetItemBackgroundColour(png), wxColour("#C5FE13"));
}

// Builds a folder whose cells can be worked out from the number in the file name, then checks
// samples of it after listing, after each sort and after a change on disk.
TEST_F(BrowserFrame, AFolderOfThousandsOfFilesListsSortsAndFindsItsRows) {
    // 3000 files of five kinds and sizes, and two folders.
    const wxString dir = testsupport::MakeTempDir("many");
    ASSERT_TRUE(wxMkdir(dir + "/folder b"));
    ASSERT_TRUE(wxMkdir(dir + "/folder a"));
    const char* const ext[] = {".jpg", ".PNG", ".tif", ".txt", ""};
    const int count = 3000;
    // The remainder by 5 picks the extension and the number is the size in bytes, except that
    // multiples of 7 are empty. So f0001 is a .PNG of 1 byte and f0007 is an empty .tif.
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(testsupport::WriteFile(wxString::Format("%s/f%04d%s", dir, i, ext[i % 5]),
                                           std::string(i % 7 == 0 ? 0 : i, 'x')));
    g_frame->DisplayDirContent(dir + "/");
    FilesListCtrl* list = Peer::List(g_frame);
    ASSERT_EQ(list->GetItemCount(), count + 3);
    EXPECT_EQ(RowText(0, 0), "..");
    EXPECT_EQ(RowText(1, 3), "");
    // Two folders are there, but their order among themselves is left open.
    EXPECT_TRUE(RowText(1, 0).StartsWith("folder "));

    // Every row's cells as the file system gives them.
    struct Kind {
        const char* ext;
        const char* type;
        wxColour colour;
    };
    const Kind kinds[] = {{".jpg", "JPG", wxColour("#F2FA9A")}, {".PNG", "PNG", wxColour("#C5FE13")},
                          {".tif", "TIF", wxColour("#FED0CB")}, {".txt", "TXT", *wxWHITE},
                          {"", "", *wxWHITE}};
    // 0 to 4 give one file of each kind, 7 an empty file other than the first, 1023 and 1024 the
    // two sides of a size step, and 2999 the last file. None but 0 and 7 is a multiple of 7, so
    // the others have their full size.
    for (int i : {0, 1, 2, 3, 4, 7, 1023, 1024, 2048, 2999}) {
        SCOPED_TRACE(i);
        const Kind& k = kinds[i % 5];
        const wxString name = wxString::Format("f%04d%s", i, k.ext);
        const long row = fileslist::FindRowByExactName(list, name);
        // Rows 0 to 2 belong to the up row and the two folders, so a file can start at row 3 at
        // the earliest.
        ASSERT_GE(row, 3);
        EXPECT_EQ(RowText(row, 0), name);
        EXPECT_EQ(RowText(row, 1), fileslist::HumanReadableSize(i % 7 == 0 ? 0 : i));
        EXPECT_EQ(RowText(row, 2), k.type);
        EXPECT_EQ(list->GetItemBackgroundColour(row), k.colour);
        wxDateTime mod;
        ASSERT_TRUE(wxFileName(dir, name).GetTimes(nullptr, &mod, nullptr));
        EXPECT_EQ(RowText(row, 3), mod.Format("%Y-%m-%d %H:%M:%S"));
    }
    // Exact names: another letter case is another name.
    EXPECT_EQ(fileslist::FindRowByExactName(list, "F0000.JPG"), -1);
    EXPECT_EQ(fileslist::FindRowByExactName(list, "f0001.png"), -1);

    // Sorting by every column keeps each row's own cells; an open image's
    // row stays selected, and the sort loads nothing.
    const wxString open = "f0010.jpg";
    // The file was filled with the letter x; a real picture takes its place so that it can be
    // opened. The folder is listed again because its size has changed.
    ASSERT_TRUE(testsupport::MakeImage(dir + "/" + open, 16, 16, "red"));
    g_frame->DisplayDirContent(dir + "/");
    list->SetItemState(fileslist::FindRowByExactName(list, open), wxLIST_STATE_SELECTED,
                       wxLIST_STATE_SELECTED);
    Settle();
    ASSERT_EQ(g_frame->m_wsSelectedFileName, dir + "/" + open);
    const int queries = AllQueries();
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const bool ascending = g_bFilesSortAscending;
        // The selected row moves with the sort. If that were taken for a new selection, the image
        // would load again and the number of requests checked after the loop would rise.
        ClickHeader(column);
        for (long i = 1; i < list->GetItemCount(); ++i) {
            const int c = RowText(i - 1, column).Upper().compare(RowText(i, column).Upper());
            ASSERT_TRUE(ascending ? c <= 0 : c >= 0) << "row " << i;
        }
        const long png = fileslist::FindRowByExactName(list, "f0001.PNG");
        EXPECT_EQ(RowText(png, 1), "1 B");
        EXPECT_EQ(list->GetItemBackgroundColour(png), wxColour("#C5FE13"));
        EXPECT_EQ(RowText(SelectedRow(), 0), open);
        EXPECT_EQ(g_frame->m_wsSelectedFileName, dir + "/" + open);
    }
    EXPECT_EQ(AllQueries(), queries);

    // The list follows a changed folder.
    ASSERT_TRUE(wxRemoveFile(dir + "/f0002.tif"));
    ASSERT_TRUE(testsupport::WriteFile(dir + "/new.mie", "12345"));
    g_frame->DisplayDirContent(dir + "/");
    // One file went and one came, so the number stays at 3000 files plus three rows. The checks
    // after this make sure that it is not simply the old listing.
    EXPECT_EQ(list->GetItemCount(), count + 3);
    EXPECT_EQ(fileslist::FindRowByExactName(list, "f0002.tif"), -1);
    const long mie = fileslist::FindRowByExactName(list, "new.mie");
    ASSERT_GE(mie, 0);
    EXPECT_EQ(RowText(mie, 1), "5 B");
    EXPECT_EQ(RowText(mie, 2), "MIE");
    EXPECT_EQ(list->GetItemBackgroundColour(mie), wxColour("#F9C4FD"));
    EXPECT_EQ(SelectedRow(), -1);
}

namespace {
// Every label and value of the All page, one "label=value" line each.
wxString AllPageText() {
    wxString text;
    wxPropertyGridManager* all = Peer::AllPage(g_frame);
    // Walks through all pages of the manager, so a value left over on a page that is not in front
    // is found too.
    for (size_t p = 0; p < all->GetPageCount(); ++p)
        for (wxPropertyGridIterator it = all->GetPage(p)->GetIterator(); !it.AtEnd(); ++it)
            text += (*it)->GetLabel() + "=" + (*it)->GetValueAsString() + "\n";
    return text;
}

// A folder of three large images that decode slowly and whose answers come
// late, told apart by their widths.
struct SlowFolder {
    wxString dir;
    SlowFolder() {
        dir = testsupport::MakeTempDir("slow");
        int width = 3000;
        for (const char* name : {"slowA.jpg", "slowB.jpg", "slowC.jpg"}) {
            wxImage img(width++, 2200);
            img.SetRGB(wxRect(0, 0, img.GetWidth(), img.GetHeight()), 200, 30, 90);
            img.SaveFile(dir + "/" + name, wxBITMAP_TYPE_JPEG);
        }
    }
};
}  // namespace

// Each selection overtakes the one before it while the picture or the answer of that one is still
// on its way. Whatever arrives late for an abandoned row has to be dropped, from the view, the
// pages and the log alike.
TEST_F(BrowserFrame, QuickSelectionsShowOnlyTheLastRowsPictureAndPages) {
    static SlowFolder slow;
    g_frame->ClearImageAndMetadata();
    g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = true;
    g_frame->DisplayDirContent(slow.dir + "/");
    FilesListCtrl* list = Peer::List(g_frame);
    auto select = [&](const char* name) {
        list->SetItemState(fileslist::FindRowByExactName(list, name), wxLIST_STATE_SELECTED,
                           wxLIST_STATE_SELECTED);
    };
    // A, then B while A's picture is still being decoded, then C right away.
    select("slowA.jpg");
    // Waits just until the load of A has begun and not until it is done as Settle would, so that B
    // is selected while A is still being decoded.
    testsupport::PumpUntil([] { return g_frame->m_wsSelectedFileName.EndsWith("slowA.jpg"); }, 5000);
    select("slowB.jpg");
    testsupport::PumpUntil([] { return g_frame->m_wsSelectedFileName.EndsWith("slowB.jpg"); }, 5000);
    select("slowC.jpg");
    // From here on no picture but C's may ever be shown.
    MyScrolledImageComponent* view = Peer::View(g_frame);
    // The condition runs again and again while events are handled, so the check inside it looks at
    // the states in between and catches a wrong picture that is soon replaced.
    const bool settled = testsupport::PumpUntil([&] {
        if (view->HasLoadedImage()) {
            EXPECT_EQ(view->GetImage().GetWidth(), 3002);
        }
        return g_frame->m_pendingRowPath.empty() && !view->IsLoading();
    }, 10000);
    ASSERT_TRUE(settled);
    testsupport::PumpEvents(300);  // late results of A or B would arrive now
    EXPECT_EQ(g_frame->m_wsSelectedFileName, slow.dir + "/slowC.jpg");
    ASSERT_TRUE(view->HasLoadedImage());
    EXPECT_EQ(view->GetImage().GetWidth(), 3002);
    EXPECT_NEAR(view->GetShownBitmap().GetHeight(), view->GetSize().y, 1);
    EXPECT_EQ(RowText(SelectedRow(), 0), "slowC.jpg");
    const wxString pages = AllPageText();
    EXPECT_TRUE(pages.Contains("slowC.jpg")) << pages;
    EXPECT_FALSE(pages.Contains("slowA.jpg") || pages.Contains("slowB.jpg")) << pages;
    const wxString log = Peer::Log(g_frame)->GetValue();
    EXPECT_TRUE(log.Contains("slowC.jpg"));
    EXPECT_FALSE(log.Contains("slowA.jpg") || log.Contains("slowB.jpg")) << log;
}

// Selecting a row must put its load off until the program is back at its events, and a later
// selection must replace the one waiting. So of a dozen selections at most one request comes out.
TEST_F(BrowserFrame, ARunOfRowChangesLoadsOnlyTheRowItEndsOn) {
    g_frame->DisplayDirContent(Images().dir + "/");
    FilesListCtrl* list = Peer::List(g_frame);
    list->SetItemState(2, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // Row 2 is loaded to its end first, so that its requests are already counted in `before`.
    Settle();
    const int before = AllQueries();
    // Every other row, then c.tif, before the program gets back to its
    // events, as a held arrow key gives them while the program is busy. The
    // rows passed are never loaded: no notice for the unsupported ones.
    const long target = fileslist::FindRowByExactName(list, "c.tif");
    // No events are handled between these calls. A pump inside the loop would let a row in the
    // middle load and would defeat the test.
    for (long row = 3; row < list->GetItemCount(); ++row)
        if (row != target)
            list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    list->SetItemState(target, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Settle();
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_EQ(g_frame->m_wsSelectedFileName, Images().dir + "/c.tif");
    EXPECT_EQ(Peer::View(g_frame)->GetImage().GetSize(), wxSize(50, 100));
    EXPECT_LE(AllQueries() - before, 1);
}

TEST_F(BrowserFrame, ColumnWidthsStoredAndRestoredIncludingJunk) {
    FilesListCtrl* list = Peer::List(g_frame);
    // Six widths for four columns: the two at the end are ignored, and saving writes back just
    // four.
    Pref(IE_FILES_LIST_COL_WIDTHS) = "150|60|130|50|200|130|";
    g_frame->RestoreFilesListColumnWidths();
    EXPECT_EQ(list->GetColumnWidth(0), 150);
    EXPECT_EQ(list->GetColumnWidth(3), 50);
    g_frame->SaveFilesListColumnWidths();
    EXPECT_EQ(Pref(IE_FILES_LIST_COL_WIDTHS), "150|60|130|50|");

    // A part that is no number leaves its column as it was: "junk" keeps 150, the empty part keeps
    // 60, 90 is taken, and "x7" keeps 50. The parts after the fourth belong to no column.
    Pref(IE_FILES_LIST_COL_WIDTHS) = "junk||90|x7|1|2|3|4|5|";
    g_frame->RestoreFilesListColumnWidths();
    EXPECT_EQ(list->GetColumnWidth(0), 150);
    EXPECT_EQ(list->GetColumnWidth(1), 60);
    EXPECT_EQ(list->GetColumnWidth(2), 90);
    EXPECT_EQ(list->GetColumnWidth(3), 50);
    g_frame->SaveFilesListColumnWidths();
    EXPECT_EQ(Pref(IE_FILES_LIST_COL_WIDTHS), "150|60|90|50|");
}

// Two reasons for a refusal, each with its own message: a file that exists but has an unsupported
// extension, and a supported one that does not exist. Neither may reach the metadata tool.
TEST_F(BrowserFrame, RefusesUnsupportedAndMissingFiles) {
    g_frame->OpenImageFile(Images().dir + "/photo.jpeg");
    Settle();
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Notice");
    EXPECT_EQ(testsupport::Boxes().seen[0].message,
              "Files with extension:\n  'JPEG'\nare not supported!");
    EXPECT_FALSE(g_frame->m_bImageOpen);

    testsupport::Boxes().Clear();
    const wxString gone = Images().dir + "/gone.jpg";
    g_frame->OpenImageFile(gone);
    Settle();
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "The file " + gone + "\ndoes not exist!");
    EXPECT_EQ(Peer::Status(g_frame)->GetStatusText(0), "");
    EXPECT_FALSE(g_frame->m_bImageOpen);
    EXPECT_EQ(QueriesFor(gone), 0);
    EXPECT_EQ(QueriesFor(Images().dir + "/photo.jpeg"), 0);
}

// Follows one open through all that has to agree afterwards: the name, the last place, the file
// history, the selected row, the title, the picture and the metadata page.
TEST_F(BrowserFrame, OpensASupportedImage) {
    const wxString path = Images().dir + "/b.png";
    const int before = QueriesFor(path);
    g_frame->OpenImageFile(path);
    Settle();
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_TRUE(g_frame->m_bImageOpen);
    EXPECT_EQ(g_frame->m_wsSelectedFileName, path);
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), path);
    ASSERT_NE(wxGetApp().m_pFileHistory, nullptr);
    EXPECT_EQ(wxGetApp().m_pFileHistory->GetHistoryFile(0), path);
    const long row = SelectedRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(RowText(row, 0), "b.png");
    EXPECT_EQ(g_frame->m_wsListedFolder, Images().dir);
    EXPECT_TRUE(g_frame->GetTitle().EndsWith("  -  " + path)) << g_frame->GetTitle();
    EXPECT_TRUE(Peer::View(g_frame)->HasLoadedImage());
    EXPECT_EQ(QueriesFor(path) - before, 2);  // the open and the row's selection
    EXPECT_EQ(ShownFileName(), "b.png");

    // Opening another file moves it to the top; the first one follows it.
    g_frame->OpenImageFile(Images().dir + "/c.tif");
    Settle();
    // Entry 0 of the history is the latest file. Opening b.png again must move it back to the top.
    EXPECT_EQ(wxGetApp().m_pFileHistory->GetHistoryFile(0), Images().dir + "/c.tif");
    EXPECT_EQ(wxGetApp().m_pFileHistory->GetHistoryFile(1), path);
    g_frame->OpenImageFile(path);
    Settle();
    EXPECT_EQ(wxGetApp().m_pFileHistory->GetHistoryFile(0), path);
}

TEST_F(BrowserFrame, ReadOnlyFileAsksAndFollowsTheAnswer) {
    // As root every file is writable; the file system's answers are injected.
    const wxString shown = Images().dir + "/a.jpg";
    const wxString locked = Images().dir + "/c.tif";
    g_frame->OpenImageFile(shown);
    Settle();
    ASSERT_EQ(g_frame->m_wsSelectedFileName, shown);
    // Starts from the real functions and replaces just the question for write access, so that
    // existence and the rest are still answered by the disk. The lambda holds a copy of the path,
    // since it stays in use outside this scope until TearDown.
    fileopen::FileAccess fs = fileopen::RealFileAccess();
    fs.isWritable = [locked](const wxString& p) { return p != locked; };
    fileopen::ActiveFileAccess() = fs;

    testsupport::Boxes().Clear();
    // Queued before the open, because the message box takes its answer while OpenImageFile is
    // still running.
    testsupport::Boxes().answers.push_back(wxNO);
    g_frame->OpenImageFile(locked);
    Settle();
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Warning");
    EXPECT_EQ(testsupport::Boxes().seen[0].message,
              "Cannot open the file " + locked +
                  " for editing.\nIt is likely open by another process!\n\nOpen it in read-only "
                  "mode?");
    // wxYES_NO is made of two flags, so the masked value has to equal the whole of it; a test for
    // non-zero would pass with one button.
    EXPECT_EQ(testsupport::Boxes().seen[0].style & wxYES_NO, wxYES_NO);
    // No: the image shown before stays open, and the refused one is not asked about.
    EXPECT_EQ(QueriesFor(locked), 0);
    EXPECT_EQ(ShownFileName(), "a.jpg");
    EXPECT_EQ(g_frame->m_wsSelectedFileName, shown);
    EXPECT_TRUE(g_frame->m_bImageOpen);
    EXPECT_EQ(Peer::Status(g_frame)->GetStatusText(0), "");

    testsupport::Boxes().Clear();
    testsupport::Boxes().answers.push_back(wxYES);
    g_frame->OpenImageFile(locked);
    Settle();
    // One question per open: the selection of the row that follows the open must not ask again.
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(g_frame->m_wsSelectedFileName, locked);
    EXPECT_TRUE(g_frame->m_bImageOpen);
    EXPECT_EQ(RowText(SelectedRow(), 0), "c.tif");
}

TEST_F(BrowserFrame, NamesDifferingInCaseOpenTheirOwnFile) {
    g_frame->OpenImageFile(Images().dir + "/A.JPG");
    Settle();
    EXPECT_EQ(g_frame->m_wsSelectedFileName, Images().dir + "/A.JPG");
    EXPECT_EQ(RowText(SelectedRow(), 0), "A.JPG");
    // The width proves that the contents came from the right file too, where the name and the row
    // alone could be right over the wrong picture.
    EXPECT_EQ(Peer::View(g_frame)->GetImage().GetWidth(), 32);

    g_frame->OpenImageFile(Images().dir + "/a.jpg");
    Settle();
    EXPECT_EQ(g_frame->m_wsSelectedFileName, Images().dir + "/a.jpg");
    EXPECT_EQ(RowText(SelectedRow(), 0), "a.jpg");
    EXPECT_EQ(Peer::View(g_frame)->GetImage().GetWidth(), 64);
}

TEST_F(BrowserFrame, ANameWithBlanksAndNonAsciiLettersOpens) {
    const wxString path = Images().spaced;
    // Stops here if the name could not be written to the disk as given; the checks below would
    // then say nothing about the frame.
    ASSERT_TRUE(wxFileExists(path));
    g_frame->OpenImageFile(path);
    Settle();
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_EQ(g_frame->m_wsSelectedFileName, path);
    EXPECT_EQ(RowText(SelectedRow(), 0), wxFileName(path).GetFullName());
    EXPECT_EQ(Peer::View(g_frame)->GetImage().GetWidth(), 40);
    EXPECT_EQ(QueriesFor(path), 2);
    EXPECT_EQ(ShownFileName(), wxFileName(path).GetFullName());
}

TEST_F(BrowserFrame, CloseEmptiesEverythingAndRescanReloadsTheOpenImage) {
    const wxString path = Images().dir + "/a.jpg";
    g_frame->OpenImageFile(path);
    Settle();
    ASSERT_TRUE(g_frame->m_bImageOpen);

    // The tree moves the last place to a folder; Rescan still reloads the image.
    Pref(IE_LAST_IMAGE_FILE) = Images().dir + "/sub";
    const int before = QueriesFor(path);
    ProcessMenu(MyFrameBase::ID_FILE_RESCAN);
    Settle();
    // A rescan sends one request where an open sends two, because the row is already selected and
    // is not selected anew.
    EXPECT_EQ(QueriesFor(path) - before, 1);
    EXPECT_EQ(ShownFileName(), "a.jpg");
    EXPECT_EQ(g_frame->m_wsSelectedFileName, path);
    EXPECT_TRUE(Peer::View(g_frame)->HasLoadedImage());

    ProcessMenu(MyFrameBase::ID_FILE_CLOSE);
    EXPECT_FALSE(g_frame->m_bImageOpen);
    EXPECT_TRUE(g_frame->m_wsSelectedFileName.empty());
    EXPECT_EQ(SelectedRow(), -1);
    EXPECT_FALSE(Peer::View(g_frame)->HasLoadedImage());

    // Taken after Close, so both ways of reloading, the menu and the direct call, are shown to
    // send nothing when no image is open.
    const int all = AllQueries();
    ProcessMenu(MyFrameBase::ID_FILE_RESCAN);  // nothing open: nothing loaded
    g_frame->ReloadCurrentImage();
    EXPECT_EQ(AllQueries(), all);
}

// These two kinds count as open and get their metadata like an image, with two requests, but the
// view stays empty.
TEST_F(BrowserFrame, PdfAndWebpAreOnlyMarkedOpen) {
    for (const char* name : {"doc.pdf", "pic.webp"}) {
        const wxString path = Images().dir + "/" + name;
        const int before = QueriesFor(path);
        g_frame->OpenImageFile(path);
        Settle();
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << name;
        EXPECT_TRUE(g_frame->m_bImageOpen) << name;
        EXPECT_EQ(g_frame->m_wsSelectedFileName, path);
        EXPECT_FALSE(Peer::View(g_frame)->HasLoadedImage()) << name;
        EXPECT_EQ(QueriesFor(path) - before, 2) << name;
        EXPECT_EQ(ShownFileName(), name);
        EXPECT_EQ(RowText(SelectedRow(), 0), name);
    }
}

TEST_F(BrowserFrame, ImageToolsZoomFitAndRotate) {
    // Set before the open, since the open takes the pressed fit tool and the first zoom from these
    // preferences.
    g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = true;
    g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = false;
    g_frame->OpenImageFile(Images().dir + "/c.tif");  // 50 x 100
    Settle();
    MyScrolledImageComponent* view = Peer::View(g_frame);
    ASSERT_TRUE(view->HasLoadedImage());
    EXPECT_TRUE(Peer::ImageTools(g_frame)->GetToolToggled(MyFrameBase::ID_FIT_VERTICAL));
    EXPECT_FALSE(Peer::ImageTools(g_frame)->GetToolToggled(MyFrameBase::ID_FIT_HORIZONTAL));

    ProcessTool(MyFrameBase::ID_FIT_HORIZONTAL, true);
    // The two fits exclude each other, and the choice lives in three places that have to agree:
    // the frame's flags, the preferences and the toolbar.
    EXPECT_TRUE(g_frame->m_bFitHorizontal);
    EXPECT_FALSE(g_frame->m_bFitVertical);
    EXPECT_TRUE(g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal);
    EXPECT_FALSE(g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal);
    EXPECT_FALSE(Peer::ImageTools(g_frame)->GetToolToggled(MyFrameBase::ID_FIT_VERTICAL));
    // The 20 pixels leave room for a scroll bar, which takes some of the client width when the
    // picture is higher than the view.
    EXPECT_NEAR(view->GetShownBitmap().GetWidth(), view->GetClientSize().x, 20);

    // The next image is fitted to the width.
    g_frame->OpenImageFile(Images().dir + "/b.png");
    Settle();
    EXPECT_TRUE(Peer::ImageTools(g_frame)->GetToolToggled(MyFrameBase::ID_FIT_HORIZONTAL));

    ProcessTool(MyFrameBase::ID_FIT_VERTICAL, true);
    EXPECT_TRUE(g_frame->m_bFitVertical);
    // The factor is a single-precision quotient, so the height may come out
    // one pixel short.
    EXPECT_NEAR(view->GetShownBitmap().GetHeight(), view->GetSize().y, 1);
    ProcessTool(MyFrameBase::ID_FIT_VERTICAL, false);  // toggled off: the mode stays
    EXPECT_TRUE(g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal);

    const double z = view->GetZoom();
    ProcessTool(MyFrameBase::ID_ZOOM_IN);
    // The factor is 1.2 in single precision, written out as a double. With a plain 1.2 the exact
    // comparison would fail.
    EXPECT_DOUBLE_EQ(view->GetZoom(), z * 1.2000000476837158);
    ProcessTool(MyFrameBase::ID_ZOOM_OUT);
    // Multiplying and then dividing by the factor may leave a rounding error in the last digits,
    // so this one is compared with a tolerance.
    EXPECT_NEAR(view->GetZoom(), z, 1e-12);

    const wxSize shown = view->GetShownBitmap().GetSize();
    ProcessTool(MyFrameBase::ID_ROTATE_CW);
    // The open image is b.png, 80 by 60, and a quarter turn swaps its sides.
    EXPECT_EQ(view->GetImage().GetSize(), wxSize(60, 80));
    // Turned, the image is fitted again by the pressed tool (the height).
    EXPECT_NEAR(view->GetShownBitmap().GetHeight(), view->GetSize().y, 1);
    // The turned picture is fitted to the same height, so its width is three quarters of that
    // height and less than the old one.
    EXPECT_LT(view->GetShownBitmap().GetWidth(), shown.y);
    // From 60 by 80 the first turn left goes back to 80 by 60 and the second on to 60 by 80. The
    // turn right after them ends at 80 by 60 again.
    ProcessTool(MyFrameBase::ID_ROTATE_CCW);
    ProcessTool(MyFrameBase::ID_ROTATE_CCW);
    EXPECT_EQ(view->GetImage().GetSize(), wxSize(60, 80));
    ProcessTool(MyFrameBase::ID_ROTATE_CW);
    EXPECT_EQ(view->GetImage().GetSize(), wxSize(80, 60));
    EXPECT_NEAR(view->GetShownBitmap().GetHeight(), view->GetSize().y, 1);
    ProcessTool(MyFrameBase::ID_ZOOM_IN);
    ProcessTool(MyFrameBase::ID_ZOOM_OUT);

    // Zooming out stops where a side would go below one pixel.
    for (int i = 0; i < 200; ++i) ProcessTool(MyFrameBase::ID_ZOOM_OUT);
    EXPECT_GE(view->GetShownBitmap().GetHeight(), 1);
    EXPECT_TRUE(view->GetShownBitmap().IsOk());

    // Zooming in stops where a side would pass 16384 pixels (a thin image,
    // so the largest picture stays small).
    g_frame->OpenImageFile(Images().dir + "/strip.png");  // 400 x 2
    Settle();
    for (int i = 0; i < 100; ++i) ProcessTool(MyFrameBase::ID_ZOOM_IN);
    EXPECT_LE(view->GetShownBitmap().GetWidth(), 16384);
    // The width has to end between 13,653 and 16,384. Below that range another step of 1.2 would
    // still have fitted, and the zoom would have stopped too early.
    EXPECT_GT(view->GetShownBitmap().GetWidth(), 16384 / 1.2000000476837158);
    EXPECT_TRUE(view->GetShownBitmap().IsOk());
}

// Runs a series of actions that each redraw or replace the picture and checks after each one that
// the pressed tool still decides the fit. The steps build on each other: the turns act on the
// image the selected row opened.
TEST_F(BrowserFrame, ThePressedFitToolIsTheFitOfEveryImageAfterResizesAndTurns) {
    MyScrolledImageComponent* view = Peer::View(g_frame);
    // Images whose shape is far from the view's, so the two fits differ by
    // much more than a scroll bar.
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the image the tool was pressed on", [] {}},
        {"the next image", [] { g_frame->OpenImageFile(Images().dir + "/b.png"); }},
        {"a selected row", [] { g_frame->SelectImageFile(Images().dir + "/a.jpg"); }},
        {"a resize",
         [view] {
             // The size is the one the view already has; the event alone is enough to make it fit
             // the picture again.
             wxSizeEvent size(view->GetSize(), view->GetId());
             size.SetEventObject(view);
             view->GetEventHandler()->ProcessEvent(size);
         }},
        {"a turn right", [] { ProcessTool(MyFrameBase::ID_ROTATE_CW); }},
        {"a turn left", [] { ProcessTool(MyFrameBase::ID_ROTATE_CCW); }},
    };
    g_frame->OpenImageFile(Images().dir + "/A.JPG");  // 32 x 96
    Settle();
    // As a click does: the tool goes down, then its command runs.
    Peer::ImageTools(g_frame)->ToggleTool(MyFrameBase::ID_FIT_HORIZONTAL, true);
    ProcessTool(MyFrameBase::ID_FIT_HORIZONTAL, true);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Settle();                     // the picture is decoded in the background
        testsupport::PumpEvents(30);  // the size event a load posts
        EXPECT_TRUE(Peer::ImageTools(g_frame)->GetToolToggled(MyFrameBase::ID_FIT_HORIZONTAL));
        EXPECT_NEAR(view->GetShownBitmap().GetWidth(), view->GetClientSize().x, 20);
        // Guards against the other fit: a picture fitted to the height would be within a pixel or
        // so of the view's height, so a gap of more than 40 shows that the width was used.
        EXPECT_GT(std::abs(view->GetShownBitmap().GetHeight() - view->GetSize().y), 40);
        EXPECT_TRUE(g_frame->m_bFitHorizontal);
    }
    // Without a pressed tool a resize fits to the height.
    g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = false;
    wxSizeEvent size(view->GetSize(), view->GetId());
    size.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(size);
    EXPECT_NEAR(view->GetShownBitmap().GetHeight(), view->GetSize().y, 1);
    // Leaves the fit to the height switched on, as the preferences have just been cleared of both.
    g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = true;
}

// Opening a FIFO for reading blocks until somebody writes to it, and /dev/zero never comes to an
// end. So the kind of the file has to be checked before it is opened, however much its name looks
// like an image.
TEST_F(BrowserFrame, AFifoOrOtherNonRegularFileIsNeverOpened) {
    const wxString dir = testsupport::MakeTempDir("fifo");
    const wxString fifo = dir + "/pipe.jpg";
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0600), 0);
    wxMkdir(dir + "/folder.jpg");
    const wxString device = dir + "/zero.jpg";  // a device under an image's name
    ASSERT_EQ(symlink("/dev/zero", device.fn_str()), 0);
    for (const wxString& path : {fifo, device, dir + "/folder.jpg"}) {
        SCOPED_TRACE(path.utf8_string());
        testsupport::Boxes().Clear();
        const int before = AllQueries();
        // A click on its row, as the file list hands it on; then the menu's open.
        g_frame->SelectImageFile(path);
        // No Settle is needed before this check: the refusal comes while SelectImageFile is
        // running.
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
        EXPECT_EQ(testsupport::Boxes().seen[0].message, "The file " + path + "\ndoes not exist!");
        g_frame->OpenImageFile(path);
        EXPECT_EQ(testsupport::Boxes().seen.size(), 2u);
        EXPECT_FALSE(g_frame->m_bImageOpen);
        EXPECT_EQ(AllQueries(), before);  // ExifTool never got it either
    }
    // The row of the FIFO, clicked in the listing.
    testsupport::Boxes().Clear();
    g_frame->DisplayDirContent(dir + "/");
    FilesListCtrl* list = Peer::List(g_frame);
    const long row = fileslist::FindRowByExactName(list, "pipe.jpg");
    ASSERT_GE(row, 0);
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // A click on a row is loaded later, from the events, so the test has to wait for the message
    // box here.
    EXPECT_TRUE(testsupport::PumpUntil([] { return !testsupport::Boxes().seen.empty(); }, 2000));
    EXPECT_FALSE(g_frame->m_bImageOpen);
}

// Each case starts from an open a.jpg, does one thing and compares the title with the state that
// results.
TEST_F(BrowserFrame, TheTitleNamesTheOpenImageOrNone) {
    const auto titleNames = [](const wxString& path) { return g_frame->GetTitle().EndsWith("  -  " + path); };
    const auto titleNamesNone = [] { return !g_frame->GetTitle().Contains("  -  "); };
    const wxString a = Images().dir + "/a.jpg";
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a sort by a column header", [] { ClickHeader(1); }},
        {"a sort back", [] { ClickHeader(1); }},
        {"entering a folder", [] { g_frame->DisplayDirContent(Images().dir + "/sub/"); }},
        {"the tree", [] { Peer::Tree(g_frame)->SetPath(Images().dir + "/sub"); }},
        {"Close", [] { ProcessMenu(wxID_CLOSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_frame->OpenImageFile(a);
        // Checked right after the call, without waiting for the picture: the title changes with
        // the open and not with the end of the decoding.
        ASSERT_TRUE(titleNames(a));
        c.act();
        testsupport::PumpEvents(50);
        // Whether the action closes the image is not at issue here; in both outcomes the title has
        // to match the flag.
        if (g_frame->m_bImageOpen)
            EXPECT_TRUE(titleNames(g_frame->m_wsSelectedFileName)) << g_frame->GetTitle();
        else
            EXPECT_TRUE(titleNamesNone()) << g_frame->GetTitle();
    }
}

TEST_F(BrowserFrame, FolderRowsAndTheUpRow) {
    StopTheClock();
    g_frame->DisplayDirContent(Images().dir);
    // Kept to show that entering a folder through its row leaves the last place alone, whereas
    // going up through the up row, further down, changes it.
    const wxString lastPlace = Pref(IE_LAST_IMAGE_FILE);
    FilesListCtrl* list = Peer::List(g_frame);
    list->SetItemState(fileslist::FindRowByExactName(list, "sub"), wxLIST_STATE_SELECTED,
                       wxLIST_STATE_SELECTED);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g_frame->m_wsListedFolder.EndsWith("/sub/"); }));
    EXPECT_EQ(list->GetItemCount(), 2);  // "..", inner.jpg
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), lastPlace);

    // Selecting ".." does nothing; activating it goes up.
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    testsupport::PumpEvents(50);
    EXPECT_TRUE(g_frame->m_wsListedFolder.EndsWith("/sub/"));
    ALittleLater();  // a double click of its own, not the end of the one on "sub"
    ActivateRow(0);
    // The listed folder has a slash at its end here, while the preference, the status bar and the
    // tree give the same folder without one.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g_frame->m_wsListedFolder == Images().dir + "/"; }));
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), Images().dir);
    EXPECT_EQ(Peer::Status(g_frame)->GetStatusText(0), Images().dir);
    EXPECT_EQ(Peer::Tree(g_frame)->GetPath(), Images().dir);
    EXPECT_GE(fileslist::FindRowByExactName(list, "a.jpg"), 0);
}

// With the first click a folder is entered and the rows are exchanged under the mouse, so the
// second click hits a row of the new listing. Such an activation within the double-click time has
// to be ignored.
TEST_F(BrowserFrame, TheSecondClickOfADoubleClickOnAFolderOpensNothing) {
    StopTheClock();
    g_frame->DisplayDirContent(Images().dir);
    FilesListCtrl* list = Peer::List(g_frame);
    list->SetItemState(fileslist::FindRowByExactName(list, "sub"), wxLIST_STATE_SELECTED,
                       wxLIST_STATE_SELECTED);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return g_frame->m_wsListedFolder.EndsWith("/sub/"); }));
    // The activation that follows at once lands on the new listing's row 1.
    ASSERT_EQ(RowText(1, 0), "inner.jpg");
    // The clock has stood still since "sub" was entered, so this counts as coming at the same
    // moment, however long the events before it took.
    ActivateRow(1);
    EXPECT_FALSE(g_frame->m_bImageOpen);
    // Later, an activation is the user's own again.
    ALittleLater();
    // The same call on the same row as before; only the clock has moved, so the time alone
    // decides.
    ActivateRow(1);
    EXPECT_TRUE(g_frame->m_bImageOpen);
    EXPECT_EQ(g_frame->m_wsSelectedFileName, Images().dir + "/sub/inner.jpg");
}

// A stored folder must come back as itself and not as its parent, while a stored image leads to
// the folder that holds it.
TEST_F(BrowserFrame, AtTheNextStartAFolderReopensAsItselfAndAnImageInItsFolder) {
    wxGetApp().m_bHaveConfig = true;
    struct Case { wxString last; wxString tree; };
    const Case cases[] = {
        {Images().dir + "/sub", Images().dir + "/sub"},
        {Images().dir + "/sub/inner.jpg", Images().dir + "/sub"},
        {Images().dir + "/a.jpg", Images().dir},
    };
    for (const Case& c : cases) {
        // The tree is moved away and, below, the status text is emptied, so that the checks cannot
        // pass on what the round before left behind.
        Peer::Tree(g_frame)->SetPath("/");
        testsupport::PumpEvents(20);
        Pref(IE_LAST_IMAGE_FILE) = c.last;
        Peer::Status(g_frame)->SetStatusText(wxEmptyString, 0);
        g_frame->m_bStarted = false;
        Peer::RunStartup(g_frame);
        testsupport::PumpEvents(20);
        EXPECT_EQ(Peer::Tree(g_frame)->GetPath(), c.tree) << c.last;
        EXPECT_EQ(g_frame->m_wsListedFolder, c.tree + "/") << c.last;
        // Once the start-up's events are handled, the place reads as after
        // a click on its folder: its row selected, shown with its icon, and
        // its path in the status bar.
        wxTreeCtrl* tree = Peer::Tree(g_frame)->GetTreeCtrl();
        const wxTreeItemId row = tree->GetSelection();
        ASSERT_TRUE(row.IsOk()) << c.last;
        EXPECT_TRUE(tree->IsVisible(row)) << c.last;
        EXPECT_GE(tree->GetItemImage(row), 0) << c.last;
        EXPECT_EQ(Peer::Status(g_frame)->GetStatusText(0), c.tree) << c.last;
    }
}

namespace {
// The selected pages of the three metadata notebooks.
std::vector<int> Pages() {
    return {Peer::MainBook(g_frame)->GetSelection(), Peer::DataBook(g_frame)->GetSelection(),
            Peer::WsBook(g_frame)->GetSelection()};
}
// Takes the pages in the order in which Pages returns them, so a set of numbers can be shown and
// then compared directly.
void ShowPages(int main, int data, int workspace) {
    Peer::DataBook(g_frame)->SetSelection(data);
    Peer::WsBook(g_frame)->SetSelection(workspace);
    Peer::MainBook(g_frame)->SetSelection(main);
    testsupport::PumpEvents(20);
}
}  // namespace

TEST_F(BrowserFrame, OpeningAnImageKeepsThePagesAndTheFocus) {
    g_frame->DisplayDirContent(Images().dir);
    // The mouse simulator clicks on a place of the screen and not on a window, so the frame has to
    // be in front and the list really visible.
    g_frame->Raise();
    FilesListCtrl* list = Peer::List(g_frame);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return list->IsShownOnScreen(); }));
    struct Pageset { int main, data, workspace; };
    const Pageset sets[] = {{0, 2, 1}, {0, 3, 0}, {2, 1, 1}, {1, 0, 1}};
    for (const Pageset& p : sets) {
        const std::vector<int> want{p.main, p.data, p.workspace};
        ShowPages(p.main, p.data, p.workspace);
        ASSERT_EQ(Pages(), want);

        // A click on a row, as a user makes it: the focus stays in the list.
        const long row = fileslist::FindRowByExactName(list, p.main == 0 ? "a.jpg" : "b.png");
        wxRect r;
        ASSERT_TRUE(list->GetItemRect(row, r));
        wxUIActionSimulator sim;
        // A point 20 pixels into the row and at half its height, turned into screen coordinates as
        // the simulator wants them.
        sim.MouseMove(list->ClientToScreen(r.GetPosition() + wxPoint(20, r.height / 2)));
        sim.MouseClick();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return SelectedRow() == row; }));
        Settle();
        ASSERT_TRUE(g_frame->m_bImageOpen);
        EXPECT_EQ(Pages(), want) << "after a click";
        // Loading fills pages and may show controls, and none of that may take the focus, or the
        // arrow keys would stop moving through the list.
        EXPECT_EQ(wxWindow::FindFocus(), list) << "after a click";

        g_frame->OpenImageFile(Images().dir + "/c.tif");
        Settle();
        EXPECT_EQ(Pages(), want) << "after File > Open";
        ProcessMenu(MyFrameBase::ID_FILE_RESCAN);
        Settle();
        EXPECT_EQ(Pages(), want) << "after Rescan";
        ClickHeader(1);
        Settle();
        EXPECT_EQ(Pages(), want) << "after a sort";
    }
}

// The path set in the tree arrives at the list through an event, hence the pump. The listed folder
// gets a slash at its end; the stored place and the status text do not.
TEST_F(BrowserFrame, TreeSelectionListsTheFolder) {
    Peer::Tree(g_frame)->SetPath(Images().dir + "/sub");
    testsupport::PumpEvents(50);
    EXPECT_EQ(g_frame->m_wsListedFolder, Images().dir + "/sub/");
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), Images().dir + "/sub");
    EXPECT_EQ(Peer::Status(g_frame)->GetStatusText(0), Images().dir + "/sub");
}

namespace {
// Answers the file chooser like a user and notes how it was offered.
struct SeenChooser {
    wxString message, directory, filename, wildcard;
    long style = 0;
};
// wxTEST_DIALOG has this object answer the chooser in place of the user. It writes what it saw
// through a pointer, because OnInvoked is const, so the SeenChooser has to outlive the call.
class ChooseFile : public wxExpectModalBase<wxFileDialog> {
public:
    ChooseFile(SeenChooser* seen, const wxString& path, int id = wxID_OK)
        : m_seen(seen), m_path(path), m_id(id) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        m_seen->message = dlg->GetMessage();
        m_seen->directory = dlg->GetDirectory();
        m_seen->filename = dlg->GetFilename();
        m_seen->wildcard = dlg->GetWildcard();
        m_seen->style = dlg->GetWindowStyle();
        if (m_id == wxID_OK) {
            dlg->SetPath(m_path);
            // The toolkit's chooser takes the path in its own time.
            testsupport::PumpUntil([&] { return dlg->GetPath() == m_path; }, 3000);
        }
        // Becomes the result of the chooser's ShowModal, so wxID_CANCEL plays a user who backs
        // out; the path is not touched in that case.
        return m_id;
    }

private:
    SeenChooser* m_seen;
    wxString m_path;
    int m_id;
};
}  // namespace

TEST_F(BrowserFrame, FileOpenChoosesAndOpens) {
    const wxString target = Images().dir + "/A.JPG";
    Pref(IE_LAST_IMAGE_FILE) = Images().dir + "/a.jpg";
    SeenChooser seen;
    // The macro also fails the test when the command brings up no chooser at all.
    wxTEST_DIALOG(ProcessMenu(MyFrameBase::ID_FILE_OPEN), ChooseFile(&seen, target));
    EXPECT_EQ(seen.message, "Choose a file");
    // The chooser starts from the last image: its folder and its name are taken from the
    // preference set above.
    EXPECT_EQ(seen.directory, Images().dir);
    EXPECT_EQ(seen.filename, "a.jpg");
    EXPECT_TRUE(seen.wildcard.StartsWith("All files (*.*)|*|")) << seen.wildcard;
    EXPECT_TRUE(seen.style & wxFD_OPEN);
    EXPECT_EQ(g_frame->m_wsSelectedFileName, target);
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), target);
    EXPECT_EQ(RowText(SelectedRow(), 0), "A.JPG");

    // Cancel changes nothing.
    g_frame->ClearImageAndMetadata();
    wxTEST_DIALOG(ProcessMenu(MyFrameBase::ID_FILE_OPEN), ChooseFile(&seen, "", wxID_CANCEL));
    EXPECT_FALSE(g_frame->m_bImageOpen);
    EXPECT_EQ(Pref(IE_LAST_IMAGE_FILE), target);
}

TEST_F(BrowserFrame, ChooserKindsStartAndRemember) {
    SeenChooser seen;
    const wxString chosen = Images().dir + "/tags.xml";
    // Kind 4 starts in the folder of the given path, with its name.
    wxString path = Images().dir + "/old.xml";
    bool ok = false;
    wxTEST_DIALOG(ok = g_frame->GetSpecialFileFromUser(path, "XML (*.xml)|*.xml", 4, false),
                  ChooseFile(&seen, chosen));
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, chosen);
    EXPECT_EQ(seen.directory, Images().dir);
    EXPECT_EQ(seen.filename, "old.xml");
    // The last argument was false here, and the chooser is offered for saving.
    EXPECT_TRUE(seen.style & wxFD_SAVE);
    EXPECT_EQ(Pref(IE_XML_FILEPATH_LAST), chosen);

    // Kind 2 starts from its own preference; Cancel leaves the path alone.
    Pref(IE_LAST_WORKSPACE_LOAD) = Images().dir + "/sub/ws.ini";
    // No usable path, so the folder and the name checked below can come just from the preference.
    path = "unchanged";
    wxTEST_DIALOG(ok = g_frame->GetSpecialFileFromUser(path, "*.ini|*.ini", 2, true),
                  ChooseFile(&seen, "", wxID_CANCEL));
    EXPECT_FALSE(ok);
    EXPECT_EQ(path, "unchanged");
    EXPECT_EQ(seen.directory, Images().dir + "/sub");
    EXPECT_EQ(seen.filename, "ws.ini");
}

TEST_F(BrowserFrame, WithTheRealExiftoolTheAnswerReachesTheFrame) {
    // The stand-in steps aside for one open through /usr/bin/exiftool.
    const wxString path = Images().dir + "/tagged.jpg";
    ASSERT_TRUE(testsupport::MakeImage(path, 30, 20, "purple"));
    ASSERT_EQ(testsupport::Exiftool({"-overwrite_original", "-Artist=Ann Example", path}).exitCode, 0);

    auto* real = new wxProcess();
    real->Redirect();
    const wchar_t* argv[] = {L"/usr/bin/exiftool", L"-stay_open", L"True", L"-@", L"-", nullptr};
    const long pid = wxExecute(argv, wxEXEC_ASYNC, real);
    ASSERT_GT(pid, 0);
    real->Detach();  // it deletes itself when it ends
    // The process and its three streams belong together and are exchanged and put back as a set; a
    // mixture would send requests to one process and wait for answers from the other.
    wxProcess* const keptProcess = g_frame->m_pEtProcess;
    wxOutputStream* const keptOut = g_frame->m_pEtOutputStream;
    wxInputStream* const keptIn = g_frame->m_pEtInputStream;
    wxInputStream* const keptErr = g_frame->m_pEtErrorStream;
    g_frame->m_pEtProcess = real;
    g_frame->m_pEtOutputStream = real->GetOutputStream();
    g_frame->m_pEtInputStream = real->GetInputStream();
    g_frame->m_pEtErrorStream = real->GetErrorStream();

    g_frame->OpenImageFile(path);
    Settle();
    const wxString log = Peer::Log(g_frame)->GetValue();
    EXPECT_TRUE(log.Contains("Ann Example")) << log.utf8_string();
    EXPECT_GT(Peer::AllPage(g_frame)->GetPageCount(), 0u);
    EXPECT_TRUE(Peer::View(g_frame)->HasLoadedImage());

    const char bye[] = "-stay_open\n0\n-execute\n";
    // Less one for the zero byte at the end of the array, which is not part of the request.
    g_frame->m_pEtOutputStream->Write(bye, sizeof bye - 1);
    // Put back before events are handled again: when the real tool ends, its process object
    // deletes itself together with its streams, and the frame would be left with dead pointers.
    g_frame->m_pEtProcess = keptProcess;
    g_frame->m_pEtOutputStream = keptOut;
    g_frame->m_pEtInputStream = keptIn;
    g_frame->m_pEtErrorStream = keptErr;
    // Asks by the process id and not through `real`, which may be deleted while this waits.
    EXPECT_TRUE(testsupport::PumpUntil([pid] { return !wxProcess::Exists(pid); }, 10000));
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    // In place before the frame is built, so an assertion during the set-up is printed and does
    // not open a dialog.
    wxSetAssertHandler(RecordAssert);
    FillIniPrefDefaults(g_iniPrefs);
    // The frame is built from the current values, so they are filled from the defaults first. The
    // test run then starts from known preferences.
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 4;
    // An update check and a tip window would both get in the way of the tests at start-up.
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;

    int rc = 1;
    if (wxProcess* process = StartStandIn()) {
        g_frame = new MyFrame(nullptr, wxEmptyString, process, nullptr);
        wxGetApp().m_pFrame = g_frame;
        wxGetApp().SetTopWindow(g_frame);
        g_frame->SetSize(1400, 900);
        g_frame->Show();
        // The columns have to exist before widths can be given to them.
        g_frame->SetupFilesListColumns();
        g_frame->RestoreFilesListColumnWidths();
        testsupport::PumpEvents(300);
        rc = RUN_ALL_TESTS();
        g_frame->Destroy();
        // Destroy puts off the deletion of a frame until events are handled, so this pump lets it
        // happen before the toolkit is shut down.
        testsupport::PumpEvents(100);
        wxGetApp().m_pFrame = nullptr;
    } else {
        fprintf(stderr, "cannot start the ExifTool stand-in\n");
    }
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
