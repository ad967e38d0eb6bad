// The preferences table, written once as data: group, key, type and
// default of every entry in index order.
#include "core/IniPrefs.h"

#include <wx/intl.h>

namespace {

struct PrefDef {
    const char* group;
    const char* key;
    int type;
    bool b;
    long l;
    const char* s;
};

#define PB(g, k, v) {g, k, IPT_BOOL, v, 0, ""}
#define PL(g, k, v) {g, k, IPT_LONG, false, v, ""}
#define PS(g, k, v) {g, k, IPT_STRING, false, 0, v}
// Defaults that pass through the translation lookup. The table is built
// before any catalog is loaded, so the lookup returns them unchanged; the
// marker keeps them visible to the catalog tools.
#define PT(g, k, v) {g, k, IPT_STRING, false, 0, wxTRANSLATE(v)}

const PrefDef kPrefDefs[IE_COUNT] = {
    PB("LogWindow", "Wanted", true),                      // 0
    PL("MainFrame", "x", 10),                             // 1
    PL("MainFrame", "y", 20),                             // 2
    PL("MainFrame", "w", 400),                            // 3
    PL("MainFrame", "h", 300),                            // 4
    PL("ScreenResol", "x", 0),                            // 5
    PL("ScreenResol", "y", 0),                            // 6
    PL("OptDlg", "Height", 250),                          // 7
    PL("OptDlg", "Width", 400),                           // 8
    PL("OptDlg", "LastPage", 0),                          // 9
    PS("Perspective", "Saved", ""),                       // 10
    PB("LogFile", "Wanted", false),                       // 11
    PL("Log", "Verbosity", 4),                            // 12
    PL("NewLog", "Frequency", 0),                         // 13
    PS("LogDir", "Path", ""),                             // 14
    PB("LogDir", "UseDefault", true),                     // 15
    PL("LogRot", "MAX", -10),                             // 16
    PL("LogRot", "Next", 0),                              // 17
    PB("Check4Update", "Wanted", false),                  // 18
    PL("AboutDlg", "w", -1),                              // 19
    PL("AboutDlg", "h", -1),                              // 20
    PL("AboutDlg", "CurPage", 0),                         // 21
    PB("Tooltips", "Show", true),                         // 22
    PB("TipOfDay", "Show", true),                         // 23
    PL("TipOfDay", "Next", 0),                            // 24
    PB("TempFiles", "Delete", true),                      // 25
    PS("LastImageFile", "Path", ""),                      // 26
    PS("Exiftool", "Path", "unknown"),                    // 27
    PS("FilesList", "ColWidths", "150|60|130|50|200|130|"),  // 28
    PL("ExiftoolHtml", "Verbosity", 0),                   // 29
    PB("ExiftoolHtml", "ShowInBrowser", true),            // 30
    PL("MetaMain", "CurPage", 0),                         // 31
    PL("MetaData", "CurPage", 0),                         // 32
    PB("ImageFit", "Vertical", true),                     // 33
    PB("ImageFit", "Horizontal", false),                  // 34
    PS("WorkspaceList", "ColWidths", "150|130|50|50"),    // 35
    PL("WorkspaceDlg", "w", -1),                          // 36
    PL("WorkspaceDlg", "h", -1),                          // 37
    PL("WorkspaceDlg", "x", -1),                          // 38
    PL("WorkspaceDlg", "y", -1),                          // 39
    PL("WorkspaceSash", "Position", 300),                 // 40
    PS("LastWorkspaceFile", "Path", ""),                  // 41
    PS("LastWorkspaceLoad", "Path", ""),                  // 42
    PS("LastNewWorkspace", "Path", ""),                   // 43
    PB("Option", "NoBackup", false),                      // 44
    PB("Option", "KeepModDate", false),                   // 45
    PB("Option", "IgnMinorErrs", false),                  // 46
    PB("Option", "GpsUnitsDec", false),                   // 47
    PB("Option", "SortItems", false),                     // 48
    PB("Option", "CompositeTags", false),                 // 49
    PB("Option", "ShowDups", false),                      // 50
    PB("Option", "TagsAsNmbrs", false),                   // 51
    PB("Option", "PrefixTagId", false),                   // 52
    PB("Option", "GrpByInstance", false),                 // 53
    PB("Option", "ShowUnknowns", false),                  // 54
    PB("Option", "X-Default", true),                      // 55
    PS("Locale", "Selected", "en_ca"),                    // 56
    PB("SearchCase", "Sensitive", false),                 // 57
    PB("SearchWord", "FullWord", false),                  // 58
    // Shares its key with #87 and so holds #87's value after the first save;
    // it takes #87's default too, since a letter as separator would split
    // ordinary words ("Anna").
    PT("Multivalue", "Separator", "|"),                   // 59
    PL("HTML_Sash", "Position", 60),                      // 60
    PS("FileFilter", "WildCards", "*.*|*.jpg|*.jpg;*.mie|"),  // 61
    PS("FileFilter", "Selection", "*.*"),                 // 62
    PS("InterfaceLang", "Installed", "en"),               // 63
    PS("InterfaceLang", "Selected", "en"),                // 64
    PL("WsEditDlgEdit", "w", -1),                         // 65
    PL("WsEditDlgEdit", "h", -1),                         // 66
    PL("WsEditDlgAdd", "w", -1),                          // 67
    PL("WsEditDlgAdd", "h", -1),                          // 68
    PS("WsManagerGrid", "ColWidths", "150|60|130|50|200|130|30|50"),  // 69
    PL("WsInfoDlg", "w", -1),                             // 70
    PL("WsInfoDlg", "h", -1),                             // 71
    PS("TempDir", "Path", ""),                            // 72
    PL("Exiftool", "DelayTicks", 150),                    // 73
    PS("WorkSpaceGrid", "Sate", ""),                      // 74
    PS("DatabasePath", "Last", ""),                       // 75
    PS("XmlFilepath", "Last", ""),                        // 76
    PS("TagList", "ColWidths", "150|60|130|50|200|130|"), // 77
    PB("ShowTags", "Unsafe", true),                       // 78
    PB("ShowTags", "Avoid", true),                        // 79
    PB("ShowTags", "NotWritable", true),                  // 80
    PB("ShowTags", "Unsupported", true),                  // 81
    PT("TagBgColor", "Unsafe", "#D2DFFF"),                // 82
    PT("TagBgColor", "Avoid", "#000000"),                 // 83
    PT("TagBgColor", "ReadOnly", "#FFC6FF"),              // 84
    PT("TagBgColor", "Unsupported", "#FF0000"),           // 85
    PB("LastUsedDb", "Reconnect", true),                  // 86
    PT("Multivalue", "Separator", "|"),                   // 87
    PB("ErrrorFeedback", "AudioOnly", false),             // 88
    PS("TagListWsAdd", "ColWidths", "150|60|130|50|200|130|"),   // 89
    PS("TagListWsEdit", "ColWidths", "150|60|130|50|200|130|"),  // 90
    PT("IE_BG_JPG_VALUE", "Color", "#F2FA9A"),            // 91
    PT("IE_FG_JPG_VALUE", "Color", "#000000"),            // 92
    PT("IE_BG_PNG_VALUE", "Color", "#C5FE13"),            // 93
    PT("IE_FG_PNG_VALUE", "Color", "#000000"),            // 94
    PT("IE_BG_MIE_VALUE", "Color", "#F9C4FD"),            // 95
    PT("IE_FG_MIE_VALUE", "Color", "#000000"),            // 96
    PT("IE_BG_TIF_VALUE", "Color", "#FED0CB"),            // 97
    PT("IE_FG_TIF_VALUE", "Color", "#000000"),            // 98
    PB("Coloring", "Foreground", true),                   // 99
    PT("IE_BG_IN_WS", "Color", "#D2DFFF"),                // 100
    PT("IE_FG_IN_WS", "Color", "#000000"),                // 101
    PT("IE_BG_MD_DUPS", "Color", "#FFC6FF"),              // 102
    PT("IE_FG_MD_DUPS", "Color", "#FF0000"),              // 103
    PT("IE_BG_DEPRECATED", "Color", "#FFC6FF"),           // 104
    PT("IE_FG_DEPRECATED", "Color", "#FF0000"),           // 105
    PT("IE_BG_WS_DUPS", "Color", "#FFC6FF"),              // 106
    PT("IE_FG_WS_DUPS", "Color", "#FF0000"),              // 107
    PT("IE_BG_HAS_DEF", "Color", "#D9FFFF"),              // 108
    PT("IE_FG_HAS_DEF", "Color", "#FF00FF"),              // 109
    PT("IE_BG_PRESETS", "Color", "#DFFFC1"),              // 110
    PT("IE_FG_PRESETS", "Color", "#FF8040"),              // 111
    PT("IE_BG_INFO_ONLY", "Color", "#FBEDCE"),            // 112
    PT("IE_FG_INFO_ONLY", "Color", "#000000"),            // 113
    PT("IE_BG_MULTI_VALUE", "Color", "#BBBBFF"),          // 114
    PT("IE_FG_MULTI_VALUE", "Color", "#000000"),          // 115
    PT("IE_BG_WS_DEPRECATED", "Color", "#FFC6FF"),        // 116
    PT("IE_FG_WS_DEPRECATED", "Color", "#FF0000"),        // 117
    PT("IE_BG_FHMWG_VALUE", "Color", "#FFBBFF"),          // 118
    PT("IE_FG_FHMWG_VALUE", "Color", "#000000"),          // 119
    PT("IE_BG_GUI_SEP", "Color", "#FFFFEE"),              // 120
    PL("Workspace", "LastOpenTab", 0),                    // 121
    PL("Metadata", "LastOpenTab", 0),                     // 122
    PL("DataNotebook", "LastOpenTab", 0),                 // 123
};

#undef PB
#undef PL
#undef PS
#undef PT

// Builds the program-wide table with its defaults before main() runs.
IniPrefs MakeDefaultTable() {
    IniPrefs table;
    FillIniPrefDefaults(table);
    return table;
}

}  // namespace

