#include "platform/SessionSignals.h"

#include <wx/app.h>

#include <csignal>

namespace platform {

namespace {
std::function<void()>& Closer() {
    static std::function<void()> closer;
    return closer;
}

// The toolkit calls this from its event loop, not from the signal context.
void OnSessionSignal(int) {
    if (Closer()) Closer()();
}
}  // namespace

void InstallSessionSignals(std::function<void()> closeMainWindow) {
    std::signal(SIGPIPE, SIG_IGN);
    Closer() = std::move(closeMainWindow);
    if (wxTheApp) {
        wxTheApp->SetSignalHandler(SIGTERM, OnSessionSignal);
        wxTheApp->SetSignalHandler(SIGHUP, OnSessionSignal);
    }
}

}  // namespace platform
