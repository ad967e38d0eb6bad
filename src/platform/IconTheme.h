// File-type icons of the desktop's icon theme.
#pragma once

#include <wx/string.h>

namespace platform {

// The icon theme's file for the icon of `mimeType` at `px` pixels (a bitmap
// file, never a scalable one), or "" when the theme has none or the
// toolkit's icon functions are not found. The theme draws its small icons
// for their size: asking for the size shown spares loading a large image
// only to shrink it. Main thread only: the toolkit's icon theme is not
// thread-safe.
wxString MimeTypeIconFile(const wxString& mimeType, int px);

}  // namespace platform
