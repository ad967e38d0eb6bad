/*
 * Asks a web server for the newest program version and tells the user whether it is above the
 * running one. MyFrame::Check4Update supplies the windows as callbacks and calls RunCheck, which
 * looks up the server name, lets CheckServer fetch and parse the page, and turns the result into a
 * dialog, a notice or a status text. The request blocks the calling thread until it ends or times
 * out. A failure travels as text in CheckResult::error and is then kept in one static string,
 * which OnCheck4Update reads right after the check to tell a failure from an up-to-date program.
 */
#include "core/wxQvoCheck4NewerVersion.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/utils.h>

#include <curl/curl.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#ifndef WXQVO_UPDATE_SERVER
#define WXQVO_UPDATE_SERVER ""
#endif

CurlHttpGet::CurlHttpGet(const wxString& url, const wxString& userAgent) {
    Perform(url, userAgent, Limits());
}

CurlHttpGet::CurlHttpGet(const wxString& url, const wxString& userAgent, const Limits& limits) {
    Perform(url, userAgent, limits);
}

CurlHttpGet::~CurlHttpGet() {
    if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

std::size_t CurlHttpGet::WriteCallback(char* data, std::size_t size, std::size_t nmemb,
                                       void* target) {
    auto* body = static_cast<std::string*>(target);
    if (!body) return 0;
    // Dividing first keeps size * nmemb from wrapping around. With size 1 and nmemb 70000 this
    // line already refuses; a block of 6000 after 60000 stored bytes passes here and is refused by
    // the sum below, as 66000 is above 65536.
    if (size != 0 && nmemb > kMaxBody / size) return 0;
    std::size_t n = size * nmemb;
    if (body->size() + n > kMaxBody) return 0;
    body->append(data, n);
    return n;
}

void CurlHttpGet::Perform(const wxString& url, const wxString& userAgent, const Limits& limits) {
    m_result = CURLE_FAILED_INIT;
    CURL* curl = curl_easy_init();
    m_curl = curl;
    if (!curl) return;

    const wxScopedCharBuffer u8url = url.utf8_str();
    const wxScopedCharBuffer u8agent = userAgent.utf8_str();
    curl_easy_setopt(curl, CURLOPT_URL, u8url.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlHttpGet::WriteCallback);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, u8agent.data());
    // libcurl keeps this address rather than a copy, so m_body must stay in place until
    // curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &m_body);
    // Bounded, so that an unreachable or silent server cannot hold the
    // window for long; plain HTTP only and no redirects.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Refuses a body whose announced length is too large before it is read; when the server
    // announces no length, WriteCallback enforces the limit.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, static_cast<long>(kMaxBody));
#if LIBCURL_VERSION_NUM >= 0x075500
    // The version number holds one byte each for major, minor and patch, so 0x075500 is 7.85.0,
    // the first release with the string form of this option.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP));
#endif

    // HTTP errors do not fail the transfer here: a 404, or a 301 that is not followed, still gives
    // CURLE_OK. That is why CheckServer tests m_httpStatus as well.
    m_result = curl_easy_perform(curl);
    long status = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) m_httpStatus = status;
}

