// The Write button of the Workspace page: the values the user changed go
// into the image through an argument file and one ExifTool run.
#include "core/IniPrefs.h"
#include "exiftool/EtArgs.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/EtWritableTags.h"
#include "exiftool/wxQvoEtFrame.h"
#include "mainframe/MyFrame.h"
#include "platform/ReplaceFile.h"
#include "metadata/MetaPropGridFill.h"
#include "metadata/MetaWriteArgs.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTemp.h"
#include "workspace/wxQvWsPropGrid.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

namespace {

const IniPrefItem& Pref(int index) { return g_iniPrefs.data[index]; }

bool Checked(wxMenuItem* item) { return item && item->IsChecked(); }

// The argument file's lines as the log shows them: "%2d Args: %s" each,
// then "%2d ---- " with the index of the last line.
wxArrayString ArgFileLogLines(const wxString& path, const std::string& bytes) {
    wxArrayString lines;
    lines.Add(path);
    wxArrayString fileLines = EtSplitRunLines(EtDecodeUtf8(bytes));
    if (fileLines.empty()) fileLines.Add(wxString());
    for (size_t i = 0; i < fileLines.size(); ++i)
        lines.Add(wxString::Format("%2d Args: %s", static_cast<int>(i), fileLines[i]));
    lines.Add(wxString::Format("%2d ---- ", static_cast<int>(fileLines.size() - 1)));
    return lines;
}

}  // namespace

void MyFrame::OnWsWriteMetadataToFile(wxCommandEvent& /*event*/) {
    const wxString image = m_wsSelectedFileName;
    if (image.empty()) return;
    const wxString tempBase = Pref(IE_TEMP_DIR_PATH).dataCurrent.wsVal;
    if (!wxFileName::DirExists(tempBase)) {
        wxQvMessageBox(wxString::Format(_("Temp dir: %s does not exist!"), tempBase), _("Error"), wxOK);
        return;
    }
    // A file that may not be written (or was opened read-only) stays as it is.
    if (platform::FileIsReadOnly(image)) {
        ReportChangeFailure(wxString::Format(_("%s is read-only: nothing was written."), image));
        return;
    }

    // A value still in the grid's editor counts as entered.
    if (wxPropertyGrid* grid = m_pgMgrMetaWorkspace->GetGrid()) grid->CommitChangesFromEditor();
    const int index = m_pgMgrMetaWorkspace->GetPageByName(kWsPageLabel);
    wxPropertyGridPage* page = (m_pgPageWorkspace && index >= 0) ? m_pgMgrMetaWorkspace->GetPage(index) : nullptr;
    WsWriteOptions options;
    options.noBackup = Checked(m_menuItemNoBackup);
    options.keepModDate = Checked(m_menuItemKeepModDate);
    // The separator the page was split at (the query joined lists with it).
    options.separator = MetaPagePrefsFromIni().listSeparators;
    // Only names ExifTool lists as writable tags go out.
    wxString listError;
    const EtWritableTags* writable = EtWritableTagsOf(Pref(IE_EXIFTOOL_PATH).dataCurrent.wsVal, &listError);
    if (!writable) {
        ReportChangeFailure(wxString::Format(_("Nothing was written to %s:"), image) + "\n" + listError);
        return;
    }
    const WsArgFile args = WsBuildWriteArgFile(WsCollectWriteRows(page, g_workspaceEntries), options, *writable);
    if (args.valueLines == 0) {
        for (const wxString& note : args.notes) wxLogMessage("%s", note);
        if (args.notes.empty()) {
            wxLogMessage("%s", _("Nothing to write: no value of the Workspace page was changed."));
            if (m_statusBar) m_statusBar->SetStatusText(_("Nothing to write: no value was changed."), 0);
            return;
        }
        // Rows were changed, but none of them can be written.
        wxString text = _("Nothing was written:");
        for (const wxString& note : args.notes) text += "\n" + note;
        if (m_statusBar) m_statusBar->SetStatusText(_("Nothing was written."), 0);
        ReportChangeFailure(text);
        return;
    }

    wxString error;
    const wxString dir = platform::PrivateTempDir(tempBase, &error);
    const wxString argsPath = dir.empty() ? wxString() : platform::CreateUniqueFile(dir, "wxqvo-", ".args");
    bool written = false;
    if (!argsPath.empty()) {
        wxFFile f(argsPath, "wb");
        written = f.IsOpened() && f.Write(args.bytes.data(), args.bytes.size()) == args.bytes.size() && f.Close();
    }
    if (!written) {
        if (!argsPath.empty()) wxRemoveFile(argsPath);
        ReportChangeFailure(wxString::Format(_("Cannot write the argument file in %s: nothing was written.\n%s"),
                                             dir.empty() ? tempBase : dir, error));
        return;
    }

    wxArrayString out, err;
    wxString command;
    const long code = RunExiftoolWriteToImage(image, argsPath, out, err, &command);
    EtRunResult result;
    result.exitCode = code;
    result.err = err;

    // Logged after the reselect, which empties the log pane.
    wxArrayString report = args.notes;
    for (const wxString& line : err) report.Add(EtReportLine("Write", line));
    m_textCtrlEtOutput->Clear();
    if (code != -1) {
        ShowExiftoolOutput(command, out, _("Output"), m_textCtrlEtOutput);
        ShowExiftoolOutput(command, err, _("Errors"), m_textCtrlEtOutput);
    }
    const wxString output = m_textCtrlEtOutput->GetValue();

    ReselectChangedImage(image, true);
    for (const wxString& line : ArgFileLogLines(argsPath, args.bytes)) report.Add(line);
    RestoreRunReport(report, output);
    if (EtRunFailed(result)) {
        wxString text = wxString::Format(_("Writing the values to %s failed."), image);
        for (const wxString& line : err) text += "\n" + line;
        if (code == -1) text += "\n" + _("ExifTool did not run.");
        ReportChangeFailure(text);
    } else {
        // ExifTool writes what it can and only warns about a value it
        // refuses (a date it cannot read, a number that is none).
        wxArrayString missed = args.notes;
        for (const wxString& line : err)
            if (line.StartsWith("Warning")) missed.Add(line);
        if (!missed.empty()) {
            wxString text = _("Some of the values you changed were not written:");
            for (const wxString& note : missed) text += "\n" + note;
            ReportChangeFailure(text);
        }
    }
    if (Pref(IE_TEMP_FILES_DELETE).dataCurrent.bVal) wxRemoveFile(argsPath);
}

