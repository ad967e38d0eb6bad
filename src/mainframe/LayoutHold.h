// Holds back a window's size events, and with them the layouts they start,
// while the window is built or moved about hidden. Every pane, bar and size
// change of a window being built would otherwise lay out all of its
// controls again; the holder lays the window out once when the hold ends.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

class LayoutHold {
public:
    // From now until destruction, `window` handles no size event.
    explicit LayoutHold(wxWindow* window) : m_window(window) {
        m_swallow.Bind(wxEVT_SIZE, [](wxSizeEvent&) {});
        m_window->PushEventHandler(&m_swallow);
    }
    ~LayoutHold() { m_window->RemoveEventHandler(&m_swallow); }
    LayoutHold(const LayoutHold&) = delete;
    LayoutHold& operator=(const LayoutHold&) = delete;

private:
    wxWindow* m_window;
    wxEvtHandler m_swallow;
};
