// The application object for real: start-up and shut-down, the preferences
// file, the version record and the command line decisions.
#include "core/AppGeometry.h"
#include "core/IniPrefs.h"
#include "core/fileVer.h"
#include "core/wxQVO.h"
#include "core/wxQvoCmdLine.h"
#include "core/wxQvoConfig.h"
#include "mainframe/MyFrame.h"
#include "platform/Folders.h"
#include "platform/TextEncoding.h"
#include "support/AppStartUp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <csignal>
#include <sys/stat.h>

namespace {

using appstartup::DataDir;
using appstartup::IniPath;
using testsupport::Boxes;

// Current values back to "never loaded" between steps of one test.
void ForgetCurrentValues() {
    // g_iniPrefs is global and outlives a step, so a value left from before a save would look just
    // like one read back from the file. Wiping it first and refilling the defaults second means
    // that whatever a test finds later came from the file or from the defaults.
    for (IniPrefItem& e : g_iniPrefs.data) e.dataCurrent = IniPrefValue();
    FillIniPrefDefaults(g_iniPrefs);
}

// Runs the start-up; the test handlers are put back afterwards since the
// start-up installs the program's own.
bool StartApp() {
    // OnInit is called directly on the application object of the test process. Its result is kept
    // in a variable because the handlers have to go back in place after a refused start-up too.
    const bool ok = wxGetApp().OnInit();
    testsupport::RestoreTestHandlers();
    // SetActiveTarget hands back the previous log target, and the caller owns it, hence the delete
    // around the call. From here on log records go to stderr and cannot open a log window in the
    // middle of a test.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return ok;
}

// Closes the main window as a user would and runs the exit routine.
void StopApp() {
    // The true forces the close, so a close handler cannot veto it and keep the window open.
    if (wxWindow* top = wxGetApp().GetTopWindow()) top->Close(true);
    // A top-level window is not destroyed inside Close: its deletion is pending until idle
    // processing. The loop pumps events and runs the idle step by hand for up to 20 rounds, and
    // stops as soon as the application has no top window.
    for (int i = 0; i < 20 && wxGetApp().GetTopWindow(); ++i) {
        testsupport::PumpEvents(20);
        wxGetApp().ProcessIdle();
    }
    // The exit routine comes after the window is gone, and callers read the preferences file only
    // after this function. The two pointers are cleared because the application object lives on,
    // and a later StartApp must not meet pointers from the previous run.
    wxGetApp().OnExit();
    wxGetApp().m_pFrame = nullptr;
    wxGetApp().m_pProcess = nullptr;
}

// The preferences file members on the data folder, without the start-up.
void UseDataDir() {
    // With the FULL flag missing parent folders are made too, and a folder that is already there
    // counts as success, so a test may call this repeatedly.
    wxFileName::Mkdir(DataDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxGetApp().m_wsDataDir = DataDir();
    wxGetApp().m_wsAppName = "wxQVO";
}
void Load() {
    // The order matters: forget, open the file, then read it. The configuration object made here
    // stays open until SaveConfig, which writes and releases it; the tests therefore pair each
    // Load with a SaveConfig.
    ForgetCurrentValues();
    wxGetApp().CreateConfig();
    wxGetApp().RestoreConfig();
}

wxString FileValue(const wxString& path, const wxString& key) {
    // A new wxFileConfig is opened on each call, so the answer is what the file holds on disk now
    // and not what the application has in memory. The marker "<missing>" keeps an absent key apart
    // from a key with an empty value.
    wxFileConfig f(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    wxString v;
    return f.Read(key, &v) ? v : wxString("<missing>");
}

// Records error-level log records.
class ErrorRecorder : public wxLog {
public:
    // In order of arrival; the tests count these or search them for a phrase.
    wxArrayString errors;
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        // wxLog levels grow as they get less severe, so "up to wxLOG_Error" takes errors and fatal
        // errors and drops warnings and messages. Nothing is passed on to another target.
        if (level <= wxLOG_Error) errors.Add(msg);
    }
};

}  // namespace

// ---- preferences file ----

TEST(PrefsFile, FirstStartWritesVersion3AndEveryDefaultAtExit) {
    Boxes().Clear();
    // The test means nothing if a file from an earlier run is there, so that is checked before the
    // start-up.
    ASSERT_FALSE(wxFileName::FileExists(IniPath()));
    ASSERT_TRUE(StartApp());
    // Nothing about the preferences is asked (other parts may still say
    // what they miss in a test folder, e.g. catalogs or help next to the
    // test program).
    for (const MessageBoxRequest& b : Boxes().seen) EXPECT_NE(b.caption, "Confirm") << b.message;
    EXPECT_TRUE(wxFileName::DirExists(DataDir()));
    StopApp();

    // The file is looked at only after StopApp, because the values are written on the way out.
    ASSERT_TRUE(wxFileName::FileExists(IniPath()));
    EXPECT_EQ(FileValue(IniPath(), "/PrefVersion"), "3");
    // The list of expected keys is taken from the defaults table, so an entry added to the table
    // is covered without a change here. A key is built as group and name, for example
    // "/Log/Verbosity". Only its presence is checked, since a running main window may have changed
    // values such as its own size.
    IniPrefs defaults;
    FillIniPrefDefaults(defaults);
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& e = defaults.data[i];
        const wxString key = "/" + e.wsPathStr + "/" + e.wsKeyStr;
        EXPECT_NE(FileValue(IniPath(), key), "<missing>") << key;
    }
    // Entries that nothing but the file code touches keep their defaults.
    EXPECT_EQ(FileValue(IniPath(), "/Log/Verbosity"), "4");
    // FileValue returns text, so numbers and switches are compared in the form they have in the
    // file: "-10" for a number, "0" for a switch that is off.
    EXPECT_EQ(FileValue(IniPath(), "/LogRot/MAX"), "-10");
    EXPECT_EQ(FileValue(IniPath(), "/Locale/Selected"), "en_ca");
    EXPECT_EQ(FileValue(IniPath(), "/FileFilter/WildCards"), "*.*|*.jpg|*.jpg;*.mie|");
    EXPECT_EQ(FileValue(IniPath(), "/ErrrorFeedback/AudioOnly"), "0");
    EXPECT_EQ(FileValue(IniPath(), "/IE_BG_GUI_SEP/Color"), "#FFFFEE");
    EXPECT_EQ(FileValue(IniPath(), "/Multivalue/Separator"), "|");
    // The log folder is the data folder after every start.
    EXPECT_EQ(FileValue(IniPath(), "/LogDir/Path"), DataDir());
}

TEST(PrefsFile, ChangedValuesSurviveARestart) {
    UseDataDir();
    Load();
    // One value of each kind goes through the file: a number, a switch, a path with a blank and
    // non-ASCII letters, and a text that holds the "|" separator itself.
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 6;
    g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal = wxString::FromUTF8("/w/\xc3\xa9t\xc3\xa9 ws.ini");
    g_iniPrefs.data[IE_FILES_LIST_COL_WIDTHS].dataCurrent.wsVal = "1|2|3|";
    wxGetApp().SaveConfig();
    // SaveConfig releases the configuration object, and the second call shows that it copes with
    // having none.
    EXPECT_EQ(wxGetApp().m_pConfig, nullptr);
    wxGetApp().SaveConfig();  // without a configuration object: nothing

    // Load wipes the values in memory first, so the 6, the false and the two texts below can only
    // have come from the file.
    Load();
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 6);
    EXPECT_FALSE(g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal,
              wxString::FromUTF8("/w/\xc3\xa9t\xc3\xa9 ws.ini"));
    EXPECT_EQ(g_iniPrefs.data[IE_FILES_LIST_COL_WIDTHS].dataCurrent.wsVal, "1|2|3|");
    EXPECT_EQ(g_iniPrefs.iVersion, 3);
    // Saves once more to release the object that the second Load opened.
    wxGetApp().SaveConfig();
}

