// The main window: the generated form plus the state that every subsystem
// shares while the program runs (the ExifTool child and its streams, the
// tag database, the find bar, timers, start-up bookkeeping). Handlers and
// operations of each subsystem are members of MyFrame, declared below in
// that subsystem's section; their bodies live in the subsystem's own files.
//
// Other texts spell some members differently; here the names are:
//   m_wsListedDir -> m_wsListedFolder, m_imageListFiles / m_imageList16 ->
//   m_imageList, m_kwRootItem -> m_keywordsRootItem, m_wsFindText ->
//   m_findText, m_bFindMatchCase -> m_bMatchCase, m_pFindGrid -> m_findGrid,
//   m_findGridHits -> m_gridHits, m_iFindIndex -> m_findIndex,
//   m_tagListRightClickItem -> m_tagListItem, m_bTipsFileFound ->
//   m_bTipsFileExists, m_gaugeDbLoad -> m_gaugeDataLoading, m_choiceDbTable
//   -> m_choiceTagTable, m_checkRemoveAll.. -> m_checkBoxRemoveAll..,
//   m_staticBackupLabel -> m_staticTextBackupLabel, m_buttonDeleteData ->
//   m_buttonCleanupExecute, m_panelImage -> m_panelThumbnail.
#pragma once

#include "browser/ImageDecoder.h"
#include "mainframe/MyFrameBase.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/html/helpctrl.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/treelist.h>
#include <wx/vector.h>

#include <string>
#include <vector>

#if __has_include("workspace/WorkspaceEntry.h")
#include "workspace/WorkspaceEntry.h"
#endif

class MyFrame;
class EtChannel;
class MyXmlWorkerThread;
struct EtRunResult;
class wxFileConfig;
class wxHelpProvider;
class wxLocale;
class wxSQLite3Database;

// ---- tagdb ----
// What the import thread is given: the frame that receives its events, the
// database file and the XML tag-list file.
struct XmlThreadParams {
    MyFrame* owner = nullptr;
    wxString dbPath;
    wxString xmlPath;
};

// The frame's second base: the same three fields, never filled or read (the
// import travels in MyFrame::m_xmlThreadParams).
struct DBInterfaceData {
    MyFrame* owner = nullptr;
    wxString dbPath;
    wxString xmlPath;
};

// The import's own event types (wxThreadEvent objects, any id).
wxDECLARE_EVENT(wxEVT_DATA_LOADING, wxThreadEvent);
wxDECLARE_EVENT(wxEVT_DATA_LOADING_CANCELLED, wxThreadEvent);

// Ids of the import's thread events and of the two frame timers.
enum : int {
    ID_XML_LOAD_TIMER = 6000,
    ID_STATUS_TIMER = 6001,
    ID_XML_THREAD_UPDATE = 6002,
    ID_XML_THREAD_DONE = 6003,
    ID_DEFERRED_CLOSE_TIMER = 6004,
};

class MyFrame : public MyFrameBase, public DBInterfaceData {
public:
    // ---- mainframe ----
    // Builds the window around the running stay-open ExifTool child
    // (`process`, not null) and keeps `locale` (the application's). The
    // start command text is not used. Called once by MyApp::OnInit.
    MyFrame(wxWindow* parent, const wxString& startCommand, wxProcess* process,
            wxLocale* locale);
    // Saves the workspace when modified, stores geometry, layout, pages,
    // widths, flags and switches in the preferences, ends the child, waits
    // for a running import and closes the tag database.
    ~MyFrame() override;

    // Deferred start-up, on every idle event: the 4th runs SetInitialData and
    // the database reconnection, the 5th the tip, the 7th the update check.
    // Asks for more idle events until the 7th has run.
    void OnStartupIdle(wxIdleEvent& event);
    // The preference-driven set-up of the 4th idle event (preferences read).
    void SetInitialData();
    // Title := application, purpose and version, plus "  -  name" when
    // `name` is not empty. Does nothing while the title is empty.
    void UpdateTitle(wxString name);

    // ---- closing while work is under way ----
    // Work that may run a nested event loop (a yield, a box, a one-shot
    // run) holds a FrameWork for its length. A close, an Exit or a session
    // end that arrives meanwhile is carried out once all of it has
    // returned, so nothing runs on a frame that is being destroyed.
    class FrameWork {
    public:
        explicit FrameWork(MyFrame& frame) : m_frame(frame) { ++m_frame.m_workDepth; }
        ~FrameWork() { --m_frame.m_workDepth; }
        FrameWork(const FrameWork&) = delete;
        FrameWork& operator=(const FrameWork&) = delete;

    private:
        MyFrame& m_frame;
    };
    // True when a close can be carried out now: no work under way, no
    // message box open, and no event handler running but the one asking.
    bool CanCloseNow() const;
    // The fit the pressed fit tool names ("ImageFit"/"Vertical" first), or
    // none.
    ImageFit PressedFit() const;
    // Fits the shown image as the pressed fit tool says (height or width);
    // false, changing nothing, when neither is pressed.
    bool ApplyPressedFit();

