// Main of the main-window tests that run the real application object; the
// start-up itself runs where a test calls it.
#include "core/wxQVO.h"
#include "platform/Folders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstring>

namespace {
// ADD_FAILURE is non-fatal, so a failed wx assertion marks the running test as failed and lets it
// continue instead of opening a dialog.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE() << "wx assertion failed: " << cond.utf8_string() << " (" << msg.utf8_string()
                  << ") in " << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
}
}  // namespace

namespace frametest {
void RestoreTestHandlers() {
    wxSetAssertHandler(FailOnAssert);
    SetMessageBoxHook([](const MessageBoxRequest& r) { return testsupport::Boxes().Answer(r); });
}
}  // namespace frametest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing returns before any environment or toolkit set-up, so it needs no display.
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    testsupport::SetUpPrivateEnvironment();
    // wxEntryStart uses an instance that is already set, and it does not call OnInit.
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->SetAppName("wxQVO");
    platform::UseXdgFolders();
    // SetActiveTarget hands back the previous target, which the caller then owns; later log output
    // goes to stderr.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    frametest::RestoreTestHandlers();
    int rc = RUN_ALL_TESTS();
    // Destroys the application object, so it must follow the last test.
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
