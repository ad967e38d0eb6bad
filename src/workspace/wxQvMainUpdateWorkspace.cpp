// The main frame's members that build the Workspace page: thin calls into
// the functions of wxQvWsPropGridSetup with the frame's controls and the
// preferences.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "workspace/wxQvWsPropGrid.h"

#include <algorithm>

namespace {

// Colours and texts of the rows as the preferences hold them now.
WsPageLook PageLook(const wxFont& frameFont) {
    const IniPrefItem* p = g_iniPrefs.data;
    WsPageLook look;
    look.presetBg = wxColour(p[IE_BG_PRESETS].dataCurrent.wsVal);
    look.presetFg = wxColour(p[IE_FG_PRESETS].dataCurrent.wsVal);
    look.guiSepBg = wxColour(p[IE_BG_GUI_SEP].dataCurrent.wsVal);
    look.delimiter = p[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal;
    look.boldFont = frameFont;
    if (look.boldFont.IsOk()) look.boldFont.SetNumericWeight(700);
    return look;
}

}  // namespace

wxFileConfig* MyFrame::RestoreWorkspaceConfig(const wxString& path) {
    MyApp* app = MyFrameApp();
    WsPageContext ctx;
    ctx.mgr = m_pgMgrMetaWorkspace;
    ctx.page = &m_pgPageWorkspace;
    ctx.config = &m_pEtWorkspaceConfig;
    ctx.list = &g_workspaceEntries;
    ctx.logPane = m_textCtrlLog;
    ctx.audioOnly = g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal;
    ctx.appName = app ? app->m_wsAppName : wxTheApp->GetAppName();
    ctx.look = PageLook(GetFont());
    ctx.isValidType = [this](const wxString& type) { return IsValidWorkspaceType(type); };
    return WsRestoreWorkspaceConfig(path, ctx);
}

void MyFrame::UpdateMainWorkspace() {
    // Every row goes: nothing may keep pointing at one.
    if (m_findGrid == m_pgMgrMetaWorkspace) {
        m_gridHits = wxVector<wxPGProperty*>();
        m_findIndex = 0;
    }
    m_pWsContextProperty = nullptr;
    WsUpdateMainWorkspace(m_pgMgrMetaWorkspace, m_pgPageWorkspace, g_workspaceEntries,
                          PageLook(GetFont()));
}

void MyFrame::AddWorkspaceProperty(wxPropertyGridPage* page, const WorkspaceEntry& entry) {
    WsAddPropertyRow(page, entry, PageLook(GetFont()));
}

void MyFrame::DropWorkspaceRowPointers(wxPGProperty* prop) {
    if (m_pWsContextProperty == prop) m_pWsContextProperty = nullptr;
    const size_t before = m_gridHits.size();
    m_gridHits.erase(std::remove(m_gridHits.begin(), m_gridHits.end(), prop), m_gridHits.end());
    if (m_gridHits.size() != before && m_findIndex >= m_gridHits.size()) m_findIndex = 0;
}