// Four ways in which the version cannot be used: a number above 3, a text that is no number, no
// version key at all, and a group that carries the name of the key. In each of them the stored
// Verbosity of 9 must give way to the default 4.
TEST(PrefsFile, UnusableVersionIsRebuiltAndTheOldFileKept) {
    UseDataDir();
    struct Case { const char* content; };
    const Case cases[] = {
        {"PrefVersion=4\n[Log]\nVerbosity=9\n[Recent]\nfile1=/a.jpg\n"},
        {"PrefVersion=x\n[Log]\nVerbosity=9\n"},
        {"[Log]\nVerbosity=9\n"},
        {"[PrefVersion]\nx=1\n[Log]\nVerbosity=9\n"},
    };
    for (const Case& c : cases) {
        // The copy left by the previous case would otherwise be there already and could hide that
        // this case made none.
        wxRemoveFile(IniPath() + ".bak");
        ASSERT_TRUE(testsupport::WriteFile(IniPath(), c.content));
        Boxes().Clear();
        Load();
        // The rebuild asks nothing through the recorded boxes, unlike the older version 2, which
        // brings up a question.
        EXPECT_TRUE(Boxes().seen.empty()) << c.content;
        EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 4) << c.content;
        EXPECT_EQ(g_iniPrefs.iVersion, 3);
        // The copy must match the old text character for character, so nothing may be written to
        // the file before it is copied.
        EXPECT_EQ(testsupport::ReadFile(IniPath() + ".bak"), c.content);
        wxGetApp().SaveConfig();
        EXPECT_EQ(FileValue(IniPath(), "/PrefVersion"), "3") << c.content;
        EXPECT_EQ(FileValue(IniPath(), "/Log/Verbosity"), "4") << c.content;
        // Only the first case has a recent file entry; it must not be carried over into the
        // rebuilt file.
        EXPECT_EQ(FileValue(IniPath(), "/Recent/file1"), "<missing>");
    }
}

TEST(PrefsFile, AFileThatCannotBeCopiedIsKeptAsItIs) {
    UseDataDir();
    // A folder in the place of the copy: no ".bak" can be written.
    struct Case { const char* content; int answer; };
    const Case cases[] = {
        {"PrefVersion=x\n[Log]\nVerbosity=9\n[MainFrame]\nw=900\n", wxOK},   // must be rebuilt
        {"PrefVersion=2\n[Log]\nVerbosity=7\n[MainFrame]\nw=900\n", wxYES},  // overwrite confirmed
    };
    for (const Case& c : cases) {
        // The previous case leaves a folder under this name and another test may leave a plain
        // file. Both are removed, since Mkdir fails on a path that exists.
        wxFileName::Rmdir(IniPath() + ".bak", wxPATH_RMDIR_RECURSIVE);
        wxRemoveFile(IniPath() + ".bak");
        ASSERT_TRUE(wxFileName::Mkdir(IniPath() + ".bak"));
        ASSERT_TRUE(testsupport::WriteFile(IniPath(), c.content));
        Boxes().Clear();
        // The answer has to be queued before Load, because the question is raised and answered
        // inside it.
        Boxes().answers.push_back(c.answer);
        auto* errors = new ErrorRecorder;
        // The recorder covers both Load and SaveConfig. The count of exactly one error below
        // therefore says two things: the failed copy is reported once, and the save that follows
        // adds no error of its own.
        wxLog* previous = wxLog::SetActiveTarget(errors);
        Load();
        wxGetApp().SaveConfig();
        // The old target goes back before the first assertion, as a failing ASSERT leaves the test
        // at once and would leave the recorder active for the tests after it.
        wxLog::SetActiveTarget(previous);
        ASSERT_EQ(errors->errors.size(), 1u) << c.content;
        EXPECT_TRUE(errors->errors[0].Contains("could not be copied")) << errors->errors[0];
        EXPECT_TRUE(errors->errors[0].Contains("left as it is")) << errors->errors[0];
        delete errors;
        // Even after SaveConfig the file has its old text. Writing the defaults over it would lose
        // the user's only copy of the settings, because no ".bak" could be made.
        EXPECT_EQ(testsupport::ReadFile(IniPath()), c.content);
        EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 4) << c.content;
        // The session runs on the defaults: the window gets a first start's size.
        EXPECT_FALSE(wxGetApp().m_bGeometryStored) << c.content;
    }
    // The folder in the place of the copy has to go, or later tests that expect a ".bak" file
    // could not get one.
    wxFileName::Rmdir(IniPath() + ".bak", wxPATH_RMDIR_RECURSIVE);
    wxRemoveFile(IniPath());
}

TEST(PrefsFile, OlderVersionFollowsTheAnswer) {
    UseDataDir();
    const char* old = "PrefVersion=2\n[Log]\nVerbosity=7\n";
    // No: the values are loaded, and the question comes back next time.
    ASSERT_TRUE(testsupport::WriteFile(IniPath(), old));
    Boxes().Clear();
    // The answer No is queued first; Load then raises the question and takes it.
    Boxes().answers.push_back(wxNO);
    Load();
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].caption, "Confirm");
    EXPECT_EQ(Boxes().seen[0].message,
              "The configuration file version is incompatible\nwith the current application.\nOK to overwrite?");
    // Masked, so that the check covers the two buttons and leaves other style bits, such as an
    // icon, free.
    EXPECT_EQ(Boxes().seen[0].style & wxYES_NO, wxYES_NO);
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 7);
    // The version stays at 2 in memory and is saved as 2. That is what makes the question come
    // back at the next start: writing 3 here would pass off an unconverted file as a current one.
    EXPECT_EQ(g_iniPrefs.iVersion, 2);
    wxGetApp().SaveConfig();
    EXPECT_EQ(FileValue(IniPath(), "/PrefVersion"), "2");

    // Yes: everything goes back to the defaults; the file is kept as ".bak".
    const wxString before = testsupport::ReadFile(IniPath());
    Boxes().Clear();
    Boxes().answers.push_back(wxYES);
    Load();
    ASSERT_EQ(Boxes().seen.size(), 1u);
    // The stored 7 is dropped for the default 4, while the copy beside the file still holds the
    // text from before.
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 4);
    EXPECT_EQ(testsupport::ReadFile(IniPath() + ".bak"), before);
    wxGetApp().SaveConfig();
    EXPECT_EQ(FileValue(IniPath(), "/PrefVersion"), "3");
    EXPECT_EQ(FileValue(IniPath(), "/Log/Verbosity"), "4");
    // The file now carries version 3, so another load has nothing to ask.
    Boxes().Clear();
    Load();
    EXPECT_TRUE(Boxes().seen.empty());
    wxGetApp().SaveConfig();
}

TEST(PrefsFile, MissingOrUnreadableKeyTakesItsDefault) {
    UseDataDir();
    // Each line tests one outcome: "abc" is no number, 77 is good, "maybe" is no switch value, and
    // the Log group is absent. A bad value costs only its own key: x falls back to 10 while y
    // keeps 77.
    ASSERT_TRUE(testsupport::WriteFile(
        IniPath(), "PrefVersion=3\n[MainFrame]\nx=abc\ny=77\n[Tooltips]\nShow=maybe\n"));
    Load();
    EXPECT_EQ(g_iniPrefs.data[IE_MAINFRAME_X].dataCurrent.lVal, 10);
    EXPECT_EQ(g_iniPrefs.data[IE_MAINFRAME_Y].dataCurrent.lVal, 77);
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 4);
    EXPECT_TRUE(g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    EXPECT_EQ(g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal, "unknown");
    wxGetApp().SaveConfig();
    // The defaults that were filled in are written out at the save, so "abc" is replaced by "10"
    // and the absent Verbosity appears as "4".
    EXPECT_EQ(FileValue(IniPath(), "/Log/Verbosity"), "4");
    EXPECT_EQ(FileValue(IniPath(), "/MainFrame/x"), "10");
}

