// Reaches the protected form members of the main frame for the tests of the
// find bar, the update-UI rules and the status timer.
#pragma once

#include "browser/MyScrolledImageComponent.h"
#include "mainframe/MyFrame.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/propgrid/manager.h>
#include <wx/srchctrl.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

// Gives tests direct pointers to the main frame's controls, so they can set up content, send
// events and read back states. The simple accessors return what the frame's member holds at the
// moment of the call; they create nothing and pass on no ownership, so a result is valid only
// while the frame lives. Several return a plain wxWindow, which is enough for window-level
// questions such as visible or enabled.
struct MyFrameTestPeer {
    static wxTextCtrl* Log(MyFrame& f) { return f.m_textCtrlLog; }
    static wxTextCtrl* EtOutput(MyFrame& f) { return f.m_textCtrlEtOutput; }
    static wxTextCtrl* TestArgs(MyFrame& f) { return f.m_textCtrlTestArgs; }
    static wxTextCtrl* TestLog(MyFrame& f) { return f.m_textCtrlTestLog; }
    static wxChoice* Pane(MyFrame& f) { return f.m_choiceSearchPane; }
    static wxSearchCtrl* Search(MyFrame& f) { return f.m_searchCtrlFind; }
    static wxStaticText* Counter(MyFrame& f) { return f.m_staticTextFindCounter; }
    static wxAuiToolBar* SearchBar(MyFrame& f) { return f.m_toolBarSearch; }
    static wxPropertyGridManager* ExifGrid(MyFrame& f) { return f.m_pgMgrMetaExif; }
    static wxStatusBar* Status(MyFrame& f) { return f.m_statusBar; }
    static wxAuiManager* Mgr(MyFrame& f) { return f.m_mgr; }
    static wxMenuItem* NoBackupItem(MyFrame& f) { return f.m_menuItemNoBackup; }
    static wxStaticText* BackupLabel(MyFrame& f) { return f.m_staticTextBackupLabel; }
    static wxWindow* CleanupPage(MyFrame& f) { return f.m_scrolledWindowCleanup; }
    static wxWindow* WriteButton(MyFrame& f) { return f.m_buttonWsWrite; }
    static wxWindow* DeleteDataButton(MyFrame& f) { return f.m_buttonCleanupExecute; }
    static wxWindow* TargetCurrent(MyFrame& f) { return f.m_checkBoxTargetCurrent; }
    static wxWindow* OverwriteOriginal(MyFrame& f) { return f.m_checkBoxOverwriteOriginal; }
    static wxWindow* Gauge(MyFrame& f) { return f.m_gaugeDataLoading; }
    static wxWindow* Image(MyFrame& f) { return f.m_imageComponent; }
    static wxWindow* FilesList(MyFrame& f) { return f.m_listCtrlFiles; }
    // The docked pane window that holds `w` (its ancestor managed by m_mgr).
    static wxWindow* PaneOf(MyFrame& f, wxWindow* w) {
        // Tests the window itself before its parents, so a pane window passed in is returned as it
        // is. GetPane gives an invalid pane for a window the manager doesn't know, hence IsOk as
        // the test.
        for (wxWindow* p = w; p && p != &f; p = p->GetParent())
            if (f.m_mgr->GetPane(p).IsOk()) return p;
        // Reached for a null window, for the frame itself and for a window that has no managed
        // ancestor.
        return nullptr;
    }
};
