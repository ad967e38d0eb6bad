// The crash report, made by a child process (this program started again
// with --crash-child) that dies of a real fault.
#include "core/wxQVO.h"
#include "core/wxQvoDebugRprth.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/regex.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// The real application object: its constructor switches the toolkit's
// fatal-exception handling on, and its hook makes the report.
int CrashChild(int argc, char** argv) {
    // Boxes (this program has no version record) are answered, not shown.
    SetMessageBoxHook([](const MessageBoxRequest&) { return wxOK; });
    wxApp::SetInstance(new MyApp);
    if (!wxEntryStart(argc, argv)) return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxGetApp().m_wsAppName = "wxQVO";
    if (std::strcmp(argv[argc - 1], "--fault-again") == 0) {
        // A second fault while the report is being made.
        qvcrash::SetPreview([](wxDebugReport&) {
            volatile int* again = nullptr;
            *again = 7;
            return true;
        });
    } else {
        // Accept the report as a user pressing "OK" in the preview would.
        qvcrash::SetPreview([](wxDebugReport&) { return true; });
    }
    if (std::strcmp(argv[argc - 1], "--in-thread") == 0) {
        std::thread worker([] {
            volatile int* nowhere = nullptr;
            *nowhere = 42;  // the fault, off the GUI thread
        });
        worker.join();
        return 0;
    }
    volatile int* nowhere = nullptr;
    *nowhere = 42;  // the fault
    return 0;
}

// Runs this program as the crashing child; returns its wait status.
int RunChild(const char* mode = "--once") {
    pid_t pid = fork();
    if (pid == 0) {
        const std::string self = wxStandardPaths::Get().GetExecutablePath().utf8_string();
        execl(self.c_str(), self.c_str(), "--crash-child", mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace

TEST(Crash, TimestampText) {
    wxDateTime t(5, wxDateTime::Mar, 2024, 9, 7, 2);
    EXPECT_EQ(qvcrash::TimestampText(t), "2024-03-05 09:07:02");
}

TEST(Crash, PrivateFolder) {
    wxString dir = qvcrash::PrivateTempDir();
    ASSERT_FALSE(dir.empty());
    struct stat st {};
    ASSERT_EQ(lstat(dir.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(wxFileName(dir).GetFullName(), wxString::Format("wxQVO-%d", static_cast<int>(getuid())));
}

TEST(Crash, SecondFaultWhileReportingEndsAtOnce) {
    int status = RunChild("--fault-again");
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
    wxArrayString zips;
    wxDir::GetAllFiles(qvcrash::PrivateTempDir(), &zips, "*.zip", wxDIR_FILES);
    EXPECT_TRUE(zips.empty());
}

namespace {

// The names inside the only ZIP of the private folder.
wxArrayString ReportEntries() {
    wxArrayString zips, names;
    wxDir::GetAllFiles(qvcrash::PrivateTempDir(), &zips, "*.zip", wxDIR_FILES);
    if (zips.size() != 1) return names;
    wxFFileInputStream in(zips[0]);
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> e;
    while (e.reset(zip.GetNextEntry()), e) names.Add(e->GetName());
    return names;
}

}  // namespace

TEST(Crash, FaultInAWorkerThreadIsReportedWithoutWindows) {
    int status = RunChild("--in-thread");
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) << status;
    EXPECT_NE(ReportEntries().Index("timestamp.my"), wxNOT_FOUND);
}

TEST(Crash, ChildLeavesACompressedReport) {
    int status = RunChild();
    ASSERT_TRUE(WIFSIGNALED(status) || WIFEXITED(status));
    if (WIFEXITED(status)) {
        EXPECT_NE(WEXITSTATUS(status), 0);
    }

    wxString dir = qvcrash::PrivateTempDir();
    wxArrayString zips;
    wxDir::GetAllFiles(dir, &zips, "*.zip", wxDIR_FILES);
    ASSERT_EQ(zips.size(), 1u) << dir.utf8_string();

    wxFFileInputStream in(zips[0]);
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> e;
    bool found = false;
    wxArrayString names;
    while (e.reset(zip.GetNextEntry()), e) {
        names.Add(e->GetName());
        if (e->GetName() == "timestamp.my") {
            found = true;
            char buf[64] = {0};
            zip.Read(buf, sizeof buf - 1);
            wxString text = wxString::FromUTF8(buf, zip.LastRead());
            wxRegEx re("^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$");
            EXPECT_TRUE(re.Matches(text)) << text.utf8_string();
        }
    }
    EXPECT_TRUE(found) << wxJoin(names, ' ').utf8_string();
    EXPECT_GT(names.size(), 1u);  // the toolkit's own items are there too
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--crash-child") == 0) return CrashChild(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();
    testsupport::SetUpPrivateEnvironment();
    wxInitializer init(argc, argv);
    int rc = RUN_ALL_TESTS();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
