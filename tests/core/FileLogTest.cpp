// The file log: its blocks and record lines as they land in the file, the
// chain in front of the previous target, and the question when the file
// cannot be opened.
#include "core/wxQvLog.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <regex>
#include <string>
#include <vector>

// The program's version numbers, which the application object reads from
// the executable; this test has no application object.
int g_verMajor = 7;
// StartBlockCarriesTheProgramVersion expects these three values back as "7.8 - Build: 901", so a
// change here needs the same change there.
int g_verMinor = 8;
int g_verBuild = 901;

namespace {

// Collects the records it receives (level and text).
class CaptureLog : public wxLog {
public:
    std::vector<std::pair<wxLogLevel, wxString>> records;

protected:
    // Overriding DoLogRecord, not one of the later text hooks, keeps the level apart from the text
    // and takes the message before wxLog adds a time stamp or prefix. Tests can therefore compare
    // the text exactly.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        records.emplace_back(level, msg);
    }
};

std::string Utf8(const wxString& s) { return s.utf8_string(); }

// Splits at LF only, so a CR would stay visible in the pieces. An LF at the very end adds no
// further entry: "a\n\n" gives "a" and "". An empty last entry therefore means that the text ends
// in two LFs.
std::vector<std::string> Lines(const wxString& text) {
    std::vector<std::string> out;
    std::string s = Utf8(text), cur;
    for (char c : s) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Makes `target` the active log target for the life of the object and
// restores (without deleting) the previous one afterwards.
class ActiveTarget {
public:
    // Declare this after the log object it activates. Locals are destroyed in reverse order, so
    // the old target is back in place before the log goes away and wxLog is never left pointing at
    // a dead object.
    explicit ActiveTarget(wxLog* target) : m_old(wxLog::SetActiveTarget(target)) {}
    ~ActiveTarget() { wxLog::SetActiveTarget(m_old); }

private:
    wxLog* m_old;
};

class FileLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::MakeTempDir("log");
        path = wxFileName(dir, "wxQvoLog.txt").GetFullPath();
        // The recorded boxes are shared between tests, and ChainSendsToFileAndPreviousTarget
        // expects an empty list.
        testsupport::Boxes().Clear();
    }
    wxString dir, path;
};

// Checks the shape only, not the ranges: a month of 99 would match as well.
const std::regex kTime(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");

TEST_F(FileLogTest, BlocksAndRecordLines) {
    int errorLine = 0, messageLine = 0;
    {
        // The inner scope destroys the log before the file is read, because the finish block is
        // written only at that point.
        MyFileLog log(path, filelog::VersionLine(1, 2, 345));
        ASSERT_TRUE(log.IsUsable());
        ActiveTarget active(&log);
        wxLogError("disk %s", "full");
        // Must stay directly below the wxLogError call: __LINE__ - 1 is that call's line, which
        // the record is expected to carry. The same holds for messageLine.
        errorLine = __LINE__ - 1;
        wxLogWarning("careful");
        wxLogMessage("hello");
        messageLine = __LINE__ - 1;
        wxLogStatus("status text");
        wxLogDebug("debug text");
        wxLogGeneric(wxLOG_Trace, "trace text");
        // wxWidgets names these two levels wxLOG_Progress and wxLOG_User. Neither has a word of
        // its own in the file, so both are expected under "Other: ".
        wxLogGeneric(8, "level eight");
        wxLogGeneric(100, "level hundred");
    }
    const wxString text = testsupport::ReadFile(path);
    EXPECT_EQ(text.Find('\r'), wxNOT_FOUND) << "lines end in LF only";
    const auto lines = Lines(text);
    // Two lines of the start block, eight records, the finish line and the empty line after it
    // make twelve. The assertion also guards the fixed indexes used below.
    ASSERT_EQ(lines.size(), 12u) << Utf8(text);

    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\*\[)" + std::string(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)") +
                                                      R"(\] === LOGGING STARTED ===)")))
        << lines[0];
    EXPECT_EQ(lines[1], "** wxQVO - 1.2 - Build: 345");

    const std::string file = __FILE__;
    // GoogleTest compiles each test body into a method called TestBody, which is the function name
    // the log macros record. The text stops at the bracket because the line number differs from
    // record to record.
    const std::string place = " [TestBody in " + file + "(";
    // Takes a record apart from the left: first "(time) ", then the level word, the message and
    // the place, as in "(time) ERROR: disk full [TestBody in file(line)]". A failed ASSERT in here
    // leaves only the lambda, so the remaining records are still checked.
    auto expectRecord = [&](const std::string& line, const std::string& word,
                            const std::string& msg) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex(R"(^\(([^)]*)\) )"))) << line;
        EXPECT_TRUE(std::regex_match(m[1].str(), kTime)) << line;
        const std::string rest = line.substr(m[0].length());
        // rfind with position 0 can match only at the start, which makes this a "starts with"
        // test.
        EXPECT_EQ(rest.rfind(word + msg + place, 0), 0u) << line;
        EXPECT_EQ(line.back(), ']') << line;
    };
    expectRecord(lines[2], "ERROR: ", "disk full");
    // The closing ")]" ties the number to the end of the place, so the same digits elsewhere in
    // the line cannot satisfy the check.
    EXPECT_NE(lines[2].find("(" + std::to_string(errorLine) + ")]"), std::string::npos) << lines[2];
    expectRecord(lines[3], "Warning: ", "careful");
    expectRecord(lines[4], "Message: ", "hello");
    EXPECT_NE(lines[4].find("(" + std::to_string(messageLine) + ")]"), std::string::npos);
    expectRecord(lines[5], "Status: ", "status text");
    expectRecord(lines[6], "Debug: ", "debug text");
    expectRecord(lines[7], "Trace: ", "trace text");
    expectRecord(lines[8], "Other: ", "level eight");
    expectRecord(lines[9], "Other: ", "level hundred");
    EXPECT_TRUE(std::regex_match(lines[10], std::regex(R"(-\[)" + std::string(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)") +
                                                       R"(\] === LOGGING FINISHED ===)")))
        << lines[10];
    // The empty line closes the block and separates it from the block of the next run.
    EXPECT_EQ(lines[11], "");
}