TEST(PrefsFile, TheTwoSeparatorsShareOneKey) {
    UseDataDir();
    ASSERT_TRUE(testsupport::WriteFile(IniPath(), "PrefVersion=3\n[Multivalue]\nSeparator=;\n"));
    Load();
    // One key in the file feeds both entries.
    EXPECT_EQ(g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal, ";");
    EXPECT_EQ(g_iniPrefs.data[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal, ";");
    // In memory the two entries can differ, but the file has room for one value. Whichever entry
    // is written last wins, so the order of the two in the table decides what is stored.
    g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal = "a";
    g_iniPrefs.data[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal = "b";
    wxGetApp().SaveConfig();
    EXPECT_EQ(FileValue(IniPath(), "/Multivalue/Separator"), "b");  // IE_MULTIVALUE_SEPARATOR is written last

    // Without the key both entries take their own default, which is "|" for each.
    ASSERT_TRUE(testsupport::WriteFile(IniPath(), "PrefVersion=3\n"));
    Load();
    EXPECT_EQ(g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal, "|");
    EXPECT_EQ(g_iniPrefs.data[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal, "|");
    wxGetApp().SaveConfig();
}

TEST(PrefsFile, FailedSaveIsLoggedAsAnError) {
    UseDataDir();
    Load();
    // The folder is replaced by a file: the file cannot be written.
    ASSERT_TRUE(wxFileName::Rmdir(DataDir(), wxPATH_RMDIR_RECURSIVE));
    // A plain file now has the path of the data folder, so no file can be created below it.
    ASSERT_TRUE(testsupport::WriteFile(DataDir(), "in the way"));
    // A changed value gives the save something to write.
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 5;
    auto* rec = new ErrorRecorder;
    wxLog* old = wxLog::SetActiveTarget(rec);
    wxGetApp().SaveConfig();
    wxLog::SetActiveTarget(old);
    // The phrase is searched for among all recorded errors, because wxWidgets may log errors of
    // its own about the file it could not open.
    bool found = false;
    for (const wxString& e : rec->errors) found = found || e.Contains("could not be written");
    EXPECT_TRUE(found);
    delete rec;
    // The object is released after a failed save as well, so the next Load starts from nothing.
    EXPECT_EQ(wxGetApp().m_pConfig, nullptr);
    // Clears the path again; otherwise later tests could not make their data folder there.
    wxRemoveFile(DataDir());
}

// ---- start-up ----

TEST(StartUp, TemporaryFolderReplacedWhenEmptyOrGone) {
    // An empty path and a folder that does not exist must end the same way, with the system's
    // temporary folder in use.
    for (const char* stored : {"", "/no/such/folder/anywhere"}) {
        UseDataDir();
        ASSERT_TRUE(testsupport::WriteFile(IniPath(),
                                           std::string("PrefVersion=3\n[TempDir]\nPath=") + stored + "\n"));
        // StartApp runs in the same process as the tests before it, so the values they left in
        // g_iniPrefs are dropped first.
        ForgetCurrentValues();
        ASSERT_TRUE(StartApp()) << stored;
        EXPECT_EQ(g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal, wxFileName::GetTempDir());
        wxString par;
        // Only the presence of the variable is checked here, not its value.
        EXPECT_TRUE(wxGetEnv("PAR_GLOBAL_TEMP", &par));
        EXPECT_TRUE(platform::CLibraryIsUtf8());
        StopApp();
        // The replacement is also stored at exit, so the unusable path is gone from the file.
        EXPECT_EQ(FileValue(IniPath(), "/TempDir/Path"), wxFileName::GetTempDir()) << stored;
    }
}

TEST(StartUp, LogFolderChosenInTheOptionsIsKept) {
    // "Use default path" off: the chosen folder (made when missing) takes
    // the log; on: the data folder does, whatever LogDir/Path held.
    const wxString chosen = testsupport::MakeTempDir("chosen") + "/logs/wxQVO";
    struct Case {
        bool useDefault;
        wxString folder;
    };
    // LogDir/Path names the chosen folder in both cases and only the switch differs. With the
    // switch on, the result must be the data folder although another path was stored.
    for (const Case& c : {Case{false, chosen}, Case{true, DataDir()}}) {
        UseDataDir();
        ASSERT_TRUE(testsupport::WriteFile(
            IniPath(), std::string("PrefVersion=3\n[LogFile]\nWanted=1\n[LogDir]\nUseDefault=") +
                           (c.useDefault ? "1" : "0") + "\nPath=" + chosen.utf8_string() + "\n"));
        ForgetCurrentValues();
        ASSERT_TRUE(StartApp()) << c.useDefault;
        EXPECT_EQ(g_iniPrefs.data[IE_LOG_DIR_PATH].dataCurrent.wsVal, c.folder);
        EXPECT_EQ(wxGetApp().m_wsLogFilePath, c.folder + "/wxQvoLog.txt");
        // The chosen folder lies two levels below a new temporary folder and nobody made it
        // beforehand, so a log file in it proves that the start-up created the path.
        EXPECT_TRUE(wxFileName::FileExists(c.folder + "/wxQvoLog.txt"));
        StopApp();
        EXPECT_EQ(FileValue(IniPath(), "/LogDir/Path"), c.folder);
    }
}

TEST(StartUp, FileInPlaceOfTheDataFolderYes) {
    ASSERT_TRUE(testsupport::WriteFile(DataDir(), "a file"));
    Boxes().Clear();
    Boxes().answers.push_back(wxYES);
    ASSERT_TRUE(StartApp());
    // At least one box, not exactly one: the start-up goes on after the Yes, and other parts may
    // report something too.
    ASSERT_GE(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].caption, "Confirm");
    // The beginning and the end of the message are compared separately, which leaves the text
    // between them open.
    EXPECT_TRUE(Boxes().seen[0].message.StartsWith(
        "Can't create directory " + DataDir() + "\nA file with the name 'wxQVO' existsts\n"));
    EXPECT_TRUE(Boxes().seen[0].message.EndsWith("Delete the file and create the directory?"));
    EXPECT_EQ(Boxes().seen[0].style & wxYES_NO, wxYES_NO);
    EXPECT_TRUE(wxFileName::DirExists(DataDir()));
    StopApp();
}

TEST(StartUp, FileInPlaceOfTheDataFolderNo) {
    ASSERT_TRUE(testsupport::WriteFile(DataDir(), "a file"));
    Boxes().Clear();
    Boxes().answers.push_back(wxNO);
    // After a No the start-up gives up: one box, no window, and the file in the way still there.
    // StopApp is not called, as no main window was made.
    EXPECT_FALSE(StartApp());
    EXPECT_EQ(Boxes().seen.size(), 1u);
    EXPECT_TRUE(wxFileName::FileExists(DataDir()));
    EXPECT_EQ(wxGetApp().GetTopWindow(), nullptr);
}

TEST(StartUp, DataFolderThatCannotBeMade) {
    // The configuration folder itself is a file: nothing can be made in it.
    wxString xdg;
    // The test environment must have set this variable. The path it names is turned into a file
    // next, so it has to be the test's own folder and never a user's.
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
    ASSERT_TRUE(wxFileName::Rmdir(xdg, wxPATH_RMDIR_RECURSIVE));
    ASSERT_TRUE(testsupport::WriteFile(xdg, "a file"));
    Boxes().Clear();
    EXPECT_FALSE(StartApp());
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(Boxes().seen[0].message.StartsWith("Can't create: " + xdg + "/wxQVO\nCannot continue - Exiting"));
    EXPECT_TRUE(Boxes().seen[0].message.EndsWith(" existsts in " + xdg));
    EXPECT_EQ(wxGetApp().GetTopWindow(), nullptr);
}

namespace {
// Starts the built program (environment: the test's, plus `env` when given).
long StartProgram(const wxExecuteEnv* env = nullptr) {
    // The string is kept in a local because argv holds a bare pointer into it, which must stay
    // valid until wxExecute returns. Passing an argument vector also means that a path with blanks
    // needs no quoting.
    const wxString exePath = WXQVO_EXE_PATH;
    const wchar_t* argv[] = {exePath.wc_str(), nullptr};
    // An asynchronous start returns the process id at once, or 0 when it failed, hence the
    // callers' check for a value above 0. The end of the child is handled while events are pumped.
    return wxExecute(argv, wxEXEC_ASYNC, new wxProcess, env);
}

// Starts the built program with its HOME (and configuration folder) in
// `home`; `tmp`, when given, becomes its TMPDIR.
long StartProgramIn(const wxString& home, const wxString& tmp = wxString()) {
    // An environment given to wxExecute replaces the inherited one entirely. It therefore starts
    // as a full copy of the current one; without that the child would lose DISPLAY, for example,
    // and could open no window.
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["HOME"] = home;
    // HOME alone is not enough: the test environment sets XDG_CONFIG_HOME, and where that is set
    // it takes precedence over HOME/.config.
    env.env["XDG_CONFIG_HOME"] = home + "/.config";
    if (!tmp.empty()) env.env["TMPDIR"] = tmp;
    return StartProgram(&env);
}

// Sends SIGTERM and waits up to `ms` for the program to end (killing it
// when it does not); true when it ended by itself.
bool TerminateAndWait(long pid, int ms) {
    // wxKill returns 0 on success, so any other value means that the signal could not be sent.
    if (wxKill(pid, wxSIGTERM) != 0) return false;
    // Waiting has to pump events: a child that has ended but has not been collected still counts
    // as an existing process.
    const bool ended = testsupport::PumpUntil([&] { return !wxProcess::Exists(pid); }, ms);
    // Leaves no program behind to disturb later tests. The result stays false, since the program
    // did not end by itself.
    if (!ended) wxKill(pid, wxSIGKILL);
    return ended;
}

// The shown windows of the program that are boxes (not the main window).
wxArrayString BoxWindows(long pid) {
    wxArrayString boxes;
    // The name pattern "." matches any title with at least one character, so windows without a
    // title are left out.
    auto found = testsupport::Run({"/usr/bin/xdotool", "search", "--onlyvisible", "--pid",
                                   wxString::Format("%ld", pid), "--name", "."});
    for (const wxString& id : found.out) {
        auto name = testsupport::Run({"/usr/bin/xdotool", "getwindowname", id});
        // A main window title starts with "wxQVO - "; MainWindowShown searches for the same
        // prefix, so the two must change together. When no name comes back, because the window has
        // just closed for instance, the id is still added.
        if (!name.out.empty() && name.out[0].StartsWith("wxQVO - ")) continue;
        boxes.Add(id);
    }
    return boxes;
}

// Whether the program's main window is shown.
bool MainWindowShown(long pid) {
    auto found = testsupport::Run({"/usr/bin/xdotool", "search", "--onlyvisible", "--pid",
                                   wxString::Format("%ld", pid), "--name", "^wxQVO - "});
    return !found.out.empty();
}

// Answers every box the program shows with Return, as a user would.
void AnswerBoxes(long pid) {
    // The key goes to the window that has the focus, so the focus is set first in the same call.
    // Return presses the default button of a box.
    for (const wxString& id : BoxWindows(pid))
        testsupport::Run({"/usr/bin/xdotool", "windowfocus", id, "key", "Return"});
}

// CPU time the process has used so far, in clock ticks (-1 when it is gone).
long long CpuTicks(long pid) {
    const wxString stat = testsupport::ReadFile(wxString::Format("/proc/%ld/stat", pid));
    // The second field of this file is the program name in parentheses, which may itself hold
    // blanks or parentheses. The search therefore runs from the end to find the last ")", and
    // counting starts behind it.
    const int close = stat.Find(')', true);
    if (close == wxNOT_FOUND) return -1;
    // Field 0 is now the process state, the third field of the file. User and system time are
    // fields 14 and 15 there, which makes them 11 and 12 here, so at least 13 fields are needed.
    const wxArrayString fields = wxSplit(stat.Mid(close + 2), ' ', 0);
    unsigned long long user = 0, system = 0;
    if (fields.size() < 13 || !fields[11].ToULongLong(&user) || !fields[12].ToULongLong(&system))
        return -1;
    return static_cast<long long>(user + system);
}

// Waits until the program uses no CPU time over a quarter of a second:
// nothing is left in its event queue that would wake it.
bool WaitUntilIdle(long pid, int ms = 20000) {
    // Five equal readings in a row, 50 ms apart, make the quarter of a second. Any change sets the
    // count back to 0. A reading of -1 never counts, so a program that has ended is not taken for
    // an idle one.
    long long last = CpuTicks(pid);
    int still = 0;
    return testsupport::PumpUntil([&] {
        testsupport::PumpEvents(50);
        const long long now = CpuTicks(pid);
        still = (now >= 0 && now == last) ? still + 1 : 0;
        last = now;
        return still >= 5;
    }, ms);
}

// Ends the program the way the end of a session does (SIGTERM), answering
// the boxes it may show; true when it ended.
bool EndProgram(long pid) {
    // The signal waits until the program shows its main window or a box; sent earlier, it could
    // hit a program that is still starting.
    testsupport::PumpUntil([&] { return MainWindowShown(pid) || !BoxWindows(pid).empty(); }, 20000);
    AnswerBoxes(pid);
    if (wxKill(pid, wxSIGTERM) != 0) return false;
    // Up to 60 rounds of half a second, 30 seconds in all. Boxes are answered after each round
    // because closing may bring up another one, which would hold the program open.
    for (int i = 0; i < 60; ++i) {
        if (testsupport::PumpUntil([&] { return !wxProcess::Exists(pid); }, 500)) return true;
        AnswerBoxes(pid);
    }
    wxKill(pid, wxSIGKILL);
    return false;
}
}  // namespace

TEST(StartUp, SecondInstanceIsRefused) {
    // The first instance is the built program, in the same environment.
    wxFileName::Mkdir(DataDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The path has to match the lock file name that the program forms from its name and the user
    // id.
    const wxString lock = DataDir() + "/wxQVO-" + wxGetUserId() + "ET";
    const long pid = StartProgram();
    ASSERT_GT(pid, 0);
    // The lock file shows that the first instance holds its claim. Starting the second one before
    // that would be a race between the two.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxFileName::FileExists(lock); }, 20000));

    Boxes().Clear();
    EXPECT_FALSE(StartApp());
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].message, "Another program instance of wxQVO-" + wxGetUserId() +
                                           " is already running, aborting.");
    EXPECT_EQ(Boxes().seen[0].caption, "Error");
    EXPECT_EQ(wxGetApp().GetTopWindow(), nullptr);
    // A refused start must not leave the checker behind, or it would still be there for the next
    // start in this process.
    EXPECT_EQ(g_pSingleInstanceChecker, nullptr);
    EXPECT_TRUE(EndProgram(pid));
}

TEST(EndToEnd, BuiltProgramStartsInAnEmptyHomeAndSavesWhenClosed) {
    const wxString home = testsupport::MakeTempDir("emptyhome");
    const long pid = StartProgramIn(home, testsupport::MakeTempDir("tmp"));
    ASSERT_GT(pid, 0);
    const wxString ini = home + "/.config/wxQVO/wxQVO.ini";
    // The data folder is the first visible sign that the start-up is under way; EndProgram then
    // waits for a window itself.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxFileName::DirExists(home + "/.config/wxQVO"); }, 20000));
    ASSERT_TRUE(EndProgram(pid));
    const wxString text = testsupport::ReadFile(ini);
    // The key has to stand at the start of a line, either the first line or a later one, so a
    // longer key that merely ends in PrefVersion does not match.
    EXPECT_TRUE(text.StartsWith("PrefVersion=3\n") || text.Contains("\nPrefVersion=3\n")) << text;
    EXPECT_TRUE(text.Contains("[MainFrame]"));
}

TEST(EndToEnd, SignalClosesTheProgramWhileItSitsIdle) {
    // With every file of the data folder in place no box opens, so after a
    // few seconds nothing else happens that would bring an event.
    const wxString home = testsupport::MakeTempDir("idlehome");
    const wxString data = home + "/.config/wxQVO";
    ASSERT_TRUE(wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(testsupport::WriteFile(data + "/wxQvoCategories.txt", "People\n\tAnna\n"));
    const long pid = StartProgramIn(home);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return MainWindowShown(pid); }, 20000));
    // A sleeping event loop is the point of this test: a signal that is merely noted until the
    // next event arrives would never be acted on here.
    ASSERT_TRUE(WaitUntilIdle(pid));
    // EndProgram would not do, since it may send key presses, and these would bring the very
    // events that have to be absent.
    EXPECT_TRUE(TerminateAndWait(pid, 20000));
    EXPECT_TRUE(testsupport::ReadFile(data + "/wxQVO.ini").Contains("[MainFrame]"));
    // The workspace file recorded on this first run is created, so the next
    // start does not report it missing.
    EXPECT_TRUE(wxFileName::FileExists(data + "/wxQVoWorkspace.ini"));
}

