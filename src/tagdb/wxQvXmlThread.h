// The import worker: a detached thread that reads an XML tag list into the
// tag database through a connection of its own and reports to the main
// frame only by queued events. It never touches a window; its boxes are
// handed to the GUI thread.
#pragma once

#include "mainframe/MyFrame.h"
#include "tagdb/TagXmlImport.h"

#include <wx/longlong.h>
#include <wx/thread.h>
#include <wx/xml/xml.h>

class MyApp;

class MyXmlWorkerThread : public wxThread, private tagxml::ImportObserver {
public:
    // Copies the parameters; the frame's record is not read again.
    explicit MyXmlWorkerThread(XmlThreadParams& params);
    // Marks the worker gone under the application's lock and posts the
    // semaphore a closing frame waits on.
    ~MyXmlWorkerThread() override;

    // The whole run; true only when it reached the end of the file.
    bool ParseXml(wxString xmlPath);
    void PostCompletionEvent();
    void PostCancelledEvent();

protected:
    ExitCode Entry() override;
    void OnExit() override {}

private:
    tagxml::Stop CheckStop() override;
    void OnLineCount(long lines) override;
    void OnTextRead() override;
    void OnVersion(const wxString& version) override;
    void OnElement(long line, long lines) override;
    void OnTagStart(int count) override;
    void OnTagDone(long line, long lines) override;

    void PostUpdate(int what, const wxString& text = wxString(), long extra = 0);
    // Queues the gauge's event for `line` of `lines`.
    void PostLoading(long line, long lines);
    // True when the next progress report may go out (and takes the slot).
    bool ProgressDue();
    // Hands a box to the GUI thread (the run does not wait for it).
    void PostBox(const wxString& text, const wxString& caption, int style);
    void CloseTaskDb();

    MyFrame* m_pOwnerFrame;
    wxString m_wsXmlPath;
    wxString m_wsDbPath;
    wxSQLite3Database* m_pTaskDb = nullptr;
    int m_iTagCount = 0;
    long m_lineCount = 0;  // lines of the file, the measure of progress
    MyApp* m_pApp;
    wxLongLong m_lastProgress = 0;  // when progress was last posted (ms)
};
