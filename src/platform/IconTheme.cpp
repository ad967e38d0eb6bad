/*
 * Turns a MIME type into the path of a bitmap file by asking GTK and GIO through function pointers
 * looked up at run time. The table is filled once, at the first call, and a lookup gives up with
 * an empty string unless the table is complete. The path then leads from MIME type to content
 * type, to icon object, to the theme's entry for it and to that entry's file name.
 */
#include "platform/IconTheme.h"

#include "platform/ToolkitFunctions.h"

namespace {

constexpr int kLookupNoSvg = 1;  // GTK_ICON_LOOKUP_NO_SVG

struct Gtk {
    char* (*contentTypeFromMimeType)(const char*) = nullptr;
    void* (*contentTypeGetIcon)(const char*) = nullptr;
    void (*free)(void*) = nullptr;
    void (*objectUnref)(void*) = nullptr;
    void* (*iconThemeGetDefault)() = nullptr;
    void* (*iconThemeLookupByGicon)(void*, void*, int, int) = nullptr;
    const char* (*iconInfoGetFilename)(void*) = nullptr;

    bool Ok() const {
        return contentTypeFromMimeType && contentTypeGetIcon && free && objectUnref && iconThemeGetDefault &&
               iconThemeLookupByGicon && iconInfoGetFilename;
    }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.contentTypeFromMimeType, "g_content_type_from_mime_type");
        platform::FindToolkitFunction(g.contentTypeGetIcon, "g_content_type_get_icon");
        platform::FindToolkitFunction(g.free, "g_free");
        platform::FindToolkitFunction(g.objectUnref, "g_object_unref");
        platform::FindToolkitFunction(g.iconThemeGetDefault, "gtk_icon_theme_get_default");
        platform::FindToolkitFunction(g.iconThemeLookupByGicon, "gtk_icon_theme_lookup_by_gicon");
        platform::FindToolkitFunction(g.iconInfoGetFilename, "gtk_icon_info_get_filename");
        return g;
    }();
    return gtk;
}

}  // namespace

namespace platform {

wxString MimeTypeIconFile(const wxString& mimeType, int px) {
    const Gtk& gtk = Functions();
    // One missing function rules out the whole lookup, so the calls below need no test of their
    // own pointer.
    if (!gtk.Ok() || mimeType.empty() || px <= 0) return wxString();
    char* type = gtk.contentTypeFromMimeType(mimeType.utf8_str());
    if (!type) return wxString();
    void* icon = gtk.contentTypeGetIcon(type);
    // The content type is a string we own and serves only to get the icon; freeing it before the
    // icon is tested covers both outcomes.
    gtk.free(type);
    if (!icon) return wxString();
    wxString file;
    // The default theme is borrowed from GTK, so unlike `icon` and `info` it is not released here.
    if (void* theme = gtk.iconThemeGetDefault()) {
        if (void* info = gtk.iconThemeLookupByGicon(theme, icon, px, kLookupNoSvg)) {
            // The name belongs to `info` and must be copied before the unref below. An entry
            // without a file gives null and leaves the result empty.
            if (const char* name = gtk.iconInfoGetFilename(info)) file = wxString::FromUTF8(name);
            gtk.objectUnref(info);
        }
    }
    gtk.objectUnref(icon);
    return file;
}

}  // namespace platform
