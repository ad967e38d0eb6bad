// User-interface languages: the languages installed in the "locale" folder,
// the language recorded by the installation, and setting up the locale and
// the two message catalogs ("wxqv" and "wxstd") at start-up.
#pragma once

#include <wx/intl.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;

// The installed interface languages, one record per sub-folder of the locale
// folder in listing order. Filled once at start-up, constant afterwards.
extern std::vector<wxLanguageInfo> g_uiLanguages;

namespace qvlang {

// The language code of a canonical name: the part before the first "_"
// ("pt_BR" gives "pt"), or the whole name when it has none.
wxString LanguageCode(const wxString& canonicalName);

// What the language choice file said.
struct InstallationLanguage {
    wxString lang = "en";    // the value read, or "en"
    bool fileFound = false;  // data folder holds wxQvoLang.INI
    bool keyFound = false;   // the file holds /LangSettings/Lang
};

// The name of the language choice file inside the data folder.
extern const char* const kLangFileName;

// Reads "Lang" of group "LangSettings" from <dataDir>/wxQvoLang.INI (text
// encoding detected). No file: "en". No key: `deflt`. An empty value is
// returned as it is. Shows nothing.
InstallationLanguage ReadInstallationLanguage(const wxString& dataDir,
                                              const wxString& deflt = "en");

// Lists the sub-folders of `localeDir` (hidden ones excluded) in listing
// order and returns a copy of the toolkit's record for each folder name the
// toolkit's language table knows; unknown names are skipped. A folder that
// cannot be opened gives an empty list.
std::vector<wxLanguageInfo> ListLanguageFolders(const wxString& localeDir);

// Index of the first record whose language code equals `code` exactly
// (case-sensitive), or -1.
int FirstIndexOfCode(const std::vector<wxLanguageInfo>& langs, const wxString& code);

// Index of the last record whose language code equals `code` exactly, or -1.
int LastIndexOfCode(const std::vector<wxLanguageInfo>& langs, const wxString& code);

// Index of the first record whose description equals `description`, or -1.
int FirstIndexOfDescription(const std::vector<wxLanguageInfo>& langs,
                            const wxString& description);

// Everything the start-up language set-up reads and writes, so that it can
// run without the application object.
struct LanguageSetup {
    // inputs
    wxString dataDir;         // the data folder
    wxString localePath;      // the locale folder, empty when it is missing
    // When set, asked for the locale folder instead (once to add it to the
    // catalog search path, once more to list it), as the program does.
    std::function<wxString()> askLocalePath;
    wxString selected;        // InterfaceLang/Selected (IE_INTERFACE_LANG_SELECTED)
    wxString installedDeflt = "en";  // default of InterfaceLang/Installed (IE_INTERFACE_LANG_INSTALLED)
    bool audioOnly = false;   // ErrrorFeedback/AudioOnly (IE_ERROR_FEEDBACK_AUDIO_ONLY)
    // outputs
    wxString installed;       // new value for IE_INTERFACE_LANG_INSTALLED
    int languageId = wxLANGUAGE_UNKNOWN;
    bool localeInitOk = false;   // the system accepted the locale
    bool wxqvLoaded = false;
    bool wxstdLoaded = false;
};

// Fills `out` with the languages of setup.localePath, reporting an empty
// path or a folder that cannot be opened in a message box.
void BuildLanguageList(const LanguageSetup& setup, std::vector<wxLanguageInfo>& out);

// The whole start-up set-up: reads the installation language, adds the
// locale folder to the catalog search path, lists the languages into
// `langs`, initialises `locale` for the selected one and loads both
// catalogs. The catalogs are loaded even when the system lacks the locale
// (only C and POSIX may exist). Every problem is reported in a message box;
// nothing here ends the program.
void SetUpLanguage(LanguageSetup& setup, wxLocale& locale, std::vector<wxLanguageInfo>& langs);

// What the language dialog's OK did to the selected language.
enum class LangChoice { Stored, NotFound };

// After OK in the language dialog: looks up the chosen description in
// `langs`; on a match stores its code into `selected` and returns Stored.
LangChoice ApplyChosenLanguage(const std::vector<wxLanguageInfo>& langs,
                               const wxString& chosenDescription, wxString& selected);

// The "Change UI Language" command without the main frame: shows the
// language dialog over `parent` listing `langs`, preselects the last entry
// whose code is `selected`, and after OK stores the chosen code into
// `selected` and tells the user that it applies from the next start of
// `appName`. Returns true when `selected` was changed.
bool ChooseLanguage(wxWindow* parent, const std::vector<wxLanguageInfo>& langs,
                    wxString& selected, const wxString& appName);

}  // namespace qvlang
