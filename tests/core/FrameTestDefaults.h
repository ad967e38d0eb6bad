// Shared set-up of the test programs that drive the real application
// object and main frame without its start-up: a version of their own (a test
// program carries no version record) and every preference at its default,
// with the update check and the tip of the day off.
#pragma once

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/init.h>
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

// Starts the toolkit with the real application object, the defaults above,
// the application name "wxQVO" and a fresh data folder; null (after saying
// why) when the toolkit cannot start.
inline MyApp* StartFrameTestApp(int& argc, char** argv) {
    if (!StartToolkitWith(new MyApp, argc, argv)) return nullptr;
    PrepareFrameTestDefaults();
    MyApp& app = wxGetApp();
    app.m_wsAppName = "wxQVO";
    app.m_wsDataDir = MakeTempDir("data");
    return &app;
}

// Builds the real main frame under the running application object (no
// ExifTool child), makes it the application's frame and top window, shows
// it and lets it settle.
inline MyFrame* ShowTestFrame(MyApp& app) {
    MyFrame* frame = new MyFrame(nullptr, wxEmptyString, nullptr, &app.m_locale);
    app.m_pFrame = frame;
    app.SetTopWindow(frame);
    frame->Show();
    return frame;
}

// Runs every test, then destroys the frame, ends the toolkit and removes
// the private environment; returns the tests' result.
inline int RunTestsThenEnd(MyApp& app, MyFrame* frame) {
    PumpEvents(200);
    const int rc = RUN_ALL_TESTS();
    frame->Destroy();
    PumpEvents(100);
    app.m_pFrame = nullptr;
    wxEntryCleanup();
    TearDownPrivateEnvironment();
    return rc;
}
}  // namespace testsupport