    // True once a close (or Exit) waits for the work to return.
    bool ClosePending() const { return m_closePending; }

    wxString m_defaultPerspective;  // pane layout as built (set by MyApp::OnInit)
    // Sizes the docks of the layout as built to the frame: the metadata pane
    // a third of its width, the folder tree and the file list room for their
    // columns. Called by MyApp::OnInit before it keeps the built layout.
    void SizeBuiltLayout();
    int m_idleCount = 0;            // idle events seen, saturating at 10
    bool m_bStarted = false;        // the 4th-idle-event work has run
    wxLocale* m_pLocale = nullptr;  // the application's locale
    wxImageList* m_imageList = nullptr;  // owned; 0 up chevron, 1 down chevron

    // ---- exiftool ----
    // Sends whole argument lines (each ending in "\n") to the child in one
    // write; echoes them to `echo` when the log verbosity is above 4.
    void SendToExiftool(const wxString& text, wxTextCtrl* echo);
    // Reads and drops whatever both output pipes hold without waiting.
    void DrainExiftoolStreams();
    // Fills `lines` from `stream` up to `marker` (standard-output rules when
    // `stdoutMode`); returns true.
    bool ReadStreamLines(wxArrayString& lines, wxInputStream* stream, const wxString& marker,
                         bool stdoutMode);
    // The metadata query of one image: fills the pages and the log.
    // `listJoin` is the text ExifTool joins the items of a list with ("-sep";
    // none when empty): the pages split lists where it stands.
    void QueryImageMetadata(const wxString& file, const wxString& listJoin);
    // List request (one argument per element) and text request (lines in
    // one text); fill `out` and `err` with the answer's lines.
    void RunExiftoolDirectGetStreams(const wxArrayString& args, wxArrayString& out,
                                     wxArrayString& err);
    void RunExiftoolDirectGetStreams(const wxString& args, wxArrayString& out,
                                     wxArrayString& err);
    // Piped request: what the child writes goes to the two text controls.
    void RunExiftoolDirectPipeOutStreams(const wxArrayString& args, wxTextCtrl* errCtrl,
                                         wxTextCtrl* outCtrl);
    // Appends to `ctrl` what `stream` can give without waiting.
    void PipeStreamToTextCtrl(wxTextCtrl* ctrl, wxInputStream* stream);
    // One-shot runs. RunExiftool hands what the run gave to `result` when
    // it is not null (exit code -1 when ExifTool did not run).
    void RunExiftool(const wxString& file, const wxString& args, wxTextCtrl* out,
                     EtRunResult* result = nullptr);
    void RunExiftoolDirect(const wxString& file, const wxString& args, wxArrayString& out,
                           wxArrayString& err);
    void ShowExiftoolOutput(const wxString& command, const wxArrayString& lines,
                            const wxString& title, wxTextCtrl* ctrl);
    void ShowExiftoolOutputClean(const wxArrayString& lines, wxTextCtrl* ctrl);
    // Check items of "ET Options" from the preferences, and back.
    void SetExiftoolOptionItems();
    void SaveExiftoolOptionItems();
    // The selected file has an IPTC coded-character-set tag.
    bool IsCodedCharsetPresent();
    // The child's end: forgets the process and its streams (no dangling
    // pointer) and passes the event on, so the toolkit deletes the object.
    void OnExiftoolProcessEnd(wxProcessEvent& event);
    // The stay-open child for the next request. One that has ended (killed,
    // crashed) is replaced by a new one, which is logged; when that cannot
    // be started the user is told by a box (once until a start succeeds)
    // and the result is null. Null also when no ExifTool path is set.
    EtChannel* ExiftoolForRequest();
    // After a request passed its time-out: the child counts as hung. It is
    // killed and forgotten (the next request starts a new one), and the
    // user is told once by a box.
    void EndHungExiftool();
    // Drops the frame's and the application's pointers to the child; the
    // child object deletes itself once its end is reported.
    void ForgetExiftoolChild();
    // Makes `process` the frame's stay-open child: its streams, and the
    // frame as the next handler of its end event.
    void AttachExiftoolChild(wxProcess* process);
    // For a window that was never shown, when the start-up ends without
    // it: destroys it (at the next idle time) keeping nothing of its state,
    // and the application no longer counts it as its main window.
    void Discard();
    bool m_bDiscarded = false;  // set by Discard: the destructor stores nothing

    wxProcess* m_pEtProcess = nullptr;          // the stay-open child, null once forgotten
    wxOutputStream* m_pEtOutputStream = nullptr; // its standard input
    wxInputStream* m_pEtInputStream = nullptr;   // its standard output
    wxInputStream* m_pEtErrorStream = nullptr;   // its standard error

    void OnMenuSortMetadata(wxCommandEvent& event) override;
    void OnMenuShowDuplicates(wxCommandEvent& event) override;
    void OnMenuCleanup(wxCommandEvent& event) override;
    void OnMenuGetCodedCharset(wxCommandEvent& event) override;
    void OnMenuDelCodedCharset(wxCommandEvent& event) override;
    void OnMenuClearExiftoolOutput(wxCommandEvent& event) override;
    void OnExiftoolExecute(wxCommandEvent& event) override;

