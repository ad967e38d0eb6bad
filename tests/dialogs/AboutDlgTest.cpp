// The About dialog on the real application object and main frame: opened
// through Help > About, read while it is shown modally, closed as a user
// closes it (Escape, the close box), and the preferences it leaves behind.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "core/FrameTestDefaults.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/wxQvAboutDlg.h"
#include "mainframe/MyFrame.h"
#include "platform/ToolkitFunctions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/platinfo.h>
#include <wx/statbmp.h>
#include <wx/stopwatch.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/wxsqlite3.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <vector>

namespace {

// Set once in main before the tests run, and shared by them, so a test that changes the frame,
// such as by opening a database, has to undo it.
MyFrame* g_frame = nullptr;
wxString g_dataDir;
// Filled by the assert handler that main installs, emptied in SetUp and turned into test failures
// in TearDown.
std::vector<wxString> g_asserts;  // failed internal checks, as the handler saw them

// Returns a reference into the program's live preferences, so a test can set a value before the
// dialog opens and read back what closing it stored.
long& Live(int index) { return g_iniPrefs.data[index].dataCurrent.lVal; }
wxString& LiveText(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

// Asks for a modal dialog, which leaves out those that tests construct directly and never show,
// such as the second one in ThePictureIsRegisteredOncePerRun.
wxQvAboutDlg* ShownAboutDialog() {
    for (wxWindow* w : wxTopLevelWindows) {
        auto* dlg = dynamic_cast<wxQvAboutDlg*>(w);
        if (dlg && dlg->IsModal() && dlg->IsShown()) return dlg;
    }
    return nullptr;
}

// Runs Help > About. Once the dialog is shown, filled and has seen its third
// idle event (and some more time has passed, so that later idle events had
// their chance), calls `whileOpen`, which reads it and closes it. Returns whether
// `whileOpen` ran. A dialog still not ready after a minute (the machine may
// be busy: filling it runs ExifTool twice) is ended as soon as it shows, so
// a test never hangs.
bool WithAboutDialog(const std::function<void(wxQvAboutDlg&)>& whileOpen) {
    bool ran = false;
    int settled = 0;
    wxStopWatch clock;
    wxTimer timer;
    // The menu event below does not return while the dialog is modal, so this handler is where the
    // test gets to run. It captures locals by reference, which holds because the timer is stopped
    // before the function returns.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // A timer alone does not always bring idle events round again.
        wxWakeUpIdle();
        wxQvAboutDlg* dlg = ShownAboutDialog();
        if (clock.Time() > 60000) {
            // With no dialog on screen there is nothing to end, so the timer keeps ticking until
            // one shows.
            if (!dlg) return;
            timer.Stop();
            ADD_FAILURE() << "the dialog was not ready within a minute (idle events seen: "
                          << dlg->m_idleCount << ", settled ticks: " << settled << ")";
            dlg->EndModal(wxID_CANCEL);
            return;
        }
        // While the dialog fills itself, ExifTool runs with every window
        // disabled and events still flowing: wait until that is over.
        if (!dlg || !dlg->IsEnabled() || dlg->m_idleCount < 3 || ++settled < 10) return;
        // Stopped before whileOpen, so that events handled in there cannot bring this handler
        // round a second time.
        timer.Stop();
        ran = true;
        whileOpen(*dlg);
        // An ASSERT that fails inside whileOpen leaves only that function, before it reaches its
        // closing step. Ending the dialog here lets the menu event return and the test finish.
        if (dlg->IsModal()) {
            ADD_FAILURE() << "the dialog was left open";
            dlg->EndModal(wxID_CANCEL);
        }
    });
    // Has to be started before the menu event is sent, as the code after that event runs only when
    // the dialog has closed.
    timer.Start(20);
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    g_frame->ProcessWindowEvent(about);
    // Still needed when the command opened no dialog at all, since the handler has then not
    // stopped the timer.
    timer.Stop();
    return ran;
}

