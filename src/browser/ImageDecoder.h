// Decoding images away from the GUI thread: one worker thread that decodes
// the latest requested file (a request that arrives while another is being
// decoded replaces any request still waiting, so a run of quick selections
// decodes only the first and the last) and, when asked, scales it to the
// size a fit gives. Holds no window; results go to a callback.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// How the decoded image is fitted: not at all (shown as decoded), to a
// height or to a width of `viewSide` pixels.
enum class ImageFit { None, Height, Width };

struct ImageDecodeRequest {
    wxString path;
    unsigned long generation = 0;  // the caller's number for this request
    ImageFit fit = ImageFit::None;
    int viewSide = 0;  // the side the fit fills
};

struct ImageDecodeResult {
    ImageDecodeRequest request;
    bool ok = false;
    wxImage image;   // as decoded (empty when !ok)
    wxImage scaled;  // the fitted picture (empty when no fit was asked or possible)
};

class ImageDecoder {
public:
    // `deliver` runs on the worker thread with each finished result, which
    // it then owns; it must hand the result to the GUI thread and touch
    // nothing else.
    explicit ImageDecoder(std::function<void(std::unique_ptr<ImageDecodeResult>)> deliver);
    // Waits for the decode in progress, if any, to end.
    ~ImageDecoder();

    // Decodes `request.path` after the decode in progress; replaces a
    // request that is still waiting.
    void Request(const ImageDecodeRequest& request);
    // Drops a request that is still waiting.
    void CancelWaiting();

    // One decode and one scale, as the worker does them (any thread):
    // only regular files are opened; the toolkit detects the type.
    static std::unique_ptr<ImageDecodeResult> Decode(const ImageDecodeRequest& request);

    // The zoom that fits a w x h image to `viewSide` pixels: its height for
    // ImageFit::Height, its width for ImageFit::Width.
    static double FitZoomOf(ImageFit fit, int viewSide, int w, int h);

private:
    void Run();

    std::function<void(std::unique_ptr<ImageDecodeResult>)> m_deliver;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_hasRequest = false;
    bool m_stop = false;
    ImageDecodeRequest m_waiting;  // copied under m_mutex; its strings are not shared
    std::thread m_thread;
};
