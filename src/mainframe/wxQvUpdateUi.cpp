// The main frame's update-UI handlers and the check-menu handlers that store
// an option item's state in its preference. Each update-UI handler applies
// its rule from the table in wxQvUpdateUiRules.cpp.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "mainframe/wxQvUpdateUi.h"

using updateui::Slot;

namespace {
// Takes a fresh snapshot for each event that needs one; nothing is cached, so a changed field
// takes effect at the next update event.
updateui::FrameState StateOf(const MyFrame& f) {
    updateui::FrameState s;
    s.imageOpen = f.m_bImageOpen;
    s.fileSelected = !f.m_wsSelectedFileName.empty();
    s.dbOpen = f.m_bDbOpen;
    s.xmlLoading = f.m_bXmlLoading;
    s.helpOk = f.m_bHelpOk;
    // Read from the current preference value, not the frame, so the log window's tick and its
    // Clear item follow the same setting.
    s.logWanted = g_iniPrefs.data[IE_LOG_WINDOW_WANTED].dataCurrent.bVal;
    return s;
}

// Looks up the slot's rule, evaluates it on the frame's present state and answers the event. With
// no image open, MenuFileOpen (NoImage) gets Enable(true) and MenuFileClose (ImageOpen) gets
// Enable(false).
void Apply(wxUpdateUIEvent& event, Slot slot, const MyFrame& frame) {
    const updateui::Rule& rule = updateui::RuleOf(slot);
    // Must come before Holds, which answers true for PassOn and would enable the item. Skip() lets
    // other handlers see the event, and with neither Enable nor Check called the item's state
    // stays untouched here.
    if (rule.cond == updateui::Cond::PassOn) {
        event.Skip();
        return;
    }
    const bool on = updateui::Holds(rule.cond, StateOf(frame));
    // One event sets one property: a Check rule leaves the enabled state alone, an Enable rule
    // leaves the tick alone.
    if (rule.effect == updateui::Effect::Check)
        event.Check(on);
    else
        event.Enable(on);
}
}  // namespace

// The second argument replaces the lower-case slot after Slot::, so a misspelt slot fails to
// compile. Each handler also needs its declaration in MyFrame.
#define WXQV_UPDATE_UI(handler, slot) \
    void MyFrame::handler(wxUpdateUIEvent& event) { Apply(event, Slot::slot, *this); }

