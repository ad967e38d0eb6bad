/*
 * Runs image loading and scaling on a worker thread with a single waiting slot. Request fills the
 * slot and wakes the thread; Run copies the slot out, calls Decode without the lock and passes the
 * result to the callback, unless a newer request or the stop flag has come up meanwhile. m_mutex
 * guards the slot and both flags.
 */
#include "browser/ImageDecoder.h"

#include "browser/ImageViewMath.h"

#include <wx/log.h>

#include <sys/stat.h>

// m_thread is declared last in the class, so the mutex, the flags and the callback exist before
// Run starts using them.
ImageDecoder::ImageDecoder(std::function<void(std::unique_ptr<ImageDecodeResult>)> deliver)
    : m_deliver(std::move(deliver)), m_thread([this] { Run(); }) {}

ImageDecoder::~ImageDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_hasRequest = false;
    }
    m_wake.notify_one();
    // A callback already running is waited for too, so it must not itself wait for the destroying
    // thread.
    m_thread.join();
}

void ImageDecoder::Request(const ImageDecodeRequest& request) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = request;
        // A deep copy: wxString shares nothing, but be plain about it.
        m_waiting.path = wxString(request.path.wc_str());
        m_hasRequest = true;
    }
    m_wake.notify_one();
}

void ImageDecoder::CancelWaiting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the slot is emptied: a decode in progress goes on and can still be delivered.
    m_hasRequest = false;
}

std::unique_ptr<ImageDecodeResult> ImageDecoder::Decode(const ImageDecodeRequest& request) {
    auto r = std::make_unique<ImageDecodeResult>();
    r->request = request;
    r->request.path = wxString(request.path.wc_str());  // owned by the result alone
    // A FIFO or a device would block the open for good.
    struct stat st;
    const wxCharBuffer name = request.path.fn_str();
    if (!name.data() || stat(name.data(), &st) != 0 || !S_ISREG(st.st_mode)) return r;
    {
        wxLogNull quiet;  // this thread's decoder messages; the caller reports failure
        r->ok = r->image.LoadFile(request.path, wxBITMAP_TYPE_ANY) && r->image.IsOk();
    }
    if (!r->ok) {
        r->image = wxImage();
        return r;
    }
    const int w = r->image.GetWidth(), h = r->image.GetHeight();
    if (request.fit != ImageFit::None && w > 0 && h > 0) {
        const double zoom = FitZoomOf(request.fit, request.viewSide, w, h);
        const wxSize size = imageview::ScaledSize(w, h, zoom);
        // A size that cannot be shown leaves scaled empty while ok stays true.
        if (imageview::IsShowableSize(size)) r->scaled = r->image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    }
    return r;
}

double ImageDecoder::FitZoomOf(ImageFit fit, int viewSide, int w, int h) {
    return imageview::FitZoom(viewSide, fit == ImageFit::Height ? h : w, w, h);
}

void ImageDecoder::Run() {
    for (;;) {
        ImageDecodeRequest request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate also catches a request made during a decode, when nothing was waiting
            // for the notify.
            m_wake.wait(lock, [this] { return m_stop || m_hasRequest; });
            if (m_stop) return;
            request = m_waiting;
            request.path = wxString(m_waiting.path.wc_str());
            m_hasRequest = false;
        }
        std::unique_ptr<ImageDecodeResult> r = Decode(request);
        {
            // A newer request makes this result useless: skip delivering it.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) return;
            // The flag stays set, so the next wait returns at once. With B and C requested while A
            // decodes, C replaces B, A's result is dropped here and C is decoded next.
            if (m_hasRequest) continue;
        }
        m_deliver(std::move(r));
    }
}
