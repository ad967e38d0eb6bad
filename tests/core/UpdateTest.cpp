/*
 * Tests the update check in layers: plain calls for parsing, comparing and address building, then
 * real HTTP requests to a LocalServer on the loopback address, and last RunCheck with its user
 * interface replaced by recording callbacks. RunCheck finds its server through the environment
 * variable WXQVO_UPDATE_SERVER, which belongs to the whole process, so the tests that set it unset
 * it at their end. The requests pass 1.2.3 as the running version and use the short limits, which
 * keeps even a silent server from holding up the run.
 */
#include "core/wxQvoCheck4NewerVersion.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "UpdateTestServer.h"

#include <string>

namespace {

using updatetest::LocalServer;
using updatetest::Page;

// Short limits, so that a silent server ends the test quickly.
CurlHttpGet::Limits Short() {
    // Starts from the default limits (10000 and 30000 ms) and lowers both. A server that accepts
    // and then says nothing has passed the connect limit, so it is the total limit that ends such
    // a request.
    CurlHttpGet::Limits l;
    l.connectTimeoutMs = 500;
    l.totalTimeoutMs = 800;
    return l;
}

// Records what the callbacks made by Ui receive. The version parts start at -1, so a dialog that
// was not shown cannot be taken for version 0.0.0, and status keeps the texts in order, so back()
// is what the user would be left looking at.
struct Shown {
    std::vector<wxString> status;
    int newer = 0, latest = 0;
    int major = -1, minor = -1, build = -1;
    wxString link;
};

// The callbacks hold a reference to s, so the Shown object must outlive the returned CheckUi.
// untickBox is captured by value because the parameter is gone when the callbacks run. With it
// false, box keeps the value the caller gave.
qvupdate::CheckUi Ui(Shown& s, bool untickBox = false) {
    qvupdate::CheckUi ui;
    ui.setStatus = [&s](const wxString& t) { s.status.push_back(t); };
    ui.showNewer = [&s, untickBox](int a, int b, int c, const wxString& link, bool& box) {
        ++s.newer;
        s.major = a;
        s.minor = b;
        s.build = c;
        s.link = link;
        if (untickBox) box = false;
    };
    ui.showLatest = [&s] { ++s.latest; };
    return ui;
}

}  // namespace

