// The main window's status bar. A new text is drawn at once, which is what
// a user needs before a long operation; a text set "with the next redraw"
// is drawn when the window is drawn anyway, instead of drawing everything
// that is waiting to be drawn at that moment (the toolkit's immediate
// update draws the whole window, not the one field).
#pragma once

#include <wx/statusbr.h>

class FrameStatusBar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;

    // Sets the text of `field` and only marks the field to be drawn.
    void SetStatusTextWithNextRedraw(const wxString& text, int field = 0);

protected:
    void DoUpdateStatusText(int field) override;

private:
    bool m_drawLater = false;
};
