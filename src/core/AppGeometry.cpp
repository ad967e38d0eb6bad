#include "core/AppGeometry.h"

namespace geometry {

namespace {
void ScaleOne(long* size, long display, long storedDisplay) {
    if (*size <= -1 || display >= storedDisplay || storedDisplay <= 0) return;
    const long long scaled = static_cast<long long>(*size) * display / storedDisplay;
    *size = scaled < 1 ? 1 : static_cast<long>(scaled);
}
}  // namespace

void ScaleStoredSize(long* w, long* h, long displayW, long displayH, long storedDisplayW,
                     long storedDisplayH) {
    ScaleOne(w, displayW, storedDisplayW);
    ScaleOne(h, displayH, storedDisplayH);
}

bool PlaceOnSomeDisplay(const wxRect& frame, const std::vector<wxRect>& displays, wxPoint* pos) {
    for (const wxRect& d : displays)
        if (d.Intersects(frame)) return false;
    *pos = wxPoint(10, 10);
    return true;
}

}  // namespace geometry