    // ---- browser ----
    void OpenImageFile(const wxString& path);
    void LoadImageFile(const wxString& path);
    void ReloadCurrentImage();
    void SetupFilesListColumns();
    void RestoreFilesListColumnWidths();
    void SaveFilesListColumnWidths();
    void DisplayDirContent(wxString folder);
    // Opens the image of a clicked row, keeping the metadata notebooks' pages.
    void SelectImageFile(const wxString& path);
    // Lists the folder of `path` and selects the row of its file, found by
    // exact name (the selection opens it as a click does); none when absent.
    // True when the selection loaded the file (within the call).
    bool ListAndSelectFile(const wxString& path);
    // Closes the image: view, metadata pages, row selection, selected name.
    void ClearImageAndMetadata();
    // Shows a file in the image view (PDF, WEBP and MIE are only marked open).
    void DisplayImage(const wxString& path);
    // The same, with the fit the view applies to the picture when it has
    // been decoded in the background (the call returns at once).
    void ShowImageFile(const wxString& path, ImageFit fit);
    // Loads the file of the selected row when it is the one last selected.
    void LoadSelectedRow();
    // Lists an existing folder and makes it the status text and last place.
    void ShowDirectory(const wxString& folder);
    // Header image of one column; -1 removes it.
    void SetFilesColumnImage(int column, int image);
    // The shared file chooser; kinds 0..4 pick the start place and the
    // preference that remembers the choice. True with `path` set on OK.
    bool GetSpecialFileFromUser(wxString& path, const wxString& wildcard, int kind, bool open);

    bool m_bImageOpen = false;       // an image is shown in the image view
    bool m_bMovingRowSelection = false;  // a sort moves the selected row: no row events
    // The file of the row selected last, not yet loaded (LoadSelectedRow is
    // on its way while it is not empty).
    wxString m_pendingRowPath;
    wxString m_wsSelectedFileName;   // full path of the selected image, or empty
    wxString m_wsListedFolder;       // folder shown in the file list
    bool m_bFitVertical = false;     // from ImageFit/Vertical at construction
    bool m_bFitHorizontal = false;   // from ImageFit/Horizontal at construction

    void OnMenuFileOpen(wxCommandEvent& event) override;
    void OnMenuFileClose(wxCommandEvent& event) override;
    void OnMenuFileRescan(wxCommandEvent& event) override;
    void OnDirTreeSelChanged(wxTreeEvent& event) override;
    void OnDirTreeItemActivated(wxTreeEvent& event) override;
    void OnDirTreeSelChanging(wxTreeEvent& event) override;
    void OnFilesListSize(wxSizeEvent& event) override;
    void OnFilesListItemSelected(wxListEvent& event) override;
    void OnFilesListItemDeselected(wxListEvent& event) override;
    void OnFilesColHeaderClick(wxListEvent& event) override;
    void OnFilesListItemActivated(wxListEvent& event) override;
    void OnImageZoomIn(wxCommandEvent& event) override;
    void OnImageZoomOut(wxCommandEvent& event) override;
    void OnImageFitVertical(wxCommandEvent& event) override;
    void OnImageFitHorizontal(wxCommandEvent& event) override;
    void OnImageRotateRight(wxCommandEvent& event) override;
    void OnImageRotateLeft(wxCommandEvent& event) override;
    void OnImageWindowSize(wxSizeEvent& event) override;

