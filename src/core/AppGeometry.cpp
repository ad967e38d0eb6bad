#include "core/AppGeometry.h"

#include <algorithm>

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

namespace {
void ClampSize(long* size, long display) {
    if (*size > display) *size = display;
}
void ClampPosition(long* pos, long origin, long extent) {
    if (*pos == -1) return;
    if (*pos < origin) *pos = origin;
    if (*pos > origin + extent) *pos = origin + extent;
}
}  // namespace

void ClampStoredSize(long* w, long* h, const wxSize& display) {
    ClampSize(w, display.x);
    ClampSize(h, display.y);
}

void ClampStoredPosition(long* x, long* y, const wxRect& area) {
    ClampPosition(x, area.x, area.width);
    ClampPosition(y, area.y, area.height);
}

wxRect FirstStartRect(const wxRect& display) {
    const int w = display.width * 4 / 5;
    const int h = display.height * 4 / 5;
    return wxRect(display.x + (display.width - w) / 2, display.y + (display.height - h) / 2, w, h);
}

SideWidths BuiltLayoutWidths(int clientWidth, int listNeed, int leftMin) {
    SideWidths s;
    s.right = clientWidth / 3;
    const int rest = clientWidth - s.right;
    s.left = std::max(leftMin, std::min(rest / 2, rest - listNeed));
    return s;
}

wxString WithoutDockSizes(const wxString& perspective) {
    // Parts end at a "|" that is not escaped by a backslash (captions may hold one).
    wxString out, part;
    for (size_t i = 0; i < perspective.length(); ++i) {
        const wxUniChar c = perspective[i];
        part << c;
        if (c == '\\' && i + 1 < perspective.length()) {
            part << perspective[++i];
        } else if (c == '|') {
            if (!part.StartsWith("dock_size(")) out << part;
            part.clear();
        }
    }
    if (!part.StartsWith("dock_size(")) out << part;
    return out;
}

}  // namespace geometry
