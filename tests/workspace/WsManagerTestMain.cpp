// Main and fixture of the workspace dialog tests: the real application
// object, a main frame per test with the real ExifTool as its child.
#include "WsDialogTestSupport.h"

#include "platform/MessageBox.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

namespace wsdlg {

// Starts the GUI toolkit once for the whole run and gives each test its own main frame, joined to
// a live ExifTool child. main has to set the application's name, data directory and category file
// before the tests run, because SetUp builds the frame on that one application object. SetUp and
// TearDown share the frame, the child's pid and the global entry list, and TearDown waits, up to a
// limit, for the child to end.
void FrameTest::SetUp() {
    testsupport::Boxes().Clear();
    g_workspaceEntries.clear();
    FillIniPrefDefaults(g_iniPrefs);
    // Copying the defaults back undoes what the previous test set; the overrides below must come
    // after this loop or they would be lost.
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
    g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal = testsupport::TestRoot() + "/tmp";
    dir = testsupport::MakeTempDir("ws");
    wxString cmd;
    wxProcess* p = wxGetApp().StartExiftoolChild("/usr/bin/exiftool", cmd);
    ASSERT_TRUE(p);
    pid = p->GetPid();
    wxGetApp().m_pProcess = p;
    frame = new MyFrame(nullptr, cmd, p, nullptr);
    wxGetApp().m_pFrame = frame;
    wxGetApp().SetTopWindow(frame);
    frame->Show();
    testsupport::PumpEvents(50);
    testsupport::Boxes().Clear();
}

void FrameTest::TearDown() {
    if (frame) {
        // Destroying a frame with unsaved changes can bring up a message box, so the flag is
        // dropped first.
        frame->m_bWorkspaceModified = false;
        frame->Destroy();
        frame = nullptr;
    }
    // Signal 0 sends nothing and only asks whether the process exists, so a nonzero result means
    // the child is gone.
    testsupport::PumpUntil([&] { return wxGetApp().m_pFrame == nullptr || kill(pid, 0) != 0; }, 100);
    wxGetApp().m_pFrame = nullptr;
    testsupport::PumpUntil([&] { return kill(pid, 0) != 0; }, 10000);
    g_workspaceEntries.clear();
}

wxArrayString FrameTest::PageRows() const {
    wxArrayString names;
    if (!frame->m_pgPageWorkspace) return names;
    for (auto it = frame->m_pgPageWorkspace->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if (!(*it)->GetParent() || (*it)->GetParent()->IsRoot()) names.Add((*it)->GetName());
    return names;
}

}  // namespace wsdlg

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    wxSetEnv("PAR_GLOBAL_TEMP", testsupport::TestRoot() + "/tmp");
    wxGetApp().m_wsAppName = "wxQVO";
    wxGetApp().m_wsDataDir = testsupport::TestRoot() + "/home/.config/wxQVO";
    wxFileName::Mkdir(wxGetApp().m_wsDataDir, 0700, wxPATH_MKDIR_FULL);
    testsupport::WriteFile(wxGetApp().m_wsDataDir + "/wxQvoCategories.txt", "People\n\tFamily\n");
    const int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