    // ---- metadata ----
    void ShowExiftoolOutputInExifPropGrid(wxArrayString& lines);
    void ShowExiftoolOutputInXmpPropGrid(wxArrayString& lines);
    void ShowExiftoolOutputInIptcPropGrid(wxArrayString& lines);
    void ShowExiftoolOutputInAllPropGrid(wxArrayString& lines);
    void ShowExiftoolOutputInWsPropGrid(wxArrayString& lines);
    // Grid search of the find bar; true when anything was found.
    bool DoFindInPropGrid();
    // Context menus: the items' handlers (bound only while a menu is shown).
    void OnContextClearExiftoolOutput(wxCommandEvent& event);
    void OnContext2WorkspaceAll(wxCommandEvent& event);
    void OnContext2ClipboardAll(wxCommandEvent& event);
    void OnContext2WorkspaceExif(wxCommandEvent& event);
    void OnContextVal2ClipboardExif(wxCommandEvent& event);
    void OnContext2WorkspaceXmp(wxCommandEvent& event);
    void OnContextValue2ClipboardXmp(wxCommandEvent& event);
    void OnContext2WorkspaceIptc(wxCommandEvent& event);
    void OnContextValue2ClipboardIptc(wxCommandEvent& event);
    void OnContextWorkspaceFillInDefault(wxCommandEvent& event);
    void OnContextWorkspaceRemoveTag(wxCommandEvent& event);
    void OnContextWorkspaceCopy2Clipboard(wxCommandEvent& event);
    void OnContextCopyLogOut(wxCommandEvent& event);
    void OnContextClearLogWindow(wxCommandEvent& event);
    void OnContextClearDoSend(wxCommandEvent& event);
    void OnContextCopyPath(wxCommandEvent& event);
    // The file list's menu at `at` (frame client coordinates).
    void ShowFilesListContextMenu(const wxPoint& at);
    // When a workspace entry has `name` as its DisplayName and no group:
    // says so in the status bar, beeps, shows it in a box when `box` (and
    // not audio-only), and returns true.
    bool ReportTagInWorkspace(const wxString& name, bool box);
    long m_lFilesContextRow = -1;  // the file-list row under the last context menu
    // Removes every page of `mgr` and clears its grid; drops the find bar's
    // grid hits first, since they point into the grids.
    void ClearPropGridManager(wxPropertyGridManager* mgr);
    // One answer line as a row under `category` of the page's current page;
    // null when the line yields no row.
    wxPGProperty* AddAllProperty(wxPGProperty* category, wxString line, wxString group);
    wxPGProperty* AddExifProperty(wxPGProperty* category, wxString line, wxString group);
    wxPGProperty* AddIptcProperty(wxPGProperty* category, wxString line, wxString group);
    wxPGProperty* AddXmpProperty(wxPGProperty* category, wxString line, wxString group);
    // Lookups on g_workspaceEntries (first match; exact code units).
    bool GetWorkspaceEntry(wxString displayName, WorkspaceEntry* entry);
    bool RemoveWorkspaceEntry(wxString displayName);
    bool FindWorkspaceEntry(wxString tagName, wxString groupName, wxString* displayName,
                            wxString* hint);
    bool IsValidWorkspaceType(wxString typeName);

    wxPropertyGridPage* m_pgPageExif = nullptr;
    wxPropertyGridPage* m_pgPageXmp = nullptr;
    wxPropertyGridPage* m_pgPageIptc = nullptr;
    wxPropertyGridPage* m_pgPageAll = nullptr;
    wxPropertyGridPage* m_pgPageWorkspace = nullptr;
    wxPGProperty* m_pWsContextProperty = nullptr;  // under the Workspace context menu
    int m_iDupsCount = 0;                          // "-Dups%d" counter

    // Runs ExifTool once with the argument file `argsPath` on `image`; fills
    // `out` and `err` and `command` (when not null) with the command as
    // logged. Returns the exit code, -1 when ExifTool did not run.
    long RunExiftoolWriteToImage(const wxString& image, const wxString& argsPath, wxArrayString& out,
                                 wxArrayString& err, wxString* command = nullptr);
    // Logs the lines of one stream ("output" or "errors") of `command`.
    void ShowExiftoolOutputInLog(const wxString& command, const wxArrayString& lines,
                                 const wxString& stream);
    // The eighteen boxes of the Cleanup page, in page order.
    std::vector<wxCheckBox*> CleanupCheckBoxes();
    // Sets the eight XMP group boxes of the Cleanup page.
    void SetCleanUpXmpBoxes(bool state);
    // After a run that changed the file at `path`: loads it again when
    // `reload`, lists its folder and selects its row, found by exact name;
    // the notebooks' pages stay as they were. The selection loads it once
    // more and empties the log and ExifTool output panes.
    void ReselectChangedImage(const wxString& path, bool reload);
    // Puts a run's report back after the reselect emptied the panes: each
    // of `logLines` into the log, `output` at the end of the output pane.
    void RestoreRunReport(const wxArrayString& logLines, const wxString& output);
    // A change of a file failed: logs `text` and shows it in an error box,
    // or only beeps when errors are audio-only (IE_ERROR_FEEDBACK_AUDIO_ONLY).
    void ReportChangeFailure(const wxString& text);

    void OnMenuCreateHtmlFile(wxCommandEvent& event) override;
    void OnFilesListContextMenu(wxContextMenuEvent& event) override;
    void OnExifPropGridSize(wxSizeEvent& event) override;
    void OnContextMenuExif(wxContextMenuEvent& event) override;
    void OnXmpPropGridHighlighted(wxPropertyGridEvent& event) override;
    void OnContextMenuXmp(wxContextMenuEvent& event) override;
    void OnContextMenuIptc(wxContextMenuEvent& event) override;
    void OnContextMenuAll(wxContextMenuEvent& event) override;
    void OnContextMenuWorkspace(wxContextMenuEvent& event) override;
    void OnWsWriteMetadataToFile(wxCommandEvent& event) override;
    void OnCleanUpRemoveAll(wxCommandEvent& event) override;
    void OnCleanUpRemoveExif(wxCommandEvent& event) override;
    void OnCleanUpRemoveXmp(wxCommandEvent& event) override;
    void OnCleanUpExecute(wxCommandEvent& event) override;
    void OnContextMenuExiftoolOutput(wxContextMenuEvent& event) override;
    void OnContextMenuLogWindow(wxContextMenuEvent& event) override;
    void OnContextMenuDoSend(wxContextMenuEvent& event) override;

