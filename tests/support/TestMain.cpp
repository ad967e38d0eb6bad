// Shared main of the test programs. Listing tests needs no display; running
// them starts a plain toolkit application in a private environment.
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/log.h>
#include <wx/init.h>

#include <cstring>

namespace {
// Does not call wxApp::OnInit, which would parse the command line and could reject arguments it
// does not know.
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    // ADD_FAILURE records this line as the place of the failure, so the place of the assertion has
    // to be part of the message. The test is marked as failed but runs on.
    ADD_FAILURE() << "wx assertion failed: " << cond.utf8_string() << " (" << msg.utf8_string()
                  << ") in " << func.utf8_string() << " at " << file.utf8_string() << ":" << line;
}
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    testsupport::SetUpPrivateEnvironment();
    // Must come before wxEntryStart, which uses the object set here; wxEntryCleanup deletes it.
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    SetMessageBoxHook([](const MessageBoxRequest& r) { return testsupport::Boxes().Answer(r); });
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    // Comes after the toolkit has shut down, so nothing it still writes on the way out loses its
    // folder.
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
