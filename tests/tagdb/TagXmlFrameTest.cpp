// The XML tag list on the real main frame: "New XML file" with the real
// ExifTool (argument vector, byte-exact output, the old file kept when the
// run fails, the window alive but disabled during the run) and "Import XML" in its worker thread: progress, Stop, closing
// the window during an import, a database that refuses writes, a full
// disk, and one import of ExifTool's whole list.
#include "TagDbFrameFixture.h"
#include "TagXmlFixture.h"
#include "tagdb/TagXmlImport.h"

#include <wx/dir.h>
#include <wx/xml/xml.h>

#include <map>
#include <utility>

#include <sys/stat.h>

namespace {

const char* const kExiftool = "/usr/bin/exiftool";

const wxString& ReferenceList() { return tagfixture::ExifToolList(); }
using tagfixture::Bytes;

// ExifTool's list with its tables five times over: an import long enough
// to be stopped or closed in the middle.
const wxString& LongList() {
    static wxString path;
    if (path.empty()) {
        const std::string list = Bytes(ReferenceList());
        const size_t open = list.find("<taginfo>") + 9, close = list.rfind("</taginfo>");
        std::string text = list.substr(0, open);
        for (int i = 0; i < 5; ++i) text += list.substr(open, close - open);
        text += list.substr(close);
        path = testsupport::MakeTempDir("long") + "/long.xml";
        testsupport::WriteFile(path, text);
    }
    return path;
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class TagXmlFrame : public TagDbFrame {
protected:
    void SetUp() override {
        TagDbFrame::SetUp();
        // Menu and tool help under the pointer would save and restore field 0.
        frame->SetStatusBarPane(-1);
        P()[IE_EXIFTOOL_PATH].dataCurrent.wsVal = kExiftool;
        empty = dir + "/empty.db3";
        auto db = tagdb::OpenConnection(empty, true);
        size_t n = 0;
        tagdb::Schema(&n);
        for (size_t i = 0; i < n; ++i) tagdb::RebuildTable(*db, i);
    }
    // Starts an import of `xml` into the connected database.
    void StartImport(const wxString& xml) {
        wxTEST_DIALOG(Command(1045), ChooseFile(xml));
        ASSERT_TRUE(frame->m_bXmlLoading);
    }
    bool WaitForImport(int ms = 60000) {
        return testsupport::PumpUntil([&] { return !frame->m_bXmlLoading; }, ms);
    }
    long Tags(const wxString& path) { return Rows(path, "Tags"); }
    wxString empty;
};

}  // namespace

TEST_F(TagXmlFrame, GenerationWritesExifToolsListByteForByteUnderAnyName) {
    const wxString target = dir + "/my list 'q' \"d\" $(touch pwned) & x.xml";
    ASSERT_TRUE(frame->GenerateXmlFile(target));
    const std::string written = Bytes(target);
    EXPECT_EQ(written, Bytes(ReferenceList()));
    EXPECT_GT(Occurrences(written, "<tag "), 20000u);
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(target, "UTF-8"));
    EXPECT_EQ(doc.GetRoot()->GetName(), "taginfo");
    // Nothing ran the name, and nothing is left beside the file.
    EXPECT_FALSE(wxFileName::FileExists(dir + "/pwned"));
    EXPECT_FALSE(wxFileName::FileExists("pwned"));
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, "*.part", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(files.empty());
    // An image that was looked at does not reach the run.
    frame->m_wsSelectedFileName = dir + "/a.jpg";
    ASSERT_TRUE(testsupport::MakeImage(frame->m_wsSelectedFileName));
    ASSERT_TRUE(frame->GenerateXmlFile(target));
    EXPECT_EQ(Bytes(target), Bytes(ReferenceList()));
}

