#include "platform/StyleTransitions.h"

#include <wx/window.h>

#include <cstring>
#include <dlfcn.h>

// The program is built against the toolkit, not against GTK's headers: the
// few GTK calls needed here are looked up in the GTK library the toolkit
// has already loaded.
namespace {

constexpr const char* kWidgetName = "wxqvo-no-transitions";
constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION

struct Gtk {
    void* (*cssProviderNew)() = nullptr;
    int (*cssProviderLoadFromData)(void*, const char*, long, void**) = nullptr;
    void* (*screenGetDefault)() = nullptr;
    void (*addProviderForScreen)(void*, void*, unsigned) = nullptr;
    void (*widgetSetName)(void*, const char*) = nullptr;
    const char* (*widgetGetName)(void*) = nullptr;

    bool Ok() const {
        return cssProviderNew && cssProviderLoadFromData && screenGetDefault && addProviderForScreen &&
               widgetSetName && widgetGetName;
    }
};

template <typename F>
void Find(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        Find(g.cssProviderNew, "gtk_css_provider_new");
        Find(g.cssProviderLoadFromData, "gtk_css_provider_load_from_data");
        Find(g.screenGetDefault, "gdk_screen_get_default");
        Find(g.addProviderForScreen, "gtk_style_context_add_provider_for_screen");
        Find(g.widgetSetName, "gtk_widget_set_name");
        Find(g.widgetGetName, "gtk_widget_get_name");
        return g;
    }();
    return gtk;
}

// One style for the whole screen, matching the marked widgets and all that
// lies inside them; installed once.
bool InstallStyle(const Gtk& gtk) {
    static const bool installed = [&gtk] {
        void* screen = gtk.screenGetDefault();
        void* provider = gtk.cssProviderNew();
        if (!screen || !provider) return false;
        const char css[] = "#wxqvo-no-transitions, #wxqvo-no-transitions * { transition: none; }";
        if (!gtk.cssProviderLoadFromData(provider, css, -1, nullptr)) return false;
        gtk.addProviderForScreen(screen, provider, kApplicationPriority);
        return true;  // the screen keeps the provider for the program's life
    }();
    return installed;
}

}  // namespace

namespace platform {

void DisableStyleTransitions(wxWindow* window) {
    const Gtk& gtk = Functions();
    if (!window || !gtk.Ok()) return;
    void* widget = window->GetHandle();
    if (!widget || !InstallStyle(gtk)) return;
    gtk.widgetSetName(widget, kWidgetName);
}

bool HasStyleTransitionsDisabled(wxWindow* window) {
    const Gtk& gtk = Functions();
    if (!window || !gtk.Ok() || !window->GetHandle()) return false;
    const char* name = gtk.widgetGetName(window->GetHandle());
    return name && std::strcmp(name, kWidgetName) == 0;
}

}  // namespace platform
