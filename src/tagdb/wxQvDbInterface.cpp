// The main frame's tag-database connection, its schema builders, lookups
// and counts, and the four commands that manage database files.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "tagdb/TagDb.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

namespace {
wxString& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

// "All files" is "*": the toolkit's "*.*" misses names without a dot.
wxString DbWildcard() { return _("DB3 files (*.db3)|*.db3|All files (*)|*"); }

// The box of the lookups and counts: operation, statement, code, message.
void ReportQueryError(int line, const char* operation, const wxString& statement,
                      const wxSQLite3Exception& e) {
    tagdb::ShowDbError(wxString::Format("%s \nline: %d %s\n%s\nError code %04x\n%s", __FILE__, line,
                                        operation, statement, e.GetErrorCode(), e.GetMessage()));
}
}  // namespace

// ---- connection -------------------------------------------------------------

bool MyFrame::OpenDb(const wxString& path, bool createIfMissing) {
    wxBusyCursor busy;
    m_bDbOpen = false;
    SetStatusText(_("Opening DB: ") + path, 0);
    // Connect and the start-up never make a file that is not there.
    if (!wxFileName::FileExists(path) && !createIfMissing) return true;
    try {
        m_pDb = tagdb::OpenConnection(path, true).release();
    } catch (const wxSQLite3Exception& e) {
        tagdb::ShowDbError(wxString::Format(
            "%s \nline: %d - trying to open %s\nwxSQLite3Database Error \nError code %04x\n%s",
            __FILE__, __LINE__, path, e.GetErrorCode(), e.GetMessage()));
        m_pDb = nullptr;
        return false;
    }
    m_bDbOpen = true;
    m_wsOpenDbPath = path;
    return true;
}

void MyFrame::CloseDb() {
    if (m_pDb && m_pDb->IsOpen()) {
        m_pDb->Close();
        // A running import still holds its own connection: the library may
        // be shut down only when no connection is left.
        if (!m_bXmlLoading) wxSQLite3Database::ShutdownSQLite();
    }
    delete m_pDb;
    m_pDb = nullptr;
    m_bDbOpen = false;
    m_wsOpenDbPath.clear();
    SetInitialDbData();  // empties the list and sets its columns up again
    ShowOpenDb();
}

bool MyFrame::ChooseFile(wxString& path, const wxString& wildcard, const wxString& title,
                         bool open) {
    const wxString folder = wxFileName(path).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    wxFileDialog dlg(this, title, folder, wxEmptyString, wildcard, open ? wxFD_OPEN : wxFD_SAVE,
                     wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) return false;
    path = dlg.GetPath();
    return true;
}

void MyFrame::ShowOpenDb() {
    // What is open, not what was last asked for: a path that failed to open
    // must not look connected, nor a count stay from before an import.
    const bool open = m_pDb && m_bDbOpen;
    long count = 0;
    // The count belongs to the caption the table choice has put up.
    const wxString table = tagdb::TableOfChoice(m_choiceTagTable->GetSelection());
    const bool counted = open && GetNumberRows(table, count);
    m_staticTextDbPath->SetLabelText(open ? m_wsOpenDbPath : wxString());
    m_staticTextTagCount->SetLabelText(counted ? wxString::Format("%ld", count) : wxString());
    SetStatusText(open ? wxFileName(m_wsOpenDbPath).GetFullName() : wxString(), 3);
    m_panelEtDb->Layout();
}

void MyFrame::OnDbConnect(wxCommandEvent&) {
    wxString path = Pref(IE_LAST_DATABASE_FILE);
    if (!ChooseFile(path, DbWildcard(), _("Choose a DB file"), true)) return;
    if (!wxFileName::FileExists(path)) {
        wxBell();
        wxQvMessageBox(wxString::Format(_("Cannot find: %s"), path), _("Error"), wxOK);
        return;
    }
    Pref(IE_LAST_DATABASE_FILE) = path;
    OpenDb(path);
    ShowOpenDb();
}

void MyFrame::OnDbDisconnect(wxCommandEvent&) { CloseDb(); }

