/*
 * Works out the user-interface language at start-up and loads its message catalogs. SetUpLanguage
 * ties the helpers together: it takes its input from a LanguageSetup and writes the outcome back
 * into it, while the MyApp methods at the end copy preferences in and results out. The order
 * matters, because the folder list must exist before the selected code can be turned into a
 * language id, and the locale is initialised before the catalogs are added to it. A problem is
 * shown in a message box and the remaining steps still run.
 */
#include "core/wxQvLanguage.h"

#include "platform/MessageBox.h"

#include <wx/convauto.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

std::vector<wxLanguageInfo> g_uiLanguages;

namespace qvlang {

const char* const kLangFileName = "wxQvoLang.INI";

wxString LanguageCode(const wxString& canonicalName) {
    return canonicalName.BeforeFirst('_');
}

InstallationLanguage ReadInstallationLanguage(const wxString& dataDir, const wxString& deflt) {
    InstallationLanguage r;
    wxFileName fn(dataDir, kLangFileName);
    // Both flags stay false here, so callers show no message: they complain only when the file
    // exists but the key was not read.
    if (!fn.FileExists()) return r;
    r.fileFound = true;

    // Read through a stream so that the text encoding is detected (BOM or
    // UTF-8, falling back to Latin-1) and the file is never written.
    wxFileInputStream in(fn.GetFullPath());
    // An existing file that cannot be opened ends with fileFound set and keyFound clear, so
    // callers report it just like a file without the key.
    if (!in.IsOk()) {
        r.lang = deflt;
        return r;
    }
    wxFileConfig cfg(in, wxConvAuto());
    cfg.SetPath("/");
    wxString value;
    if (cfg.Read("/LangSettings/Lang", &value)) {
        r.keyFound = true;
        r.lang = value;
    } else {
        r.lang = deflt;
    }
    return r;
}

std::vector<wxLanguageInfo> ListLanguageFolders(const wxString& localeDir) {
    std::vector<wxLanguageInfo> out;
    if (localeDir.empty() || !wxDir::Exists(localeDir)) return out;
    // Keeps the toolkit's own log messages quiet until the function returns; the caller sees a
    // failure only as an empty list.
    wxLogNull quiet;
    wxDir dir(localeDir);
    if (!dir.IsOpened()) return out;
    wxString name;
    // Without wxDIR_FILES and wxDIR_HIDDEN in the flags, plain files and hidden folders are left
    // out of the listing.
    bool more = dir.GetFirst(&name, "*", wxDIR_DIRS | wxDIR_NO_FOLLOW);
    while (more) {
        if (const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name)) out.push_back(*info);
        more = dir.GetNext(&name);
    }
    return out;
}

// Several records can share a code. With en_GB, pt_BR, pt_PT and the code "pt" this returns 1,
// while LastIndexOfCode returns 2. A code that itself contains "_" matches nothing, because the
// names are cut before the comparison.
int FirstIndexOfCode(const std::vector<wxLanguageInfo>& langs, const wxString& code) {
    for (size_t i = 0; i < langs.size(); ++i)
        if (LanguageCode(langs[i].CanonicalName) == code) return static_cast<int>(i);
    return -1;
}

int LastIndexOfCode(const std::vector<wxLanguageInfo>& langs, const wxString& code) {
    // Stays -1 until the first match; the loop has no early exit, so each later match replaces the
    // earlier one.
    int found = -1;
    for (size_t i = 0; i < langs.size(); ++i)
        if (LanguageCode(langs[i].CanonicalName) == code) found = static_cast<int>(i);
    return found;
}

int FirstIndexOfDescription(const std::vector<wxLanguageInfo>& langs,
                            const wxString& description) {
    for (size_t i = 0; i < langs.size(); ++i)
        if (langs[i].Description == description) return static_cast<int>(i);
    return -1;
}