TEST(EndToEnd, SessionEndWhileABoxIsOpenStillSaves) {
    // A rebuilt preferences file is reported in a box; the end of the
    // session answers it and closes the program the normal way.
    const wxString home = testsupport::MakeTempDir("home");
    const wxString data = home + "/.config/wxQVO";
    ASSERT_TRUE(wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(testsupport::WriteFile(data + "/wxQVO.ini", "PrefVersion=x\n[Log]\nVerbosity=9\n"));
    const long pid = StartProgramIn(home);
    ASSERT_GT(pid, 0);
    // The box is open when the signal is sent, so the program is inside a modal loop at that
    // moment.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !BoxWindows(pid).empty(); }, 20000));
    // TerminateAndWait sends no Return key, so the program has to get out of the box by itself.
    EXPECT_TRUE(TerminateAndWait(pid, 30000));
    EXPECT_EQ(FileValue(data + "/wxQVO.ini", "/PrefVersion"), "3");
    EXPECT_EQ(FileValue(data + "/wxQVO.ini", "/Log/Verbosity"), "4");
    EXPECT_EQ(testsupport::ReadFile(data + "/wxQVO.ini.bak"), "PrefVersion=x\n[Log]\nVerbosity=9\n");
}

// The last two numbers of a case are the screen size stored with the window. In the first case the
// screen was twice as large: 1000 * 1920 / 3840 = 500 and 800 * 1080 / 2160 = 400. Zeros mean that
// no screen size is known, so nothing is scaled. A position off the display moves to (10, 10), and
// a huge size is cut to the display while the position stays.
TEST(StartUp, GeometryFittedToTheDisplay) {
    struct Case {
        long x, y, w, h, sx, sy;
        wxRect expected;
    };
    // Xvfb runs one 1920 x 1080 display.
    const Case cases[] = {
        {10, 20, 1000, 800, 3840, 2160, wxRect(10, 20, 500, 400)},
        {10, 20, 1000, 800, 0, 0, wxRect(10, 20, 1000, 800)},
        {5000, 5000, 400, 300, 0, 0, wxRect(10, 10, 400, 300)},
        {10, 20, 99999999, 99999999, 0, 0, wxRect(10, 20, 1920, 1080)},
    };
    // Marks the values as coming from a file; without it they would count as a first start.
    wxGetApp().m_bGeometryStored = true;
    for (const Case& c : cases) {
        const long in[6] = {c.x, c.y, c.w, c.h, c.sx, c.sy};
        // Relies on the six entries following each other in the enumeration from IE_MAINFRAME_X
        // on, in the order x, y, width, height, screen width, screen height.
        for (int i = 0; i < 6; ++i) g_iniPrefs.data[IE_MAINFRAME_X + i].dataCurrent.lVal = in[i];
        auto* frame = new wxFrame(nullptr, wxID_ANY, "geometry");
        wxGetApp().FitFrameGeometry(frame);
        // The rectangle is read after the window is shown and events have run, so it is the one
        // that the window really got.
        frame->Show();
        testsupport::PumpEvents(100);
        EXPECT_EQ(frame->GetRect(), c.expected) << c.x << "," << c.w << "," << c.sx;
        // The fitted size is also put back into the preferences, so an oversized value is not kept
        // there.
        EXPECT_EQ(g_iniPrefs.data[IE_MAINFRAME_W].dataCurrent.lVal, c.expected.width);
        EXPECT_EQ(g_iniPrefs.data[IE_MAINFRAME_H].dataCurrent.lVal, c.expected.height);
        frame->Destroy();
        // Destroy only schedules the deletion; pumping lets the frame go before the next case
        // opens its own.
        testsupport::PumpEvents(20);
    }
}

TEST(StartUp, AFirstStartFitsTheDisplayAndGivesTheMetadataPaneAThird) {
    wxRemoveFile(IniPath());
    Boxes().Clear();
    ASSERT_TRUE(StartApp());
    MyFrame* frame = wxGetApp().m_pFrame;
    ASSERT_NE(frame, nullptr);
    testsupport::PumpEvents(50);
    const wxRect display = wxDisplay(0u).GetGeometry();
    // On a 1920 x 1080 display this is (192, 108, 1536, 864), a margin of a tenth on each side.
    EXPECT_EQ(frame->GetRect(), geometry::FirstStartRect(display));

    auto metadataWidth = [frame] { return frame->m_panelMetadata->GetSize().x; };
    const int client = frame->GetClientSize().x;
    // The tolerance of a twentieth of the client width leaves room for borders and sashes, about
    // 76 pixels either way at a width of 1536.
    EXPECT_NEAR(metadataWidth(), client / 3, client / 20);
    int columns = 0;
    for (int c = 0; c < frame->m_listCtrlFiles->GetColumnCount(); ++c)
        columns += frame->m_listCtrlFiles->GetColumnWidth(c);
    // The list must be at least as wide as its columns together, so a first start shows them
    // without scrolling sideways.
    EXPECT_GE(frame->m_listCtrlFiles->GetClientSize().x, columns);
    EXPECT_GE(frame->m_dirCtrl->GetSize().x, client / 5);

    // "Default perspective" brings the built layout back.
    auto squeeze = [frame](int width) {
        // The old dock sizes are taken out before the new one is added, so the layout holds one
        // size and no second one that contradicts it. In a wxAUI layout text the numbers are
        // direction, layer and row, and direction 2 is the right side.
        wxString layout = geometry::WithoutDockSizes(frame->m_mgr->SavePerspective());
        layout << wxString::Format("dock_size(2,0,0)=%d|", width);
        ASSERT_TRUE(frame->m_mgr->LoadPerspective(layout, true));
        testsupport::PumpEvents(20);
    };
    // The pane is first made narrow and checked to be so. Otherwise the comparison after the menu
    // command would hold even if the command did nothing.
    squeeze(150);
    EXPECT_LT(metadataWidth(), 200);
    wxCommandEvent def(wxEVT_MENU, MyFrameBase::ID_PERSPECTIVE_DEFAULT);
    frame->ProcessWindowEvent(def);
    testsupport::PumpEvents(20);
    EXPECT_NEAR(metadataWidth(), client / 3, client / 20);

    StopApp();
}

TEST(EndToEnd, AStoredSizeAndLayoutAreUsedAsTheyAreAndAHugeSizeIsClamped) {
    // A layout of the program's own with a narrow metadata pane.
    wxRemoveFile(IniPath());
    // One start and stop inside the test process yields a genuine layout text and a complete
    // preferences file. Both serve as the starting point for the cases below.
    ASSERT_TRUE(StartApp());
    ASSERT_NE(wxGetApp().m_pFrame, nullptr);
    const wxString layout =
        geometry::WithoutDockSizes(wxGetApp().m_pFrame->m_mgr->SavePerspective()) +
        "dock_size(2,0,0)=300|";
    StopApp();

    struct Case { const char* w; const char* h; wxRect expected; };
    const Case cases[] = {
        {"1200", "700", wxRect(50, 60, 1200, 700)},
        {"99999999", "99999999", wxRect(50, 60, 1920, 1080)},
    };
    for (const Case& c : cases) {
        const wxString home = testsupport::MakeTempDir("home");
        const wxString data = home + "/.config/wxQVO";
        ASSERT_TRUE(wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxCopyFile(IniPath(), data + "/wxQVO.ini"));
        {
            // The braces end the life of this object before the program starts, so nothing of it
            // is left to write to the file while the program uses it.
            wxFileConfig f(wxEmptyString, wxEmptyString, data + "/wxQVO.ini", wxEmptyString,
                           wxCONFIG_USE_LOCAL_FILE);
            f.Write("/MainFrame/x", 50L);
            f.Write("/MainFrame/y", 60L);
            f.Write("/MainFrame/w", wxString(c.w));
            f.Write("/MainFrame/h", wxString(c.h));
            f.Write("/Perspective/Saved", layout);
            // Flushed explicitly because the destructor could not report a failed write.
            ASSERT_TRUE(f.Flush());
        }
        const long pid = StartProgramIn(home);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(EndProgram(pid));
        const wxString saved = data + "/wxQVO.ini";
        // The window belongs to another process, so its geometry is judged by what the program
        // saved at its end. A missing key would read as 0 and fail the comparison.
        const wxRect back(wxAtoi(FileValue(saved, "/MainFrame/x")), wxAtoi(FileValue(saved, "/MainFrame/y")),
                          wxAtoi(FileValue(saved, "/MainFrame/w")), wxAtoi(FileValue(saved, "/MainFrame/h")));
        // In the second case the size is cut to the display while (50, 60) is kept, so the window
        // may reach past the display's edge.
        EXPECT_EQ(back, c.expected) << c.w;
        // The stored 300 must come back unchanged: a layout built anew, as on a first start, would
        // have put another width here.
        EXPECT_TRUE(FileValue(saved, "/Perspective/Saved").Contains("|dock_size(2,0,0)=300|"));
    }
}

TEST(StartUp, VersionSwitchShowsTheBoxAndEnds) {
    // argv wants writable char pointers, hence arrays in place of string literals.
    char a0[] = "wxQVO", a1[] = "-v";
    char* args[] = {a0, a1, nullptr};
    wxGetApp().argc = 2;
    wxGetApp().argv.Init(2, args);
    Boxes().Clear();
    // OnInit returns false here although nothing went wrong; it is how the application says that
    // it must not go on to its event loop.
    EXPECT_FALSE(StartApp());
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].caption, "Version");
    EXPECT_EQ(Boxes().seen[0].message, "wxQVO, Version 0.1 - Build: 138, " + cmdline::BuildDate());
    EXPECT_EQ(wxGetApp().GetTopWindow(), nullptr);
}