void MyFrame::OnCreateNewDb(wxCommandEvent&) {
    wxString path = Pref(IE_LAST_DATABASE_FILE);
    // A new name: the save style, without the toolkit's overwrite prompt
    // (the question below asks it).
    if (!ChooseFile(path, DbWildcard(), _("Choose a DB file"), false)) return;
    if (wxFileName::FileExists(path)) {
        const wxString q = wxString::Format("The database \n%s\nexists, OK to overwrite?", path);
        if (wxQvMessageBox(q, "Confirm", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxYES) return;
        wxRemoveFile(path);
    }
    Pref(IE_LAST_DATABASE_FILE) = path;
    OpenDb(path, true);
    if (!m_bDbOpen) return;
    CreateDbTables(path);
    UpdateTitle(path);
    ShowOpenDb();
}

void MyFrame::OnDeleteDb(wxCommandEvent&) {
    wxString path = Pref(IE_LAST_DATABASE_FILE);
    if (!ChooseFile(path, _("All files (*)|*|DB files (*.db)|*.db|DB3 files (*.db3)|*.db3"),
                    _("Choose a DB file"), true))
        return;
    Pref(IE_LAST_DATABASE_FILE) = path;
    if (wxFileName::FileExists(path)) {
        // Nothing is removed without the user's answer; No is the default.
        const wxString q = wxString::Format(_("Delete the database\n%s\nfor good?"), path);
        if (wxQvMessageBox(q, "Confirm", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) == wxYES)
            wxRemoveFile(path);
        return;
    }
    const wxString text = wxString::Format(_("Cannot find: %s"), path);
    wxBell();
    if (!g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
        wxQvMessageBox(text, _("Error"), wxOK);
    wxLogMessage("%s", text);
}

// ---- schema -----------------------------------------------------------------

namespace {
bool BuildTable(wxSQLite3Database* db, size_t index) {
    size_t count = 0;
    const tagdb::TableSchema* schema = tagdb::Schema(&count);
    try {
        tagdb::RebuildTable(*db, index);
    } catch (const wxSQLite3Exception& e) {
        tagdb::ShowDbError(wxString::Format(
            "%s \nline: %d -  %s\nwxSQLite3Database Error \nError code %04x\n%s", __FILE__,
            __LINE__, schema[index].builder, e.GetErrorCode(), e.GetMessage()));
        return false;
    }
    return true;
}
}  // namespace

bool MyFrame::AddVersionTable2Db(wxSQLite3Database* db) { return BuildTable(db, 0); }
bool MyFrame::AddTagsTable2Db(wxSQLite3Database* db) { return BuildTable(db, 1); }
bool MyFrame::AddGroup0Table2Db(wxSQLite3Database* db) { return BuildTable(db, 2); }
bool MyFrame::AddGroup1Table2Db(wxSQLite3Database* db) { return BuildTable(db, 3); }
bool MyFrame::AddGroup2Table2Db(wxSQLite3Database* db) { return BuildTable(db, 4); }

bool MyFrame::CreateDbTables(const wxString& /*path*/) {
    // Tags goes before the group tables it refers to.
    AddVersionTable2Db(m_pDb);
    AddTagsTable2Db(m_pDb);
    AddGroup0Table2Db(m_pDb);
    AddGroup1Table2Db(m_pDb);
    AddGroup2Table2Db(m_pDb);
    return true;
}

// ---- lookups and counts -------------------------------------------------------

namespace {
bool GroupName(wxSQLite3Database* db, int family, int id, wxString& name, const char* operation) {
    if (!db) return false;
    try {
        tagdb::LookUpGroupName(*db, family, id, name);
    } catch (const wxSQLite3Exception& e) {
        ReportQueryError(__LINE__, operation,
                         tagdb::GroupNameStatement(family) + wxString::Format(" -- %d", id), e);
        return false;
    }
    return true;
}

bool Count(wxSQLite3Database* db, const wxString& table, long& count, const char* operation) {
    if (!db) return false;
    try {
        count = tagdb::CountRows(*db, table);
    } catch (const wxSQLite3Exception& e) {
        ReportQueryError(__LINE__, operation, tagdb::CountStatement(table), e);
        return false;
    }
    return true;
}
}  // namespace

bool MyFrame::GetGroup0Name(int id, wxString& name) { return GroupName(m_pDb, 0, id, name, "GetGroup0Name"); }
bool MyFrame::GetGroup1Name(int id, wxString& name) { return GroupName(m_pDb, 1, id, name, "GetGroup1Name"); }
bool MyFrame::GetGroup2Name(int id, wxString& name) { return GroupName(m_pDb, 2, id, name, "GetGroup2Name"); }

bool MyFrame::GetNumberRows(const wxString& table, long& count) {
    return Count(m_pDb, table, count, "GetNumberRows");
}

bool MyFrame::GetNumberItemsInTable(const wxString& table, long& count) {
    return Count(m_pDb, table, count, "GetNumberItemsInTable");
}