// The Escape key as the toolkit delivers it to a dialog.
void PressEscape(wxDialog& dlg) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dlg);
    dlg.ProcessWindowEvent(key);
}

// The preferences outlive a single test and the dialog writes its page and size to them on
// closing, so SetUp puts the ones used here back to known values each time. A failed internal
// check fails the test in TearDown, even if its own expectations held.
class AboutDialog : public testing::Test {
protected:
    void SetUp() override {
        g_asserts.clear();
        Live(IE_ABOUTDLG_W) = -1;
        Live(IE_ABOUTDLG_H) = -1;
        Live(IE_ABOUTDLG_CUR_PAGE) = 0;
        LiveText(IE_EXIFTOOL_PATH) = "/usr/bin/exiftool";
        LiveText(IE_LAST_WORKSPACE_FILE).clear();
        LiveText(IE_LAST_DATABASE_FILE).clear();
        g_iniPrefs.data[IE_LOG_FILE_WANTED].dataCurrent.bVal = false;
    }
    void TearDown() override {
        for (const wxString& a : g_asserts) ADD_FAILURE() << "failed check: " << a.utf8_string();
    }
};

}  // namespace

TEST_F(AboutDialog, ShowsTheProgramAndThisMachine) {
    // The "&" in the folder name is deliberate. A label must hold it doubled, or the toolkit would
    // take it for a shortcut mark. GetLabel returns the doubled form, while GetLabelText gives
    // back the plain one.
    const wxString ws = testsupport::MakeTempDir("R&D") + "/my ws.ini";
    LiveText(IE_LAST_WORKSPACE_FILE) = ws;
    wxString buildDate, buildYear;
    ASSERT_TRUE(wxGetApp().RetrieveLinkerTimestamp(&buildDate, &buildYear));
    // Asked before the dialog opens, so the version shown is compared with what the same program
    // reports when run directly.
    const testsupport::RunResult ver = testsupport::Exiftool({"-ver"});
    ASSERT_EQ(ver.exitCode, 0);
    ASSERT_FALSE(ver.out.empty());

    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "About wxQVO");
        EXPECT_EQ(dlg.m_staticTextTitle->GetLabel(), "wxQVO");
        EXPECT_EQ(dlg.m_staticTextCopyright->GetLabel(),
                  wxString(L"Copyright \u00A9 ") + AboutYearSpan(2021, buildYear) +
                      " the wxQVO developers");
        EXPECT_EQ(dlg.m_staticTextVersion->GetLabel(), "Version: 1.2 - Build: 3 - " + buildDate);
        EXPECT_EQ(dlg.m_staticTextBuild->GetLabel(),
                  sizeof(void*) == 8 ? "Compiled as 64-bit app" : "Compiled as 32-bit app");

        // Distribution and version numbers come from the toolkit at run time, but the fixed texts
        // below also tie this test to 64-bit little-endian Debian with wxGTK.
        const wxPlatformInfo& info = wxPlatformInfo::Get();
        EXPECT_TRUE(dlg.m_staticTextCompiler->GetLabel().StartsWith("GCC ") ||
                    dlg.m_staticTextCompiler->GetLabel().StartsWith("Clang "));
        EXPECT_EQ(dlg.m_staticTextWxVersion->GetLabel(),
                  wxString::Format("%d.%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER));
        EXPECT_EQ(dlg.m_staticTextOsLabel->GetLabel(), "Operating system:");
        EXPECT_EQ(dlg.m_staticTextOs->GetLabelText(),
                  wxString::Format("%s (%d.%d)", info.GetLinuxDistributionInfo().Description,
                                   info.GetOSMajorVersion(), info.GetOSMinorVersion()));
        EXPECT_TRUE(dlg.m_staticTextOs->GetLabelText().StartsWith("Debian GNU/Linux"));
        EXPECT_EQ(dlg.m_staticTextPort->GetLabel(), "Little endian - Port: wxGTK - ");
        EXPECT_EQ(dlg.m_staticTextArch->GetLabel(), "64-Bit Arch.");
        EXPECT_EQ(dlg.m_staticTextLocale->GetLabelText(),
                  g_frame->m_pLocale->GetLocale() + " - " + g_frame->m_pLocale->GetName());
        EXPECT_FALSE(dlg.m_staticTextDebuggerLabel->IsShown());
        EXPECT_FALSE(dlg.m_staticTextDebugger->IsShown());
        EXPECT_EQ(dlg.m_staticTextConfigFile->GetLabelText(), g_dataDir + "/wxQVO.ini");

        EXPECT_EQ(dlg.m_staticTextLogDir->GetLabelText(), "Log file is disabled");
        EXPECT_FALSE(dlg.m_staticTextLogDir->IsEnabled());
        // Data texts show an "&" as itself.
        EXPECT_EQ(dlg.m_staticTextWsFolder->GetLabelText(), wxFileName(ws).GetPath() + "/");
        EXPECT_TRUE(dlg.m_staticTextWsFolder->GetLabel().Contains("R&&D"));
        EXPECT_EQ(dlg.m_staticTextWsName->GetLabelText(), "my ws.ini");

        EXPECT_EQ(dlg.m_staticTextEtPath->GetLabelText(), "/usr/bin/exiftool");
        EXPECT_EQ(dlg.m_staticTextEtVersion->GetLabelText(), ver.out[0]);
        EXPECT_EQ(dlg.m_staticTextEtPackage->GetLabelText(), "ExifTool");
        EXPECT_EQ(dlg.m_staticTextDbEtVersion->GetLabelText(), ver.out[0]);
        EXPECT_EQ(dlg.m_staticTextDbEtPackage->GetLabelText(), "ExifTool");

        wxString licence;
        ASSERT_TRUE(AboutReadLicenceFile(g_dataDir + "/wxQvo-License.txt", &licence));
        EXPECT_TRUE(licence.StartsWith("Copyright (c) "));
        EXPECT_EQ(dlg.m_textCtrlLicense->GetValue(), licence);

        // Nothing is cut off: the dialog holds at least what its contents need.
        const wxSize need = dlg.GetSizer()->ComputeFittingWindowSize(&dlg);
        EXPECT_GE(dlg.GetSize().x, need.x);
        EXPECT_GE(dlg.GetSize().y, need.y);
        EXPECT_EQ(dlg.m_bitmapIcon->GetBitmap().GetSize(), wxSize(64, 64));
        PressEscape(dlg);
    }));
    EXPECT_EQ(Live(IE_ABOUTDLG_CUR_PAGE), 0);
}

