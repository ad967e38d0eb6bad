// The preferences file (see wxQvoConfig.h) and the MyApp members over it.
#include "core/wxQvoConfig.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>

#include <cstdio>

#include "core/wxQVO.h"
#include "platform/MessageBox.h"

namespace prefsfile {

namespace {
const char* const kVersionKey = "/PrefVersion";

void CheckEntry(const IniPrefItem& e) {
    wxASSERT_MSG(!e.wsPathStr.empty() && !e.wsKeyStr.empty(), "NULL entries in iniPrefs.data[]");
}

// Errors at exit may find no window and no file log: say them on standard
// error as well.
void ReportError(const wxString& text) {
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
    wxLogError("%s", text);
}
}  // namespace

wxString PrefsFilePath(const wxString& dataDir, const wxString& appName) {
    return wxFileName(dataDir, appName + ".ini").GetFullPath();
}

wxFileConfig* OpenPrefsFile(const wxString& appName, const wxString& path) {
    return new wxFileConfig(appName, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH, wxConvAuto());
}

// Older files stay too: with the current version 3, a stored 2 or 3 gives true and 4 gives false.
// *version is also filled in when the number is too high, so it says nothing about the outcome by
// itself.
bool VersionStays(wxFileConfig* config, int* version) {
    if (!config->Exists(kVersionKey)) return false;
    long v = 0;
    if (!config->Read(kVersionKey, &v)) return false;
    if (version) *version = static_cast<int>(v);
    return v <= INI_PREF_VERSION;
}

bool KeepBackup(const wxString& path, const wxString& why) {
    // With no file there is nothing to lose, so the caller may go on and rebuild.
    if (!wxFileName::FileExists(path)) return true;
    const wxString bak = path + ".bak";
    bool ok;
    {
        wxLogNull quiet;  // our own message below says what went wrong
        // The last argument allows overwriting, so only the latest backup is kept.
        ok = wxCopyFile(path, bak, true);
    }
    if (!ok) {
        ReportError(wxString::Format("The preferences file %s (%s) could not be copied to %s, "
                                     "so it was left as it is: this session uses the defaults "
                                     "and does not save its preferences.",
                                     path, why, bak));
        return false;
    }
    wxLogWarning("The preferences file %s (%s) was rebuilt with the defaults; the previous "
                 "file was kept as %s.",
                 path, why, bak);
    return true;
}

wxFileConfig* MemoryOnlyPrefs() {
    // The stream is read while the object is being built, so it may end with this function.
    wxStringInputStream nothing(wxEmptyString);
    return new wxFileConfig(nothing);
}

void RebuildWithDefaults(wxFileConfig* config, IniPrefs& table) {
    table.iVersion = INI_PREF_VERSION;
    // This also removes the file on disk, so KeepBackup has to come first.
    config->DeleteAll();
    config->Write(kVersionKey, static_cast<long>(INI_PREF_VERSION));
    for (IniPrefItem& e : table.data) {
        CheckEntry(e);
        // Without a leading slash the key is relative to the current path, which is the root in
        // the newly made objects that CreateConfig and RestoreConfig pass.
        const wxString key = wxString::Format("%s/%s", e.wsPathStr, e.wsKeyStr);
        switch (e.iType) {
            case IPT_BOOL: config->Write(key, e.dataDefault.bVal); break;
            case IPT_LONG: config->Write(key, e.dataDefault.lVal); break;
            case IPT_STRING:
                config->Write(key, e.dataDefault.wsVal);
                e.dataCurrent.wsVal = e.dataDefault.wsVal;
                break;
            case IPT_FLOAT: config->Write(key, static_cast<double>(e.dataDefault.fVal)); break;
            default: break;
        }
    }
    config->Flush();
}

void LoadPrefs(wxFileConfig* config, IniPrefs& table) {
    config->SetPath("/");
    for (IniPrefItem& e : table.data) {
        wxASSERT(!e.wsPathStr.empty() && !e.wsKeyStr.empty());
        const wxString key = wxString::Format("/%s/%s", e.wsPathStr, e.wsKeyStr);
        switch (e.iType) {
            case IPT_BOOL:
                // The third argument is what gets stored when the key is missing, here and in the
                // next two cases.
                config->Read(key, &e.dataCurrent.bVal, e.dataDefault.bVal);
                break;
            case IPT_LONG:
                config->Read(key, &e.dataCurrent.lVal, e.dataDefault.lVal);
                break;
            case IPT_STRING:
                config->Read(key, &e.dataCurrent.wsVal, wxString(e.dataDefault.wsVal));
                break;
            case IPT_FLOAT: {
                double d = 0;
                if (config->Read(key, &d, static_cast<double>(e.dataDefault.fVal)) &&
                    config->Exists(key))
                    e.dataCurrent.fVal = static_cast<float>(d);
                break;
            }
            default: break;
        }
    }
}

bool SavePrefs(wxFileConfig* config, const IniPrefs& table) {
    config->SetPath("/");
    bool ok = true;
    for (const IniPrefItem& e : table.data) {
        const wxString key = wxString::Format("%s/%s", e.wsPathStr, e.wsKeyStr);
        switch (e.iType) {
            // Write stands before "&& ok" so that one failed entry does not keep the later ones
            // from being written; the flush at the end is ordered the same way.
            case IPT_BOOL: ok = config->Write(key, e.dataCurrent.bVal) && ok; break;
            case IPT_LONG: ok = config->Write(key, e.dataCurrent.lVal) && ok; break;
            case IPT_STRING: ok = config->Write(key, e.dataCurrent.wsVal) && ok; break;
            case IPT_FLOAT: ok = config->Write(key, static_cast<double>(e.dataCurrent.fVal)) && ok; break;
            default: break;
        }
    }
    return config->Flush() && ok;
}

bool AskOverwriteOldVersion() {
    return wxQvMessageBox("The configuration file version is incompatible\nwith the current "
                          "application.\nOK to overwrite?",
                          "Confirm", wxYES_NO) == wxYES;
}

}  // namespace prefsfile

