// The XML import: the command, the worker thread and the progress display.
#include "tagdb/wxQvXmlThread.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "tagdb/TagDb.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

namespace {
long Verbosity() { return g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal; }
}  // namespace

// ---- the worker -----------------------------------------------------------------

MyXmlWorkerThread::MyXmlWorkerThread(XmlThreadParams& params)
    : wxThread(wxTHREAD_DETACHED),
      m_pOwnerFrame(params.owner),
      m_wsXmlPath(params.xmlPath),
      m_wsDbPath(params.dbPath),
      m_pApp(MyFrameApp()) {}

// A detached thread deletes itself when Entry returns, so this normally runs on the worker thread
// as its last act. The connection is closed first, and the semaphore is posted only after
// m_bXmlWorkerAlive is false, so that whoever waits on it finds the database released and the flag
// up to date.
MyXmlWorkerThread::~MyXmlWorkerThread() {
    CloseTaskDb();
    if (!m_pApp) return;
    wxCriticalSectionLocker lock(m_pApp->m_csXmlThread);
    // The request is used up by the worker that ends here and must not stop a later one.
    if (m_pApp->m_bShutdownRequested) m_pApp->m_bShutdownRequested = false;
    m_pOwnerFrame->m_bXmlWorkerAlive = false;
    m_pApp->m_semXmlThreadDone.Post();
}

wxThread::ExitCode MyXmlWorkerThread::Entry() {
    ParseXml(m_wsXmlPath);
    return 0;
}

// May be called repeatedly: the pointer is reset, so the destructor's call does nothing after
// ParseXml has already closed the connection. The object belongs to this class since ParseXml
// released it from its smart pointer.
void MyXmlWorkerThread::CloseTaskDb() {
    if (!m_pTaskDb) return;
    if (m_pTaskDb->IsOpen()) m_pTaskDb->Close();
    delete m_pTaskDb;
    m_pTaskDb = nullptr;
}

bool MyXmlWorkerThread::ParseXml(wxString xmlPath) {
    try {
        // Read-write without create: a wrong path makes no empty file.
        m_pTaskDb = tagdb::OpenConnection(m_wsDbPath, false).release();
    } catch (const wxSQLite3Exception& e) {
        PostBox(wxString::Format("%s \nline: %d - trying to open %s\nXML Load Task ****\n"
                                 "wxSQLite3Database Error \nError code %04x\n%s",
                                 __FILE__, __LINE__, m_wsDbPath, e.GetErrorCode(), e.GetMessage()),
                "Error", wxOK | wxICON_ERROR);
        // The completion event is sent after a failure too, because its handler clears
        // m_bXmlLoading; without it every later import command would be refused.
        PostCompletionEvent();
        return false;
    }

    m_iTagCount = 0;
    // The import receives this object as its observer: it reports through the On... methods and
    // learns from CheckStop whether to end early.
    const tagxml::Outcome out = tagxml::Import(*m_pTaskDb, xmlPath, *this);
    m_iTagCount = out.tags;
    // The count and the place as they ended, whatever progress showed last.
    if (out.tags > 0) PostUpdate(2, wxString::Format("Tags: %4d", out.tags));
    // The 50 ms limit may have swallowed the last report, so the final position is posted without
    // asking ProgressDue. For a file of 1200 lines this sends 1200 of 1200 and fills the gauge.
    if (out.end == tagxml::End::Done && m_lineCount > 0) PostLoading(m_lineCount, m_lineCount);
    if (out.end == tagxml::End::DbError && out.line > 0) PostLoading(out.line, m_lineCount);
    // The connection goes before the frame learns that the run has ended.
    CloseTaskDb();

    switch (out.end) {
        case tagxml::End::NoText:
        case tagxml::End::NoDocument: PostBox(out.message, _("Error"), wxOK | wxCENTRE); break;
        case tagxml::End::DbError: PostBox(out.message, "Error", wxOK | wxICON_ERROR); break;
        default: break;
    }
    // A run ends with exactly one closing event. Only a cancel by the user sends the cancelled
    // one; a stop for shutdown or thread deletion goes out as completion, as errors do.
    if (out.end == tagxml::End::Stopped && out.stop == tagxml::Stop::Cancelled) {
        PostCancelledEvent();
        return false;
    }
    PostCompletionEvent();
    return out.end == tagxml::End::Done;
}

