#include "workspace/wxQvWsEditorDbPage.h"

#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"

#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

namespace wsdbpage {

void SetUpList(wxWindow* dlg, wxListCtrl* list) {
    if (MyFrame* frame = WsOwnerFrame(dlg)) frame->SetupTagListColumns(list);
}

void Search(wxWindow* dlg, const wxString& text, wxChoice* table, wxListCtrl* list) {
    if (text.empty()) return;
    MyFrame* frame = WsOwnerFrame(dlg);
    if (!frame || !frame->m_pDb || !frame->m_pDb->IsOpen()) {
        wxLogMessage("%s", _("No Open database"));
        return;
    }
    wxBusyCursor busy;
    list->DeleteAllItems();
    bool found = false;
    switch (table->GetSelection()) {
        case 1: found = frame->SearchNDisplayGroup0(text, list); break;
        case 2: found = frame->SearchNDisplayGroup1(text, list); break;
        case 3: found = frame->SearchNDisplayGroup2(text, list); break;
        default: found = frame->SearchNDisplayTags(text, list); break;
    }
    if (!found)
        frame->AddRowToTagListControl(list, 0, _("No matching tags found"), wxEmptyString, wxEmptyString,
                                      wxEmptyString, 0, 0, 0);
    // The list reports a right click without its row while it has no
    // current row (the state a refill leaves): the first row becomes
    // current, nothing is selected.
    if (list->GetItemCount() > 0) list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    if (found) return;
    if (!g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal)
        wxQvMessageBox(_("No matching tags found"), _("Error"), wxOK);
    wxBell();
}

void ContextMenu(wxWindow* dlg, wxListCtrl* list, const wxListItem& item) {
    MyFrame* frame = WsOwnerFrame(dlg);
    const long row = item.GetId();
    // A click that names no row of the list has nothing to copy.
    if (!frame || row < 0 || row >= list->GetItemCount()) return;
    using Copy = void (MyFrame::*)(wxListCtrl*, long);
    struct Entry {
        int id;
        const char* label;
        Copy copy;
    };
    static const Entry entries[] = {
        {0, "Copy Tag Data to clipboard", &MyFrame::ContextCopyTagAll},
        {1, "Copy Tag Group to clipboard", &MyFrame::ContextCopyTagGroup},
        {2, "Copy Tag Name to clipboard", &MyFrame::ContextCopyTagName},
    };
    wxMenu menu;
    auto handler = [&](wxCommandEvent& e) {
        for (const Entry& entry : entries)
            if (entry.id == e.GetId()) (frame->*entry.copy)(list, row);
    };
    // The ids are bound only while the menu is shown.
    for (const Entry& e : entries) menu.Append(e.id, e.label);
    dlg->Bind(wxEVT_MENU, handler, 0, 2);
    dlg->PopupMenu(&menu);
    dlg->Unbind(wxEVT_MENU, handler, 0, 2);
}

}  // namespace wsdbpage