TEST_F(TagXmlFrame, AFailingExecutableLeavesTheOldFileUntouched) {
    const wxString target = dir + "/tags.xml";
    ASSERT_TRUE(testsupport::WriteFile(target, "old content\n"));
    const wxString script = dir + "/failing-exiftool";
    ASSERT_TRUE(testsupport::WriteFile(script, "#!/bin/sh\necho '<?xml partial'\nexit 3\n"));
    chmod(script.fn_str(), 0755);
    P()[IE_EXIFTOOL_PATH].dataCurrent.wsVal = script;
    EXPECT_FALSE(frame->GenerateXmlFile(target));
    EXPECT_EQ(Bytes(target), "old content\n");

    P()[IE_EXIFTOOL_PATH].dataCurrent.wsVal = dir + "/no-such-exiftool";
    EXPECT_FALSE(frame->GenerateXmlFile(target));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Cannot find file: " + dir + "/no-such-exiftool");
    EXPECT_EQ(Bytes(target), "old content\n");
    wxArrayString files;
    wxDir::GetAllFiles(dir, &files, "*.part", wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_TRUE(files.empty());
}

TEST_F(TagXmlFrame, GenerationKeepsTheWindowAliveButDisabledAndExitWaitsForIt) {
    const wxString target = dir + "/tags.xml";
    const std::string reference = Bytes(ReferenceList());
    // A timer while ExifTool runs (it takes about a second): the frame
    // handles events and repaints, its windows take no input, and an Exit
    // given meanwhile waits for the run.
    int ticks = 0, paints = 0, paintsAtFirstTick = -1;
    bool disabled = true, aliveAfterExit = false, runEnded = false, paintedDuringRun = false;
    frame->m_statusBar->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (runEnded) return;
        ++ticks;
        disabled = disabled && !frame->IsEnabled() && !frame->m_statusBar->IsEnabled();
        if (ticks == 1) {
            paintsAtFirstTick = paints;
            frame->SetStatusText("still drawn", 0);
            wxCommandEvent exitCmd(wxEVT_MENU, wxID_EXIT);
            frame->ProcessWindowEvent(exitCmd);
            aliveAfterExit = wxTopLevelWindows.Find(frame) && !frame->IsBeingDeleted();
        } else if (paints > paintsAtFirstTick) {
            paintedDuringRun = true;
        }
    });
    timer.Start(20);
    const bool ok = frame->GenerateXmlFile(target);
    runEnded = true;
    timer.Stop();
    EXPECT_GE(ticks, 2);
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(paintedDuringRun);
    EXPECT_TRUE(aliveAfterExit);
    EXPECT_TRUE(frame->IsEnabled());
    // The run was not cut short: the file is ExifTool's whole list.
    EXPECT_TRUE(ok);
    EXPECT_EQ(Bytes(target), reference);
    // The Exit is carried out now that the run has returned.
    EXPECT_TRUE(frame->ClosePending());
    wxWindow* gone = frame;
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !wxTopLevelWindows.Find(gone); }, 10000));
    frame = nullptr;
}

TEST_F(TagXmlFrame, NewXmlCommandAsksAndReplacesTheFile) {
    const wxString target = dir + "/tags.xml";
    ASSERT_TRUE(testsupport::WriteFile(target, "old content\n"));
    P()[IE_XML_FILEPATH_LAST].dataCurrent.wsVal = dir + "/tags.txt";
    long style = 0;
    wxTEST_DIALOG(Command(1037), ChooseFile(target, &style));
    EXPECT_TRUE(style & wxFD_SAVE);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 2u);  // the version question, the overwrite question
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find("Proceed?"), wxNOT_FOUND);
    EXPECT_EQ(testsupport::Boxes().seen[1].message, "OK to overwrite " + target + "?");
    EXPECT_TRUE(testsupport::Boxes().seen[1].style & wxNO_DEFAULT);
    EXPECT_EQ(Bytes(target), Bytes(ReferenceList()));
    EXPECT_EQ(P()[IE_XML_FILEPATH_LAST].dataCurrent.wsVal, target);
}

TEST_F(TagXmlFrame, ImportOfTheFixtureShowsProgressAndEnds) {
    const wxString xml = dir + "/fixture.xml";
    ASSERT_TRUE(testsupport::WriteFile(xml, tagfixture::kXml));
    Connect(fixture);  // holds tags: the import offers to empty it first
    // What the worker reports, seen on its way to the frame's handlers.
    std::vector<wxString> versions;
    frame->Bind(wxEVT_THREAD, [&](wxThreadEvent& e) {
        if (e.GetId() == ID_XML_THREAD_UPDATE && e.GetInt() == 1) versions.push_back(e.GetString());
        e.Skip();
    });
    StartImport(xml);
    ASSERT_TRUE(WaitForImport());
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message,
              "Database " + fixture + " is not empty\nEmpty the DB before loading the new data?");
    EXPECT_EQ(Tags(fixture), tagfixture::kXmlTags);
    EXPECT_EQ(versions, (std::vector<wxString>{"ExifTool 12.57"}));
    EXPECT_EQ(frame->m_statusBar->GetStatusText(1), "Tags:    5");
    EXPECT_EQ(frame->m_gaugeDataLoading->GetRange(), tagfixture::kXmlLines);
    EXPECT_EQ(frame->m_gaugeDataLoading->GetValue(), tagfixture::kXmlLines);
    EXPECT_EQ(P()[IE_XML_FILEPATH_LAST].dataCurrent.wsVal, xml);
    // The search sees the new rows through the frame's own connection.
    Search("It's");
    EXPECT_EQ(Cell(0, 3), "tagG1default");
    // The timer clears the display afterwards.
    wxTimerEvent tick(frame->m_xmlLoadTimer);
    frame->ProcessWindowEvent(tick);
    EXPECT_EQ(frame->m_gaugeDataLoading->GetValue(), 0);
    EXPECT_EQ(frame->m_statusBar->GetStatusText(1), "");
}

