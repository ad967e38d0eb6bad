// The main frame's life: the deferred start-up with no input at all, the
// window state stored on close and restored at the next start, the Exit
// command and the ExifTool child, the title and the three layout commands.
// The built program is started and closed as a user would; the in-process
// tests run the real start-up of the application object.
#include "core/IniPrefs.h"
#include "core/UpdateTestServer.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/Folders.h"
#include "platform/StyleTransitions.h"
#include "support/AppStartUp.h"
#include "support/LayoutCheck.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace appstartup;

// The built program, started with the test's environment (plus `extra`).
long StartProgram(const Entries& extra = {}) {
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    for (const auto& [k, v] : extra) env.env[k] = v;
    const wxString exe = WXQVO_EXE_PATH;
    const wchar_t* argv[] = {exe.wc_str(), nullptr};
    wxProcess* process = new wxProcess;
    process->Detach();
    const long pid = wxExecute(argv, wxEXEC_ASYNC, process, &env);
    if (pid <= 0) return 0;
    const wxString lock = DataDir() + "/wxQVO-" + wxGetUserId() + "ET";
    if (!testsupport::PumpUntil([&] { return wxFileName::FileExists(lock); }, 30000)) return 0;
    return pid;
}

// True while the process exists and has not ended.
bool Alive(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

// Ends the program the way the session end does (it closes the window).
bool CloseProgram(long pid) {
    if (wxKill(pid, wxSIGTERM) != 0) return false;
    return testsupport::PumpUntil([&] { return !Alive(pid); }, 30000);
}

void StopApp() {
    if (wxWindow* top = wxGetApp().GetTopWindow()) top->Close(true);
    // The frame's destructor (which stores the window state) must have run
    // before the exit routine writes the preferences file.
    EXPECT_TRUE(testsupport::PumpUntil([] { return wxGetApp().m_pFrame == nullptr; }, 10000));
    wxGetApp().OnExit();
    wxGetApp().m_pFrame = nullptr;
    wxGetApp().m_pProcess = nullptr;
    testsupport::RestoreTestHandlers();
}

const Entries& kQuiet = Quiet();

}  // namespace

TEST(ProgramLifeCycle, StartWithNoInputRunsTheFourthAndSeventhIdleSteps) {
    FreshDataDir();
    SetIni({{"/Check4Update/Wanted", "1"}, {"/TipOfDay/Show", "0"}});
    updatetest::LocalServer server(404, "nothing here");
    const long pid = StartProgram({{"WXQVO_UPDATE_SERVER", server.Address()}});
    ASSERT_GT(pid, 0);
    // The seventh idle event asks the update server; nothing else happens
    // on the display meanwhile.
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return server.Request().find("GET /wxVersion/wxQVOVer/wxQVOVersion.php") != std::string::npos; },
        30000));
    ASSERT_TRUE(CloseProgram(pid));
    // The fourth recorded the default workspace file (loaded from the next start on).
    EXPECT_EQ(IniValue("/LastWorkspaceFile/Path"), DataDir() + "/wxQVoWorkspace.ini");
}

