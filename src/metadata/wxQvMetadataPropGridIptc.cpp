// The "IPTC" page: the answer's IPTC block of groups.
#include "mainframe/MyFrame.h"
#include "metadata/MetaAnswerLines.h"
#include "metadata/MetaPropGridFill.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/intl.h>
#include <wx/log.h>

// The page is rebuilt from scratch on each complete answer; nothing is merged with the rows shown
// before.
void MyFrame::ShowExiftoolOutputInIptcPropGrid(wxArrayString& lines) {
    if (!MetaAnswerIsComplete(lines)) {
        // Only a complete answer is shown: a cut one would pass for all there is.
        wxLogWarning(_("The ExifTool answer has no ready line; the %s page is left as it was."),
                     "IPTC");
        // Must come before the clear, or a cut answer would leave an empty page.
        return;
    }
    ClearPropGridManager(m_pgMgrMetaIptc);
    const MetaPageRows rows =
        MetaBuildBlockRows(MetaBlockPage::Iptc, lines, g_workspaceEntries, m_iDupsCount);
    // The new page pointer replaces the one from the last fill; AddIptcProperty appends through
    // it.
    m_pgPageIptc = MetaFillManager(m_pgMgrMetaIptc, rows, GetFont(), MetaPagePrefsFromIni());
}

// Gives null, with nothing appended, when no page was filled yet or the line yields no row.
wxPGProperty* MyFrame::AddIptcProperty(wxPGProperty* category, wxString line, wxString group) {
    if (!m_pgPageIptc) return nullptr;
    wxPropertyGridPage* page = m_pgPageIptc;
    MetaRow row;
    // Looks names up on the page itself, so it sees rows from the fill and from earlier additions.
    const bool made = MetaBlockLineRow(
        MetaBlockPage::Iptc, line, group, g_workspaceEntries,
        [page](const wxString& name) { return page->GetPropertyByName(name) != nullptr; },
        m_iDupsCount, &row);
    if (!made) return nullptr;
    return MetaAppendRow(page, category, row, MetaBoldFont(GetFont()), MetaPagePrefsFromIni());
}
