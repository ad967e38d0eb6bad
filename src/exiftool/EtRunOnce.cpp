#include "exiftool/EtRunOnce.h"

#include "exiftool/EtArgs.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

#include <csignal>
#include <string>

namespace {

std::string ReadAll(wxInputStream* in) {
    std::string all;
    if (!in) return all;
    char buf[65536];
    while (true) {
        in->Read(buf, sizeof buf);
        const size_t n = in->LastRead();
        if (n == 0) break;
        all.append(buf, n);
    }
    return all;
}

}  // namespace

EtRunResult EtRunOnce(const std::vector<wxString>& argv, const wxExecuteEnv* env, bool outAsLines) {
    EtRunResult r;
    if (argv.empty()) return r;
    const wxFileName exe(argv[0]);
    if (!exe.IsAbsolute() || !wxFileName::FileExists(argv[0]) || !wxFileName::IsFileExecutable(argv[0]))
        return r;
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<const wchar_t*> args;
    for (const auto& a : argv) args.push_back(a.wc_str());
    args.push_back(nullptr);
    wxProcess proc;
    proc.Redirect();
    // A synchronous run with redirected streams: the toolkit collects both
    // streams while it waits, so a large output cannot block the child.
    r.exitCode = wxExecute(args.data(), wxEXEC_SYNC, &proc, env);
    r.outBytes = ReadAll(proc.GetInputStream());
    if (outAsLines) r.out = EtSplitRunLines(EtDecodeUtf8(r.outBytes));
    r.err = EtSplitRunLines(EtDecodeUtf8(ReadAll(proc.GetErrorStream())));
    return r;
}

bool EtRunFailed(const EtRunResult& r) {
    if (r.exitCode != 0) return true;
    for (const wxString& line : r.err)
        if (line.StartsWith("Error")) return true;
    return false;
}

bool EtProbeVersion(const wxString& exe, wxString* version, wxString* packager, wxString* error,
                    const wxString& defaultPackager) {
    EtRunResult ver = EtRunOnce({exe, "-ver"});
    if (ver.exitCode == -1) {
        wxLogMessage("%s", _("Could not get Exiftool version---\nExiting"));
        return false;
    }
    if (!ver.err.empty()) {
        if (error) *error = ver.err[0];
        wxLogMessage(_("Could not get Exiftool version\n ** Error: %s\nExiting"), ver.err[0]);
        wxBell();
        return false;
    }
    if (ver.out.empty()) {
        const wxString why = wxString::Format(_("ExifTool gave no version (exit code %ld)"), ver.exitCode);
        if (error) *error = why;
        wxLogMessage(_("Could not get Exiftool version\n ** Error: %s\nExiting"), why);
        wxBell();
        return false;
    }
    if (version) *version = ver.out[0];
    if (!packager) return true;

    EtRunResult cr = EtRunOnce({exe, "-legalcopyright", exe});
    if (cr.exitCode == -1) {
        wxLogMessage("%s", _("Could not get Exiftool package version---\nExiting"));
        return false;
    }
    wxString pk;
    if (!cr.out.empty()) {
        const int colon = cr.out[0].Find(':');
        if (colon != wxNOT_FOUND) pk = cr.out[0].Mid(colon + 1);
        pk.Trim(true).Trim(false);
    }
    if (pk.empty()) pk = defaultPackager;
    *packager = pk;
    return true;
}
