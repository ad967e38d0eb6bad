// The "ET DB" page's search: by tag name or in one of the group tables,
// with the ShowTags filters, and the table choice's count.
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "tagdb/TagListRows.h"

#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <functional>

namespace {
// Runs `query` (which fills the list); a database error is reported here
// and counts as "nothing found". True when the query returned a row.
bool RunSearch(const std::function<size_t()>& query) {
    try {
        return query() > 0;
    } catch (const wxSQLite3Exception& e) {
        tagdb::ShowDbError(wxString::Format(
            "%s \nline: %d - data error\nwxSQLite3Database Error \nError code %04x\n%s", __FILE__,
            __LINE__, e.GetErrorCode(), e.GetMessage()));
        return false;
    }
}

bool SearchGroup(wxSQLite3Database* db, int family, const wxString& text, wxListCtrl* list) {
    tagdb::ClearRows(list);
    long row = 0;
    return RunSearch([&] {
        return tagdb::QueryGroupNames(*db, family, text, [&](const wxString& name) {
            tagdb::InsertGroupRow(list, row++, family, name);
        });
    });
}
}  // namespace

void MyFrame::OnDbSearch(wxCommandEvent& event) {
    m_searchText = event.GetString();
    DisplayDbSearchResult(m_listCtrlTags);
    event.Skip();
}

void MyFrame::DisplayDbSearchResult(wxListCtrl* list) {
    if (m_searchText.empty()) return;
    if (!m_pDb || !m_pDb->IsOpen()) {
        wxLogMessage("No Open database");
        return;
    }
    wxBusyCursor busy;
    // One repaint at the end, not one per row.
    list->Freeze();
    tagdb::ClearRows(list);
    bool found = false;
    switch (tagdb::FamilyOfChoice(m_choiceTagTable->GetSelection())) {
        case 0: found = SearchNDisplayGroup0(m_searchText, list); break;
        case 1: found = SearchNDisplayGroup1(m_searchText, list); break;
        case 2: found = SearchNDisplayGroup2(m_searchText, list); break;
        default: found = SearchNDisplayTags(m_searchText, list); break;
    }
    if (!found) {
        AddRowToTagListControl(list, 0, _("No matching tags found"), wxEmptyString, wxEmptyString,
                               wxEmptyString, 0, 0, 0);
    }
    list->Thaw();
    if (!found) {
        if (!g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
            wxQvMessageBox(_("No matching tags found"), _("Error"), wxOK);
        wxBell();
    }
}

bool MyFrame::SearchNDisplayGroup0(wxString text, wxListCtrl* list) { return SearchGroup(m_pDb, 0, text, list); }
bool MyFrame::SearchNDisplayGroup1(wxString text, wxListCtrl* list) { return SearchGroup(m_pDb, 1, text, list); }
bool MyFrame::SearchNDisplayGroup2(wxString text, wxListCtrl* list) { return SearchGroup(m_pDb, 2, text, list); }

bool MyFrame::SearchNDisplayTags(wxString text, wxListCtrl* list) {
    tagdb::ClearRows(list);
    const tagdb::ShowFilters filters = tagdb::ShowFiltersFromPrefs();
    // The rows read before a database error reach the list all the same.
    tagdb::TagRowFill rows(list);
    return RunSearch([&] {
        return tagdb::QueryTagBytes(*m_pDb, text, [&](tagdb::TagRowBytes& tag) {
            if (tagdb::Shown(tag, filters)) rows.Add(tag);
        });
    });
}

void MyFrame::OnDbTableChoice(wxCommandEvent& event) {
    m_staticTextTagCountLabel->SetLabelText(wxString::Format("# of items in %s:", event.GetString()));
    // The count of the table at the entry's position (its text is translated).
    ShowOpenDb();
}

void MyFrame::OnDbSearchCancel(wxCommandEvent&) {
    wxQvMessageBox("Not implemented yet", "Notice", wxOK | wxCENTRE);
}
