/*
 * Decodes embedded XPM pictures on first request and keeps them in a function-local map, so later
 * requests get the same bitmap.
 */
#include "metadata/ContextMenuBitmaps.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xpmdecod.h>

#include <cstddef>
#include <map>

namespace {

struct CtxEmbeddedBitmap {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

#include "ContextMenuBitmaps_data.inc"

}  // namespace

const wxBitmap& ContextMenuBitmap(const wxString& name) {
    static std::map<wxString, wxBitmap> decoded;
    const auto known = decoded.find(name);
    if (known != decoded.end()) return known->second;
    // Entered before the search, so an unknown name or failed decode is remembered as an empty
    // bitmap too.
    wxBitmap& bitmap = decoded[name];
    for (const CtxEmbeddedBitmap& b : kCtxEmbeddedBitmaps) {
        if (name != b.name) continue;
        wxMemoryInputStream in(b.data, b.size);
        const wxImage image = wxXPMDecoder().ReadFile(in);
        if (image.IsOk()) bitmap = wxBitmap(image);
    }
    return bitmap;
}