// The "ET DB" page shows the database that is open and its count as it is
// now, whichever command changed them.
TEST_F(TagXmlFrame, ThePageShowsTheOpenDatabaseAndItsCountAsTheyAre) {
    using Shown = std::pair<std::string, std::string>;
    auto shown = [&] {
        return Shown(frame->m_staticTextDbPath->GetLabelText().utf8_string(),
                     frame->m_staticTextTagCount->GetLabelText().utf8_string());
    };
    auto number = [](long n) { return std::to_string(n); };
    // The deferred start-up first, so that its reconnect does not come in between.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));

    const wxString db = dir + "/new tags.db3";
    wxTEST_DIALOG(Command(1041), ChooseFile(db));
    ASSERT_TRUE(frame->m_bDbOpen);
    EXPECT_EQ(shown(), Shown(db.utf8_string(), "0"));
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "new tags.db3");

    // ExifTool's list, made by "New XML file" and imported.
    const wxString xml = dir + "/tags.xml";
    wxTEST_DIALOG(Command(1037), ChooseFile(xml));
    ASSERT_EQ(Bytes(xml), Bytes(ReferenceList()));
    StartImport(xml);
    ASSERT_TRUE(WaitForImport());
    const long all = Tags(db);
    ASSERT_GT(all, 20000);
    EXPECT_EQ(shown(), Shown(db.utf8_string(), number(all)));

    // With the table choice on "Group 1" the count is that table's, also
    // after a second import, which empties the database first and is stopped.
    frame->m_choiceTagTable->SetSelection(2);
    wxCommandEvent choice(wxEVT_CHOICE, frame->m_choiceTagTable->GetId());
    choice.SetInt(2);
    choice.SetString(frame->m_choiceTagTable->GetString(2));
    choice.SetEventObject(frame->m_choiceTagTable);
    frame->m_choiceTagTable->ProcessWindowEvent(choice);
    EXPECT_EQ(shown(), Shown(db.utf8_string(), number(Rows(db, "Group1"))));
    frame->m_statusBar->SetStatusText(wxEmptyString, 1);
    StartImport(LongList());
    EXPECT_EQ(shown(), Shown(db.utf8_string(), "0"));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !frame->m_statusBar->GetStatusText(1).empty(); }, 30000));
    Command(1044);
    ASSERT_TRUE(WaitForImport(10000));
    ASSERT_GT(Rows(db, "Group1"), 0);
    EXPECT_EQ(frame->m_staticTextTagCountLabel->GetLabelText(), "# of items in Group 1:");
    EXPECT_EQ(shown(), Shown(db.utf8_string(), number(Rows(db, "Group1"))));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 2u);  // Proceed?, not empty?

    Command(1038);
    EXPECT_EQ(shown(), Shown("", ""));
    // A file that is no database: its box, and nothing looks connected.
    const wxString text = dir + "/notes.db3";
    ASSERT_TRUE(testsupport::WriteFile(text, std::string(2048, 'n')));
    Connect(text);
    EXPECT_FALSE(frame->m_bDbOpen);
    EXPECT_EQ(testsupport::Boxes().seen.size(), 3u);
    EXPECT_EQ(shown(), Shown("", ""));
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "");
}

TEST_F(TagXmlFrame, CommandsWaitWhileAnImportRuns) {
    Connect(empty);
    StartImport(ReferenceList());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(frame->m_menuBar->IsEnabled(1038)) << "Disconnect";
    EXPECT_FALSE(frame->m_menuBar->IsEnabled(1045)) << "Import";
    EXPECT_FALSE(frame->m_menuBar->IsEnabled(1041)) << "New Db";
    // The command itself refuses a second import.
    MyXmlWorkerThread* first = frame->m_pXmlThread;
    Command(1045);
    EXPECT_EQ(frame->m_pXmlThread, first);
    ASSERT_TRUE(WaitForImport());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(frame->m_menuBar->IsEnabled(1038));
}

