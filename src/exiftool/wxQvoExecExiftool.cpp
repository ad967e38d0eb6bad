// The metadata query over the stay-open child, the one-shot runs and their
// display, the "Exiftool" command page, and the start of the child.
#include "exiftool/EtArgs.h"
#include "exiftool/EtOptions.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/wxQvoEtFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

const wxString kNoData = "*** No data received from Exiftool\n";

wxString ExiftoolPath() { return g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal; }

// The notice for an argument that cannot reach ExifTool with the bytes it
// stands for (a file name the toolkit cannot carry unchanged): nothing is
// sent rather than something altered.
void TellCannotPassUnchanged(const wxString& what) {
    const wxString text =
        wxString::Format(_("This cannot be passed to ExifTool unchanged, so nothing was sent:\n%s"), what);
    wxLogMessage("%s", text);
    wxQvMessageBox(text, _("Notice"), wxOK);
}

// exe, the program-made argument text split into words, the file.
bool BuildArgv(const wxString& args, const wxString& file, std::vector<wxString>& argv) {
    std::vector<wxString> words;
    wxString error;
    if (!EtSplitCommandLine(args, words, &error)) {
        wxLogError("%s", error);
        return false;
    }
    argv.clear();
    argv.push_back(ExiftoolPath());
    argv.insert(argv.end(), words.begin(), words.end());
    if (!file.empty()) argv.push_back(EtFileArg(file));
    return true;
}

}  // namespace

EtRunBlock EtCheckBeforeRun(bool needParTemp, wxTextCtrl* appendTo) {
    if (needParTemp) {
        wxString value;
        if (!wxGetEnv("PAR_GLOBAL_TEMP", &value)) {
            wxQvMessageBox(wxString(_("Exiftool needs the environment variable\n")) +
                               _("PAR_GLOBAL_TEMP set and it must point to some writable temporary directory\n ") +
                               _("usually set to C:\\Users\\{Username}\\AppData\\Local\\Temp"),
                           _("Error"), wxOK);
            return EtRunBlock::NoParTemp;
        }
        // The "PAR" folder in the program's temporary folder; private to
        // the user (the folder may be shared).
        const wxString par = wxFileName(g_iniPrefs.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal, "PAR").GetFullPath();
        if (!wxFileName::DirExists(par)) wxFileName::Mkdir(par, 0700);
    }
    const wxString exe = ExiftoolPath();
    if (exe.empty()) {
        wxLogMessage("%s", _("*!* Exiftool Path was not specified!"));
        if (appendTo) appendTo->AppendText(_("*!* Exiftool Path was not specified!"));
        return EtRunBlock::NoPath;
    }
    if (!wxFileName::Exists(exe)) {
        wxQvMessageBox(_("Cannot find file: ") + exe, _("Error"), wxOK | wxICON_ERROR);
        return EtRunBlock::Missing;
    }
    return EtRunBlock::None;
}

// ---- the metadata query ----

