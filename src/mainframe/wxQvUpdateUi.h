// The update-UI rules of the main window as data: which condition of the
// frame's state enables (or checks) each menu item, tool and control. The
// MyFrame update-UI handlers look their rule up here and apply it.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>

namespace updateui {

// The frame's state that the rules read.
struct FrameState {
    bool imageOpen = false;     // an image is shown (m_bImageOpen)
    bool fileSelected = false;  // a file name is remembered (m_wsSelectedFileName)
    bool dbOpen = false;        // a tag database is open (m_bDbOpen)
    bool xmlLoading = false;    // an import runs (m_bXmlLoading)
    bool helpOk = false;        // help is ready (m_bHelpOk)
    bool logWanted = false;     // preference IE_LOG_WINDOW_WANTED (LogWindow/Wanted)
};

// The condition of one rule.
enum class Cond {
    PassOn,        // the handler leaves the item as it is
    Always,
    Never,
    ImageOpen,
    NoImage,
    FileSelected,
    ImageReady,    // an image is open and its file name is known
    DbOpen,
    NoDb,
    DbOpenIdle,    // a database is open and no import runs
    NoDbIdle,      // no database is open and no import runs
    XmlLoading,
    HelpOk,
    LogWanted,
};

// Whether `cond` holds in `state` (PassOn counts as true: the item keeps
// the enabled state it was made with).
bool Holds(Cond cond, const FrameState& state);

// One update-UI handler of the frame.
enum class Slot {
    MenuFileOpen, MenuFileClose, MenuFileRescan, LoadWorkspaceFile, CreateNewWorkspace,
    NoBackup, KeepModDate, IgnMinorErrs, GpsUnitsDec, SortItems, CompositeTags, ShowDups,
    TagsAsNmbrs, PrefixTagId, GrpByInstance, ShowUnknowns, MenuCleanup, IptcCharsetMenu,
    GetCodedCharset, DelCodedCharset, CreateHtmlFile, ChangeUiLanguage, LogWindowShow,
    LogClear, Check4Update, SetupKw, RunUnitTests, ToolFileOpen, ToolFileRescan,
    ToolFileClose, ToolDbConnect, ToolDbDisconnect, ToolNewDb, ToolDeleteDb, ToolImportXml,
    ToolHelp, PauseDataLoading, StopDataLoading, DataLoadingGauge, ImageZoomIn, ImageZoomOut,
    ImageFitVertical, ImageFitHorizontal, ImageRotateRight, ImageRotateLeft, WsWrite,
    BackupLabel, CleanUpExecute, TargetCurrentImage, OverwriteOriginal,
    Count
};

// What a rule sets.
enum class Effect { Enable, Check };

struct Rule {
    Slot slot;
    int id;            // command id of the item, or 0 for a control found by name
    const char* item;  // the item or control, for messages
    Cond cond;
    Effect effect;
};

// The rule of `slot`.
const Rule& RuleOf(Slot slot);

// Every rule, in the order of the form's slots.
const Rule* Rules(size_t* count);

// The Cleanup page's backup line for the state of "No backups".
struct BackupLine {
    wxString text;
    wxColour colour;
};
BackupLine BackupLineFor(bool noBackupChecked);

}  // namespace updateui