TEST(Update, ParseAndCompare) {
    struct Case {
        const char* text;
        bool ok;
        int a, b, c;
        // Compared only in rows where ok is true. 1.10.0 must count as newer than 1.2.3, which a
        // comparison as text would get wrong, since "1" sorts before "2" in the second part.
        bool newerThan123;
    } cases[] = {
        {"<p>Latest Version: 1.2.4</p>", true, 1, 2, 4, true},
        {"<p>Latest Version: 1.10.0</p>", true, 1, 10, 0, true},
        {"<p>Latest Version: 1.2.3</p>", true, 1, 2, 3, false},
        {"<p>Latest Version: 1.2.2</p>", true, 1, 2, 2, false},
        {"<p>Latest Version: 0.9.9</p>", true, 0, 9, 9, false},
        {"<p>Latest Version: 2.0.0</p>", true, 2, 0, 0, true},
        {"Latest Version : 1.2.3<br>", true, 1, 2, 3, false},
        {"Latest Version: 1.2.3.4", true, 1, 2, 3, false},
        {"Latest Version:\t 1.3.0beta ", true, 1, 3, 0, true},
        {"Latest Version 1.2.3", false, 0, 0, 0, false},
        {"Newest: 1.2.3", false, 0, 0, 0, false},
        {"Latest Version: v1.2.3", false, 0, 0, 0, false},
        {"Latest Version: 1.2", false, 0, 0, 0, false},
        {"Latest Version: ", false, 0, 0, 0, false},
        {"Latest Version: 99999999999.1.1", false, 0, 0, 0, false},
        {"garbage", false, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        int a = -1, b = -1, d = -1;
        bool ok = qvupdate::ParseLatestVersion(c.text, a, b, d);
        EXPECT_EQ(ok, c.ok) << c.text;
        // A wrong ok has been reported just above, and after a failed parse the three numbers
        // carry no meaning to compare.
        if (!ok || !c.ok) continue;
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(d, c.c) << c.text;
        EXPECT_EQ(qvupdate::IsNewer(a, b, d, 1, 2, 3), c.newerThan123) << c.text;
    }
    // The major number decides first: 1.9.9 has the larger minor and build, yet it is older than
    // 2.0.0.
    EXPECT_FALSE(qvupdate::IsNewer(1, 9, 9, 2, 0, 0));
    EXPECT_TRUE(qvupdate::IsNewer(2, 0, 0, 1, 9, 9));
}

TEST(Update, UserAgentAndAddresses) {
    EXPECT_EQ(qvupdate::UserAgent(1, 2, 3), "wxQVO-1.2.3");
    EXPECT_EQ(qvupdate::VersionUrl("h:8080"), "http://h:8080/wxVersion/wxQVOVer/wxQVOVersion.php");
    EXPECT_EQ(qvupdate::HomePageUrl("h"), "http://h/wxqvo.php");
    for (const char* bad : {"a/b", "user@host", "h h", "", "http://x"})
        EXPECT_FALSE(qvupdate::IsPlainServerName(bad)) << bad;
    for (const char* good : {"127.0.0.1:8080", "example.org", "[::1]:80"})
        EXPECT_TRUE(qvupdate::IsPlainServerName(good)) << good;
}

TEST(Update, ServerFromTheEnvironment) {
    wxSetEnv("WXQVO_UPDATE_SERVER", "127.0.0.1:1");
    EXPECT_EQ(qvupdate::UpdateServer(), "127.0.0.1:1");
    // A variable that is set but is no plain server name gives an empty result, not the built-in
    // server. Only the unset variable below falls back to that.
    wxSetEnv("WXQVO_UPDATE_SERVER", "evil/path");
    EXPECT_EQ(qvupdate::UpdateServer(), "");
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
    EXPECT_EQ(qvupdate::UpdateServer(), WXQVO_BUILT_IN_SERVER);  // the build setting (empty by default)
}

// The version in the 404 and "too long" pages is newer than 1.2.3, so these rows fail if the
// status or the size limit is ignored. The filler alone is 70 * 1024 = 71680 bytes, over the limit
// of 65536, although the version stands near the start.
TEST(Update, AgainstALocalServer) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        qvupdate::CheckResult::Kind kind;
    } cases[] = {
        {"newer", 200, Page("1.2.4"), qvupdate::CheckResult::Newer},
        {"same", 200, Page("1.2.3"), qvupdate::CheckResult::NotNewer},
        {"older", 200, Page("1.1.9"), qvupdate::CheckResult::NotNewer},
        {"garbage", 200, "\x01\xff no version here", qvupdate::CheckResult::Failed},
        {"404", 404, Page("9.9.9"), qvupdate::CheckResult::Failed},
        {"too long", 200, Page("1.2.4") + std::string(70 * 1024, 'x'), qvupdate::CheckResult::Failed},
    };
    for (const auto& c : cases) {
        LocalServer server(c.status, c.body);
        qvupdate::CheckResult r = qvupdate::CheckServer(server.Address(), 1, 2, 3, Short());
        EXPECT_EQ(r.kind, c.kind) << c.name << ": " << r.error.utf8_string();
        if (c.kind == qvupdate::CheckResult::Failed) {
            EXPECT_FALSE(r.error.empty()) << c.name;
        }
        if (c.kind == qvupdate::CheckResult::Newer) {
            EXPECT_EQ(r.major, 1);
            EXPECT_EQ(r.minor, 2);
            EXPECT_EQ(r.build, 4);
        }
    }
}

TEST(Update, UserAgentAndPathReachTheServer) {
    LocalServer server(200, Page("1.2.3"));
    CurlHttpGet get(qvupdate::VersionUrl(server.Address()), qvupdate::UserAgent(1, 2, 3), Short());
    EXPECT_EQ(get.m_result, 0);
    EXPECT_EQ(get.m_httpStatus, 200);
    EXPECT_EQ(get.m_body, Page("1.2.3"));
    // The server stores the request before it writes the answer, so the request is complete here
    // once the transfer has succeeded. rfind with position 0 can match only at the very start,
    // which makes it a prefix test.
    std::string req = server.Request();
    EXPECT_EQ(req.rfind("GET /wxVersion/wxQVOVer/wxQVOVersion.php HTTP/1.1\r\n", 0), 0u) << req;
    EXPECT_NE(req.find("\r\nUser-Agent: wxQVO-1.2.3\r\n"), std::string::npos) << req;
}