void MyFrame::QueryImageMetadata(const wxString& file, const wxString& listJoin) {
    FrameWork work(*this);
    EtChannel* child = ExiftoolForRequest();
    if (!child) {
        wxBell();
        m_textCtrlLog->AppendText(kNoData);
        return;
    }
    child->Drain();
    m_iDupsCount = 0;

    std::string fileLine;
    if (!EtEncodeArgLine(EtFileArg(file), fileLine)) {
        TellCannotPassUnchanged(file);
        wxBell();
        m_textCtrlLog->AppendText(kNoData);
        return;
    }
    const std::vector<wxString> options = EtOptionLines([this](int id) {
        wxMenuItem* item = m_menuBar ? m_menuBar->FindItem(id) : nullptr;
        return item && item->IsChecked();
    });
    for (const auto& o : options) SendToExiftool(o + "\n", m_textCtrlDoSend);
    SendToExiftool("-g1\n", m_textCtrlDoSend);
    SendToExiftool("-s\n", m_textCtrlDoSend);
    // Line breaks, tabs and backslashes come as C escapes, not as "." in
    // their place, so that a value is shown (and written back) as it is.
    SendToExiftool("-ec\n", m_textCtrlDoSend);
    // Lists joined with what the caller names (the separator the pages
    // split at and the write sends), so that an item is read, shown and
    // written back as one item.
    std::string joinLine;
    if (!listJoin.empty() && EtEncodeArgLine(listJoin, joinLine))
        SendToExiftool("-sep\n" + wxString::FromUTF8(joinLine.data(), joinLine.size()), m_textCtrlDoSend);
    // The path line goes as its bytes (a name need not be valid UTF-8).
    if (EtEchoWrites() && m_textCtrlDoSend) m_textCtrlDoSend->AppendText(file + "\n");
    child->WriteBytes(fileLine, EtRequestTimeoutMs());
    SendToExiftool("-echo4\n55\n", m_textCtrlDoSend);
    SendToExiftool("-execute55\n", m_textCtrlDoSend);

    // The answer is read until it is complete: the ready line on standard
    // output and the marker on standard error, however long ExifTool takes
    // (within the time-out).
    EtAnswer a = child->ReadAnswer("55", true, EtRequestTimeoutMs());
    if (!a.IsComplete()) {
        if (a.status == EtAnswer::TimedOut) EndHungExiftool();
        wxBell();
        m_textCtrlLog->AppendText(kNoData);
        return;
    }
    if (!a.err.empty()) {
        for (const auto& line : a.err) m_textCtrlLog->AppendText("++++ " + line + "\n");
        wxBell();
    }
    if (a.out.size() <= 1) {
        wxBell();
        m_textCtrlLog->AppendText(kNoData);
        return;
    }
    if (!a.err.empty()) {
        m_textCtrlLog->AppendText("-- Error Log--\n");
        for (const auto& line : a.err) m_textCtrlLog->AppendText(line + "\n");
        return;
    }
    ShowExiftoolOutputInExifPropGrid(a.out);
    ShowExiftoolOutputInXmpPropGrid(a.out);
    ShowExiftoolOutputInIptcPropGrid(a.out);
    ShowExiftoolOutputInAllPropGrid(a.out);
    ShowExiftoolOutputInWsPropGrid(a.out);
    wxString echo = "--== Logs start --\n";
    for (const auto& line : a.out) echo += line + "\n";
    echo += "--== Log end --\n";
    m_textCtrlLog->AppendText(echo);
}

// ---- one-shot runs ----

void MyFrame::RunExiftool(const wxString& file, const wxString& args, wxTextCtrl* out,
                          EtRunResult* result) {
    FrameWork work(*this);
    if (result) *result = EtRunResult();
    if (out) out->Clear();
    wxStopWatch sw;
    if (EtCheckBeforeRun(true, out) != EtRunBlock::None) return;
    std::vector<wxString> argv;
    if (!BuildArgv(args, file, argv)) return;
    const wxString command = EtDisplayCommand(argv);
    wxLogStatus("Executing: <%s> ", command);
    EtRunResult r = EtRunOnce(argv);
    if (r.status == EtRunResult::BadArgument) TellCannotPassUnchanged(command);
    wxLogStatus("Command \"%s\" terminated after %ldms; exit code %d.", command, sw.Time(),
                static_cast<int>(r.exitCode));
    if (result) *result = r;
    if (r.exitCode == -1) {
        if (out) out->AppendText(wxString::Format(_("Exiftool failed for %s ---\n"), file));
        return;
    }
    ShowExiftoolOutput(command, r.out, _("Output"), out);
    ShowExiftoolOutput(command, r.err, _("Errors"), out);
}

void MyFrame::RunExiftoolDirect(const wxString& file, const wxString& args, wxArrayString& out,
                                wxArrayString& err) {
    FrameWork work(*this);
    wxStopWatch sw;
    if (EtCheckBeforeRun(true, nullptr) != EtRunBlock::None) return;
    std::vector<wxString> argv;
    if (!BuildArgv(args, file, argv)) return;
    const wxString command = EtDisplayCommand(argv);
    wxLogMessage("Executing: <%s> ", command);
    EtRunResult r = EtRunOnce(argv);
    if (r.status == EtRunResult::BadArgument) TellCannotPassUnchanged(command);
    wxLogMessage("Command \"%s\" terminated after %ldms; exit code %d.", command, sw.Time(),
                 static_cast<int>(r.exitCode));
    if (r.exitCode == -1) {
        wxLogMessage(_("Exiftool failed for %s ---\n"), file);
        return;
    }
    out = r.out;
    err = r.err;
}