TEST(FrameLifeCycle, CloseStoresTheWindowStateAndARestartRestoresIt) {
    FreshDataDir();
    Entries state = kQuiet;
    const Entries stored = {
        {"/MainFrame/w", "1000"},        {"/MainFrame/h", "700"},
        {"/DataNotebook/LastOpenTab", "3"}, {"/Metadata/LastOpenTab", "2"},
        {"/Workspace/LastOpenTab", "1"}, {"/ImageFit/Vertical", "1"},
        {"/ImageFit/Horizontal", "0"},   {"/SearchCase/Sensitive", "1"},
        {"/SearchWord/FullWord", "1"},   {"/Option/NoBackup", "1"},
        {"/Option/SortItems", "1"},      {"/Option/ShowDups", "0"},
        {"/FilesList/ColWidths", "150|60|90|160|"},
    };
    state.insert(state.end(), stored.begin(), stored.end());
    SetIni(state);

    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));
    // Restored at start-up.
    EXPECT_EQ(frame->m_auiBookMetadataMain->GetSelection(), 3);
    EXPECT_EQ(frame->m_auiBookMetadataData->GetSelection(), 2);
    EXPECT_EQ(frame->m_auiBookWorkspace->GetSelection(), 1);
    EXPECT_TRUE(frame->m_bFitVertical);
    EXPECT_TRUE(frame->m_bMatchCase);
    EXPECT_TRUE(frame->m_checkBoxFullWord->GetValue());
    EXPECT_EQ(frame->GetSize(), wxSize(1000, 700));
    StopApp();

    for (const auto& [key, value] : stored) EXPECT_EQ(IniValue(key), value) << key;
    EXPECT_EQ(IniValue("/MetaMain/CurPage"), "3");
    EXPECT_EQ(IniValue("/MetaData/CurPage"), "2");
    const wxRect display = wxDisplay(0u).GetGeometry();
    EXPECT_EQ(IniValue("/ScreenResol/x"), wxString::Format("%d", display.width));
    EXPECT_EQ(IniValue("/ScreenResol/y"), wxString::Format("%d", display.height));
    const wxString layout = IniValue("/Perspective/Saved");
    ASSERT_TRUE(layout.StartsWith("layout2|"));
    for (const char* pane : {"FileBrowsePanel", "Main", "ThumbnailPanel", "MetadataPanel",
                             "logPanelAndExiftool", "TbFile", "TbSearch", "TbDbLoad"})
        EXPECT_NE(layout.Find(wxString("name=") + pane + ";"), wxNOT_FOUND) << pane;

    // A changed layout and page come back at the next start and are stored again.
    wxString changed = layout;
    const int at = changed.Find("dock_size(2,0,0)=");
    ASSERT_NE(at, wxNOT_FOUND);
    const size_t end = changed.find('|', size_t(at));
    changed = changed.Left(size_t(at)) + "dock_size(2,0,0)=333" + changed.Mid(end);
    SetIni({{"/Perspective/Saved", changed}, {"/Workspace/LastOpenTab", "0"},
            {"/SearchCase/Sensitive", "0"}});
    frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));
    EXPECT_EQ(frame->m_auiBookWorkspace->GetSelection(), 0);
    EXPECT_FALSE(frame->m_bMatchCase);
    // Shown at the stored layout.
    const int border = frame->m_mgr->GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    EXPECT_EQ(frame->m_mgr->GetPane("MetadataPanel").window->GetSize().x, 333 - 2 * border);
    EXPECT_TRUE(testsupport::LayoutIsCurrent(*frame->m_mgr));
    StopApp();
    EXPECT_NE(IniValue("/Perspective/Saved").Find("dock_size(2,0,0)=333"), wxNOT_FOUND);
    EXPECT_EQ(IniValue("/Workspace/LastOpenTab"), "0");
    EXPECT_EQ(IniValue("/SearchCase/Sensitive"), "0");
    EXPECT_EQ(IniValue("/DataNotebook/LastOpenTab"), "3");  // inner pages do not move it
}

TEST(FrameLifeCycle, ExitClosesExiftoolsInputAndTheChildEnds) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_pEtProcess, nullptr) << "no ExifTool child was started";
    const long child = frame->m_pEtProcess->GetPid();
    ASSERT_TRUE(Alive(child));

    wxCommandEvent exitCmd(wxEVT_MENU, wxID_EXIT);
    frame->ProcessWindowEvent(exitCmd);
    EXPECT_EQ(frame->m_pEtProcess, nullptr);  // forgotten: the destructor sends nothing
    EXPECT_EQ(frame->m_pEtOutputStream, nullptr);
    EXPECT_TRUE(testsupport::PumpUntil([] { return wxGetApp().GetTopWindow() == nullptr; }, 10000));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !Alive(child); }, 20000));
    StopApp();
}

TEST(FrameLifeCycle, ClosingTheWindowOtherwiseAlsoEndsTheChild) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_pEtProcess, nullptr);
    const long child = frame->m_pEtProcess->GetPid();
    StopApp();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !Alive(child); }, 20000));
}