    // ---- workspace ----
    void SetUpKeywordsTree();
    // Loads a workspace file into g_workspaceEntries and the Workspace page;
    // null when the file is missing.
    wxFileConfig* RestoreWorkspaceConfig(const wxString& path);
    void SaveWorkspaceOnExit(const wxString& path, bool release);
    // Before the window closes with workspace changes that the save at exit
    // will not write (the file in use failed to load, or is read-only):
    // asks whether to end without them. True to go on (also when nothing is
    // lost, or at the end of the session), false to stay open.
    bool MayDropUnsavableWorkspaceChanges();
    void ClearWorkspaceEntries();
    void OnKeywordsTreeContextClick(wxTreeListEvent& event);
    // Appends the entries of a workspace file to g_workspaceEntries; returns
    // the file's configuration object, or null after a reported error or
    // when `release` is set.
    wxFileConfig* LoadWorkspaceIni(wxString path, bool release);
    // Writes g_workspaceEntries as the whole file; false after an error box.
    bool SaveWorkspaceIni(wxString path);
    // Clears the Workspace page and rebuilds its rows from g_workspaceEntries.
    void UpdateMainWorkspace();
    // Appends the row of one non-separator entry to `page`.
    void AddWorkspaceProperty(wxPropertyGridPage* page, const WorkspaceEntry& entry);
    // Resets every value of the Workspace page and deletes its child rows.
    void ClearWorkspaceGridValues();
    // Forgets find hits and the context row that point to `prop` (about to go).
    void DropWorkspaceRowPointers(wxPGProperty* prop);

    std::vector<std::string> m_workspaceTypes;     // the ten entry type names
    wxFileConfig* m_pEtWorkspaceConfig = nullptr;  // loaded workspace file, or null
    bool m_bWorkspaceModified = false;
    bool m_bWorkspaceLossAccepted = false;  // the user chose to end without unsavable changes
    // The default workspace path when this run recorded it for the first
    // time and no file was there (else empty): only that file may be
    // created at exit.
    wxString m_wsNewWorkspaceFile;
    wxTreeListItem m_keywordsRootItem;
    wxTreeListItem m_keywordsLastItem;

    // Opens the Workspace Manager with the Add editor prefilled for a tag
    // of a metadata row (its name "group:tag"); the value and its type
    // name are not used. After OK with a change the page is rebuilt.
    void AddTagToWorkspace(wxString tagName, wxString value, wxString typeName);
    // The Workspace Manager for a new workspace that goes to `path`: it
    // starts empty; OK writes the new list there and makes it the
    // workspace in use, Cancel brings the old list back.
    void OpenWorkspaceManager(wxString path);
    // "Show details" of the Workspace page's context menu.
    void OnContextWorkspaceShowDetails(wxCommandEvent& event);

    void OnLoadWorkspaceFile(wxCommandEvent& event) override;
    void OnCreateNewWorkspace(wxCommandEvent& event) override;
    void OnReloadKeywordsTree(wxCommandEvent& event) override;
    void OnWorkspaceManager(wxCommandEvent& event) override;
    void OnWsManagerButton(wxCommandEvent& event) override;

    // ---- tagdb ----
    // Connection. OpenDb: connects `path` (creates it only when
    // `createIfMissing`; a missing file is otherwise left alone, result
    // true); false after a reported database error, never connected then.
    bool OpenDb(const wxString& path, bool createIfMissing = false);
    // Closes the connection, empties the tag list and the labels.
    void CloseDb();
    // The database chooser; `path` changes only when it returns true.
    bool ChooseFile(wxString& path, const wxString& wildcard, const wxString& title, bool open);
    // Shows the database that is open now on the "ET DB" page and in status
    // field 3: its path, the row count of the table the table choice names
    // and its file name; all three empty when none is open. Call it after
    // anything that changes which database is open or what it holds.
    void ShowOpenDb();

    // Schema: drops and re-creates the five tables on m_pDb (true always;
    // each builder reports its own failure and returns false).
    bool CreateDbTables(const wxString& path);
    bool AddVersionTable2Db(wxSQLite3Database* db);
    bool AddTagsTable2Db(wxSQLite3Database* db);
    bool AddGroup0Table2Db(wxSQLite3Database* db);
    bool AddGroup1Table2Db(wxSQLite3Database* db);
    bool AddGroup2Table2Db(wxSQLite3Database* db);

    // Lookups and counts on m_pDb: false after a reported database error
    // (counts: also without a connection, silently); outputs are written
    // only on success (a name only when its row exists).
    bool GetGroup0Name(int id, wxString& name);
    bool GetGroup1Name(int id, wxString& name);
    bool GetGroup2Name(int id, wxString& name);
    bool GetNumberRows(const wxString& table, long& count);
    bool GetNumberItemsInTable(const wxString& table, long& count);

