// The application object: start-up, shut-down and what the rest of the
// program reaches through wxGetApp() (main frame, application name, data
// folder, preferences file object, recent-images list, import hand-shake).
#pragma once

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/debugrpt.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/string.h>
#include <wx/thread.h>

#include "core/IniPrefs.h"

class MyFrame;
class MyFileLog;
class wxLogChain;
class wxFileConfig;
class wxFileHistory;
class wxProcess;
class wxSingleInstanceChecker;

// The toolkit's single-instance checker of this run, or null.
extern wxSingleInstanceChecker* g_pSingleInstanceChecker;

// The program's own version numbers (first three parts of the executable's
// fixed file version); 0 until the application object is constructed.
extern int g_verMajor;
extern int g_verMinor;
extern int g_verBuild;

class MyApp : public wxApp {
public:
    // Reads the program's version numbers; when they cannot be read, tells
    // the user and makes OnInit end the program at once.
    MyApp();
    // Releases the single-instance checker and the history object when they
    // still exist.
    ~MyApp() override;

    // Starts the toolkit. Until it is up, log records go to the standard
    // error: when no display can be reached the program ends with that
    // message, where the default target's box at the end would need the
    // display and the toolkit would abort the program making it.
    bool Initialize(int& argc, wxChar** argv) override;
    // The whole start-up; false ends the program before the event loop.
    bool OnInit() override;
    // Runs the toolkit's event loop unchanged.
    int OnRun() override;
    // Saves the recent images and every preference, releases the
    // single-instance checker; returns 0.
    int OnExit() override;
    // Crash report hook: tells the user and leaves a debug report in the
    // private temporary folder (qvcrash::HandleFatalException).
    void OnFatalException() override;
    // Toolkit command-line hooks; the normal start does not run them.
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Calls every event handler, counting how many are running at once: a
    // handler that runs inside another one (from a yield or a box's loop)
    // is nested work that a close must wait for.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    // How many event handlers are running now (1 inside a handler called
    // from the main loop).
    int HandlerDepth() const { return m_handlerDepth; }

    // End of the session: destroys the main frame (so it saves its state)
    // and lets the event pass on. Also reached by SIGTERM and SIGHUP.
    void OnQueryEndSession(wxCloseEvent& event);
    // End of the session: lets the event pass on.
    void OnEndSession(wxCloseEvent& event);
    // SIGTERM/SIGHUP: answers open boxes with Cancel, then closes the main
    // frame as the end of a session does (once the start-up is done).
    void EndSessionFromSignal();

    // ---- preferences file (core/wxQvoConfig.cpp) ----
    // Opens or creates "<data folder>/<app name>.ini" into m_pConfig and
    // rebuilds it with the defaults (after keeping a ".bak" copy) when its
    // "/PrefVersion" is missing, not a number or greater than 3. When no
    // copy can be made the file is left untouched and the session runs on
    // the defaults in memory (UseMemoryOnlyPrefs).
    void CreateConfig();
    // Replaces m_pConfig by a configuration object on no file; returns it.
    wxFileConfig* UseMemoryOnlyPrefs();
    // Asks what to do with an older file version, then loads every current
    // value of g_iniPrefs from the file (defaults for missing keys).
    void RestoreConfig();
    // Writes every current value, flushes, logs an error when that fails,
    // uninstalls and deletes m_pConfig. Does nothing when m_pConfig is null.
    void SaveConfig();

    // Copies the current values of one preferences table into another (see
    // CopyIniPrefs in core/IniPrefs.h); uses no state of the application.
    static void CopyIniPrefs(IniPrefs* source, IniPrefs* destination) {
        ::CopyIniPrefs(source, destination);
    }

    // The link time of the executable as a date ("October 27, 2022", local
    // time) and a year ("2022"). False (date empty, year untouched) when the
    // executable or its link time cannot be read or the time is -1.
    bool RetrieveLinkerTimestamp(wxString* dateText, wxString* yearText);

    // The first main-window geometry step: fits the stored size and position
    // (IE_MAINFRAME_X to IE_SCREEN_RESOL_Y) to the primary display, applies them to `frame` and keeps the
    // scaled sizes in the preferences.
    void FitFrameGeometry(wxFrame* frame);

