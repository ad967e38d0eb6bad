// The three pictures of the context menus, built into the program as XPM
// icon data: "add" (adding a tag to the workspace), "copy" (copying a value)
// and "write" (writing a value to the image file).
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// The 16 x 16 picture of that name, decoded once per run and shared by
// every menu item that shows it; an empty bitmap for any other name.
const wxBitmap& ContextMenuBitmap(const wxString& name);