TEST_F(TagXmlFrame, StopKeepsTheRowsSoFarAndShowsTheCancelledState) {
    Connect(empty);
    StartImport(LongList());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !frame->m_statusBar->GetStatusText(1).empty(); }, 30000));
    Command(1044);
    ASSERT_TRUE(WaitForImport(10000));
    EXPECT_EQ(frame->m_gaugeDataLoading->GetValue(), 0);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(frame->m_gaugeDataLoading->IsEnabled());
    const long kept = Tags(empty);
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 5 * long(Occurrences(Bytes(ReferenceList()), "<tag ")));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagXmlFrame, ClosingTheWindowDuringImportsWaitsAndLosesNothing) {
    const wxString xml = dir + "/fixture.xml";
    ASSERT_TRUE(testsupport::WriteFile(xml, tagfixture::kXml));
    Connect(empty);
    StartImport(xml);
    ASSERT_TRUE(WaitForImport());
    // The second import empties the database first (Yes), then runs long.
    frame->m_statusBar->SetStatusText(wxEmptyString, 1);
    StartImport(LongList());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !frame->m_statusBar->GetStatusText(1).empty(); }, 30000));
    MyApp& app = wxGetApp();
    bool alive = false;
    {
        wxCriticalSectionLocker lock(app.m_csXmlThread);
        alive = frame->m_bXmlWorkerAlive;
    }
    EXPECT_TRUE(alive);
    // The destructor runs now, as when the window is closed.
    delete frame;
    frame = nullptr;
    {
        wxCriticalSectionLocker lock(app.m_csXmlThread);
        EXPECT_FALSE(app.m_bShutdownRequested);  // the worker saw it and ended before the wait did
    }
    auto db = tagdb::OpenConnection(empty, false);
    const long rows = tagdb::CountRows(*db, "Tags");
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 5 * long(Occurrences(Bytes(ReferenceList()), "<tag ")));
    wxSQLite3ResultSet check = db->ExecuteQuery("PRAGMA integrity_check;");
    ASSERT_TRUE(check.NextRow());
    EXPECT_EQ(check.GetAsString(0), "ok");
    check.Finalize();
    EXPECT_NO_THROW(db->ExecuteUpdate("INSERT INTO Version (Version) VALUES ('after');"));  // no lock left
}

TEST_F(TagXmlFrame, ADatabaseThatRefusesWritesGivesOneBox) {
    // Read-only for everyone, root included.
    chmod(empty.fn_str(), 0444);
    if (geteuid() == 0 && testsupport::Run({"/usr/bin/chattr", "+i", empty}).exitCode != 0)
        GTEST_SKIP() << "cannot make a file read-only for root here";
    Connect(empty);
    ASSERT_TRUE(frame->m_bDbOpen);
    const wxString xml = dir + "/fixture.xml";
    ASSERT_TRUE(testsupport::WriteFile(xml, tagfixture::kXml));
    StartImport(xml);
    ASSERT_TRUE(WaitForImport());
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !testsupport::Boxes().seen.empty(); }, 5000));
    testsupport::PumpEvents(100);
    if (geteuid() == 0) testsupport::Run({"/usr/bin/chattr", "-i", empty});
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find("XML Load Task"), wxNOT_FOUND);
    EXPECT_EQ(Tags(empty), 0);
}