// Opens the file, makes it the global configuration object and rebuilds it when its version is
// missing, unreadable or too new. m_pConfig and the global pointer then name the same object,
// which SaveConfig deletes.
void MyApp::CreateConfig() {
    const wxString path = prefsfile::PrefsFilePath(m_wsDataDir, m_wsAppName);
    wxFileConfig* config = prefsfile::OpenPrefsFile(m_wsAppName, path);
    m_pConfig = config;
    // Set returns the object installed before, which nobody else frees.
    delete wxConfigBase::Set(config);

    m_bGeometryStored = false;
    int version = 0;
    if (prefsfile::VersionStays(config, &version)) {
        g_iniPrefs.iVersion = version;
        m_bGeometryStored = config->Exists("/MainFrame/w");
        return;
    }

    // Repeats the tests of VersionStays in the same order to word the reason for the log: a stored
    // "abc" is reported as not a number, and 7 as newer than 3.
    wxString why;
    if (!config->Exists("/PrefVersion"))
        why = "no format version";
    else if (!config->Read("/PrefVersion", &why) || !why.IsNumber())
        why = wxString::Format("format version \"%s\" is not a number", why);
    else
        why = wxString::Format("format version %s is newer than %d", why, INI_PREF_VERSION);
    // When the backup fails, the rebuild goes to an object without a file and the original stays
    // on disk. The local pointer must be replaced too, because UseMemoryOnlyPrefs deletes the
    // object it pointed to.
    if (!prefsfile::KeepBackup(path, why)) config = UseMemoryOnlyPrefs();
    prefsfile::RebuildWithDefaults(config, g_iniPrefs);
}

// Deletes the installed configuration object, so pointers to it that were taken earlier are
// invalid afterwards. The returned pointer is not the caller's to delete.
wxFileConfig* MyApp::UseMemoryOnlyPrefs() {
    wxFileConfig* config = prefsfile::MemoryOnlyPrefs();
    m_pConfig = config;
    delete wxConfigBase::Set(config);
    m_bGeometryStored = false;  // the defaults in memory hold no window geometry
    return config;
}

void MyApp::RestoreConfig() {
    // The false keeps Get from creating an object on demand. The cast relies on CreateConfig or
    // UseMemoryOnlyPrefs having installed a wxFileConfig.
    m_pConfig = static_cast<wxFileConfig*>(wxConfigBase::Get(false));
    if (!m_pConfig) return;

    long version = 0;
    if (m_pConfig->Read("/PrefVersion", &version)) {
        g_iniPrefs.iVersion = static_cast<int>(version);
        // After a No, the old values are loaded below and the file keeps its version number, since
        // SavePrefs does not write it; the question then comes again at the next start.
        if (version < INI_PREF_VERSION && prefsfile::AskOverwriteOldVersion()) {
            const wxString path = prefsfile::PrefsFilePath(m_wsDataDir, m_wsAppName);
            if (prefsfile::KeepBackup(path, wxString::Format("format version %ld, overwrite confirmed", version))) {
                // Without this, CreateConfig would find the older version acceptable and return
                // without rebuilding. With the file gone it finds no version, and its own
                // KeepBackup call leaves the backup just made alone.
                m_pConfig->DeleteAll();
                CreateConfig();
            } else {
                prefsfile::RebuildWithDefaults(UseMemoryOnlyPrefs(), g_iniPrefs);
            }
        }
    }
    // Reads through the member, since both branches above may have replaced the object. This also
    // fills in the current values that RebuildWithDefaults leaves unset.
    prefsfile::LoadPrefs(m_pConfig, g_iniPrefs);
}

// Saves and then closes the configuration. The pointer is null afterwards, so a second call does
// nothing until a configuration is opened again.
void MyApp::SaveConfig() {
    if (!m_pConfig) return;
    if (!prefsfile::SavePrefs(m_pConfig, g_iniPrefs)) {
        const wxString text = wxString::Format("The preferences could not be written to %s.",
                                               prefsfile::PrefsFilePath(m_wsDataDir, m_wsAppName));
        std::fprintf(stderr, "%s\n", text.utf8_str().data());
        wxLogError("%s", text);
    }
    // Detached before the delete, so that the global pointer never names a freed object. Set
    // returns m_pConfig itself here, which the next line frees.
    if (wxConfigBase::Get(false) == m_pConfig) wxConfigBase::Set(nullptr);
    delete m_pConfig;
    m_pConfig = nullptr;
}