TEST_F(FileLogTest, StartBlockCarriesTheProgramVersion) {
    { MyFileLog log(path); }
    const auto lines = Lines(testsupport::ReadFile(path));
    // Without any record the block is the start line, the version line, the finish line and the
    // empty line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "** wxQVO - 7.8 - Build: 901");
}

TEST_F(FileLogTest, LevelWords) {
    // Only levels 1 to 7 have a word of their own. Level 0, wxLOG_FatalError, falls under "Other:
    // " just like the values above 7.
    const std::vector<std::pair<int, const char*>> table = {
        {0, "Other: "},   {1, "ERROR: "}, {2, "Warning: "}, {3, "Message: "}, {4, "Status: "},
        {5, "Info: "},    {6, "Debug: "}, {7, "Trace: "},   {8, "Other: "},   {100, "Other: "},
        {10000, "Other: "}};
    for (const auto& [level, word] : table)
        EXPECT_EQ(filelog::LevelWord(level), word) << level;
}

TEST_F(FileLogTest, OutsideTextIsNotAFormat) {
    {
        MyFileLog log(path, "v");
        ActiveTarget active(&log);
        // The percent signs must reach the file unchanged. If the finished message were used as a
        // format again, %d, %s and %n would look for arguments that do not exist.
        const wxString outside = "C:\\100%d %s %n.jpg";
        wxLogError("%s", outside);
    }
    EXPECT_NE(testsupport::ReadFile(path).Find("ERROR: C:\\100%d %s %n.jpg ["), wxNOT_FOUND);
}

TEST_F(FileLogTest, UnencodableCharactersDoNotLoseTheRecord) {
    wxString msg = "bad ";
    // A surrogate without its partner has no valid UTF-8 form, so a strict conversion of the whole
    // message would yield nothing.
    msg += wxUniChar(0xD800);  // a lone surrogate
    msg += wxString::FromUTF8(" caf\xc3\xa9");
    {
        MyFileLog log(path, "v");
        ActiveTarget active(&log);
        wxLogWarning("%s", msg);
    }
    // The bytes EF BF BD are U+FFFD, the replacement character. It stands for the surrogate alone,
    // while the text on both sides, including the accented letter, survives.
    EXPECT_NE(testsupport::ReadFile(path).Find(wxString::FromUTF8("Warning: bad \xef\xbf\xbd caf\xc3\xa9 [")),
              wxNOT_FOUND);
}

TEST_F(FileLogTest, TwoRunsAppendTwoBlocks) {
    // Each pass opens and closes the file anew, so the second pass meets an existing file and must
    // add to it. Five lines per run give ten, with the second block starting at index 5.
    for (int run = 0; run < 2; ++run) {
        MyFileLog log(path, wxString::Format("run %d", run));
        ActiveTarget active(&log);
        wxLogMessage("record of run %d", run);
    }
    const wxString text = testsupport::ReadFile(path);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), 10u) << Utf8(text);
    EXPECT_NE(lines[0].find("=== LOGGING STARTED ==="), std::string::npos);
    EXPECT_EQ(lines[1], "run 0");
    EXPECT_NE(lines[2].find("record of run 0"), std::string::npos);
    EXPECT_NE(lines[3].find("=== LOGGING FINISHED ==="), std::string::npos);
    EXPECT_EQ(lines[4], "");
    EXPECT_NE(lines[5].find("=== LOGGING STARTED ==="), std::string::npos);
    EXPECT_EQ(lines[6], "run 1");
    EXPECT_NE(lines[8].find("=== LOGGING FINISHED ==="), std::string::npos);
}