TEST_F(AboutDialog, NotConnectedToAnyDatabase) {
    // The frame is shared, so this makes sure no earlier test has left a database connected.
    // Otherwise the texts below would be wrong for a reason unrelated to the dialog.
    ASSERT_FALSE(g_frame->m_bDbOpen);
    ASSERT_EQ(g_frame->m_pDb, nullptr);
    // 5 is the DB page, the last of the six, so this also shows that a stored page is opened
    // again.
    Live(IE_ABOUTDLG_CUR_PAGE) = 5;
    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.m_notebookData->GetSelection(), 5);
        EXPECT_EQ(dlg.m_notebookData->GetPageText(5), "DB");
        EXPECT_EQ(dlg.m_staticTextDbName->GetLabelText(), "Not connected to any DB!");
        EXPECT_EQ(dlg.m_staticTextDbPath->GetLabelText(), " -- ");
        EXPECT_EQ(dlg.m_staticTextTagCount->GetLabelText(), " -- ");
        EXPECT_EQ(dlg.m_staticTextWxSqlite->GetLabelText(), "Not connected to any DB!");
        EXPECT_EQ(dlg.m_staticTextSqlite->GetLabelText(), "  ---");
        EXPECT_EQ(dlg.m_staticTextSourceId->GetLabelText(), "");
        EXPECT_FALSE(dlg.m_staticTextSourceId->IsEnabled());
        EXPECT_EQ(dlg.m_textCtrlCompileOptions->GetValue(), "");
        PressEscape(dlg);
    }));
}

