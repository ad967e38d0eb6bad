// The button pictures of the Workspace Manager and the entry editors: five
// small PNG images and a resource document naming them, put into the
// in-memory file system and loaded into the program-wide XML resources.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// Registers the pictures "down", "edit", "edit_add", "edit_remove" and "up"
// on its first call in a run (adding the XML-resource bitmap handler and,
// when needed, the in-memory file-system handler); later calls return at once.
void InitWsDialogBitmapResources();

// The picture of that name from the XML resources (after the initialiser).
wxBitmap GetWsDialogBitmap(const wxString& name);
