// Finding ExifTool inside the real start-up of the application object: an
// ExifTool that never answers its probe, one that warns, an odd locale, and
// a chosen file that is no program. The path dialog and its chooser are
// answered through the toolkit's dialog hooks, boxes through the test hook.
#include "EtPathDialogAnswers.h"
#include "EtTestUtil.h"

#include "core/IniPrefs.h"
#include "exiftool/EtRunOnce.h"
#include "mainframe/MyFrame.h"
#include "support/AppStartUp.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <optional>

namespace {

using namespace appstartup;

// Starts with `exe` as the configured ExifTool (and more preferences).
void Configure(const wxString& exe, Entries more = {}) {
    FreshDataDir();
    Entries ini = Quiet();
    ini.push_back({"/Exiftool/Path", exe});
    ini.insert(ini.end(), more.begin(), more.end());
    SetIni(ini);
    testsupport::Boxes().Clear();
}

// How often `part` stands in `text`.
int Occurrences(const wxString& text, const wxString& part) {
    int n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length())) ++n;
    return n;
}

struct ProbeTimeout {
    explicit ProbeTimeout(int ms) { EtSetProbeTimeoutMs(ms); }
    ~ProbeTimeout() { EtSetProbeTimeoutMs(30000); }
};

TEST(EtStartUp, AnExifToolThatNeverAnswersIsReportedAndAnotherCanBeChosen) {
    const wxString mute = ettest::WriteScript(testsupport::MakeTempDir() + "/exiftool", "exec sleep 60\n");
    Configure(mute, {{"/LogFile/Wanted", "1"}});
    ProbeTimeout fast(300);
    wxString label, searched;
    MyFrame* frame = nullptr;
    wxStopWatch sw;
    wxTEST_DIALOG(frame = StartApp(),
                  ClickPathButton(wxQvBaseExiftoolPathDlg::ID_BUTTON_LOCATE, &label, &searched),
                  ChooseFile("/usr/bin/exiftool"));
    EXPECT_LT(sw.Time(), 20000);
    ASSERT_FALSE(testsupport::Boxes().seen.empty());
    const MessageBoxRequest& box = testsupport::Boxes().seen[0];
    EXPECT_TRUE(box.message.Contains(mute)) << box.message;
    EXPECT_TRUE(box.message.Contains("gave no answer within 1 seconds")) << box.message;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal, "/usr/bin/exiftool");
    EXPECT_NE(frame->m_pEtProcess, nullptr);
    frame->Close(true);
    ASSERT_TRUE(FrameEnds());
    EXPECT_EQ(IniValue("/Exiftool/Path"), "/usr/bin/exiftool");
    // Logged once, though both the probe and the search know of it.
    const wxString log = testsupport::ReadFile(wxGetApp().m_wsLogFilePath);
    EXPECT_EQ(Occurrences(log, "Could not get Exiftool version"), 1) << log;
    EXPECT_EQ(Occurrences(log, "ExifTool gave no answer within 1 seconds"), 1) << log;
}

TEST(EtStartUp, AChosenFileThatIsNoProgramIsSaidAndTheChoiceOfferedAgain) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString text = dir + "/notes.txt";
    ASSERT_TRUE(testsupport::WriteFile(text, "not a program"));
    // The window is built while the version is asked for; dropped, it
    // stores nothing and asks nothing about the workspace file.
    const wxString workspace = dir + "/ws.ini";
    Configure(dir + "/moved/exiftool",  // names no file: the dialog comes at once
              {{"/LastWorkspaceFile/Path", workspace}});
    wxString label, searched, label2, searched2;
    MyFrame* frame = nullptr;
    wxTEST_DIALOG(frame = StartApp(),
                  ClickPathButton(wxQvBaseExiftoolPathDlg::ID_BUTTON_LOCATE, &label, &searched),
                  ChooseFile(text),
                  ClickPathButton(wxQvBaseExiftoolPathDlg::ID_BUTTON_EXIT, &label2, &searched2));
    EXPECT_EQ(frame, nullptr);
    testsupport::PumpEvents(50);  // the dropped window is deleted
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith(text + "\nis not an executable file"))
        << testsupport::Boxes().seen[0].message;
    EXPECT_EQ(searched2, searched);  // the same dialog once more
    EXPECT_EQ(wxGetApp().m_pFrame, nullptr);
    EXPECT_EQ(wxGetApp().m_pProcess, nullptr);
    EXPECT_FALSE(wxFileName::FileExists(workspace));
}

TEST(EtStartUp, WarningsOfAWorkingExifToolOrAMissingLocaleDoNotStopTheStart) {
    const wxString warner = ettest::WriteScript(
        testsupport::MakeTempDir() + "/exiftool",
        "echo 'perl: warning: Setting locale failed.' >&2\n"
        "[ \"$1\" = -ver ] && { echo 12.57; exit 0; }\n"
        "[ \"$1\" = -legalcopyright ] && exit 0\n"
        "exec /usr/bin/exiftool \"$@\"\n");
    struct Case {
        const char* what;
        wxString exe;
        const char* lcAll;
    } cases[] = {
        {"a stand-in that warns", warner, nullptr},
        {"the real ExifTool under a locale that is not installed", "/usr/bin/exiftool", "xx_XX.UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.exe);
        MyFrame* frame = nullptr;
        {
            std::optional<ettest::ScopedEnv> locale;
            if (c.lcAll) locale.emplace("LC_ALL", c.lcAll);
            frame = StartApp();
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(wxGetApp().m_wsExiftoolVersion.Left(3), "12.");
        frame->Close(true);
        ASSERT_TRUE(FrameEnds());
        EXPECT_EQ(IniValue("/Exiftool/Path"), c.exe);
    }
}

}  // namespace
