// The generated form of the main window: menus, docked toolbars, docking
// panes, notebooks, grids and controls, and one virtual handler slot per
// event source. Every slot's own body only passes the event on; MyFrame
// overrides the ones that do something. Menus, tools and bindings are data
// tables (MyFrameBase.cpp) that the constructor and destructor walk.
#pragma once

#include "browser/FilesListCtrl.h"
#include "mainframe/FrameStatusBar.h"
#include "mainframe/MemoryFs.h"

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/srchctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/treelist.h>

#include <cstddef>
#include <vector>

class MyScrolledImageComponent;

// Registers the program's embedded pictures and their resource document
// with the program-wide XML resources. Call it through
// EnsureBaseFrameBitmapsResource(): a second call reports every name again.
void InitBaseFrameBitmapsResource();

// The program-wide flag of the embedded pictures: true once they are loaded.
extern bool g_bBaseFrameBitmapsLoaded;

// What every form that uses the embedded pictures does first: on the first
// call adds the XML bitmap handler, registers the pictures and sets the
// flag; later calls do nothing.
void EnsureBaseFrameBitmapsResource();

// The embedded file of one picture by its resource name (for example
// "wxQVOi"): its bytes, their count and MIME type. False, outputs untouched,
// for an unknown name. The bytes live as long as the program.
bool GetBaseFrameBitmapData(const wxString& name, const unsigned char** data,
                            std::size_t* size, wxString* mime);

// A picture of the embedded set by its resource name (for example "fileopen"
// or "Zoom in"); an unknown name gives the toolkit's empty bitmap.
wxBitmap GetBaseFrameBitmap(const wxString& name);

