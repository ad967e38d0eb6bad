// The toolkit's web view, from a module loaded on first use, so that the
// web engine's libraries are not loaded by every start of the program.
#pragma once

#include <wx/string.h>

#include <vector>

class wxWindow;

namespace platform {

// Makes a web view (the toolkit's default engine) showing `url` as a child
// of `parent`, with the window name `name`. The first call loads the
// module that holds it. Null, with a log line saying why, when the module
// cannot be loaded or the engine makes no view.
wxWindow* NewWebView(wxWindow* parent, const wxString& url, const wxString& name);

// The files NewWebView tries for its module, in order: beside the
// executable, then in the folder the program was built in.
std::vector<wxString> WebViewModulePlaces();

}  // namespace platform
