/*
 * Connects the geometry arithmetic to real dialogs: it collects the usable areas of the connected
 * displays and runs a dialog's rectangle through the same fitting when it is applied and when it
 * is stored. The displays are queried afresh on each call.
 */
#include "core/DialogGeometry.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <vector>

namespace {

std::vector<wxRect> DisplayAreas() {
    // May stay empty, in which case the fitting returns the current rectangle unchanged.
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        // The work area leaves the desktop's panels free, when there are any.
        wxRect area = display.GetClientArea();
        if (area.IsEmpty()) area = display.GetGeometry();
        if (!area.IsEmpty()) areas.push_back(area);
    }
    return areas;
}

}  // namespace

void ApplyStoredDialogGeometry(wxTopLevelWindow* dlg, const geometry::StoredGeometry& stored) {
    const wxRect current = dlg->GetRect();
    const wxRect fitted = geometry::FitStoredDialogGeometry(stored, current, DisplayAreas());
    // A dialog already in place gets no needless resize.
    if (fitted != current) dlg->SetSize(fitted);
}

geometry::StoredGeometry DialogGeometryToStore(const wxTopLevelWindow* dlg) {
    const wxRect current = dlg->GetRect();
    geometry::StoredGeometry now;
    now.x = current.x;
    now.y = current.y;
    now.width = current.width;
    now.height = current.height;
    // The dialog itself is not moved; only the returned values are fitted.
    const wxRect fitted = geometry::FitStoredDialogGeometry(now, current, DisplayAreas());
    geometry::StoredGeometry out;
    out.x = fitted.x;
    out.y = fitted.y;
    out.width = fitted.width;
    out.height = fitted.height;
    return out;
}
