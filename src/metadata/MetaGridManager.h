// The property grid manager of the metadata pages.
#pragma once

#include <wx/propgrid/manager.h>

// A property grid manager with a description box, whose two texts carry
// their font and colours as their own attributes. The grid re-wraps them at
// each resize, and every wrap measures through a device context that asks
// the text for its font and colours; without own attributes each of those
// asks the theme, walking up every parent for a background (about half a
// millisecond a resize). The attributes set are the ones the theme gives,
// so the box looks as before. No size makes the toolkit or the drawing
// library warn: the texts never take a width below zero, and an area with
// nothing in it is never refreshed.
class MetaGridManager : public wxPropertyGridManager {
public:
    MetaGridManager(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style, const wxString& name);

    // The description box's caption and content texts (null without
    // wxPG_DESCRIPTION).
    wxStaticText* DescriptionCaption() const { return m_pTxtHelpCaption; }
    wxStaticText* DescriptionContent() const { return m_pTxtHelpContent; }

    // As the manager's, but a rectangle with nothing in it (which the
    // manager asks for when squeezed below its description box) is not
    // passed on: the drawing library complains about each one.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
};
