/*
 * Sends message boxes either to wxMessageBox or to one replaceable hook, and counts those in
 * progress. Holding boxes back is itself a hook that records each request, put in place for the
 * length of a callback and then replaced by the one before it.
 */
#include "platform/MessageBox.h"

#include <wx/msgdlg.h>

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

int& OpenCount() {
    static int open = 0;
    return open;
}
}  // namespace

int wxQvOpenMessageBoxCount() { return OpenCount(); }

int wxQvMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent) {
    // A box runs an event loop of its own: callers may be told it is open.
    struct Open {
        Open() { ++OpenCount(); }
        // The destructor counts down on every way out, an exception included; nested boxes add up.
        ~Open() { --OpenCount(); }
    } open;
    if (Hook()) return Hook()(MessageBoxRequest{message, caption, style});
    return wxMessageBox(message, caption, style, parent);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

std::vector<MessageBoxRequest> HoldMessageBoxesDuring(const std::function<void()>& work) {
    std::vector<MessageBoxRequest> held;
    MessageBoxHook previous = SetMessageBoxHook([&held](const MessageBoxRequest& r) {
        held.push_back(r);
        return wxOK;
    });
    work();
    SetMessageBoxHook(std::move(previous));
    return held;
}

void ShowHeldMessageBoxes(std::vector<MessageBoxRequest>& boxes) {
    std::vector<MessageBoxRequest> shown;
    // Emptied before the first box shows, because a box runs an event loop in which other code may
    // use the same list.
    shown.swap(boxes);
    for (const MessageBoxRequest& r : shown) wxQvMessageBox(r.message, r.caption, r.style);
}