// A tiny tag database connected through the frame: its file, folder and
// tag count, and the SQLite facts of the open connection.
TEST_F(AboutDialog, ConnectedDatabaseShowsItsFileTagsAndSqlite) {
    const wxString dir = testsupport::MakeTempDir("db & co");
    const wxString path = dir + "/tiny.db3";
    ASSERT_TRUE(g_frame->OpenDb(path, true));
    ASSERT_TRUE(g_frame->m_bDbOpen);
    // Creates the Tags table that the inserts below need. They add three rows, hence the tag count
    // of "3" in the dialog.
    g_frame->CreateDbTables(path);
    for (const char* tag : {"Artist", "Title", "Keywords"}) {
        wxSQLite3Statement st = g_frame->m_pDb->PrepareStatement("INSERT INTO Tags (TagName) VALUES (?)");
        st.Bind(1, wxString(tag));
        st.ExecuteUpdate();
    }
    LiveText(IE_LAST_DATABASE_FILE) = path;

    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.m_staticTextDbName->GetLabelText(), "tiny.db3");
        EXPECT_EQ(dlg.m_staticTextDbPath->GetLabelText(), dir);
        EXPECT_TRUE(dlg.m_staticTextDbPath->GetLabel().Contains("db && co"));
        EXPECT_EQ(dlg.m_staticTextTagCount->GetLabelText(), "3");
        EXPECT_EQ(dlg.m_staticTextWxSqlite->GetLabelText(), wxSQLite3Database::GetWrapperVersion());
        EXPECT_EQ(dlg.m_staticTextSqlite->GetLabelText(), wxSQLite3Database::GetVersion());
        EXPECT_TRUE(dlg.m_staticTextSqlite->GetLabelText().StartsWith("3."));
        const wxString options = dlg.m_textCtrlCompileOptions->GetValue();
        // Makes sure there is a first compile option. With an empty name, the StartsWith test
        // below would only look for a line break.
        ASSERT_FALSE(wxSQLite3Database::GetCompileOptionName(0).empty());
        EXPECT_TRUE(options.StartsWith(wxSQLite3Database::GetCompileOptionName(0) + "\n"));
        EXPECT_TRUE(options.EndsWith("\n"));
        PressEscape(dlg);
    }));
    // Puts the shared frame back to unconnected, the state NotConnectedToAnyDatabase insists on.
    g_frame->CloseDb();
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(AboutDialog, EscapeAndTheCloseBoxStoreThePageAndTheSize) {
    struct Case {
        const char* how;
        int page;
        wxSize size;
    };
    for (const Case& c : {Case{"Escape", 4, wxSize(640, 520)}, Case{"close box", 2, wxSize(700, 560)}}) {
        // Starts from page 1, while the two cases leave on pages 4 and 2 and at different sizes.
        // What is found afterwards can therefore not be a leftover from the start or from the case
        // before.
        Live(IE_ABOUTDLG_CUR_PAGE) = 1;
        ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
            EXPECT_EQ(dlg.m_notebookData->GetSelection(), 1) << c.how;
            dlg.m_notebookData->SetSelection(c.page);
            dlg.SetSize(c.size);
            if (wxString(c.how) == "Escape")
                PressEscape(dlg);
            else
                dlg.Close();
        }));
        // Read after the modal loop has ended, because it is closing the dialog that stores these
        // values.
        EXPECT_EQ(Live(IE_ABOUTDLG_CUR_PAGE), c.page) << c.how;
        EXPECT_EQ(Live(IE_ABOUTDLG_W), c.size.x) << c.how;
        EXPECT_EQ(Live(IE_ABOUTDLG_H), c.size.y) << c.how;
    }
}

