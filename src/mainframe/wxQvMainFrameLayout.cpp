// The main window's title and its three layout (perspective) commands.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"

#include "browser/FilesListing.h"
#include "core/AppGeometry.h"

#include <wx/aui/aui.h>
#include <wx/intl.h>
#include <wx/settings.h>

// The whole title is rebuilt on each call, so names from earlier calls do not pile up. With a name
// the text ends in two blanks, a dash, two blanks and that name; with an empty one it ends at the
// build number. A frame whose title is empty stays without one.
void MyFrame::UpdateTitle(wxString name) {
    if (GetTitle().empty()) return;
    MyApp* app = MyFrameApp();
    const wxString appName = app ? app->m_wsAppName : wxTheApp->GetAppName();
    wxString title = wxString::Format("%s - %s - Version %d.%d - Build: %d", appName,
                                      _("Dadodedu ZIZ"), g_verMajor, g_verMinor, g_verBuild);
    if (!name.empty()) title << "  -  " << name;
    SetTitle(title);
}

void MyFrame::OnMenuViewPerspectiveSave(wxCommandEvent& event) {
    // Only the current value of the preference is set; the restore command below reads the same
    // entry.
    g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal = m_mgr->SavePerspective();
    event.Skip();
}

void MyFrame::OnMenuViewPerspectiveRestore(wxCommandEvent& event) {
    const wxString saved = g_iniPrefs.data[IE_PERSPECTIVE_SAVED].dataCurrent.wsVal;
    // The entry is empty as long as no layout was stored, and then the panes stay as they are. The
    // second argument makes the manager lay out the window at once.
    if (!saved.empty()) m_mgr->LoadPerspective(saved, true);
    event.Skip();
}

void MyFrame::OnMenuViewPerspectiveDefault(wxCommandEvent& event) {
    if (!m_defaultPerspective.empty()) m_mgr->LoadPerspective(m_defaultPerspective, true);
    event.Skip();
}

void MyFrame::SizeBuiltLayout() {
    // The file list shows its first four columns, a border and a scroll bar.
    int listNeed = 2 * FromDIP(5) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + FromDIP(8);
    // The column widths are added as stored, while the fixed margins above are scaled by FromDIP.
    for (const auto& cw : fileslist::ParseColumnWidths(
             g_iniPrefs.data[IE_FILES_LIST_COL_WIDTHS].dataCurrent.wsVal, 4))
        listNeed += cw.second;
    const geometry::SideWidths widths =
        geometry::BuiltLayoutWidths(GetClientSize().x, listNeed, FromDIP(100));
    // The form's 100 x 100 maximum would keep every dock at 100 pixels.
    struct PaneWidth {
        const char* name;
        int width;
    };
    const PaneWidth panes[] = {{"FileBrowsePanel", widths.left},
                               {"ThumbnailPanel", widths.left},
                               {"MetadataPanel", widths.right}};
    for (const PaneWidth& p : panes) {
        wxAuiPaneInfo& pane = m_mgr->GetPane(p.name);
        // A name the manager does not know yields an invalid pane info, which must not be changed.
        if (!pane.IsOk()) continue;
        pane.MaxSize(wxDefaultSize);
        // A pane never gets a best width below its own minimum: 180 wanted with a minimum of 200
        // gives 200. The height is kept.
        pane.BestSize(std::max(p.width, pane.min_size.x), pane.best_size.y);
    }
    // Without stored dock sizes the docks take their panes' best sizes.
    m_mgr->LoadPerspective(geometry::WithoutDockSizes(m_mgr->SavePerspective()), true);
}