void BuildLanguageList(const LanguageSetup& setup, std::vector<wxLanguageInfo>& out) {
    if (setup.localePath.empty()) {
        wxQvMessageBox(wxString(_("The path to the language files is empty\n")) +
                           _("Please reinstall the app to correct this problem\n!"),
                       _("Error"), wxOK);
        return;
    }
    // The folder is opened here just to learn whether it can be; ListLanguageFolders opens it
    // again. The inner block ends the log silence before the message box below is shown.
    bool opened = false;
    {
        wxLogNull quiet;
        wxDir dir(setup.localePath);
        opened = dir.IsOpened();
    }
    if (!opened) {
        // The bell sounds in either mode; the audio-only preference suppresses just the box.
        wxBell();
        if (!setup.audioOnly)
            wxQvMessageBox(wxString::Format("Cannot open %s", setup.localePath), _("Error"), wxOK);
        return;
    }
    std::vector<wxLanguageInfo> found = ListLanguageFolders(setup.localePath);
    // Appends and leaves earlier entries in place, so a caller that wants only this folder's
    // languages must pass an empty vector.
    out.insert(out.end(), found.begin(), found.end());
}

namespace {

// Loads one catalog into the active translations. wxLocale::AddCatalog
// does the lookup; the toolkit's own catalog is installed by Debian as
// "wxstd-3.2", which the locale folder may also provide under "wxstd".
bool AddCatalog(wxLocale& locale, const wxString& domain) {
    // No translations object may exist yet, for instance when SetUpLanguage skipped Init because
    // the language is unknown. The catalog then counts as not loaded.
    if (!wxTranslations::Get()) return false;
    // The caller shows its own box for a catalog that fails, so the toolkit's message would be a
    // second report.
    wxLogNull quiet;
    return locale.AddCatalog(domain);
}

}  // namespace

void SetUpLanguage(LanguageSetup& setup, wxLocale& locale, std::vector<wxLanguageInfo>& langs) {
    // 1. The language recorded by the installation.
    InstallationLanguage inst = ReadInstallationLanguage(setup.dataDir, setup.installedDeflt);
    if (inst.fileFound && !inst.keyFound)
        wxQvMessageBox(wxString::Format("Found %s\nbut it does not contain any useful data!\n"
                                        "Defaulting to '%s' ",
                                        kLangFileName, inst.lang),
                       _("Error"), wxOK);
    // Stored whether the value came from the file, from installedDeflt or from the built-in "en",
    // so InitLanguage can copy it without checking.
    setup.installed = inst.lang;

    // 2. Catalogs are looked for in the locale folder first.
    if (setup.askLocalePath) setup.localePath = setup.askLocalePath();
    // An empty path is not added to the search path; BuildLanguageList reports it in step 3.
    if (!setup.localePath.empty()) {
        // AddCatalogLookupPathPrefix keeps duplicates out itself.
        wxLocale::AddCatalogLookupPathPrefix(setup.localePath);
    }

    // 3. The installed languages.
    if (setup.askLocalePath) setup.localePath = setup.askLocalePath();
    BuildLanguageList(setup, langs);

    // 4. The first one whose code is the selected one.
    int idx = FirstIndexOfCode(langs, setup.selected);
    // A selected code without a matching folder gives wxLANGUAGE_UNKNOWN. Init is then skipped,
    // and step 6 reports the language unless the code is "en".
    setup.languageId = idx >= 0 ? langs[idx].Language : wxLANGUAGE_UNKNOWN;

    // 5. The locale. wxLocale refuses the unknown id (and asserts on it), so
    // that case fails without asking. When the C library lacks the locale
    // the toolkit still installs the translations for the language, so the
    // catalogs below apply anyway; its own warning is replaced by our box.
    setup.localeInitOk = false;
    if (setup.languageId != wxLANGUAGE_UNKNOWN) {
        wxLogNull quiet;
        setup.localeInitOk = locale.Init(setup.languageId, wxLOCALE_LOAD_DEFAULT);
    }

    // 6.
    if (!setup.localeInitOk && setup.selected != "en")
        wxQvMessageBox(wxString::Format(_("Language '%s' is not supported by the system."),
                                        setup.selected),
                       _("Error"), wxOK);

    // 7. The name used in the catalog messages.
    wxString localeName;
    // The table is asked only for a known id. A null result leads to the translated word "unknown"
    // in the two catalog messages.
    const wxLanguageInfo* info = setup.languageId != wxLANGUAGE_UNKNOWN
                                     ? wxLocale::GetLanguageInfo(setup.languageId)
                                     : nullptr;
    if (info) {
        localeName = info->GetLocaleName();
        if (localeName.empty()) localeName = info->CanonicalName;
    } else {
        localeName = _("unknown");
    }

    // 8, 9. The two catalogs.
    setup.wxqvLoaded = AddCatalog(locale, "wxqv");
    // A missing catalog is reported but does not stop the set-up, so "wxstd" is tried even when
    // "wxqv" fails.
    if (!setup.wxqvLoaded)
        wxQvMessageBox(wxString::Format(_("Couldn't find/load the 'wxqv' catalog for locale '%s'."),
                                        localeName),
                       _("Error"), wxOK);
    setup.wxstdLoaded = AddCatalog(locale, "wxstd");
    if (!setup.wxstdLoaded)
        wxQvMessageBox(wxString::Format(_("Couldn't find/load the 'wxstd' catalog for locale '%s'."),
                                        localeName),
                       _("Error"), wxOK);
}

