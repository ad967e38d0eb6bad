// The main frame as the start-up makes it, over a real stay-open ExifTool,
// for the tests of the metadata pages that drive it.
#pragma once

#include "core/FrameTestDefaults.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"
#include "workspace/WorkspaceEntry.h"

#include <gtest/gtest.h>

namespace metatest {

// Starts `exe` as the stay-open child and a shown 1400x900 main frame that
// owns it, with the file list's columns set up. Null (and a test failure)
// when the child does not start.
inline MyFrame* StartExiftoolFrame(const wxString& exe = "/usr/bin/exiftool") {
    wxString cmd;
    wxProcess* p = wxGetApp().StartExiftoolChild(exe, cmd);
    EXPECT_TRUE(p) << exe.utf8_string();
    if (!p) return nullptr;
    wxGetApp().m_pProcess = p;
    auto* frame = new MyFrame(nullptr, cmd, p, nullptr);
    wxGetApp().m_pFrame = frame;
    wxGetApp().SetTopWindow(frame);
    frame->SetSize(1400, 900);
    frame->Show();
    frame->SetupFilesListColumns();
    testsupport::PumpEvents(100);
    return frame;
}

// Closes what StartExiftoolFrame made, with nothing to save, and empties
// the workspace entries.
inline void EndExiftoolFrame(MyFrame*& frame) {
    if (frame) {
        frame->m_bWorkspaceModified = false;
        frame->Destroy();
        testsupport::PumpEvents(100);
        wxGetApp().m_pFrame = nullptr;
        frame = nullptr;
    }
    g_workspaceEntries.clear();
}

// The main of these test programs: lists the tests without a display, or
// starts the application object with the frame tests' defaults (the log
// at its default verbosity, 4, which echoes no arguments) and the real
// ExifTool, and runs them.
inline int RunFrameTests(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    testsupport::PrepareFrameTestDefaults();
    g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 4;
    testsupport::PrepareExiftoolFrameTest();
    const int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}

}  // namespace metatest
