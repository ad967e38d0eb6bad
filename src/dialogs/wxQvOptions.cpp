// The main frame's opener of the Options dialog and what it applies after OK.
#include "mainframe/MyFrame.h"

#include "core/DialogGeometry.h"
#include "core/wxQVO.h"
#include "dialogs/MyQvOptionsDialog.h"
#include "dialogs/OptionsPrefs.h"
#include "mainframe/MyFrameApp.h"
#include "platform/ToolTips.h"

#include <wx/filename.h>

void MyFrame::OnOpenOptionsDlg(wxCommandEvent&) {
    MyQvOptionsDialog dlg(this);
    MyApp* app = MyFrameApp();
    dlg.m_wsDlgAppName = app ? app->GetAppName() : wxTheApp->GetAppName();
    IniPrefItem* p = g_iniPrefs.data;
    geometry::StoredGeometry stored;
    stored.width = p[IE_OPTDLG_WIDTH].dataCurrent.lVal;
    stored.height = p[IE_OPTDLG_HEIGHT].dataCurrent.lVal;
    ApplyStoredDialogGeometry(&dlg, stored);
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsCopy);
    // On OK only what the dialog changed goes back, so a value written
    // meanwhile by a dialog opened from it stays.
    MyApp::CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsAtOpen);
    dlg.SelectPage(int(p[IE_OPTDLG_LAST_PAGE].dataCurrent.lVal));

    if (dlg.ShowModal() == wxID_OK) {
        optprefs::MergeBack(dlg.m_iniPrefsAtOpen, dlg.m_iniPrefsCopy, g_iniPrefs);
        ApplyOptionsToWorkspace();
        ReloadCurrentImage();
    }

    platform::EnableToolTips(p[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    const geometry::StoredGeometry size = DialogGeometryToStore(&dlg);
    p[IE_OPTDLG_WIDTH].dataCurrent.lVal = size.width;
    p[IE_OPTDLG_HEIGHT].dataCurrent.lVal = size.height;
    p[IE_OPTDLG_LAST_PAGE].dataCurrent.lVal = dlg.GetSelectedPage();
}

void MyFrame::ApplyOptionsToWorkspace() {
    const wxString path = g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
    wxASSERT_MSG(!path.empty(), "Unexpected empty workspace config file");
    const bool hasPage = m_pgMgrMetaWorkspace->GetPageCount() > 0;
    if (m_bWorkspaceModified || !wxFileName::FileExists(path)) {
        // Reading the file would throw the edits away (or, without a file,
        // every entry): rebuild the rows from memory in the new colours.
        if (hasPage) UpdateMainWorkspace();
        return;
    }
    if (hasPage) {
        // The rows are about to go: nothing may keep pointing at one.
        if (m_findGrid == m_pgMgrMetaWorkspace) ClearFindHits();
        m_pWsContextProperty = nullptr;
        m_pgMgrMetaWorkspace->ClearPage(0);
        ClearWorkspaceEntries();
    }
    RestoreWorkspaceConfig(path);
    // The list is the file's content again: nothing unsaved.
    m_bWorkspaceModified = false;
}