namespace {
// wxWidgets' command line parser prints its usage text through the global wxMessageOutput. Setting
// an object of this class there catches the text; several outputs are joined into one string.
class CapturedOutput : public wxMessageOutput {
public:
    wxString text;
    void Output(const wxString& str) override { text += str; }
};
}  // namespace

TEST(StartUp, HelpSwitchShowsTheUsageAndEnds) {
    // Both switches are given to show that help wins: the usage text appears and no version box
    // does.
    char a0[] = "wxQVO", a1[] = "-h", a2[] = "-v";
    char* args[] = {a0, a1, a2, nullptr};
    wxGetApp().argc = 3;
    wxGetApp().argv.Init(3, args);
    auto* out = new CapturedOutput;
    wxMessageOutput* old = wxMessageOutput::Set(out);
    Boxes().Clear();
    EXPECT_FALSE(StartApp());
    // Set does not delete the object it replaces, so the old one can simply go back, and the
    // captured one is deleted by the test once its text has been checked.
    wxMessageOutput::Set(old);
    EXPECT_TRUE(out->text.Contains("displays help on the command line parameters")) << out->text;
    EXPECT_TRUE(out->text.Contains("input file"));
    EXPECT_TRUE(Boxes().seen.empty());
    EXPECT_EQ(wxGetApp().GetTopWindow(), nullptr);
    delete out;
}

