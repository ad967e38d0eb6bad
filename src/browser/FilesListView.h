// Small helpers over the file-list control shared by the browser's handlers.
#pragma once

#include <wx/listctrl.h>

namespace fileslist {

// The first row whose label is exactly `name` (letter case included), or -1.
long FindRowByExactName(wxListCtrl* list, const wxString& name);

// Removes the selection from every selected row (each raises its event).
void DeselectAllRows(wxListCtrl* list);

}  // namespace fileslist
