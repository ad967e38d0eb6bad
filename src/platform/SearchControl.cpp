#include "platform/SearchControl.h"

#include "platform/ToolkitFunctions.h"

#include <wx/srchctrl.h>

namespace {

constexpr int kSearchIcon = 0;    // GTK_ENTRY_ICON_PRIMARY
constexpr int kClearIcon = 1;     // GTK_ENTRY_ICON_SECONDARY
constexpr int kConnectAfter = 1;  // G_CONNECT_AFTER

using Callback = void (*)();

struct Gtk {
    unsigned long (*entryGetType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*setIconName)(void*, int, const char*) = nullptr;
    void (*setIconActivatable)(void*, int, int) = nullptr;
    void (*setIconSensitive)(void*, int, int) = nullptr;
    unsigned long (*connect)(void*, const char*, Callback, void*, void*, int) = nullptr;

    bool Ok() const {
        return entryGetType && isA && setIconName && setIconActivatable && setIconSensitive && connect;
    }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.entryGetType, "gtk_entry_get_type");
        platform::FindToolkitFunction(g.isA, "g_type_check_instance_is_a");
        platform::FindToolkitFunction(g.setIconName, "gtk_entry_set_icon_from_icon_name");
        platform::FindToolkitFunction(g.setIconActivatable, "gtk_entry_set_icon_activatable");
        platform::FindToolkitFunction(g.setIconSensitive, "gtk_entry_set_icon_sensitive");
        platform::FindToolkitFunction(g.connect, "g_signal_connect_data");
        return g;
    }();
    return gtk;
}

// The control's GTK entry, or null.
void* EntryOf(wxSearchCtrl* ctrl) {
    const Gtk& gtk = Functions();
    if (!gtk.Ok()) return nullptr;
    void* widget = ctrl->GetHandle();
    return widget && gtk.isA(widget, gtk.entryGetType()) ? widget : nullptr;
}

// "changed", run after the search entry's own handler, which puts the
// clear icon back whenever the text is not empty.
void TakeClearIconAway(void* entry, void*) { Functions().setIconName(entry, kClearIcon, nullptr); }

// "icon-press": the search button raises the search event once the toolkit
// is done with the press (the search may show a box).
void OnIconPress(void*, int icon, void*, void* data) {
    if (icon != kSearchIcon) return;
    auto* ctrl = static_cast<wxSearchCtrl*>(data);
    ctrl->CallAfter([ctrl] {
        wxCommandEvent search(wxEVT_SEARCH, ctrl->GetId());
        search.SetEventObject(ctrl);
        search.SetString(ctrl->GetValue());
        ctrl->ProcessWindowEvent(search);
    });
}

}  // namespace

namespace platform {

void SetUpSearchButtons(wxSearchCtrl* ctrl, bool cancelButton) {
    if (!ctrl) return;
    ctrl->ShowSearchButton(true);
    ctrl->ShowCancelButton(cancelButton);
    // Bound on the control, so it runs before any handler of a parent.
    ctrl->Bind(wxEVT_TEXT_ENTER, [ctrl](wxCommandEvent& event) {
        if (ctrl->IsEmpty()) event.Skip();  // no search event follows an empty Enter
    });
    void* entry = EntryOf(ctrl);
    if (!entry) return;
    const Gtk& gtk = Functions();
    // The entry lives as long as the control, which is its only user here.
    gtk.setIconActivatable(entry, kSearchIcon, 1);
    gtk.setIconSensitive(entry, kSearchIcon, 1);
    gtk.connect(entry, "icon-press", reinterpret_cast<Callback>(&OnIconPress), ctrl, nullptr, 0);
    if (cancelButton) return;
    gtk.connect(entry, "changed", reinterpret_cast<Callback>(&TakeClearIconAway), nullptr, nullptr,
                kConnectAfter);
    TakeClearIconAway(entry, nullptr);
}

}  // namespace platform