// Every handler slot of the form, in declaration order: X(name, event class).
#define WXQV_MYFRAMEBASE_SLOTS(X) \
    X(OnMenuSelectionFileOpen, wxCommandEvent) \
    X(OnUpdateUiMenuFileOpen, wxUpdateUIEvent) \
    X(OnMenuFileOpen, wxCommandEvent) \
    X(OnMenuSelectionFileClose, wxCommandEvent) \
    X(OnUpdateUiMenuFileClose, wxUpdateUIEvent) \
    X(OnMenuFileClose, wxCommandEvent) \
    X(OnMenuFileRescan, wxCommandEvent) \
    X(OnUpdateUiMenuFileRescan, wxUpdateUIEvent) \
    X(OnMenuFileExit, wxCommandEvent) \
    X(OnMenuWorkspaceManager, wxCommandEvent) \
    X(OnLoadWorkspaceFile, wxCommandEvent) \
    X(OnUpdateUiLoadWorkspaceFile, wxUpdateUIEvent) \
    X(OnCreateNewWorkspace, wxCommandEvent) \
    X(OnUpdateUiCreateNewWorkspace, wxUpdateUIEvent) \
    X(OnUpdateUiNoBackup, wxUpdateUIEvent) \
    X(OnMenuNoBackup, wxCommandEvent) \
    X(OnUpdateUiKeepModDate, wxUpdateUIEvent) \
    X(OnMenuKeepModDate, wxCommandEvent) \
    X(OnUpdateUiIgnMinorErrs, wxUpdateUIEvent) \
    X(OnUpdateUiGpsUnitsDec, wxUpdateUIEvent) \
    X(OnMenuSortMetadata, wxCommandEvent) \
    X(OnUpdateUiSortItems, wxUpdateUIEvent) \
    X(OnUpdateUiCompositeTags, wxUpdateUIEvent) \
    X(OnUpdateUiShowDups, wxUpdateUIEvent) \
    X(OnMenuShowDuplicates, wxCommandEvent) \
    X(OnUpdateUiTagsAsNmbrs, wxUpdateUIEvent) \
    X(OnUpdateUiPrefixTagId, wxUpdateUIEvent) \
    X(OnUpdateUiGrpByInstance, wxUpdateUIEvent) \
    X(OnMenuShowUnknowns, wxCommandEvent) \
    X(OnUpdateUiShowUnknowns, wxUpdateUIEvent) \
    X(OnMenuXDefaultLang, wxCommandEvent) \
    X(OnDbConnect, wxCommandEvent) \
    X(OnDbDisconnect, wxCommandEvent) \
    X(OnDeleteDb, wxCommandEvent) \
    X(OnNewXml, wxCommandEvent) \
    X(OnUpdateUiMenuNewXml, wxUpdateUIEvent) \
    X(OnImportXml, wxCommandEvent) \
    X(OnUpdateUiMenuImportXml, wxUpdateUIEvent) \
    X(OnMenuCleanup, wxCommandEvent) \
    X(OnUpdateUiMenuCleanup, wxUpdateUIEvent) \
    X(OnUpdateUiIptcCharsetMenu, wxUpdateUIEvent) \
    X(OnMenuGetCodedCharset, wxCommandEvent) \
    X(OnUpdateUiGetCodedCharset, wxUpdateUIEvent) \
    X(OnMenuDelCodedCharset, wxCommandEvent) \
    X(OnUpdateUiDelCodedCharset, wxUpdateUIEvent) \
    X(OnMenuCreateHtmlFile, wxCommandEvent) \
    X(OnUpdateUiCreateHtmlFile, wxUpdateUIEvent) \
    X(OnMenuViewPerspectiveSave, wxCommandEvent) \
    X(OnMenuViewPerspectiveRestore, wxCommandEvent) \
    X(OnMenuViewPerspectiveDefault, wxCommandEvent) \
    X(OnOpenOptionsDlg, wxCommandEvent) \
    X(OnChangeUiLanguage, wxCommandEvent) \
    X(OnUpdateUiChangeUiLanguage, wxUpdateUIEvent) \
    X(OnMenuLogWindowShow, wxCommandEvent) \
    X(OnUpdateUiLogWindowShow, wxUpdateUIEvent) \
    X(OnMenuLogClear, wxCommandEvent) \
    X(OnUpdateUiLogClear, wxUpdateUIEvent) \
    X(OnMenuClearExiftoolOutput, wxCommandEvent) \
    X(OnMenuHelp, wxCommandEvent) \
    X(OnUpdateUiMenuHelp, wxUpdateUIEvent) \
    X(OnCheck4Update, wxCommandEvent) \
    X(OnUpdateUiCheck4Update, wxUpdateUIEvent) \
    X(OnAbout, wxCommandEvent) \
    X(OnReloadKeywordsTree, wxCommandEvent) \
    X(OnUpdateUiSetupKw, wxUpdateUIEvent) \
    X(OnRunUnitTests, wxCommandEvent) \
    X(OnUpdateUiRunUnitTests, wxUpdateUIEvent) \
    X(OnUpdateUiToolFileOpen, wxUpdateUIEvent) \
    X(OnUpdateUiToolFileRescan, wxUpdateUIEvent) \
    X(OnUpdateUiToolFileClose, wxUpdateUIEvent) \
    X(OnUpdateUiToolDbConnect, wxUpdateUIEvent) \
    X(OnUpdateUiToolDbDisconnect, wxUpdateUIEvent) \
    X(OnCreateNewDb, wxCommandEvent) \
    X(OnUpdateUiToolNewDb, wxUpdateUIEvent) \
    X(OnUpdateUiToolDeleteDb, wxUpdateUIEvent) \
    X(OnUpdateUiToolNewXml, wxUpdateUIEvent) \
    X(OnUpdateUiToolImportXml, wxUpdateUIEvent) \
    X(OnWorkspaceManager, wxCommandEvent) \
    X(OnUpdateUiToolHelp, wxUpdateUIEvent) \
    X(OnSearch, wxCommandEvent) \
    X(OnSearchCancel, wxCommandEvent) \
    X(OnUpdateUiSearchCtrl, wxUpdateUIEvent) \
    X(OnUpdateUiSearchPaneChoice, wxUpdateUIEvent) \
    X(OnFindFirst, wxCommandEvent) \
    X(OnUpdateUiFindFirst, wxUpdateUIEvent) \
    X(OnUpdateUiFindPrev, wxUpdateUIEvent) \
    X(OnFindPrev, wxCommandEvent) \
    X(OnFindNext, wxCommandEvent) \
    X(OnUpdateUiFindNext, wxUpdateUIEvent) \
    X(OnUpdateUiFindLast, wxUpdateUIEvent) \
    X(OnFindLast, wxCommandEvent) \
    X(OnUpdateUiFindMatchCase, wxUpdateUIEvent) \
    X(OnFindMatchCase, wxCommandEvent) \
    X(OnFindFullWord, wxCommandEvent) \
    X(OnUpdateUiFindFullWord, wxUpdateUIEvent) \
    X(OnUpdateUiFindCounter, wxUpdateUIEvent) \
    X(OnPauseDataLoading, wxCommandEvent) \
    X(OnUpdateUiPauseDataLoading, wxUpdateUIEvent) \
    X(OnStopDataLoading, wxCommandEvent) \
    X(OnUpdateUiStopDataLoading, wxUpdateUIEvent) \
    X(OnUpdateUiDataLoadingGauge, wxUpdateUIEvent) \
    X(OnDirTreeSelChanged, wxTreeEvent) \
    X(OnDirTreeItemActivated, wxTreeEvent) \
    X(OnDirTreeEnter, wxMouseEvent) \
    X(OnDirTreeSelChanging, wxTreeEvent) \
    X(OnFilesListSize, wxSizeEvent) \
    X(OnFilesListItemSelected, wxListEvent) \
    X(OnFilesListItemDeselected, wxListEvent) \
    X(OnFilesColHeaderClick, wxListEvent) \
    X(OnFilesListContextMenu, wxContextMenuEvent) \
    X(OnFilesListEnter, wxMouseEvent) \
    X(OnFilesListItemActivated, wxListEvent) \
    X(OnDbPanelSetFocus, wxFocusEvent) \
    X(OnDbSearch, wxCommandEvent) \
    X(OnDbSearchCancel, wxCommandEvent) \
    X(OnDbTableChoice, wxCommandEvent) \
    X(OnTagListRightClick, wxListEvent) \
    X(OnTagListColClick, wxListEvent) \
    X(OnTagListEnter, wxMouseEvent) \
    X(OnImageZoomIn, wxCommandEvent) \
    X(OnUpdateUiImageZoomIn, wxUpdateUIEvent) \
    X(OnImageZoomOut, wxCommandEvent) \
    X(OnUpdateUiImageZoomOut, wxUpdateUIEvent) \
    X(OnImageFitVertical, wxCommandEvent) \
    X(OnUpdateUiImageFitVertical, wxUpdateUIEvent) \
    X(OnImageFitHorizontal, wxCommandEvent) \
    X(OnUpdateUiImageFitHorizontal, wxUpdateUIEvent) \
    X(OnImageRotateRight, wxCommandEvent) \
    X(OnUpdateUiImageRotateRight, wxUpdateUIEvent) \
    X(OnImageRotateLeft, wxCommandEvent) \
    X(OnUpdateUiImageRotateLeft, wxUpdateUIEvent) \
    X(OnImageWindowSize, wxSizeEvent) \
    X(OnImageWindowEnter, wxMouseEvent) \
    X(OnExifPageLeftUp, wxMouseEvent) \
    X(OnExifPropGridSize, wxSizeEvent) \
    X(OnContextMenuExif, wxContextMenuEvent) \
    X(OnExifPropGridButton, wxCommandEvent) \
    X(OnExifPropGridLeftUp, wxMouseEvent) \
    X(OnExifPropGridSelected, wxPropertyGridEvent) \
    X(OnExifPropGridEnter, wxMouseEvent) \
    X(OnXmpPropGridButton, wxCommandEvent) \
    X(OnXmpPropGridHighlighted, wxPropertyGridEvent) \
    X(OnContextMenuXmp, wxContextMenuEvent) \
    X(OnXmpPropGridLeftUp, wxMouseEvent) \
    X(OnXmpPropGridSelected, wxPropertyGridEvent) \
    X(OnXmpPropGridEnter, wxMouseEvent) \
    X(OnContextMenuIptc, wxContextMenuEvent) \
    X(OnIptcPropGridButton, wxCommandEvent) \
    X(OnIptcPropGridLeftUp, wxMouseEvent) \
    X(OnIptcPropGridSelected, wxPropertyGridEvent) \
    X(OnIptcPropGridEnter, wxMouseEvent) \
    X(OnContextMenuAll, wxContextMenuEvent) \
    X(OnAllPropGridLeftUp, wxMouseEvent) \
    X(OnAllPropGridSelected, wxPropertyGridEvent) \
    X(OnAllPropGridEnter, wxMouseEvent) \
    X(OnContextMenuWorkspace, wxContextMenuEvent) \
    X(OnWsPropGridSelected, wxPropertyGridEvent) \
    X(OnWsPropGridLeftUp, wxMouseEvent) \
    X(OnWsPropGridEnter, wxMouseEvent) \
    X(OnWsWriteMetadataToFile, wxCommandEvent) \
    X(OnUpdateUiWsWrite, wxUpdateUIEvent) \
    X(OnWsManagerButton, wxCommandEvent) \
    X(OnUpdateUiBackupLabel, wxUpdateUIEvent) \
    X(OnCleanupPanelEnter, wxMouseEvent) \
    X(OnCleanUpRemoveAll, wxCommandEvent) \
    X(OnCleanUpRemoveExif, wxCommandEvent) \
    X(OnCleanUpRemoveXmp, wxCommandEvent) \
    X(OnCleanUpExecute, wxCommandEvent) \
    X(OnUpdateUiCleanUpExecute, wxUpdateUIEvent) \
    X(OnExiftoolOutputLeftUp, wxMouseEvent) \
    X(OnContextMenuExiftoolOutput, wxContextMenuEvent) \
    X(OnExiftoolOutputEnter, wxMouseEvent) \
    X(OnExiftoolExecute, wxCommandEvent) \
    X(OnUpdateUiTargetCurrentImage, wxUpdateUIEvent) \
    X(OnUpdateUiOverwriteOriginal, wxUpdateUIEvent) \
    X(OnLogNotebookPageChanged, wxAuiNotebookEvent) \
    X(OnContextMenuLogWindow, wxContextMenuEvent) \
    X(OnLogWindowLeftUp, wxMouseEvent) \
    X(OnLogWindowEnter, wxMouseEvent) \
    X(OnContextMenuDoSend, wxContextMenuEvent) \
    X(OnTestArgsLeftUp, wxMouseEvent) \
    X(OnTestLogLeftUp, wxMouseEvent) \
    X(OnTestLogEnter, wxMouseEvent) \
    X(OnTestRun, wxCommandEvent) \
    X(OnClearTestLog, wxCommandEvent) \
    X(OnClearTestDoSend, wxCommandEvent)

