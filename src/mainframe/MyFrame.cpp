// The main frame's construction, destruction and the Exit command.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "exiftool/EtChildProcess.h"
#include "exiftool/EtWritableTags.h"
#include "mainframe/MyFrameApp.h"
#include "platform/LongRunWrap.h"

#include <wx/display.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/utils.h>

namespace {

// One chevron of the list controls' sort arrows: drawn on a 32 x 32
// two-colour picture (the colour and transparency), shown at 16 x 16.
wxBitmap MakeChevron(bool up) {
    const int n = 32;
    const unsigned char key[3] = {255, 0, 255};  // the transparent colour
    wxImage img(n, n);
    img.SetRGB(wxRect(0, 0, n, n), key[0], key[1], key[2]);
    // A chevron: two thick strokes meeting in the middle column.
    for (int x = 4; x < n - 4; ++x) {
        const int d = x < n / 2 ? (n / 2 - 1 - x) : (x - n / 2);
        const int yTip = 9 + d;  // the stroke's top for an up chevron
        for (int t = 0; t < 7; ++t) {
            int y = yTip + t;
            if (!up) y = n - 1 - y;
            if (y >= 0 && y < n) img.SetRGB(x, y, 0x0B, 0x28, 0xFF);
        }
    }
    img.SetMaskColour(key[0], key[1], key[2]);
    img.Rescale(16, 16, wxIMAGE_QUALITY_NEAREST);
    img.SetMaskColour(key[0], key[1], key[2]);
    return wxBitmap(img);
}

}  // namespace

// The few events that reach the frame through its static table.
wxBEGIN_EVENT_TABLE(MyFrame, MyFrameBase)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, MyFrame::OnMRUFile)
    EVT_TREELIST_ITEM_CONTEXT_MENU(wxID_ANY, MyFrame::OnKeywordsTreeContextClick)
    EVT_THREAD(ID_XML_THREAD_UPDATE, MyFrame::OnXmlThreadUpdate)
    EVT_THREAD(ID_XML_THREAD_DONE, MyFrame::OnXmlThreadDone)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(wxWindow* parent, const wxString& /*startCommand*/, wxProcess* process,
                 wxLocale* locale)
    : MyFrameBase(parent, wxID_ANY, "%s - %s - Version %d.%d - Build: %d", wxDefaultPosition,
                  wxSize(700, 600), wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE) {
    MyApp* app = MyFrameApp();

    m_workspaceTypes = {"Undefined", "Bag",     "Date",      "Float", "GPS",
                        "LangAlt",   "Numeric", "Separator", "Set",   "String"};

    m_pLocale = locale;
    m_gridHits.clear();
    m_textHits.clear();
    m_findIndex = 0;
    m_findStart = 0;
    m_bHelpOk = false;

    // The stay-open child: its three streams, and the frame as the next
    // handler of the process so that its end event reaches us.
    AttachExiftoolChild(process);
    Bind(wxEVT_END_PROCESS, &MyFrame::OnExiftoolProcessEnd, this);

    // The state members start from their declared values; the fit flags
    // come from their preferences so the destructor never stores garbage.
    m_bFitVertical = g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal;
    m_bFitHorizontal = g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal;

    m_staticTextDbPath->SetLabel(wxEmptyString);
    m_staticTextTagCount->SetLabel(wxEmptyString);

    if (app) {
        wxFileName tips(app->m_wsDataDir, app->m_wsAppName + _("-Tips.txt"));
        m_bTipsFileExists = tips.FileExists();
    }

    // Recent images: the history object belongs to the application.
    m_menuRecentImages = new wxMenu();
    if (app) {
        delete app->m_pFileHistory;
        app->m_pFileHistory = new wxFileHistory(9, wxID_FILE1);
        app->m_pFileHistory->UseMenu(m_menuRecentImages);
    }
    m_menuFile->AppendSeparator();
    m_menuFile->Append(wxID_ANY, "Recent images", m_menuRecentImages, wxEmptyString);

    Bind(wxEVT_IDLE, &MyFrame::OnStartupIdle, this);
    Bind(wxEVT_CLOSE_WINDOW, &MyFrame::OnCloseWindow, this);
    m_deferredCloseTimer.SetOwner(this, ID_DEFERRED_CLOSE_TIMER);
    Bind(wxEVT_TIMER, &MyFrame::OnDeferredCloseTimer, this, ID_DEFERRED_CLOSE_TIMER);

    // The Test page stays built but out of the notebook; the DoSend box
    // beside the log is hidden.
    m_auiBookLogNExiftool->RemovePage(1);
    m_panelTest->Hide();
    m_panelLogPage->GetSizer()->Hide(size_t(1));
    m_panelLogPage->Layout();

    // A line of many thousand characters without a blank (a long tag value
    // in the log or in ExifTool's answer) would hold up the window while
    // the pane word-wraps it.
    platform::WrapLongRunsAtCharacters(m_textCtrlLog);
    platform::WrapLongRunsAtCharacters(m_textCtrlEtOutput);

    m_imageList = new wxImageList(16, 16, true);
    m_imageList->Add(MakeChevron(true));
    m_imageList->Add(MakeChevron(false));

    SetExiftoolOptionItems();

    m_statusTimer.SetOwner(this, ID_STATUS_TIMER);
    Bind(wxEVT_TIMER, &MyFrame::OnStatusBarTimer, this, ID_STATUS_TIMER);

    SetUpKeywordsTree();
    if (m_menuItemSetupKw) m_menuHelp->Destroy(m_menuItemSetupKw);
    m_menuItemSetupKw = nullptr;
    if (m_menuItemRunUts) m_menuHelp->Destroy(m_menuItemRunUts);
    m_menuItemRunUts = nullptr;

    UpdateTitle(wxEmptyString);

    m_gaugeDataLoading->SetValue(0);

    Bind(wxEVT_DATA_LOADING, &MyFrame::OnDataLoading, this);
    Bind(wxEVT_DATA_LOADING_CANCELLED, &MyFrame::OnDataLoadingCancelled, this);

    m_bXmlLoading = false;
    m_pXmlThread = nullptr;

    m_xmlLoadTimer.SetOwner(this, ID_XML_LOAD_TIMER);
    Bind(wxEVT_TIMER, &MyFrame::OnXmlLoadTimer, this, ID_XML_LOAD_TIMER);
}

