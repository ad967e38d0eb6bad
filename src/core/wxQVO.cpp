// The application object: start-up (OnInit), shut-down (OnExit) and the
// end of the session.
#include "core/wxQVO.h"

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/snglinst.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <vector>

#include "browser/FileTypesPreload.h"
#include "core/AppGeometry.h"
#include "core/fileVer.h"
#include "exiftool/EtRunOnce.h"
#include "platform/AssertHandler.h"
#include "platform/Folders.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTemp.h"
#include "platform/SessionSignals.h"
#include "platform/SingleInstance.h"
#include "platform/TextEncoding.h"
#include "platform/ToolTips.h"

#include "core/wxQvLog.h"
#include "mainframe/LayoutHold.h"
#include "mainframe/MyFrame.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

wxSingleInstanceChecker* g_pSingleInstanceChecker = nullptr;
int g_verMajor = 0;
int g_verMinor = 0;
int g_verBuild = 0;

namespace {
// False when the constructor could not read the version record: OnInit
// then ends the program before any other step.
bool g_versionRead = false;
// Boxes of the constructor, shown by OnInit: the constructor runs before
// the toolkit can show windows.
std::vector<MessageBoxRequest> g_constructorBoxes;
}  // namespace

wxBEGIN_EVENT_TABLE(MyApp, wxApp)
    EVT_QUERY_END_SESSION(MyApp::OnQueryEndSession)
    EVT_END_SESSION(MyApp::OnEndSession)
wxEND_EVENT_TABLE()

MyApp::MyApp() {
    platform::InstallAssertHandler();
    g_constructorBoxes = HoldMessageBoxesDuring([] {
        wxFileVersion version;
        if (!version.Open(wxString())) {
            wxQvMessageBox("Cannot find the .EXE file version, exiting !", "Error", wxOK | wxCENTRE);
            g_versionRead = false;
        } else {
            version.GetFixedFileVersionText();
            g_verMajor = static_cast<int>(version.GetVersionPart(0));
            g_verMinor = static_cast<int>(version.GetVersionPart(1));
            g_verBuild = static_cast<int>(version.GetVersionPart(2));
            g_versionRead = true;
        }
    });
    wxHandleFatalExceptions();
}

MyApp::~MyApp() {
    delete g_pSingleInstanceChecker;
    g_pSingleInstanceChecker = nullptr;
    delete m_pFileHistory;
    m_pFileHistory = nullptr;
}

bool MyApp::EnsureDataDir() {
    if (wxFileName::DirExists(m_wsDataDir)) return true;
    bool firstAttempt = true;
    for (;;) {
        bool made;
        {
            wxLogNull quiet;  // the boxes below say what went wrong
            made = wxFileName::Mkdir(m_wsDataDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        }
        if (made) return true;
        if (firstAttempt && wxFileName::Exists(m_wsDataDir)) {
            const wxString text =
                wxString::Format("Can't create directory %s\nA file with the name '%s' existsts\n",
                                 m_wsDataDir, wxFileName(m_wsDataDir).GetFullName()) +
                _("Delete the file and create the directory?");
            if (wxQvMessageBox(text, "Confirm", wxYES_NO | wxICON_QUESTION) != wxYES) return false;
            firstAttempt = false;
            wxRemoveFile(m_wsDataDir);
            if (!wxFileName::DirExists(m_wsDataDir)) continue;
            return true;
        }
        wxQvMessageBox(wxString("Can't create: ") + m_wsDataDir + _("\nCannot continue - Exiting") +
                           _("\nHint: Perhaps a file by the name ") + m_wsAppName +
                           _(" existsts in ") + platform::UserAppDataDir(),
                       "Error", wxOK);
        return false;
    }
}

bool MyApp::RefuseSecondInstance() {
    const wxString userId = wxGetUserId();
    const wxString lockName = wxString::Format("%s-%sET", m_wsAppName, userId);
    wxSingleInstanceChecker* checker = nullptr;
    const platform::InstanceState state =
        platform::CheckSingleInstance(lockName, platform::DataDirFor(m_wsAppName), &checker);
    g_pSingleInstanceChecker = checker;
    if (state != platform::InstanceState::AnotherRunning) return true;
    wxBell();
    wxQvMessageBox(wxString::Format(_("Another program instance of %s-%s is already running, aborting."),
                                    m_wsAppName, userId),
                   _("Error"), wxOK);
    delete g_pSingleInstanceChecker;
    g_pSingleInstanceChecker = nullptr;
    return false;
}

bool MyApp::Initialize(int& argc, wxChar** argv) {
    wxLog* const before = wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxApp::Initialize(argc, argv)) {
        // Stays active: whatever the ending program logs goes there too.
        return false;
    }
    delete wxLog::SetActiveTarget(before);
    return true;
}

