/*
 * Turns the command line into a decision to go on, show the usage text or show the version box.
 * One option table, installed by DescribeTo, serves Parse, the usage text and the application's
 * OnInitCmdLine hook, so a changed option takes effect in all of them. HandleCommandLine parses
 * the arguments itself and acts on the decision, while OnCmdLineParsed takes the silent switch
 * from the parser it is handed.
 */
#include "core/wxQvoCmdLine.h"

#include <wx/cmdline.h>
#include <wx/log.h>
#include <wx/msgout.h>

#include "core/wxQVO.h"
#include "platform/CommandLineSwitches.h"
#include "platform/MessageBox.h"

namespace cmdline {

namespace {
// The closing entry must stay last, as the parser reads up to it. The help switches carry no help
// flag, so the parser only records them and Parse has to look for both "h" and "?".
const wxCmdLineEntryDesc kTable[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "displays help on the command line parameters",
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "?", "help", "displays help on the command line parameters",
     wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "v", "version", "print version", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "s", "silent", "disables the GUI", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_OPTION, "d", "debug", "specify a debug level", wxCMD_LINE_VAL_NUMBER, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "input file", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL},
    wxCMD_LINE_DESC_END};
}  // namespace

void DescribeTo(wxCmdLineParser& parser) {
    parser.SetDesc(kTable);
    parser.SetSwitchChars(platform::kCommandLineSwitchChars);
}

Result Parse(int argc, wxChar** argv) {
    wxCmdLineParser parser(argc, argv);
    DescribeTo(parser);
    int rc;
    {
        wxLogNull quiet;
        rc = parser.Parse(false);
    }
    Result r;
    // Usage is tested first, so "-v -h" or "-v" with an unknown option shows the usage text, not
    // the version.
    if (rc != 0 || parser.Found("h") || parser.Found("?")) {
        r.decision = Decision::Usage;
        return r;
    }
    if (parser.Found("v")) {
        r.decision = Decision::Version;
        return r;
    }
    // Found leaves the level at 0 when the option is absent.
    parser.Found("d", &r.debugLevel);
    if (parser.GetParamCount() > 0) r.inputFile = parser.GetParam(0);
    r.silent = parser.Found("s");
    return r;
}

wxString UsageText() {
    wxCmdLineParser parser;
    DescribeTo(parser);
    return parser.GetUsageString();
}

wxString VersionBoxText(const wxString& appName, int major, int minor, int build,
                        const wxString& buildDate) {
    return wxString::Format("%s, Version %d.%d - Build: %d, %s", appName, major, minor, build,
                            buildDate);
}

wxString BuildDate() {
    // The compiler fixes this date when it compiles this source file, so building other files does
    // not change it.
    wxString d = __DATE__;  // "Oct  7 2022": the day is padded with a blank
    d.Replace("  ", " ");
    return d;
}

}  // namespace cmdline

bool MyApp::HandleCommandLine() {
    const cmdline::Result r = cmdline::Parse(argc, argv);
    switch (r.decision) {
        case cmdline::Decision::Usage:
            if (wxMessageOutput* out = wxMessageOutput::Get()) out->Output(cmdline::UsageText());
            return false;
        case cmdline::Decision::Version:
            wxQvMessageBox(cmdline::VersionBoxText(m_wsAppName, g_verMajor, g_verMinor, g_verBuild,
                                                   cmdline::BuildDate()),
                           _("Version"), wxOK | wxCENTRE);
            return false;
        case cmdline::Decision::Continue:
            break;
    }
    // The level, the file and "s" are accepted and not used further.
    return true;
}

// The base class is not called, so the toolkit's standard options are not added to the table.
void MyApp::OnInitCmdLine(wxCmdLineParser& parser) { cmdline::DescribeTo(parser); }

bool MyApp::OnCmdLineParsed(wxCmdLineParser& parser) {
    m_bSilent = parser.Found("s");
    wxArrayString files;
    for (size_t i = 0; i < parser.GetParamCount(); ++i) files.Add(parser.GetParam(i));
    return true;
}
