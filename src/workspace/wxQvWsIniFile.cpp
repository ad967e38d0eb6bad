/*
 * Turns numbered groups of an INI file into workspace entries and back, with one table of keys
 * driving both directions so that they cannot drift apart. Loading sorts the groups by number,
 * fills one entry per group and stops at the first entry whose type is not accepted. Saving
 * composes the whole text in memory and hands it to a writer that swaps the finished file into
 * place. The save at exit wraps this with checks on whether the file exists, was loaded and may be
 * changed, and reports the outcome as a WsExitSave value.
 */
#include "workspace/wxQvWsIniFile.h"

#include "platform/MessageBox.h"
#include "platform/ReplaceFile.h"

#include <wx/debug.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// Decides where a value lives: Text in the attribute's own m_wsName, Flag in the bool member the
// table names, Long in m_lMaxLen. The Long branches name that member directly, so a second Long
// key would need a member pointer of its own.
enum class KeyKind { Text, Flag, Long };

// The twelve keys of one entry, in the order they are written and read,
// with the value used when a key is missing or unreadable.
struct KeyDef {
    // The key name is taken from the entry object itself, so a default-constructed WorkspaceEntry
    // must already carry its m_wsKey names.
    WsEntryAttr WorkspaceEntry::*attr;  // gives the key name (m_wsKey)
    KeyKind kind;
    const char* defText;                // Text keys
    // Null for Text and Long keys, so it may be dereferenced only in a Flag branch.
    bool WorkspaceEntry::*flag;         // Flag keys
};

// A line added here is both read and written. Files saved before that lack the key, so loading
// them raises the assertion and uses the default.
const KeyDef kKeys[] = {
    {&WorkspaceEntry::m_sDisplayName, KeyKind::Text, "", nullptr},
    {&WorkspaceEntry::m_sEtTagName, KeyKind::Text, "", nullptr},
    {&WorkspaceEntry::m_sEtParentGroup, KeyKind::Text, "", nullptr},
    {&WorkspaceEntry::m_sHint, KeyKind::Text, "", nullptr},
    {&WorkspaceEntry::m_sEntryTypeString, KeyKind::Text, "String", nullptr},
    {&WorkspaceEntry::m_sListOrTree, KeyKind::Text, "-", nullptr},
    {&WorkspaceEntry::m_sHasDefault, KeyKind::Flag, nullptr, &WorkspaceEntry::m_bHasDefault},
    {&WorkspaceEntry::m_sDefaultValue, KeyKind::Text, "default", nullptr},
    {&WorkspaceEntry::m_sEditable, KeyKind::Flag, nullptr, &WorkspaceEntry::m_bEditable},
    {&WorkspaceEntry::m_sCarryForward, KeyKind::Flag, nullptr, &WorkspaceEntry::m_bCarryForward},
    {&WorkspaceEntry::m_sCFValue, KeyKind::Text, "", nullptr},
    {&WorkspaceEntry::m_sMaxLen, KeyKind::Long, nullptr, nullptr},
};

const wxString kRoot = "/Workspace";

// The result starts with a slash and is therefore absolute: the current path of the config object
// has no influence on it.
wxString FullKey(const wxString& group, const wxString& key) {
    return kRoot + "/" + group + "/" + key;
}

// The subgroups of "/Workspace" whose names are decimal numbers, in numeric
// order, with their numbers.
std::vector<std::pair<unsigned long, wxString>> NumberedGroups(wxFileConfig& cfg) {
    std::vector<std::pair<unsigned long, wxString>> groups;
    // The path is put back after the walk, so the caller's config object is left where it was.
    const wxString old = cfg.GetPath();
    cfg.SetPath(kRoot);
    wxString name;
    long cookie = 0;
    for (bool more = cfg.GetFirstGroup(name, cookie); more;
         more = cfg.GetNextGroup(name, cookie)) {
        unsigned long n = 0;
        // The digit test comes first because ToULong alone would also take signs or leading
        // blanks. The upper limit lets the loader cast the number to int without loss.
        if (!name.empty() && name.find_first_not_of("0123456789") == wxString::npos &&
            name.ToULong(&n) && n <= static_cast<unsigned long>(INT_MAX))
            groups.emplace_back(n, name);
    }
    cfg.SetPath(old);
    // Text order would put "10" before "2"; by number, the groups "10", "2" and "0" come out as 0,
    // 2, 10. Names with equal numbers, such as "1" and "01", keep the order in which they were
    // found.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return groups;
}

