/*
 * Keeps one flag for tooltips and carries it into the has-tooltip property of GTK's widgets.
 * EnableToolTips stores the flag, then walks the toplevel windows and their children, so existing
 * widgets follow at once. Widgets shown or given a tooltip later are caught by emission hooks,
 * which are installed at the first switch-off and read the same flag. When a needed GTK function
 * is absent, only wxWidgets' own switch and the flag change.
 */
#include "platform/ToolTips.h"

#include "platform/ToolkitFunctions.h"

#include <wx/tooltip.h>

namespace {

using GList = struct GListNode {
    // The order of these fields must match GLib's own GList, since the nodes come from GTK and are
    // read directly.
    void* data;
    GListNode* next;
    GListNode* prev;
};
using EmissionHook = int (*)(void* hint, unsigned count, const void* values, void* data);
using Callback = void (*)(void* widget, void* data);

struct Gtk {
    GList* (*listToplevels)() = nullptr;
    void (*listFree)(GList*) = nullptr;
    unsigned long (*containerType)() = nullptr;
    unsigned long (*widgetType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*forall)(void*, Callback, void*) = nullptr;
    int (*getHasTooltip)(void*) = nullptr;
    void (*setHasTooltip)(void*, int) = nullptr;
    char* (*getTooltipMarkup)(void*) = nullptr;
    void (*free)(void*) = nullptr;
    unsigned (*signalLookup)(const char*, unsigned long) = nullptr;
    unsigned long (*addEmissionHook)(unsigned, unsigned, EmissionHook, void*, void (*)(void*)) = nullptr;
    void* (*valueGetObject)(const void*) = nullptr;

    bool Ok() const {
        return listToplevels && listFree && containerType && widgetType && isA && forall && getHasTooltip &&
               setHasTooltip && getTooltipMarkup && free && signalLookup && addEmissionHook && valueGetObject;
    }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.listToplevels, "gtk_window_list_toplevels");
        platform::FindToolkitFunction(g.listFree, "g_list_free");
        platform::FindToolkitFunction(g.containerType, "gtk_container_get_type");
        platform::FindToolkitFunction(g.widgetType, "gtk_widget_get_type");
        platform::FindToolkitFunction(g.isA, "g_type_check_instance_is_a");
        platform::FindToolkitFunction(g.forall, "gtk_container_forall");
        platform::FindToolkitFunction(g.getHasTooltip, "gtk_widget_get_has_tooltip");
        platform::FindToolkitFunction(g.setHasTooltip, "gtk_widget_set_has_tooltip");
        platform::FindToolkitFunction(g.getTooltipMarkup, "gtk_widget_get_tooltip_markup");
        platform::FindToolkitFunction(g.free, "g_free");
        platform::FindToolkitFunction(g.signalLookup, "g_signal_lookup");
        platform::FindToolkitFunction(g.addEmissionHook, "g_signal_add_emission_hook");
        platform::FindToolkitFunction(g.valueGetObject, "g_value_get_object");
        return g;
    }();
    return gtk;
}

bool g_on = true;

// A widget as the switch wants it: while off without a tooltip; while on
// with one when it has a tooltip text.
void Apply(void* widget) {
    const Gtk& gtk = Functions();
    if (!g_on) {
        if (gtk.getHasTooltip(widget)) gtk.setHasTooltip(widget, 0);
        return;
    }
    if (gtk.getHasTooltip(widget)) return;
    // The text survives while has-tooltip is off, so it tells which widgets to switch back on. GTK
    // returns a copy, which has to be freed here.
    if (char* markup = gtk.getTooltipMarkup(widget)) {
        gtk.setHasTooltip(widget, 1);
        gtk.free(markup);
    }
}

// Has the signature of GTK's container callback, so gtk_container_forall can call it for each
// child and the walk recurses.
void ApplyTree(void* widget, void*) {
    const Gtk& gtk = Functions();
    Apply(widget);
    // Internal children too: a combo box's entry, a search field's icons.
    if (gtk.isA(widget, gtk.containerType())) gtk.forall(widget, ApplyTree, nullptr);
}

// Runs before the widget's own handlers of the signal: a widget being shown
// or asked for its tooltip loses the tooltip while the switch is off, so
// GTK's own answer to the question finds none.
int OnWidgetSignal(void*, unsigned count, const void* values, void*) {
    // Entry 0 of the values is the object that emitted the signal, here the widget.
    if (!g_on && count > 0)
        if (void* widget = Functions().valueGetObject(values)) Apply(widget);
    return 1;  // stay installed
}

void InstallHooks() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const Gtk& gtk = Functions();
    // "map" catches widgets being shown, "query-tooltip" those that got a tooltip while already
    // visible. An unknown signal gives id 0 and is skipped.
    for (const char* signal : {"map", "query-tooltip"})
        if (const unsigned id = gtk.signalLookup(signal, gtk.widgetType()))
            gtk.addEmissionHook(id, 0, OnWidgetSignal, nullptr, nullptr);
}

}  // namespace

namespace platform {

void EnableToolTips(bool on) {
    wxToolTip::Enable(on);
    // Must be set before the walk, because Apply and the hooks read the flag instead of taking an
    // argument.
    g_on = on;
    const Gtk& gtk = Functions();
    if (!gtk.Ok()) return;
    if (!on) InstallHooks();
    GList* tops = gtk.listToplevels();
    for (GList* t = tops; t; t = t->next) ApplyTree(t->data, nullptr);
    // The list nodes belong to the caller; the windows they point to do not.
    gtk.listFree(tops);
}

bool ToolTipsEnabled() { return g_on; }

}  // namespace platform