TEST_F(AboutDialog, OpensAtTheStoredSize) {
    Live(IE_ABOUTDLG_W) = 900;
    Live(IE_ABOUTDLG_H) = 700;
    Live(IE_ABOUTDLG_CUR_PAGE) = 17;  // no such page: the first stays current
    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.GetSize(), wxSize(900, 700));
        EXPECT_EQ(dlg.m_notebookData->GetSelection(), 0);
        PressEscape(dlg);
    }));
    EXPECT_EQ(Live(IE_ABOUTDLG_W), 900);
    EXPECT_EQ(Live(IE_ABOUTDLG_H), 700);
    // Closing writes the page really shown, so the unusable 17 is replaced by 0.
    EXPECT_EQ(Live(IE_ABOUTDLG_CUR_PAGE), 0);
}

TEST_F(AboutDialog, AStoredSizeNoDisplayCanShowOpensWholeOnTheScreen) {
    // The client area leaves out panels and docks, so the dialog has to fit into the part of the
    // screen that is free for windows.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    struct Case {
        // One size too large both ways, one too wide but very low, and one with no positive side
        // at all.
        long w, h;
    } const cases[] = {{32767, 32767}, {99999999, 100}, {0, -7}};
    for (const Case& c : cases) {
        Live(IE_ABOUTDLG_W) = c.w;
        Live(IE_ABOUTDLG_H) = c.h;
        wxRect shown;
        ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
            // The size as GTK has it: the toolkit's own can lag behind.
            void (*size)(void*, int*, int*) = nullptr;
            // Looked up by name at run time. If it is not found, size stays null and the rectangle
            // from GetRect is used as it is.
            platform::FindToolkitFunction(size, "gtk_window_get_size");
            shown = dlg.GetRect();
            if (size) size(dlg.GetHandle(), &shown.width, &shown.height);
            PressEscape(dlg);
        }));
        EXPECT_TRUE(screen.Contains(shown)) << c.w << "x" << c.h << ": " << shown.x << "," << shown.y << " "
                                            << shown.width << "x" << shown.height;
        EXPECT_LE(Live(IE_ABOUTDLG_W), screen.width);
        EXPECT_LE(Live(IE_ABOUTDLG_H), screen.height);
        // Guards the other direction: fitting the dialog to the screen must not shrink it to
        // almost nothing, not even from a stored width of 0.
        EXPECT_GT(Live(IE_ABOUTDLG_W), 100);
    }
}

// Read as soon as the dialog has filled itself, before any later event
// (idle time, the user's next input) could fit it again.
TEST_F(AboutDialog, TheHeaderFitsItsTextsAsSoonAsItIsShown) {
    bool read = false;
    wxTimer timer;
    // Does not go through WithAboutDialog, which waits for the third idle event and ten more
    // ticks. By then a later layout could have hidden a header that was too small at first. The 5
    // ms tick catches the dialog earlier.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxQvAboutDlg* dlg = ShownAboutDialog();
        // The licence is the last thing filled in, after both ExifTool runs.
        if (!dlg || !dlg->IsEnabled() || dlg->m_textCtrlLicense->IsEmpty()) return;
        timer.Stop();
        read = true;
        for (wxStaticText* text : {dlg->m_staticTextTitle, dlg->m_staticTextCopyright, dlg->m_staticTextVersion,
                                   dlg->m_staticTextBuild}) {
            EXPECT_GE(text->GetSize().x, text->GetBestSize().x) << text->GetLabel();
            EXPECT_GE(text->GetSize().y, text->GetBestSize().y) << text->GetLabel();
            // Inside the dialog, not cut off by its edge.
            wxPoint at;
            // A window's position is relative to its parent, so the positions are added up to, but
            // not including, the dialog. A text at 10,5 in a panel at 20,30 gives 30,35 in the
            // dialog.
            for (wxWindow* w = text; w && w != dlg; w = w->GetParent()) at += w->GetPosition();
            const wxRect inDialog(at, text->GetSize());
            EXPECT_TRUE(wxRect(dlg->GetClientSize()).Contains(inDialog))
                << text->GetLabel() << ": " << at.x << "," << at.y << " " << text->GetSize().x << " in "
                << dlg->GetClientSize().x << "x" << dlg->GetClientSize().y;
        }
        dlg->EndModal(wxID_OK);
    });
    timer.Start(5);
    wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
    g_frame->ProcessWindowEvent(about);
    timer.Stop();
    EXPECT_TRUE(read);
}

