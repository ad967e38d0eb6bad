// The "EXIF" page: the answer's EXIF block of groups.
#include "mainframe/MyFrame.h"
#include "metadata/MetaAnswerLines.h"
#include "metadata/MetaPropGridFill.h"
#include "workspace/WorkspaceEntry.h"

#include <wx/intl.h>
#include <wx/log.h>

// Replaces the whole page with the rows built from one answer.
void MyFrame::ShowExiftoolOutputInExifPropGrid(wxArrayString& lines) {
    if (!MetaAnswerIsComplete(lines)) {
        // Only a complete answer is shown: a cut one would pass for all there is.
        wxLogWarning(_("The ExifTool answer has no ready line; the %s page is left as it was."),
                     "EXIF");
        // Leaving before the clear is what keeps the old rows on screen.
        return;
    }
    // Also empties m_gridHits, which may point at rows about to be deleted.
    ClearPropGridManager(m_pgMgrMetaExif);
    const MetaPageRows rows =
        MetaBuildBlockRows(MetaBlockPage::Exif, lines, g_workspaceEntries, m_iDupsCount);
    m_pgPageExif = MetaFillManager(m_pgMgrMetaExif, rows, GetFont(), MetaPagePrefsFromIni());
}

// Adds one answer line to the page already shown; null when there is no page or the line makes no
// row.
wxPGProperty* MyFrame::AddExifProperty(wxPGProperty* category, wxString line, wxString group) {
    if (!m_pgPageExif) return nullptr;
    wxPropertyGridPage* page = m_pgPageExif;
    MetaRow row;
    // The lambda checks names against the live page, so rows added by earlier calls count as
    // taken.
    const bool made = MetaBlockLineRow(
        MetaBlockPage::Exif, line, group, g_workspaceEntries,
        [page](const wxString& name) { return page->GetPropertyByName(name) != nullptr; },
        m_iDupsCount, &row);
    if (!made) return nullptr;
    return MetaAppendRow(page, category, row, MetaBoldFont(GetFont()), MetaPagePrefsFromIni());
}

void MyFrame::OnExifPropGridSize(wxSizeEvent& event) { event.Skip(); }