bool MyApp::OnInit() {
    ShowHeldMessageBoxes(g_constructorBoxes);
    if (!g_versionRead) return false;
    platform::UseXdgFolders();
    platform::UseUtf8Locale();
    platform::InstallAssertHandler();
    platform::InstallSessionSignals([] { wxGetApp().EndSessionFromSignal(); });
    // The runs of the start-up end at once when the session ends.
    EtSetProbeCancelCheck([] { return wxGetApp().SessionEnding(); });

    // 1.
    m_bHaveConfig = false;
    m_bStartupDone = false;
    m_bSessionEnding = false;
    m_wsExiftoolVersion.clear();
    m_wsExiftoolPackager.clear();

    // 2.
    m_wsAppName = GetAppName();
    // Without this the toolkit's display name would be the executable's
    // name capitalised ("Wxqvo"); the program shows its name as it is.
    SetAppDisplayName(m_wsAppName);

    // 3. One instance per user; the lock lives in the data folder.
    const bool lockedEarly = wxFileName::DirExists(platform::DataDirFor(m_wsAppName));
    if (lockedEarly && !RefuseSecondInstance()) return false;

    // 4.
    wxInitAllImageHandlers();

    // 5.
    m_wsDataDir = platform::DataDirFor(m_wsAppName);
    if (!EnsureDataDir()) return false;
    // On a first start the folder for the lock did not exist at step 3.
    if (!lockedEarly && !RefuseSecondInstance()) return false;

    // 6.
    if (!HandleCommandLine()) return false;

    // 7.
    CreateConfig();
    RestoreConfig();
    m_bHaveConfig = true;

    // 8. Temporary folder; then the private folder below it and the
    // variable ExifTool's packer expects.
    wxString& tempDir = g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal;
    if (tempDir.empty() || !wxFileName::DirExists(tempDir)) tempDir = platform::SystemTempDir();
    {
        wxString error;
        if (!platform::EnsureParGlobalTemp(platform::SystemTempDir(), &error))
            wxQvMessageBox(error, _("Error"), wxOK | wxICON_ERROR);
    }

    // 9. LogDir/Path always names the folder the log really goes to; a folder
    // chosen in the Options dialog is kept unless "Use default path" is on.
    IniPrefItem& logDir = g_iniPrefs.data[IE_LOG_DIR_PATH];
    const bool defaultLogDir = g_iniPrefs.data[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal;
    logDir.dataCurrent.wsVal = filelog::LogFolder(defaultLogDir, logDir.dataCurrent.wsVal, m_wsDataDir);
    logDir.dataDefault.wsVal = m_wsDataDir;
    if (g_iniPrefs.data[IE_LOG_FILE_WANTED].dataCurrent.bVal && !wxFileName::DirExists(logDir.dataCurrent.wsVal)) {
        // The chooser keeps the program's own folder name below the chosen
        // one; a failure is reported when the log file does not open.
        wxLogNull quiet;
        wxFileName::Mkdir(logDir.dataCurrent.wsVal, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    m_wsLogFilePath = wxFileName(logDir.dataCurrent.wsVal, _("wxQvoLog.txt")).GetFullPath();

    // 10.
    if (g_iniPrefs.data[IE_LOG_FILE_WANTED].dataCurrent.bVal && !CreateNewLog()) return false;

    // 11. (begun) ExifTool's version is asked for now and read below: the
    // run takes about as long as building the window, which is done
    // meanwhile.
    wxString exiftoolPath = g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal;
    EtStartVersionProbe(exiftoolPath);
    struct DropUnusedProbe {
        ~DropUnusedProbe() { EtDropVersionProbe(); }
    } dropUnusedProbe;

    // 12. Its boxes wait until the ExifTool lookup below is done, so that
    // they still come after that lookup's dialogs.
    std::vector<MessageBoxRequest> languageBoxes = HoldMessageBoxesDuring([this] { InitLanguage(); });
    // Not before: the read converts text, and the language set-up changes
    // the C library's locale, which no other thread may use meanwhile.
    FileTypesPreload fileTypes;

    // 14. The window is built hidden; it gets its ExifTool once one is found
    // and is dropped, keeping nothing, when the start-up ends without one.
    wxFrame* frame = CreateMainFrame(wxString());
    LoadFileHistory();
    if (!frame) return false;
    const auto dropFrame = [this, frame] {
        if (m_pFrame)
            m_pFrame->Discard();
        else
            frame->Destroy();
    };

    // 11.
    m_bExiftoolFound = FindExiftool(exiftoolPath);
    if (!m_bExiftoolFound) {
        dropFrame();
        return false;
    }
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = exiftoolPath;
    ShowHeldMessageBoxes(languageBoxes);

    // 13.
    if (!exiftoolPath.empty()) {
        wxASSERT_MSG(m_pProcess == 0, "m_pProcess == 0");
        wxString startCommand;
        m_pProcess = StartExiftoolChild(exiftoolPath, startCommand);
        const char* failure = nullptr;
        if (!m_pProcess)
            failure = "Failed to launch the command.";
        else if (!m_pProcess->GetOutputStream())
            failure = "Failed to connect to child stdin";
        else if (!m_pProcess->GetInputStream())
            failure = "Failed to connect to child stdout";
        if (failure) {
            wxLogError("%s", failure);
            dropFrame();
            return false;
        }
        wxLogVerbose("PID of the new process: %ld", m_pProcess->GetPid());
        if (m_pFrame) m_pFrame->AttachExiftoolChild(m_pProcess);
    }

    // 15. (Laid out at its new size below.)
    {
        LayoutHold hold(frame);
        FitFrameGeometry(frame);
    }

    // 16. (The steps on the frame's own members need the real main frame;
    // a plain stand-in window only gets its geometry and is shown.)
    if (m_pFrame)
        m_pFrame->m_pOldLogTarget = RouteLogToPane(m_pFrame->m_textCtrlLog, &m_pFrame->m_pLogPaneTarget);

    // 18. The layout is settled while the window is still hidden, so that
    // it is drawn once, at its final size. An unreadable stored layout
    // leaves the built one.
    if (m_pFrame) {
        if (wxAuiManager* mgr = m_pFrame->m_mgr) {
            m_pFrame->SizeBuiltLayout();
            m_pFrame->m_defaultPerspective = mgr->SavePerspective();
            const wxString& saved = g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal;
            // SizeBuiltLayout has laid out the built layout.
            if (!saved.empty()) {
                if (!mgr->LoadPerspective(saved, false))
                    mgr->LoadPerspective(m_pFrame->m_defaultPerspective, false);
                mgr->Update();
            }
        }
    }

    // 17.
    frame->Show();
    if (m_pFrame) m_pFrame->InitializeHelp();

    // 19.
    platform::EnableToolTips(g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);

    if (m_pFrame) {
        // 20.
        m_pFrame->SetExiftoolOptionItems();

        // 21.
        m_pFrame->m_bMatchCase = g_iniPrefs.data[IE_SEARCH_CASE_SENSITIVE].dataCurrent.bVal;
        if (m_pFrame->m_checkBoxFullWord)
            m_pFrame->m_checkBoxFullWord->SetValue(g_iniPrefs.data[IE_SEARCH_WORD_FULL_WORD].dataCurrent.bVal);

        // 22.
        if (!m_pFrame->m_bTipsFileExists)
            wxLogMessage("tips file %s not found",
                         wxFileName(m_wsDataDir, m_wsAppName + _("-Tips.txt")).GetFullPath());
    }

    // 23. A session end that came during the start-up closes the window
    // as soon as the event loop runs.
    m_bStartupDone = true;
    if (m_bSessionEnding) CallAfter([this] { EndSessionFromSignal(); });
    return true;
}

int MyApp::OnRun() { return wxApp::OnRun(); }

void MyApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const {
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(m_handlerDepth);
    wxApp::CallEventHandler(handler, functor, event);
}

int MyApp::OnExit() {
    SaveFileHistory();
    delete m_pFileHistory;
    m_pFileHistory = nullptr;
    SaveConfig();
    delete g_pSingleInstanceChecker;
    g_pSingleInstanceChecker = nullptr;
    return 0;
}

void MyApp::OnQueryEndSession(wxCloseEvent& event) {
    if (wxWindow* top = GetTopWindow()) top->Close(true);
    // The window is deleted at the next idle time; GTK sends idle events
    // only after other events, and a signal brings none.
    wxWakeUpIdle();
    event.Skip();
}

void MyApp::OnEndSession(wxCloseEvent& event) { event.Skip(); }

void MyApp::EndSessionFromSignal() {
    m_bSessionEnding = true;
    // Open boxes (a log message, a question) would keep the program alive
    // after its window closed: they are answered with Cancel first.
    bool endedModal = platform::CancelNativeDialogs() > 0;
    for (wxWindow* w : wxTopLevelWindows) {
        auto* dlg = wxDynamicCast(w, wxDialog);
        if (dlg && dlg->IsModal()) {
            dlg->EndModal(wxID_CANCEL);
            endedModal = true;
        }
    }
    if (!m_bStartupDone) return;  // step 23 closes the window
    auto closeMain = [] {
        wxCloseEvent event(wxEVT_QUERY_END_SESSION);
        wxGetApp().OnQueryEndSession(event);
    };
    if (endedModal)
        CallAfter(closeMain);
    else
        closeMain();
}

void MyApp::FitFrameGeometry(wxFrame* frame) {
    long* v[6];
    for (int i = 0; i < 6; ++i) v[i] = &g_iniPrefs.data[IE_MAINFRAME_X + i].dataCurrent.lVal;
    const wxRect display = wxDisplay(0u).GetGeometry();
    std::vector<wxRect> displays;
    wxRect area = display;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        displays.push_back(wxDisplay(i).GetGeometry());
        area.Union(displays.back());
    }
    if (!m_bGeometryStored) {
        // The 400 x 300 defaults show nothing of an image's metadata.
        const wxRect first = geometry::FirstStartRect(display);
        *v[0] = first.x;
        *v[1] = first.y;
        *v[2] = first.width;
        *v[3] = first.height;
    }
    geometry::ScaleStoredSize(v[2], v[3], display.width, display.height, *v[4], *v[5]);
    geometry::ClampStoredSize(v[2], v[3], display.GetSize());
    geometry::ClampStoredPosition(v[0], v[1], area);

    // A stored size of 0 or less (never a useful window) means the best size, as -1 does.
    const int w = *v[2] <= 0 ? -1 : static_cast<int>(*v[2]);
    const int h = *v[3] <= 0 ? -1 : static_cast<int>(*v[3]);
    frame->SetSize(static_cast<int>(*v[0]), static_cast<int>(*v[1]), w, h, wxSIZE_AUTO);

    wxPoint pos;
    if (geometry::PlaceOnSomeDisplay(frame->GetRect(), displays, &pos)) frame->Move(pos);
}

bool MyApp::RetrieveLinkerTimestamp(wxString* dateText, wxString* yearText) {
    dateText->clear();
    long long seconds = 0;
    if (!wxFileVersion::ReadLinkTime(wxStandardPaths::Get().GetExecutablePath(), &seconds))
        return false;
    return FormatLinkTime(seconds, dateText, yearText);
}
