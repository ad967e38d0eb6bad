// The tag-database page of the entry editors ("DB - Add", "DB - Edit"):
// the search of the open tag database into the page's own list and the
// list's copy menu. The searches, rows and copies are the main frame's.
#pragma once

#include <wx/listctrl.h>
#include <wx/string.h>

class wxChoice;
class wxWindow;

namespace wsdbpage {

// Gives `list` the ten columns of a tag list (through the main frame of
// `dlg`; nothing without one).
void SetUpList(wxWindow* dlg, wxListCtrl* list);

// Searches `text` in the table `table` chooses (by position: Tags, Group 0,
// Group 1, Group 2) into `list` only. Empty text: nothing; no open
// database: the log line "No Open database" only; nothing found: the row
// "No matching tags found", its box (unless feedback is audio-only) and the
// beep.
void Search(wxWindow* dlg, const wxString& text, wxChoice* table, wxListCtrl* list);

// The copy menu of `list` for the row of `item`, shown on `dlg`: tag
// definition, group and name, copied by the main frame's copies.
void ContextMenu(wxWindow* dlg, wxListCtrl* list, const wxListItem& item);

}  // namespace wsdbpage