TEST(FrameLifeCycle, AChildThatDiesLeavesNoDanglingPointer) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_pEtProcess, nullptr);
    const long child = frame->m_pEtProcess->GetPid();
    ASSERT_EQ(wxKill(child, wxSIGKILL), 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return frame->m_pEtProcess == nullptr; }, 20000));
    EXPECT_EQ(frame->m_pEtOutputStream, nullptr);
    EXPECT_EQ(frame->m_pEtInputStream, nullptr);
    EXPECT_EQ(frame->m_pEtErrorStream, nullptr);
    StopApp();  // the destructor has no child to talk to
}

TEST(FrameLifeCycle, IdleStepsRunOnceAndTheCounterStopsAtTen) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return frame->m_idleCount >= 7; }, 10000));
    EXPECT_TRUE(frame->m_bStarted);
    ASSERT_EQ(frame->m_choiceSearchPane->GetCount(), 7u);
    EXPECT_EQ(frame->m_choiceSearchPane->GetString(6), "Exiftool - Out");
    EXPECT_EQ(frame->m_choiceSearchPane->GetSelection(), 0);
    for (int i = 0; i < 30; ++i) wxGetApp().ProcessIdle();
    EXPECT_EQ(frame->m_idleCount, 10);
    EXPECT_EQ(frame->m_choiceSearchPane->GetCount(), 7u);  // not filled twice
    // What the constructor changed on the form.
    EXPECT_EQ(frame->m_auiBookLogNExiftool->GetPageCount(), 1u);
    EXPECT_EQ(frame->m_menuHelp->GetMenuItemCount(), 3u);
    EXPECT_EQ(frame->m_menuBar->FindItem(1055), nullptr);
    EXPECT_EQ(frame->m_menuBar->FindItem(1056), nullptr);
    const size_t n = frame->m_menuFile->GetMenuItemCount();
    ASSERT_EQ(n, 8u);
    EXPECT_TRUE(frame->m_menuFile->FindItemByPosition(6)->IsSeparator());
    EXPECT_EQ(frame->m_menuFile->FindItemByPosition(7)->GetItemLabel(), "Recent images");
    EXPECT_EQ(frame->m_menuFile->FindItemByPosition(7)->GetSubMenu(), frame->m_menuRecentImages);
    EXPECT_EQ(frame->m_gaugeDataLoading->GetValue(), 0);
    ASSERT_NE(frame->m_imageList, nullptr);
    EXPECT_EQ(frame->m_imageList->GetImageCount(), 2);
    ASSERT_EQ(frame->m_workspaceTypes.size(), 10u);
    EXPECT_EQ(frame->m_workspaceTypes[5], "LangAlt");
    StopApp();
}

TEST(FrameLifeCycle, IdleEventsBeforeTheWindowIsShownDoNotCount) {
    FreshDataDir();
    wxGetApp().m_wsDataDir = DataDir();  // as the start-up sets it
    wxGetApp().m_wsAppName = "wxQVO";
    // A box during the start-up runs its own loop before the frame is shown.
    MyFrame* frame = new MyFrame(nullptr, wxEmptyString, nullptr, nullptr);
    for (int i = 0; i < 10; ++i) wxGetApp().ProcessIdle();
    EXPECT_EQ(frame->m_idleCount, 0);
    frame->Show();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return frame->m_idleCount >= 7; }, 10000));
    frame->Destroy();
    testsupport::PumpEvents(50);
    wxGetApp().ProcessIdle();
}

TEST(FrameLifeCycle, MissingLastDatabaseLeavesTheLabelsEmptyAndWarns) {
    FreshDataDir();
    Entries e = kQuiet;
    e.push_back({"/LastUsedDb/Reconnect", "1"});
    e.push_back({"/DatabasePath/Last", DataDir() + "/gone.db3"});
    e.push_back({"/ImageFit/Vertical", "1"});
    SetIni(e);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->m_bFitVertical);  // taken from the preferences at construction
    EXPECT_FALSE(frame->m_bFitHorizontal);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return frame->m_bStarted; }, 10000));
    EXPECT_EQ(frame->m_staticTextDbPath->GetLabel(), "");
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabel(), "");
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "");
    EXPECT_EQ(frame->m_pDb, nullptr);
    EXPECT_NE(frame->m_textCtrlLog->GetValue().Find("gone.db3"), wxNOT_FOUND);
    StopApp();
}