TEST_F(FileLogTest, ErrorsAndWarningsReachTheDiskAtOnce) {
    MyFileLog log(path, "v");
    ActiveTarget active(&log);
    wxLogError("first failure");
    // The log is still alive here, so neither its destructor nor a close can have written the text
    // out. It has to be on disk as soon as the log call returns.
    EXPECT_NE(testsupport::ReadFile(path).Find("ERROR: first failure"), wxNOT_FOUND);
    wxLogWarning("then a warning");
    EXPECT_NE(testsupport::ReadFile(path).Find("Warning: then a warning"), wxNOT_FOUND);
}

TEST_F(FileLogTest, ReopenAfterClose) {
    {
        MyFileLog log(path, "v");
        log.CloseLogFile();
        EXPECT_FALSE(log.IsUsable());
        ActiveTarget active(&log);
        // The log is the active target but has no file, so this record is dropped and must not
        // turn up after the reopening either.
        wxLogMessage("not written");
        EXPECT_TRUE(log.ReopenFile(path));
        // The refused call must leave the open file usable, which the next message proves.
        EXPECT_FALSE(log.ReopenFile(path)) << "a file is already open";
        wxLogMessage("written again");
    }
    const wxString text = testsupport::ReadFile(path);
    EXPECT_EQ(text.Find("not written"), wxNOT_FOUND);
    EXPECT_NE(text.Find("=== LOGGING OPENED ==="), wxNOT_FOUND);
    EXPECT_NE(text.Find("written again"), wxNOT_FOUND);
}

TEST_F(FileLogTest, ChainSendsToFileAndPreviousTarget) {
    CaptureLog previous;
    // Has to come before the chain is created, since the chain forwards to the target that is
    // active at that moment.
    ActiveTarget active(&previous);
    MyFileLog* fileLog = nullptr;
    wxLogChain* chain = nullptr;
    ASSERT_TRUE(CreateFileLogChain(path, 4, &fileLog, &chain));
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(fileLog, nullptr);
    EXPECT_EQ(wxLog::GetActiveTarget(), chain);
    wxLogMessage("through the chain");
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    ASSERT_EQ(previous.records.size(), 1u);
    EXPECT_EQ(previous.records[0].second, "through the chain");
    // Afterwards fileLog and chain both dangle and must not be used. Deleting the chain also makes
    // the previous target active again.
    delete chain;  // deletes the file log: the finish block is written
    EXPECT_EQ(wxLog::GetActiveTarget(), &previous);
    const wxString text = testsupport::ReadFile(path);
    EXPECT_NE(text.Find("Message: through the chain ["), wxNOT_FOUND);
    EXPECT_NE(text.Find("=== LOGGING FINISHED ==="), wxNOT_FOUND);
}

// The log folder does not exist: the question, its answer decides start-up.
TEST_F(FileLogTest, UnwritableFolderAsks) {
    const wxString bad = wxFileName(dir + "/missing/deeper", "wxQvoLog.txt").GetFullPath();
    const wxString expected = wxString::Format(
        "Could not initialize the application log (file \"%s\"). \n\nContinue anyway?", bad);
    struct Case {
        long verbosity;
        int answer;
        bool result;
        bool logged;
    };
    // The answer alone decides the result: wxYES gives true even though there is no log. The
    // verbosity decides whether the question is also logged: not at 4, but at 5.
    for (const Case c : {Case{4, wxNO, false, false}, Case{5, wxYES, true, true},
                         Case{5, wxNO, false, true}}) {
        CaptureLog capture;
        ActiveTarget active(&capture);
        bool loggedBeforeBox = false;
        int boxes = 0;
        // The hook answers in place of a real box. It looks through the captured records while the
        // question is being asked, so a record logged only afterwards would not count.
        MessageBoxHook old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
            ++boxes;
            EXPECT_EQ(r.message, expected);
            EXPECT_EQ(r.caption, "Error");
            EXPECT_TRUE(r.style & wxYES_NO);
            EXPECT_TRUE(r.style & wxICON_ERROR);
            for (const auto& rec : capture.records)
                if (rec.second == expected && rec.first == wxLOG_Message) loggedBeforeBox = true;
            return c.answer;
        });
        // Start with non-null dummies, so that the null checks below prove that the function
        // itself cleared both pointers. They must never be dereferenced.
        MyFileLog* fileLog = reinterpret_cast<MyFileLog*>(1);
        wxLogChain* chain = reinterpret_cast<wxLogChain*>(1);
        EXPECT_EQ(CreateFileLogChain(bad, c.verbosity, &fileLog, &chain), c.result);
        // The hook refers to locals of this pass, so it has to be replaced before they go out of
        // scope.
        SetMessageBoxHook(old);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(fileLog, nullptr);
        EXPECT_EQ(chain, nullptr);
        EXPECT_EQ(loggedBeforeBox, c.logged) << "verbosity " << c.verbosity;
        EXPECT_EQ(wxLog::GetActiveTarget(), &capture);
    }
    EXPECT_FALSE(wxFileName::FileExists(bad));
}

}  // namespace
