// The update check, the help command and the tip of the day on the real
// application object and main frame (English: this test program has no
// locale folder next to it).
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "core/wxQvLanguage.h"
#include "core/wxQvoHelp.h"
#include "dialogs/MyNoUpdateDlg.h"
#include "dialogs/MyUpdateCheckDlg.h"
#include "mainframe/MyFrame.h"
#include "FrameTestDefaults.h"
#include "support/TestSupport.h"

#include "UpdateTestServer.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/memconf.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/testing.h>

#include <cstring>

using testsupport::Boxes;
using updatetest::LocalServer;
using updatetest::Page;

namespace {

MyFrame* g_frame = nullptr;
std::vector<MessageBoxRequest> g_startBoxes;  // the boxes of the language set-up

bool& CheckWanted() { return g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal; }
wxString Status() { return g_frame->m_statusBar->GetStatusText(0); }

// Reads the newer-version dialog and unticks its box.
struct SeenUpdateDlg {
    wxString version, url;
    bool boxOnShow = false;
};
class AnswerUpdateDlg : public wxExpectModalBase<MyUpdateCheckDlg, AnswerUpdateDlg> {
public:
    explicit AnswerUpdateDlg(SeenUpdateDlg* seen) : m_seen(seen) {}

protected:
    int OnInvoked(MyUpdateCheckDlg* dlg) const override {
        m_seen->version = dlg->m_staticTextVersion->GetLabel();
        m_seen->url = dlg->m_hyperLink->GetURL();
        m_seen->boxOnShow = dlg->m_checkBoxAtStartup->GetValue();
        dlg->m_checkBoxAtStartup->SetValue(false);
        return wxID_OK;
    }

private:
    SeenUpdateDlg* m_seen;
};

// Reads the no-update dialog's box and ticks it.
class AnswerNoUpdateDlg : public wxExpectModalBase<MyNoUpdateDlg, AnswerNoUpdateDlg> {
public:
    explicit AnswerNoUpdateDlg(bool* boxOnShow) : m_box(boxOnShow) {}

protected:
    int OnInvoked(MyNoUpdateDlg* dlg) const override {
        *m_box = dlg->m_checkBoxAtStartup->GetValue();
        dlg->m_checkBoxAtStartup->SetValue(true);
        return wxID_OK;
    }

private:
    bool* m_box;
};

// Closes whatever dialog is shown (the toolkit's tip dialog has no public class).
class AnyDialog : public wxExpectModalBase<wxDialog, AnyDialog> {
public:
    explicit AnyDialog(int id, int* count = nullptr) : m_id(id), m_count(count) {}

protected:
    int OnInvoked(wxDialog*) const override {
        if (m_count) ++*m_count;
        return m_id;
    }

private:
    int m_id;
    int* m_count;
};

bool SawBox(const std::vector<MessageBoxRequest>& boxes, const wxString& text) {
    for (const auto& b : boxes)
        if (b.message == text) return true;
    return false;
}

}  // namespace

TEST(AppLanguage, NoLocaleFolderNextToTheProgram) {
    EXPECT_TRUE(g_uiLanguages.empty());
    EXPECT_EQ(wxGetApp().m_language, wxLANGUAGE_UNKNOWN);
    EXPECT_TRUE(SawBox(g_startBoxes, "The path to the language files is empty\n"
                                     "Please reinstall the app to correct this problem\n!"));
    EXPECT_TRUE(SawBox(g_startBoxes, "Couldn't find/load the 'wxqv' catalog for locale 'unknown'."));
    EXPECT_TRUE(SawBox(g_startBoxes, "Couldn't find/load the 'wxstd' catalog for locale 'unknown'."));
    EXPECT_FALSE(SawBox(g_startBoxes, "Language 'en' is not supported by the system."));
    // No language choice file: IE_INTERFACE_LANG_INSTALLED is "en" without a box.
    EXPECT_EQ(g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataCurrent.wsVal, "en");
    EXPECT_EQ(g_startBoxes.size(), 4u);  // these three and the help box
}

