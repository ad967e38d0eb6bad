#include "browser/ImageViewMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace imageview {

namespace {
int ScaleSide(int side, double zoom) {
    const double v = static_cast<double>(side) * zoom;
    if (!(v == v)) return 0;  // NaN
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}
}  // namespace

wxSize ScaledSize(int w, int h, double zoom) {
    return wxSize(ScaleSide(w, zoom), ScaleSide(h, zoom));
}

bool IsShowableSize(const wxSize& size) {
    return size.x >= kMinShownSide && size.x <= kMaxShownSide && size.y >= kMinShownSide &&
           size.y <= kMaxShownSide;
}

double StepZoom(int w, int h, double zoom, bool in) {
    const double step = static_cast<double>(kZoomStep);
    const double next = in ? zoom * step : zoom / step;
    if (w <= 0 || h <= 0) return zoom;
    if (!IsShowableSize(ScaledSize(w, h, next))) return zoom;
    return next;
}

double FitZoom(int viewSide, int imageSide, int w, int h) {
    if (imageSide <= 0) return 1.0;
    double zoom = static_cast<double>(static_cast<float>(viewSide) / static_cast<float>(imageSide));
    if (w <= 0 || h <= 0 || IsShowableSize(ScaledSize(w, h, zoom))) return zoom;
    // Smallest zoom that keeps both sides at least one pixel, largest that
    // keeps both at most the maximum; nudge inward so truncation lands inside.
    const double lo = std::max(1.0 / w, 1.0 / h) * (1.0 + 1e-12);
    const double hi = std::min(static_cast<double>(kMaxShownSide) / w,
                               static_cast<double>(kMaxShownSide) / h);
    if (lo > hi) return zoom;  // no zoom can show this image
    if (zoom < lo) zoom = lo;
    if (zoom > hi) zoom = hi;
    return zoom;
}

}  // namespace imageview
