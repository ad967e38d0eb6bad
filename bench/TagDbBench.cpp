// Times the tag database on ExifTool's whole tag list, each figure against
// a reference measured in the same run:
//   (1) the tag search into the main window's tag list, for "%" (every tag)
//       and for a word, against a bare SQLite query of the same rows;
//   (2) the XML import of the whole "-s -f -listx" output, against inserting
//       the same rows in one bare transaction;
//   (3) the import on the real main frame: time to the end, and how long
//       Stop takes to reach the cancelled state.
//
//   tagdb_bench [rounds]   (needs /usr/bin/exiftool and a display: xvfb-run)
#include "BenchClock.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "tagdb/TagDb.h"
#include "tagdb/TagXmlImport.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using bench::Median;
using bench::Now;

void Line(const char* what, double figure, double reference, double limit) {
    const double ratio = reference > 0 ? figure / reference : 0;
    printf("%-44s %9.1f ms   reference %9.1f ms   ratio %6.2f   %s\n", what, figure, reference, ratio,
           limit > 0 ? (figure <= limit ? "meets its target" : "MISSES its target") : "");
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

// The reference of the import: the same rows, prepared statements, one
// transaction, nothing else.
double BareInsert(const wxString& path, const std::vector<std::string> (&groups)[3],
                  const std::vector<Row>& rows) {
    auto db = EmptyDb(path);
    const double t0 = Now();
    db->Begin();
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
    wxSQLite3Statement st = db->PrepareStatement(
        "INSERT INTO Tags (TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, Group2Id) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);");
    for (const Row& r : rows) {
        st.Reset();
        st.Bind(1, r.name.c_str());
        st.Bind(2, r.type.c_str());
        st.Bind(3, r.writable.c_str());
        st.Bind(4, r.flags.c_str());
        for (int g = 0; g < 3; ++g) st.Bind(5 + g, r.g[g]);
        st.ExecuteUpdate();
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

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    char tmpl[] = "/tmp/tagdb-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    const std::string dir = tmpl;
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);

    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv)) {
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
    const wxString dbPath = dir + "/tags.db3";
    // The same tables five times over, for a Stop in the middle.
    const std::string longXml = dir + "/long.xml";
    {
        FILE* in = fopen(xml.c_str(), "rb");
        std::string list;
        char buf[65536];
        size_t n;
        while (in && (n = fread(buf, 1, sizeof buf, in)) > 0) list.append(buf, n);
        if (in) fclose(in);
        const size_t open = list.find("<taginfo>") + 9, close = list.rfind("</taginfo>");
        std::string text = list.substr(0, open);
        for (int i = 0; i < 5; ++i) text += list.substr(open, close - open);
        text += list.substr(close);
        FILE* out = fopen(longXml.c_str(), "wb");
        if (out) {
            fwrite(text.data(), 1, text.size(), out);
            fclose(out);
        }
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
    printf("ExifTool's tag list: %zu tags; medians of %d rounds\n", tags, rounds);
    const double imp = Median(imports), bare = Median(bares);
    Line("(2) import of the whole -listx", imp, bare, 2 * bare);

    // (1) The search into the real tag list.
    auto db = EmptyDb(dbPath);
    {
        NoStops none;
        tagxml::Import(*db, wxString::FromUTF8(xml), none);
    }
    MyFrame* frame = new MyFrame(nullptr, wxEmptyString, nullptr, &app.m_locale);
    app.m_pFrame = frame;
    frame->Show();
    frame->SetInitialDbData();
    frame->OpenDb(dbPath);
    PumpUntil([] { return false; }, 200);
    for (const char* text : {"%", "GPS"}) {
        std::vector<double> fill, query;
        size_t listed = 0, queried = 0;
        for (int r = 0; r < rounds; ++r) {
            frame->m_searchText = text;
            const double t0 = Now();
            frame->DisplayDbSearchResult(frame->m_listCtrlTags);
            frame->m_listCtrlTags->Update();
            fill.push_back(Now() - t0);
            listed = size_t(frame->m_listCtrlTags->GetItemCount());
            query.push_back(BareQuery(*db, text, &queried));
        }
        char what[96];
        snprintf(what, sizeof what, "(1) search \"%s\" into the list (%zu rows)", text, listed);
        Line(what, Median(fill), Median(query), text[0] == '%' ? 1000 : 100);
        if (listed != queried) printf("    rows differ: list %zu, query %zu\n", listed, queried);
    }

    // (3) The import on the frame, and Stop.
    std::vector<double> runs, stops;
    for (int r = 0; r < rounds; ++r) {
        frame->CreateDbTables(dbPath);
        frame->m_xmlThreadParams = {frame, dbPath, wxString::FromUTF8(xml)};
        const double t0 = Now();
        frame->m_bXmlLoading = true;
        frame->EtgDbXmlLoadThread();
        PumpUntil([&] { return !frame->m_bXmlLoading; }, 60000);
        runs.push_back(Now() - t0);

        // Stop, on a list five times as long, once progress shows.
        frame->CreateDbTables(dbPath);
        frame->m_statusBar->SetStatusText(wxEmptyString, 1);
        frame->m_xmlThreadParams = {frame, dbPath, wxString::FromUTF8(longXml)};
        frame->m_bXmlLoading = true;
        frame->EtgDbXmlLoadThread();
        PumpUntil([&] { return !frame->m_statusBar->GetStatusText(1).empty(); }, 60000);
        const double s0 = Now();
        wxCommandEvent stop(wxEVT_MENU, 1044);
        frame->ProcessWindowEvent(stop);
        PumpUntil([&] { return !frame->m_bXmlLoading; }, 60000);
        stops.push_back(Now() - s0);
        long kept = 0;
        frame->GetNumberRows("Tags", kept);
        if (size_t(kept) >= 5 * tags) printf("    the import ended before Stop took effect\n");
    }
    Line("(3) import on the frame, to its end", Median(runs), imp, 0);
    Line("(3) Stop to the cancelled state", Median(stops), 200, 200);

    frame->Destroy();
    PumpUntil([] { return false; }, 100);
    wxEntryCleanup();
    wxFileName::Rmdir(wxString::FromUTF8(dir), wxPATH_RMDIR_RECURSIVE);
    return 0;
}
