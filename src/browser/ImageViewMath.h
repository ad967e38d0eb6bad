// Arithmetic of the image view: zoom steps, fitting and the bounds of the
// shown size. Plain functions, so tests need no window.
#pragma once

#include <wx/gdicmn.h>

namespace imageview {

// One zoom step. Kept as a float on purpose: zooming multiplies by
// 1.2000000476837158 in double precision.
constexpr float kZoomStep = 1.2f;

// Bounds of each side of the shown (scaled) image, in pixels.
constexpr int kMinShownSide = 1;
constexpr int kMaxShownSide = 16384;

// The size an image of w x h pixels gets at `zoom`: each side is the integer
// part of side x zoom (double precision, truncated toward zero). Sides that
// would not fit an int come back as INT_MAX.
wxSize ScaledSize(int w, int h, double zoom);

// True when both sides of `size` lie within kMinShownSide..kMaxShownSide.
bool IsShowableSize(const wxSize& size);

// The zoom after one step in (`in` true: times the step, else divided by it)
// from `zoom` for an image of w x h, or `zoom` itself when the step would make
// a side of the shown image leave the bounds (a step beyond does nothing).
double StepZoom(int w, int h, double zoom, bool in);

// Zoom that fits `imageSide` into `viewSide` pixels: the quotient is taken
// in single precision and returned as double. Returns 1.0 when imageSide is
// not positive. The result is then pulled into the range that keeps the
// shown image within the bounds for an image of w x h (when such a range
// exists), so a fit never leaves the view empty.
double FitZoom(int viewSide, int imageSide, int w, int h);

}  // namespace imageview
