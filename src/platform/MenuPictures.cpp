/*
 * Switches on the picture of a GTK menu item and reports whether one is showing, through functions
 * looked up at run time. Both public calls go through ImageItem, which yields a widget only when
 * the whole function table was found and the item is an image menu item. After that check they use
 * the table freely; otherwise they do nothing or answer false.
 */
#include "platform/MenuPictures.h"

#include "platform/ToolkitFunctions.h"

#include <wx/menuitem.h>

namespace {

struct Gtk {
    unsigned long (*imageItemType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*setAlwaysShow)(void*, int) = nullptr;
    int (*getAlwaysShow)(void*) = nullptr;
    void* (*getImage)(void*) = nullptr;

    bool Ok() const { return imageItemType && isA && setAlwaysShow && getAlwaysShow && getImage; }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.imageItemType, "gtk_image_menu_item_get_type");
        platform::FindToolkitFunction(g.isA, "g_type_check_instance_is_a");
        platform::FindToolkitFunction(g.setAlwaysShow, "gtk_image_menu_item_set_always_show_image");
        platform::FindToolkitFunction(g.getAlwaysShow, "gtk_image_menu_item_get_always_show_image");
        platform::FindToolkitFunction(g.getImage, "gtk_image_menu_item_get_image");
        return g;
    }();
    return gtk;
}

// The item's GTK image menu item, or null.
void* ImageItem(const wxMenuItem* item) {
    const Gtk& gtk = Functions();
    if (!gtk.Ok() || !item) return nullptr;
    void* widget = item->GetMenuItem();
    // The type check keeps plain, check and separator items away from functions that accept only a
    // GtkImageMenuItem.
    return widget && gtk.isA(widget, gtk.imageItemType()) ? widget : nullptr;
}

}  // namespace

namespace platform {

void ShowMenuItemPicture(wxMenuItem* item) {
    if (void* widget = ImageItem(item)) Functions().setAlwaysShow(widget, 1);
}

bool MenuItemShowsPicture(const wxMenuItem* item) {
    void* widget = ImageItem(item);
    // Both are needed: the flag can be set on an item that holds no image.
    return widget && Functions().getImage(widget) && Functions().getAlwaysShow(widget);
}

}  // namespace platform
