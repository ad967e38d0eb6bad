// The preferences table: every preference of the program is one entry of
// g_iniPrefs, addressed by a fixed index (the IE_* constants below). The
// preferences file code loads the current values at start-up and writes
// them back at exit; everything else reads and writes
// g_iniPrefs.data[IE_...].dataCurrent.<bVal|lVal|wsVal> directly.
#pragma once

#include <wx/string.h>

// Value types of an entry (IniPrefItem::iType).
enum IniPrefType : int {
    IPT_BOOL = 0,
    IPT_LONG = 1,
    IPT_STRING = 2,
    IPT_FLOAT = 3,  // carried by the record and the file code; no entry uses it
};

// Fixed index of every entry. The order is the order of the file and must
// never change.
enum IniPrefIndex : int {
    IE_LOG_WINDOW_WANTED = 0,          // LogWindow/Wanted
    IE_MAINFRAME_X = 1,                // MainFrame/x
    IE_MAINFRAME_Y = 2,                // MainFrame/y
    IE_MAINFRAME_W = 3,                // MainFrame/w
    IE_MAINFRAME_H = 4,                // MainFrame/h
    IE_SCREEN_RESOL_X = 5,             // ScreenResol/x (display width at last close)
    IE_SCREEN_RESOL_Y = 6,             // ScreenResol/y
    IE_OPTDLG_HEIGHT = 7,              // OptDlg/Height
    IE_OPTDLG_WIDTH = 8,               // OptDlg/Width
    IE_OPTDLG_LAST_PAGE = 9,           // OptDlg/LastPage
    IE_PERSPECTIVE_SAVED = 10,         // Perspective/Saved
    IE_LOG_FILE_WANTED = 11,           // LogFile/Wanted
    IE_LOG_VERBOSITY = 12,             // Log/Verbosity
    IE_NEW_LOG_FREQUENCY = 13,         // NewLog/Frequency
    IE_LOG_DIR_PATH = 14,              // LogDir/Path
    IE_LOG_DIR_USE_DEFAULT = 15,       // LogDir/UseDefault
    IE_LOG_ROT_MAX = 16,               // LogRot/MAX
    IE_LOG_ROT_NEXT = 17,              // LogRot/Next
    IE_CHECK4UPDATE_WANTED = 18,       // Check4Update/Wanted
    IE_ABOUTDLG_W = 19,                // AboutDlg/w
    IE_ABOUTDLG_H = 20,                // AboutDlg/h
    IE_ABOUTDLG_CUR_PAGE = 21,         // AboutDlg/CurPage
    IE_TOOLTIPS_SHOW = 22,             // Tooltips/Show
    IE_TIP_OF_DAY_SHOW = 23,           // TipOfDay/Show
    IE_TIP_OF_DAY_NEXT = 24,           // TipOfDay/Next
    IE_TEMP_FILES_DELETE = 25,         // TempFiles/Delete
    IE_LAST_IMAGE_FILE = 26,           // LastImageFile/Path
    IE_EXIFTOOL_PATH = 27,             // Exiftool/Path
    IE_FILES_LIST_COL_WIDTHS = 28,     // FilesList/ColWidths
    IE_EXIFTOOL_HTML_VERBOSITY = 29,   // ExiftoolHtml/Verbosity
    IE_EXIFTOOL_HTML_SHOW_IN_BROWSER = 30,  // ExiftoolHtml/ShowInBrowser
    IE_META_MAIN_CUR_PAGE = 31,        // MetaMain/CurPage
    IE_META_DATA_CUR_PAGE = 32,        // MetaData/CurPage
    IE_IMAGE_FIT_VERTICAL = 33,        // ImageFit/Vertical
    IE_IMAGE_FIT_HORIZONTAL = 34,      // ImageFit/Horizontal
    IE_WORKSPACE_LIST_COL_WIDTHS = 35, // WorkspaceList/ColWidths
    IE_WORKSPACE_DLG_W = 36,           // WorkspaceDlg/w
    IE_WORKSPACE_DLG_H = 37,           // WorkspaceDlg/h
    IE_WORKSPACE_DLG_X = 38,           // WorkspaceDlg/x
    IE_WORKSPACE_DLG_Y = 39,           // WorkspaceDlg/y
    IE_WORKSPACE_SASH_POSITION = 40,   // WorkspaceSash/Position
    IE_LAST_WORKSPACE_FILE = 41,       // LastWorkspaceFile/Path
    IE_LAST_WORKSPACE_LOAD = 42,       // LastWorkspaceLoad/Path
    IE_LAST_NEW_WORKSPACE = 43,        // LastNewWorkspace/Path
    IE_OPTION_NO_BACKUP = 44,          // Option/NoBackup
    IE_OPTION_KEEP_MOD_DATE = 45,      // Option/KeepModDate
    IE_OPTION_IGN_MINOR_ERRS = 46,     // Option/IgnMinorErrs
    IE_OPTION_GPS_UNITS_DEC = 47,      // Option/GpsUnitsDec
    IE_OPTION_SORT_ITEMS = 48,         // Option/SortItems
    IE_OPTION_COMPOSITE_TAGS = 49,     // Option/CompositeTags
    IE_OPTION_SHOW_DUPS = 50,          // Option/ShowDups
    IE_OPTION_TAGS_AS_NMBRS = 51,      // Option/TagsAsNmbrs
    IE_OPTION_PREFIX_TAG_ID = 52,      // Option/PrefixTagId
    IE_OPTION_GRP_BY_INSTANCE = 53,    // Option/GrpByInstance
    IE_OPTION_SHOW_UNKNOWNS = 54,      // Option/ShowUnknowns
    IE_OPTION_X_DEFAULT = 55,          // Option/X-Default
    IE_LOCALE_SELECTED = 56,           // Locale/Selected
    IE_SEARCH_CASE_SENSITIVE = 57,     // SearchCase/Sensitive
    IE_SEARCH_WORD_FULL_WORD = 58,     // SearchWord/FullWord
    IE_LIST_ROW_SEPARATOR = 59,        // Multivalue/Separator (list rows; shares the key of IE_MULTIVALUE_SEPARATOR)
    IE_HTML_SASH_POSITION = 60,        // HTML_Sash/Position
    IE_FILE_FILTER_WILDCARDS = 61,     // FileFilter/WildCards
    IE_FILE_FILTER_SELECTION = 62,     // FileFilter/Selection
    IE_INTERFACE_LANG_INSTALLED = 63,  // InterfaceLang/Installed
    IE_INTERFACE_LANG_SELECTED = 64,   // InterfaceLang/Selected
    IE_WS_EDIT_DLG_EDIT_W = 65,        // WsEditDlgEdit/w
    IE_WS_EDIT_DLG_EDIT_H = 66,        // WsEditDlgEdit/h
    IE_WS_EDIT_DLG_ADD_W = 67,         // WsEditDlgAdd/w
    IE_WS_EDIT_DLG_ADD_H = 68,         // WsEditDlgAdd/h
    IE_WS_MANAGER_GRID_COL_WIDTHS = 69,  // WsManagerGrid/ColWidths
    IE_WS_INFO_DLG_W = 70,             // WsInfoDlg/w
    IE_WS_INFO_DLG_H = 71,             // WsInfoDlg/h
    IE_TEMP_DIR_PATH = 72,             // TempDir/Path
    IE_EXIFTOOL_DELAY_TICKS = 73,      // Exiftool/DelayTicks
    IE_WORKSPACE_GRID_STATE = 74,      // WorkSpaceGrid/Sate
    IE_LAST_DATABASE_FILE = 75,        // DatabasePath/Last
    IE_XML_FILEPATH_LAST = 76,         // XmlFilepath/Last
    IE_TAG_LIST_COL_WIDTHS = 77,       // TagList/ColWidths
    IE_SHOW_TAGS_UNSAFE = 78,          // ShowTags/Unsafe
    IE_SHOW_TAGS_AVOID = 79,           // ShowTags/Avoid
    IE_SHOW_TAGS_NOT_WRITABLE = 80,    // ShowTags/NotWritable
    IE_SHOW_TAGS_UNSUPPORTED = 81,     // ShowTags/Unsupported
    IE_TAG_BG_COLOR_UNSAFE = 82,       // TagBgColor/Unsafe
    IE_TAG_BG_COLOR_AVOID = 83,        // TagBgColor/Avoid
    IE_TAG_BG_COLOR_READ_ONLY = 84,    // TagBgColor/ReadOnly
    IE_TAG_BG_COLOR_UNSUPPORTED = 85,  // TagBgColor/Unsupported
    IE_LAST_USED_DB_RECONNECT = 86,    // LastUsedDb/Reconnect
    IE_MULTIVALUE_SEPARATOR = 87,      // Multivalue/Separator
    IE_ERROR_FEEDBACK_AUDIO_ONLY = 88, // ErrrorFeedback/AudioOnly
    IE_TAG_LIST_WS_ADD_COL_WIDTHS = 89,   // TagListWsAdd/ColWidths
    IE_TAG_LIST_WS_EDIT_COL_WIDTHS = 90,  // TagListWsEdit/ColWidths
    IE_BG_JPG_VALUE = 91,              // IE_BG_JPG_VALUE/Color
    IE_FG_JPG_VALUE = 92,
    IE_BG_PNG_VALUE = 93,
    IE_FG_PNG_VALUE = 94,
    IE_BG_MIE_VALUE = 95,
    IE_FG_MIE_VALUE = 96,
    IE_BG_TIF_VALUE = 97,
    IE_FG_TIF_VALUE = 98,
    IE_COLORING_FOREGROUND = 99,       // Coloring/Foreground
    IE_BG_IN_WS = 100,                 // IE_BG_IN_WS/Color
    IE_FG_IN_WS = 101,
    IE_BG_MD_DUPS = 102,
    IE_FG_MD_DUPS = 103,
    IE_BG_DEPRECATED = 104,
    IE_FG_DEPRECATED = 105,
    IE_BG_WS_DUPS = 106,
    IE_FG_WS_DUPS = 107,
    IE_BG_HAS_DEF = 108,
    IE_FG_HAS_DEF = 109,
    IE_BG_PRESETS = 110,
    IE_FG_PRESETS = 111,
    IE_BG_INFO_ONLY = 112,
    IE_FG_INFO_ONLY = 113,
    IE_BG_MULTI_VALUE = 114,
    IE_FG_MULTI_VALUE = 115,
    IE_BG_WS_DEPRECATED = 116,
    IE_FG_WS_DEPRECATED = 117,
    IE_BG_FHMWG_VALUE = 118,
    IE_FG_FHMWG_VALUE = 119,
    IE_BG_GUI_SEP = 120,               // IE_BG_GUI_SEP/Color
    IE_WORKSPACE_LAST_OPEN_TAB = 121,  // Workspace/LastOpenTab
    IE_METADATA_LAST_OPEN_TAB = 122,   // Metadata/LastOpenTab
    IE_DATA_NOTEBOOK_LAST_OPEN_TAB = 123,  // DataNotebook/LastOpenTab