// ---- version record ----

namespace {
// Copies the built program and changes its record with objcopy: `record`
// empty removes it.
wxString ProgramWithRecord(const std::string& record) {
    const wxString dir = testsupport::MakeTempDir("ver");
    const wxString exe = dir + "/prog";
    // EXPECT and not ASSERT, because an ASSERT may only be used in a function that returns void.
    EXPECT_TRUE(wxCopyFile(WXQVO_EXE_PATH, exe));
    // The old section is removed before another is added under the same name, so a changed record
    // replaces the built one. The work is done on a copy in a new folder, so the built program
    // stays as it is.
    std::vector<wxString> args = {WXQVO_OBJCOPY, "--remove-section=.wxqvo_version"};
    if (!record.empty()) {
        EXPECT_TRUE(testsupport::WriteFile(dir + "/rec", record));
        args.push_back("--add-section");
        args.push_back(".wxqvo_version=" + dir + "/rec");
    }
    // With a single file name objcopy rewrites that file in place.
    args.push_back(exe);
    EXPECT_EQ(testsupport::Run(args).exitCode, 0);
    return exe;
}

// The third number packs two version parts into its halves: 0xFFFF0001 gives 65535 and 1, which
// the test for large parts expects back. Tests append their own lines to this head, so it has to
// end with a line break.
const char* kRecordHead =
    "wxQVO version record 1\n"
    "\\=0xFEEF04BD 0x10000 0xFFFF0001 0x8A0000 0x1 0x8A0000 0x3F 0 0x40004 1 0 0 0\n";
}  // namespace

TEST(VersionRecord, TheProgramReadsItsOwnVersion) {
    // The empty path means the running program, here the test program, which has a record too; the
    // second path is the built program. Both must give the same version.
    for (const wxString& path : {wxString(), wxString(WXQVO_EXE_PATH)}) {
        wxFileVersion v;
        ASSERT_TRUE(v.Open(path)) << path;
        EXPECT_EQ(v.GetFixedFileVersionText(), "0,1,138,0");
        EXPECT_EQ(v.GetFixedProductVersionText(), "0,1,138,0");
        // The fixed numbers and the named text are separate entries in the record, which shows in
        // their form: "0,1,138,0" without blanks against "0, 1, 138, 0" with them.
        EXPECT_EQ(v.QueryValue("FileVersion"), "0, 1, 138, 0");
        EXPECT_EQ(v.QueryValue("ProductVersion", 0x04090000), "0, 1, 138, 0");
        EXPECT_EQ(v.QueryValue("NoSuchValue"), "");
        v.Close();
        // The parts are asked for after Close, so they must be kept apart from the opened record.
        EXPECT_EQ(v.GetVersionPart(0), 0);
        EXPECT_EQ(v.GetVersionPart(1), 1);
        EXPECT_EQ(v.GetVersionPart(2), 138);
    }
    EXPECT_EQ(g_verMajor, 0);
    EXPECT_EQ(g_verMinor, 1);
    EXPECT_EQ(g_verBuild, 138);
}

