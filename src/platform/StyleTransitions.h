// The toolkit theme's animated state changes (colour fades when the window
// gains or loses the focus, on hover, on press).
#pragma once

class wxWindow;

namespace platform {

// Turns the theme's transitions off for the native control `window` and
// everything inside it, made before or after (for a top-level window: all
// its controls). GTK's combo box, for one, asks for a new size on every
// frame of such a fade, and so re-lays out the whole top-level window about
// a dozen times each time the window is activated. Does nothing for a
// window without a native handle or where the toolkit's style functions are
// not found. The first call also turns off the toolkit's other animations
// for the whole program (the fading in and out of scroll bars, smooth
// scrolling): each of their frames repaints the window behind them, and a
// folder listed at start-up would keep the window redrawing for half a
// second.
void DisableStyleTransitions(wxWindow* window);

// True when `window` has been given the style of DisableStyleTransitions.
bool HasStyleTransitionsDisabled(wxWindow* window);

}  // namespace platform
