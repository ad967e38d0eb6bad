// Main of the test programs that run the real application object: MyApp is
// the toolkit's application, but its start-up runs only where a test calls
// it, so every test can prepare the files and folders it starts with. The
// start-up installs the program's own assertion and box handlers; tests put
// theirs back with testsupport::RestoreTestHandlers().
#include "core/wxQVO.h"
#include "platform/Folders.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE() << "wx assertion failed: " << cond.utf8_string() << " (" << msg.utf8_string()
                  << ") in " << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
}
}  // namespace

namespace testsupport {
void RestoreTestHandlers() {
    wxSetAssertHandler(FailOnAssert);
    SetMessageBoxHook([](const MessageBoxRequest& r) { return testsupport::Boxes().Answer(r); });
}
}  // namespace testsupport

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    testsupport::SetUpPrivateEnvironment();
    setenv("TZ", "UTC", 1);
    tzset();
    testsupport::RestoreTestHandlers();
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->SetAppName("wxQVO");
    platform::UseXdgFolders();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    testsupport::RestoreTestHandlers();
    int rc = RUN_ALL_TESTS();
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