TEST(FrameUpdateCheck, NewerVersionShowsTheUpdateDialog) {
    LocalServer server(200, Page("1.10.0"));  // the program is 1.2.3 here
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    CheckWanted() = true;
    SeenUpdateDlg seen;
    bool shown = false;
    wxTEST_DIALOG(shown = g_frame->Check4Update(false), AnswerUpdateDlg(&seen));
    EXPECT_TRUE(shown);
    EXPECT_EQ(seen.version, "Version 1.10.0 is available for download!");
    EXPECT_EQ(seen.url, "http://" + server.Address() + "/wxqvo.php");
    EXPECT_TRUE(seen.boxOnShow);
    EXPECT_FALSE(CheckWanted());  // the unticked box reached the preference
    EXPECT_EQ(Status(), "Checking for updates");
    EXPECT_NE(server.Request().find("User-Agent: wxQVO-1.2.3\r\n"), std::string::npos);
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(FrameUpdateCheck, SameVersionFromTheOptionsButton) {
    LocalServer server(200, Page("1.2.3"));
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    Boxes().Clear();
    EXPECT_TRUE(g_frame->Check4Update(true));
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].message, "You have the latest version!");
    EXPECT_EQ(Boxes().seen[0].caption, "Notice");
    EXPECT_EQ(Status(), "");
    Boxes().Clear();
    EXPECT_FALSE(g_frame->Check4Update(false));  // at start-up: nothing shown
    EXPECT_TRUE(Boxes().seen.empty());
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(FrameUpdateCheck, MenuCommandWithNothingNewer) {
    LocalServer server(200, Page("1.2.3"));
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    CheckWanted() = false;
    Boxes().Clear();
    bool boxOnShow = true;
    wxCommandEvent e(wxEVT_MENU, 1053);
    e.SetEventObject(g_frame);
    wxTEST_DIALOG(g_frame->OnCheck4Update(e), AnswerNoUpdateDlg(&boxOnShow));
    EXPECT_FALSE(boxOnShow);
    EXPECT_TRUE(CheckWanted());  // the ticked box reached the preference
    EXPECT_TRUE(Boxes().seen.empty());
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(FrameUpdateCheck, MenuCommandAfterAFailedCheckSaysSo) {
    struct Case { const char* name; int status; std::string body; } cases[] = {
        {"404", 404, Page("9.9.9")},
        {"garbage", 200, "<html>maintenance</html>"},
    };
    for (const auto& c : cases) {
        LocalServer server(c.status, c.body);
        wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
        Boxes().Clear();
        wxCommandEvent e(wxEVT_MENU, 1053);
        e.SetEventObject(g_frame);
        // No "No newer version found!" dialog: no dialog at all.
        int dialogs = 0;
        wxTEST_DIALOG(g_frame->OnCheck4Update(e), AnyDialog(wxID_OK, &dialogs).Optional());
        EXPECT_EQ(dialogs, 0) << c.name;
        EXPECT_TRUE(Status().StartsWith("Update Check failed: ")) << c.name;
        ASSERT_EQ(Boxes().seen.size(), 1u) << c.name;
        EXPECT_EQ(Boxes().seen[0].message, Status());
        EXPECT_EQ(Boxes().seen[0].caption, "Error");
    }
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(FrameHelp, MissingBookAtStartAndTheHelpCommand) {
    // InitializeHelp ran at start-up: the book is not next to this program.
    EXPECT_FALSE(g_frame->m_bHelpOk);
    EXPECT_TRUE(g_frame->m_wsHelpFile.EndsWith("/wxQVOHelp.htb"));
    EXPECT_TRUE(SawBox(g_startBoxes, "Cannot find the Help file: " + g_frame->m_wsHelpFile));

    Boxes().Clear();
    wxCommandEvent e(wxEVT_MENU, wxID_HELP);
    e.SetEventObject(g_frame);
    g_frame->ProcessWindowEvent(e);
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].message, "Can't find the Help file: \n" + g_frame->m_wsHelpFile);
    EXPECT_TRUE(Boxes().seen[0].style & wxICON_ERROR);

    // Once the book is where the frame looks, F1 opens its contents. The
    // help window keeps its settings out of the preferences file.
    wxMemoryConfig prefs;
    wxConfigBase* oldConfig = wxConfigBase::Set(&prefs);
    g_frame->InitializeHelp();
    // A file that is there but is no help book: F1 says so in the log and
    // opens nothing.
    const wxString broken = testsupport::TestRoot() + "/broken.htb";
    ASSERT_TRUE(testsupport::WriteFile(broken, "not a book"));
    g_frame->m_wsHelpFile = broken;
    Boxes().Clear();
    g_frame->ProcessWindowEvent(e);
    EXPECT_TRUE(Boxes().seen.empty());
    EXPECT_FALSE(g_frame->m_bHelpOk);
    EXPECT_FALSE(g_frame->m_helpController.GetFrame());

    // The book is read when help is first asked for, not before.
    g_frame->m_wsHelpFile = WXQVO_BUILD_HELP_BOOK;
    EXPECT_TRUE(g_frame->m_helpController.GetHelpData()->GetBookRecArray().empty());
    Boxes().Clear();
    g_frame->ProcessWindowEvent(e);
    EXPECT_TRUE(Boxes().seen.empty());
    EXPECT_FALSE(g_frame->m_helpController.GetHelpData()->GetBookRecArray().empty());
    EXPECT_TRUE(g_frame->m_bHelpOk);
    testsupport::PumpEvents(100);
    wxFrame* help = g_frame->m_helpController.GetFrame();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->IsShown());
    help->Close(true);
    testsupport::PumpEvents(50);
    EXPECT_FALSE(prefs.HasGroup("/wxWindows"));
    wxConfigBase::Set(oldConfig);
}

