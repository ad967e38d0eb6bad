/*
 * Computes window sizes and positions from numbers alone and filters one layout string; it asks
 * the toolkit for no display and keeps nothing between calls, so callers pass the display
 * rectangles in. The scaling and clamping functions change their arguments in place.
 * FitStoredDialogGeometry builds on the clamps: it first bounds the stored values by the box
 * around all displays, then picks one display and fits the rectangle to that.
 */
#include "core/AppGeometry.h"

#include <algorithm>

namespace geometry {

namespace {
void ScaleOne(long* size, long display, long storedDisplay) {
    if (*size <= -1 || display >= storedDisplay || storedDisplay <= 0) return;
    // Widened before the product, since long may be 32 bits. A width of 1200 stored on a 1920
    // display becomes 1200 * 1280 / 1920 = 800 on a 1280 one.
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
    // Sharing any part with one display is enough to leave *pos untouched; an empty list counts as
    // lying on none.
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
    // Tested first, or an origin of 0 would turn the "keep" value into a real position.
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

wxRect FitStoredDialogGeometry(const StoredGeometry& stored, const wxRect& current,
                               const std::vector<wxRect>& displays) {
    if (displays.empty()) return current;
    wxRect area = displays.front();
    for (const wxRect& d : displays) area.Union(d);

    long x = stored.x, y = stored.y;
    // Must precede the replacement of -1 below, and the narrowing to int, which a huge stored
    // value would not survive.
    ClampStoredPosition(&x, &y, area);
    if (x == -1) x = current.x;
    if (y == -1) y = current.y;
    long w = stored.width > 0 ? stored.width : current.width;
    long h = stored.height > 0 ? stored.height : current.height;
    ClampStoredSize(&w, &h, area.GetSize());

    const wxRect wanted(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
    // The display it overlaps most; overlapping none, the one nearest to its corner.
    const wxRect* on = nullptr;
    long long best = 0;
    for (const wxRect& d : displays) {
        const wxRect common = d.Intersect(wanted);
        const long long shared = static_cast<long long>(common.width) * common.height;
        if (!common.IsEmpty() && shared > best) {
            best = shared;
            on = &d;
        }
    }
    // The box around all displays can contain gaps that belong to none, so a clamped position may
    // still overlap nothing. The squared distance to the corner then decides; the first display is
    // taken unconditionally, so `on` is never null afterwards.
    if (!on) {
        long long nearest = -1;
        for (const wxRect& d : displays) {
            const long long dx = std::max<long long>({0, d.x - x, x - d.GetRight()});
            const long long dy = std::max<long long>({0, d.y - y, y - d.GetBottom()});
            if (nearest < 0 || dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                on = &d;
            }
        }
    }
    ClampStoredSize(&w, &h, on->GetSize());
    // Needs the size already clamped to this display, so that the upper limit is not left of its
    // origin. GetRight() is the last column inside, hence the + 1: on a display from 0 to 1919, a
    // width of 800 at x = 1500 moves to 1120.
    x = std::max<long>(on->x, std::min<long>(x, on->GetRight() + 1 - w));
    y = std::max<long>(on->y, std::min<long>(y, on->GetBottom() + 1 - h));
    return wxRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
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
    // With clientWidth 1500, listNeed 600 and leftMin 200, right is 500, rest 1000 and left
    // min(500, 400) = 400. leftMin is applied last and wins over listNeed.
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
            // Takes the escaped character along, so an escaped "|" never reaches the test below.
            part << perspective[++i];
        } else if (c == '|') {
            if (!part.StartsWith("dock_size(")) out << part;
            part.clear();
        }
    }
    // The last part may have no closing "|". "a|dock_size(4,0,0)=200|b" gives "a|b".
    if (!part.StartsWith("dock_size(")) out << part;
    return out;
}

}  // namespace geometry
