// The main window's docking manager, drawing only what needs it.
#pragma once

#include <wx/aui/framemanager.h>

// A wxAuiManager whose drawing in a paint of the managed window leaves out
// the captions, sashes, borders and buttons outside the area being painted.
// The toolkit repaints the window behind every child that changes (a list
// row, a scroll bar, the pages after a load), and the stock manager draws
// every caption and sash each time. Outside a paint it draws everything,
// as the stock manager does.
class ClippedAuiManager : public wxAuiManager {
public:
    // As wxAuiManager's constructor.
    explicit ClippedAuiManager(wxWindow* managedWindow = nullptr, unsigned int flags = wxAUI_MGR_DEFAULT);

private:
    void OnClippedRender(wxAuiManagerEvent& event);
};
