// Shared set-up of the test programs that drive the real application
// object and main frame without its start-up: a version of their own (a test
// program carries no version record) and every preference at its default,
// with the update check and the tip of the day off.
#pragma once

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "support/TestSupport.h"

#include <wx/filefn.h>
#include <wx/utils.h>

namespace testsupport {
inline void PrepareFrameTestDefaults() {
    // Forget the constructor's box about the missing version record.
    Boxes().Clear();
    g_verMajor = 1;
    g_verMinor = 2;
    g_verBuild = 3;
    FillIniPrefDefaults(g_iniPrefs);
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;
}

// For test programs whose frame runs ExifTool: the real executable, the
// temporary folder (and PAR_GLOBAL_TEMP) inside the test's own folder, the
// application name and its data folder.
inline void PrepareExiftoolFrameTest() {
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
    const wxString temp = TestRoot() + "/tmp";
    wxMkdir(temp);
    g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal = temp;
    wxSetEnv("PAR_GLOBAL_TEMP", temp);
    wxGetApp().m_wsAppName = "wxQVO";
    wxGetApp().m_wsDataDir = TestRoot() + "/home/.config/wxQVO";
    wxMkdir(wxGetApp().m_wsDataDir);
}
}  // namespace testsupport
