#include "browser/MyScrolledImageComponent.h"

#include "browser/ImageViewMath.h"
#include "platform/MessageBox.h"

#include <wx/app.h>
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

// What a result on its way to the GUI thread finds the view by; the view
// forgets itself here when it ends.
struct MyScrolledImageComponent::Pending {
    MyScrolledImageComponent* view = nullptr;
};

MyScrolledImageComponent::~MyScrolledImageComponent() {
    if (m_pending) m_pending->view = nullptr;
    m_decoder.reset();  // waits for a decode in progress
}

void MyScrolledImageComponent::SetStatus(const wxString& text) {
    wxFrame* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    if (frame && frame->GetStatusBar()) frame->SetStatusText(text, 0);
}

bool MyScrolledImageComponent::LoadImageW(const wxString& path) {
    ClearImage();
    ImageDecodeRequest request;
    request.path = path;
    request.generation = m_generation;
    std::unique_ptr<ImageDecodeResult> r = ImageDecoder::Decode(request);
    if (!r->ok) {
        const wxString text = _("Error loading ") + path;
        wxQvMessageBox(text, _("Message"), wxOK);
        wxLogMessage("%s", text);
        return false;
    }
    ShowDecoded(*r);
    return true;
}

void MyScrolledImageComponent::RequestImage(const wxString& path, ImageFit fit,
                                            std::function<void(bool)> done) {
    if (!m_pending) {
        m_pending = std::make_shared<Pending>();
        m_pending->view = this;
    }
    if (!m_decoder) {
        std::shared_ptr<Pending> pending = m_pending;
        m_decoder = std::make_unique<ImageDecoder>([pending](std::unique_ptr<ImageDecodeResult> r) {
            // On the worker thread: only hand the result over. It is freed
            // with the call (also when the program ends before running it),
            // on whichever thread lets it go last: the view takes the image
            // it keeps out of it, so no picture data is shared by threads.
            std::shared_ptr<ImageDecodeResult> result(std::move(r));
            wxTheApp->CallAfter([pending, result] {
                if (pending->view) pending->view->ShowDecoded(*result);
            });
        });
    }
    ImageDecodeRequest request;
    request.path = path;
    request.generation = ++m_generation;
    request.fit = fit;
    request.viewSide = FitSide(fit);
    m_loading = true;
    m_done = std::move(done);
    m_decoder->Request(request);
}

void MyScrolledImageComponent::ShowDecoded(ImageDecodeResult& r) {
    if (r.request.generation != m_generation) return;  // overtaken or cleared
    m_loading = false;
    std::function<void(bool)> done = std::move(m_done);
    m_done = nullptr;
    if (!r.ok) {
        if (done) done(false);
        return;
    }
    m_image = r.image;
    r.image = wxImage();
    ++m_imageVersion;
    m_bLoaded = true;
    const ImageFit fit = r.request.fit;
    if (fit == ImageFit::None) {
        // Shown unscaled; the zoom is kept for the next rescale.
        m_bmpShown = wxBitmap(m_image);
        m_shownVersion = m_imageVersion;
        SetVirtualSize(m_bmpShown.GetWidth(), m_bmpShown.GetHeight());
    } else {
        m_dZoom = FitZoomNow(fit);
        const wxSize size = imageview::ScaledSize(m_image.GetWidth(), m_image.GetHeight(), m_dZoom);
        if (r.scaled.IsOk() && r.scaled.GetSize() == size) {
            // The worker's scale is the one the view needs now.
            m_bmpShown = wxBitmap(r.scaled);
            m_shownVersion = m_imageVersion;
            SetVirtualSize(m_bmpShown.GetWidth(), m_bmpShown.GetHeight());
        } else {
            RescaleImage();
        }
    }
    Refresh();
    if (done) done(true);
}

int MyScrolledImageComponent::FitSide(ImageFit fit) const {
    return fit == ImageFit::Height ? GetSize().y : GetClientSize().x;
}

double MyScrolledImageComponent::FitZoomNow(ImageFit fit) const {
    if (fit == ImageFit::None) return m_dZoom;
    return ImageDecoder::FitZoomOf(fit, FitSide(fit), m_image.GetWidth(), m_image.GetHeight());
}

void MyScrolledImageComponent::MakeShownBitmap(const wxSize& size) {
    if (m_bmpShown.IsOk() && m_shownVersion == m_imageVersion && m_bmpShown.GetSize() == size)
        return;  // one scale per fit or zoom step, however many events ask
    wxBusyCursor busy;
    SetStatus(_("Zooming ..."));
    m_bmpShown = wxBitmap(m_image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    m_shownVersion = m_imageVersion;
    SetStatus(wxEmptyString);
}

void MyScrolledImageComponent::RescaleImage() {
    if (m_bLoaded && m_image.IsOk() && m_image.GetWidth() != 0 && m_image.GetHeight() != 0) {
        const wxSize size = imageview::ScaledSize(m_image.GetWidth(), m_image.GetHeight(), m_dZoom);
        if (imageview::IsShowableSize(size))
            MakeShownBitmap(size);
        else
            m_bmpShown = wxBitmap();
    } else {
        // Nothing is painted without a loaded picture: no scale is made.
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
    m_bLoaded = false;
    m_bmpShown = wxBitmap();
    // A picture on its way is not shown any more.
    ++m_generation;
    m_loading = false;
    m_done = nullptr;
    if (m_decoder) m_decoder->CancelWaiting();
    SetVirtualSize(0, 0);
    Refresh();
}

bool MyScrolledImageComponent::TakeFitZoom(ImageFit fit) {
    const bool fits = m_image.IsOk() &&
                      (fit == ImageFit::Height ? m_image.GetHeight() : m_image.GetWidth()) != 0;
    m_dZoom = fits ? FitZoomNow(fit) : 1.0;
    return fits;
}

void MyScrolledImageComponent::FitToWidth() {
    if (!TakeFitZoom(ImageFit::Width)) return;
    RescaleImage();
    Refresh();
}

void MyScrolledImageComponent::FitToHeight() {
    if (!TakeFitZoom(ImageFit::Height)) return;
    RescaleImage();
    Refresh();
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

void MyScrolledImageComponent::Rotate(ImageRotation rotation, ImageFit fit) {
    m_image = RotateImage(m_image, rotation);
    ++m_imageVersion;
    if (fit != ImageFit::None) TakeFitZoom(fit);  // rescaled once, below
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
    if ((parent && !parent->IsShown()) || !m_bLoaded || !m_bmpShown.IsOk()) return;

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