TEST(FrameLifeCycle, TheStaticTableRoutesTheRecentImagesRange) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(wxGetApp().m_pFileHistory, nullptr);
    wxGetApp().m_pFileHistory->AddFileToHistory(DataDir() + "/gone-1.jpg");
    wxGetApp().m_pFileHistory->AddFileToHistory(DataDir() + "/gone-2.jpg");
    // The menu's second entry (5052) is the older file: it is gone, so the
    // recent-images handler tells the user.
    testsupport::Boxes().Clear();
    wxCommandEvent pick(wxEVT_MENU, wxID_FILE1 + 1);
    frame->ProcessWindowEvent(pick);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find("gone-1.jpg"), wxNOT_FOUND);
    StopApp();
}

TEST(FrameLayout, TitleWithAndWithoutAnOpenImage) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    const wxString base = wxString::Format("%s - %s - Version %d.%d - Build: %d", "wxQVO",
                                           wxGetTranslation("Dadodedu ZIZ"), g_verMajor,
                                           g_verMinor, g_verBuild);
    EXPECT_EQ(frame->GetTitle(), base);
    EXPECT_EQ(base, "wxQVO - Dadodedu ZIZ - Version 0.1 - Build: 138");
    frame->UpdateTitle("/pics/a b.jpg");
    EXPECT_EQ(frame->GetTitle(), base + "  -  /pics/a b.jpg");
    frame->UpdateTitle("");
    EXPECT_EQ(frame->GetTitle(), base);
    StopApp();
}

TEST(FrameStart, ShownAtItsLayoutAndWithoutColourFades) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    // The layout was settled before the window was shown: the first paint
    // is at the final layout, which the default perspective records.
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->m_mgr->SavePerspective(), frame->m_defaultPerspective);
    EXPECT_TRUE(testsupport::LayoutIsCurrent(*frame->m_mgr));
    // The theme's fades redraw (and re-lay out) the window for a dozen
    // frames at each activation: the main window and all it holds have none.
    EXPECT_TRUE(platform::HasStyleTransitionsDisabled(frame));
    StopApp();
}

TEST(FrameLayout, SaveRestoreAndDefaultPerspective) {
    FreshDataDir();
    SetIni(kQuiet);
    MyFrame* frame = StartApp();
    ASSERT_NE(frame, nullptr);
    wxAuiManager* mgr = frame->m_mgr;
    wxString& saved = g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal;
    auto send = [&](int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
    };
    auto metaShown = [&] { return mgr->GetPane("MetadataPanel").IsShown(); };
    auto hideMeta = [&] {
        mgr->GetPane("MetadataPanel").Hide();
        mgr->Update();
    };
    ASSERT_FALSE(frame->m_defaultPerspective.empty());

    for (int saveId : {1035, 1058}) {
        saved.clear();
        send(saveId);
        EXPECT_EQ(saved, mgr->SavePerspective());
    }
    for (int restoreId : {1020, 1060}) {
        hideMeta();
        send(restoreId);
        EXPECT_TRUE(metaShown()) << restoreId;
    }
    // Nothing saved, or a text the manager does not take: unchanged.
    for (const char* bad : {"", "not a layout"}) {
        hideMeta();
        saved = bad;
        send(1020);
        EXPECT_FALSE(metaShown()) << bad;
    }
    // Default returns to the layout as built, whatever was saved.
    saved = mgr->SavePerspective();  // metadata pane hidden
    for (int defaultId : {1012, 1030}) {
        hideMeta();
        send(defaultId);
        EXPECT_TRUE(metaShown()) << defaultId;
    }
    StopApp();
}
