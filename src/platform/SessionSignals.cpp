#include "platform/SessionSignals.h"

#include <wx/app.h>

#include <csignal>
#include <dlfcn.h>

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
    if (wxTheApp) {
        wxTheApp->SetSignalHandler(SIGTERM, OnSessionSignal);
        wxTheApp->SetSignalHandler(SIGHUP, OnSessionSignal);
    }
}

}  // namespace platform
