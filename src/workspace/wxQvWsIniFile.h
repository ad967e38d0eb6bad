// Workspace INI files: reading a file into a list of workspace entries and
// writing a list back. Plain functions over paths and lists, so that tests
// and the main frame's thin members share one implementation.
#pragma once

#include "workspace/WorkspaceEntry.h"

#include <wx/string.h>

#include <functional>
#include <memory>

class wxFileConfig;

// Opens a workspace file the way every reader and writer does: the given
// application name, no vendor, `path` as the only (local) file, automatic
// detection of the text encoding, and values taken literally (no expansion
// of environment variables). Autosave is off, so destroying the object
// never writes the file. A file that does not exist reads as empty.
std::unique_ptr<wxFileConfig> WsOpenIniFile(const wxString& appName, const wxString& path);

// Reads the workspace file at `path` and appends its entries to `list`, in
// the numeric order of the subgroups of "/Workspace" ("0", "1", ...).
// Subgroups missing from the numbering are skipped (no blank entry, and the
// groups behind the gap are read); subgroups whose names are not numbers are
// ignored. A key that is missing or unreadable raises an assertion ("bOK")
// and takes its default. An entry with an empty or invalid type (judged by
// isValidType) shows an "Error" box, stops the reading and gives null; the
// entries appended before it stay. A file that exists but cannot be read
// shows an "Error" box and gives null without touching the list.
// Otherwise returns the opened object (see WsOpenIniFile), owned by the caller.
std::unique_ptr<wxFileConfig> WsLoadIniFile(
    const wxString& appName, const wxString& path, WorkspaceEntryList& list,
    const std::function<bool(const wxString&)>& isValidType =
        [](const wxString& t) { return WsIsValidType(t); });

// Writes `list` as the whole content of the workspace file at `path`
// (anything the file held before is replaced): one group "Workspace/i" per
// entry (i from 0 in list order) with the twelve keys in their fixed order,
// flags as 1 or 0, MaxLen as a decimal integer, in UTF-8. The text goes to a new
// temporary file in the same folder, which is flushed and then renamed over
// the target, so a failed save leaves the old file as it was. The folder
// must exist. A file that may not be changed (see platform::FileIsReadOnly)
// is never replaced. Returns success; on failure *error (if given) says why.
bool WsSaveIniFile(const wxString& path, const WorkspaceEntryList& list,
                   wxString* error = nullptr);

// What the save at exit did.
enum class WsExitSave {
    Saved,    // the list was written to the file
    Skipped,    // nothing written: no path
    NotLoaded,  // nothing written: the file exists but no workspace was loaded from it
    ReadOnly,   // nothing written: the file may not be changed
    Failed,     // the write failed; the old file (if any) is unchanged
    Missing,    // no file at the path, and none may be created: nothing written
};

// What keeps the save at exit from writing the existing file at `path`:
// NotLoaded when no workspace was loaded from it (`workspaceLoaded`),
// ReadOnly when it may not be changed, Saved when nothing does (the write
// may still fail). A path without a file gives Saved as well.
WsExitSave WsExitSaveObstacle(const wxString& path, bool workspaceLoaded);

// What a text about changes that cannot go into the workspace file does.
enum class WsUnsavedText {
    Told,        // after the end: they were not saved
    AskExit,     // before the end: exit without them?
    AskReplace,  // before another workspace takes the place of this one: go on without them?
};

// The translated text that says why the changes to the workspace cannot go
// into the file at `path`: `why` is NotLoaded or ReadOnly (anything else
// counts as ReadOnly).
wxString WsUnsavedChangesText(WsExitSave why, const wxString& path, WsUnsavedText kind);

// The save at exit of the workspace file in use. When no file exists at
// `path`, it is created (with its folder if needed) only when `mayCreate`
// says so (a first run records the default path of a file that never
// existed); otherwise the result is Missing and nothing is written or
// created, so a workspace on a removed disk or a renamed file is never
// replaced by another. When the file exists, it is written only if a
// workspace was loaded from it (`workspaceLoaded`), so that a file whose
// reading failed is never overwritten with a partial list, and only if it
// may be changed. An empty path is skipped. On failure *error (if given)
// says why.
WsExitSave WsSaveOnExit(const wxString& path, const WorkspaceEntryList& list,
                        bool workspaceLoaded, bool mayCreate, wxString* error = nullptr);
