#include "platform/BeforeRedraw.h"

#include "platform/ToolkitFunctions.h"

#include <wx/event.h>
#include <wx/weakref.h>

namespace platform {

namespace {

// GLib's idle sources of a priority above GTK's redraw (G_PRIORITY_HIGH_IDLE
// against G_PRIORITY_HIGH_IDLE + 20) and below input (G_PRIORITY_DEFAULT).
constexpr int kHighIdlePriority = 100;

using SourceFunc = int (*)(void*);
using DestroyNotify = void (*)(void*);
using IdleAddFull = unsigned (*)(int, SourceFunc, void*, DestroyNotify);

struct Pending {
    wxWeakRef<wxEvtHandler> owner;
    std::function<void()> work;
};

int RunPending(void* data) {
    auto* p = static_cast<Pending*>(data);
    if (p->owner) {
        // Taken out first: the work may start another one.
        std::function<void()> work = std::move(p->work);
        work();
    }
    return 0;  // G_SOURCE_REMOVE
}

void DeletePending(void* data) { delete static_cast<Pending*>(data); }

}  // namespace

void CallBeforeRedraw(wxEvtHandler* owner, std::function<void()> work) {
    static IdleAddFull idleAddFull = [] {
        IdleAddFull f = nullptr;
        FindToolkitFunction(f, "g_idle_add_full");
        return f;
    }();
    if (!idleAddFull) {
        owner->CallAfter(std::move(work));
        return;
    }
    idleAddFull(kHighIdlePriority, &RunPending, new Pending{owner, std::move(work)}, &DeletePending);
}

}  // namespace platform
