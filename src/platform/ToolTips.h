// The program-wide tooltip switch. The toolkit's own switch acts through a
// GTK setting that GTK 3 ignores, so every window would go on showing its
// tooltips: here the switch also reaches each GTK widget.
#pragma once

namespace platform {

// Switches tooltips on or off for every window of the program, those that
// exist and those made later: while off, no widget shows a tooltip, also
// one set after it was shown. Switching back on lets every widget that has
// a tooltip text show it again.
void EnableToolTips(bool on);

// Whether tooltips are on (true until EnableToolTips(false)).
bool ToolTipsEnabled();

}  // namespace platform