TEST_F(TagXmlFrame, TheWholeListGivesOneRowPerTagElement) {
    Connect(empty);
    StartImport(ReferenceList());
    ASSERT_TRUE(WaitForImport());
    long count = 0;
    ASSERT_TRUE(frame->GetNumberRows("Tags", count));
    EXPECT_EQ(size_t(count), Occurrences(Bytes(ReferenceList()), "<tag "));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

namespace {
// What the tag list shows in one row: its ten cells and its background.
struct ShownRow {
    wxString cells[10];
    wxColour background;
};

// The rows a search for `text` lists, worked out here the way the row adder
// does it one row at a time: the tags in the order the table holds them,
// the group names looked up by id, the filters of the show preferences, the
// colour of the last matching test of read-only, unsupported, avoid, unsafe.
std::vector<ShownRow> ExpectedRows(MyFrame* frame, const wxString& text) {
    const IniPrefItem* p = P();
    std::map<int, wxString> names[3];
    auto groupName = [&](int family, int id) {
        auto it = names[family].find(id);
        if (it != names[family].end()) return it->second;
        wxString name;
        const bool ok = family == 0   ? frame->GetGroup0Name(id, name)
                        : family == 1 ? frame->GetGroup1Name(id, name)
                                      : frame->GetGroup2Name(id, name);
        EXPECT_TRUE(ok);
        return names[family][id] = name;
    };
    auto textOf = [](wxSQLite3ResultSet& rs, int c) { return rs.IsNull(c) ? wxString() : rs.GetAsString(c); };
    std::vector<ShownRow> rows;
    wxSQLite3Statement st = frame->m_pDb->PrepareStatement(
        "SELECT TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, Group2Id FROM Tags "
        "WHERE TagName LIKE ? ORDER BY TagId;");
    st.Bind(1, "%" + text + "%");
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) {
        const wxString name = textOf(rs, 0), type = textOf(rs, 1), writable = textOf(rs, 2), flags = textOf(rs, 3);
        const wxString lower = flags.Lower();
        if (!p[IE_SHOW_TAGS_AVOID].dataCurrent.bVal && lower.Contains("avoid")) continue;
        if (!p[IE_SHOW_TAGS_UNSAFE].dataCurrent.bVal && lower.Contains("unsafe")) continue;
        if (!p[IE_SHOW_TAGS_UNSUPPORTED].dataCurrent.bVal && type == "?") continue;
        if (!p[IE_SHOW_TAGS_NOT_WRITABLE].dataCurrent.bVal && writable == "false") continue;
        ShownRow row;
        row.cells[0] = name;
        for (int g = 0; g < 3; ++g) {
            const int id = rs.GetInt(4 + g, 0);
            row.cells[1 + 2 * g] = groupName(g, id);
            if (id > 0) row.cells[2 + 2 * g] = wxString::Format("%d", id);
        }
        row.cells[7] = writable;
        row.cells[8] = type;
        row.cells[9] = flags;
        int colour = -1;
        if (writable == "false") colour = IE_TAG_BG_COLOR_READ_ONLY;
        if (type == "?") colour = IE_TAG_BG_COLOR_UNSUPPORTED;
        if (lower.Contains("avoid")) colour = IE_TAG_BG_COLOR_AVOID;
        if (lower.Contains("unsafe")) colour = IE_TAG_BG_COLOR_UNSAFE;
        if (colour >= 0) row.background = wxColour(p[colour].dataCurrent.wsVal);
        rows.push_back(row);
    }
    return rows;
}

// Compares what `list` shows with `expected`, row by row; the first few
// differences are reported.
void ExpectListShows(wxListCtrl* list, const std::vector<ShownRow>& expected) {
    ASSERT_EQ(size_t(list->GetItemCount()), expected.size());
    int differences = 0;
    for (size_t r = 0; r < expected.size() && differences < 5; ++r) {
        bool same = list->GetItemBackgroundColour(long(r)) == expected[r].background;
        for (int c = 0; c < 10; ++c) same = same && list->GetItemText(long(r), c) == expected[r].cells[c];
        // A row on the black of tags to avoid is written in white, or it could not be read.
        if (expected[r].background == *wxBLACK) same = same && list->GetItemTextColour(long(r)) == *wxWHITE;
        if (!same) {
            ++differences;
            ADD_FAILURE() << "row " << r << " (" << expected[r].cells[0].utf8_string() << ") differs";
        }
    }
}
}  // namespace