    // Tag lists (the page's and the entry editors'): the ten columns, the
    // page list's widths from TagList/ColWidths, and the row adders.
    void SetupTagListColumns(wxListCtrl* list);
    void ApplyTagListColumnWidths();
    void SetInitialDbData();
    // Adds a tag row at `row`, looking its group names up by id.
    void AddRowToTagListControl(wxListCtrl* list, long row, const wxString& name,
                                const wxString& type, const wxString& flags,
                                const wxString& writable, int group0Id, int group1Id,
                                int group2Id);
    void AddGroup0RowToTagList(wxListCtrl* list, long row, const wxString& name);
    void AddGroup1RowToTagList(wxListCtrl* list, long row, const wxString& name);
    void AddGroup2RowToTagList(wxListCtrl* list, long row, const wxString& name);

    // Clipboard copies of row `row` of `list`.
    void ContextCopyTagAll(wxListCtrl* list, long row);
    void ContextCopyTagGroup(wxListCtrl* list, long row);
    void ContextCopyTagName(wxListCtrl* list, long row);
    void OnContextCopyTagAll(wxCommandEvent& event);
    void OnContextCopyTagGroup(wxCommandEvent& event);
    void OnContextCopyTagName(wxCommandEvent& event);

    // Searches: fill `list` (emptied first) with what matches `text`; true
    // when the query returned a row, false for none or a reported error.
    void DisplayDbSearchResult(wxListCtrl* list);
    bool SearchNDisplayGroup0(wxString text, wxListCtrl* list);
    bool SearchNDisplayGroup1(wxString text, wxListCtrl* list);
    bool SearchNDisplayGroup2(wxString text, wxListCtrl* list);
    bool SearchNDisplayTags(wxString text, wxListCtrl* list);

    // XML tag list and its import.
    bool GenerateXmlFile(const wxString& target);
    void EtgDbXmlLoadThread();
    void OnXmlThreadUpdate(wxThreadEvent& event);
    void OnXmlThreadDone(wxThreadEvent& event);
    void OnDataLoading(wxThreadEvent& event);
    void OnDataLoadingCancelled(wxThreadEvent& event);
    void OnXmlLoadTimer(wxTimerEvent& event);

    wxSQLite3Database* m_pDb = nullptr;
    bool m_bDbOpen = false;
    wxString m_wsOpenDbPath;           // the file of m_pDb; empty while none is open
    MyXmlWorkerThread* m_pXmlThread = nullptr;
    bool m_bXmlLoading = false;
    bool m_bXmlWorkerAlive = false;    // an import worker exists; guarded by MyApp::m_csXmlThread
    bool m_bCancelXmlLoading = false;  // guarded by m_csXmlLoading
    wxCriticalSection m_csXmlLoading;
    wxString m_wsXmlFile;
    wxListItem m_tagListItem;          // row under the last right click
    wxTimer m_xmlLoadTimer;            // id 6000
    XmlThreadParams m_xmlThreadParams;
    wxString m_searchText;             // the last search text

    void OnDbConnect(wxCommandEvent& event) override;
    void OnDbDisconnect(wxCommandEvent& event) override;
    void OnDeleteDb(wxCommandEvent& event) override;
    void OnNewXml(wxCommandEvent& event) override;
    void OnImportXml(wxCommandEvent& event) override;
    void OnCreateNewDb(wxCommandEvent& event) override;
    void OnStopDataLoading(wxCommandEvent& event) override;
    void OnDbSearch(wxCommandEvent& event) override;
    void OnDbSearchCancel(wxCommandEvent& event) override;
    void OnDbTableChoice(wxCommandEvent& event) override;
    void OnTagListRightClick(wxListEvent& event) override;

    // ---- dialogs ----
    // Options dialog: edits a copy of the preferences; after OK applies them.
    void OnOpenOptionsDlg(wxCommandEvent& event) override;
    // After OK in the Options dialog: shows the Workspace page in the new
    // colours. Unsaved workspace edits (or a workspace without its file) are
    // rebuilt from the list in memory; only an unmodified workspace is
    // read again from its file.
    void ApplyOptionsToWorkspace();
    void OnAbout(wxCommandEvent& event) override;

    // ---- features ----
    // Find bar, log pane, recent images, update-UI rules, pane focus, status
    // timer and the Test page.
    bool DoFindText();
    void FindNextHit();
    void FindPrevHit();
    void FindFirstInText(wxTextCtrl* ctrl, long length);
    void FindLastInText(wxTextCtrl* ctrl, long length);
    void SelectGridHit(wxPropertyGridManager* grid);
    void OnStatusBarTimer(wxTimerEvent& event);
    void OnMRUFile(wxCommandEvent& event);
    // Empties both find-bar hit lists (m_gridHits, m_textHits). Call it
    // before any property page is cleared or rebuilt, so no hit outlives
    // the property it points to.
    void ClearFindHits();
    // Tool 1065 shows m_bMatchCase (so the stored preference shows from
    // the start).
    void OnUpdateUiFindMatchCase(wxUpdateUIEvent& event) override;

