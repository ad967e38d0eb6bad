// The main frame's side of the image view: showing a file, the six image
// tools and the view's size changes.
#include "browser/MyScrolledImageComponent.h"
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

void MyFrame::DisplayImage(const wxString& path) { ShowImageFile(path, ImageFit::None); }

void MyFrame::ShowImageFile(const wxString& path, ImageFit fit) {
    const wxString ext = wxFileName(path).GetExt().Lower();
    if (ext == "pdf" || ext == "webp" || ext == "mie") {
        // Opened for their metadata only.
        m_bImageOpen = true;
        return;
    }
    if (path.empty()) {
        Layout();
        return;
    }
    // Decoded (once) and fitted away from the GUI thread, so the metadata
    // query does not wait for it; the picture is shown when it is ready,
    // unless the image was closed or another one asked for meanwhile.
    m_imageComponent->RequestImage(path, fit, [this, path](bool shown) {
        if (!shown) {
            wxLogMessage(_("Couldn't load image from '%s'."), path);
            return;
        }
        m_imageComponent->SetScrollRate(1, 1);
        m_imageComponent->Refresh();
        m_bImageOpen = true;
        Layout();
    });
}

void MyFrame::OnImageZoomIn(wxCommandEvent& event) {
    // One body for both tools, told apart by the id.
    if (event.GetId() == ID_ZOOM_IN)
        m_imageComponent->ZoomStep(true);
    else if (event.GetId() == ID_ZOOM_OUT)
        m_imageComponent->ZoomStep(false);
    m_imageComponent->Refresh();
}

void MyFrame::OnImageZoomOut(wxCommandEvent& event) { OnImageZoomIn(event); }

void MyFrame::OnImageFitVertical(wxCommandEvent& event) {
    if (event.IsChecked()) {
        m_toolBarImage->ToggleTool(ID_FIT_HORIZONTAL, false);
        m_toolBarImage->Refresh();
        m_bFitVertical = true;
        m_bFitHorizontal = false;
        g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = true;
        g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = false;
        if (m_bImageOpen) {
            m_imageComponent->FitToHeight();
            m_imageComponent->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_NEVER);
        }
    }
    event.Skip();
}

void MyFrame::OnImageFitHorizontal(wxCommandEvent& event) {
    if (event.IsChecked()) {
        m_toolBarImage->ToggleTool(ID_FIT_VERTICAL, false);
        m_toolBarImage->Refresh();
        m_bFitVertical = false;
        m_bFitHorizontal = true;
        g_iniPrefs.data[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal = true;
        g_iniPrefs.data[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal = false;
        if (m_bImageOpen) {
            m_imageComponent->FitToWidth();
            m_imageComponent->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_DEFAULT);
        }
    }
    event.Skip();
}

ImageFit MyFrame::PressedFit() const {
    const IniPrefItem* p = g_iniPrefs.data;
    if (p[IE_IMAGE_FIT_VERTICAL].dataCurrent.bVal) return ImageFit::Height;
    if (p[IE_IMAGE_FIT_HORIZONTAL].dataCurrent.bVal) return ImageFit::Width;
    return ImageFit::None;
}

bool MyFrame::ApplyPressedFit() {
    switch (PressedFit()) {
        case ImageFit::Height: m_imageComponent->FitToHeight(); return true;
        case ImageFit::Width: m_imageComponent->FitToWidth(); return true;
        case ImageFit::None: break;
    }
    return false;
}

void MyFrame::OnImageRotateRight(wxCommandEvent&) { m_imageComponent->Rotate(IMAGE_ROTATE_CW, PressedFit()); }

void MyFrame::OnImageRotateLeft(wxCommandEvent&) { m_imageComponent->Rotate(IMAGE_ROTATE_CCW, PressedFit()); }

void MyFrame::OnImageWindowSize(wxSizeEvent&) {
    // Every resize refits with the fit tool that is pressed (to the height
    // when none is); the scrolled panel still adjusts its scroll bars after
    // this handler.
    if (m_imageComponent->GetImage().IsOk() && m_imageComponent->GetImage().GetWidth() != 0 &&
        !ApplyPressedFit())
        m_imageComponent->FitToHeight();
    m_imageComponent->Refresh();
}
