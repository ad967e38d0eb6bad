#include "metadata/MetaGridManager.h"

#include <wx/stattext.h>

MetaGridManager::MetaGridManager(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxPropertyGridManager(parent, id, pos, size, style, name) {
    if (!HasFlag(wxPG_DESCRIPTION)) return;
    // The texts are made on the first resize otherwise; make them now, so
    // that they have their attributes before any wrap.
    RecreateControls();
    // The box is painted in the manager's background, which the texts, with
    // no background of their own, showed through.
    const wxColour background = GetBackgroundColour();
    for (wxStaticText* text : {m_pTxtHelpCaption, m_pTxtHelpContent}) {
        if (!text) continue;
        text->SetFont(text->GetFont());
        text->SetForegroundColour(text->GetForegroundColour());
        text->SetBackgroundColour(background);
    }
}
