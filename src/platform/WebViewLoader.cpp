/*
 * Finds a shared module, loads it on the first request and calls its factory function to make the
 * view. The outcome of that first attempt is remembered, so later calls neither search nor warn
 * again. The module's function must keep the signature declared here, since the lookup goes by
 * name alone and cannot check the types.
 */
#include "platform/WebViewLoader.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <dlfcn.h>

namespace {

constexpr const char* kModuleName = "wxqvo-webview.so";

using NewViewFunction = wxWindow* (*)(wxWindow*, const wxString&, const wxString&);

// Loads the module once; null when none of its places holds a usable one.
NewViewFunction LoadModule() {
    static bool tried = false;
    static NewViewFunction make = nullptr;
    if (tried) return make;
    tried = true;
    // Each candidate that fails overwrites this, so the warning gives the last failure; it stays
    // empty when no candidate file exists.
    wxString why;
    for (const wxString& place : platform::WebViewModulePlaces()) {
        if (!wxFileName::FileExists(place)) continue;
        // Kept loaded for the program's life: the toolkit keeps pointers
        // into it (class records, the engine's factory).
        void* module = dlopen(place.fn_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = wxString::FromUTF8(dlerror());
            continue;
        }
        make = reinterpret_cast<NewViewFunction>(dlsym(module, "wxqvo_web_view_new"));
        if (make) return make;
        why = place + ": no web view in it";
    }
    wxLogWarning("The web view could not be loaded: %s", why.empty() ? wxString(kModuleName) + " not found" : why);
    return nullptr;
}

}  // namespace

namespace platform {

std::vector<wxString> WebViewModulePlaces() {
    std::vector<wxString> places;
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    places.push_back(wxFileName(exe.GetPath(), kModuleName).GetFullPath());
#ifdef WXQVO_MODULE_DIR
    const wxString built = wxFileName(wxString::FromUTF8(WXQVO_MODULE_DIR), kModuleName).GetFullPath();
    // A program run from its build folder has the same path twice, and the file would be tried
    // twice.
    if (built != places.front()) places.push_back(built);
#endif
    return places;
}

wxWindow* NewWebView(wxWindow* parent, const wxString& url, const wxString& name) {
    NewViewFunction make = LoadModule();
    return make ? make(parent, url, name) : nullptr;
}

}  // namespace platform
