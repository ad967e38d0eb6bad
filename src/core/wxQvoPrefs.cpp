// The preferences table, written once as data: group, key, type and
// default of every entry in index order.
#include "core/IniPrefs.h"

#include <wx/intl.h>

namespace {

// One row of the defaults table. It holds only literals and plain numbers, so the compiler can lay
// out the whole table without running any code. That keeps it readable while g_iniPrefs is being
// built, before main() starts. A member that needs construction at run time, such as a wxString,
// would make the result depend on the table standing above g_iniPrefs in this source.
struct PrefDef {
    // Becomes wsPathStr. Group and key are converted with FromAscii, so both must stay 7-bit
    // ASCII.
    const char* group;
    // Need only be distinct within its group: "x" appears under "MainFrame", "ScreenResol" and
    // "WorkspaceDlg".
    const char* key;
    // Decides which one of the three following members FillIniPrefDefaults reads; the other two
    // are fillers that no code looks at.
    int type;
    bool b;
    long l;
    // The macros put an empty text here for rows of other types, so the pointer is not null in any
    // row they build.
    const char* s;
};

// The values are matched to PrefDef by position, so reordering its members means changing these
// macros as well. PB("LogWindow", "Wanted", true) becomes {"LogWindow", "Wanted", IPT_BOOL, true,
// 0, ""}.
#define PB(g, k, v) {g, k, IPT_BOOL, v, 0, ""}
// The number goes into the fifth place, after a false filler: PL("LogRot", "MAX", -10) becomes
// {"LogRot", "MAX", IPT_LONG, false, -10, ""}.
#define PL(g, k, v) {g, k, IPT_LONG, false, v, ""}
// For text that must be the same in every language, such as paths, column widths and language
// codes. A row made by PT has the same type and is filled in the same way.
#define PS(g, k, v) {g, k, IPT_STRING, false, 0, v}
// Defaults that pass through the translation lookup. The table is built
// before any catalog is loaded, so the lookup returns them unchanged; the
// marker keeps them visible to the catalog tools.
#define PT(g, k, v) {g, k, IPT_STRING, false, 0, wxTRANSLATE(v)}

// The position of a row is its only link to its IE_ index; the names at the line ends are not
// checked by the compiler. A new entry must therefore go into the enumeration and into this table
// at the same place. Inserting a row in the middle of just one of them shifts every later setting
// to a wrong key, type and default. Too many rows fail to compile, but too few do not: the
// remaining rows are filled with zeros, so their group, key and text pointers are null.
const PrefDef kPrefDefs[IE_COUNT] = {
    PB("LogWindow", "Wanted", true),                      // IE_LOG_WINDOW_WANTED
    PL("MainFrame", "x", 10),                             // IE_MAINFRAME_X
    PL("MainFrame", "y", 20),                             // IE_MAINFRAME_Y
    PL("MainFrame", "w", 400),                            // IE_MAINFRAME_W
    PL("MainFrame", "h", 300),                            // IE_MAINFRAME_H
    PL("ScreenResol", "x", 0),                            // IE_SCREEN_RESOL_X
    PL("ScreenResol", "y", 0),                            // IE_SCREEN_RESOL_Y
    PL("OptDlg", "Height", 250),                          // IE_OPTDLG_HEIGHT
    PL("OptDlg", "Width", 400),                           // IE_OPTDLG_WIDTH
    PL("OptDlg", "LastPage", 0),                          // IE_OPTDLG_LAST_PAGE
    PS("Perspective", "Saved", ""),                       // IE_PERSPECTIVE_SAVED
    PB("LogFile", "Wanted", false),                       // IE_LOG_FILE_WANTED
    PL("Log", "Verbosity", 4),                            // IE_LOG_VERBOSITY
    PL("NewLog", "Frequency", 0),                         // IE_NEW_LOG_FREQUENCY
    PS("LogDir", "Path", ""),                             // IE_LOG_DIR_PATH
    PB("LogDir", "UseDefault", true),                     // IE_LOG_DIR_USE_DEFAULT
    PL("LogRot", "MAX", -10),                             // IE_LOG_ROT_MAX
    PL("LogRot", "Next", 0),                              // IE_LOG_ROT_NEXT
    PB("Check4Update", "Wanted", false),                  // IE_CHECK4UPDATE_WANTED
    PL("AboutDlg", "w", -1),                              // IE_ABOUTDLG_W
    PL("AboutDlg", "h", -1),                              // IE_ABOUTDLG_H
    PL("AboutDlg", "CurPage", 0),                         // IE_ABOUTDLG_CUR_PAGE
    PB("Tooltips", "Show", true),                         // IE_TOOLTIPS_SHOW
    PB("TipOfDay", "Show", true),                         // IE_TIP_OF_DAY_SHOW
    PL("TipOfDay", "Next", 0),                            // IE_TIP_OF_DAY_NEXT
    PB("TempFiles", "Delete", true),                      // IE_TEMP_FILES_DELETE
    PS("LastImageFile", "Path", ""),                      // IE_LAST_IMAGE_FILE
    PS("Exiftool", "Path", "unknown"),                    // IE_EXIFTOOL_PATH
    PS("FilesList", "ColWidths", "150|60|130|50|200|130|"),  // IE_FILES_LIST_COL_WIDTHS
    PL("ExiftoolHtml", "Verbosity", 0),                   // IE_EXIFTOOL_HTML_VERBOSITY
    PB("ExiftoolHtml", "ShowInBrowser", true),            // IE_EXIFTOOL_HTML_SHOW_IN_BROWSER
    PL("MetaMain", "CurPage", 0),                         // IE_META_MAIN_CUR_PAGE
    PL("MetaData", "CurPage", 0),                         // IE_META_DATA_CUR_PAGE
    PB("ImageFit", "Vertical", true),                     // IE_IMAGE_FIT_VERTICAL
    PB("ImageFit", "Horizontal", false),                  // IE_IMAGE_FIT_HORIZONTAL
    PS("WorkspaceList", "ColWidths", "150|130|50|50"),    // IE_WORKSPACE_LIST_COL_WIDTHS
    PL("WorkspaceDlg", "w", -1),                          // IE_WORKSPACE_DLG_W
    PL("WorkspaceDlg", "h", -1),                          // IE_WORKSPACE_DLG_H
    PL("WorkspaceDlg", "x", -1),                          // IE_WORKSPACE_DLG_X
    PL("WorkspaceDlg", "y", -1),                          // IE_WORKSPACE_DLG_Y
    PL("WorkspaceSash", "Position", 300),                 // IE_WORKSPACE_SASH_POSITION
    PS("LastWorkspaceFile", "Path", ""),                  // IE_LAST_WORKSPACE_FILE
    PS("LastWorkspaceLoad", "Path", ""),                  // IE_LAST_WORKSPACE_LOAD
    PS("LastNewWorkspace", "Path", ""),                   // IE_LAST_NEW_WORKSPACE
    PB("Option", "NoBackup", false),                      // IE_OPTION_NO_BACKUP
    PB("Option", "KeepModDate", false),                   // IE_OPTION_KEEP_MOD_DATE
    PB("Option", "IgnMinorErrs", false),                  // IE_OPTION_IGN_MINOR_ERRS
    PB("Option", "GpsUnitsDec", false),                   // IE_OPTION_GPS_UNITS_DEC
    PB("Option", "SortItems", false),                     // IE_OPTION_SORT_ITEMS
    PB("Option", "CompositeTags", false),                 // IE_OPTION_COMPOSITE_TAGS
    PB("Option", "ShowDups", false),                      // IE_OPTION_SHOW_DUPS
    PB("Option", "TagsAsNmbrs", false),                   // IE_OPTION_TAGS_AS_NMBRS
    PB("Option", "PrefixTagId", false),                   // IE_OPTION_PREFIX_TAG_ID
    PB("Option", "GrpByInstance", false),                 // IE_OPTION_GRP_BY_INSTANCE
    PB("Option", "ShowUnknowns", false),                  // IE_OPTION_SHOW_UNKNOWNS
    PB("Option", "X-Default", true),                      // IE_OPTION_X_DEFAULT
    PS("Locale", "Selected", "en_ca"),                    // IE_LOCALE_SELECTED
    PB("SearchCase", "Sensitive", false),                 // IE_SEARCH_CASE_SENSITIVE
    PB("SearchWord", "FullWord", false),                  // IE_SEARCH_WORD_FULL_WORD
    // Shares its key with IE_MULTIVALUE_SEPARATOR and so holds IE_MULTIVALUE_SEPARATOR's value after the first save;
    // it takes IE_MULTIVALUE_SEPARATOR's default too, since a letter as separator would split
    // ordinary words ("Anna").
    PT("Multivalue", "Separator", "|"),                   // IE_LIST_ROW_SEPARATOR
    PL("HTML_Sash", "Position", 60),                      // IE_HTML_SASH_POSITION
    PS("FileFilter", "WildCards", "*.*|*.jpg|*.jpg;*.mie|"),  // IE_FILE_FILTER_WILDCARDS
    PS("FileFilter", "Selection", "*.*"),                 // IE_FILE_FILTER_SELECTION
    PS("InterfaceLang", "Installed", "en"),               // IE_INTERFACE_LANG_INSTALLED
    PS("InterfaceLang", "Selected", "en"),                // IE_INTERFACE_LANG_SELECTED
    PL("WsEditDlgEdit", "w", -1),                         // IE_WS_EDIT_DLG_EDIT_W
    PL("WsEditDlgEdit", "h", -1),                         // IE_WS_EDIT_DLG_EDIT_H
    PL("WsEditDlgAdd", "w", -1),                          // IE_WS_EDIT_DLG_ADD_W
    PL("WsEditDlgAdd", "h", -1),                          // IE_WS_EDIT_DLG_ADD_H
    PS("WsManagerGrid", "ColWidths", "150|60|130|50|200|130|30|50"),  // IE_WS_MANAGER_GRID_COL_WIDTHS
    PL("WsInfoDlg", "w", -1),                             // IE_WS_INFO_DLG_W
    PL("WsInfoDlg", "h", -1),                             // IE_WS_INFO_DLG_H
    PS("TempDir", "Path", ""),                            // IE_TEMP_DIR_PATH
    PL("Exiftool", "DelayTicks", 150),                    // IE_EXIFTOOL_DELAY_TICKS
    PS("WorkSpaceGrid", "Sate", ""),                      // IE_WORKSPACE_GRID_STATE
    PS("DatabasePath", "Last", ""),                       // IE_LAST_DATABASE_FILE
    PS("XmlFilepath", "Last", ""),                        // IE_XML_FILEPATH_LAST
    PS("TagList", "ColWidths", "150|60|130|50|200|130|"), // IE_TAG_LIST_COL_WIDTHS
    PB("ShowTags", "Unsafe", true),                       // IE_SHOW_TAGS_UNSAFE
    PB("ShowTags", "Avoid", true),                        // IE_SHOW_TAGS_AVOID
    PB("ShowTags", "NotWritable", true),                  // IE_SHOW_TAGS_NOT_WRITABLE
    PB("ShowTags", "Unsupported", true),                  // IE_SHOW_TAGS_UNSUPPORTED
    PT("TagBgColor", "Unsafe", "#D2DFFF"),                // IE_TAG_BG_COLOR_UNSAFE
    PT("TagBgColor", "Avoid", "#000000"),                 // IE_TAG_BG_COLOR_AVOID
    PT("TagBgColor", "ReadOnly", "#FFC6FF"),              // IE_TAG_BG_COLOR_READ_ONLY
    PT("TagBgColor", "Unsupported", "#FF0000"),           // IE_TAG_BG_COLOR_UNSUPPORTED
    PB("LastUsedDb", "Reconnect", true),                  // IE_LAST_USED_DB_RECONNECT
    PT("Multivalue", "Separator", "|"),                   // IE_MULTIVALUE_SEPARATOR
    PB("ErrrorFeedback", "AudioOnly", false),             // IE_ERROR_FEEDBACK_AUDIO_ONLY
    PS("TagListWsAdd", "ColWidths", "150|60|130|50|200|130|"),   // IE_TAG_LIST_WS_ADD_COL_WIDTHS
    PS("TagListWsEdit", "ColWidths", "150|60|130|50|200|130|"),  // IE_TAG_LIST_WS_EDIT_COL_WIDTHS
    PT("IE_BG_JPG_VALUE", "Color", "#F2FA9A"),            // IE_BG_JPG_VALUE
    PT("IE_FG_JPG_VALUE", "Color", "#000000"),            // IE_FG_JPG_VALUE
    PT("IE_BG_PNG_VALUE", "Color", "#C5FE13"),            // IE_BG_PNG_VALUE
    PT("IE_FG_PNG_VALUE", "Color", "#000000"),            // IE_FG_PNG_VALUE
    PT("IE_BG_MIE_VALUE", "Color", "#F9C4FD"),            // IE_BG_MIE_VALUE
    PT("IE_FG_MIE_VALUE", "Color", "#000000"),            // IE_FG_MIE_VALUE
    PT("IE_BG_TIF_VALUE", "Color", "#FED0CB"),            // IE_BG_TIF_VALUE
    PT("IE_FG_TIF_VALUE", "Color", "#000000"),            // IE_FG_TIF_VALUE
    PB("Coloring", "Foreground", true),                   // IE_COLORING_FOREGROUND
    PT("IE_BG_IN_WS", "Color", "#D2DFFF"),                // IE_BG_IN_WS
    PT("IE_FG_IN_WS", "Color", "#000000"),                // IE_FG_IN_WS
    PT("IE_BG_MD_DUPS", "Color", "#FFC6FF"),              // IE_BG_MD_DUPS
    PT("IE_FG_MD_DUPS", "Color", "#FF0000"),              // IE_FG_MD_DUPS
    PT("IE_BG_DEPRECATED", "Color", "#FFC6FF"),           // IE_BG_DEPRECATED
    PT("IE_FG_DEPRECATED", "Color", "#FF0000"),           // IE_FG_DEPRECATED
    PT("IE_BG_WS_DUPS", "Color", "#FFC6FF"),              // IE_BG_WS_DUPS
    PT("IE_FG_WS_DUPS", "Color", "#FF0000"),              // IE_FG_WS_DUPS
    PT("IE_BG_HAS_DEF", "Color", "#D9FFFF"),              // IE_BG_HAS_DEF
    PT("IE_FG_HAS_DEF", "Color", "#FF00FF"),              // IE_FG_HAS_DEF
    PT("IE_BG_PRESETS", "Color", "#DFFFC1"),              // IE_BG_PRESETS
    PT("IE_FG_PRESETS", "Color", "#FF8040"),              // IE_FG_PRESETS
    PT("IE_BG_INFO_ONLY", "Color", "#FBEDCE"),            // IE_BG_INFO_ONLY
    PT("IE_FG_INFO_ONLY", "Color", "#000000"),            // IE_FG_INFO_ONLY
    PT("IE_BG_MULTI_VALUE", "Color", "#BBBBFF"),          // IE_BG_MULTI_VALUE
    PT("IE_FG_MULTI_VALUE", "Color", "#000000"),          // IE_FG_MULTI_VALUE
    PT("IE_BG_WS_DEPRECATED", "Color", "#FFC6FF"),        // IE_BG_WS_DEPRECATED
    PT("IE_FG_WS_DEPRECATED", "Color", "#FF0000"),        // IE_FG_WS_DEPRECATED
    PT("IE_BG_FHMWG_VALUE", "Color", "#FFBBFF"),          // IE_BG_FHMWG_VALUE
    PT("IE_FG_FHMWG_VALUE", "Color", "#000000"),          // IE_FG_FHMWG_VALUE
    PT("IE_BG_GUI_SEP", "Color", "#FFFFEE"),              // IE_BG_GUI_SEP
    PL("Workspace", "LastOpenTab", 0),                    // IE_WORKSPACE_LAST_OPEN_TAB
    PL("Metadata", "LastOpenTab", 0),                     // IE_METADATA_LAST_OPEN_TAB
    PL("DataNotebook", "LastOpenTab", 0),                 // IE_DATA_NOTEBOOK_LAST_OPEN_TAB
};

#undef PB
#undef PL
#undef PS
#undef PT

// Builds the program-wide table with its defaults before main() runs.
IniPrefs MakeDefaultTable() {
    // Fills a local table and returns it by value, so that the global below can be initialised in
    // one expression. Only the version, names, types and defaults are set; each dataCurrent keeps
    // the value its own constructor gave it.
    IniPrefs table;
    FillIniPrefDefaults(table);
    return table;
}

}  // namespace

