// The "All Metadata" page: every group and tag line of the answer.
#include "mainframe/MyFrame.h"
#include "metadata/MetaAnswerLines.h"
#include "metadata/MetaPropGridFill.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/intl.h>
#include <wx/log.h>

void MyFrame::ClearPropGridManager(wxPropertyGridManager* mgr) {
    // Grid hits are pointers into the pages about to go.
    m_gridHits = wxVector<wxPGProperty*>();
    MetaClearManager(mgr);
}

void MyFrame::ShowExiftoolOutputInAllPropGrid(wxArrayString& lines) {
    if (!MetaAnswerIsComplete(lines)) {
        // Only a complete answer is shown: a cut one would pass for all there is.
        wxLogWarning(_("The ExifTool answer has no ready line; the %s page is left as it was."),
                     "All");
        return;
    }
    ClearPropGridManager(m_pgMgrMetaAll);
    const MetaPagePrefs prefs = MetaPagePrefsFromIni();
    const MetaPageRows rows =
        MetaBuildAllRows(lines, g_workspaceEntries, prefs.listSeparators, m_iDupsCount);
    m_pgPageAll = MetaFillManager(m_pgMgrMetaAll, rows, GetFont(), prefs);
}

wxPGProperty* MyFrame::AddAllProperty(wxPGProperty* category, wxString line, wxString group) {
    if (!m_pgPageAll) return nullptr;
    const MetaPagePrefs prefs = MetaPagePrefsFromIni();
    wxPropertyGridPage* page = m_pgPageAll;
    MetaRow row;
    const bool made = MetaAllLineRow(
        line, group, g_workspaceEntries, prefs.listSeparators,
        [page](const wxString& name) { return page->GetPropertyByName(name) != nullptr; },
        m_iDupsCount, &row);
    if (!made) return nullptr;
    return MetaAppendRow(page, category, row, MetaBoldFont(GetFont()), prefs);
}
