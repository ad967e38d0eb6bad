#include "platform/AssertHandler.h"
#include "platform/Debugger.h"
#include "platform/Folders.h"
#include "platform/PrivateTemp.h"
#include "platform/SingleInstance.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
mode_t ModeOf(const wxString& p) {
    struct stat st;
    if (lstat(p.utf8_str().data(), &st) != 0) return 0;
    return st.st_mode & 0777;
}
}  // namespace

TEST(PlatformFolders, DataFolderIsUnderTheXdgConfigFolder) {
    platform::UseXdgFolders();
    wxString xdg;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
    EXPECT_EQ(platform::UserAppDataDir(), xdg);
    EXPECT_EQ(platform::DataDirFor("wxQVO"), xdg + "/wxQVO");
}

TEST(PlatformPrivateTemp, CreatedPrivateAndLooseModeTightened) {
    const wxString base = testsupport::MakeTempDir("base");
    wxString err;
    const wxString dir = platform::PrivateTempDir(base, &err);
    ASSERT_FALSE(dir.empty()) << err;
    EXPECT_EQ(dir, base + wxString::Format("/wxQVO-%lu", (unsigned long)getuid()));
    EXPECT_EQ(ModeOf(dir), 0700u);
    chmod(dir.utf8_str().data(), 0755);
    EXPECT_EQ(platform::PrivateTempDir(base, &err), dir);
    EXPECT_EQ(ModeOf(dir), 0700u);

    const wxString f = platform::CreateUniqueFile(dir, "args-", ".txt");
    ASSERT_FALSE(f.empty());
    EXPECT_TRUE(f.EndsWith(".txt"));
    EXPECT_EQ(ModeOf(f), 0600u);
    EXPECT_NE(platform::CreateUniqueFile(dir, "args-", ".txt"), f);
}

TEST(PlatformPrivateTemp, SymlinkAndForeignOwnerAndPlainFileRefused) {
    const wxString base = testsupport::MakeTempDir("base");
    const wxString target = testsupport::MakeTempDir("elsewhere");
    const wxString link = base + wxString::Format("/wxQVO-%lu", (unsigned long)getuid());
    ASSERT_EQ(symlink(target.utf8_str().data(), link.utf8_str().data()), 0);
    wxString err;
    EXPECT_TRUE(platform::PrivateTempDir(base, &err).empty());
    EXPECT_TRUE(err.Contains("symbolic link")) << err;

    const wxString plain = testsupport::MakeTempDir("p") + "/file";
    ASSERT_TRUE(testsupport::WriteFile(plain, "x"));
    EXPECT_FALSE(platform::EnsurePrivateDir(plain, &err));

    if (getuid() == 0) {  // only root can give a folder away
        const wxString foreign = testsupport::MakeTempDir("foreign");
        ASSERT_EQ(chown(foreign.utf8_str().data(), 65534, 65534), 0);
        EXPECT_FALSE(platform::EnsurePrivateDir(foreign, &err));
        EXPECT_TRUE(err.Contains("another user")) << err;
    }
}

TEST(PlatformPrivateTemp, ParGlobalTempSetOnlyWhenMissing) {
    const wxString base = testsupport::MakeTempDir("base");
    wxUnsetEnv("PAR_GLOBAL_TEMP");
    wxString err;
    ASSERT_TRUE(platform::EnsureParGlobalTemp(base, &err)) << err;
    wxString value;
    ASSERT_TRUE(wxGetEnv("PAR_GLOBAL_TEMP", &value));
    EXPECT_EQ(value, base + wxString::Format("/wxQVO-%lu/PAR", (unsigned long)getuid()));
    EXPECT_EQ(ModeOf(value), 0700u);
    wxSetEnv("PAR_GLOBAL_TEMP", "/somewhere/else");
    ASSERT_TRUE(platform::EnsureParGlobalTemp(base, &err));
    ASSERT_TRUE(wxGetEnv("PAR_GLOBAL_TEMP", &value));
    EXPECT_EQ(value, "/somewhere/else");
}

TEST(PlatformDebugger, TracerPidOfStatusText) {
    EXPECT_EQ(platform::TracerPidFromStatus("Name:\ta\nTracerPid:\t0\nUid:\t0\n"), 0);
    EXPECT_EQ(platform::TracerPidFromStatus("Name:\ta\nTracerPid:\t4242\n"), 4242);
    EXPECT_EQ(platform::TracerPidFromStatus("Name:\ta\n"), 0);
    EXPECT_FALSE(platform::IsDebuggerPresent());  // tests do not run under a debugger
}

TEST(PlatformSingleInstance, LockInAnExistingFolderOnly) {
    wxSingleInstanceChecker* c = nullptr;
    EXPECT_EQ(platform::CheckSingleInstance("x-uET", "/nonexistent/dir", &c),
              platform::InstanceState::NoLock);
    EXPECT_EQ(c, nullptr);
    const wxString dir = testsupport::MakeTempDir("lock");
    EXPECT_EQ(platform::CheckSingleInstance("x-uET", dir, &c), platform::InstanceState::Alone);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(wxFileName::FileExists(dir + "/x-uET"));
    delete c;
}

namespace {
class Recorder : public wxLog {
public:
    wxArrayString errors;
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Error) errors.Add(msg);
    }
};
}  // namespace

TEST(PlatformAssertHandler, FailedCheckIsLoggedAsAnErrorAndTheProgramGoesOn) {
    auto* rec = new Recorder;
    wxLog* oldLog = wxLog::SetActiveTarget(rec);
    wxAssertHandler_t oldHandler = wxSetAssertHandler(nullptr);
    platform::InstallAssertHandler();
    bool after = false;
    wxFAIL_MSG("checked on purpose");
    after = true;
    wxSetAssertHandler(oldHandler);
    wxLog::SetActiveTarget(oldLog);
    EXPECT_TRUE(after);
    ASSERT_EQ(rec->errors.size(), 1u);
    EXPECT_TRUE(rec->errors[0].Contains("checked on purpose"));
    EXPECT_TRUE(rec->errors[0].Contains("PlatformTest.cpp("));
    delete rec;
}