void MyFrame::ShowExiftoolOutput(const wxString& command, const wxArrayString& lines, const wxString& title,
                                 wxTextCtrl* ctrl) {
    if (!ctrl) return;
    if (lines.empty()) {
        ctrl->AppendText(wxString::Format(_("--- No %s From \"%s\"\n"), title, command));
        return;
    }
    wxString text = wxString::Format(_("--- %s From \"%s\"\n"), title, command);
    // Lines as ExifTool wrote them (decoded once, whole).
    for (const auto& line : lines) text += line + "\n";
    text += wxString::Format(_("--- End of %s ---\n"), title.Lower());
    ctrl->AppendText(text);
}

void MyFrame::ShowExiftoolOutputClean(const wxArrayString& lines, wxTextCtrl* ctrl) {
    if (!ctrl) return;
    wxString text;
    for (const auto& line : lines) text += line + "\n";
    ctrl->AppendText(text);
}

// ---- the "Exiftool" page ----

void MyFrame::OnExiftoolExecute(wxCommandEvent& /*event*/) {
    const wxString line = m_textCtrlEtCommand->GetLineText(0);
    if (!m_bImageOpen || line.empty()) {
        wxBell();
        wxLogMessage("%s", _("No file selected!"));
        return;
    }
    FrameWork work(*this);
    m_textCtrlEtOutput->Clear();
    // The typed line is split into ExifTool's arguments here; no shell
    // ever sees it, so it can only ever run ExifTool.
    std::vector<wxString> words;
    wxString error;
    if (!EtSplitCommandLine(line, words, &error)) {
        wxLogMessage("%s", error);
        m_textCtrlEtOutput->AppendText(error + "\n");
        return;
    }
    if (m_checkBoxTargetCurrent->IsChecked())
        words.push_back(EtFileArg(g_iniPrefs.data[IE_LAST_IMAGE_FILE].dataCurrent.wsVal));
    wxStopWatch sw;
    if (EtCheckBeforeRun(false, nullptr) != EtRunBlock::None) return;
    std::vector<wxString> argv{ExiftoolPath()};
    argv.insert(argv.end(), words.begin(), words.end());
    const wxString command = EtDisplayCommand(argv);
    wxLogMessage("Executing: <%s> ", command);
    EtRunResult r = EtRunOnce(argv);
    if (r.status == EtRunResult::BadArgument) TellCannotPassUnchanged(command);
    wxLogMessage("Command \"%s\" terminated after %ldms; exit code %d.", command, sw.Time(),
                 static_cast<int>(r.exitCode));
    if (r.exitCode == -1) {
        wxLogMessage("%s", _("Exiftool failed---\n"));
        return;
    }
    ShowExiftoolOutputClean(r.out, m_textCtrlEtOutput);
    ShowExiftoolOutputClean(r.err, m_textCtrlEtOutput);
}

void MyFrame::OnMenuClearExiftoolOutput(wxCommandEvent& /*event*/) { m_textCtrlEtOutput->Clear(); }

// ---- the start of the child (a step of MyApp::OnInit) ----

wxProcess* MyApp::StartExiftoolChild(const wxString& exiftoolPath, wxString& startCommand) {
    const std::vector<wxString> argv = EtChildProcess::StayOpenArgv(exiftoolPath);
    startCommand = EtDisplayCommand(argv);
    auto* child = new EtChildProcess;
    if (!child->Start(argv)) {
        delete child;  // never started: the toolkit knows nothing of it
        return nullptr;
    }
    // When the child ends, nobody may keep a pointer to it: the object
    // deletes itself right after this.
    child->SetDeleteOnEnd(true);
    child->SetOnEnded([](EtChildProcess& c, bool /*unexpected*/) {
        auto* app = dynamic_cast<MyApp*>(wxTheApp);
        if (!app) return;
        if (app->m_pProcess == &c) app->m_pProcess = nullptr;
        if (MyFrame* f = app->m_pFrame; f && f->m_pEtProcess == &c) f->ForgetExiftoolChild();
    });
    return child;
}
