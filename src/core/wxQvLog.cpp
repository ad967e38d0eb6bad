/*
 * Appends log records to a text file and switches the active log target. Opening writes a start
 * block; after that each record goes from DoLogRecord through RecordLine and Write, which cleans
 * the text with Encodable before it reaches m_file. Write checks IsUsable first, so a closed or
 * failed file drops text quietly. CreateFileLogChain puts the file log into use at start-up, and
 * RouteLogToPane and GiveLogBack form a pair that must be called in that order.
 */
#include "core/wxQvLog.h"

#include "core/wxQVO.h"  // g_verMajor, g_verMinor, g_verBuild
#include "platform/MessageBox.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/textctrl.h>

namespace filelog {

wxString LevelWord(wxLogLevel level) {
    switch (level) {
        case wxLOG_Error: return "ERROR: ";
        case wxLOG_Warning: return "Warning: ";
        case wxLOG_Message: return "Message: ";
        case wxLOG_Status: return "Status: ";
        case wxLOG_Info: return "Info: ";
        case wxLOG_Debug: return "Debug: ";
        case wxLOG_Trace: return "Trace: ";
        default: return "Other: ";
    }
}

wxString TimeText(const wxDateTime& when) { return when.FormatISOCombined(' '); }

wxString RecordLine(const wxDateTime& when, wxLogLevel level, const wxString& msg,
                    const wxString& func, const wxString& file, int line) {
    wxString prefix = wxString::Format("(%s) ", TimeText(when)) + LevelWord(level);
    return wxString::Format("%s%s [%s in %s(%d)]\n", prefix, msg, func, file, line);
}

wxString VersionLine(int major, int minor, int build) {
    return wxString::Format(_("** %s - %d.%d - Build: %d"), "wxQVO", major, minor, build);
}

wxString StartBlock(const wxDateTime& when, const wxString& versionLine) {
    return wxString::Format(_("*[%s] === LOGGING STARTED ===\n%s\n"), TimeText(when), versionLine);
}

wxString FinishBlock(const wxDateTime& when) {
    return wxString::Format("-[%s] === LOGGING FINISHED ===\n\n", TimeText(when));
}

wxString ReopenLine(const wxDateTime& when) {
    return wxString::Format(_("+[%s] === LOGGING OPENED ===\n"), TimeText(when));
}

wxString Encodable(const wxString& text) {
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        // 0xD800 and 0xDFFF are replaced, while their neighbours 0xD7FF and 0xE000 pass. Each bad
        // character gives exactly one replacement, so the length in characters stays the same.
        const bool bad = (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF;
        out += bad ? wxUniChar(0xFFFD) : c;
    }
    return out;
}

wxString OpenFailureText(const wxString& path) {
    return wxString::Format(
        _("Could not initialize the application log (file \"%s\"). \n\nContinue anyway?"), path);
}

// The version line of this program (its numbers are read at start-up).
wxString ProgramVersionLine();

}  // namespace filelog

namespace {
// The function or file name of a record can be null when the log call did not supply it; it then
// prints as empty text.
wxString FromCText(const char* s) { return s ? wxString::FromUTF8(s) : wxString(); }

wxDateTime RecordTime(const wxLogRecordInfo& info) {
    // Milliseconds are cut to whole seconds, so 1999 gives 1. A zero stamp counts as not set, and
    // the current time is used instead.
    if (info.timestampMS != 0) return wxDateTime(static_cast<time_t>(info.timestampMS / 1000));
    return wxDateTime::Now();
}
}  // namespace

MyFileLog::MyFileLog(const wxString& path) { Open(path, filelog::ProgramVersionLine()); }

MyFileLog::MyFileLog(const wxString& path, const wxString& versionLine) { Open(path, versionLine); }

MyFileLog::~MyFileLog() { CloseLogFile(); }

void MyFileLog::Open(const wxString& path, const wxString& versionLine) {
    // wxFFile reports a failed open through the log; this object may be
    // the log's target soon, and the caller reports the failure itself.
    wxLogNull quiet;
    // Mode "a+" keeps what earlier runs wrote. On failure m_file stays closed, which the creator
    // finds out through IsUsable.
    if (m_file.Open(path, "a+")) Write(filelog::StartBlock(wxDateTime::Now(), versionLine));
}

bool MyFileLog::Write(const wxString& text) {
    if (!IsUsable()) return false;
    return m_file.Write(filelog::Encodable(text), wxConvUTF8);
}

// The stream's error mark stays set, so after one failed write later records are dropped while
// this file remains open.
bool MyFileLog::IsUsable() const { return m_file.IsOpened() && !m_file.Error(); }

void MyFileLog::Flush() {
    if (m_file.IsOpened()) m_file.Flush();
}

void MyFileLog::CloseLogFile() {
    // Makes a second call do nothing, so the destructor adds no second finish block after an
    // explicit close.
    if (!m_file.IsOpened()) return;
    // After an error the finish block is skipped, but the file is still closed below.
    if (!m_file.Error()) {
        Write(filelog::FinishBlock(wxDateTime::Now()));
        m_file.Flush();
    }
    m_file.Close();
}

bool MyFileLog::ReopenFile(const wxString& path) {
    if (m_file.IsOpened()) return false;
    wxLogNull quiet;
    if (!m_file.Open(path, "a+")) return false;
    // The result is ignored: true from this function means that the file opened, not that the line
    // was written.
    Write(filelog::ReopenLine(wxDateTime::Now()));
    return true;
}

void MyFileLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) {
    if (!IsUsable()) return;
    Write(filelog::RecordLine(RecordTime(info), level, msg, FromCText(info.func),
                              FromCText(info.filename), info.line));
    // Errors, warnings and fatal records reach the disk at once.
    if (level <= wxLOG_Warning) m_file.Flush();
}

bool CreateFileLogChain(const wxString& path, long verbosity, MyFileLog** fileLog,
                        wxLogChain** chain) {
    *chain = nullptr;
    *fileLog = new MyFileLog(path);
    // The file log becomes active only through the chain, so on failure it can be deleted without
    // leaving a dangling active target.
    if ((*fileLog)->IsUsable()) {
        *chain = new wxLogChain(*fileLog);  // becomes the active target
        return true;
    }
    const wxString text = filelog::OpenFailureText(path);
    delete *fileLog;
    *fileLog = nullptr;
    // Level 5 logs the question, level 4 does not. The text goes through "%s" because the path may
    // contain percent signs.
    if (verbosity > 4) wxLogMessage("%s", text);
    const int answer = wxQvMessageBox(text, "Error", wxYES_NO | wxICON_ERROR);
    // Yes lets start-up go on with both pointers null, so code that uses them later must check.
    return answer == wxYES;
}

// The previous target is not deleted here; the caller has to keep the returned pointer for
// GiveLogBack. It is null when no target was active.
wxLog* RouteLogToPane(wxTextCtrl* pane, wxLog** paneTarget) {
    wxLog* target = new wxLogTextCtrl(pane);
    if (paneTarget) *paneTarget = target;
    return wxLog::SetActiveTarget(target);
}

void GiveLogBack(wxLog* previous) {
    if (!previous) return;
    // Deletes whichever target is active at this moment, so the pane's target must still be the
    // active one, and pointers to it are invalid afterwards.
    delete wxLog::SetActiveTarget(previous);
}

wxString filelog::LogFolder(bool useDefault, const wxString& chosen, const wxString& dataDir) {
    return useDefault || chosen.empty() ? dataDir : chosen;
}

wxString filelog::ProgramVersionLine() { return VersionLine(g_verMajor, g_verMinor, g_verBuild); }
