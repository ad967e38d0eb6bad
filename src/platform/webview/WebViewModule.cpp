// The loadable module that holds the toolkit's web view. The program itself
// is not linked with the web-view library, whose engine brings about a
// hundred more libraries into every start; it loads this module when a web
// view is first wanted (platform/WebViewLoader.cpp).
#include <wx/webview.h>

extern "C" __attribute__((visibility("default"))) wxWindow* wxqvo_web_view_new(wxWindow* parent,
                                                                               const wxString& url,
                                                                               const wxString& name) {
    // The toolkit's default engine; null when it cannot make one.
    return wxWebView::New(parent, wxID_ANY, url, wxDefaultPosition, wxDefaultSize, wxWebViewBackendDefault, 0,
                          name);
}