// Built during static initialisation. The order between source files is not fixed, so a
// constructor of a global object elsewhere must not count on finding this table filled. Code that
// runs from main() onward can.
IniPrefs g_iniPrefs = MakeDefaultTable();

// Writes the version and each entry's names, type and default, and leaves dataCurrent alone. It
// can thus be run on a table in use without losing the current settings, but a fresh table has no
// usable current values until something else assigns them. As an example, row 1 gives data[1] the
// path "MainFrame", the key "x", the type IPT_LONG and the default lVal 10.
void FillIniPrefDefaults(IniPrefs& table) {
    table.iVersion = INI_PREF_VERSION;
    for (int i = 0; i < IE_COUNT; ++i) {
        const PrefDef& d = kPrefDefs[i];
        IniPrefItem& item = table.data[i];
        item.wsPathStr = wxString::FromAscii(d.group);
        item.wsKeyStr = wxString::FromAscii(d.key);
        item.iType = d.type;
        // Clears all the value members first, because the switch below sets just one. Without
        // this, filling a table a second time could leave an old value in a member that the
        // entry's type does not use.
        item.dataDefault = IniPrefValue();
        // The type picks the member to fill. For IE_LOG_ROT_MAX it is IPT_LONG, so lVal becomes
        // -10 while bVal and wsVal stay as the reset left them.
        switch (d.type) {
            case IPT_BOOL: item.dataDefault.bVal = d.b; break;
            case IPT_LONG: item.dataDefault.lVal = d.l; break;
            case IPT_STRING: item.dataDefault.wsVal = wxString::FromAscii(d.s); break;
            // A row of another type, such as IPT_FLOAT, would keep the reset value: PrefDef has no
            // member to hold a float default.
            default: break;
        }
    }
}