// A shutdown outranks the deletion of the thread, and both outrank a cancel. The two locks are
// taken one after the other and never held together, so they cannot deadlock against each other
// here.
tagxml::Stop MyXmlWorkerThread::CheckStop() {
    if (m_pApp) {
        wxCriticalSectionLocker lock(m_pApp->m_csXmlThread);
        if (m_pApp->m_bShutdownRequested) return tagxml::Stop::Shutdown;
    }
    if (TestDestroy()) return tagxml::Stop::Destroyed;
    wxCriticalSectionLocker lock(m_pOwnerFrame->m_csXmlLoading);
    return m_pOwnerFrame->m_bCancelXmlLoading ? tagxml::Stop::Cancelled : tagxml::Stop::None;
}

// `what` selects the display in OnXmlThreadUpdate: 0 clears the status fields, 1 shows the
// version, 2 the tag count, and 4 sets the gauge's range from `extra`. The queue owns the clone,
// which outlives the local event.
void MyXmlWorkerThread::PostUpdate(int what, const wxString& text, long extra) {
    wxThreadEvent e(wxEVT_THREAD, ID_XML_THREAD_UPDATE);
    e.SetInt(what);
    e.SetExtraLong(extra);
    e.SetString(text);
    wxQueueEvent(m_pOwnerFrame, e.Clone());
}

void MyXmlWorkerThread::PostCompletionEvent() {
    wxThreadEvent e(wxEVT_THREAD, ID_XML_THREAD_DONE);
    // OnXmlThreadDone ignores an event whose number is not -1.
    e.SetInt(-1);
    wxQueueEvent(m_pOwnerFrame, e.Clone());
}

void MyXmlWorkerThread::PostCancelledEvent() {
    wxQueueEvent(m_pOwnerFrame, new wxThreadEvent(wxEVT_DATA_LOADING_CANCELLED, wxID_ANY));
}

void MyXmlWorkerThread::PostBox(const wxString& text, const wxString& caption, int style) {
    // Deep copies: the strings cross to the GUI thread.
    const wxString t = text.Clone(), c = caption.Clone();
    m_pOwnerFrame->CallAfter([t, c, style] { wxQvMessageBox(t, c, style); });
}

// The line count is kept for the closing reports in ParseXml and sent as the gauge's range. Events
// are handled in the order they were queued, so the range is in place before any position posted
// later.
void MyXmlWorkerThread::OnLineCount(long lines) {
    m_lineCount = lines;
    if (Verbosity() >= 4) wxLogMessage("Range: long: %ld", lines);
    PostUpdate(4, wxEmptyString, lines);
}

void MyXmlWorkerThread::OnTextRead() { PostUpdate(0); }

void MyXmlWorkerThread::OnVersion(const wxString& version) { PostUpdate(1, version); }

bool MyXmlWorkerThread::ProgressDue() {
    // Progress goes out about twenty times a second: the frame repaints a
    // few dozen times per import, not once or twice per tag.
    const wxLongLong now = wxGetLocalTimeMillis();
    // Zero means nothing was posted yet, so the first report always passes. After one at 1000 ms,
    // a call at 1049 is refused and one at 1050 goes out. OnElement and OnTagDone share this slot,
    // so either can hold back the other.
    if (m_lastProgress != 0 && now - m_lastProgress < 50) return false;
    m_lastProgress = now;
    return true;
}

void MyXmlWorkerThread::PostLoading(long line, long lines) {
    wxThreadEvent* e = new wxThreadEvent(wxEVT_DATA_LOADING, wxID_ANY);
    // The event's number is a line, not a percentage, since the gauge's range is the number of
    // lines; the percentage travels as text.
    e->SetInt(int(line));
    e->SetString(tagxml::PercentText(line, lines));
    wxQueueEvent(m_pOwnerFrame, e);
}