TEST(VersionRecord, NoRecordOrNoTranslationFails) {
    Boxes().Clear();
    wxFileVersion none;
    EXPECT_FALSE(none.Open(ProgramWithRecord("")));
    ASSERT_EQ(Boxes().seen.size(), 1u);  // a file without a record is reported
    EXPECT_EQ(Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(Boxes().seen[0].message.Contains("\nError Code: "));

    Boxes().Clear();
    wxFileVersion noTranslation;
    // The record is there and even has a FileVersion text, but no Translation line, and that alone
    // makes Open fail. It differs from the case above in that no box is shown.
    EXPECT_FALSE(noTranslation.Open(ProgramWithRecord(
        std::string(kRecordHead) + "\\StringFileInfo\\04090000\\FileVersion=0, 1, 138, 0\n")));
    EXPECT_TRUE(Boxes().seen.empty());  // silently
}

TEST(VersionRecord, PartsAboveSignedSixteenBitsAndTruncatedFiles) {
    wxFileVersion v;
    ASSERT_TRUE(v.Open(ProgramWithRecord(std::string(kRecordHead) +
                                         "\\VarFileInfo\\Translation=0x0409 0x04B0\n")));
    // Read as a signed 16-bit number this part would come out as -1.
    EXPECT_EQ(v.GetVersionPart(0), 65535);
    EXPECT_EQ(v.GetVersionPart(1), 1);
    EXPECT_EQ(v.QueryValue("FileVersion"), "");

    // A copy cut short: the section table lies beyond the end.
    const wxString cut = ProgramWithRecord("");
    // An ELF file usually keeps its section table near the end. After the cut at 4096 bytes the
    // header still points to it, but the place lies outside the file, so the reader has to compare
    // offsets with the file size.
    ASSERT_EQ(truncate(cut.utf8_str().data(), 4096), 0);
    Boxes().Clear();
    wxFileVersion t;
    EXPECT_FALSE(t.Open(cut));
}

TEST(VersionRecord, ProgramWithoutARecordTellsAndEnds) {
    const wxString stripped = ProgramWithRecord("");
    const wxString home = testsupport::MakeTempDir("home");
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["HOME"] = home;
    env.env["XDG_CONFIG_HOME"] = home + "/.config";
    const wchar_t* argv[] = {stripped.wc_str(), nullptr};
    const long pid = wxExecute(argv, wxEXEC_ASYNC, new wxProcess, &env);
    ASSERT_GT(pid, 0);
    // Boxes (the reader's error, then "Cannot find the .EXE file version")
    // are answered until the program has ended.
    int answered = 0;
    // At most 80 rounds of 250 ms, 20 seconds in all, and fewer when the program ends earlier.
    for (int i = 0; i < 80 && wxProcess::Exists(pid); ++i) {
        auto found = testsupport::Run({"/usr/bin/xdotool", "search", "--onlyvisible", "--pid",
                                       wxString::Format("%ld", pid), "--name", "^Error$"});
        for (const wxString& id : found.out) {
            testsupport::Run({"/usr/bin/xdotool", "windowfocus", id, "key", "Return"});
            // A box may still be on the screen in the next round and be counted again, so the
            // check below asks for at least one and not for an exact number.
            ++answered;
        }
        testsupport::PumpEvents(250);
    }
    EXPECT_FALSE(wxProcess::Exists(pid));
    // After a failed check the program is still ended, so that it does not run on beside later
    // tests.
    if (wxProcess::Exists(pid)) wxKill(pid, wxSIGKILL);
    EXPECT_GE(answered, 1);
    EXPECT_FALSE(wxFileName::DirExists(home + "/.config/wxQVO"));  // nothing else ran
}

TEST(VersionRecord, LinkTimeTexts) {
    // The marker text in the year shows below whether a failing call has written to it.
    wxString date, year = "untouched";
    ASSERT_TRUE(FormatLinkTime(1666906273, &date, &year));
    EXPECT_EQ(date, "October 27, 2022");
    EXPECT_EQ(year, "2022");
    // The day must come out as "1", with neither a zero nor a blank in front.
    ASSERT_TRUE(FormatLinkTime(1667300000, &date, &year));  // a day below 10
    EXPECT_EQ(date, "November 1, 2022");

    date = "x";
    year = "untouched";
    long long t = 0;
    // Reading and formatting are separate steps: -1 is read without complaint, and only
    // FormatLinkTime turns it down and leaves the year alone.
    ASSERT_TRUE(wxFileVersion::ReadLinkTime(
        ProgramWithRecord(std::string(kRecordHead) + "\\LinkTime=-1\n"), &t));
    EXPECT_EQ(t, -1);
    EXPECT_FALSE(FormatLinkTime(t, &date, &year));
    EXPECT_EQ(year, "untouched");

    // The test program carries a record of its own, linked just now.
    ASSERT_TRUE(wxGetApp().RetrieveLinkerTimestamp(&date, &year));
    // This holds as long as the test program is run in the same calendar year in which it was
    // linked.
    EXPECT_EQ(year, wxString::Format("%d", wxDateTime::Now().GetYear()));
    EXPECT_TRUE(date.EndsWith(", " + year));
}

// ---- command line ----

TEST(CommandLine, DecisionsForArgumentVectors) {
    using D = cmdline::Decision;
    struct Case {
        std::vector<const char*> args;
        D decision;
        const char* file;
    };
    // Help comes before the version; "-d" needs a number after it; an unknown switch or a second
    // file leads to the usage text. The file is given only for Continue, the one decision for
    // which it is compared.
    const Case cases[] = {
        {{}, D::Continue, ""},
        {{"-h"}, D::Usage, ""},
        {{"-?"}, D::Usage, ""},
        {{"--help"}, D::Usage, ""},
        {{"-h", "-v"}, D::Usage, ""},
        {{"-v"}, D::Version, ""},
        {{"--version"}, D::Version, ""},
        {{"-d", "3"}, D::Continue, ""},
        {{"-d", "x"}, D::Usage, ""},
        {{"-d"}, D::Usage, ""},
        {{"-s"}, D::Continue, ""},
        {{"-x"}, D::Usage, ""},
        {{"a.jpg"}, D::Continue, "a.jpg"},
        {{"a.jpg", "b.jpg"}, D::Usage, ""},
        {{"/tmp/pictures/a.jpg"}, D::Continue, "/tmp/pictures/a.jpg"},
    };
    auto* out = new CapturedOutput;
    wxMessageOutput* old = wxMessageOutput::Set(out);
    for (const Case& c : cases) {
        std::vector<wxString> strs = {"wxQVO"};
        for (const char* a : c.args) strs.push_back(a);
        std::vector<wxChar*> argv;
        // The pointers are taken in a second loop, after the vector of strings is complete: a
        // vector that grows may move its strings and leave earlier pointers dangling.
        for (wxString& s : strs) argv.push_back(const_cast<wxChar*>(s.wc_str()));
        argv.push_back(nullptr);
        // The count comes from the strings and so leaves out the closing null pointer, as with the
        // argc of a main function.
        const cmdline::Result r = cmdline::Parse(static_cast<int>(strs.size()), argv.data());
        wxString joined;
        for (const char* a : c.args) joined << a << " ";
        EXPECT_EQ(static_cast<int>(r.decision), static_cast<int>(c.decision)) << joined;
        if (c.decision == D::Continue) {
            EXPECT_EQ(r.inputFile, c.file) << joined;
        }
    }
    wxMessageOutput::Set(old);
    delete out;
}

TEST(CommandLine, VersionBoxText) {
    EXPECT_EQ(cmdline::VersionBoxText("wxQVO", 0, 1, 138, "Oct 27 2022"),
              "wxQVO, Version 0.1 - Build: 138, Oct 27 2022");
    // A day below 10 that is padded with a blank would leave two blanks in a row in the version
    // box.
    EXPECT_FALSE(cmdline::BuildDate().Contains("  "));
}

// ---- geometry ----

TEST(Geometry, ScalingTable) {
    struct Case { long w, h, dw, dh, sw, sh, ew, eh; };
    // Each axis is scaled by itself, and only downwards. With 1280 x 2160 stored, the width stays
    // at 1000 because that screen was narrower than today's, while the height becomes 800 * 1080 /
    // 2160 = 400. A size of -1 passes through untouched, and a size of 1 does not shrink to 0.
    const Case cases[] = {
        {1000, 800, 1920, 1080, 3840, 2160, 500, 400},
        {1000, 800, 1920, 1080, 0, 0, 1000, 800},
        {1000, 800, 1920, 1080, 1920, 1080, 1000, 800},
        {1000, 800, 1920, 1080, 1280, 2160, 1000, 400},
        {-1, -1, 1920, 1080, 3840, 2160, -1, -1},
        {1, 1, 1920, 1080, 3840, 2160, 1, 1},
    };
    for (const Case& c : cases) {
        long w = c.w, h = c.h;
        geometry::ScaleStoredSize(&w, &h, c.dw, c.dh, c.sw, c.sh);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h << " " << c.sw << "x" << c.sh;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h << " " << c.sw << "x" << c.sh;
    }
    wxPoint p;
    const std::vector<wxRect> displays = {wxRect(0, 0, 1920, 1080), wxRect(1920, 0, 1280, 1024)};
    // False means that the window may stay where it is. The second rectangle starts at (-300,
    // -200) but reaches to (100, 100), so a corner of it is still on the first display. The third
    // starts at 3300, past the right edge at 1920 + 1280 = 3200, and is sent to (10, 10).
    EXPECT_FALSE(geometry::PlaceOnSomeDisplay(wxRect(2000, 100, 400, 300), displays, &p));
    EXPECT_FALSE(geometry::PlaceOnSomeDisplay(wxRect(-300, -200, 400, 300), displays, &p));
    EXPECT_TRUE(geometry::PlaceOnSomeDisplay(wxRect(3300, 100, 400, 300), displays, &p));
    EXPECT_EQ(p, wxPoint(10, 10));
}

TEST(Geometry, StoredValuesAreClampedToTheDisplay) {
    struct Case { long x, y, w, h, ex, ey, ew, eh; };
    const wxRect area(0, 0, 3200, 1080);  // two displays side by side
    // Sizes of 0 or below are left alone, and so is a position of -1. Other positions are brought
    // into the area: 99999999 becomes its far corner, -5 becomes 0. In the last case the window
    // reaches past 3200 and is still kept, since only its top left corner is clamped.
    const Case cases[] = {
        {10, 20, 99999999, 99999999, 10, 20, 1920, 1080},
        {10, 20, 1000, 800, 10, 20, 1000, 800},
        {-1, -1, -1, -1, -1, -1, -1, -1},
        {99999999, 99999999, 400, 300, 3200, 1080, 400, 300},
        {-99999999, -5, 0, -7, 0, 0, 0, -7},
        {2500, 100, 1920, 1080, 2500, 100, 1920, 1080},
    };
    for (const Case& c : cases) {
        long x = c.x, y = c.y, w = c.w, h = c.h;
        // The size is held against one display, the position against the area that both displays
        // cover together.
        geometry::ClampStoredSize(&w, &h, wxSize(1920, 1080));
        geometry::ClampStoredPosition(&x, &y, area);
        EXPECT_EQ(wxRect(x, y, w, h), wxRect(c.ex, c.ey, c.ew, c.eh)) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    EXPECT_EQ(geometry::FirstStartRect(wxRect(0, 0, 1920, 1080)), wxRect(192, 108, 1536, 864));
    // The display's own origin counts: 1920 plus a tenth of 1000 gives 2020.
    EXPECT_EQ(geometry::FirstStartRect(wxRect(1920, 0, 1000, 500)), wxRect(2020, 50, 800, 400));
}

TEST(Geometry, AStoredDialogGeometryLandsWholeOnADisplay) {
    // Two displays side by side, the second smaller and lower.
    const std::vector<wxRect> displays = {wxRect(0, 0, 1920, 1080), wxRect(1920, 200, 1280, 720)};
    const wxRect current(100, 50, 400, 300);  // where the dialog's form put it
    struct Case {
        long x, y, w, h;
        wxRect expected;
    };
    // A size of -1 or of none takes the current one, and a position is moved just far enough. For
    // (7937, 120) the size is 400 x 300, so x becomes 3200 - 400 = 2800 and y becomes 200, the top
    // of the second display. For (500, 900) with a height of 600, y becomes 1080 - 600 = 480.
    const Case cases[] = {
        {-1, -1, -1, -1, current},                                   // nothing stored: as the form has it
        {-1, -1, 32767, 32767, wxRect(0, 0, 1920, 1080)},            // too big: the display, moved in
        {7937, 120, -1, -1, wxRect(2800, 200, 400, 300)},            // off to the right: the nearest display
        {1919, 500, 400, 300, wxRect(1920, 500, 400, 300)},          // mostly on the second: all on it
        {-99999999, -5, 0, -7, wxRect(0, 0, 400, 300)},              // before the origin, sizes of none
        {2000, 300, 1000, 600, wxRect(2000, 300, 1000, 600)},        // fits the second display: kept
        {2000, 300, 1800, 1000, wxRect(1920, 200, 1280, 720)},       // bigger than the display it is on
        {500, 900, 800, 600, wxRect(500, 480, 800, 600)},            // bottom edge below the display
        {3000, 1000, 500, 500, wxRect(2700, 420, 500, 500)},         // low right corner of the second
        {99999999, 99999999, 99999999, 99999999, wxRect(1920, 200, 1280, 720)},
    };
    for (const Case& c : cases) {
        geometry::StoredGeometry stored;
        stored.x = c.x;
        stored.y = c.y;
        stored.width = c.w;
        stored.height = c.h;
        const wxRect got = geometry::FitStoredDialogGeometry(stored, current, displays);
        EXPECT_EQ(got, c.expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        // Apart from the exact rectangle, each result must lie wholly inside one display; a dialog
        // split between two would fail here.
        bool whole = false;
        for (const wxRect& d : displays) whole = whole || d.Contains(got);
        EXPECT_TRUE(whole) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    geometry::StoredGeometry any;
    any.x = 5;
    // With no displays to fit into, the stored x of 5 is ignored and the dialog stays as its form
    // has it.
    EXPECT_EQ(geometry::FitStoredDialogGeometry(any, current, {}), current);
}

TEST(Geometry, TheBuiltLayoutGivesTheMetadataAThirdAndTheListItsColumns) {
    struct Case { int client, need, min, left, right; };
    // The right side gets a third, and the left at most half of what remains. At 819 the right
    // takes 273 and leaves 546; half of that would give the list less than its 430, so the left
    // gets 546 - 430 = 116. At 600 the remaining 400 cannot hold the 430 at all, and the left
    // stays at its minimum of 100.
    const Case cases[] = {
        {1536, 430, 100, 512, 512},   // room enough: the rest is halved
        {819, 430, 100, 116, 273},    // the list keeps its columns
        {600, 430, 100, 100, 200},    // never below the minimum
    };
    for (const Case& c : cases) {
        const geometry::SideWidths w = geometry::BuiltLayoutWidths(c.client, c.need, c.min);
        EXPECT_EQ(w.left, c.left) << c.client;
        EXPECT_EQ(w.right, c.right) << c.client;
    }
    // Size entries are dropped wherever they stand, in the middle or at the end. The caption holds
    // an escaped "|", which must not be taken for the end of an entry, or the pane's text would be
    // torn apart.
    EXPECT_EQ(geometry::WithoutDockSizes("layout2|name=a;caption=x\\|y;best=1|dock_size(5,0,0)=22|"
                                         "name=b|dock_size(2,0,0)=100|"),
              "layout2|name=a;caption=x\\|y;best=1|name=b|");
}