TEST_F(AboutDialog, ReopeningKeepsTheSizeItWasClosedAt) {
    std::vector<wxSize> sizes;
    // The first round starts from the -1 set by SetUp, the next two from what the previous closing
    // stored. A size that grew by a border or a title bar on each opening would show up as a
    // difference between the rounds.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
            // Every page shows all of its facts.
            for (size_t p = 0; p < dlg.m_notebookData->GetPageCount(); ++p) {
                wxWindow* page = dlg.m_notebookData->GetPage(p);
                if (page == dlg.m_panelLicense) continue;
                EXPECT_GE(page->GetSize().x, page->GetBestSize().x) << "page " << p;
            }
            PressEscape(dlg);
        }));
        sizes.emplace_back(static_cast<int>(Live(IE_ABOUTDLG_W)), static_cast<int>(Live(IE_ABOUTDLG_H)));
    }
    EXPECT_GT(sizes[0].x, 0);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
}

TEST_F(AboutDialog, ExiftoolThatCannotRunLeavesThePresets) {
    // The folder does not exist, so the program cannot be started. The version and package keep
    // their preset texts, while the path is still shown as it was set.
    LiveText(IE_EXIFTOOL_PATH) = testsupport::TestRoot() + "/no such/exiftool";
    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.m_staticTextEtVersion->GetLabelText(), "0.0");
        EXPECT_EQ(dlg.m_staticTextEtPackage->GetLabelText(), "unknown");
        EXPECT_EQ(dlg.m_staticTextEtPath->GetLabelText(), LiveText(IE_EXIFTOOL_PATH));
        EXPECT_EQ(dlg.m_staticTextDbEtVersion->GetLabelText(), "0.0");
        PressEscape(dlg);
    }));
}

// A slow ExifTool (a stand-in beside the real one): the dialog is read
// only once it has filled itself.
TEST_F(AboutDialog, ASlowExiftoolIsWaitedFor) {
    const wxString script = testsupport::MakeTempDir("slow") + "/exiftool";
    // Answers 99.9 after a second, whatever its arguments. Finding that text proves this script
    // was the one run, and the database and licence texts below prove that the reading waited for
    // the rest.
    ASSERT_TRUE(testsupport::WriteFile(script, "#!/bin/sh\nsleep 1\necho 99.9\n"));
    // The script can be started as a program only with the execute permission.
    ASSERT_TRUE(wxFileName(script).SetPermissions(wxS_IRUSR | wxS_IWUSR | wxS_IXUSR));
    LiveText(IE_EXIFTOOL_PATH) = script;
    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) {
        EXPECT_EQ(dlg.m_staticTextEtVersion->GetLabelText(), "99.9");
        EXPECT_EQ(dlg.m_staticTextDbName->GetLabelText(), "Not connected to any DB!");
        EXPECT_TRUE(dlg.m_textCtrlLicense->GetValue().StartsWith("Copyright"));
        PressEscape(dlg);
    }));
}

TEST_F(AboutDialog, TheThirdIdleEventLaysTheSystemPageOutOnce) {
    // Never shown, so the idle events sent by hand below are the ones that count and the outcome
    // does not depend on the event loop.
    wxQvAboutDlg dlg(g_frame);
    int sizeEvents = 0;
    dlg.m_panelSystem->Bind(wxEVT_SIZE, [&](wxSizeEvent& e) {
        ++sizeEvents;
        // Passes the event on, so that the panel still handles its size as it would without this
        // listener.
        e.Skip();
    });
    // Entry i belongs to idle event i + 1. The third raises the count to 3 and causes the one size
    // event. Later ones change neither number, so the layout is not repeated on each idle event.
    const int expectedCounts[] = {1, 2, 3, 3, 3, 3};
    const int expectedSizes[] = {0, 0, 1, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        wxIdleEvent idle;
        idle.SetEventObject(&dlg);
        dlg.ProcessWindowEvent(idle);
        EXPECT_EQ(dlg.m_idleCount, expectedCounts[i]) << "idle event " << i + 1;
        EXPECT_EQ(sizeEvents, expectedSizes[i]) << "idle event " << i + 1;
    }
}

