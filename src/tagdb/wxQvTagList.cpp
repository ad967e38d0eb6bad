// Tag list controls: their columns, widths and rows, and the clipboard
// copies of a row (the page's popup and the entry editors use the same).
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "tagdb/TagListRows.h"
#include "tagdb/wxQvTagListCtrl.h"

#include <wx/clipbrd.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <functional>
#include <utility>

namespace tagdb {

namespace {
// The colour preference of each RowColour (-1: the list's own).
constexpr int kColourPref[5] = {-1, IE_TAG_BG_COLOR_READ_ONLY, IE_TAG_BG_COLOR_UNSUPPORTED, IE_TAG_BG_COLOR_AVOID,
                                IE_TAG_BG_COLOR_UNSAFE};

// The background of rows of colour `c`, from its preference as it is now.
wxColour ColourOf(RowColour c) {
    const int pref = kColourPref[int(c)];
    // A negative entry gives an invalid wxColour, which callers test with IsOk() and read as "no
    // colour of its own"; the test also keeps -1 from being used as an index into the preferences.
    return pref < 0 ? wxColour() : wxColour(g_iniPrefs.data[pref].dataCurrent.wsVal);
}

wxColour BackgroundOf(const TagRow& tag) { return ColourOf(RowColourOf(tag.writable, tag.type, tag.flags)); }
}  // namespace

void InsertTagRow(wxListCtrl* list, long row, const TagRow& tag) {
    // The program's own control is virtual and takes a whole row, stored as bytes; its cells are
    // made from them on request. An ordinary wxListCtrl needs every cell set as text, which the
    // rest of the method does.
    if (auto* own = dynamic_cast<wxQvTagListCtrl*>(list)) {
        wxQvTagListCtrl::Row r;
        r.tag = BytesOf(tag);
        r.background = BackgroundOf(tag);
        own->InsertRow(row, r);
        return;
    }
    // The index the list returns, not `row`, addresses the cells and colours that follow, since
    // the list decides where the item really lands. InsertItem already fills column 0, so the loop
    // starts at 1.
    const long item = list->InsertItem(row, tag.name, -1);
    for (int c = 1; c < 10; ++c) {
        const wxString cell = TagCellText(tag, c);
        if (!cell.empty()) list->SetItem(item, c, cell);
    }
    const wxColour background = BackgroundOf(tag);
    // An invalid background leaves the item in the list's own colours. The text colour is set only
    // together with a background, because it is chosen to contrast with it.
    if (background.IsOk()) {
        list->SetItemBackgroundColour(item, background);
        list->SetItemTextColour(item, TextColourOn(background));
    }
}

void InsertGroupRow(wxListCtrl* list, long row, int family, const wxString& name) {
    if (auto* own = dynamic_cast<wxQvTagListCtrl*>(list)) {
        wxQvTagListCtrl::Row r;
        r.tag.groupName[family] = name.utf8_string();
        own->InsertRow(row, r);
        return;
    }
    const long item = list->InsertItem(row, wxEmptyString, -1);
    list->SetItemData(item, item);
    // Group names stand in every second column: family 0 goes to column 1, family 1 to column 3
    // and family 2 to column 5.
    list->SetItem(item, 1 + 2 * family, name);
}

// The program's own control has to drop its stored rows along with the control's items, so rows
// are cleared through here and not by calling DeleteAllItems directly.
void ClearRows(wxListCtrl* list) {
    if (auto* own = dynamic_cast<wxQvTagListCtrl*>(list))
        own->ClearRows();
    else
        list->DeleteAllItems();
}

// The cast and the five colours are worked out once for the whole fill instead of once per row, so
// a colour preference changed during a fill shows only in later fills.
TagRowFill::TagRowFill(wxListCtrl* list, long first)
    : m_list(list), m_own(dynamic_cast<wxQvTagListCtrl*>(list)), m_next(first), m_batchStart(first) {
    if (m_own)
        for (int c = 0; c < 5; ++c) m_colours[c] = ColourOf(RowColour(c));
}

// Rows still pending reach the list when the filler goes out of scope, so the list must outlive
// it.
TagRowFill::~TagRowFill() { Finish(); }

// For the program's own control the tag is moved into the pending batch, so the caller must not
// rely on its contents afterwards; for an ordinary list the row is inserted at once and nothing is
// pending.
void TagRowFill::Add(TagRowBytes& tag) {
    if (!m_own) {
        InsertTagRow(m_list, m_next++, TextsOf(tag));
        return;
    }
    wxQvTagListCtrl::Row& row = m_rows.emplace_back();
    // The colour is looked up before the move on the next line, which takes away the texts it
    // depends on.
    row.background = m_colours[int(RowColourOf(tag))];
    row.tag = std::move(tag);
    ++m_next;
}

// Inserts the batch with a single size update. Starting at 0, three Adds bring m_next to 3, the
// rows go in at 0, and m_batchStart becomes 3 for whatever is added next. A second call finds no
// rows and inserts nothing.
void TagRowFill::Finish() {
    if (m_own && !m_rows.empty()) m_own->InsertRows(m_batchStart, m_rows);
    m_rows.clear();
    m_batchStart = m_next;
}

}  // namespace tagdb