// Only the code is kept, not the region: choosing the record named pt_BR stores "pt". When nothing
// matches, `selected` keeps its old value.
LangChoice ApplyChosenLanguage(const std::vector<wxLanguageInfo>& langs,
                               const wxString& chosenDescription, wxString& selected) {
    int idx = FirstIndexOfDescription(langs, chosenDescription);
    if (idx < 0) return LangChoice::NotFound;
    selected = LanguageCode(langs[idx].CanonicalName);
    return LangChoice::Stored;
}

}  // namespace qvlang

// ---- the application object's language steps ----

#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"

namespace {

// Copies the preferences, so changes to the result do not reach g_iniPrefs. The locale folder is
// not filled in; each caller sets either localePath or askLocalePath.
qvlang::LanguageSetup SetupFromApp(const MyApp& app) {
    qvlang::LanguageSetup s;
    s.dataDir = app.m_wsDataDir;
    s.selected = g_iniPrefs.data[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal;
    s.installedDeflt = g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataDefault.wsVal;
    s.audioOnly = g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal;
    return s;
}

}  // namespace

// Does the same reading and reporting as step 1 of SetUpLanguage, but only returns the language
// and leaves the preferences untouched.
wxString MyApp::GetInstallationLanguage() {
    const wxString deflt = g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataDefault.wsVal;
    qvlang::InstallationLanguage inst = qvlang::ReadInstallationLanguage(m_wsDataDir, deflt);
    if (inst.fileFound && !inst.keyFound)
        wxQvMessageBox(wxString::Format("Found %s\nbut it does not contain any useful data!\n"
                                        "Defaulting to '%s' ",
                                        qvlang::kLangFileName, inst.lang),
                       _("Error"), wxOK);
    return inst.lang;
}

void MyApp::BuildLanguageList() {
    qvlang::LanguageSetup s = SetupFromApp(*this);
    s.localePath = MyFrame::GetLocalePath();
    qvlang::BuildLanguageList(s, g_uiLanguages);
}

// Passes a function for the locale folder instead of a fixed path, so SetUpLanguage asks MyFrame
// each time it needs it. Only the installed language and the language id are copied back; the
// locale and catalog flags are dropped with the local setup.
void MyApp::InitLanguage() {
    qvlang::LanguageSetup s = SetupFromApp(*this);
    s.askLocalePath = [] { return MyFrame::GetLocalePath(); };
    qvlang::SetUpLanguage(s, m_locale, g_uiLanguages);
    g_iniPrefs.data[IE_INTERFACE_LANG_INSTALLED].dataCurrent.wsVal = s.installed;
    m_language = static_cast<wxLanguage>(s.languageId);
}
