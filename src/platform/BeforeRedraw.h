// Work that is to run as soon as the input waiting now has been handled,
// before the toolkit redraws the windows.
#pragma once

#include <functional>

class wxEvtHandler;

namespace platform {

// Runs `work` on the GUI thread once the display's pending input (the
// rest of a held key, say) has been handled and before the windows are
// redrawn: sooner than wxEvtHandler::CallAfter, which waits until the
// toolkit is idle, after the redraw. `work` is dropped when `owner` is
// deleted first. Where the toolkit offers no such place, it runs as
// `owner`'s CallAfter would.
void CallBeforeRedraw(wxEvtHandler* owner, std::function<void()> work);

}  // namespace platform
