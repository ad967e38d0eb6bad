/*
 * Turns off GTK style animations for a chosen widget and its descendants by giving the widget a
 * fixed name that one screen-wide CSS rule matches. The GTK functions are looked up once, at the
 * first call, and if one the rule needs is absent, widgets are left as they are. The rule is
 * installed before the first widget is named, and the result of that single attempt is kept for
 * later calls.
 */
#include "platform/StyleTransitions.h"

#include "platform/ToolkitFunctions.h"

#include <wx/window.h>

#include <cstring>

namespace {

// The selector in InstallStyle spells this name out again, so the two texts must change together.
constexpr const char* kWidgetName = "wxqvo-no-transitions";
constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION

struct Gtk {
    void* (*cssProviderNew)() = nullptr;
    int (*cssProviderLoadFromData)(void*, const char*, long, void**) = nullptr;
    void* (*screenGetDefault)() = nullptr;
    void (*addProviderForScreen)(void*, void*, unsigned) = nullptr;
    void (*widgetSetName)(void*, const char*) = nullptr;
    const char* (*widgetGetName)(void*) = nullptr;
    void* (*settingsGetDefault)() = nullptr;
    void (*objectSet)(void*, const char*, ...) = nullptr;

    // The two settings functions are not required: without them only the program-wide animation
    // setting stays as it is.
    bool Ok() const {
        return cssProviderNew && cssProviderLoadFromData && screenGetDefault && addProviderForScreen &&
               widgetSetName && widgetGetName;
    }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.cssProviderNew, "gtk_css_provider_new");
        platform::FindToolkitFunction(g.cssProviderLoadFromData, "gtk_css_provider_load_from_data");
        platform::FindToolkitFunction(g.screenGetDefault, "gdk_screen_get_default");
        platform::FindToolkitFunction(g.addProviderForScreen, "gtk_style_context_add_provider_for_screen");
        platform::FindToolkitFunction(g.widgetSetName, "gtk_widget_set_name");
        platform::FindToolkitFunction(g.widgetGetName, "gtk_widget_get_name");
        platform::FindToolkitFunction(g.settingsGetDefault, "gtk_settings_get_default");
        platform::FindToolkitFunction(g.objectSet, "g_object_set");
        return g;
    }();
    return gtk;
}

// One style for the whole screen, matching the marked widgets and all that
// lies inside them; installed once.
bool InstallStyle(const Gtk& gtk) {
    // The static initializer runs once, so a failed first attempt is not repeated and later calls
    // return the same false.
    static const bool installed = [&gtk] {
        void* screen = gtk.screenGetDefault();
        void* provider = gtk.cssProviderNew();
        if (!screen || !provider) return false;
        const char css[] = "#wxqvo-no-transitions, #wxqvo-no-transitions * { transition: none; }";
        if (!gtk.cssProviderLoadFromData(provider, css, -1, nullptr)) return false;
        gtk.addProviderForScreen(screen, provider, kApplicationPriority);
        // g_object_set reads name and value pairs up to a null pointer; the cast makes the
        // terminator pointer-sized in the variadic call.
        if (gtk.settingsGetDefault && gtk.objectSet)
            if (void* settings = gtk.settingsGetDefault())
                gtk.objectSet(settings, "gtk-enable-animations", 0, static_cast<void*>(nullptr));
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

// Compares the widget's own name, so an unmarked child of a marked window gives false although the
// style reaches it.
bool HasStyleTransitionsDisabled(wxWindow* window) {
    const Gtk& gtk = Functions();
    if (!window || !gtk.Ok() || !window->GetHandle()) return false;
    const char* name = gtk.widgetGetName(window->GetHandle());
    return name && std::strcmp(name, kWidgetName) == 0;
}

}  // namespace platform