void ShowLoadError(const wxString& message) {
    wxQvMessageBox(message, _("Error"), wxOK, nullptr);
}

// Writes data to a new file beside `target` and renames it over `target`.
bool WriteAtomically(const wxString& target, const std::string& data, wxString* error) {
    wxLogNull quiet;  // failures are reported through *error, not the log
    // Reads errno at the moment it is called, so no call that may change errno should come between
    // the failure and this.
    auto fail = [error](const wxString& what, const wxString& file) {
        if (error) *error = wxString::Format("%s %s: %s", what, file, wxSysErrorMsgStr(errno));
        return false;
    };

    wxFileName absolute(target);
    absolute.MakeAbsolute();
    wxString path = absolute.GetFullPath();
    // Replace the file a symbolic link points to, not the link itself.
    {
        // Gives null when the file does not exist yet; the absolute path is then used as it is.
        // The buffer comes from malloc and has to be freed here.
        char* real = ::realpath(path.fn_str(), nullptr);
        if (real) {
            path = wxString(real, *wxConvFileName);
            std::free(real);
        }
    }
    wxFileName fn(path);
    const wxString dir = fn.GetPath();
    if (!wxFileName::DirExists(dir)) {
        // DirExists only answers yes or no, so errno is set by hand to give the message a reason.
        errno = ENOENT;
        return fail(_("Cannot write to the folder"), dir);
    }

    mode_t mode = 0;
    struct stat st;
    if (::stat(path.fn_str(), &st) == 0) {
        // Keeps the permission bits of the file being replaced, since the rename puts a new file
        // with its own mode in its place.
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is restored at once. With a mask of 022 a
        // new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    wxFile tmp;
    // The temporary file must be in the target's folder, because rename cannot move a file across
    // file systems. The leading dot keeps it out of ordinary listings.
    const wxString tmpName =
        wxFileName::CreateTempFileName(wxFileName(dir, "." + fn.GetFullName()).GetFullPath(), &tmp);
    if (tmpName.empty() || !tmp.IsOpened()) return fail(_("Cannot create a file in"), dir);

    bool ok = tmp.Write(data.data(), data.size()) == data.size();
    if (ok) ok = tmp.Flush();  // flushes to the disk before the rename
    const int writeErrno = errno;
    // Close is called even after a failed write, and its own failure counts too: the file must not
    // replace the old one unless it was closed without error.
    ok = tmp.Close() && ok;
    // The mode is set before the rename, so the target never appears under its name with the
    // temporary file's permissions.
    if (ok && ::chmod(tmpName.fn_str(), mode) != 0) ok = false;
    if (ok && ::rename(tmpName.fn_str(), path.fn_str()) != 0) ok = false;
    if (!ok) {
        // Removing the temporary file may change errno, so the reason is kept aside and put back
        // for the message.
        const int saved = errno ? errno : writeErrno;
        wxRemoveFile(tmpName);
        errno = saved;
        return fail(_("Cannot write the file"), target);
    }
    return true;
}

}  // namespace

std::unique_ptr<wxFileConfig> WsOpenIniFile(const wxString& appName, const wxString& path) {
    // The class would take a relative name as relative to the home folder.
    wxFileName file(path);
    file.MakeAbsolute();
    auto cfg = std::make_unique<wxFileConfig>(appName, wxString(), file.GetFullPath(), wxString(),
                                              wxCONFIG_USE_LOCAL_FILE, wxConvAuto());
    cfg->SetExpandEnvVars(false);
    cfg->DisableAutoSave();
    return cfg;
}

