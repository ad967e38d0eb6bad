// Times the tag database on ExifTool's whole tag list, each figure against
// a reference measured in the same run, and their ratio:
//   (1) the tag search as the user starts it, from the search event (and
//       from the Enter key in the search field) until the list has painted
//       its rows, for "%" (every tag) and for a word, against a bare SQLite
//       query of the same rows; target 2x;
//   (2) the XML import of the whole "-s -f -listx" output, against inserting
//       the same rows in one bare transaction;
//   (3) the import on the real main frame: time to the end, and how long
//       Stop takes to reach the cancelled state, against a bare worker
//       thread inserting the same rows told to stop after as long a run.
//
//   tagdb_bench [--short] [rounds]   (needs /usr/bin/exiftool and a display:
//   xvfb-run). --short: one round on a tenth of the tag list, no target
//   checked; it fails only when a step does not run to its end.
#include "BenchArgs.h"
#include "BenchClock.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "tagdb/TagDb.h"
#include "tagdb/TagXmlImport.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/srchctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using bench::Median;
using bench::Now;

bool g_short = false;

// One figure beside its reference; `target` is the ratio it must stay within
// (0: none). A short run checks no target.
void Line(const char* what, double figure, double reference, double target) {
    const double ratio = reference > 0 ? figure / reference : 0;
    const char* verdict = "";
    if (target > 0 && !g_short) verdict = ratio <= target ? "meets its target" : "MISSES its target";
    printf("%-50s %9.1f ms   reference %9.1f ms   ratio %6.2f   %s\n", what, figure, reference, ratio, verdict);
}

// Keeps the tables of the tag list `list` (the text of "-listx") from the
// first on until they hold at least `tags` tags.
std::string FirstTables(const std::string& list, size_t tags) {
    const size_t open = list.find("<taginfo>") + 9, close = list.rfind("</taginfo>");
    size_t end = open, count = 0;
    while (count < tags) {
        const size_t next = list.find("</table>", end);
        if (next == std::string::npos || next > close) break;
        for (size_t at = list.find("<tag ", end); at != std::string::npos && at < next; at = list.find("<tag ", at + 1))
            ++count;
        end = next + 8;
    }
    return list.substr(0, end) + list.substr(close);
}

std::string ReadAll(const std::string& path) {
    FILE* in = fopen(path.c_str(), "rb");
    std::string text;
    char buf[65536];
    size_t n;
    while (in && (n = fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, n);
    if (in) fclose(in);
    return text;
}

bool WriteAll(const std::string& path, const std::string& text) {
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = fwrite(text.data(), 1, text.size(), out) == text.size();
    return fclose(out) == 0 && ok;
}

bool WriteListx(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fd, 1);
    const char* argv[] = {"/usr/bin/exiftool", "-s", "-f", "-listx", nullptr};
    pid_t pid;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&fa);
    int st = 0;
    if (rc == 0) waitpid(pid, &st, 0);
    close(fd);
    return rc == 0 && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

std::unique_ptr<wxSQLite3Database> EmptyDb(const wxString& path) {
    if (wxFileExists(path)) wxRemoveFile(path);
    auto db = tagdb::OpenConnection(path, true);
    size_t n = 0;
    tagdb::Schema(&n);
    for (size_t i = 0; i < n; ++i) tagdb::RebuildTable(*db, i);
    return db;
}

struct NoStops : tagxml::ImportObserver {
    tagxml::Stop CheckStop() override { return tagxml::Stop::None; }
};

struct Row {
    std::string name, type, writable, flags;
    int g[3];
};

// The insert of one Tags row, as the import stores it.
wxSQLite3Statement PrepareTagInsert(wxSQLite3Database& db) {
    return db.PrepareStatement(
        "INSERT INTO Tags (TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, Group2Id) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);");
}

void InsertTag(wxSQLite3Statement& st, const Row& r) {
    st.Reset();
    st.Bind(1, r.name.c_str());
    st.Bind(2, r.type.c_str());
    st.Bind(3, r.writable.c_str());
    st.Bind(4, r.flags.c_str());
    for (int g = 0; g < 3; ++g) st.Bind(5 + g, r.g[g]);
    st.ExecuteUpdate();
}

// The reference of the import: the same rows, prepared statements, one
// transaction, nothing else.
void InsertGroups(wxSQLite3Database* db, const std::vector<std::string> (&groups)[3]) {
    for (int f = 0; f < 3; ++f) {
        wxSQLite3Statement st =
            db->PrepareStatement(wxString::Format("INSERT INTO Group%d (Group%dId, Group%dName) VALUES (?, ?);", f, f, f));
        for (size_t i = 0; i < groups[f].size(); ++i) {
            st.Reset();
            st.Bind(1, int(i + 1));
            st.Bind(2, groups[f][i].c_str());
            st.ExecuteUpdate();
        }
    }
}

