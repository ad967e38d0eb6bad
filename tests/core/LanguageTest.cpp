/*
 * Checks the steps by which a UI language is picked and loaded: cutting a locale name to its code,
 * reading the installation file, matching folder names to languages, loading the catalogs, and
 * choosing another language in a dialog. The set-up tests fill a LanguageSetup with paths and a
 * selected code, hand it to SetUpLanguage with a locale and a list, and read the results back from
 * the same struct. Message boxes are recorded in the shared Boxes(), so a test that counts them or
 * demands that one is absent clears the record first.
 */
#include "core/wxQvLanguage.h"
#include "dialogs/MyQvLangDlg.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/translation.h>

using testsupport::Boxes;

namespace {

wxString BuildLocaleDir() { return WXQVO_BUILD_LOCALE_DIR; }

// Box texts seen since the last Clear().
std::vector<wxString> BoxTexts() {
    std::vector<wxString> t;
    for (const auto& b : Boxes().seen) t.push_back(b.message);
    return t;
}

// Compares the whole message, line breaks included, and ignores the caption.
bool SawBox(const wxString& text) {
    for (const auto& b : Boxes().seen)
        if (b.message == text) return true;
    return false;
}

}  // namespace

TEST(Language, CodeIsCanonicalNameUpToUnderscore) {
    struct Case { const char* name; const char* code; } cases[] = {
        {"pt_BR", "pt"}, {"de", "de"}, {"en_GB", "en"}, {"sr_RS@latin", "sr"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(qvlang::LanguageCode(c.name), c.code) << c.name;
}

TEST(Language, InstallationLanguageFile) {
    struct Case {
        const char* content;  // nullptr: no file
        const char* lang;
        // Tells an empty value from a missing key: "Lang=" gives "" with true, while a file with
        // only [Other] falls back to "en" with false.
        bool keyFound;
    } cases[] = {
        {nullptr, "en", false},
        {"[LangSettings]\nLang=de\n", "de", true},
        {"[LangSettings]\nLang=\n", "", true},
        {"[Other]\nLang=fr\n", "en", false},
        {"\xEF\xBB\xBF[LangSettings]\nLang=fr\n", "fr", true},  // with a UTF-8 mark
    };
    for (const auto& c : cases) {
        wxString dir = testsupport::MakeTempDir("inst");
        if (c.content) {
            ASSERT_TRUE(testsupport::WriteFile(wxFileName(dir, "wxQvoLang.INI").GetFullPath(), c.content));
        }
        qvlang::InstallationLanguage r = qvlang::ReadInstallationLanguage(dir);
        EXPECT_EQ(r.lang, c.lang) << (c.content ? c.content : "(none)");
        EXPECT_EQ(r.fileFound, c.content != nullptr);
        EXPECT_EQ(r.keyFound, c.keyFound);
    }
}

TEST(Language, FileWithoutKeyIsReportedAndGivesEnglish) {
    wxString data = testsupport::MakeTempDir("data");
    ASSERT_TRUE(testsupport::WriteFile(wxFileName(data, "wxQvoLang.INI").GetFullPath(), "[x]\ny=1\n"));
    Boxes().Clear();
    qvlang::LanguageSetup setup;
    setup.dataDir = data;
    setup.localePath = BuildLocaleDir();
    setup.selected = "en";
    std::vector<wxLanguageInfo> langs;
    wxLocale locale;
    qvlang::SetUpLanguage(setup, locale, langs);
    // The test never sets `installed`; SetUpLanguage fills it in, here with the fallback because
    // the file lacks the key.
    EXPECT_EQ(setup.installed, "en");
    EXPECT_TRUE(SawBox("Found wxQvoLang.INI\nbut it does not contain any useful data!\nDefaulting to 'en' "));
}

TEST(Language, FolderNamesMatchedToLanguages) {
    wxString loc = testsupport::MakeTempDir("locale");
    for (const char* d : {"pt_BR", "de", "not-a-language", ".hidden"})
        ASSERT_TRUE(wxFileName::Mkdir(wxFileName(loc, d).GetFullPath()));
    std::vector<wxLanguageInfo> langs = qvlang::ListLanguageFolders(loc);
    ASSERT_EQ(langs.size(), 2u);  // the unknown name and the hidden folder are skipped

    // The selection is compared, case and all, with the code of each folder's language, not with
    // its full name. So "pt" finds pt_BR, while "pt_BR" itself and "DE" find nothing and give -1.
    struct Case { const char* selected; const char* canonical; } cases[] = {
        {"pt", "pt_BR"}, {"de", "de"}, {"DE", nullptr}, {"pt_BR", nullptr}, {"fr", nullptr}};
    for (const auto& c : cases) {
        int i = qvlang::FirstIndexOfCode(langs, c.selected);
        if (c.canonical != nullptr) {
            // Must stop the test here, since a negative index would go into langs[i] next.
            ASSERT_GE(i, 0) << c.selected;
            EXPECT_EQ(langs[i].CanonicalName, c.canonical);
        } else {
            EXPECT_EQ(i, -1) << c.selected;
        }
    }
}

TEST(Language, LocaleFolderThatIsNoFolder) {
    wxString dir = testsupport::MakeTempDir("inst");
    // A plain file stands where the folder should be, so the path exists but cannot be opened as a
    // folder.
    wxString notAFolder = dir + "/locale";
    ASSERT_TRUE(testsupport::WriteFile(notAFolder, "x"));
    // Both runs fail alike and leave the list empty; audioOnly only decides whether a box appears.
    for (bool audioOnly : {false, true}) {
        Boxes().Clear();
        qvlang::LanguageSetup setup;
        setup.localePath = notAFolder;
        setup.audioOnly = audioOnly;
        std::vector<wxLanguageInfo> langs;
        qvlang::BuildLanguageList(setup, langs);
        EXPECT_TRUE(langs.empty());
        if (audioOnly) {
            EXPECT_TRUE(Boxes().seen.empty());  // only the beep
        } else {
            ASSERT_EQ(Boxes().seen.size(), 1u);
            EXPECT_EQ(Boxes().seen[0].message, "Cannot open " + notAFolder);
            EXPECT_EQ(Boxes().seen[0].caption, "Error");
        }
    }
}

TEST(Language, GermanStartTranslatesMenusAndToolkitTexts) {
    Boxes().Clear();
    qvlang::LanguageSetup setup;
    setup.dataDir = testsupport::MakeTempDir("data");
    setup.localePath = BuildLocaleDir();
    setup.selected = "de";
    std::vector<wxLanguageInfo> langs;
    {
        // The locale lives in an inner block because its destructor puts the previous locale back,
        // which the check after the block relies on.
        wxLocale locale;
        qvlang::SetUpLanguage(setup, locale, langs);
        EXPECT_EQ(setup.languageId, wxLANGUAGE_GERMAN);
        EXPECT_TRUE(setup.wxqvLoaded);
        EXPECT_TRUE(setup.wxstdLoaded);
        // Only the C locales exist here: the system refusal is reported, and
        // the catalogs apply all the same.
        if (!setup.localeInitOk) {
            EXPECT_TRUE(SawBox("Language 'de' is not supported by the system."));
        }
        EXPECT_EQ(wxGetTranslation("File"), "Datei");  // a menu title
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the "ff" of "ffnen" would become part of \x96. The accelerator after the tab
        // must come through unchanged.
        EXPECT_EQ(wxGetTranslation("Open\tAlt-O"), wxString::FromUTF8("\xC3\x96" "ffnen\tAlt-O"));
        EXPECT_EQ(wxGetTranslation("Cancel"), "Abbrechen");  // the toolkit's catalog
        // The messages about a failed load contain the word "catalog", so no such text means both
        // catalogs loaded without complaint. A box about system support is still allowed.
        for (const auto& t : BoxTexts()) EXPECT_EQ(t.Find("catalog"), wxNOT_FOUND) << t;
    }
    EXPECT_EQ(wxGetTranslation("File"), "File");  // the locale is gone again
}

TEST(Language, NoLocaleFolder) {
    Boxes().Clear();
    qvlang::LanguageSetup setup;
    setup.dataDir = testsupport::MakeTempDir("data");
    setup.localePath = "";  // what a missing folder gives
    setup.selected = "en";
    std::vector<wxLanguageInfo> langs;
    wxLocale locale;
    qvlang::SetUpLanguage(setup, locale, langs);
    EXPECT_TRUE(langs.empty());
    EXPECT_TRUE(SawBox("The path to the language files is empty\n"
                       "Please reinstall the app to correct this problem\n!"));
    // With no folder list at all, the box about the empty path takes the place of the one about an
    // unsupported language. The two catalog failures are still reported, with 'unknown' where the
    // locale's name would be.
    EXPECT_FALSE(SawBox("Language 'en' is not supported by the system."));
    EXPECT_TRUE(SawBox("Couldn't find/load the 'wxqv' catalog for locale 'unknown'."));
    EXPECT_TRUE(SawBox("Couldn't find/load the 'wxstd' catalog for locale 'unknown'."));
}

TEST(Language, UpperCaseSelectionMatchesNothing) {
    Boxes().Clear();
    qvlang::LanguageSetup setup;
    setup.dataDir = testsupport::MakeTempDir("data");
    setup.localePath = BuildLocaleDir();
    setup.selected = "DE";
    std::vector<wxLanguageInfo> langs;
    wxLocale locale;
    qvlang::SetUpLanguage(setup, locale, langs);
    // The folders exist here, but "DE" equals no code in them, so the id stays unknown. Unlike the
    // run with an empty path, this one does report the language as unsupported.
    EXPECT_EQ(setup.languageId, wxLANGUAGE_UNKNOWN);
    EXPECT_TRUE(SawBox("Language 'DE' is not supported by the system."));
    EXPECT_TRUE(SawBox("Couldn't find/load the 'wxqv' catalog for locale 'unknown'."));
    EXPECT_TRUE(SawBox("Couldn't find/load the 'wxstd' catalog for locale 'unknown'."));
}

TEST(Language, EnglishStartShowsNoBox) {
    Boxes().Clear();
    qvlang::LanguageSetup setup;
    setup.dataDir = testsupport::MakeTempDir("data");
    setup.localePath = BuildLocaleDir();
    setup.selected = "en";
    std::vector<wxLanguageInfo> langs;
    wxLocale locale;
    qvlang::SetUpLanguage(setup, locale, langs);
    EXPECT_EQ(setup.languageId, wxLANGUAGE_ENGLISH);
    EXPECT_TRUE(Boxes().seen.empty()) << (Boxes().seen.empty() ? "" : Boxes().seen[0].message.utf8_string());
    // The English text equals the lookup key, so this holds whether or not a catalog supplies the
    // entry.
    EXPECT_EQ(wxGetTranslation("File"), "File");
}

namespace {

// Answers the language dialog: checks what it offers, picks an entry.
class AnswerLangDlg : public wxExpectModalBase<MyQvLangDlg, AnswerLangDlg> {
public:
    // OnInvoked is const, so its findings leave through the two pointers; the variables behind
    // them must outlive the wxTEST_DIALOG call.
    AnswerLangDlg(int pick, int result, int* preselected, wxArrayString* offered)
        : m_pick(pick), m_result(result),
          m_preselected(preselected), m_offered(offered) {}

protected:
    // Runs in place of the modal loop. The returned id is what the code that opened the dialog
    // gets from ShowModal.
    int OnInvoked(MyQvLangDlg* dlg) const override {
        *m_preselected = dlg->m_choiceUiLanguage->GetSelection();
        *m_offered = dlg->m_choiceUiLanguage->GetStrings();
        // Comes after the preselection has been read, which it overwrites. A pick of wxNOT_FOUND
        // clears the selection.
        dlg->m_choiceUiLanguage->SetSelection(m_pick);
        return m_result;
    }

private:
    int m_pick, m_result;
    int* m_preselected;
    wxArrayString* m_offered;
};

// The names must be ones wxWidgets knows, since the pointer from FindLanguageInfo is dereferenced
// at once.
std::vector<wxLanguageInfo> Langs(std::initializer_list<const char*> names) {
    std::vector<wxLanguageInfo> v;
    for (const char* n : names) v.push_back(*wxLocale::FindLanguageInfo(n));
    return v;
}

}  // namespace

TEST(LanguageDialog, StoresTheChoiceForTheNextStart) {
    auto langs = Langs({"de", "fr"});
    wxString selected = "de";
    // -2 is neither an index nor wxNOT_FOUND (-1), so it shows when the dialog was never invoked.
    int pre = -2;
    wxArrayString offered;
    Boxes().Clear();
    bool changed = false;
    wxTEST_DIALOG(changed = qvlang::ChooseLanguage(nullptr, langs, selected, "wxQVO"),
                  AnswerLangDlg(1, wxID_OK, &pre, &offered));
    EXPECT_TRUE(changed);
    EXPECT_EQ(pre, 0);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], "German");
    EXPECT_EQ(offered[1], "French");
    // `selected` works both ways: "de" going in preselected entry 0, and picking entry 1 brings
    // "fr" out.
    EXPECT_EQ(selected, "fr");
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].message, "The UI language will change after\nthe next restart of wxQVO");
    EXPECT_EQ(Boxes().seen[0].caption, "Notice");
}