MyFrame::~MyFrame() {
    MyApp* app = MyFrameApp();
    IniPrefItem* p = g_iniPrefs.data;

    // Nothing of the deferred start-up may run inside the destructor.
    Unbind(wxEVT_IDLE, &MyFrame::OnStartupIdle, this);
    m_statusTimer.Stop();
    m_xmlLoadTimer.Stop();
    m_deferredCloseTimer.Stop();
    // A list of writable tags asked for while an image was open is not needed now.
    EtDropWritableTagsPrefetch();

    // A workspace file that does not exist is created only on a first run
    // (which records only its path), or every later start would report it
    // missing; any other missing file is reported by the save.
    // A discarded window was never the user's: it stores nothing.
    const wxString& wsPath = p[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
    if (!m_bDiscarded &&
        (m_bWorkspaceModified || (!wsPath.empty() && !wxFileName::FileExists(wsPath))))
        SaveWorkspaceOnExit(wsPath, true);
    if (m_pEtWorkspaceConfig) {
        delete m_pEtWorkspaceConfig;
        m_pEtWorkspaceConfig = nullptr;
    }

    if (!m_bDiscarded) {
        const wxRect geometry = GetRect();
        p[IE_MAINFRAME_W].dataCurrent.lVal = geometry.width;
        p[IE_MAINFRAME_H].dataCurrent.lVal = geometry.height;
        p[IE_MAINFRAME_X].dataCurrent.lVal = geometry.x;
        p[IE_MAINFRAME_Y].dataCurrent.lVal = geometry.y;

        p[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal = m_mgr->SavePerspective();
        p[IE_WORKSPACE_GRID_STATE].dataCurrent.wsVal =
            m_pgMgrMetaWorkspace->GetPageCount() > 0
                ? m_pgMgrMetaWorkspace->SaveEditableState(wxPropertyGrid::AllStates)
                : wxString();

        p[IE_DATA_NOTEBOOK_LAST_OPEN_TAB].dataCurrent.lVal = m_auiBookMetadataMain->GetSelection();
        p[IE_METADATA_LAST_OPEN_TAB].dataCurrent.lVal = m_auiBookMetadataData->GetSelection();
        p[IE_WORKSPACE_LAST_OPEN_TAB].dataCurrent.lVal = m_auiBookWorkspace->GetSelection();

        const wxRect screen = wxDisplay(0u).GetGeometry();
        p[IE_SCREEN_RESOL_X].dataCurrent.lVal = screen.width;
        p[IE_SCREEN_RESOL_Y].dataCurrent.lVal = screen.height;

        SaveFilesListColumnWidths();

        p[IE_META_MAIN_CUR_PAGE].dataCurrent.lVal = m_auiBookMetadataMain->GetSelection();
        p[IE_META_DATA_CUR_PAGE].dataCurrent.lVal = m_auiBookMetadataData->GetSelection();

        p[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = m_bFitVertical;
        p[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = m_bFitHorizontal;

        SaveExiftoolOptionItems();

        p[IE_SEARCH_CASE_SENSITIVE].dataCurrent.bVal = m_bMatchCase;
        p[IE_SEARCH_WORD_FULL_WORD].dataCurrent.bVal = m_checkBoxFullWord->GetValue();
    }

    if (m_pOldLogTarget) {
        delete wxLog::SetActiveTarget(m_pOldLogTarget);
        m_pOldLogTarget = nullptr;
        m_pLogPaneTarget = nullptr;
    }

    if (m_pEtProcess) {
        SendToExiftool("-stay_open\n0\n", m_textCtrlDoSend);
        SendToExiftool("-execute00\n", m_textCtrlDoSend);
        wxMilliSleep(1000);
        m_pEtProcess->SetNextHandler(nullptr);
        m_pEtProcess->CloseOutput();
        m_pEtOutputStream = nullptr;
    }

    if (app) {
        // Wait exactly while a worker exists: a post left by an earlier one
        // only makes the loop look at the flag again.
        bool alive = false;
        {
            wxCriticalSectionLocker lock(app->m_csXmlThread);
            app->m_bShutdownRequested = true;
            alive = m_bXmlWorkerAlive;
        }
        while (alive) {
            app->m_semXmlThreadDone.Wait();
            wxCriticalSectionLocker lock(app->m_csXmlThread);
            alive = m_bXmlWorkerAlive;
        }
    }

    if (m_pDb) CloseDb();

    // Closing the database handed the image list back to the tag list;
    // only now may it go. Neither list keeps a pointer to it afterwards.
    m_listCtrlFiles->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    m_listCtrlTags->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    delete m_imageList;
    m_imageList = nullptr;

    if (app) {
        if (app->m_pFileHistory) app->m_pFileHistory->RemoveMenu(m_menuRecentImages);
        if (app->m_pFrame == this) app->m_pFrame = nullptr;
    }
}

void MyFrame::OnMenuFileExit(wxCommandEvent& /*event*/) {
    if (!m_closingNow && !CanCloseNow()) {
        DeferClose(true);
        return;
    }
    if (!MayDropUnsavableWorkspaceChanges()) return;
    // The child's input is closed and the frame forgets the process, so the
    // destructor sends nothing to it. A stay-open ExifTool does not end at
    // the end of its input: the bridge's child then gets the stop through
    // its own copy of the input pipe, so it cannot outlive the program.
    if (m_pEtProcess) {
        m_pEtProcess->CloseOutput();
        m_pEtProcess->SetNextHandler(nullptr);
        if (auto* channel = dynamic_cast<EtChannel*>(m_pEtProcess)) channel->EnsureStopped();
    }
    m_pEtProcess = nullptr;
    m_pEtOutputStream = nullptr;
    m_pEtInputStream = nullptr;
    m_pEtErrorStream = nullptr;
    Destroy();
}