double BareInsert(const wxString& path, const std::vector<std::string> (&groups)[3],
                  const std::vector<Row>& rows) {
    auto db = EmptyDb(path);
    const double t0 = Now();
    db->Begin();
    InsertGroups(db.get(), groups);
    wxSQLite3Statement st = PrepareTagInsert(*db);
    for (const Row& r : rows) {
        InsertTag(st, r);
    }
    st.Finalize();
    db->Commit();
    return Now() - t0;
}

// The reference of the search: a bare query reading the same columns.
double BareQuery(wxSQLite3Database& db, const wxString& text, size_t* rows) {
    const double t0 = Now();
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT t.TagName, t.TagType, t.TagWritable, t.TagFlags, t.Group0Id, t.Group1Id, t.Group2Id, "
        "g0.Group0Name, g1.Group1Name, g2.Group2Name FROM Tags t "
        "LEFT JOIN Group0 g0 ON g0.Group0Id = t.Group0Id LEFT JOIN Group1 g1 ON g1.Group1Id = t.Group1Id "
        "LEFT JOIN Group2 g2 ON g2.Group2Id = t.Group2Id WHERE t.TagName LIKE ?;");
    st.Bind(1, "%" + text + "%");
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    size_t n = 0;
    while (rs.NextRow()) {
        for (int c = 0; c < 10; ++c) (void)rs.GetAsString(c);
        ++n;
    }
    rs.Finalize();
    st.Finalize();
    *rows = n;
    return Now() - t0;
}

