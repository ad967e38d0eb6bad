/*
 * Turns the toolkit's immediate drawing of a field into a mere Refresh while m_drawLater is set
 * around SetStatusText.
 */
#include "mainframe/FrameStatusBar.h"

void FrameStatusBar::SetStatusTextWithNextRedraw(const wxString& text, int field) {
    m_drawLater = true;
    SetStatusText(text, field);
    m_drawLater = false;
}

void FrameStatusBar::DoUpdateStatusText(int field) {
    if (!m_drawLater) {
        wxStatusBar::DoUpdateStatusText(field);
        return;
    }
    wxRect rect;
    if (GetFieldRect(field, rect)) Refresh(true, &rect);
}