// ---- columns and rows ---------------------------------------------------------

void MyFrame::SetupTagListColumns(wxListCtrl* list) {
    list->SetImageList(m_imageList, wxIMAGE_LIST_SMALL);
    // The stored rows go before ClearAll, which knows only the control's items and columns.
    // ClearAll also removes the old columns, so that a repeated call ends with ten columns and not
    // twenty.
    tagdb::ClearRows(list);
    list->ClearAll();
    for (int c = 0; c < 10; ++c)
        list->InsertColumn(c, wxGetTranslation(tagdb::kTagListColumns[c]), wxLIST_FORMAT_LEFT);
}

void MyFrame::ApplyTagListColumnWidths() {
    const std::vector<long> widths =
        tagdb::ParseColumnWidths(g_iniPrefs.data[IE_TAG_LIST_COL_WIDTHS].dataCurrent.wsVal);
    const int columns = m_listCtrlTags->GetColumnCount();
    // Saved widths and columns need not match in number: twelve widths for ten columns use the
    // first ten, and four widths leave the last six columns as they are.
    for (size_t c = 0; c < widths.size() && int(c) < columns; ++c)
        if (widths[c] != tagdb::kKeepWidth) m_listCtrlTags->SetColumnWidth(int(c), int(widths[c]));
}

void MyFrame::SetInitialDbData() {
    MyApp* app = MyFrameApp();
    wxASSERT_MSG(app && app->m_bHaveConfig, "wxGetApp().m_bHaveConfig");
    // The columns must exist first, because the widths are applied only up to the list's column
    // count.
    SetupTagListColumns(m_listCtrlTags);
    ApplyTagListColumnWidths();
}

void MyFrame::AddRowToTagListControl(wxListCtrl* list, long row, const wxString& name,
                                     const wxString& type, const wxString& flags,
                                     const wxString& writable, int group0Id, int group1Id,
                                     int group2Id) {
    tagdb::TagRow tag;
    tag.name = name;
    tag.type = type;
    tag.flags = flags;
    tag.writable = writable;
    tag.groupId[0] = group0Id;
    tag.groupId[1] = group1Id;
    tag.groupId[2] = group2Id;
    // A name that cannot be found raises only a debug assertion; the row is inserted all the same.
    if (!GetGroup0Name(group0Id, tag.groupName[0])) wxFAIL_MSG("Bad group 0 name");
    if (!GetGroup1Name(group1Id, tag.groupName[1])) wxFAIL_MSG("Bad group 1 name");
    if (!GetGroup2Name(group2Id, tag.groupName[2])) wxFAIL_MSG("Bad group 2 name");
    tagdb::InsertTagRow(list, row, tag);
}

void MyFrame::AddGroup0RowToTagList(wxListCtrl* list, long row, const wxString& name) {
    tagdb::InsertGroupRow(list, row, 0, name);
}
void MyFrame::AddGroup1RowToTagList(wxListCtrl* list, long row, const wxString& name) {
    tagdb::InsertGroupRow(list, row, 1, name);
}
void MyFrame::AddGroup2RowToTagList(wxListCtrl* list, long row, const wxString& name) {
    tagdb::InsertGroupRow(list, row, 2, name);
}

