/*
 * Guards the preference table and the way it is copied. The first two tests read the global table:
 * every entry must be filled in, and chosen entries must keep their index, key, type and default.
 * The other two cover MyApp::CopyIniPrefs, which copies a current value only in the field that
 * matches the entry's type and leaves the target's defaults alone. The last test changes the
 * global table and therefore puts its values back at the end.
 */
#include "core/IniPrefs.h"
#include "core/wxQVO.h"

#include <gtest/gtest.h>

#include <set>

TEST(IniPrefsTable, EveryEntryHasGroupKeyAndType) {
    std::set<wxString> seen;
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& e = g_iniPrefs.data[i];
        EXPECT_FALSE(e.wsPathStr.empty()) << i;
        EXPECT_FALSE(e.wsKeyStr.empty()) << i;
        EXPECT_TRUE(e.iType >= IPT_BOOL && e.iType <= IPT_STRING) << i;
        wxString k = e.wsPathStr + "/" + e.wsKeyStr;
        // Only IE_LIST_ROW_SEPARATOR and IE_MULTIVALUE_SEPARATOR share a key.
        if (i != IE_MULTIVALUE_SEPARATOR) {
            // insert reports false in its second member when the group and key pair is already
            // there, so a duplicate names itself in the failure.
            EXPECT_TRUE(seen.insert(k).second) << k;
        }
    }
    EXPECT_EQ(g_iniPrefs.iVersion, 3);
}

TEST(IniPrefsTable, SampleEntries) {
    struct Row { int idx; const char* group; const char* key; int type; const char* def; };
    // Literal indexes pin the position of an entry, so inserting one in the middle of the table
    // shows up here. Groups and keys are compared exactly as spelled.
    const Row rows[] = {
        {0, "LogWindow", "Wanted", IPT_BOOL, "1"},
        {5, "ScreenResol", "x", IPT_LONG, "0"},
        {12, "Log", "Verbosity", IPT_LONG, "4"},
        {16, "LogRot", "MAX", IPT_LONG, "-10"},
        {27, "Exiftool", "Path", IPT_STRING, "unknown"},
        {IE_LAST_WORKSPACE_FILE, "LastWorkspaceFile", "Path", IPT_STRING, ""},
        {55, "Option", "X-Default", IPT_BOOL, "1"},
        {59, "Multivalue", "Separator", IPT_STRING, "|"},
        {61, "FileFilter", "WildCards", IPT_STRING, "*.*|*.jpg|*.jpg;*.mie|"},
        {74, "WorkSpaceGrid", "Sate", IPT_STRING, ""},
        {IE_LAST_DATABASE_FILE, "DatabasePath", "Last", IPT_STRING, ""},
        {87, "Multivalue", "Separator", IPT_STRING, "|"},
        {88, "ErrrorFeedback", "AudioOnly", IPT_BOOL, "0"},
        {120, "IE_BG_GUI_SEP", "Color", IPT_STRING, "#FFFFEE"},
        {123, "DataNotebook", "LastOpenTab", IPT_LONG, "0"},
    };
    for (const Row& r : rows) {
        const IniPrefItem& e = g_iniPrefs.data[r.idx];
        EXPECT_EQ(e.wsPathStr, r.group) << r.idx;
        EXPECT_EQ(e.wsKeyStr, r.key) << r.idx;
        // Has to be an ASSERT: the type selects which field of the default is read next.
        ASSERT_EQ(e.iType, r.type) << r.idx;
        // Brings the three kinds of default into one text form, so that a row can hold them all as
        // strings: true becomes "1" and -10 becomes "-10".
        wxString def = e.iType == IPT_BOOL   ? wxString(e.dataDefault.bVal ? "1" : "0")
                       : e.iType == IPT_LONG ? wxString::Format("%ld", e.dataDefault.lVal)
                                             : e.dataDefault.wsVal;
        EXPECT_EQ(def, r.def) << r.idx;
    }
    EXPECT_EQ(IE_LAST_WORKSPACE_FILE, 41);
    EXPECT_EQ(IE_LAST_DATABASE_FILE, 75);
}

TEST(IniPrefsTable, CopyTakesOnlyTheCurrentValueOfTheEntrysType) {
    IniPrefs src;
    FillIniPrefDefaults(src);
    for (int i = 0; i < IE_COUNT; ++i) {
        // All three fields are filled whatever the entry's type, so copying one too many would
        // show. The index in the values exposes a mix-up between entries.
        src.data[i].dataCurrent.bVal = true;
        src.data[i].dataCurrent.lVal = 1000 + i;
        src.data[i].dataCurrent.wsVal = wxString::Format("v%d", i);
    }
    src.iVersion = 2;
    IniPrefs dst;
    for (int i = 0; i < IE_COUNT; ++i) {
        // These markers must survive wherever the type does not call for the field. bVal gets no
        // marker and is checked only for IPT_BOOL entries.
        dst.data[i].dataCurrent.lVal = -7;
        dst.data[i].dataCurrent.wsVal = "keep";
    }
    MyApp::CopyIniPrefs(&src, &dst);
    EXPECT_EQ(dst.iVersion, 2);
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& d = dst.data[i];
        EXPECT_EQ(d.wsPathStr, src.data[i].wsPathStr);
        EXPECT_EQ(d.iType, src.data[i].iType);
        // The source has default texts such as "unknown", so an empty one here shows that defaults
        // are not copied.
        EXPECT_TRUE(d.dataDefault.wsVal.empty()) << i;
        switch (d.iType) {
            case IPT_BOOL:
                EXPECT_TRUE(d.dataCurrent.bVal);
                EXPECT_EQ(d.dataCurrent.lVal, -7);
                EXPECT_EQ(d.dataCurrent.wsVal, "keep");
                break;
            case IPT_LONG:
                EXPECT_EQ(d.dataCurrent.lVal, 1000 + i);
                EXPECT_EQ(d.dataCurrent.wsVal, "keep");
                break;
            case IPT_STRING:
                EXPECT_EQ(d.dataCurrent.wsVal, wxString::Format("v%d", i));
                EXPECT_EQ(d.dataCurrent.lVal, -7);
                break;
        }
    }
}

TEST(IniPrefsTable, PrivateCopyRoundTripLeavesTheGlobalDefaults) {
    IniPrefs saved;
    FillIniPrefDefaults(saved);
    // The defaults had to be filled in separately above, because this call brings over only the
    // current values.
    MyApp::CopyIniPrefs(&g_iniPrefs, &saved);  // keep the global current values

    IniPrefs dialogCopy;  // as a dialog holds it: entries default-constructed
    MyApp::CopyIniPrefs(&g_iniPrefs, &dialogCopy);
    for (const IniPrefItem& e : dialogCopy.data) EXPECT_TRUE(e.dataDefault.wsVal.empty());
    dialogCopy.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 7;
    dialogCopy.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal = "/t";
    MyApp::CopyIniPrefs(&dialogCopy, &g_iniPrefs);  // the dialog ended with OK
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 7);
    EXPECT_EQ(g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal, "/t");
    // The dialog's copy had empty defaults. Had they been copied back with the current values, the
    // 4 and the "unknown" would be gone.
    EXPECT_EQ(g_iniPrefs.data[IE_LOG_VERBOSITY].dataDefault.lVal, 4);
    EXPECT_EQ(g_iniPrefs.data[IE_EXIFTOOL_PATH].dataDefault.wsVal, "unknown");
    // Restores the global table for later tests. The checks above are EXPECTs, so a failure there
    // does not skip this line.
    MyApp::CopyIniPrefs(&saved, &g_iniPrefs);
}
