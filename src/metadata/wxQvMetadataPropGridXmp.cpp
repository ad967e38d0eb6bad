// The "XMP" page: the answer's XMP block of groups.
#include "mainframe/MyFrame.h"
#include "metadata/MetaAnswerLines.h"
#include "metadata/MetaPropGridFill.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/intl.h>
#include <wx/log.h>

// Order matters here: check the answer, clear the old page, build the rows, fill.
void MyFrame::ShowExiftoolOutputInXmpPropGrid(wxArrayString& lines) {
    if (!MetaAnswerIsComplete(lines)) {
        // Only a complete answer is shown: a cut one would pass for all there is.
        wxLogWarning(_("The ExifTool answer has no ready line; the %s page is left as it was."),
                     "XMP");
        // The old page and its search hits both survive an incomplete answer.
        return;
    }
    // Search hits go with the rows, whichever grid they came from.
    ClearPropGridManager(m_pgMgrMetaXmp);
    const MetaPageRows rows =
        MetaBuildBlockRows(MetaBlockPage::Xmp, lines, g_workspaceEntries, m_iDupsCount);
    m_pgPageXmp = MetaFillManager(m_pgMgrMetaXmp, rows, GetFont(), MetaPagePrefsFromIni());
}

// The caller gets the appended row, or null if the page is absent or the line makes none.
wxPGProperty* MyFrame::AddXmpProperty(wxPGProperty* category, wxString line, wxString group) {
    if (!m_pgPageXmp) return nullptr;
    wxPropertyGridPage* page = m_pgPageXmp;
    MetaRow row;
    // `row` is only used when this returns true.
    const bool made = MetaBlockLineRow(
        MetaBlockPage::Xmp, line, group, g_workspaceEntries,
        [page](const wxString& name) { return page->GetPropertyByName(name) != nullptr; },
        m_iDupsCount, &row);
    if (!made) return nullptr;
    return MetaAppendRow(page, category, row, MetaBoldFont(GetFont()), MetaPagePrefsFromIni());
}

void MyFrame::OnXmpPropGridHighlighted(wxPropertyGridEvent& event) {
    // Without a property the event is not skipped, so handling ends here and no later handler sees
    // it.
    if (event.GetProperty()) event.Skip();
}
