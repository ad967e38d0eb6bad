// GTK and GLib functions, looked up at run time.
#pragma once

#include <dlfcn.h>

namespace platform {

// Sets `f` to the function `name` of the libraries the program has loaded
// (the toolkit's GTK, GIO and GLib among them), or to null when there is
// none. The program is built against the toolkit, not against GTK's
// headers: the few GTK calls it needs are looked up this way.
template <typename F>
void FindToolkitFunction(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace platform
