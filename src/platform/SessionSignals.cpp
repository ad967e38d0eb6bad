#include "platform/SessionSignals.h"

#include <wx/app.h>

#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <signal.h>

namespace platform {

namespace {
std::function<void()>& Closer() {
    static std::function<void()> closer;
    return closer;
}

// Set when a session signal arrives, cleared when the event loop takes it
// up. Lock-free, so the signal context may touch it.
std::atomic<int> g_signalWaiting{0};
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

// What the toolkit installed for each signal: it notes the signal and wakes
// the event loop.
struct sigaction g_toolkitAction[NSIG];

// The toolkit calls this from its event loop, not from the signal context.
void OnSessionSignal(int) {
    g_signalWaiting = 0;
    if (Closer()) Closer()();
}

// Runs in the signal context. A signal that arrives while the one before
// it still waits for the event loop means the program is stuck (a long
// computation on the GUI thread never returns to the loop): it then ends
// the way an unhandled signal does.
void OnRawSignal(int sig) {
    if (sig <= 0 || sig >= NSIG) return;
    if (g_signalWaiting.exchange(1) != 0) {
        std::signal(sig, SIG_DFL);
        raise(sig);  // delivered when this handler returns
        return;
    }
    const struct sigaction& toolkit = g_toolkitAction[sig];
    if (toolkit.sa_flags & SA_SIGINFO) return;  // not what the toolkit installs
    if (toolkit.sa_handler != SIG_DFL && toolkit.sa_handler != SIG_IGN) toolkit.sa_handler(sig);
}

// Puts OnRawSignal in front of the handler the toolkit has just installed.
void Intercept(int sig) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler == OnRawSignal) return;
    g_toolkitAction[sig] = current;
    struct sigaction ours = current;
    ours.sa_handler = OnRawSignal;
    ours.sa_flags &= ~SA_SIGINFO;
    sigaction(sig, &ours, nullptr);
}
}  // namespace

int CancelNativeDialogs() {
    // The toolkit's native boxes run their own loop that no toolkit call
    // ends; they are answered through the widget library that is already
    // loaded in the process (looked up at run time, no headers needed).
    struct List { void* data; List* next; List* prev; };
    using ListToplevels = List* (*)();
    using DialogType = unsigned long (*)();
    using IsA = int (*)(void*, unsigned long);
    using IsVisible = int (*)(void*);
    using Respond = void (*)(void*, int);
    using FreeList = void (*)(List*);
    auto listToplevels = reinterpret_cast<ListToplevels>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    auto dialogType = reinterpret_cast<DialogType>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
    auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    auto isVisible = reinterpret_cast<IsVisible>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
    auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    auto freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
    if (!listToplevels || !dialogType || !isA || !isVisible || !respond || !freeList) return 0;
    const int kResponseDeleteEvent = -4;  // as if the box's close button was used
    const unsigned long type = dialogType();
    int answered = 0;
    List* all = listToplevels();
    for (List* l = all; l; l = l->next) {
        if (l->data && isA(l->data, type) && isVisible(l->data)) {
            respond(l->data, kResponseDeleteEvent);
            ++answered;
        }
    }
    freeList(all);
    return answered;
}

void InstallSessionSignals(std::function<void()> closeMainWindow) {
    std::signal(SIGPIPE, SIG_IGN);
    Closer() = std::move(closeMainWindow);
    g_signalWaiting = 0;
    if (wxTheApp) {
        for (int sig : {SIGTERM, SIGHUP}) {
            wxTheApp->SetSignalHandler(sig, OnSessionSignal);
            Intercept(sig);
        }
    }
}

}  // namespace platform