class MyFrameBase : public wxFrame {
public:
    // Command ids of the window. Menu items and tools that do the same thing
    // share an id; the stock ids wxID_CLOSE, wxID_EXIT, wxID_HELP, wxID_ABOUT
    // and wxID_SETUP are used as they are.
    enum : int {
        ID_TEST_LOG = 1001,
        ID_LOG = 1002,
        ID_ET_EXECUTE = 1003,
        ID_CLEANUP_EXECUTE = 1004,
        ID_WS_EDIT = 1005,
        ID_WS_WRITE = 1006,
        ID_PG_ALL = 1007,
        ID_PG_IPTC = 1008,
        ID_PG_XMP = 1009,
        ID_FIT_HORIZONTAL = 1010,
        ID_FILE_CLOSE = 1011,
        ID_PERSPECTIVE_DEFAULT = 1012,
        ID_TEST_ARGS = 1013,
        ID_ET_OUTPUT = 1014,
        ID_FILE_RESCAN = 1015,
        ID_WORKSPACE_MANAGER = 1016,
        ID_LOAD_WORKSPACE = 1017,
        ID_FIND_PREV = 1018,
        ID_NO_BACKUP = 1019,
        ID_PERSPECTIVE_RESTORE = 1020,
        ID_KEEP_MOD_DATE = 1021,
        ID_IGNORE_MINOR_ERRORS = 1022,
        ID_CREATE_HTML = 1023,
        ID_GPS_UNITS = 1024,
        ID_CREATE_WORKSPACE = 1025,
        ID_DELETE_DB = 1026,
        ID_LOG_CLEAR = 1027,
        ID_SHOW_COMPOSITE = 1028,
        ID_SHOW_DUPLICATES = 1029,
        ID_TOOL_PERSPECTIVE_DEFAULT = 1030,
        ID_SEARCH_FIND = 1031,
        ID_PG_WORKSPACE = 1032,
        ID_SORT_METADATA = 1033,
        ID_TAG_ID_PREFIX = 1034,
        ID_PERSPECTIVE_SAVE = 1035,
        ID_GROUP_BY_INSTANCE = 1036,
        ID_NEW_XML = 1037,
        ID_DB_DISCONNECT = 1038,
        ID_ZOOM_IN = 1039,
        ID_DB_CONNECT = 1040,
        ID_NEW_DB = 1041,
        ID_CLEAR_ET_OUTPUT = 1042,
        ID_X_DEFAULT_LANG = 1043,
        ID_STOP_LOADING = 1044,
        ID_IMPORT_XML = 1045,
        ID_SETUP = 1046,
        ID_UI_LANGUAGE = 1047,
        ID_FILE_OPEN = 1048,
        ID_SHOW_UNKNOWN = 1049,
        ID_PG_EXIF = 1050,
        ID_TAGS_AS_NUMBERS = 1051,
        ID_LOG_WINDOW = 1052,
        ID_CHECK_UPDATES = 1053,
        ID_ROTATE_CCW = 1054,
        ID_SETUP_KW = 1055,
        ID_RUN_UTS = 1056,
        ID_CLEANUP = 1057,
        ID_TOOL_PERSPECTIVE_SAVE = 1058,
        ID_ROTATE_CW = 1059,
        ID_TOOL_PERSPECTIVE_RESTORE = 1060,
        ID_GET_IPTC_CHARSET = 1061,
        ID_TOOL_RUN_UT = 1062,
        ID_FIND_FIRST = 1063,
        ID_FIND_LAST = 1064,
        ID_FIND_MATCH_CASE = 1065,
        ID_FIND_FULL_WORD = 1066,
        ID_DEL_IPTC_CHARSET = 1067,
        ID_PAUSE_LOADING = 1068,
        ID_FIND_NEXT = 1069,
        ID_FIT_VERTICAL = 1070,
        ID_ZOOM_OUT = 1071,
    };

