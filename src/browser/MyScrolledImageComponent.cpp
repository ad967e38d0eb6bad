#include "browser/MyScrolledImageComponent.h"

#include "browser/ImageViewMath.h"
#include "platform/MessageBox.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(MyScrolledImageComponent, wxScrolledWindow)
    EVT_PAINT(MyScrolledImageComponent::OnPaint)
wxEND_EVENT_TABLE()

MyScrolledImageComponent::MyScrolledImageComponent(wxWindow* parent, wxWindowID id,
                                                   const wxPoint&, const wxSize&, long)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL,
                       "panel") {
    // The buffered paint handler fills the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_MOTION, &MyScrolledImageComponent::OnMouseMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &MyScrolledImageComponent::OnMouseWheel, this);
}

MyScrolledImageComponent::~MyScrolledImageComponent() = default;

void MyScrolledImageComponent::SetStatus(const wxString& text) {
    wxFrame* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    if (frame && frame->GetStatusBar()) frame->SetStatusText(text, 0);
}

bool MyScrolledImageComponent::LoadImageW(const wxString& path) {
    m_bmpLoaded = wxBitmap();
    m_bmpShown = wxBitmap();
    SetVirtualSize(0, 0);
    Refresh();

    bool ok;
    {
        wxLogNull quiet;  // the toolkit's own decoder messages would pop boxes
        ok = m_image.LoadFile(path, wxBITMAP_TYPE_ANY) && m_image.IsOk();
    }
    if (ok) {
        m_bmpLoaded = wxBitmap(m_image);
        ok = m_bmpLoaded.IsOk();
    }
    if (!ok) {
        m_bmpLoaded = wxBitmap();
        const wxString text = _("Error loading ") + path;
        wxQvMessageBox(text, _("Message"), wxOK);
        wxLogMessage("%s", text);
        return false;
    }
    m_bmpShown = m_bmpLoaded;
    SetVirtualSize(m_bmpShown.GetWidth(), m_bmpShown.GetHeight());
    Refresh();
    return true;
}

void MyScrolledImageComponent::RescaleImage() {
    if (m_image.IsOk() && m_image.GetWidth() != 0 && m_image.GetHeight() != 0) {
        wxBusyCursor busy;
        SetStatus(_("Zooming ..."));
        const wxSize size = imageview::ScaledSize(m_image.GetWidth(), m_image.GetHeight(), m_dZoom);
        if (imageview::IsShowableSize(size))
            m_bmpShown = wxBitmap(m_image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
        else
            m_bmpShown = wxBitmap();
        SetStatus(wxEmptyString);
    } else {
        m_bmpShown = wxBitmap();
    }
    // The scroll bars follow the scaled image; done here rather than while
    // painting, where changing the virtual size would paint again.
    if (m_bmpShown.IsOk())
        SetVirtualSize(m_bmpShown.GetWidth(), m_bmpShown.GetHeight());
    else
        SetVirtualSize(0, 0);
}

void MyScrolledImageComponent::ClearImage() {
    m_bmpLoaded = wxBitmap();
    m_bmpShown = wxBitmap();
    SetVirtualSize(0, 0);
    Refresh();
}

void MyScrolledImageComponent::FitToWidth() {
    if (m_image.IsOk() && m_image.GetWidth() != 0) {
        m_dZoom = imageview::FitZoom(GetClientSize().x, m_image.GetWidth(), m_image.GetWidth(),
                                     m_image.GetHeight());
        RescaleImage();
        Refresh();
    } else {
        m_dZoom = 1.0;
    }
}

void MyScrolledImageComponent::FitToHeight() {
    if (m_image.IsOk() && m_image.GetHeight() != 0) {
        m_dZoom = imageview::FitZoom(GetSize().y, m_image.GetHeight(), m_image.GetWidth(),
                                     m_image.GetHeight());
        RescaleImage();
        Refresh();
    } else {
        m_dZoom = 1.0;
    }
}

bool MyScrolledImageComponent::ZoomStep(bool in) {
    const double before = m_dZoom;
    if (m_image.IsOk())
        m_dZoom = imageview::StepZoom(m_image.GetWidth(), m_image.GetHeight(), m_dZoom, in);
    const bool changed = m_dZoom != before;
    if (changed) RescaleImage();
    Refresh();
    return changed;
}

void MyScrolledImageComponent::Rotate(ImageRotation rotation) {
    m_image = RotateImage(m_image, rotation);
    RescaleImage();
    Refresh();
}

wxImage MyScrolledImageComponent::RotateImage(wxImage image, ImageRotation rotation) {
    if (!image.IsOk()) return wxImage();
    switch (rotation) {
        case IMAGE_ROTATE_NONE: return image.Copy();
        case IMAGE_ROTATE_CW: return image.Rotate90(true);
        case IMAGE_ROTATE_CCW: return image.Rotate90(false);
        case IMAGE_ROTATE_HALF: return image.Rotate180();
    }
    wxFAIL_MSG(_("Bad rotation enum"));
    return wxImage();
}

void MyScrolledImageComponent::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    wxWindow* parent = GetParent();
    if ((parent && !parent->IsShown()) || !m_bmpLoaded.IsOk() || !m_bmpShown.IsOk()) return;

    const wxRect box = GetUpdateRegion().GetBox();
    const wxPoint src = CalcUnscrolledPosition(box.GetTopLeft());
    const int w = std::min(box.width, m_bmpShown.GetWidth() - src.x);
    const int h = std::min(box.height, m_bmpShown.GetHeight() - src.y);
    if (w <= 0 || h <= 0 || src.x < 0 || src.y < 0) return;

    wxMemoryDC mem;
    mem.SelectObjectAsSource(m_bmpShown);
    dc.Blit(box.x, box.y, w, h, &mem, src.x, src.y, wxCOPY, true);
    mem.SelectObject(wxNullBitmap);
}

void MyScrolledImageComponent::OnMouseMotion(wxMouseEvent& event) { event.Skip(); }

void MyScrolledImageComponent::OnMouseWheel(wxMouseEvent& event) { event.Skip(); }
