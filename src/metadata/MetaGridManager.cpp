#include "metadata/MetaGridManager.h"

#include <wx/stattext.h>

namespace {
// A description text. The manager lays its texts out 6 pixels narrower than
// itself, and at its first layout (or when squeezed below 6 pixels) that
// width is below zero, which the toolkit refuses with a warning each time;
// such a text is given no width instead, and nothing shows at that size.
class DescriptionText : public wxStaticText {
public:
    explicit DescriptionText(wxWindow* parent)
        : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxALIGN_LEFT | wxST_NO_AUTORESIZE) {
        SetCursor(*wxSTANDARD_CURSOR);
    }

protected:
    void DoSetSize(int x, int y, int width, int height, int flags) override {
        wxStaticText::DoSetSize(x, y, width < wxDefaultCoord ? 0 : width, height < wxDefaultCoord ? 0 : height,
                                flags);
    }
};
}  // namespace

MetaGridManager::MetaGridManager(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : wxPropertyGridManager(parent, id, pos, size, style, name) {
    if (!HasFlag(wxPG_DESCRIPTION)) return;
    // The texts are made on the first resize otherwise, as the manager's
    // own: made here, as the manager would, so that they have their
    // attributes before any wrap.
    m_pTxtHelpCaption = new DescriptionText(this);
    m_pTxtHelpCaption->SetFont(m_pPropGrid->GetCaptionFont());
    m_pTxtHelpContent = new DescriptionText(this);
    RecreateControls();
    // The box is painted in the manager's background, which the texts, with
    // no background of their own, showed through.
    const wxColour background = GetBackgroundColour();
    for (wxStaticText* text : {m_pTxtHelpCaption, m_pTxtHelpContent}) {
        text->SetFont(text->GetFont());
        text->SetForegroundColour(text->GetForegroundColour());
        text->SetBackgroundColour(background);
    }
}

void MetaGridManager::Refresh(bool eraseBackground, const wxRect* rect) {
    if (rect && (rect->width <= 0 || rect->height <= 0)) return;
    wxPropertyGridManager::Refresh(eraseBackground, rect);
}