// ---- clipboard ------------------------------------------------------------------

namespace {
enum { ID_COPY_TAG_ALL = 6020, ID_COPY_TAG_GROUP = 6021, ID_COPY_TAG_NAME = 6022 };

// The copies' shared procedure: `build` makes the text from the row's cells.
void CopyRow(wxListCtrl* list, long row, const std::function<wxString(const wxString (&)[10])>& build) {
    const wxString unavailable = "Clipboard is not available!";
    // Every path after a successful Open must reach the Close at the end; the early return here is
    // for the case where nothing was opened.
    if (!wxTheClipboard->Open()) {
        wxBell();
        if (!g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
            wxQvMessageBox(unavailable, _("Error"), wxOK);
        wxLogMessage("%s", unavailable);
        return;
    }
    wxString cells[10];
    // GetItemText serves both kinds of list, as a virtual one answers it through OnGetItemText.
    for (int c = 0; c < 10; ++c) cells[c] = list->GetItemText(row, c);
    const wxString text = build(cells);
    // The clipboard takes ownership of the data object, so it is not deleted here. Empty text
    // counts as a failure and leaves the clipboard's contents alone: a group row has no text in
    // cell 0, so copying its tag name ends in the message.
    if (!text.empty())
        wxTheClipboard->SetData(new wxTextDataObject(text));
    else
        wxQvMessageBox(wxString::Format(_("Problems reading from the tag list for line: %ld"), row),
                       _("Error"), wxOK);
    wxTheClipboard->Close();
}
}  // namespace

void MyFrame::ContextCopyTagAll(wxListCtrl* list, long row) {
    CopyRow(list, row, [](const wxString(&cells)[10]) { return tagdb::TagDefinitionText(cells); });
}

void MyFrame::ContextCopyTagGroup(wxListCtrl* list, long row) {
    CopyRow(list, row, [](const wxString(&cells)[10]) { return cells[2]; });
}

void MyFrame::ContextCopyTagName(wxListCtrl* list, long row) {
    CopyRow(list, row, [](const wxString(&cells)[10]) { return cells[0]; });
}

void MyFrame::OnContextCopyTagAll(wxCommandEvent&) { ContextCopyTagAll(m_listCtrlTags, m_tagListItem.GetId()); }
void MyFrame::OnContextCopyTagGroup(wxCommandEvent&) { ContextCopyTagGroup(m_listCtrlTags, m_tagListItem.GetId()); }
void MyFrame::OnContextCopyTagName(wxCommandEvent&) { ContextCopyTagName(m_listCtrlTags, m_tagListItem.GetId()); }

void MyFrame::OnTagListRightClick(wxListEvent& event) {
    // The clicked item is kept in a member because the menu command that follows carries no row;
    // the three copy handlers read it from there.
    m_tagListItem = event.GetItem();
    struct Entry {
        int id;
        const char* label;
        void (MyFrame::*handler)(wxCommandEvent&);
    };
    static const Entry entries[] = {
        {ID_COPY_TAG_ALL, "Copy Tag Data to clipboard", &MyFrame::OnContextCopyTagAll},
        {ID_COPY_TAG_GROUP, "Copy Tag Group to clipboard", &MyFrame::OnContextCopyTagGroup},
        {ID_COPY_TAG_NAME, "Copy Tag Name to clipboard", &MyFrame::OnContextCopyTagName},
    };
    wxMenu menu;
    // The ids belong to the popup only while it is shown.
    for (const Entry& e : entries) {
        menu.Append(e.id, e.label);
        Bind(wxEVT_MENU, e.handler, this, e.id);
    }
    // PopupMenu blocks until the menu is closed, so the handlers are bound while the user chooses.
    // Each Unbind must repeat the arguments of its Bind, or the frame would gather one more
    // handler with every right click.
    PopupMenu(&menu);
    for (const Entry& e : entries) Unbind(wxEVT_MENU, e.handler, this, e.id);
}