std::unique_ptr<wxFileConfig> WsLoadIniFile(
    const wxString& appName, const wxString& path, WorkspaceEntryList& list,
    const std::function<bool(const wxString&)>& isValidType) {
    // Without this test an unreadable file could pass for an empty workspace. A missing file does
    // get through and gives a config object with no entries.
    if (wxFileName::FileExists(path) && !wxFileName::IsFileReadable(path)) {
        ShowLoadError(wxString::Format(_("Cannot read the workspace file:\n%s"), path));
        return nullptr;
    }
    std::unique_ptr<wxFileConfig> cfg = WsOpenIniFile(appName, path);

    for (const auto& group : NumberedGroups(*cfg)) {
        WorkspaceEntry entry;
        for (const KeyDef& k : kKeys) {
            WsEntryAttr& attr = entry.*k.attr;
            const wxString key = FullKey(group.second, attr.m_wsKey);
            bool bOK = false;
            switch (k.kind) {
            case KeyKind::Text: {
                wxString value;
                bOK = cfg->Read(key, &value);
                // A key that is present but empty counts as read and stays empty. The default
                // "String" therefore covers only a missing type, while an empty one is rejected
                // below.
                attr.m_wsName = bOK ? value : wxString(k.defText);
                break;
            }
            case KeyKind::Flag: {
                bool value = false;
                bOK = cfg->Read(key, &value);
                entry.*k.flag = bOK && value;
                break;
            }
            case KeyKind::Long: {
                long value = -1;
                bOK = cfg->Read(key, &value);
                entry.m_lMaxLen = bOK ? value : -1;
                break;
            }
            }
            // Only reports the problem; the default is already in place and the loop goes on with
            // the next key.
            wxASSERT_MSG(bOK, _("Problem in RestoreWorkspaceConfig() - ") + key);
        }

        const wxString& type = entry.m_sEntryTypeString.m_wsName;
        // The message names the group's own number, not its position: with groups 0, 1 and 5, a
        // fault in the third is reported as entry 5.
        const int number = static_cast<int>(group.first);
        if (type.empty()) {
            ShowLoadError(wxString::Format(
                wxString(_("Entry data type for tag '%s'! \n")) + _("Entry %d in workspace configuration\n") +
                    _("File %s\n") + _("Cannot proceed"),
                entry.m_sDisplayName.m_wsName, number, path));
            return nullptr;
        }
        if (!isValidType(type)) {
            ShowLoadError(wxString::Format(
                wxString(_("Invalid data type '%s' for tag '%s'! \n")) +
                    _("Entry %d in workspace configuration\n") + _("File %s\n") + _("Cannot proceed!"),
                type, entry.m_sDisplayName.m_wsName, number, path));
            return nullptr;
        }
        list.push_back(entry);
    }
    return cfg;
}

bool WsSaveIniFile(const wxString& path, const WorkspaceEntryList& list, wxString* error) {
    // Renaming over a file needs write permission on the folder, not on the file, so a read-only
    // file would be replaced without this test.
    if (wxFileName::FileExists(path) && platform::FileIsReadOnly(path)) {
        if (error) *error = wxString::Format(_("%s is read-only: nothing was written."), path);
        return false;
    }
    // Built in memory from nothing, so that nothing of the old file survives
    // and the old file is untouched until the new one is complete.
    wxStringInputStream empty{wxString()};
    wxFileConfig cfg(empty, wxConvUTF8);
    cfg.SetExpandEnvVars(false);
    cfg.DisableAutoSave();

    int i = 0;
    for (const WorkspaceEntry& e : list) {
        // Groups are numbered afresh, which closes gaps: entries loaded from groups 0, 2 and 10
        // are saved as 0, 1 and 2.
        const wxString group = wxString::Format("%d", i++);
        for (const KeyDef& k : kKeys) {
            const WsEntryAttr& attr = e.*k.attr;
            const wxString key = FullKey(group, attr.m_wsKey);
            switch (k.kind) {
            case KeyKind::Text: cfg.Write(key, attr.m_wsName); break;
            case KeyKind::Flag: cfg.Write(key, static_cast<bool>(e.*k.flag)); break;
            case KeyKind::Long: cfg.Write(key, e.m_lMaxLen); break;
            }
        }
    }

    wxMemoryOutputStream out;
    if (!cfg.Save(out, wxConvUTF8)) {
        if (error) *error = _("Cannot compose the workspace file.");
        return false;
    }
    std::string data(out.GetSize(), '\0');
    // An empty text has no first byte to copy to, so the copy is skipped and an empty file is
    // written.
    if (!data.empty()) out.CopyTo(&data[0], data.size());
    return WriteAtomically(path, data, error);
}