TEST(Update, SilentServerIsBounded) {
    LocalServer server(200, "", /*silent=*/true);
    wxLongLong start = wxGetLocalTimeMillis();
    qvupdate::CheckResult r = qvupdate::CheckServer(server.Address(), 1, 2, 3, Short());
    wxLongLong took = wxGetLocalTimeMillis() - start;
    EXPECT_EQ(r.kind, qvupdate::CheckResult::Failed);
    EXPECT_FALSE(server.Request().empty());  // it did accept and read the request
    // Far above the 800 ms limit, to allow for a busy machine, yet below the default total of
    // 30000 ms, so a check that ignored the limits passed in would be noticed.
    EXPECT_LT(took.GetValue(), 10000);       // ended by the total limit, not by the server
}

TEST(Update, DefaultLimits) {
    CurlHttpGet::Limits l;
    EXPECT_EQ(l.connectTimeoutMs, 10000);
    EXPECT_EQ(l.totalTimeoutMs, 30000);
    EXPECT_EQ(CurlHttpGet::kMaxBody, 64u * 1024u);
}

// libcurl hands over size and count separately: 2 * 3 = 6 bytes are appended, and returning 6
// tells it that all were taken. The 0 returned without a target string differs from 6, which makes
// libcurl abort the transfer.
TEST(Update, WriteCallback) {
    std::string body;
    char data[] = "abcdef";
    EXPECT_EQ(CurlHttpGet::WriteCallback(data, 2, 3, &body), 6u);
    EXPECT_EQ(body, "abcdef");
    EXPECT_EQ(CurlHttpGet::WriteCallback(data, 2, 3, nullptr), 0u);
}

TEST(UpdateCheck, NewerVersionShowsTheDialog) {
    LocalServer server(200, Page("1.2.4"));
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    Shown s;
    bool box = true;
    EXPECT_TRUE(qvupdate::RunCheck(false, box, Ui(s, /*untick=*/true), 1, 2, 3, Short()));
    EXPECT_EQ(s.newer, 1);
    // Folds the three parts into one number: 1 * 10000 + 2 * 100 + 4 = 10204.
    EXPECT_EQ(s.major * 10000 + s.minor * 100 + s.build, 10204);
    EXPECT_EQ(s.link, "http://" + server.Address() + "/wxqvo.php");
    EXPECT_FALSE(box);  // the dialog's box state reaches the preference
    ASSERT_FALSE(s.status.empty());
    EXPECT_EQ(s.status.back(), "Checking for updates");
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(UpdateCheck, SameVersion) {
    LocalServer server(200, Page("1.2.3"));
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    for (bool interactive : {false, true}) {
        Shown s;
        bool box = true;
        // The result follows interactive: a check the user asked for reports "latest" and returns
        // true, an automatic one returns false and shows nothing. Both end by clearing the status
        // text.
        EXPECT_EQ(qvupdate::RunCheck(interactive, box, Ui(s), 1, 2, 3, Short()), interactive);
        EXPECT_EQ(s.newer, 0);
        EXPECT_EQ(s.latest, interactive ? 1 : 0);
        EXPECT_EQ(s.status.back(), "");
        EXPECT_TRUE(box);
    }
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

TEST(UpdateCheck, FailureIsReportedAsFailure) {
    struct Case { const char* name; int status; std::string body; bool silent; } cases[] = {
        {"404", 404, Page("1.2.4"), false},
        {"garbage", 200, "nothing useful", false},
        {"silent", 200, "", true},
    };
    for (const auto& c : cases) {
        LocalServer server(c.status, c.body, c.silent);
        wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
        // Both runs use one server. In the silent case its thread still holds the first
        // connection, so the second waits in the listen queue and also ends at the total limit.
        for (bool interactive : {false, true}) {
            Shown s;
            bool box = true;
            EXPECT_FALSE(qvupdate::RunCheck(interactive, box, Ui(s), 1, 2, 3, Short())) << c.name;
            EXPECT_EQ(s.newer, 0) << c.name;
            EXPECT_EQ(s.latest, 0) << c.name;  // never "you have the latest version"
            ASSERT_FALSE(s.status.empty());
            EXPECT_TRUE(s.status.back().StartsWith("Update Check failed: ")) << s.status.back();
        }
    }
    // No server configured at all.
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
    // A build with its own server would contact that host from here on, so the rest runs only when
    // none is built in.
    if (!wxString(WXQVO_BUILT_IN_SERVER).empty()) return;
    Shown s;
    bool box = true;
    EXPECT_FALSE(qvupdate::RunCheck(true, box, Ui(s), 1, 2, 3, Short()));
    EXPECT_TRUE(s.status.back().StartsWith("Update Check failed: "));
}
