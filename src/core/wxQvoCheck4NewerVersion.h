// The update check: one blocking HTTP GET of the version page over libcurl,
// reading the announced version and comparing it with the program's own.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>

// One GET request, performed completely by the constructor.
class CurlHttpGet {
public:
    // Limits of a request. The defaults are the program's; tests shorten them.
    struct Limits {
        long connectTimeoutMs = 10000;  // connecting to the server
        long totalTimeoutMs = 30000;    // the whole transfer
    };

    // The largest body kept; a longer answer fails the request.
    static constexpr std::size_t kMaxBody = 64 * 1024;

    // Performs GET `url` with the given User-Agent. Afterwards m_body holds
    // the body (at most kMaxBody bytes), m_result libcurl's result (0 is
    // success; 2 when no handle could be made) and m_httpStatus the status.
    CurlHttpGet(const wxString& url, const wxString& userAgent);
    CurlHttpGet(const wxString& url, const wxString& userAgent, const Limits& limits);
    ~CurlHttpGet();
    CurlHttpGet(const CurlHttpGet&) = delete;
    CurlHttpGet& operator=(const CurlHttpGet&) = delete;

    // libcurl's write function: appends size*nmemb bytes to the std::string
    // at `target` and returns that count; returns 0 (which stops the
    // transfer) when the target is null or the body would pass kMaxBody.
    static std::size_t WriteCallback(char* data, std::size_t size, std::size_t nmemb, void* target);

    void* m_curl = nullptr;  // the easy handle, or null
    std::string m_body;
    int m_result = 2;        // CURLE_FAILED_INIT until the request ran
    long m_httpStatus = 0;   // 0 when no answer arrived

private:
    void Perform(const wxString& url, const wxString& userAgent, const Limits& limits);
};

namespace qvupdate {

// The User-Agent header: "wxQVO-<major>.<minor>.<build>".
wxString UserAgent(int major, int minor, int build);

// The update server, "host" or "host:port": the environment variable
// WXQVO_UPDATE_SERVER when set, else the build setting of the same name.
// Empty when neither names one, or when the value is not a plain host
// with an optional port.
wxString UpdateServer();

// True when `server` is a plain host name or address with an optional port.
bool IsPlainServerName(const wxString& server);

// The version page and the home page on a server.
wxString VersionUrl(const wxString& server);
wxString HomePageUrl(const wxString& server);

// Reads the announced version from the page text: after the first "Latest
// Version", the part after the next ":" up to the next "<", trimmed, split
// at "." into major, minor and build, each read as a leading decimal
// number. False when the text has no "Latest Version" or ":", or a part does
// not begin with a digit.
bool ParseLatestVersion(const wxString& text, int& major, int& minor, int& build);

// True when (major, minor, build) is greater than the own version,
// compared in that order as signed integers.
bool IsNewer(int major, int minor, int build, int ownMajor, int ownMinor, int ownBuild);

// The page body as text: UTF-8, or Latin-1 when it is not valid UTF-8.
wxString BodyText(const std::string& body);

struct CheckResult {
    enum Kind { Failed, Newer, NotNewer } kind = Failed;
    int major = 0, minor = 0, build = 0;  // the announced version (Newer, NotNewer)
    wxString error;                       // why it failed (Failed)
};

// Asks `server` for the latest version and compares it with the own one.
// A failed transfer, an HTTP status other than 200 and a page without a
// readable version are all failures.
CheckResult CheckServer(const wxString& server, int ownMajor, int ownMinor, int ownBuild,
                        const CurlHttpGet::Limits& limits = CurlHttpGet::Limits());

// What the check shows, so that it runs without a main frame.
struct CheckUi {
    std::function<void(const wxString&)> setStatus;          // status field 0
    // The newer-version dialog; gets the version and the home page address,
    // and the "Check at startup" state, which it may change.
    std::function<void(int, int, int, const wxString&, bool&)> showNewer;
    std::function<void()> showLatest;                        // "You have the latest version!"
};

// The whole check as the main frame runs it: true when something about a
// successful check was shown (the update dialog, or the latest-version
// notice when `interactive`), false when the check failed or nothing newer
// exists and `interactive` is false. `checkAtStartup` is the preference
// Check4Update/Wanted.
bool RunCheck(bool interactive, bool& checkAtStartup, const CheckUi& ui, int ownMajor,
              int ownMinor, int ownBuild,
              const CurlHttpGet::Limits& limits = CurlHttpGet::Limits());

// The message of the last check that failed ("Update Check failed: ..."),
// empty when the last check did not fail. Lets the menu command tell a
// failure from "no newer version".
const wxString& LastFailure();

}  // namespace qvupdate