void MyXmlWorkerThread::OnElement(long line, long lines) {
    if (!ProgressDue()) return;
    PostLoading(line, lines);
    if (Verbosity() >= 4) wxLogMessage("Thread: iCurLine: %ld, %s", line, tagxml::PercentText(line, lines).Mid(6));
}

// The count is only noted here; it is shown by the next OnTagDone that gets a progress slot, or by
// ParseXml at the end.
void MyXmlWorkerThread::OnTagStart(int count) { m_iTagCount = count; }

void MyXmlWorkerThread::OnTagDone(long line, long lines) {
    if (!ProgressDue()) return;
    const wxString percent = tagxml::PercentText(line, lines);
    PostUpdate(2, wxString::Format("Tags: %4d", m_iTagCount));
    PostUpdate(3, percent);
    PostLoading(line, lines);  // the gauge follows the tags within a table as well
}

// ---- the frame's side -----------------------------------------------------------

void MyFrame::OnImportXml(wxCommandEvent&) {
    IniPrefItem* p = g_iniPrefs.data;
    const wxString db = p[IE_LAST_DATABASE_FILE].dataCurrent.wsVal;
    wxASSERT_MSG(!db.empty(), "No database name");
    if (!m_bDbOpen) {
        wxQvMessageBox("No  Database open!", "Notice", wxOK | wxICON_ERROR);
        return;
    }
    // One import at a time, also when the command arrives while one runs.
    MyApp* app = MyFrameApp();
    // Two flags are needed. The closing event clears m_bXmlLoading while the worker may still be
    // on its way out; m_bXmlWorkerAlive stays set until its destructor has run. The second is
    // written by the worker thread, hence the lock.
    bool alive = m_bXmlLoading;
    if (app) {
        wxCriticalSectionLocker lock(app->m_csXmlThread);
        alive = alive || m_bXmlWorkerAlive;
    }
    if (alive) {
        wxBell();
        return;
    }

    long count = 0;
    // A count that fails is treated like an empty table and asks nothing. Answering no gives up
    // the import instead of adding to the rows already there.
    if (GetNumberRows("Tags", count) && count > 0) {
        const wxString q = wxString::Format("Database %s is not empty\n", db) +
                           _("Empty the DB before loading the new data?");
        if (wxQvMessageBox(q, "Confirm", wxYES_NO | wxICON_QUESTION) != wxYES) return;
        if (!CreateDbTables(db)) return;
        wxASSERT_MSG(m_pDb != nullptr, "m_pDb != 0");
        UpdateTitle(db);
        ShowOpenDb();
    }

    wxString xml = p[IE_XML_FILEPATH_LAST].dataCurrent.wsVal;
    if (!ChooseFile(xml, _("XML files (*.xml)|*.xml|All files (*)|*"), _("Choose an XML file"), true))
        return;
    if (!wxFileName::FileExists(xml)) {
        wxBell();
        if (!p[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
            wxQvMessageBox(wxString::Format(_("Cannot find: %s"), xml), _("Error"), wxOK);
        return;
    }
    // The path is remembered only once the file is known to exist.
    p[IE_XML_FILEPATH_LAST].dataCurrent.wsVal = xml;
    m_xmlThreadParams.owner = this;
    m_xmlThreadParams.dbPath = db;
    m_xmlThreadParams.xmlPath = xml;
    // Set before the thread is made, because EtgDbXmlLoadThread clears it again when the thread
    // cannot be created or started.
    m_bXmlLoading = true;
    EtgDbXmlLoadThread();
}

void MyFrame::EtgDbXmlLoadThread() {
    MyApp* app = MyFrameApp();
    m_pXmlThread = new MyXmlWorkerThread(m_xmlThreadParams);
    if (m_pXmlThread->Create() != wxTHREAD_NO_ERROR) {
        wxLogError("Can't create thread!");
        // Never started: its destructor only posts the semaphore.
        delete m_pXmlThread;
        m_pXmlThread = nullptr;
        m_bXmlLoading = false;
        return;
    }
    // A cancel left over from an earlier run would otherwise end this one at its first CheckStop.
    // No worker runs yet, so the flag is reset without its lock.
    m_bCancelXmlLoading = false;
    if (app) {
        // Set before the worker runs; a shut-down asked of an earlier
        // frame does not concern this worker.
        wxCriticalSectionLocker lock(app->m_csXmlThread);
        m_bXmlWorkerAlive = true;
        app->m_bShutdownRequested = false;
    }
    // Once Run succeeds the detached thread owns itself and may be gone at any moment, so
    // m_pXmlThread must not be used after this call.
    if (m_pXmlThread->Run() != wxTHREAD_NO_ERROR) {
        wxLogError("Can't create the thread!");
        m_bXmlLoading = false;
        if (app) {
            wxCriticalSectionLocker lock(app->m_csXmlThread);
            // The worker did not run, so no destructor clears the flag; left set, it would block
            // every later import.
            m_bXmlWorkerAlive = false;
        }
    }
}

void MyFrame::OnStopDataLoading(wxCommandEvent&) {
    wxCriticalSectionLocker lock(m_csXmlLoading);
    // This only asks: the worker sees the flag at its next CheckStop, and m_bXmlLoading stays true
    // until the cancelled event arrives.
    m_bCancelXmlLoading = true;
}

void MyFrame::OnXmlThreadUpdate(wxThreadEvent& event) {
    // Only the display: the events arrive through the normal loop, so no
    // yield is needed for the window to repaint.
    switch (event.GetInt()) {
        // The range is kept at 1 or more: a count of 0 gives 1, and 1200 stays 1200.
        case 4: m_gaugeDataLoading->SetRange(int(std::max(1L, event.GetExtraLong()))); break;
        case 0:
            for (int f = 0; f < 3; ++f) SetStatusText(wxEmptyString, f);
            break;
        case 1: SetStatusText(event.GetString(), 0); break;
        case 2: SetStatusText(event.GetString(), 1); break;
        default: break;
    }
}

void MyFrame::OnDataLoading(wxThreadEvent& event) {
    if (Verbosity() >= 4) wxLogMessage("DataLoading:  percent: %d ", event.GetInt());
    const int range = m_gaugeDataLoading->GetRange();
    // Positions are held within the gauge: with a range of 1200, a line of 1300 becomes 1200 and a
    // negative one 0.
    m_gaugeDataLoading->SetValue(std::min(std::max(event.GetInt(), 0), range));
    m_gaugeDataLoading->Refresh();
    m_gaugeDataLoading->Update();
    SetStatusText(event.GetString(), 2);
}

void MyFrame::OnDataLoadingCancelled(wxThreadEvent&) {
    wxLogMessage("<Loading data cancelled by user>");
    m_gaugeDataLoading->SetValue(0);
    m_gaugeDataLoading->Refresh();
    m_gaugeDataLoading->Update();
    m_bXmlLoading = false;
    ShowOpenDb();  // the rows stored so far stay
    // The final status stays readable for five seconds before OnXmlLoadTimer clears it.
    m_xmlLoadTimer.Start(5000);
}

void MyFrame::OnXmlThreadDone(wxThreadEvent& event) {
    if (event.GetInt() != -1) return;
    // Runs after a failed import as well, whose message box the worker queued before this event.
    m_gaugeDataLoading->SetValue(m_gaugeDataLoading->GetRange());
    wxWakeUpIdle();
    m_bXmlLoading = false;
    ShowOpenDb();
    m_xmlLoadTimer.Start(5000);
}

void MyFrame::OnXmlLoadTimer(wxTimerEvent&) {
    // The timer was started as a repeating one; stopping it here makes it fire only once per
    // import.
    m_xmlLoadTimer.Stop();
    m_gaugeDataLoading->SetValue(0);
    for (int f = 0; f < 4; ++f) SetStatusText(wxEmptyString, f);
}