IniPrefs g_iniPrefs = MakeDefaultTable();

void FillIniPrefDefaults(IniPrefs& table) {
    table.iVersion = INI_PREF_VERSION;
    for (int i = 0; i < IE_COUNT; ++i) {
        const PrefDef& d = kPrefDefs[i];
        IniPrefItem& item = table.data[i];
        item.wsPathStr = wxString::FromAscii(d.group);
        item.wsKeyStr = wxString::FromAscii(d.key);
        item.iType = d.type;
        item.dataDefault = IniPrefValue();
        switch (d.type) {
            case IPT_BOOL: item.dataDefault.bVal = d.b; break;
            case IPT_LONG: item.dataDefault.lVal = d.l; break;
            case IPT_STRING: item.dataDefault.wsVal = wxString::FromAscii(d.s); break;
            default: break;
        }
    }
}

void CopyIniPrefs(const IniPrefs* source, IniPrefs* destination) {
    destination->iVersion = source->iVersion;
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& s = source->data[i];
        IniPrefItem& d = destination->data[i];
        d.wsPathStr = s.wsPathStr;
        d.wsKeyStr = s.wsKeyStr;
        d.iType = s.iType;
        switch (s.iType) {
            case IPT_BOOL: d.dataCurrent.bVal = s.dataCurrent.bVal; break;
            case IPT_LONG: d.dataCurrent.lVal = s.dataCurrent.lVal; break;
            case IPT_STRING: d.dataCurrent.wsVal = s.dataCurrent.wsVal; break;
            case IPT_FLOAT: d.dataCurrent.fVal = s.dataCurrent.fVal; break;
            default: break;
        }
    }
}