long MyFrame::RunExiftoolWriteToImage(const wxString& image, const wxString& argsPath, wxArrayString& out,
                                      wxArrayString& err, wxString* command) {
    out.clear();
    err.clear();
    wxStopWatch sw;
    if (EtCheckBeforeRun(true, nullptr) != EtRunBlock::None) return -1;
    // The image path only ever travels in the argument vector.
    const std::vector<wxString> argv{Pref(IE_EXIFTOOL_PATH).dataCurrent.wsVal, "-@", argsPath, EtFileArg(image)};
    const wxString shown = EtDisplayCommand(argv);
    if (command) *command = shown;
    wxLogMessage("Executing: <%s> ", shown);
    EtRunResult r = EtRunOnce(argv);
    wxLogMessage("Command \"%s\" terminated after %ldms; exit code %d.", shown, sw.Time(),
                 static_cast<int>(r.exitCode));
    if (r.exitCode == -1) {
        wxLogMessage(_("Exiftool failed for %s ---\n"), image);
        return -1;
    }
    out = r.out;
    err = r.err;
    if (Pref(IE_LOG_VERBOSITY).dataCurrent.lVal > 4) {
        ShowExiftoolOutputInLog(shown, out, _("output"));
        ShowExiftoolOutputInLog(shown, err, _("errors"));
    }
    return r.exitCode;
}

void MyFrame::ShowExiftoolOutputInLog(const wxString& command, const wxArrayString& lines,
                                      const wxString& stream) {
    if (lines.empty()) {
        wxLogMessage(_("--- No %s from %s "), stream, command);
        return;
    }
    wxLogMessage(_("--- %s "), command);
    for (wxString line : lines) {
        if (line.Replace("\"", "A") > 0) line += "\n";
        wxLogMessage("%s", line);
    }
    wxLogMessage(_("--- End %s ---"), stream);
}
