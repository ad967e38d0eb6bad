// Pictures in menus. GTK 3 hides the picture of a menu item unless the item
// asks to show it always (the desktop-wide switch for menu pictures is
// ignored and off).
#pragma once

class wxMenuItem;

namespace platform {

// Makes the picture given to `item` show: call after the item was appended
// to its menu (when its GTK widget exists). An item without a picture, or
// not yet appended, is left as it is.
void ShowMenuItemPicture(wxMenuItem* item);

// Whether GTK shows a picture on `item`: its widget holds one and shows it.
bool MenuItemShowsPicture(const wxMenuItem* item);

}  // namespace platform
