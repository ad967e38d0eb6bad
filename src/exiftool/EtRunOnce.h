// One-shot ExifTool runs: start a program from an argument vector, wait for
// its end, and collect its output and error lines and its exit code.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

struct wxExecuteEnv;

struct EtRunResult {
    long exitCode = -1;  // -1: the program did not start
    wxArrayString out;   // standard-output lines, decoded as UTF-8
    wxArrayString err;   // standard-error lines, decoded as UTF-8
    std::string outBytes;  // standard output as written (for output kept as a file)
};

// Runs argv[0] with the arguments argv[1..] (no shell), synchronously with
// the toolkit's defaults, and returns what it wrote and its exit code.
// argv[0] must be an absolute path to an executable file; otherwise
// nothing runs and the exit code is -1. With `outAsLines` false standard
// output is kept only as bytes (`out` stays empty), for output that goes
// into a file whole.
EtRunResult EtRunOnce(const std::vector<wxString>& argv, const wxExecuteEnv* env = nullptr,
                      bool outAsLines = true);

// A run failed: ExifTool did not start, ended with a status other than 0,
// or wrote a line beginning with "Error" to standard error.
bool EtRunFailed(const EtRunResult& r);

// The version probe's two runs over an ExifTool at `exe`: its "-ver" line
// and the packager text (after the first ":" of "-legalcopyright exe",
// trimmed; `defaultPackager` when that gives nothing). Returns false with
// `error` set when the version cannot be had. With `packager` null only the
// "-ver" run is made (a caller that needs no packager waits for one run).
bool EtProbeVersion(const wxString& exe, wxString* version, wxString* packager, wxString* error,
                    const wxString& defaultPackager);
