// The image view of the main window: a scrolled panel that shows one image
// scaled by a zoom factor, fitted to its width or height and rotated in
// quarter turns. Rotation and zoom change only what is shown; the file is
// never touched.
#pragma once

#include "browser/ImageDecoder.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

// The turns RotateImage knows.
enum ImageRotation {
    IMAGE_ROTATE_NONE = 0,  // a copy
    IMAGE_ROTATE_CW = 1,    // a quarter turn clockwise
    IMAGE_ROTATE_CCW = 2,   // a quarter turn counter-clockwise
    IMAGE_ROTATE_HALF = 3   // two quarter turns
};

class MyScrolledImageComponent : public wxScrolledWindow {
public:
    // Creates the view as a child of `parent` with the id `id`, the default
    // position and size, both scroll bars and the window name "panel"; the
    // position, size and style arguments are accepted for the form's sake and
    // not used. Starts empty with zoom 1.0. Never fails.
    MyScrolledImageComponent(wxWindow* parent, wxWindowID id,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize,
                             long style = wxHSCROLL | wxVSCROLL);
    ~MyScrolledImageComponent() override;

    // Loads a file (type detected by the toolkit) and shows it unscaled; the
    // zoom factor is kept for the next rescale. On failure shows the box
    // "Error loading <path>" (caption "Message"), logs it, leaves the view
    // empty and returns false.
    bool LoadImageW(const wxString& path);

    // Starts loading a file in the background and returns at once; the
    // picture replaces the shown one when it is decoded, fitted as `fit`
    // says (the fit is applied then, to the view's size then), unless a later
    // request, ClearImage or the view's end came first. What was shown stays
    // until then, and stays when the file cannot be decoded. `done` runs on
    // the GUI thread after a request that was not overtaken, with whether
    // the picture is now shown.
    void RequestImage(const wxString& path, ImageFit fit, std::function<void(bool shown)> done);
    // True from RequestImage until its picture is shown or given up.
    bool IsLoading() const { return m_loading; }

    // Makes the shown bitmap from the image and the zoom factor and sets the
    // virtual size to it. Empty image, or a size that cannot be shown: the
    // shown bitmap is emptied.
    void RescaleImage();

    // Empties both bitmaps (the image stays) and repaints: nothing is shown.
    // A picture still loading is not shown.
    void ClearImage();

    // Set the zoom so that the image fits the client width / the window
    // height, then rescale and repaint. Without an image: zoom 1.0.
    void FitToWidth();
    void FitToHeight();

    // One zoom step in or out, then rescale and repaint. A step that would
    // take a side of the shown image outside 1..16384 pixels does nothing.
    // Returns whether the zoom changed.
    bool ZoomStep(bool in);

    // Replaces the image by its rotation, rescales (once) with the kept zoom
    // or, when `fit` names one, with the zoom of that fit, and repaints.
    void Rotate(ImageRotation rotation, ImageFit fit = ImageFit::None);

    // The rotated copy of `image`; an unknown value asserts "Bad rotation
    // enum" and returns an empty image. Does not change the view.
    static wxImage RotateImage(wxImage image, ImageRotation rotation);

    double GetZoom() const { return m_dZoom; }
    void SetZoom(double zoom) { m_dZoom = zoom; }
    const wxImage& GetImage() const { return m_image; }
    const wxBitmap& GetShownBitmap() const { return m_bmpShown; }
    // True while a picture is loaded (painting happens only then).
    bool HasLoadedImage() const { return m_bLoaded; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void SetStatus(const wxString& text);
    // The side of the view a fit fills: the height of the whole view for
    // ImageFit::Height, the width inside its scroll bars otherwise.
    int FitSide(ImageFit fit) const;
    // The zoom a fit gives for the image now held, at the view's size now.
    double FitZoomNow(ImageFit fit) const;
    // Makes the zoom the one of `fit` (Height or Width) and returns true;
    // without an image, or with one of no height or width to fit, makes it
    // 1 and returns false. Nothing is rescaled.
    bool TakeFitZoom(ImageFit fit);
    // Shows a decoded result (GUI thread) when it answers the latest request.
    void ShowDecoded(ImageDecodeResult& result);
    // Scales m_image to `size` into m_bmpShown, unless that is shown already.
    void MakeShownBitmap(const wxSize& size);

    wxBitmap m_bmpShown;   // the image scaled by the zoom factor: what is painted
    wxImage m_image;       // the image as loaded and rotated since
    // A picture is loaded (painting happens only then). The unscaled bitmap
    // itself is not kept: it would be a second full copy of the image.
    bool m_bLoaded = false;
    double m_dZoom = 1.0;
    // What m_bmpShown was made from: the image's version and the size.
    unsigned long m_imageVersion = 0, m_shownVersion = 0;

    // Background loading: requests are numbered; only the latest counts.
    struct Pending;
    std::shared_ptr<Pending> m_pending;  // shared with results on their way
    unsigned long m_generation = 0;
    bool m_loading = false;
    std::function<void(bool)> m_done;
    std::unique_ptr<ImageDecoder> m_decoder;

    wxDECLARE_EVENT_TABLE();
};
