/*
 * Takes the manager's render event ahead of the stock handler and, during a paint, draws the
 * docking parts that touch the update region. OnClippedRender either skips the event, which hands
 * the whole drawing to wxAuiManager, or draws through m_art itself and leaves the event unskipped,
 * so nothing is drawn twice. It reads the base class's m_uiParts and changes none of them.
 */
#include "mainframe/ClippedAuiManager.h"

#include <wx/aui/dockart.h>
#include <wx/dc.h>
#include <wx/region.h>

ClippedAuiManager::ClippedAuiManager(wxWindow* managedWindow, unsigned int flags)
    : wxAuiManager(managedWindow, flags) {
    // Handlers added with Bind run before the static event table, so this one can replace the
    // stock drawing.
    Bind(wxEVT_AUI_RENDER, &ClippedAuiManager::OnClippedRender, this);
}

void ClippedAuiManager::OnClippedRender(wxAuiManagerEvent& event) {
    // The update region is set only while the window handles a paint.
    const wxRegion area = m_frame ? m_frame->GetUpdateRegion() : wxRegion();
    if (area.IsEmpty()) {
        event.Skip();  // the stock drawing of every part
        return;
    }
    if (wxPendingDelete.Member(m_frame)) return;
    wxDC* dc = event.GetDC();
    if (!dc || !m_art) return;
    // The parts the stock drawing draws, in its order, less those outside.
    for (size_t i = 0; i < m_uiParts.GetCount(); ++i) {
        wxAuiDockUIPart& part = m_uiParts.Item(i);
        // Parts without a sizer item pass this test.
        if (part.sizer_item && ((!part.sizer_item->IsWindow() && !part.sizer_item->IsSpacer() &&
                                 !part.sizer_item->IsSizer()) ||
                                !part.sizer_item->IsShown() || part.rect.IsEmpty()))
            continue;
        // An overlapping part is drawn whole: with x 0 to 99 being painted, a caption from 90 to
        // 150 is kept.
        if (area.Contains(part.rect) == wxOutRegion) continue;
        switch (part.type) {
            case wxAuiDockUIPart::typeDockSizer:
            case wxAuiDockUIPart::typePaneSizer:
                m_art->DrawSash(*dc, m_frame, part.orientation, part.rect);
                break;
            case wxAuiDockUIPart::typeBackground:
                m_art->DrawBackground(*dc, m_frame, part.orientation, part.rect);
                break;
            case wxAuiDockUIPart::typeCaption:
                m_art->DrawCaption(*dc, m_frame, part.pane->caption, part.rect, *part.pane);
                break;
            case wxAuiDockUIPart::typeGripper:
                m_art->DrawGripper(*dc, m_frame, part.rect, *part.pane);
                break;
            case wxAuiDockUIPart::typePaneBorder:
                m_art->DrawBorder(*dc, m_frame, part.rect, *part.pane);
                break;
            case wxAuiDockUIPart::typePaneButton:
                m_art->DrawPaneButton(*dc, m_frame, part.button, wxAUI_BUTTON_STATE_NORMAL, part.rect,
                                      *part.pane);
                break;
        }
    }
}
