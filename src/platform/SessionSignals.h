// The end of the session on this system: SIGTERM and SIGHUP close the main
// window the normal way, so its state is saved as on Exit.
#pragma once

#include <functional>

namespace platform {

// Installs handlers for SIGTERM and SIGHUP that run `closeMainWindow` on
// the GUI thread (from the event loop), and ignores SIGPIPE so a dead child
// cannot end the program. Needs a running application object. A second
// session signal that arrives before the event loop has taken up the first
// ends the process at once, as the signal's default action does: the
// program always ends when asked again while its GUI thread is stuck.
void InstallSessionSignals(std::function<void()> closeMainWindow);

// Answers every native message box that is open (as its close button
// would), so that the end of a session is not held up by a question. Returns
// how many were answered.
int CancelNativeDialogs();

}  // namespace platform