    // Builds the whole window (menus, toolbars, panes, status bar), sizes and
    // centres it and binds every slot; the window is not shown.
    MyFrameBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& title = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(700, 600),
                long style = wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE);
    // Removes every binding the constructor made (by id for the two Help
    // items that MyFrame destroys), then un-initialises and deletes m_mgr.
    ~MyFrameBase() override;

    // One binding of the constructor, as data: its number (1..204 in the
    // order made), the slot, how the source is named and a function that
    // makes (true) or removes (false) it on a form.
    struct Binding {
        enum Source { ByIdOnFrame, OnControl };
        int number;
        const char* slot;
        wxEventType (*type)();
        Source source;
        int id;                 // ByIdOnFrame: the command id
        const char* sourceName; // "menu", "tool" or the member name
        void (*apply)(MyFrameBase& form, bool bind);
    };
    // The 204 bindings in the order the constructor makes them.
    static const std::vector<Binding>& Bindings();

    // The form's members. Public: the application object and every
    // subsystem reach the controls directly (there are no accessors).
    // ---- menus (in menu-bar order) ----
    wxMenuBar* m_menuBar = nullptr;
    wxMenu* m_menuFile = nullptr;
    wxMenuItem* m_menuItemOpen = nullptr;
    wxMenuItem* m_menuItemClose = nullptr;
    wxMenuItem* m_menuItemRescan = nullptr;
    wxMenuItem* m_menuItemExit = nullptr;
    wxMenu* m_menuWorkspace = nullptr;
    wxMenuItem* m_menuItemWorkspaceManager = nullptr;
    wxMenuItem* m_menuItemLoadWorkspace = nullptr;
    wxMenuItem* m_menuItemCreateWorkspace = nullptr;
    wxMenu* m_menuEtOptions = nullptr;
    wxMenuItem* m_menuItemNoBackup = nullptr;
    wxMenuItem* m_menuItemKeepModDate = nullptr;
    wxMenuItem* m_menuItemIgnoreMinorErrors = nullptr;
    wxMenuItem* m_menuItemGpsUnits = nullptr;
    wxMenuItem* m_menuItemSortMetadata = nullptr;
    wxMenuItem* m_menuItemShowComposite = nullptr;
    wxMenuItem* m_menuItemShowDuplicates = nullptr;
    wxMenuItem* m_menuItemTagsAsNumbers = nullptr;
    wxMenuItem* m_menuItemTagIdPrefix = nullptr;
    wxMenuItem* m_menuItemGroupByInstance = nullptr;
    wxMenuItem* m_menuItemShowUnknown = nullptr;
    wxMenuItem* m_menuItemXDefaultLang = nullptr;
    wxMenu* m_menuDb = nullptr;
    wxMenuItem* m_menuItemDbConnect = nullptr;
    wxMenuItem* m_menuItemDbDisconnect = nullptr;
    wxMenuItem* m_menuItemNewDb = nullptr;
    wxMenuItem* m_menuItemDeleteDb = nullptr;
    wxMenuItem* m_menuItemNewXml = nullptr;
    wxMenuItem* m_menuItemImportXml = nullptr;
    wxMenu* m_menuTools = nullptr;
    wxMenuItem* m_menuItemCleanup = nullptr;
    wxMenu* m_menuIptcCharset = nullptr;
    wxMenuItem* m_menuItemGetIptcCharset = nullptr;
    wxMenuItem* m_menuItemDelIptcCharset = nullptr;
    wxMenuItem* m_menuItemCreateHtml = nullptr;
    wxMenu* m_menuView = nullptr;
    wxMenuItem* m_menuItemPerspectiveSave = nullptr;
    wxMenuItem* m_menuItemPerspectiveRestore = nullptr;
    wxMenuItem* m_menuItemPerspectiveDefault = nullptr;
    wxMenu* m_menuPreferences = nullptr;
    wxMenuItem* m_menuItemSetup = nullptr;
    wxMenuItem* m_menuItemUiLanguage = nullptr;
    wxMenuItem* m_menuItemLogWindow = nullptr;
    wxMenuItem* m_menuItemLogClear = nullptr;
    wxMenuItem* m_menuItemClearEtOutput = nullptr;
    wxMenu* m_menuHelp = nullptr;
    wxMenuItem* m_menuItemHelp = nullptr;
    wxMenuItem* m_menuItemCheckUpdates = nullptr;
    wxMenuItem* m_menuItemAbout = nullptr;
    wxMenuItem* m_menuItemSetupKw = nullptr;  // destroyed by MyFrame's constructor
    wxMenuItem* m_menuItemRunUts = nullptr;   // destroyed by MyFrame's constructor

    // ---- docking manager and toolbars ----
    wxAuiManager* m_mgr = nullptr;  // owned: deleted by the destructor
    wxAuiToolBar* m_toolBarFile = nullptr;
    wxAuiToolBar* m_toolBarDbConnect = nullptr;
    wxAuiToolBar* m_toolBarDb = nullptr;
    wxAuiToolBar* m_toolBarXml = nullptr;
    wxAuiToolBar* m_toolBarWs = nullptr;
    wxAuiToolBar* m_toolBarUiLanguage = nullptr;
    wxAuiToolBar* m_toolBarPersp = nullptr;
    wxAuiToolBar* m_toolBarPref = nullptr;
    wxAuiToolBar* m_toolBarHelp = nullptr;
    wxAuiToolBar* m_toolBarSearch = nullptr;
    wxSearchCtrl* m_searchCtrlFind = nullptr;        // id 1031
    wxChoice* m_choiceSearchPane = nullptr;          // pane to search (items set at start-up)
    wxCheckBox* m_checkBoxFullWord = nullptr;        // "W", id 1066
    wxStaticText* m_staticTextFindCounter = nullptr; // hit counter
    wxAuiToolBar* m_toolBarDbLoad = nullptr;
    wxGauge* m_gaugeDataLoading = nullptr;           // import progress

    // ---- pane "FileBrowsePanel" ----
    wxPanel* m_panelFileBrowse = nullptr;
    wxGenericDirCtrl* m_dirCtrl = nullptr;
    // ---- pane "Main" ----
    wxPanel* m_panelMain = nullptr;
    wxAuiNotebook* m_auiBookFileDetails = nullptr;  // "File Details", "ET DB"
    wxPanel* m_panelFileDetails = nullptr;
    FilesListCtrl* m_listCtrlFiles = nullptr;  // virtual: the rows live in the control
    wxPanel* m_panelEtDb = nullptr;
    wxSearchCtrl* m_searchCtrlTags = nullptr;
    wxChoice* m_choiceTagTable = nullptr;
    wxListCtrl* m_listCtrlTags = nullptr;
    wxStaticText* m_staticTextDbPathLabel = nullptr;
    wxStaticText* m_staticTextDbPath = nullptr;
    wxStaticText* m_staticTextTagCountLabel = nullptr;
    wxStaticText* m_staticTextTagCount = nullptr;
    // ---- pane "ThumbnailPanel" ----
    wxPanel* m_panelThumbnail = nullptr;
    wxAuiToolBar* m_toolBarImage = nullptr;
    MyScrolledImageComponent* m_imageComponent = nullptr;
    // ---- pane "MetadataPanel" ----
    wxPanel* m_panelMetadata = nullptr;
    wxAuiNotebook* m_auiBookMetadataMain = nullptr;  // "Metadata", "Workspace", "Cleanup", "Exiftool", "HTML"
    wxPanel* m_panelMetadataPage = nullptr;
    wxAuiNotebook* m_auiBookMetadataData = nullptr;  // "Exif", "XMP", "IPTC", "All"
    wxPanel* m_panelExif = nullptr;
    wxPropertyGridManager* m_pgMgrMetaExif = nullptr;
    wxPanel* m_panelXmp = nullptr;
    wxPropertyGridManager* m_pgMgrMetaXmp = nullptr;
    wxPanel* m_panelIptc = nullptr;
    wxPropertyGridManager* m_pgMgrMetaIptc = nullptr;
    wxPanel* m_panelAll = nullptr;
    wxPropertyGridManager* m_pgMgrMetaAll = nullptr;
    wxPanel* m_panelWorkspacePage = nullptr;
    wxAuiNotebook* m_auiBookWorkspace = nullptr;  // "Workspace", "Keywords"
    wxPanel* m_panelWorkspaceGrid = nullptr;
    wxPropertyGridManager* m_pgMgrMetaWorkspace = nullptr;
    wxPanel* m_panelKeywords = nullptr;
    wxTreeListCtrl* m_treeListKeywords = nullptr;
    wxButton* m_buttonWsWrite = nullptr;
    wxButton* m_buttonWsEdit = nullptr;
    wxPanel* m_panelCleanup = nullptr;
    wxScrolledWindow* m_scrolledWindowCleanup = nullptr;
    wxCheckBox* m_checkBoxRemoveAll = nullptr;
    wxCheckBox* m_checkBoxRemoveExif = nullptr;
    wxCheckBox* m_checkBoxExifMakernotes = nullptr;
    wxCheckBox* m_checkBoxExifGps = nullptr;
    wxCheckBox* m_checkBoxExifIfd1 = nullptr;
    wxCheckBox* m_checkBoxRemoveXmp = nullptr;
    wxCheckBox* m_checkBoxXmpExif = nullptr;
    wxCheckBox* m_checkBoxXmpAcdsee = nullptr;
    wxCheckBox* m_checkBoxXmpMediapro = nullptr;
    wxCheckBox* m_checkBoxXmpPhotoshop = nullptr;
    wxCheckBox* m_checkBoxXmpCrs = nullptr;
    wxCheckBox* m_checkBoxXmpMicrosoft = nullptr;
    wxCheckBox* m_checkBoxXmpTiff = nullptr;
    wxCheckBox* m_checkBoxXmpPdf = nullptr;
    wxCheckBox* m_checkBoxIptcAll = nullptr;
    wxCheckBox* m_checkBoxPhotoshopAll = nullptr;
    wxCheckBox* m_checkBoxJfifAll = nullptr;
    wxCheckBox* m_checkBoxIccProfile = nullptr;
    wxStaticText* m_staticTextBackupLabel = nullptr;
    wxButton* m_buttonCleanupExecute = nullptr;
    wxPanel* m_panelExiftool = nullptr;
    wxTextCtrl* m_textCtrlEtOutput = nullptr;
    wxTextCtrl* m_textCtrlEtCommand = nullptr;
    wxButton* m_buttonEtExecute = nullptr;
    wxCheckBox* m_checkBoxTargetCurrent = nullptr;
    wxCheckBox* m_checkBoxOverwriteOriginal = nullptr;
    wxPanel* m_panelHtml = nullptr;
    wxSplitterWindow* m_splitterHtml = nullptr;
    wxPanel* m_panelHtmlView = nullptr;
    wxWindow* m_webViewHtml = nullptr;  // the web view; null until the page is first shown, or without one
    wxPanel* m_panelHtmlLog = nullptr;
    wxTextCtrl* m_textCtrlHtmlLog = nullptr;
    // ---- pane "logPanelAndExiftool" ----
    wxPanel* m_panelLog = nullptr;
    wxAuiNotebook* m_auiBookLogNExiftool = nullptr;  // "Log", "Test"
    wxPanel* m_panelLogPage = nullptr;
    wxTextCtrl* m_textCtrlLog = nullptr;
    wxTextCtrl* m_textCtrlDoSend = nullptr;
    wxPanel* m_panelTest = nullptr;
    wxTextCtrl* m_textCtrlTestArgs = nullptr;
    wxTextCtrl* m_textCtrlTestLog = nullptr;
    wxButton* m_buttonTestRun = nullptr;
    wxButton* m_buttonClearTestLog = nullptr;
    wxButton* m_buttonClearTestDoSend = nullptr;
    wxTextCtrl* m_textCtrlTestDoSend = nullptr;
    // ---- status bar ----
    FrameStatusBar* m_statusBar = nullptr;

    // The HTML page's web view: made the first time it is asked for (the
    // page asks when it is first shown), the same one after that; null when
    // the toolkit offers no web view.
    wxWindow* HtmlView();

protected:
    // The handler slots. Each base body calls event.Skip() and nothing else.
#define WXQV_DECLARE_SLOT(name, EventClass) virtual void name(EventClass& event);
    WXQV_MYFRAMEBASE_SLOTS(WXQV_DECLARE_SLOT)
#undef WXQV_DECLARE_SLOT

private:
    friend struct MyFrameTestPeer;  // tests reach the form's members through it

    bool m_bHtmlViewTried = false;  // HtmlView() has tried to make the web view

    void BuildMenus();
    void BuildToolBars();
    void BuildPanes();
    void BuildStatusBarAndFinish();
    void MakeBindings(bool bind);
};
