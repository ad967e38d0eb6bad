// Fitting the stored main-window geometry to the displays of this run.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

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

// Clamps a stored size to the display: a width or height above the
// display's becomes the display's (sizes of 0 or less, the best size, are
// left as they are).
void ClampStoredSize(long* w, long* h, const wxSize& display);

// Clamps a stored position into `area` (the box around every display): a
// value beyond its far edge or before its origin becomes that edge or the
// origin; -1 ("keep the current position") is left. Every value then fits
// the toolkit's coordinates.
void ClampStoredPosition(long* x, long* y, const wxRect& area);

// A dialog's stored geometry; -1 keeps what the dialog has (so does any
// width or height of 0 or less).
struct StoredGeometry {
    long x = -1;
    long y = -1;
    long width = -1;
    long height = -1;
};

// Where a dialog with the rectangle `current` goes for the stored geometry,
// the stored values being checked as the main window's are: the position is
// clamped into the area around all `displays`, the size to the display the
// dialog then overlaps most (overlapping none, the one nearest to its top
// left corner), and the dialog is moved
// as far as needed to lie whole on that display. Without displays, `current`.
wxRect FitStoredDialogGeometry(const StoredGeometry& stored, const wxRect& current,
                               const std::vector<wxRect>& displays);

// The frame's place on a start without stored geometry: four fifths of the
// display in each direction, centred on it.
wxRect FirstStartRect(const wxRect& display);

// Widths of the side docks of the built layout for a frame whose client
// area is `clientWidth` wide: the metadata pane (right) gets a third, the
// folder tree and image (left) half of the rest, but never so much that the
// file list in the centre gets less than `listNeed`, and never below
// `leftMin`.
struct SideWidths {
    int left;
    int right;
};
SideWidths BuiltLayoutWidths(int clientWidth, int listNeed, int leftMin);

// A layout text of the docking manager without its "dock_size(...)=N"
// entries: loaded, it sizes every dock from its panes' best sizes again.
wxString WithoutDockSizes(const wxString& perspective);

}  // namespace geometry
