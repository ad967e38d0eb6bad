// The command line: "h"/"help", "?", "v"/"version", "s"/"silent", option
// "d"/"debug" with a number and one optional input file. "-" is the only
// switch character; long names follow "--".
#pragma once

#include <wx/string.h>

class wxCmdLineParser;

namespace cmdline {

enum class Decision {
    Continue,   // start normally
    Usage,      // show the usage text and end (also after a parse error)
    Version,    // show the version box and end
};

struct Result {
    Decision decision = Decision::Continue;
    long debugLevel = 0;    // value of "d" (0 when absent)
    wxString inputFile;     // the parameter, when given
    bool silent = false;    // "s" was given
};

// Gives `parser` the program's table and "-" as the only switch character.
void DescribeTo(wxCmdLineParser& parser);

// Parses argv (log records suppressed, the parser's own usage output off)
// and decides. A parse error has already been printed by the parser through
// the toolkit's message output.
Result Parse(int argc, wxChar** argv);

// The usage text the parser makes from the table.
wxString UsageText();

// "%s, Version %d.%d - Build: %d, %s" with the build date.
wxString VersionBoxText(const wxString& appName, int major, int minor, int build,
                        const wxString& buildDate);

// The program's build date, "Oct 27 2022" (day without padding).
wxString BuildDate();

}  // namespace cmdline