TEST_F(TagXmlFrame, TheWholeListFillsTheTagListAsTheRowAdderWould) {
    Connect(empty);
    StartImport(ReferenceList());
    ASSERT_TRUE(WaitForImport());
    // Beside ExifTool's tags, rows for the corners: letter cases of the
    // flags, the colours' order, texts outside ASCII, bytes that are no
    // UTF-8, NULL texts, group ids 0 and ids that name no group.
    frame->m_pDb->ExecuteUpdate("PRAGMA foreign_keys = OFF;");
    const char* const extra[] = {
        "('ZzAvoidUnsafe', 'string', 'true', 'AVOID,unsafe', 1, 1, 1)",
        "('ZzUnknownReadOnly', '?', 'false', '', 1, 1, 1)",
        "('ZzCapitalFalse', 'string', 'False', 'List', 1, 1, 1)",
        "('ZzNoGroups', 'string', 'true', 'Avoid', 0, 99999, 0)",
        "('ZzNulls', NULL, NULL, NULL, NULL, NULL, NULL)",
        "('Zz' || CAST(X'C3A9' AS TEXT), 'string', 'true', CAST(X'C3895541564F4944' AS TEXT), 2, 2, 2)",
        "('ZzNotUtf8', 'string', CAST(X'66616C7365FF' AS TEXT), CAST(X'61766F6964FF' AS TEXT), 1, 1, 1)",
    };
    for (const char* values : extra)
        frame->m_pDb->ExecuteUpdate(wxString("INSERT INTO Tags (TagName, TagType, TagWritable, TagFlags, Group0Id, "
                                             "Group1Id, Group2Id) VALUES ") + values + ";");
    frame->m_pDb->ExecuteUpdate("PRAGMA foreign_keys = ON;");

    struct Filters {
        bool avoid, unsafe, unsupported, notWritable;
    } const settings[] = {{true, true, true, true}, {false, true, true, false}, {true, false, false, true}};
    for (const Filters& f : settings) {
        SCOPED_TRACE(::testing::Message() << f.avoid << f.unsafe << f.unsupported << f.notWritable);
        P()[IE_SHOW_TAGS_AVOID].dataCurrent.bVal = f.avoid;
        P()[IE_SHOW_TAGS_UNSAFE].dataCurrent.bVal = f.unsafe;
        P()[IE_SHOW_TAGS_UNSUPPORTED].dataCurrent.bVal = f.unsupported;
        P()[IE_SHOW_TAGS_NOT_WRITABLE].dataCurrent.bVal = f.notWritable;
        Search("%");
        const std::vector<ShownRow> expected = ExpectedRows(frame, "%");
        EXPECT_GT(expected.size(), 10000u);
        ExpectListShows(List(), expected);
        // Any other list (the entry editors') gets the same rows one by one.
        auto* plain = new wxListCtrl(frame->m_panelEtDb, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
        frame->SetupTagListColumns(plain);
        EXPECT_TRUE(frame->SearchNDisplayTags("Zz", plain));
        ExpectListShows(plain, ExpectedRows(frame, "Zz"));
        plain->Destroy();
    }
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagXmlFrame, AFullDiskKeepsTheRowsBeforeTheFailingTagAndNamesIt) {
    // The whole list on a disk with room: its tag names, and the room the rows take.
    const wxString roomyPath = dir + "/roomy.db3";
    std::vector<wxString> names;
    {
        auto roomy = tagdb::OpenConnection(roomyPath, true);
        size_t n = 0;
        tagdb::Schema(&n);
        for (size_t i = 0; i < n; ++i) tagdb::RebuildTable(*roomy, i);
        struct : tagxml::ImportObserver {
            tagxml::Stop CheckStop() override { return tagxml::Stop::None; }
        } quiet;
        ASSERT_EQ(tagxml::Import(*roomy, ReferenceList(), quiet).end, tagxml::End::Done);
        wxSQLite3ResultSet rs = roomy->ExecuteQuery("SELECT TagName FROM Tags ORDER BY TagId;");
        while (rs.NextRow()) names.push_back(rs.GetAsString(0));
    }
    const wxULongLong room = wxFileName::GetSize(roomyPath);
    ASSERT_NE(room, wxInvalidSize);

    Connect(empty);
    {
        // Files may take only half of that room while the import runs.
        tagfixture::FileSizeLimit full(room.GetValue() / 2);
        StartImport(ReferenceList());
        ASSERT_TRUE(WaitForImport());
    }
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !testsupport::Boxes().seen.empty(); }, 5000));
    testsupport::PumpEvents(100);
    const long kept = Tags(empty);
    ASSERT_GT(kept, 0);
    ASSERT_LT(size_t(kept), names.size());
    // One box, naming the first tag that was not stored; the count stops there.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    const wxString box = testsupport::Boxes().seen[0].message;
    EXPECT_NE(box.Find("MyXmlWorkerThread::TaskAddTagInfo"), wxNOT_FOUND) << box;
    EXPECT_TRUE(box.EndsWith("\nFor tag: " + names[size_t(kept)])) << box;
    EXPECT_EQ(frame->m_statusBar->GetStatusText(1), wxString::Format("Tags: %4ld", kept + 1));
    // The frame's own connection sees the same rows.
    long count = 0;
    ASSERT_TRUE(frame->GetNumberRows("Tags", count));
    EXPECT_EQ(count, kept);
}
