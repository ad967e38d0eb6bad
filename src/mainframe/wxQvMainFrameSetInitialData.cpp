// The main frame's deferred start-up: the work that waits for the first
// idle events, when the window is shown and the preferences are read.
#include "mainframe/MyFrame.h"

#include "browser/FileOpenRules.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <exception>

MyApp* MyFrameApp() { return dynamic_cast<MyApp*>(wxTheApp); }

void MyFrame::OnStartupIdle(wxIdleEvent& event) {
    MyApp* app = MyFrameApp();
    const IniPrefItem* p = g_iniPrefs.data;

    // A box shown during the start-up runs its own event loop before the
    // frame is shown; those idle events do not count, so the deferred steps
    // (and the tip) come only once the window is on the screen.
    if (!IsShown()) return;
    // A frame that was closed waits for its deletion at idle time; its
    // start-up must not run any more (it would work on a closing window).
    if (IsBeingDeleted() || wxPendingDelete.Member(this)) return;
    // Nor once it is to close (a session end during the start-up).
    if (ClosePending() || (app && app->SessionEnding())) return;
    FrameWork work(*this);

    ++m_idleCount;
    if (app && app->m_bHaveConfig && !m_bStarted && m_idleCount == 4) {
        try {
            RunStartupBlock();
        } catch (const std::exception& e) {
            wxQvMessageBox(wxString::FromUTF8(e.what()), "Exception from SetInitialData()", wxOK);
        }
    }
    if (m_idleCount == 5 && m_bTipsFileExists && p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal)
        ShowStartupTip();
    if (m_idleCount == 7 && p[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal) Check4Update(false);
    if (m_idleCount > 10) --m_idleCount;

    // The toolkit sends no further idle events while nothing happens: ask
    // for them until the seventh has run, so the start-up needs no input.
    if (m_idleCount < 7) event.RequestMore();
}

void MyFrame::RunStartupBlock() {
    const IniPrefItem* p = g_iniPrefs.data;
    const wxString lastImage = p[IE_LAST_IMAGE_FILE].dataCurrent.wsVal;

    SetInitialData();
    SetInitialDbData();

    const wxString folder = fileopen::FolderToReopen(lastImage);
    if (!folder.empty()) m_dirCtrl->ExpandPath(folder);
    m_bStarted = true;

    const wxString db = p[IE_LAST_DATABASE_FILE].dataCurrent.wsVal;
    if (db.empty() || !p[IE_LAST_USED_DB_RECONNECT].dataCurrent.bVal) return;

    // A database file that is gone must not look connected.
    if (!wxFileName::FileExists(db)) {
        wxLogWarning(_("The last tag database no longer exists: %s"), db);
        return;
    }
    OpenDb(db);
    ShowOpenDb();
}

void MyFrame::SetInitialData() {
    MyApp* app = MyFrameApp();
    wxASSERT_MSG(app && app->m_bHaveConfig, "wxGetApp().m_bHaveConfig");
    IniPrefItem* p = g_iniPrefs.data;

    SetupFilesListColumns();
    RestoreFilesListColumnWidths();

    // "*" for all files: here a name need not have a dot, and the tree
    // matches the pattern as written (blanks included).
    m_dirCtrl->SetFilter("All files (*)|*|JPG images (*.jpg)|*.jpg");

    if (p[IE_LOG_VERBOSITY].dataCurrent.lVal > 4) wxLogMessage("Calling UpdateVolumeInformation!");

    wxString& workspace = p[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
    if (workspace.empty()) {
        // Only recorded now; the file is loaded from the next start on.
        if (app) {
            workspace = wxFileName(app->m_wsDataDir, "wxQVoWorkspace.ini").GetFullPath();
            if (!wxFileName::Exists(workspace)) m_wsNewWorkspaceFile = workspace;
        }
    } else {
        m_pEtWorkspaceConfig = RestoreWorkspaceConfig(workspace);
    }

    const wxString gridState = p[IE_WORKSPACE_GRID_STATE].dataCurrent.wsVal;
    if (!gridState.empty() && m_pgMgrMetaWorkspace->GetPageCount() > 0)
        m_pgMgrMetaWorkspace->RestoreEditableState(gridState, wxPropertyGrid::AllStates);

    // The two inner notebooks first: selecting a page moves the focus into
    // it, and the outer notebook follows the focus to the page holding it,
    // which would undo its own restored page. A page that is already shown
    // is not selected again (no change, no event).
    struct Book {
        wxAuiNotebook* book;
        long page;
    };
    for (const Book& b : {Book{m_auiBookMetadataData, p[IE_METADATA_LAST_OPEN_TAB].dataCurrent.lVal},
                          Book{m_auiBookWorkspace, p[IE_WORKSPACE_LAST_OPEN_TAB].dataCurrent.lVal},
                          Book{m_auiBookMetadataMain, p[IE_DATA_NOTEBOOK_LAST_OPEN_TAB].dataCurrent.lVal}}) {
        if (b.page >= 0 && size_t(b.page) < b.book->GetPageCount() && b.book->GetSelection() != b.page)
            b.book->SetSelection(size_t(b.page));
    }

    m_choiceSearchPane->Clear();
    for (const char* item : {wxTRANSLATE("Log"), wxTRANSLATE("Exif"), wxTRANSLATE("XMP"),
                             wxTRANSLATE("IPTC"), wxTRANSLATE("All"), wxTRANSLATE("WorkSpace"),
                             wxTRANSLATE("Exiftool - Out")})
        m_choiceSearchPane->Append(wxGetTranslation(item));
    m_choiceSearchPane->SetSelection(0);
}
