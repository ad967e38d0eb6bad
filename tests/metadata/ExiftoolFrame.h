// The main frame as the start-up makes it, over a real stay-open ExifTool,
// for the tests of the metadata pages that drive it.
#pragma once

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

}  // namespace metatest