// Copies the current values of all entries, together with the version, names and types. The source
// comes first and the destination second, the reverse of memcpy, and neither pointer may be null.
// The destination's dataDefault members are not touched, so a table that also needs defaults has
// to get them from FillIniPrefDefaults. Strings are assigned as wxString objects, which is why the
// tables cannot be copied as raw bytes.
void CopyIniPrefs(const IniPrefs* source, IniPrefs* destination) {
    destination->iVersion = source->iVersion;
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& s = source->data[i];
        IniPrefItem& d = destination->data[i];
        // Names and type travel with the value, so the destination need not have been filled
        // before. Anything it held there is overwritten.
        d.wsPathStr = s.wsPathStr;
        d.wsKeyStr = s.wsKeyStr;
        d.iType = s.iType;
        // The source's type decides, and only the member in use is copied. For an IPT_BOOL entry
        // bVal changes, while the destination's lVal, fVal and wsVal keep what they had; comparing
        // two tables must therefore also go by type.
        switch (s.iType) {
            case IPT_BOOL: d.dataCurrent.bVal = s.dataCurrent.bVal; break;
            case IPT_LONG: d.dataCurrent.lVal = s.dataCurrent.lVal; break;
            case IPT_STRING: d.dataCurrent.wsVal = s.dataCurrent.wsVal; break;
            // None of the table's macros makes a float row, but this function takes the type from
            // the table it is given, so such an entry is carried over too.
            case IPT_FLOAT: d.dataCurrent.fVal = s.dataCurrent.fVal; break;
            // An entry of an unknown type gets its names and type copied, but its current value
            // stays as it was in the destination.
            default: break;
        }
    }
}
