#include "platform/MessageBox.h"

#include <wx/msgdlg.h>

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

int wxQvMessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent) {
    if (Hook()) return Hook()(MessageBoxRequest{message, caption, style});
    return wxMessageBox(message, caption, style, parent);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}
