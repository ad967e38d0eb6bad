// The file list of the "File Details" page: its columns and their stored
// widths, and listing one folder into it.
#include "browser/FileTypeIcons.h"
#include "browser/FilesListing.h"
#include "browser/FilesListView.h"
#include "browser/LateBusyCursor.h"
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <map>

namespace {
// One image per extension for the whole run; reset whenever the list is set
// up (a new frame has a new image list).
FileIconCache& IconCache() {
    static FileIconCache cache;
    return cache;
}
}  // namespace

namespace fileslist {

long FindRowByExactName(const FilesListCtrl* list, const wxString& name) {
    // The control's own label search folds case; "a.jpg" and "A.JPG" can
    // both be listed.
    return list->FindExactName(name);
}

void DeselectAllRows(wxListCtrl* list) {
    long i = -1;
    while ((i = list->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) != -1)
        list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
}

}  // namespace fileslist

void MyFrame::SetupFilesListColumns() {
    m_listCtrlFiles->SetImageList(m_imageList, wxIMAGE_LIST_SMALL);
    IconCache().SetImageList(m_imageList);
    m_listCtrlFiles->ClearAll();
    m_listCtrlFiles->InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT);
    m_listCtrlFiles->InsertColumn(1, _("Size"), wxLIST_FORMAT_RIGHT);
    m_listCtrlFiles->InsertColumn(2, _("Type"), wxLIST_FORMAT_LEFT);
    m_listCtrlFiles->InsertColumn(3, _("Date Modified"), wxLIST_FORMAT_LEFT);
}

void MyFrame::RestoreFilesListColumnWidths() {
    const wxString text = g_iniPrefs.data[IE_FILES_LIST_COL_WIDTHS].dataCurrent.wsVal;
    for (const auto& cw : fileslist::ParseColumnWidths(text, m_listCtrlFiles->GetColumnCount()))
        m_listCtrlFiles->SetColumnWidth(cw.first, cw.second);
}

void MyFrame::SaveFilesListColumnWidths() {
    std::vector<int> widths;
    for (int c = 0; c < m_listCtrlFiles->GetColumnCount(); ++c)
        widths.push_back(m_listCtrlFiles->GetColumnWidth(c));
    g_iniPrefs.data[IE_FILES_LIST_COL_WIDTHS].dataCurrent.wsVal = fileslist::FormatColumnWidths(widths);
    g_iniPrefs.data[IE_META_MAIN_CUR_PAGE].dataCurrent.lVal =
        m_auiBookMetadataMain ? m_auiBookMetadataMain->GetSelection() : 0;
    g_iniPrefs.data[IE_META_DATA_CUR_PAGE].dataCurrent.lVal =
        m_auiBookMetadataData ? m_auiBookMetadataData->GetSelection() : 0;
}

void MyFrame::DisplayDirContent(wxString folder) {
    if (!wxDirExists(folder)) wxFAIL_MSG("Bad directory name: " + folder);

    std::vector<fileslist::ListedEntry> entries;
    const fileslist::FileFilter filter =
        fileslist::ParseFileFilter(g_iniPrefs.data[IE_FILE_FILTER_SELECTION].dataCurrent.wsVal);
    LateBusyCursor busy;
    if (!fileslist::ListFolder(folder, filter, entries, busy.Checker())) {
        // The old rows stay, and so does the folder they belong to, so that a
        // click on one still builds its true path.
        wxBell();
        const wxString text = wxString::Format(_("Can not open dir: %s"), folder);
        if (!g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
            wxQvMessageBox(text, _("Error"), wxOK);
        wxLogMessage("%s", text);
        return;
    }
    m_wsListedFolder = folder;

    const bool verbose = g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal > 4;
    if (verbose) wxLogMessage("Enumerating object files in current directory:");

    // A listing that comes before the deferred start-up made the columns
    // (an early tree event) makes them itself.
    if (m_listCtrlFiles->GetColumnCount() < 4) SetupFilesListColumns();

    busy.CheckRows(entries.size());
    if (IconCache().ImageList() != m_imageList) IconCache().SetImageList(m_imageList);
    // The row colours as the preferences give them now: white for plain
    // rows; a type whose colour text is not valid keeps the list's default.
    std::vector<wxColour> colours{*wxWHITE};
    std::map<int, int> colourOfPref;
    for (int pref : {IE_BG_JPG_VALUE, IE_BG_PNG_VALUE, IE_BG_MIE_VALUE, IE_BG_TIF_VALUE}) {
        wxColour c;
        if (!fileslist::ParseColourText(g_iniPrefs.data[pref].dataCurrent.wsVal, c)) continue;
        colourOfPref[pref] = static_cast<int>(colours.size());
        colours.push_back(c);
    }
    std::vector<FilesListCtrl::Row> rows;
    rows.reserve(entries.size());
    int counter = 0;
    for (fileslist::ListedEntry& e : entries) {
        FilesListCtrl::Row row;
        row.rowIndex = counter++;
        row.iconIndex = IconCache().IndexFor(
            e.name, e.isDir ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
        const int pref = fileslist::ColourPrefIndexForType(e.TypeText());
        const auto c = colourOfPref.find(pref);
        row.colour = pref < 0 ? 0 : (c == colourOfPref.end() ? -1 : c->second);
        if (verbose) wxLogMessage("%s", e.name);
        row.entry = std::move(e);
        rows.push_back(std::move(row));
    }
    m_listCtrlFiles->SetRows(std::move(rows), std::move(colours));
}

void MyFrame::OnFilesListSize(wxSizeEvent& event) { event.Skip(); }
