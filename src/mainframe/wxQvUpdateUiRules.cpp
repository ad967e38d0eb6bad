/*
 * Decides, from a snapshot of the frame's state, whether an item should be enabled or checked. A
 * caller fetches a row with RuleOf, passes its condition and the snapshot to Holds, and applies
 * the result itself; no window is touched here. The table is constant, so the answers depend on
 * the arguments alone. Rows are found by position, which ties the table's order to that of Slot.
 * Changing when an item is usable means editing its row; a new kind of condition also needs a case
 * in Holds.
 */
#include "mainframe/wxQvUpdateUi.h"

namespace updateui {

namespace {
// Write, Delete Data and the HTML dump need an image that is open, not a
// file name left over from an image that was closed: ImageReady.
const Rule kRules[] = {
    {Slot::MenuFileOpen, 1048, "menu Open", Cond::NoImage, Effect::Enable},
    {Slot::MenuFileClose, 1011, "menu Close", Cond::ImageOpen, Effect::Enable},
    {Slot::MenuFileRescan, 1015, "menu Rescan", Cond::ImageOpen, Effect::Enable},
    {Slot::LoadWorkspaceFile, 1017, "menu Load workspace", Cond::PassOn, Effect::Enable},
    {Slot::CreateNewWorkspace, 1025, "menu Create workspace", Cond::PassOn, Effect::Enable},
    {Slot::NoBackup, 1019, "menu No backups", Cond::Always, Effect::Enable},
    {Slot::KeepModDate, 1021, "menu Keep date", Cond::Always, Effect::Enable},
    {Slot::IgnMinorErrs, 1022, "menu Ignore minor errors", Cond::Always, Effect::Enable},
    {Slot::GpsUnitsDec, 1024, "menu GPS units", Cond::Always, Effect::Enable},
    {Slot::SortItems, 1033, "menu Sort metadata", Cond::Always, Effect::Enable},
    {Slot::CompositeTags, 1028, "menu Composite tags", Cond::Always, Effect::Enable},
    {Slot::ShowDups, 1029, "menu Show duplicates", Cond::Always, Effect::Enable},
    {Slot::TagsAsNmbrs, 1051, "menu Tags as numbers", Cond::Always, Effect::Enable},
    {Slot::PrefixTagId, 1034, "menu Tag id prefix", Cond::Always, Effect::Enable},
    {Slot::GrpByInstance, 1036, "menu Group by instance", Cond::Always, Effect::Enable},
    {Slot::ShowUnknowns, 1049, "menu Show unknown", Cond::Always, Effect::Enable},
    {Slot::MenuCleanup, 1057, "menu Cleanup", Cond::FileSelected, Effect::Enable},
    {Slot::IptcCharsetMenu, 0, "submenu IPTC Charset", Cond::Never, Effect::Enable},
    {Slot::GetCodedCharset, 1061, "menu Get IPTC charset", Cond::Never, Effect::Enable},
    {Slot::DelCodedCharset, 1067, "menu Delete IPTC charset", Cond::Never, Effect::Enable},
    {Slot::CreateHtmlFile, 1023, "menu HTML dump", Cond::ImageReady, Effect::Enable},
    {Slot::ChangeUiLanguage, 1047, "menu UI language", Cond::PassOn, Effect::Enable},
    {Slot::LogWindowShow, 1052, "menu Show log window", Cond::LogWanted, Effect::Check},
    {Slot::LogClear, 1027, "menu Clear log window", Cond::LogWanted, Effect::Enable},
    {Slot::Check4Update, 1053, "menu Check for updates", Cond::Never, Effect::Enable},
    {Slot::SetupKw, 1055, "menu Setup KW", Cond::Never, Effect::Enable},
    {Slot::RunUnitTests, 1056, "menu Run UTs", Cond::Never, Effect::Enable},
    {Slot::ToolFileOpen, 1048, "tool Open", Cond::NoImage, Effect::Enable},
    {Slot::ToolFileRescan, 1015, "tool Rescan", Cond::ImageOpen, Effect::Enable},
    {Slot::ToolFileClose, 5001, "tool Close", Cond::ImageOpen, Effect::Enable},
    {Slot::ToolDbConnect, 1040, "tool Connect DB", Cond::NoDb, Effect::Enable},
    {Slot::ToolDbDisconnect, 1038, "tool Disconnect DB", Cond::DbOpenIdle, Effect::Enable},
    {Slot::ToolNewDb, 1041, "tool New DB", Cond::NoDbIdle, Effect::Enable},
    {Slot::ToolDeleteDb, 1026, "tool Delete DB", Cond::NoDb, Effect::Enable},
    {Slot::ToolImportXml, 1045, "tool Import XML", Cond::DbOpenIdle, Effect::Enable},
    {Slot::ToolHelp, 5009, "tool Help", Cond::HelpOk, Effect::Enable},
    {Slot::PauseDataLoading, 1068, "tool Pause loading", Cond::Never, Effect::Enable},
    {Slot::StopDataLoading, 1044, "tool Stop loading", Cond::XmlLoading, Effect::Enable},
    {Slot::DataLoadingGauge, 0, "import gauge", Cond::XmlLoading, Effect::Enable},
    {Slot::ImageZoomIn, 1039, "tool Zoom in", Cond::ImageOpen, Effect::Enable},
    {Slot::ImageZoomOut, 1071, "tool Zoom out", Cond::ImageOpen, Effect::Enable},
    {Slot::ImageFitVertical, 1070, "tool Fit vertical", Cond::ImageOpen, Effect::Enable},
    {Slot::ImageFitHorizontal, 1010, "tool Fit horizontal", Cond::ImageOpen, Effect::Enable},
    {Slot::ImageRotateRight, 1059, "tool Rotate right", Cond::ImageOpen, Effect::Enable},
    {Slot::ImageRotateLeft, 1054, "tool Rotate left", Cond::ImageOpen, Effect::Enable},
    {Slot::WsWrite, 1006, "button Write", Cond::ImageReady, Effect::Enable},
    {Slot::BackupLabel, 0, "Cleanup page", Cond::ImageOpen, Effect::Enable},
    {Slot::CleanUpExecute, 1004, "button Delete Data", Cond::ImageReady, Effect::Enable},
    {Slot::TargetCurrentImage, 0, "check box Target current image", Cond::ImageOpen,
     Effect::Enable},
    {Slot::OverwriteOriginal, 0, "check box Overwrite original", Cond::Never, Effect::Enable},
};
// This checks the number of rows, not their order. A new slot must be inserted at the same
// position in the enum and in the table, or RuleOf returns a neighbour's rule.
static_assert(sizeof(kRules) / sizeof(kRules[0]) == static_cast<size_t>(Slot::Count),
              "one rule per slot");
}  // namespace

bool Holds(Cond cond, const FrameState& s) {
    switch (cond) {
        case Cond::PassOn: return true;
        case Cond::Always: return true;
        case Cond::Never: return false;
        case Cond::ImageOpen: return s.imageOpen;
        // The exact opposite of ImageOpen, so the Open items and the Close items are not enabled
        // at the same time.
        case Cond::NoImage: return !s.imageOpen;
        case Cond::FileSelected: return s.fileSelected;
        // With an image closed but its name remembered, imageOpen is false and fileSelected true:
        // this gives false and Delete Data is disabled, while FileSelected gives true and the
        // Cleanup menu item stays enabled.
        case Cond::ImageReady: return s.imageOpen && s.fileSelected;
        case Cond::DbOpen: return s.dbOpen;
        case Cond::NoDb: return !s.dbOpen;
        // During an import into an open database this is false, so the database cannot be
        // disconnected from the toolbar, nor a second import started, until xmlLoading is cleared.
        case Cond::DbOpenIdle: return s.dbOpen && !s.xmlLoading;
        case Cond::NoDbIdle: return !s.dbOpen && !s.xmlLoading;
        case Cond::XmlLoading: return s.xmlLoading;
        case Cond::HelpOk: return s.helpOk;
        case Cond::LogWanted: return s.logWanted;
    }
    // The switch has no default, so compilers that check enum switches can report a missing case.
    // A value outside the enumerators ends here and counts as not holding.
    return false;
}

// Uses the slot's number as the row index, without a range check: Slot::Count is not a valid
// argument, being one past the last row.
const Rule& RuleOf(Slot slot) { return kRules[static_cast<size_t>(slot)]; }

// `count` must not be null, as it is written unconditionally. The rows are static and stay valid
// for the whole run; the caller must not free them.
const Rule* Rules(size_t* count) {
    *count = sizeof(kRules) / sizeof(kRules[0]);
    return kRules;
}

// The frame compares this text and colour with what the label shows, so the same argument must
// give the same values each time.
BackupLine BackupLineFor(bool noBackupChecked) {
    if (noBackupChecked) return {"Caution: Not making backups", wxColour(255, 0, 0)};
    // The colour is parsed from the string at run time, so a typing error in it would give an
    // invalid colour, not a compile error.
    return {"Making backups", wxColour("rgb(0,0,250)")};
}

}  // namespace updateui
