// Locating the ExifTool executable at start-up, as a function over an
// injectable view of the environment, the file system, the version probe
// and the user's choices, so that every branch can be run in a test.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// The user's answer to the path dialog and its file chooser.
struct EtLocateChoice {
    enum Kind { Exit, ChooserCancelled, Chosen };
    Kind kind = Exit;
    wxString file;  // the chosen file when kind is Chosen
};

struct EtLocateEnv {
    // Reads an environment variable; false when it is not set.
    std::function<bool(const wxString& name, wxString* value)> getEnv;
    // True for an existing directory.
    std::function<bool(const wxString& path)> isDir;
    // True for an existing file (of any kind).
    std::function<bool(const wxString& path)> fileExists;
    // True for an existing regular file we may execute.
    std::function<bool(const wxString& path)> isExecutableFile;
    // The version probe of the configured path; sets the error text on
    // false, and `noAnswer` when ExifTool did not answer in time.
    std::function<bool(const wxString& exe, wxString* error, bool* noAnswer)> probe;
    // Shows the path dialog (label of the variable's value, searched paths)
    // and, unless the user left through "Exit", the file chooser.
    std::function<EtLocateChoice(const wxString& envLabel, const wxString& searched)> ask;
    // The exit routine, run when the user gives up.
    std::function<void()> giveUp;
    // Reports a bad variable value (a base name with "-k"); the search goes on.
    std::function<void(const wxString& message)> warn;
    // Tells the user why a path cannot be used (a message box).
    std::function<void(const wxString& message)> tell;
};

// The fixed places searched when no path is configured, before PATH.
const std::vector<wxString>& EtFixedPlaces();

// What the search did, for the caller and for tests.
struct EtLocateOutcome {
    bool found = false;
    wxString path;           // the executable to start, when found
    wxString searched;       // the searched-paths list, one line each
    bool asked = false;      // the path dialog was shown
    bool probed = false;     // the configured path went through the probe
    bool gaveUp = false;     // the exit routine ran
    wxString probeError;     // the probe's error text when it failed
};

// Settles the ExifTool path. `configured` is the value of preference IE_EXIFTOOL_PATH
// (Exiftool/Path), "unknown" when never set. Order: EXIFTOOL_PATH (the
// executable, or a folder holding "exiftool"); when nothing is configured
// the fixed places and then every folder of PATH, first hit wins; an
// existing configured file must pass the version probe (one that gives no
// answer in time is reported and the user is asked); else the user is
// asked, again after a choice that is not an executable file. A relative
// candidate is never accepted.
EtLocateOutcome EtLocateExiftool(const wxString& configured, const EtLocateEnv& env);

// An EtLocateEnv over the real environment and file system, with the given
// probe, prompt and exit routine.
EtLocateEnv EtRealLocateEnv(std::function<bool(const wxString&, wxString*, bool*)> probe,
                            std::function<EtLocateChoice(const wxString&, const wxString&)> ask,
                            std::function<void()> giveUp);