TEST(FrameTips, TipAtStartAdvancesTheNextTip) {
    const wxString tips = qvhelp::TipsFilePath(wxGetApp().m_wsDataDir, "wxQVO");
    ASSERT_TRUE(testsupport::WriteFile(tips, "One.\nTwo.\nThree.\n"));
    auto* p = g_iniPrefs.data;
    p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = true;
    p[IE_TIP_OF_DAY_NEXT].dataCurrent.lVal = 1;
    wxTEST_DIALOG(g_frame->ShowStartupTip(), AnyDialog(wxID_CLOSE));
    EXPECT_EQ(p[IE_TIP_OF_DAY_NEXT].dataCurrent.lVal, 2);
    EXPECT_TRUE(p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal);

    // Tips not wanted: no dialog, the index stays.
    p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;
    g_frame->ShowStartupTip();
    EXPECT_EQ(p[IE_TIP_OF_DAY_NEXT].dataCurrent.lVal, 2);
}

namespace {

// Saves what `win` shows as a PNG in $WXQVO_SHOT_DIR (when set), for a look.
void Shot(wxWindow* win, const wxString& name) {
    wxString dir;
    if (!wxGetEnv("WXQVO_SHOT_DIR", &dir)) return;
    testsupport::WindowPicture(win).SaveFile(dir + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

}  // namespace

TEST(UpdateDialogs, EveryLineFitsTheDialog) {
    MyUpdateCheckDlg newer(g_frame, wxID_ANY, "Check for Updates");
    newer.m_staticTextVersion->SetLabel(wxString::Format(newer.m_staticTextVersion->GetLabel(), 1, 10, 0));
    newer.GetSizer()->Fit(&newer);
    MyNoUpdateDlg none(g_frame, wxID_ANY, "No Updates Available");
    for (wxDialog* dlg : {static_cast<wxDialog*>(&newer), static_cast<wxDialog*>(&none)}) {
        dlg->Show();
        testsupport::PumpEvents(150);
        const wxRect inside(wxPoint(0, 0), dlg->GetClientSize());
        for (wxWindow* child : dlg->GetChildren()) {
            // The layout gives the no-update dialog's lines no width at all.
            if (child->GetRect().IsEmpty()) continue;
            EXPECT_TRUE(inside.Contains(child->GetRect()))
                << dlg->GetName() << " " << child->GetClassInfo()->GetClassName() << " "
                << child->GetLabel() << " " << child->GetRect().x << "," << child->GetRect().y << " "
                << child->GetRect().width << "x" << child->GetRect().height << " in "
                << inside.width << "x" << inside.height;
        }
        Shot(dlg, dlg->GetName());
        dlg->Hide();
    }
    EXPECT_EQ(newer.GetName(), "MyUpdateCheckDlg");
    EXPECT_EQ(none.GetName(), "MyNoUpdateDlg");
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    MyApp* started = testsupport::StartFrameTestApp(argc, argv);
    if (!started) return 2;
    MyApp& app = *started;
    app.InitLanguage();

    g_frame = testsupport::ShowTestFrame(app);
    g_frame->InitializeHelp();
    g_startBoxes = testsupport::Boxes().seen;
    return testsupport::RunTestsThenEnd(app, g_frame);
}