TEST_F(AboutDialog, ThePictureIsRegisteredOncePerRun) {
    { wxQvAboutDlg first(g_frame); }
    wxQvAboutDlg second(g_frame);
    // Makes a third dialog while the second still exists and the first is gone. The count must
    // stay at 1 through all of this, and the picture must remain loadable afterwards.
    ASSERT_TRUE(WithAboutDialog([&](wxQvAboutDlg& dlg) { PressEscape(dlg); }));
    EXPECT_EQ(AboutDialogBitmapRegistrations(), 1);
    EXPECT_EQ(second.m_bitmapIcon->GetBitmap().GetSize(), wxSize(64, 64));
    EXPECT_TRUE(wxXmlResource::Get()->LoadBitmap("wxQVOi").IsOk());
}

TEST_F(AboutDialog, TheFormIsNamedAndHasItsSixPages) {
    wxQvAboutDlg dlg(g_frame);
    EXPECT_EQ(dlg.GetName(), "wxQvAboutDlgBase");
    EXPECT_EQ(dlg.m_notebookData->GetName(), "m_notebookData");
    const char* tabs[] = {"Developers", "Artists", "Credits", "License", "System", "DB"};
    ASSERT_EQ(dlg.m_notebookData->GetPageCount(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(dlg.m_notebookData->GetPageText(i), tabs[i]);
    EXPECT_EQ(dlg.m_notebookData->GetSelection(), 0);
    EXPECT_EQ(dlg.m_staticTextArtistsTheme->GetLabel(), "the Tango icon theme (Tango Desktop Project)");
    // This dialog is constructed but not shown, so the label still has the form's preset text.
    // Once the dialog has filled itself, NotConnectedToAnyDatabase finds " -- " here.
    EXPECT_EQ(dlg.m_staticTextDbPath->GetLabel(), "66");
    EXPECT_EQ(dlg.m_buttonOk->GetId(), wxID_OK);
    // There is no Cancel button, so Escape, which other tests use to close the dialog, cannot rely
    // on one.
    EXPECT_FALSE(dlg.FindWindow(wxID_CANCEL));
    const wxFont title = dlg.m_staticTextTitle->GetFont();
    EXPECT_EQ(title.GetPointSize(), 14);
    EXPECT_EQ(title.GetWeight(), wxFONTWEIGHT_BOLD);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no application or frame, so it returns before either is created.
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    MyApp* app = testsupport::StartFrameTestApp(argc, argv);
    // The exit codes 2 and 3 mark a failed start, before any test has run.
    if (!app) return 2;
    app->SetAppName("wxQVO");
    app->m_bHaveConfig = true;  // the defaults stand for a loaded preferences file
    g_dataDir = app->m_wsDataDir;
    // The dialog reads its licence text from the data folder, so the file has to be there before
    // the first test opens it.
    if (!wxCopyFile(WXQVO_SOURCE_DIR "/resources/data/wxQvo-License.txt",
                    g_dataDir + "/wxQvo-License.txt"))
        return 3;
    app->InitLanguage();
    // Forgets the message boxes seen during the start, since the database test expects that none
    // has been recorded.
    testsupport::Boxes().Clear();

    g_frame = testsupport::ShowTestFrame(*app);
    // Installed once the frame is up, so checks that fail earlier are not collected here. The
    // handler only notes the failure and returns, so the run goes on and TearDown reports it. It
    // has no captures, which is why g_asserts is a global.
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& cond,
                          const wxString& msg) {
        g_asserts.push_back(wxString::Format("%s:%d %s %s", file, line, cond, msg));
    });
    return testsupport::RunTestsThenEnd(*app, g_frame);
}