    // ---- exiftool ----
    // Settles where ExifTool is. In: `path` holds the configured location
    // (IE_EXIFTOOL_PATH). True: `path` holds the executable to start (may be empty: then
    // no child is started). False: the program must end (the user was told).
    bool FindExiftool(wxString& path);
    // Asks ExifTool at `exe` for its version; true when `version` and
    // `packager` were obtained, else `error` says why (and `noAnswer`, when
    // given, whether ExifTool did not answer in time).
    bool GetExiftoolInfo(const wxString& exe, wxString* version, wxString* packager,
                         wxString* error, bool* noAnswer = nullptr);
    // Starts the stay-open child for `exiftoolPath` with all three streams
    // redirected; fills `startCommand` with the start command text. Returns
    // the process object, or null when the start failed.
    wxProcess* StartExiftoolChild(const wxString& exiftoolPath, wxString& startCommand);

    // ---- i18n ----
    // Sets up the interface language (m_language, m_locale); never fails.
    void InitLanguage();
    // The language recorded by the installation (wxQvoLang.INI in the data
    // folder); "en" when nothing better is known. May show an error box.
    wxString GetInstallationLanguage();
    // Fills g_uiLanguages from the sub-folders of the locale folder.
    void BuildLanguageList();
    // Builds, previews and (when accepted) writes the compressed crash
    // report for `ctx`.
    void GenerateReport(wxDebugReport::Context ctx);

    // ---- features ----
    // Opens the file log (preference IE_LOG_FILE_WANTED on); false when it could not be
    // opened and the user chose not to go on.
    bool CreateNewLog();
    // Loads the recent-images list from m_pConfig into m_pFileHistory.
    void LoadFileHistory();
    // Writes the recent-images list into m_pConfig and deletes m_pFileHistory.
    void SaveFileHistory();

    // ---- mainframe ----
    // Creates the main frame (m_pFrame) with no parent, the start command,
    // m_pProcess and m_locale, and returns it as the program's top window.
    wxFrame* CreateMainFrame(const wxString& startCommand);

    // Members, in this order (see the start-up for who sets them).
    MyFrame* m_pFrame = nullptr;            // the main frame, none until OnInit creates it
    wxString m_wsAppName;                   // executable's base name: names data folder, ini, tips, help
    wxCriticalSection m_csXmlThread;        // guards the import hand-shake
    bool m_bShutdownRequested = false;      // set by the closing frame, cleared by the import thread
    wxSemaphore m_semXmlThreadDone{0, 0};   // posted by the import thread when it ends in shut-down
    wxString m_wsLogFilePath;               // full path of the log file
    wxLogChain* m_pLogChain = nullptr;      // file log in front of the previous target
    MyFileLog* m_pFileLog = nullptr;        // the file log while logging to a file
    bool m_bHaveConfig = false;             // the preferences have been loaded
    // Whether the preferences file held a window geometry at start-up;
    // without one the frame opens at a size that fits the display.
    bool m_bGeometryStored = false;
    wxFileConfig* m_pConfig = nullptr;      // the preferences file object
    wxFileHistory* m_pFileHistory = nullptr;  // recent images; created by the main frame
    wxString m_wsDataDir;                   // the data folder
    bool m_bExiftoolFound = false;          // result of the ExifTool lookup
    wxString m_wsExiftoolVersion;           // ExifTool's version text from the lookup
    wxString m_wsExiftoolPackager;          // the packager text from the lookup
    wxLanguage m_language = wxLANGUAGE_UNKNOWN;  // chosen interface language
    wxLocale m_locale;                      // the interface locale; handed to the main frame
    bool m_bSilent = false;                 // the "s" switch (nothing sets it in a normal start)
    bool m_bUploadCrashReport = false;      // whether a crash report is uploaded
    wxProcess* m_pProcess = nullptr;        // the stay-open ExifTool child

    // True once a session-end signal arrived (nobody is there to answer a
    // box any more).
    bool SessionEnding() const { return m_bSessionEnding; }

private:
    mutable int m_handlerDepth = 0;  // event handlers running now
    bool m_bStartupDone = false;    // OnInit reached its last step
    bool m_bSessionEnding = false;  // a session-end signal arrived

    // Step 3: takes the single-instance lock (in the data folder, when it
    // exists); false, after telling the user, when another instance runs.
    bool RefuseSecondInstance();
    // Step 5: makes sure the data folder exists; false ends the start-up.
    bool EnsureDataDir();
    // Step 6: parses and answers the command line; false ends the start-up.
    bool HandleCommandLine();

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(MyApp);