template <class Pred>
bool PumpUntil(Pred pred, int timeoutMs) {
    wxEventLoopGuarantor loop;
    const double end = Now() + timeoutMs;
    while (!pred()) {
        if (Now() > end) return false;
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    return true;
}

// The reference of Stop: a bare worker thread inserting the rows over and
// over in one transaction, checking a flag at each row. After `runMs` the
// flag is set; the figure is the time until the worker has committed what it
// holds and its end notice, queued to the GUI thread, has been handled.
double BareStop(const wxString& path, const std::vector<std::string> (&groups)[3], const std::vector<Row>& rows,
                double runMs) {
    auto db = EmptyDb(path);
    InsertGroups(db.get(), groups);
    std::atomic<bool> stop{false}, begun{false};
    bool ended = false;
    std::thread worker([&] {
        try {
            db->Begin();
            wxSQLite3Statement st = PrepareTagInsert(*db);
            begun = true;
            for (int pass = 0; pass < 100 && !stop; ++pass)
                for (const Row& r : rows) {
                    if (stop) break;
                    InsertTag(st, r);
                }
            st.Finalize();
            db->Commit();
        } catch (const wxSQLite3Exception& e) {
            fprintf(stderr, "the bare worker failed: %s\n", e.GetMessage().utf8_string().c_str());
            begun = true;
        }
        wxTheApp->CallAfter([&] { ended = true; });
    });
    PumpUntil([&] { return begun.load(); }, 10000);
    PumpUntil([] { return false; }, int(runMs));
    const double t0 = Now();
    stop = true;
    PumpUntil([&] { return ended; }, 60000);
    const double t = Now() - t0;
    worker.join();
    return t;
}

// The search events (text-enter and search) that reach the search field's
// handlers.
struct SearchCount {
    int events = 0;
    void Count(wxCommandEvent& e) {
        ++events;
        e.Skip();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bench::Args args = bench::ParseArgs(argc, argv);
    g_short = args.isShort;
    const int rounds = g_short ? 1 : !args.rest.empty() ? std::max(1, atoi(args.rest[0].c_str())) : 5;
    char tmpl[] = "/tmp/tagdb-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    const std::string dir = tmpl;
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    // The data files a set-up puts in place, so that nothing asks for them.
    {
        const std::string from = std::string(WXQVO_SOURCE_DIR) + "/resources/data/wxQvoCategories.txt";
        WriteAll(dir + "/wxQvoCategories.txt", ReadAll(from));
    }

    int one = 1;
    char* toolkitArgs[] = {argv[0], nullptr};
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(one, toolkitArgs)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->SetAppName("wxQVO");
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);
    SetMessageBoxHook([](const MessageBoxRequest& r) {
        fprintf(stderr, "[box] %s\n", r.message.utf8_string().c_str());
        return (r.style & wxYES_NO) ? wxYES : wxOK;
    });
    FillIniPrefDefaults(g_iniPrefs);
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 0;
    MyApp& app = wxGetApp();
    app.m_bHaveConfig = true;
    app.m_wsDataDir = dir;

    const std::string xml = dir + "/listx.xml";
    if (!WriteListx(xml)) {
        fprintf(stderr, "exiftool -listx failed\n");
        return 1;
    }
    const std::string whole = ReadAll(xml);
    // A short run works on a tenth of the list.
    if (g_short) WriteAll(xml, FirstTables(whole, 2500));
    const wxString dbPath = dir + "/tags.db3";
    // The same tables five times over, for a Stop in the middle.
    const std::string longXml = dir + "/long.xml";
    {
        const std::string list = ReadAll(xml);
        const size_t open = list.find("<taginfo>") + 9, close = list.rfind("</taginfo>");
        std::string text = list.substr(0, open);
        for (int i = 0; i < 5; ++i) text += list.substr(open, close - open);
        text += list.substr(close);
        WriteAll(longXml, text);
    }

    // (2) The import against the bare inserts of its rows.
    std::vector<double> imports, bares;
    size_t tags = 0;
    std::vector<std::string> groups[3];
    std::vector<Row> rows;
    for (int r = 0; r < rounds; ++r) {
        auto db = EmptyDb(dbPath);
        NoStops none;
        const double t0 = Now();
        const tagxml::Outcome out = tagxml::Import(*db, wxString::FromUTF8(xml), none);
        imports.push_back(Now() - t0);
        if (out.end != tagxml::End::Done) {
            fprintf(stderr, "import failed: %s\n", out.message.utf8_string().c_str());
            return 1;
        }
        if (rows.empty()) {
            tags = size_t(out.tags);
            for (int f = 0; f < 3; ++f) {
                wxSQLite3ResultSet rs = db->ExecuteQuery(wxString::Format("SELECT Group%dName FROM Group%d ORDER BY 1;", f, f));
                while (rs.NextRow()) groups[f].push_back(rs.GetAsString(0).utf8_string());
            }
            wxSQLite3ResultSet rs = db->ExecuteQuery(
                "SELECT TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, Group2Id FROM Tags;");
            while (rs.NextRow())
                rows.push_back({rs.GetAsString(0).utf8_string(), rs.GetAsString(1).utf8_string(),
                                rs.GetAsString(2).utf8_string(), rs.GetAsString(3).utf8_string(),
                                {rs.GetInt(4), rs.GetInt(5), rs.GetInt(6)}});
        }
        bares.push_back(BareInsert(dir + "/bare.db3", groups, rows));
    }
    printf("%s: ExifTool's tag list: %zu tags; medians of %d rounds\n", g_short ? "short run" : "full run", tags,
           rounds);
    const double imp = Median(imports), bare = Median(bares);
    Line("(2) import of the whole -listx", imp, bare, 2);
    bool ok = true;

    // (1) The search into the real tag list, on its page, as the user starts
    // it: the search event of the field, and the Enter key typed into it.
    auto db = EmptyDb(dbPath);
    {
        NoStops none;
        tagxml::Import(*db, wxString::FromUTF8(xml), none);
    }
    MyFrame* frame = new MyFrame(nullptr, wxEmptyString, nullptr, &app.m_locale);
    app.m_pFrame = frame;
    frame->SetSize(1400, 900);
    frame->Show();
    frame->SetInitialDbData();
    frame->OpenDb(dbPath);
    {
        wxAuiNotebook* book = frame->m_auiBookFileDetails;
        book->SetSelection(size_t(book->GetPageIndex(frame->m_panelEtDb)));
    }
    PumpUntil([] { return false; }, 300);
    wxSearchCtrl* field = frame->m_searchCtrlTags;
    wxListCtrl* list = frame->m_listCtrlTags;
    SearchCount searches;
    field->Bind(wxEVT_SEARCH, &SearchCount::Count, &searches);
    field->Bind(wxEVT_TEXT_ENTER, &SearchCount::Count, &searches);
    int paints = 0;
    // The rows are painted by a window inside the list (the header by another).
    for (wxWindow* part : list->GetChildren())
        part->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
    // Ends a search: the list paints what it now holds.
    auto shown = [&] {
        list->Update();
        return paints;
    };
    // Every tag, and a word (one the short run's part of the list holds).
    for (const char* text : {"%", g_short ? "Time" : "GPS"}) {
        std::vector<double> byEvent, byKey, query;
        size_t listed = 0, queried = 0;
        int searchesPerKey = 0;
        bool painted = true;
        for (int r = 0; r < rounds; ++r) {
            // Each search replaces the rows of the one before, as when the
            // user searches again.
            wxCommandEvent e(wxEVT_SEARCH, field->GetId());
            e.SetString(text);
            e.SetEventObject(field);
            const int paintsBefore = paints;
            double t0 = Now();
            field->ProcessWindowEvent(e);
            painted = shown() > paintsBefore && painted;
            byEvent.push_back(Now() - t0);
            listed = size_t(list->GetItemCount());

            field->ChangeValue(text);
            field->SetFocus();
            PumpUntil([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus && (focus == field || focus->GetParent() == field);
            }, 2000);
            PumpUntil([] { return false; }, 50);
            searches.events = 0;
            wxUIActionSimulator sim;
            t0 = Now();
            sim.Char(WXK_RETURN);
            // The field's handlers run one after the other in one dispatch:
            // when the counter has seen the key, its search is done.
            if (!PumpUntil([&] { return searches.events > 0; }, 10000)) {
                fprintf(stderr, "the Enter key started no search\n");
                ok = false;
            }
            shown();
            byKey.push_back(Now() - t0);
            // Any further search the same key started.
            PumpUntil([] { return false; }, 300);
            searchesPerKey = searches.events;

            query.push_back(BareQuery(*db, text, &queried));
        }
        char what[96];
        snprintf(what, sizeof what, "(1) search \"%s\", event to rows shown (%zu rows)", text, listed);
        // The target holds for the whole list; a few hundred rows cost
        // little more than painting the list once.
        const double target = text[0] == '%' ? 2 : 0;
        Line(what, Median(byEvent), Median(query), target);
        snprintf(what, sizeof what, "(1) search \"%s\", Enter key to rows shown", text);
        Line(what, Median(byKey), Median(query), target);
        if (searchesPerKey != 1)
            printf("    one Enter key raised %d search events in the field (its text-enter and search events)\n",
                   searchesPerKey);
        if (!painted) printf("    the list did not paint after the search\n");
        if (listed != queried) {
            printf("    rows differ: list %zu, query %zu\n", listed, queried);
            ok = false;
        }
    }

    // (3) The import on the frame, and Stop.
    std::vector<double> runs, stops, bareStops;
    for (int r = 0; r < rounds; ++r) {
        frame->CreateDbTables(dbPath);
        frame->m_xmlThreadParams = {frame, dbPath, wxString::FromUTF8(xml)};
        const double t0 = Now();
        frame->m_bXmlLoading = true;
        frame->EtgDbXmlLoadThread();
        if (!PumpUntil([&] { return !frame->m_bXmlLoading; }, 60000)) {
            fprintf(stderr, "the import on the frame did not end\n");
            ok = false;
        }
        runs.push_back(Now() - t0);

        // Stop, on a list five times as long, once progress shows.
        frame->CreateDbTables(dbPath);
        frame->m_statusBar->SetStatusText(wxEmptyString, 1);
        frame->m_xmlThreadParams = {frame, dbPath, wxString::FromUTF8(longXml)};
        const double b0 = Now();
        frame->m_bXmlLoading = true;
        frame->EtgDbXmlLoadThread();
        PumpUntil([&] { return !frame->m_statusBar->GetStatusText(1).empty(); }, 60000);
        const double s0 = Now();
        wxCommandEvent stop(wxEVT_MENU, 1044);
        frame->ProcessWindowEvent(stop);
        if (!PumpUntil([&] { return !frame->m_bXmlLoading; }, 60000)) {
            fprintf(stderr, "Stop did not end the import\n");
            ok = false;
        }
        stops.push_back(Now() - s0);
        long kept = 0;
        frame->GetNumberRows("Tags", kept);
        if (size_t(kept) >= 5 * tags) printf("    the import ended before Stop took effect\n");
        bareStops.push_back(BareStop(dir + "/bare.db3", groups, rows, s0 - b0));
    }
    Line("(3) import on the frame, to its end", Median(runs), imp, 0);
    Line("(3) Stop to the cancelled state", Median(stops), Median(bareStops), 0);

    frame->Destroy();
    PumpUntil([] { return false; }, 100);
    wxEntryCleanup();
    wxFileName::Rmdir(wxString::FromUTF8(dir), wxPATH_RMDIR_RECURSIVE);
    return ok ? 0 : 1;
}