namespace qvupdate {

wxString UserAgent(int major, int minor, int build) {
    return wxString::Format("%s-%d.%d.%d", "wxQVO", major, minor, build);
}

// Checks length and characters only. Colons and brackets let an address such as [::1]:8080
// through, while "/", "?", "@" and blanks are refused, so the value cannot add a path, a query or
// a user part to the URLs built from it.
bool IsPlainServerName(const wxString& server) {
    if (server.empty() || server.length() > 255) return false;
    for (wxUniChar c : server) {
        wxUint32 v = c.GetValue();
        bool ok = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') ||
                  v == '.' || v == '-' || v == ':' || v == '[' || v == ']';
        if (!ok) return false;
    }
    return true;
}

wxString UpdateServer() {
    wxString server;
    // A variable that is set but blank still wins over the build setting; it is trimmed to nothing
    // and then fails the name check.
    if (!wxGetEnv("WXQVO_UPDATE_SERVER", &server)) server = WXQVO_UPDATE_SERVER;
    server.Trim(true).Trim(false);
    return IsPlainServerName(server) ? server : wxString();
}

wxString VersionUrl(const wxString& server) {
    return "http://" + server + "/wxVersion/wxQVOVer/wxQVOVersion.php";
}

wxString HomePageUrl(const wxString& server) { return "http://" + server + "/wxqvo.php"; }

namespace {

// A leading decimal number of `part` (at least one digit, no sign).
bool LeadingNumber(const wxString& part, int& value) {
    if (part.empty() || part[0] < '0' || part[0] > '9') return false;
    long v = 0;
    for (wxUniChar c : part) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c.GetValue() - '0');
        // Tested after each digit, so v is at most INT_MAX before the next multiplication. Text
        // after the digits is ignored: "34 beta" gives 34.
        if (v > INT_MAX) return false;
    }
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool ParseLatestVersion(const wxString& text, int& major, int& minor, int& build) {
    int at = text.Find("Latest Version");
    if (at == wxNOT_FOUND) return false;
    wxString rest = text.Mid(at);
    int colon = rest.Find(':');
    if (colon == wxNOT_FOUND) return false;
    wxString v = rest.Mid(colon + 1).BeforeFirst('<');
    v.Trim(true).Trim(false);
    wxString majorPart = v.BeforeFirst('.');
    wxString tail = v.AfterFirst('.');
    wxString minorPart = tail.BeforeFirst('.');
    wxString buildPart = tail.AfterFirst('.');
    int a = 0, b = 0, c = 0;
    if (!LeadingNumber(majorPart, a) || !LeadingNumber(minorPart, b) || !LeadingNumber(buildPart, c))
        return false;
    major = a;
    minor = b;
    build = c;
    return true;
}

bool IsNewer(int major, int minor, int build, int ownMajor, int ownMinor, int ownBuild) {
    // The first part that differs decides: 1.10.0 is newer than 1.9.50, and an equal version is
    // not newer.
    if (major != ownMajor) return major > ownMajor;
    if (minor != ownMinor) return minor > ownMinor;
    return build > ownBuild;
}

wxString BodyText(const std::string& body) {
    if (body.empty()) return wxString();
    wxString s = wxString::FromUTF8(body.data(), body.size());
    // The body is not empty here, so an empty string means that the UTF-8 conversion failed.
    // Latin-1 has a character for each byte value and cannot fail that way.
    if (s.empty()) s = wxString(body.data(), wxConvISO8859_1, body.size());
    return s;
}

CheckResult CheckServer(const wxString& server, int ownMajor, int ownMinor, int ownBuild,
                        const CurlHttpGet::Limits& limits) {
    // The kind starts as Failed, so the early returns below need to set only the error text.
    CheckResult r;
    if (server.empty()) {
        r.error = _("no update server is configured");
        return r;
    }
    CurlHttpGet get(VersionUrl(server), UserAgent(ownMajor, ownMinor, ownBuild), limits);
    if (get.m_result != CURLE_OK) {
        r.error = wxString::FromUTF8(curl_easy_strerror(static_cast<CURLcode>(get.m_result)));
        return r;
    }
    if (get.m_httpStatus != 200) {
        r.error = wxString::Format(_("the server answered with HTTP status %ld"), get.m_httpStatus);
        return r;
    }
    if (!ParseLatestVersion(BodyText(get.m_body), r.major, r.minor, r.build)) {
        r.error = _("the answer holds no readable latest version");
        return r;
    }
    r.kind = IsNewer(r.major, r.minor, r.build, ownMajor, ownMinor, ownBuild) ? CheckResult::Newer
                                                                             : CheckResult::NotNewer;
    return r;
}

namespace {
wxString& LastFailureText() {
    static wxString text;
    return text;
}
}  // namespace

const wxString& LastFailure() { return LastFailureText(); }

// The callbacks setStatus and showNewer, and showLatest when interactive, must be filled in, since
// calling an empty std::function throws. They run before this function returns, so they may hold
// references to the caller's data.
bool RunCheck(bool interactive, bool& checkAtStartup, const CheckUi& ui, int ownMajor,
              int ownMinor, int ownBuild, const CurlHttpGet::Limits& limits) {
    wxBusyCursor busy;
    // Cleared before the request, so that text from an earlier failure cannot be taken for the
    // result of this check.
    LastFailureText().clear();
    ui.setStatus(_("Checking for updates"));
    const wxString server = UpdateServer();
    CheckResult r = CheckServer(server, ownMajor, ownMinor, ownBuild, limits);
    if (r.kind == CheckResult::Failed) {
        const wxString msg = wxString::Format(_("Update Check failed: %s"), r.error);
        wxLogMessage("%s", msg);
        ui.setStatus(msg);
        LastFailureText() = msg;
        return false;
    }
    if (r.kind == CheckResult::Newer) {
        ui.showNewer(r.major, r.minor, r.build, HomePageUrl(server), checkAtStartup);
        return true;
    }
    ui.setStatus(wxString());
    if (interactive) {
        ui.showLatest();
        return true;
    }
    return false;
}

}  // namespace qvupdate

// ---- the main frame's update check ----

#include "core/wxQVO.h"
#include "dialogs/MyNoUpdateDlg.h"
#include "dialogs/MyUpdateCheckDlg.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

bool MyFrame::Check4Update(bool interactive) {
    qvupdate::CheckUi ui;
    ui.setStatus = [this](const wxString& text) { SetStatusText(text, 0); };
    ui.showNewer = [this](int major, int minor, int build, const wxString& link, bool& atStartup) {
        MyUpdateCheckDlg dlg(this, wxID_ANY, _("Check for Updates"), wxDefaultPosition,
                             wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        // The label set in the dialog's design serves as the format string, so it must keep three
        // integer placeholders, in the order major, minor, build.
        const wxString format = dlg.m_staticTextVersion->GetLabel();
        dlg.m_staticTextVersion->SetLabel(wxString::Format(format, major, minor, build));
        dlg.m_hyperLink->SetURL(link);
        dlg.m_checkBoxAtStartup->SetValue(atStartup);
        dlg.GetSizer()->Fit(&dlg);
        dlg.ShowModal();
        atStartup = dlg.m_checkBoxAtStartup->GetValue();
    };
    ui.showLatest = [] { wxQvMessageBox("You have the latest version!", "Notice", wxOK); };
    return qvupdate::RunCheck(interactive,
                              g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal, ui,
                              g_verMajor, g_verMinor, g_verBuild);
}

void MyFrame::OnCheck4Update(wxCommandEvent& event) {
    // Passing false makes RunCheck return false when nothing newer exists, which leads to the
    // dialog with the startup check box below instead of the plain latest-version notice.
    if (!Check4Update(false)) {
        if (!qvupdate::LastFailure().empty()) {
            // A failed check is not "no newer version": say what went wrong.
            wxQvMessageBox(qvupdate::LastFailure(), _("Error"), wxOK | wxICON_ERROR);
        } else {
            bool& wanted = g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal;
            MyNoUpdateDlg dlg(this, wxID_ANY, _("No Updates Available"), wxDefaultPosition,
                              wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
            dlg.m_checkBoxAtStartup->SetValue(wanted);
            dlg.ShowModal();
            wanted = dlg.m_checkBoxAtStartup->GetValue();
        }
    }
    event.Skip();
}
