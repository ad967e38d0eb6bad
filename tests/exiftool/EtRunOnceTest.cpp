#include "exiftool/EtRunOnce.h"

#include "EtTestUtil.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

namespace {

TEST(EtRunOnce, OutputAndErrorLinesAndTheExitCode) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString img = ettest::MakeTaggedJpeg(dir);
    ASSERT_FALSE(img.empty());
    EtRunResult r = EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", "-XMP-dc:Title", img});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 2u);
    EXPECT_EQ(r.out[0], "Ann Example");
    EXPECT_EQ(r.out[1], "A title");
    EXPECT_TRUE(r.err.empty());

    r = EtRunOnce({"/usr/bin/exiftool", "-s3", "-Artist", dir + "/none.jpg"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
    ASSERT_EQ(r.err.size(), 1u);
    EXPECT_TRUE(r.err[0].StartsWith("Error: File not found")) << r.err[0];

    r = EtRunOnce({"/usr/bin/exiftool", "-ver"});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.out.size(), 1u);
    EXPECT_TRUE(r.err.empty());
}

TEST(EtRunOnce, AMissingOrRelativeExecutableDoesNotStart) {
    EXPECT_EQ(EtRunOnce({"/nonexistent/exiftool", "-ver"}).exitCode, -1);
    EXPECT_EQ(EtRunOnce({"exiftool", "-ver"}).exitCode, -1);
    EXPECT_EQ(EtRunOnce({}).exitCode, -1);
}

TEST(EtRunOnce, ANonZeroExitCodeIsReportedAsItIs) {
    const wxString exe = ettest::WriteScript(testsupport::MakeTempDir() + "/rc.sh",
                                             "echo out; echo \"$1\" >&2; exit 7\n");
    EtRunResult r = EtRunOnce({exe, "two words"});
    EXPECT_EQ(r.exitCode, 7);
    ASSERT_EQ(r.out.size(), 1u);
    ASSERT_EQ(r.err.size(), 1u);
    EXPECT_EQ(r.err[0], "two words");
}

TEST(EtProbe, RealExifToolGivesItsVersionAndTheDefaultPackager) {
    wxString version = "0.0", packager, error;
    ASSERT_TRUE(EtProbeVersion("/usr/bin/exiftool", &version, &packager, &error, "Default"));
    EXPECT_TRUE(version.StartsWith("12.")) << version;
    EXPECT_EQ(packager, "Default");  // this ExifTool prints no copyright line
    EXPECT_TRUE(error.empty());
}

TEST(EtProbe, StandInsCoverTheOtherAnswers) {
    const wxString dir = testsupport::MakeTempDir();
    struct Case {
        const char* body;
        bool ok;
        const char* version;
        const char* packager;
        const char* errorStart;
    } cases[] = {
        {"[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'Copyright :  Someone Else  '", true, "12.99",
         "Someone Else", ""},
        {"[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'no colon here'", true, "12.99", "Default", ""},
        {"echo 'Error: broken install' >&2; exit 1", false, "0.0", "", "Error: broken install"},
        {"exit 0", false, "0.0", "", "ExifTool gave no version"},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const wxString exe = ettest::WriteScript(dir + wxString::Format("/p%d.sh", i++), std::string(c.body) + "\n");
        wxString version = "0.0", packager, error;
        EXPECT_EQ(EtProbeVersion(exe, &version, &packager, &error, "Default"), c.ok);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(packager, c.packager);
        EXPECT_TRUE(error.StartsWith(c.errorStart)) << error;
    }
    wxString version = "0.0", error;
    EXPECT_FALSE(EtProbeVersion(dir + "/missing", &version, nullptr, &error, "Default"));
    EXPECT_EQ(version, "0.0");
    EXPECT_TRUE(error.empty());
}

TEST(EtProbe, WithoutAPackagerWantedOnlyTheVersionRuns) {
    const wxString dir = testsupport::MakeTempDir();
    const wxString runs = dir + "/runs.txt";
    const wxString exe = ettest::WriteScript(
        dir + "/count.sh", "echo \"$1\" >> '" + runs.utf8_string() +
                               "'\n[ \"$1\" = -ver ] && { echo 12.99; exit 0; }; echo 'Copyright : X'\n");
    for (const bool wantPackager : {false, true}) {
        SCOPED_TRACE(wantPackager ? "packager wanted" : "version only");
        wxRemoveFile(runs);
        wxString version = "0.0", packager = "untouched", error;
        EXPECT_TRUE(EtProbeVersion(exe, &version, wantPackager ? &packager : nullptr, &error, "Default"));
        EXPECT_EQ(version, "12.99");
        EXPECT_EQ(packager, wantPackager ? "X" : "untouched");
        EXPECT_EQ(testsupport::ReadFile(runs), wantPackager ? "-ver\n-legalcopyright\n" : "-ver\n");
    }
}

}  // namespace
