// The file log: every record it receives is appended to a text file with a
// time stamp, a level word and the place of the log call. Also the helpers
// that put it in front of the active log target at start-up and that hand
// the log to the log pane and back.
#pragma once

#include <wx/datetime.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/string.h>

class wxTextCtrl;

// Fixed texts of the log file. Records end in LF.
namespace filelog {

// The level word of a toolkit log level ("ERROR: ", "Warning: " ... or
// "Other: " for every level the program does not name, fatal included).
wxString LevelWord(wxLogLevel level);

// The time text of a record: "%Y-%m-%d %H:%M:%S", local time.
wxString TimeText(const wxDateTime& when);

// One record line: "(time) " + level word + message + " [func in file(line)]\n".
wxString RecordLine(const wxDateTime& when, wxLogLevel level, const wxString& msg,
                    const wxString& func, const wxString& file, int line);

// The program's version line "** wxQVO - major.minor - Build: build".
wxString VersionLine(int major, int minor, int build);

// The block written when the file is opened (time, then the version line).
wxString StartBlock(const wxDateTime& when, const wxString& versionLine);

// The block written when the log ends, followed by an empty line.
wxString FinishBlock(const wxDateTime& when);

// The line written when a closed log is opened again.
wxString ReopenLine(const wxDateTime& when);

// `text` with every character that UTF-8 cannot hold (lone surrogates,
// values beyond U+10FFFF) replaced by U+FFFD, so no record is lost.
wxString Encodable(const wxString& text);

// The question asked when the log file cannot be opened.
wxString OpenFailureText(const wxString& path);

// The folder the log file goes into: the data folder when "Use default
// path" (LogDir/UseDefault) is on or no folder was chosen, else the chosen
// folder (LogDir/Path). The start-up and the Options dialog both use it.
wxString LogFolder(bool useDefault, const wxString& chosen, const wxString& dataDir);

}  // namespace filelog

// Appends records to the log file `m_file` (opened "a+", created when
// missing). Error and warning records are flushed at once, so a crash keeps
// the records that explain it; a write error silences the log for good.
class MyFileLog : public wxLog {
public:
    // Opens `path` and writes the start block with the program's version
    // line; a file that does not open leaves the object usable but silent.
    explicit MyFileLog(const wxString& path);
    // Same, with the version line given (tests, or before the version is read).
    MyFileLog(const wxString& path, const wxString& versionLine);
    ~MyFileLog() override;

    // Flushes the file when it is open.
    void Flush() override;

    // Writes the finish block, flushes and closes the file (once).
    void CloseLogFile();

    // Opens `path` when no file is open; on success appends the reopen line.
    bool ReopenFile(const wxString& path);

    // The file is open and has seen no error.
    bool IsUsable() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg,
                     const wxLogRecordInfo& info) override;

private:
    void Open(const wxString& path, const wxString& versionLine);
    bool Write(const wxString& text);

    wxFFile m_file;
};

// Creates the file log on `path` and, when its file opened, a log chain over
// it that becomes the active target (records then reach the file and the
// previous target; the chain owns the file log). When the file cannot be
// opened the file log is deleted and the user is asked whether to go on
// (with `verbosity` above 4 the question is logged first). Fills *fileLog and
// *chain (null on failure); returns true when start-up may go on.
bool CreateFileLogChain(const wxString& path, long verbosity, MyFileLog** fileLog,
                        wxLogChain** chain);

// Makes a text-control log target on `pane` the active target; returns the
// target that was active before (keep it to give the log back) and stores
// the new target in *paneTarget.
wxLog* RouteLogToPane(wxTextCtrl* pane, wxLog** paneTarget);

// Makes `previous` the active target again and deletes the target it
// replaces (the log pane's). Does nothing when `previous` is null.
void GiveLogBack(wxLog* previous);