// Menu and tool have separate slots even when they share a command id, as MenuFileOpen and
// ToolFileOpen do with 1048. BackupLabel is left out of this list because its handler also updates
// the label.
WXQV_UPDATE_UI(OnUpdateUiMenuFileOpen, MenuFileOpen)
WXQV_UPDATE_UI(OnUpdateUiMenuFileClose, MenuFileClose)
WXQV_UPDATE_UI(OnUpdateUiMenuFileRescan, MenuFileRescan)
WXQV_UPDATE_UI(OnUpdateUiLoadWorkspaceFile, LoadWorkspaceFile)
WXQV_UPDATE_UI(OnUpdateUiCreateNewWorkspace, CreateNewWorkspace)
WXQV_UPDATE_UI(OnUpdateUiNoBackup, NoBackup)
WXQV_UPDATE_UI(OnUpdateUiKeepModDate, KeepModDate)
WXQV_UPDATE_UI(OnUpdateUiIgnMinorErrs, IgnMinorErrs)
WXQV_UPDATE_UI(OnUpdateUiGpsUnitsDec, GpsUnitsDec)
WXQV_UPDATE_UI(OnUpdateUiSortItems, SortItems)
WXQV_UPDATE_UI(OnUpdateUiCompositeTags, CompositeTags)
WXQV_UPDATE_UI(OnUpdateUiShowDups, ShowDups)
WXQV_UPDATE_UI(OnUpdateUiTagsAsNmbrs, TagsAsNmbrs)
WXQV_UPDATE_UI(OnUpdateUiPrefixTagId, PrefixTagId)
WXQV_UPDATE_UI(OnUpdateUiGrpByInstance, GrpByInstance)
WXQV_UPDATE_UI(OnUpdateUiShowUnknowns, ShowUnknowns)
WXQV_UPDATE_UI(OnUpdateUiMenuCleanup, MenuCleanup)
WXQV_UPDATE_UI(OnUpdateUiIptcCharsetMenu, IptcCharsetMenu)
WXQV_UPDATE_UI(OnUpdateUiGetCodedCharset, GetCodedCharset)
WXQV_UPDATE_UI(OnUpdateUiDelCodedCharset, DelCodedCharset)
WXQV_UPDATE_UI(OnUpdateUiCreateHtmlFile, CreateHtmlFile)
WXQV_UPDATE_UI(OnUpdateUiChangeUiLanguage, ChangeUiLanguage)
WXQV_UPDATE_UI(OnUpdateUiLogWindowShow, LogWindowShow)
WXQV_UPDATE_UI(OnUpdateUiLogClear, LogClear)
WXQV_UPDATE_UI(OnUpdateUiCheck4Update, Check4Update)
WXQV_UPDATE_UI(OnUpdateUiSetupKw, SetupKw)
WXQV_UPDATE_UI(OnUpdateUiRunUnitTests, RunUnitTests)
WXQV_UPDATE_UI(OnUpdateUiToolFileOpen, ToolFileOpen)
WXQV_UPDATE_UI(OnUpdateUiToolFileRescan, ToolFileRescan)
WXQV_UPDATE_UI(OnUpdateUiToolFileClose, ToolFileClose)
WXQV_UPDATE_UI(OnUpdateUiToolDbConnect, ToolDbConnect)
WXQV_UPDATE_UI(OnUpdateUiToolDbDisconnect, ToolDbDisconnect)
WXQV_UPDATE_UI(OnUpdateUiToolNewDb, ToolNewDb)
WXQV_UPDATE_UI(OnUpdateUiToolDeleteDb, ToolDeleteDb)
WXQV_UPDATE_UI(OnUpdateUiToolImportXml, ToolImportXml)
WXQV_UPDATE_UI(OnUpdateUiToolHelp, ToolHelp)
WXQV_UPDATE_UI(OnUpdateUiPauseDataLoading, PauseDataLoading)
WXQV_UPDATE_UI(OnUpdateUiStopDataLoading, StopDataLoading)
WXQV_UPDATE_UI(OnUpdateUiDataLoadingGauge, DataLoadingGauge)
WXQV_UPDATE_UI(OnUpdateUiImageZoomIn, ImageZoomIn)
WXQV_UPDATE_UI(OnUpdateUiImageZoomOut, ImageZoomOut)
WXQV_UPDATE_UI(OnUpdateUiImageFitVertical, ImageFitVertical)
WXQV_UPDATE_UI(OnUpdateUiImageFitHorizontal, ImageFitHorizontal)
WXQV_UPDATE_UI(OnUpdateUiImageRotateRight, ImageRotateRight)
WXQV_UPDATE_UI(OnUpdateUiImageRotateLeft, ImageRotateLeft)
WXQV_UPDATE_UI(OnUpdateUiWsWrite, WsWrite)
WXQV_UPDATE_UI(OnUpdateUiCleanUpExecute, CleanUpExecute)
WXQV_UPDATE_UI(OnUpdateUiTargetCurrentImage, TargetCurrentImage)
WXQV_UPDATE_UI(OnUpdateUiOverwriteOriginal, OverwriteOriginal)

#undef WXQV_UPDATE_UI

// The Cleanup page: its backup line follows "No backups", and the page is
// usable only while an image is open.
void MyFrame::OnUpdateUiBackupLabel(wxUpdateUIEvent& event) {
    // A null menu item counts as unchecked, which gives the "Making backups" line.
    const bool noBackup = m_menuItemNoBackup && m_menuItemNoBackup->IsChecked();
    const updateui::BackupLine line = updateui::BackupLineFor(noBackup);
    if (m_staticTextBackupLabel) {
        // Update-UI events recur in idle time, so text and colour are set only when they differ;
        // otherwise the label would be redrawn needlessly.
        if (m_staticTextBackupLabel->GetLabel() != line.text) m_staticTextBackupLabel->SetLabel(line.text);
        if (m_staticTextBackupLabel->GetForegroundColour() != line.colour)
            m_staticTextBackupLabel->SetForegroundColour(line.colour);
    }
    // The label is updated before this and whatever the rule says, so its text is current even
    // while the page is disabled.
    Apply(event, Slot::BackupLabel, *this);
}

// The check items store their new state in their preference at once.
void MyFrame::OnMenuNoBackup(wxCommandEvent& event) {
    // IsChecked() gives the state after the click, so it is stored as it comes, without inverting.
    g_iniPrefs.data[IE_OPTION_NO_BACKUP].dataCurrent.bVal = event.IsChecked();
}

void MyFrame::OnMenuKeepModDate(wxCommandEvent& event) {
    g_iniPrefs.data[IE_OPTION_KEEP_MOD_DATE].dataCurrent.bVal = event.IsChecked();
}

void MyFrame::OnMenuXDefaultLang(wxCommandEvent& event) {
    g_iniPrefs.data[IE_OPTION_X_DEFAULT].dataCurrent.bVal = event.IsChecked();
}
