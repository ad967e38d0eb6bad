// Fitting the stored main-window geometry to the displays of this run.
#pragma once

#include <wx/gdicmn.h>

#include <vector>

namespace geometry {

// Scales a stored size to a smaller display: when displayW < storedDisplayW,
// *w := *w * displayW / storedDisplayW (integer, multiplication first), and
// the same for the height. A stored size of -1 or less (the best size) is
// not scaled, and a scaled size is never less than 1.
void ScaleStoredSize(long* w, long* h, long displayW, long displayH, long storedDisplayW,
                     long storedDisplayH);

// When `frame` lies on none of `displays`, sets *pos to (10, 10) and
// returns true; otherwise returns false.
bool PlaceOnSomeDisplay(const wxRect& frame, const std::vector<wxRect>& displays, wxPoint* pos);

}  // namespace geometry