TEST(LanguageDialog, LastEqualCodeIsPreselectedAndCodeIsStored) {
    auto langs = Langs({"en_CA", "en_GB"});
    wxString selected = "en";
    int pre = -2;
    wxArrayString offered;
    wxTEST_DIALOG(qvlang::ChooseLanguage(nullptr, langs, selected, "wxQVO"),
                  AnswerLangDlg(1, wxID_OK, &pre, &offered));
    // Both entries shorten to "en", so both match the selection; the later one, index 1, ends up
    // preselected.
    EXPECT_EQ(pre, 1);
    // Only the code is stored, not "en_GB", so the stored value no longer tells which of the two
    // entries was picked.
    EXPECT_EQ(selected, "en");
}

TEST(LanguageDialog, CancelChangesNothing) {
    auto langs = Langs({"de", "fr"});
    wxString selected = "de";
    int pre = -2;
    wxArrayString offered;
    Boxes().Clear();
    // Entry 1 is picked before the cancel, so a dialog result that was ignored would show up as
    // "fr" in `selected`.
    wxTEST_DIALOG(qvlang::ChooseLanguage(nullptr, langs, selected, "wxQVO"),
                  AnswerLangDlg(1, wxID_CANCEL, &pre, &offered));
    EXPECT_EQ(selected, "de");
    EXPECT_TRUE(Boxes().seen.empty());
}

TEST(LanguageDialog, NothingSelectedIsAnError) {
    auto langs = Langs({"de"});
    // Matches no code in the list, so the dialog opens with nothing preselected.
    wxString selected = "xx";
    int pre = -2;
    wxArrayString offered;
    Boxes().Clear();
    // The missing preselection is a diagnostic; the dialog is shown anyway.
    wxAssertHandler_t old = wxSetAssertHandler(nullptr);
    // Picking wxNOT_FOUND and answering OK reaches the error path: no code is stored, and one
    // error box appears instead of the restart notice.
    wxTEST_DIALOG(qvlang::ChooseLanguage(nullptr, langs, selected, "wxQVO"),
                  AnswerLangDlg(wxNOT_FOUND, wxID_OK, &pre, &offered));
    // The handler is global to the process; without this, later tests would run with wxWidgets
    // assertions switched off.
    wxSetAssertHandler(old);
    EXPECT_EQ(pre, wxNOT_FOUND);
    EXPECT_EQ(selected, "xx");
    ASSERT_EQ(Boxes().seen.size(), 1u);
    EXPECT_EQ(Boxes().seen[0].message, "Cannot find the UI language chosen");
    EXPECT_EQ(Boxes().seen[0].caption, "Error");
}
