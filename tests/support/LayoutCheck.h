// Whether a docking layout is current: a window laid out only partly, or at
// an older size, has panes that a new layout moves.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/gdicmn.h>

#include <vector>

namespace testsupport {

// The rectangles of the managed pane windows, in pane order.
inline std::vector<wxRect> PaneRects(wxAuiManager& mgr) {
    std::vector<wxRect> rects;
    const wxAuiPaneInfoArray& panes = mgr.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        if (panes[i].window) rects.push_back(panes[i].window->GetRect());
    return rects;
}

// True when laying the window out anew moves no pane.
inline bool LayoutIsCurrent(wxAuiManager& mgr) {
    const std::vector<wxRect> before = PaneRects(mgr);
    mgr.Update();
    return PaneRects(mgr) == before;
}

}  // namespace testsupport