    wxString m_findText;
    bool m_bMatchCase = false;
    wxPropertyGridManager* m_findGrid = nullptr;
    wxVector<wxPGProperty*> m_gridHits;
    unsigned m_findIndex = 0;
    wxTextCtrl* m_findTextCtrl = nullptr;
    long m_findStart = 0;
    wxVector<long> m_textHits;
    wxTimer m_statusTimer;                // id 6001
    wxLog* m_pOldLogTarget = nullptr;     // active before the log pane took over
    wxLog* m_pLogPaneTarget = nullptr;    // writes into the log pane
    wxString m_logPaneInfo;               // log pane layout while hidden
    wxMenu* m_menuRecentImages = nullptr; // "Recent images"

    void OnUpdateUiMenuFileOpen(wxUpdateUIEvent& event) override;
    void OnUpdateUiMenuFileClose(wxUpdateUIEvent& event) override;
    void OnUpdateUiMenuFileRescan(wxUpdateUIEvent& event) override;
    void OnUpdateUiLoadWorkspaceFile(wxUpdateUIEvent& event) override;
    void OnUpdateUiCreateNewWorkspace(wxUpdateUIEvent& event) override;
    void OnUpdateUiNoBackup(wxUpdateUIEvent& event) override;
    void OnMenuNoBackup(wxCommandEvent& event) override;
    void OnUpdateUiKeepModDate(wxUpdateUIEvent& event) override;
    void OnMenuKeepModDate(wxCommandEvent& event) override;
    void OnUpdateUiIgnMinorErrs(wxUpdateUIEvent& event) override;
    void OnUpdateUiGpsUnitsDec(wxUpdateUIEvent& event) override;
    void OnUpdateUiSortItems(wxUpdateUIEvent& event) override;
    void OnUpdateUiCompositeTags(wxUpdateUIEvent& event) override;
    void OnUpdateUiShowDups(wxUpdateUIEvent& event) override;
    void OnUpdateUiTagsAsNmbrs(wxUpdateUIEvent& event) override;
    void OnUpdateUiPrefixTagId(wxUpdateUIEvent& event) override;
    void OnUpdateUiGrpByInstance(wxUpdateUIEvent& event) override;
    void OnUpdateUiShowUnknowns(wxUpdateUIEvent& event) override;
    void OnMenuXDefaultLang(wxCommandEvent& event) override;
    void OnUpdateUiMenuCleanup(wxUpdateUIEvent& event) override;
    void OnUpdateUiIptcCharsetMenu(wxUpdateUIEvent& event) override;
    void OnUpdateUiGetCodedCharset(wxUpdateUIEvent& event) override;
    void OnUpdateUiDelCodedCharset(wxUpdateUIEvent& event) override;
    void OnUpdateUiCreateHtmlFile(wxUpdateUIEvent& event) override;
    void OnUpdateUiChangeUiLanguage(wxUpdateUIEvent& event) override;
    void OnMenuLogWindowShow(wxCommandEvent& event) override;
    void OnUpdateUiLogWindowShow(wxUpdateUIEvent& event) override;
    void OnMenuLogClear(wxCommandEvent& event) override;
    void OnUpdateUiLogClear(wxUpdateUIEvent& event) override;
    void OnUpdateUiCheck4Update(wxUpdateUIEvent& event) override;
    void OnUpdateUiSetupKw(wxUpdateUIEvent& event) override;
    void OnUpdateUiRunUnitTests(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolFileOpen(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolFileRescan(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolFileClose(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolDbConnect(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolDbDisconnect(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolNewDb(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolDeleteDb(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolImportXml(wxUpdateUIEvent& event) override;
    void OnUpdateUiToolHelp(wxUpdateUIEvent& event) override;
    void OnSearch(wxCommandEvent& event) override;
    void OnSearchCancel(wxCommandEvent& event) override;
    void OnFindFirst(wxCommandEvent& event) override;
    void OnUpdateUiFindFirst(wxUpdateUIEvent& event) override;
    void OnUpdateUiFindPrev(wxUpdateUIEvent& event) override;
    void OnFindPrev(wxCommandEvent& event) override;
    void OnFindNext(wxCommandEvent& event) override;
    void OnUpdateUiFindNext(wxUpdateUIEvent& event) override;
    void OnUpdateUiFindLast(wxUpdateUIEvent& event) override;
    void OnFindLast(wxCommandEvent& event) override;
    void OnFindMatchCase(wxCommandEvent& event) override;
    void OnUpdateUiFindCounter(wxUpdateUIEvent& event) override;
    void OnUpdateUiPauseDataLoading(wxUpdateUIEvent& event) override;
    void OnUpdateUiStopDataLoading(wxUpdateUIEvent& event) override;
    void OnUpdateUiDataLoadingGauge(wxUpdateUIEvent& event) override;
    void OnDirTreeEnter(wxMouseEvent& event) override;
    void OnFilesListEnter(wxMouseEvent& event) override;
    void OnTagListEnter(wxMouseEvent& event) override;
    void OnUpdateUiImageZoomIn(wxUpdateUIEvent& event) override;
    void OnUpdateUiImageZoomOut(wxUpdateUIEvent& event) override;
    void OnUpdateUiImageFitVertical(wxUpdateUIEvent& event) override;
    void OnUpdateUiImageFitHorizontal(wxUpdateUIEvent& event) override;
    void OnUpdateUiImageRotateRight(wxUpdateUIEvent& event) override;
    void OnUpdateUiImageRotateLeft(wxUpdateUIEvent& event) override;
    void OnImageWindowEnter(wxMouseEvent& event) override;
    void OnExifPageLeftUp(wxMouseEvent& event) override;
    void OnExifPropGridLeftUp(wxMouseEvent& event) override;
    void OnExifPropGridSelected(wxPropertyGridEvent& event) override;
    void OnExifPropGridEnter(wxMouseEvent& event) override;
    void OnXmpPropGridLeftUp(wxMouseEvent& event) override;
    void OnXmpPropGridSelected(wxPropertyGridEvent& event) override;
    void OnXmpPropGridEnter(wxMouseEvent& event) override;
    void OnIptcPropGridLeftUp(wxMouseEvent& event) override;
    void OnIptcPropGridSelected(wxPropertyGridEvent& event) override;
    void OnIptcPropGridEnter(wxMouseEvent& event) override;
    void OnAllPropGridLeftUp(wxMouseEvent& event) override;
    void OnAllPropGridSelected(wxPropertyGridEvent& event) override;
    void OnAllPropGridEnter(wxMouseEvent& event) override;
    void OnWsPropGridSelected(wxPropertyGridEvent& event) override;
    void OnWsPropGridLeftUp(wxMouseEvent& event) override;
    void OnWsPropGridEnter(wxMouseEvent& event) override;
    void OnUpdateUiWsWrite(wxUpdateUIEvent& event) override;
    void OnUpdateUiBackupLabel(wxUpdateUIEvent& event) override;
    void OnCleanupPanelEnter(wxMouseEvent& event) override;
    void OnUpdateUiCleanUpExecute(wxUpdateUIEvent& event) override;
    void OnExiftoolOutputLeftUp(wxMouseEvent& event) override;
    void OnExiftoolOutputEnter(wxMouseEvent& event) override;
    void OnUpdateUiTargetCurrentImage(wxUpdateUIEvent& event) override;
    void OnUpdateUiOverwriteOriginal(wxUpdateUIEvent& event) override;
    void OnLogNotebookPageChanged(wxAuiNotebookEvent& event) override;
    void OnLogWindowLeftUp(wxMouseEvent& event) override;
    void OnLogWindowEnter(wxMouseEvent& event) override;
    void OnTestArgsLeftUp(wxMouseEvent& event) override;
    void OnTestLogLeftUp(wxMouseEvent& event) override;
    void OnTestLogEnter(wxMouseEvent& event) override;
    void OnTestRun(wxCommandEvent& event) override;
    void OnClearTestLog(wxCommandEvent& event) override;
    void OnClearTestDoSend(wxCommandEvent& event) override;

    // ---- i18n ----
    // Help, tips, languages and the update check.
    void InitializeHelp();
    // Reads the help book if it is not read yet; false (and a log line)
    // when it cannot be read.
    bool EnsureHelpBook();
    // Use nothing of the frame: also called before it exists.
    static wxString GetInstallDir(bool& debugger);
    static wxString GetLocalePath();
    void OnHelpKeywordSearch(wxCommandEvent& event);
    void ShowStartupTip();
    bool Check4Update(bool interactive);

    wxHelpProvider* m_pHelpProvider = nullptr;
    wxHtmlHelpController m_helpController;
    wxString m_wsHelpFile;
    bool m_bHelpOk = false;           // help is ready
    bool m_bTipsFileExists = false;   // the tips file existed at construction

    void OnChangeUiLanguage(wxCommandEvent& event) override;
    void OnMenuHelp(wxCommandEvent& event) override;
    void OnCheck4Update(wxCommandEvent& event) override;

    // ---- core ----
    // The start-up sets the log pane, layout and find-bar state of the form.
    friend class MyApp;

    // ---- mainframe (handlers) ----
    void OnMenuFileExit(wxCommandEvent& event) override;
    void OnMenuViewPerspectiveSave(wxCommandEvent& event) override;
    void OnMenuViewPerspectiveRestore(wxCommandEvent& event) override;
    void OnMenuViewPerspectiveDefault(wxCommandEvent& event) override;

private:
    friend struct MyFrameTestPeer;  // tests reach the frame's members through it

    void RunStartupBlock();

    // Records a close (`exit`: the Exit command) to carry out later.
    void DeferClose(bool exit);
    void OnCloseWindow(wxCloseEvent& event);
    void OnDeferredCloseTimer(wxTimerEvent& event);
    bool m_bEtRestartFailureTold = false;  // the box for a failed restart was shown
    int m_workDepth = 0;
    bool m_closePending = false;
    bool m_exitPending = false;
    bool m_closingNow = false;  // the timer carries out a waiting close
    wxTimer m_deferredCloseTimer;  // id ID_DEFERRED_CLOSE_TIMER

    wxDECLARE_EVENT_TABLE();
};