    IE_COUNT = 124
};

// The current version of the preferences file format ("/PrefVersion").
constexpr int INI_PREF_VERSION = 3;

// One value block; only the member that matches the entry's iType means
// anything.
struct IniPrefValue {
    bool bVal = false;
    long lVal = 0;
    wxString wsVal;
    float fVal = 0.0f;
};

// One preference: its place in the file, its type, default and current value.
struct IniPrefItem {
    // An empty entry: empty strings, scalars false/0 (filled by CopyIniPrefs).
    IniPrefItem() = default;

    wxString wsPathStr;  // group, e.g. "MainFrame"; never empty in g_iniPrefs
    wxString wsKeyStr;   // key inside the group, e.g. "x"; never empty in g_iniPrefs
    int iType = IPT_BOOL;
    IniPrefValue dataDefault;
    IniPrefValue dataCurrent;
};

// The whole table (also the type of the dialogs' private copies, whose
// entries start empty).
struct IniPrefs {
    int iVersion = INI_PREF_VERSION;
    IniPrefItem data[IE_COUNT];
};

// The program-wide table. Its defaults are set before main() runs; its
// current values are meaningful once the preferences file has been loaded.
extern IniPrefs g_iniPrefs;

// Fills `table` with the groups, keys, types and defaults of the program's
// preferences (current values untouched) and sets iVersion to 3.
void FillIniPrefDefaults(IniPrefs& table);

// Copies iVersion, and for each entry the group, key, type and only the
// member of dataCurrent that matches the source entry's type. Copies nothing
// of dataDefault and leaves the destination's other members as they were.
void CopyIniPrefs(const IniPrefs* source, IniPrefs* destination);
