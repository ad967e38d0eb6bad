// Stand-in bodies of MyFrame members whose real bodies belong to another
// subsystem. Each block is replaced piece by piece by its owner; until then
// a stand-in does nothing harmful (handlers pass their event on).
#include "mainframe/MyFrame.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

// ---- exiftool ----
// (all members have their bodies in src/exiftool/)

// ---- browser ----
// (real bodies in src/browser/)

// ---- metadata ----
void MyFrame::OnContextClearExiftoolOutput(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnMenuCreateHtmlFile(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnFilesListContextMenu(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuExif(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuXmp(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuIptc(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuAll(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuWorkspace(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnWsWriteMetadataToFile(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCleanUpRemoveAll(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCleanUpRemoveExif(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCleanUpRemoveXmp(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCleanUpExecute(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuExiftoolOutput(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuLogWindow(wxContextMenuEvent& event) { event.Skip(); }
void MyFrame::OnContextMenuDoSend(wxContextMenuEvent& event) { event.Skip(); }

// ---- workspace ----
void MyFrame::OnLoadWorkspaceFile(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCreateNewWorkspace(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnWorkspaceManager(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnWsManagerButton(wxCommandEvent& event) { event.Skip(); }

// ---- tagdb ----
wxDEFINE_EVENT(wxEVT_DATA_LOADING, wxThreadEvent);
wxDEFINE_EVENT(wxEVT_DATA_LOADING_CANCELLED, wxThreadEvent);

void MyFrame::SetInitialDbData() {}
bool MyFrame::OpenDb(const wxString& path) {
    wxLogDebug("tag database not available in this build: %s", path);
    m_bDbOpen = false;
    return false;
}
bool MyFrame::GetNumberRows(const wxString&, long&) { return false; }
void MyFrame::CloseDb() {
    m_pDb = nullptr;
    m_bDbOpen = false;
}
void MyFrame::OnXmlThreadUpdate(wxThreadEvent&) {}
void MyFrame::OnXmlThreadDone(wxThreadEvent&) {}
void MyFrame::OnDataLoading(wxThreadEvent&) {}
void MyFrame::OnDataLoadingCancelled(wxThreadEvent&) {}
void MyFrame::OnXmlLoadTimer(wxTimerEvent&) { m_xmlLoadTimer.Stop(); }
void MyFrame::OnDbConnect(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnDbDisconnect(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnDeleteDb(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnNewXml(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnImportXml(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnCreateNewDb(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnStopDataLoading(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnDbSearch(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnDbSearchCancel(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnDbTableChoice(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnTagListRightClick(wxListEvent& event) { event.Skip(); }

// ---- dialogs ----
void MyFrame::OnOpenOptionsDlg(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnAbout(wxCommandEvent& event) { event.Skip(); }

// ---- features ----
bool MyFrame::DoFindText() { return false; }
void MyFrame::FindNextHit() {}
void MyFrame::FindPrevHit() {}
void MyFrame::FindFirstInText(wxTextCtrl*, long) {}
void MyFrame::FindLastInText(wxTextCtrl*, long) {}
void MyFrame::SelectGridHit(wxPropertyGridManager*) {}
void MyFrame::OnStatusBarTimer(wxTimerEvent&) { m_statusTimer.Stop(); }
void MyFrame::OnMRUFile(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiMenuFileOpen(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiMenuFileClose(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiMenuFileRescan(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiLoadWorkspaceFile(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiCreateNewWorkspace(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiNoBackup(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnMenuNoBackup(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiKeepModDate(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnMenuKeepModDate(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiIgnMinorErrs(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiGpsUnitsDec(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiSortItems(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiCompositeTags(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiShowDups(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiTagsAsNmbrs(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiPrefixTagId(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiGrpByInstance(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiShowUnknowns(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnMenuXDefaultLang(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiMenuCleanup(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiIptcCharsetMenu(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiGetCodedCharset(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiDelCodedCharset(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiCreateHtmlFile(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiChangeUiLanguage(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnMenuLogWindowShow(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiLogWindowShow(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnMenuLogClear(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiLogClear(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiCheck4Update(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiSetupKw(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiRunUnitTests(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolFileOpen(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolFileRescan(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolFileClose(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolDbConnect(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolDbDisconnect(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolNewDb(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolDeleteDb(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolImportXml(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiToolHelp(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnSearch(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnSearchCancel(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnFindFirst(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiFindFirst(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiFindPrev(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnFindPrev(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnFindNext(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiFindNext(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiFindLast(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnFindLast(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnFindMatchCase(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiFindCounter(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiPauseDataLoading(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiStopDataLoading(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiDataLoadingGauge(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnDirTreeEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnFilesListEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnTagListEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageZoomIn(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageZoomOut(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageFitVertical(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageFitHorizontal(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageRotateRight(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiImageRotateLeft(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnImageWindowEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExifPageLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExifPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExifPropGridSelected(wxPropertyGridEvent& event) { event.Skip(); }
void MyFrame::OnExifPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnXmpPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnXmpPropGridSelected(wxPropertyGridEvent& event) { event.Skip(); }
void MyFrame::OnXmpPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnIptcPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnIptcPropGridSelected(wxPropertyGridEvent& event) { event.Skip(); }
void MyFrame::OnIptcPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnAllPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnAllPropGridSelected(wxPropertyGridEvent& event) { event.Skip(); }
void MyFrame::OnAllPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnWsPropGridSelected(wxPropertyGridEvent& event) { event.Skip(); }
void MyFrame::OnWsPropGridLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnWsPropGridEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiWsWrite(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiBackupLabel(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnCleanupPanelEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiCleanUpExecute(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnExiftoolOutputLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnExiftoolOutputEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiTargetCurrentImage(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnUpdateUiOverwriteOriginal(wxUpdateUIEvent& event) { event.Skip(); }
void MyFrame::OnLogNotebookPageChanged(wxAuiNotebookEvent& event) { event.Skip(); }
void MyFrame::OnLogWindowLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnLogWindowEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnTestArgsLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnTestLogLeftUp(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnTestLogEnter(wxMouseEvent& event) { event.Skip(); }
void MyFrame::OnTestRun(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnClearTestLog(wxCommandEvent& event) { event.Skip(); }
void MyFrame::OnClearTestDoSend(wxCommandEvent& event) { event.Skip(); }

