/*
 * Decides which ExifTool program to run, trying sources in a fixed order: the EXIFTOOL_PATH
 * variable, then the configured value, and last a question to the user. Every look at the system
 * and every dialog goes through the callbacks of the environment argument, and EtRealLocateEnv
 * fills these with the real ones. The search itself keeps no state between calls. Its outcome
 * gathers the places tried, which are then shown to the user in the question.
 */
#include "exiftool/EtLocate.h"

#include "platform/MessageBox.h"

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <set>

namespace {

bool IsAbsolutePath(const wxString& p) { return p.StartsWith("/"); }

// Trailing slashes go first, so "/opt/et//" gives "/opt/et/exiftool". The loop leaves a lone "/"
// in place, which is why the root has its own case.
wxString JoinExe(wxString folder) {
    while (folder.length() > 1 && folder.EndsWith("/")) folder.RemoveLast();
    if (folder == "/") return "/exiftool";
    return folder + "/exiftool";
}

}  // namespace

const std::vector<wxString>& EtFixedPlaces() {
    static const std::vector<wxString> places = {"/usr/bin/exiftool", "/usr/local/bin/exiftool",
                                                 "/opt/exiftool/exiftool"};
    return places;
}

// The warn, tell and giveUp callbacks may be empty and are tested before use. The others are
// called untested, so they must be set.
EtLocateOutcome EtLocateExiftool(const wxString& configured, const EtLocateEnv& env) {
    EtLocateOutcome o;
    wxString envValue;
    const bool envSet = env.getEnv("EXIFTOOL_PATH", &envValue) && !envValue.empty();

    if (envSet) {
        // A "-k" in the name only brings a warning; the candidate is still tried.
        if (wxFileName(envValue).GetName().Contains("-k") && env.warn)
            env.warn("Bad Exiftool base name - includes '-k'");
        const wxString candidate = env.isDir(envValue) ? JoinExe(envValue) : envValue;
        o.searched += wxFileName(candidate).GetPath() + "\n";
        // A candidate that fails here is not fatal: control falls through to the configured value.
        if (IsAbsolutePath(candidate) && env.isExecutableFile(candidate)) {
            o.found = true;
            o.path = candidate;
            return o;
        }
    }

    if (configured == "unknown") {
        // The fixed places come first, so they win over any PATH entry.
        std::vector<wxString> candidates = EtFixedPlaces();
        wxString pathVar;
        if (env.getEnv("PATH", &pathVar)) {
            wxStringTokenizer tk(pathVar, ":", wxTOKEN_RET_EMPTY_ALL);
            while (tk.HasMoreTokens()) {
                const wxString dir = tk.GetNextToken();
                // An empty or relative PATH entry names the current folder
                // of the moment: never run what happens to be there.
                if (IsAbsolutePath(dir)) candidates.push_back(JoinExe(dir));
            }
        }
        std::set<wxString> seen;
        for (const auto& c : candidates) {
            // With /usr/bin on PATH, "/usr/bin/exiftool" turns up twice; it is tested and listed
            // once.
            if (!seen.insert(c).second) continue;
            o.searched += c + "\n";
            if (env.isExecutableFile(c)) {
                o.found = true;
                o.path = c;
                return o;
            }
        }
    } else if (IsAbsolutePath(configured) && env.fileExists(configured)) {
        o.probed = true;
        wxString error;
        bool noAnswer = false;
        if (env.probe(configured, &error, &noAnswer)) {
            o.found = true;
            o.path = configured;
            return o;
        }
        o.probeError = error;
        wxLogMessage(_("Could not get Exiftool version\n ** Error: %s\nExiting"), error);
        // An ExifTool that failed but did answer ends the search here, with found, asked and
        // gaveUp not set by this path; probeError holds the reason.
        if (!noAnswer) return o;
        // A hanging ExifTool is no reason to stop for good: the user may
        // point to another one.
        if (env.tell) env.tell(wxString::Format(_("The ExifTool at\n%s\ndoes not answer: %s"), configured, error));
    }

    o.asked = true;
    for (;;) {
        const EtLocateChoice choice = env.ask(envSet ? envValue : wxString(_("not set")), o.searched);
        if (choice.kind != EtLocateChoice::Chosen) break;
        if (IsAbsolutePath(choice.file) && env.isExecutableFile(choice.file)) {
            o.found = true;
            o.path = choice.file;
            // Only an absolute, executable choice leaves the loop as found.
            return o;
        }
        // Said, and the choice offered again (as the chooser does for a
        // file that does not exist).
        if (!env.tell) break;
        env.tell(wxString::Format(_("%s\nis not an executable file: choose the ExifTool program itself."),
                                  choice.file));
    }
    o.gaveUp = true;
    if (env.giveUp) env.giveUp();
    return o;
}

EtLocateEnv EtRealLocateEnv(std::function<bool(const wxString&, wxString*, bool*)> probe,
                            std::function<EtLocateChoice(const wxString&, const wxString&)> ask,
                            std::function<void()> giveUp) {
    EtLocateEnv e;
    e.getEnv = [](const wxString& name, wxString* value) { return wxGetEnv(name, value); };
    e.isDir = [](const wxString& p) { return wxFileName::DirExists(p); };
    e.fileExists = [](const wxString& p) { return wxFileName::FileExists(p); };
    e.isExecutableFile = [](const wxString& p) {
        // Folders can carry the execute permission too, so the path must first prove to be a file.
        return wxFileName::FileExists(p) && wxFileName::IsFileExecutable(p);
    };
    e.probe = std::move(probe);
    e.ask = std::move(ask);
    e.giveUp = std::move(giveUp);
    e.warn = [](const wxString& m) { wxLogWarning("%s", m); };
    e.tell = [](const wxString& m) { wxQvMessageBox(m, _("Error"), wxOK | wxICON_ERROR); };
    return e;
}