wxString WsUnsavedChangesText(WsExitSave why, const wxString& path, WsUnsavedText kind) {
    // Whole sentences, so that each translates as one.
    static const char* const texts[2][3] = {
        {wxTRANSLATE("The changes to the workspace were not saved: the workspace file %s could not be loaded."),
         wxTRANSLATE("The changes to the workspace cannot be saved: the workspace file %s could not be "
                     "loaded.\nExit without saving them?"),
         wxTRANSLATE("The changes to the workspace cannot be saved: the workspace file %s could not be "
                     "loaded.\nGo on without them?")},
        {wxTRANSLATE("The changes to the workspace were not saved: the workspace file %s is read-only."),
         wxTRANSLATE("The changes to the workspace cannot be saved: the workspace file %s is "
                     "read-only.\nExit without saving them?"),
         wxTRANSLATE("The changes to the workspace cannot be saved: the workspace file %s is "
                     "read-only.\nGo on without them?")},
    };
    // The column is the enumerator's value, so the order of WsUnsavedText must match the order of
    // the texts. ReadOnly with AskReplace picks texts[1][2].
    const char* text = texts[why == WsExitSave::NotLoaded ? 0 : 1][static_cast<int>(kind)];
    // wxTRANSLATE only marks the texts for the catalog; the lookup happens here, before the path
    // is filled in.
    return wxString::Format(wxGetTranslation(text), path);
}

WsExitSave WsExitSaveObstacle(const wxString& path, bool workspaceLoaded) {
    if (!wxFileName::FileExists(path)) return WsExitSave::Saved;
    // Tested before the read-only state, so a file that is both not loaded and read-only gives
    // NotLoaded.
    if (!workspaceLoaded) return WsExitSave::NotLoaded;
    if (platform::FileIsReadOnly(path)) return WsExitSave::ReadOnly;
    return WsExitSave::Saved;
}

WsExitSave WsSaveOnExit(const wxString& path, const WorkspaceEntryList& list,
                        bool workspaceLoaded, bool mayCreate, wxString* error) {
    if (path.empty()) return WsExitSave::Skipped;
    if (!wxFileName::FileExists(path)) {
        if (!mayCreate) return WsExitSave::Missing;
        wxFileName file(path);
        // A bare file name has no folder part; making it absolute gives a folder to test and
        // create.
        file.MakeAbsolute();
        const wxString dir = file.GetPath();
        if (!dir.empty() && !wxFileName::DirExists(dir)) {
            wxLogNull quiet;
            if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
                if (error)
                    *error = wxString::Format("%s %s: %s", _("Cannot create the folder"), dir,
                                              wxSysErrorMsgStr(errno));
                return WsExitSave::Failed;
            }
        }
    } else {
        const WsExitSave obstacle = WsExitSaveObstacle(path, workspaceLoaded);
        // Saved means "no obstacle" here, not that anything has been written yet.
        if (obstacle != WsExitSave::Saved) return obstacle;
    }
    // The folder exists by now, as the writer requires. Any failure it meets becomes Failed, with
    // the reason in *error.
    return WsSaveIniFile(path, list, error) ? WsExitSave::Saved : WsExitSave::Failed;
}
