// The toolkit's file-type database, with each type's icon looked up when a
// file of that type is first shown rather than while the database is read.
#pragma once

#include <wx/string.h>

namespace filetypes {

// The size of the file icons in the folder tree and the file list.
constexpr int kIconPx = 16;

// Makes the toolkit's file-type manager one whose database read asks the
// icon theme nothing. The toolkit's own read asks it for every one of
// about a thousand types, which takes tens of milliseconds, and the icon
// theme may only be used on the main thread while the read runs on a worker
// (FileTypesPreload). Has an effect only before the manager's first
// question; main thread only.
void UseLateIcons();

// Gives every file type of `mimeType` (and its "major/*" type) the icon
// theme's icon at kIconPx, unless that type's icon was looked up before. The
// toolkit's file types answer with these icons from then on. Waits for a
// preload's read; does nothing when UseLateIcons did not install the
// manager. Main thread only.
void LookUpIconsForMimeType(const wxString& mimeType);

// The icon file of the file type the toolkit's manager gives for the
// extension `ext` (no dot, any case): of its types, the first that has an
// "open" command, else the last, as the manager chooses. That type's icon is
// looked up as LookUpIconsForMimeType does (and the manager answers with it
// from then on); the types are found through an index, not by reading every
// type's extensions as the manager does. "" when no type or no icon. Main
// thread only.
wxString IconFileForExtension(const wxString& ext);

}  // namespace filetypes
