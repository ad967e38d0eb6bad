// A German start of the real application object and main frame: the
// catalogs load although the system has only the C locales, the menus are
// German, and the language command stores the choice for the next start.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "core/wxQvLanguage.h"
#include "dialogs/MyQvLangDlg.h"
#include "mainframe/MyFrame.h"
#include "FrameTestDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/testing.h>

#include <cstring>

namespace {

MyFrame* g_frame = nullptr;
int g_asserts = 0;

void CountAssert(const wxString&, int, const wxString&, const wxString& cond, const wxString& msg) {
    ++g_asserts;
    fprintf(stderr, "assertion: %s (%s)\n", cond.utf8_string().c_str(), msg.utf8_string().c_str());
}

// Picks the entry named `pick` in the language dialog and presses OK.
class PickLanguage : public wxExpectModalBase<MyQvLangDlg, PickLanguage> {
public:
    explicit PickLanguage(const wxString& pick) : m_pick(pick) {}

protected:
    int OnInvoked(MyQvLangDlg* dlg) const override {
        int i = dlg->m_choiceUiLanguage->FindString(m_pick);
        dlg->m_choiceUiLanguage->SetSelection(i);
        return wxID_OK;
    }

private:
    wxString m_pick;
};

}  // namespace

TEST(LanguageFrame, GermanStartShowsGermanMenus) {
    EXPECT_EQ(wxGetApp().m_language, wxLANGUAGE_GERMAN);
    wxMenuBar* bar = g_frame->m_menuBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetMenuLabelText(0), "Datei");
    EXPECT_EQ(bar->GetMenuLabelText(bar->GetMenuCount() - 1), "Hilfe");
    wxMenuItem* open = bar->FindItem(1048);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->GetItemLabelText(), wxString::FromUTF8("\xC3\x96" "ffnen"));
    // IE_INTERFACE_LANG_INSTALLED holds what the installation recorded.
    EXPECT_EQ(g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataCurrent.wsVal, "de");
    // The refusal of the C library is the only box of the start; it comes
    // before the catalogs are loaded, so it is still English.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Language 'de' is not supported by the system.");
}

TEST(LanguageFrame, CommandStoresTheChoiceForTheNextStart) {
    ASSERT_GE(qvlang::FirstIndexOfCode(g_uiLanguages, "en"), 0);
    testsupport::Boxes().Clear();
    wxCommandEvent e(wxEVT_MENU, 1047);
    e.SetEventObject(g_frame);
    wxTEST_DIALOG(g_frame->ProcessWindowEvent(e), PickLanguage("English"));
    EXPECT_EQ(g_iniPrefs.data[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal, "en");
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    // The running program keeps its language.
    EXPECT_NE(testsupport::Boxes().seen[0].caption, "Notice");  // translated
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith(
        wxString::FromUTF8("Die Oberfl\xC3\xA4" "chensprache \xC3\xA4" "ndert sich nach\n")));
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.EndsWith("wxQVO"));
    EXPECT_EQ(g_frame->m_menuBar->GetMenuLabelText(0), "Datei");
}

TEST(LanguageFrame, DialogLayout) {
    MyQvLangDlg dlg(g_frame, wxID_ANY, _("UI Language"), wxDefaultPosition, wxSize(300, 200));
    for (size_t i = 0; i < g_uiLanguages.size(); ++i)
        dlg.m_choiceUiLanguage->Insert(g_uiLanguages[i].Description, static_cast<unsigned>(i));
    dlg.m_choiceUiLanguage->SetSelection(0);
    dlg.Show();
    testsupport::PumpEvents(150);
    EXPECT_EQ(dlg.GetName(), "MyQvLangDlg");
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Oberfl\xC3\xA4" "chensprache"));
    EXPECT_TRUE(dlg.m_buttonCancel->IsThisEnabled());
    EXPECT_EQ(dynamic_cast<wxButton*>(dlg.GetDefaultItem()), dlg.m_buttonCancel);
    wxString dir;
    if (wxGetEnv("WXQVO_SHOT_DIR", &dir)) {
        wxClientDC dc(&dlg);
        const wxSize size = dlg.GetClientSize();
        wxBitmap bmp(size);
        wxMemoryDC mem(bmp);
        mem.Blit(0, 0, size.x, size.y, &dc, 0, 0);
        mem.SelectObject(wxNullBitmap);
        bmp.SaveFile(dir + "/MyQvLangDlg.png", wxBITMAP_TYPE_PNG);
    }
    dlg.Hide();
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    testsupport::PrepareFrameTestDefaults();
    wxSetAssertHandler(CountAssert);
    g_iniPrefs.data[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal = "de";

    // The data folder with an installation that recorded German.
    MyApp& app = wxGetApp();
    app.m_wsAppName = "wxQVO";
    app.m_wsDataDir = testsupport::MakeTempDir("data");
    testsupport::WriteFile(wxFileName(app.m_wsDataDir, "wxQvoLang.INI").GetFullPath(),
                           "[LangSettings]\nLang=de\n");

    // What MyApp::InitLanguage does, with the build's locale folder in place
    // of the one next to the program (this test program lives elsewhere).
    qvlang::LanguageSetup setup;
    setup.dataDir = app.m_wsDataDir;
    setup.localePath = WXQVO_BUILD_LOCALE_DIR;
    setup.selected = g_iniPrefs.data[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal;
    qvlang::SetUpLanguage(setup, app.m_locale, g_uiLanguages);
    g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataCurrent.wsVal = setup.installed;
    app.m_language = static_cast<wxLanguage>(setup.languageId);

    g_frame = testsupport::ShowTestFrame(app);
    return testsupport::RunTestsThenEnd(app, g_frame);
}
