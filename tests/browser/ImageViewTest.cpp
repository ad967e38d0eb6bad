// The image view: zoom and fit arithmetic, and the scrolled component in a
// real frame with real PNG, TIFF and JPEG files.
#include "browser/ImageViewMath.h"
#include "browser/MyScrolledImageComponent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include <sys/stat.h>

using namespace imageview;

namespace {
// The toolkit reads PNG, TIFF and JPEG only once their handlers are registered. The flag keeps
// that to one time for all tests and has no lock, so the call belongs on the main thread, before a
// decoder starts its worker.
void InitImageHandlersOnce() {
    static bool done = false;
    if (!done) wxInitAllImageHandlers();
    done = true;
}

// A shown frame with the view filling it. The frame owns the view and the sizer, so `view` must
// not be used after this object is gone.
struct ViewFrame {
    wxFrame* frame = nullptr;
    MyScrolledImageComponent* view = nullptr;
    explicit ViewFrame(const wxSize& client = wxSize(400, 300)) {
        InitImageHandlersOnce();
        frame = new wxFrame(nullptr, wxID_ANY, "view");
        frame->CreateStatusBar();
        view = new MyScrolledImageComponent(frame, wxID_ANY);
        view->SetScrollRate(5, 5);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(view, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(client);
        frame->Show();
        frame->Layout();
        // The window system settles sizes through events. The tests compare bitmaps with the
        // view's real size, so those events have to be handled first.
        testsupport::PumpEvents(50);
    }
    // Destroy only marks a top-level window for deletion; handling events afterwards lets it
    // happen before the next test begins.
    ~ViewFrame() {
        frame->Destroy();
        testsupport::PumpEvents(10);
    }
};
// The virtual size is the shown bitmap's (the toolkit reports at least the
// client size).
void ExpectVirtualSizeFollows(MyScrolledImageComponent* view) {
    // Each axis is compared by itself: a bitmap wider but lower than the client area expects its
    // own width and the client's height.
    const wxSize shown = view->GetShownBitmap().GetSize(), client = view->GetClientSize();
    EXPECT_EQ(view->GetVirtualSize(),
              wxSize(std::max(shown.x, client.x), std::max(shown.y, client.y)));
}
}  // namespace

TEST(ImageViewMath, ZoomStepsAndTheirInverse) {
    // The value of 1.2f widened to double. With a plain 1.2 the exact comparison below would fail,
    // since the cube differs by about 2e-7.
    const double step = 1.2000000476837158;
    double z = 1.0;
    for (int i = 0; i < 3; ++i) z = StepZoom(100, 80, z, true);
    EXPECT_DOUBLE_EQ(z, step * step * step);
    EXPECT_NEAR(z, 1.728, 1e-4);
    for (int i = 0; i < 3; ++i) z = StepZoom(100, 80, z, false);
    // Stepping down divides by the same factor, so three steps each way return to 1 apart from
    // rounding.
    EXPECT_NEAR(z, 1.0, 1e-12);
}

// A step whose result leaves the allowed sizes returns the old zoom unchanged instead of stopping
// at the limit. The low case is a close one: 2 * 0.6 / 1.2000000476837158 is just under 1, and
// ScaledSize cuts that to 0.
TEST(ImageViewMath, StepsBeyondTheBoundsDoNothing) {
    // 10000 wide at zoom 1.6: one more step would give 19200 pixels.
    EXPECT_DOUBLE_EQ(StepZoom(10000, 10, 1.6, true), 1.6);
    // Only the step up is refused; the step down gives 1.6 / 1.2 = 1.333.
    EXPECT_GT(StepZoom(10000, 10, 1.6, false), 1.3);
    // 2 pixels high at zoom 0.6: dividing would give 0 pixels.
    EXPECT_DOUBLE_EQ(StepZoom(100, 2, 0.6, false), 0.6);
    // 16384 is the largest side still allowed, and 1 the smallest.
    EXPECT_TRUE(IsShowableSize(ScaledSize(16384, 1, 1.0)));
    EXPECT_FALSE(IsShowableSize(ScaledSize(16385, 1, 1.0)));
    EXPECT_FALSE(IsShowableSize(ScaledSize(10, 10, 0.05)));
    // The product is far beyond the range of int, yet it must come out as not showable and not
    // wrap round to a plausible size.
    EXPECT_FALSE(IsShowableSize(ScaledSize(10, 10, 1e300)));
}

TEST(ImageViewMath, FitInSinglePrecision) {
    const double z = FitZoom(500, 3000, 2000, 3000);
    // The division is done in float, so the expected value has to be as well; 500 / 3000 in double
    // is a slightly different number. Float rounds this quotient up, so cutting 3000 * z to a
    // whole number still gives 500.
    EXPECT_EQ(z, static_cast<double>(500.0f / 3000.0f));
    EXPECT_EQ(ScaledSize(2000, 3000, z).y, 500);
    // Without an image the side to fit is 0, and the zoom falls back to 1 instead of dividing by
    // it.
    EXPECT_DOUBLE_EQ(FitZoom(500, 0, 0, 0), 1.0);
    // A fit that would take a side below one pixel is pulled back into range.
    const double thin = FitZoom(10, 100, 100000, 100);
    EXPECT_TRUE(IsShowableSize(ScaledSize(100000, 100, thin))) << thin;
}

TEST(ImageView, LoadsPngAndTiffAndFitsThem) {
    ViewFrame f;
    const wxString dir = testsupport::MakeTempDir("iv");
    ASSERT_TRUE(testsupport::MakeImage(dir + "/tall.png", 120, 900, "blue"));
    ASSERT_TRUE(testsupport::MakeImage(dir + "/wide.tif", 800, 100, "green"));

    ASSERT_TRUE(f.view->LoadImageW(dir + "/tall.png"));
    EXPECT_TRUE(f.view->HasLoadedImage());
    EXPECT_EQ(f.view->GetShownBitmap().GetSize(), wxSize(120, 900));  // unscaled until rescale
    EXPECT_EQ(f.view->GetVirtualSize().y, 900);
    // A fit to height uses the whole window height, while the fit to width further down uses the
    // client width. Both are read before the fit, because a new bitmap can bring scrollbars in or
    // take them away.
    const int windowHeight = f.view->GetSize().y;
    f.view->FitToHeight();
    EXPECT_EQ(f.view->GetShownBitmap().GetHeight(), windowHeight);
    // Integer division drops the fraction, just as scaling does.
    EXPECT_EQ(f.view->GetShownBitmap().GetWidth(), 120 * windowHeight / 900);
    ExpectVirtualSizeFollows(f.view);

    ASSERT_TRUE(f.view->LoadImageW(dir + "/wide.tif"));
    // The image keeps its full size; a fit scales only the bitmap that is shown.
    EXPECT_EQ(f.view->GetImage().GetSize(), wxSize(800, 100));
    const int clientWidth = f.view->GetClientSize().x;
    f.view->FitToWidth();
    EXPECT_EQ(f.view->GetShownBitmap().GetWidth(), clientWidth);
    ExpectVirtualSizeFollows(f.view);
    testsupport::PumpEvents(30);  // paints without trouble

    f.view->ClearImage();
    EXPECT_FALSE(f.view->HasLoadedImage());
    EXPECT_FALSE(f.view->GetShownBitmap().IsOk());
    EXPECT_TRUE(f.view->GetImage().IsOk());  // the image stays, nothing is painted
}

TEST(ImageView, ZoomKeepsTheShownSizeWithinBounds) {
    ViewFrame f;
    const wxString dir = testsupport::MakeTempDir("iz");
    ASSERT_TRUE(testsupport::MakeImage(dir + "/a.jpg", 64, 48));
    ASSERT_TRUE(f.view->LoadImageW(dir + "/a.jpg"));
    f.view->SetZoom(1.0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.view->ZoomStep(true));
    // 64 * 1.728 = 110.59 and 48 * 1.728 = 82.94, so the bitmap is 110 by 82.
    EXPECT_EQ(f.view->GetShownBitmap().GetSize(),
              ScaledSize(64, 48, std::pow(1.2000000476837158, 3)));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.view->ZoomStep(false));
    EXPECT_NEAR(f.view->GetZoom(), 1.0, 1e-12);

    // The height reaches the limit first: 48 / 1.2^21 is about 1.04 and one more step would give
    // 0.87, so about 21 steps succeed before the loop ends.
    int steps = 0;
    while (f.view->ZoomStep(false)) ++steps;
    EXPECT_GT(steps, 10);
    const double smallest = f.view->GetZoom();
    // A refused step returns false and must leave both the zoom and the bitmap as they were.
    EXPECT_FALSE(f.view->ZoomStep(false));
    EXPECT_EQ(f.view->GetZoom(), smallest);
    EXPECT_TRUE(IsShowableSize(f.view->GetShownBitmap().GetSize()));
    EXPECT_LT(ScaledSize(64, 48, smallest / 1.2000000476837158).y, 1);

    // 16384 / 64 / 1.1 is about 232.7, which makes the width 14894; another step would make it
    // about 17873, over the limit.
    f.view->SetZoom(16384.0 / 64 / 1.1);  // one step from the upper bound
    EXPECT_FALSE(f.view->ZoomStep(true));
    EXPECT_DOUBLE_EQ(f.view->GetZoom(), 16384.0 / 64 / 1.1);
}

TEST(ImageView, RotationBothWaysAndHalfKeepsZoom) {
    ViewFrame f;
    const wxString dir = testsupport::MakeTempDir("ir");
    // Left half red, right half blue, so a turn can be seen in the pixels.
    wxImage img(40, 20);
    img.SetRGB(wxRect(0, 0, 20, 20), 255, 0, 0);
    img.SetRGB(wxRect(20, 0, 20, 20), 0, 0, 255);
    ASSERT_TRUE(img.SaveFile(dir + "/halves.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(f.view->LoadImageW(dir + "/halves.png"));
    f.view->SetZoom(2.0);

    // A clockwise turn takes the left edge to the top, so the image becomes 20 by 40 and the point
    // (10, 5) lies in its upper, red half.
    f.view->Rotate(IMAGE_ROTATE_CW);  // red comes to the top
    EXPECT_EQ(f.view->GetImage().GetSize(), wxSize(20, 40));
    EXPECT_EQ(f.view->GetImage().GetRed(10, 5), 255);
    // Twice 20 by 40: the bitmap is made again from the turned image at the zoom already set.
    EXPECT_EQ(f.view->GetShownBitmap().GetSize(), wxSize(40, 80));
    EXPECT_DOUBLE_EQ(f.view->GetZoom(), 2.0);
    f.view->Rotate(IMAGE_ROTATE_CW);  // red on the right
    EXPECT_EQ(f.view->GetImage().GetRed(35, 10), 255);
    f.view->Rotate(IMAGE_ROTATE_CCW);
    f.view->Rotate(IMAGE_ROTATE_CCW);  // back as loaded
    // Two turns each way cancel out. Size and both colours are checked, since a half turn would
    // also give 40 by 20.
    EXPECT_EQ(f.view->GetImage().GetSize(), wxSize(40, 20));
    EXPECT_EQ(f.view->GetImage().GetRed(5, 10), 255);
    EXPECT_EQ(f.view->GetImage().GetBlue(35, 10), 255);

    // RotateImage returns a new image and leaves the view's own alone: the next call starts from
    // the same image and still finds red on the left.
    const wxImage half = MyScrolledImageComponent::RotateImage(f.view->GetImage(), IMAGE_ROTATE_HALF);
    EXPECT_EQ(half.GetRed(35, 10), 255);
    const wxImage same = MyScrolledImageComponent::RotateImage(f.view->GetImage(), IMAGE_ROTATE_NONE);
    EXPECT_EQ(same.GetRed(5, 10), 255);
}

TEST(ImageView, AFileThatIsNoImageReportsAndLeavesTheViewEmpty) {
    ViewFrame f;
    const wxString dir = testsupport::MakeTempDir("ib");
    ASSERT_TRUE(testsupport::WriteFile(dir + "/broken.jpg", "not an image"));
    // The recorded boxes are shared between tests, so they are emptied before exactly one is
    // expected.
    testsupport::Boxes().Clear();
    EXPECT_FALSE(f.view->LoadImageW(dir + "/broken.jpg"));
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Message");
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("Error loading "));
    EXPECT_FALSE(f.view->HasLoadedImage());
    EXPECT_FALSE(f.view->GetShownBitmap().IsOk());

    // A turn with a fit pressed has nothing to fit: the zoom is 1.
    f.view->SetZoom(2.0);
    // The earlier zoom of 2 must not survive the call, even though there is no image to compute a
    // fit from.
    f.view->Rotate(IMAGE_ROTATE_CW, ImageFit::Height);
    EXPECT_DOUBLE_EQ(f.view->GetZoom(), 1.0);
    EXPECT_FALSE(f.view->GetShownBitmap().IsOk());
}

TEST(ImageDecoder, DecodesRegularFilesOnceAndFitsThem) {
    InitImageHandlersOnce();
    const wxString dir = testsupport::MakeTempDir("decode");
    ASSERT_TRUE(testsupport::MakeImage(dir + "/tall.png", 300, 600, "blue"));
    // Opening a pipe for reading waits until someone writes to it. The decoder must therefore look
    // at the file's kind before opening it, or this test would hang.
    ASSERT_EQ(mkfifo((dir + "/pipe.jpg").utf8_str(), 0600), 0);
    testsupport::WriteFile(dir + "/broken.jpg", "not a picture");
    // `viewSide` is the length in pixels of the side named by `fit`, and wxDefaultSize stands for
    // an image that must be invalid. For the first row the zoom is 100 / 600, so 300 by 600
    // becomes 50 by 100; with no fit there is no scaled image, although decoding succeeds.
    struct Case {
        const char* name;
        ImageFit fit;
        int viewSide;
        bool ok;
        wxSize image, scaled;
    } cases[] = {
        {"tall.png", ImageFit::Height, 100, true, wxSize(300, 600), wxSize(50, 100)},
        {"tall.png", ImageFit::Width, 150, true, wxSize(300, 600), wxSize(150, 300)},
        {"tall.png", ImageFit::None, 100, true, wxSize(300, 600), wxDefaultSize},
        {"pipe.jpg", ImageFit::Height, 100, false, wxDefaultSize, wxDefaultSize},  // never opened
        {"broken.jpg", ImageFit::Height, 100, false, wxDefaultSize, wxDefaultSize},
        {"missing.jpg", ImageFit::None, 100, false, wxDefaultSize, wxDefaultSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageDecodeRequest request;
        request.path = dir + "/" + c.name;
        request.fit = c.fit;
        request.viewSide = c.viewSide;
        // Called directly, without a decoder object, so the result is there on return and no
        // thread is involved.
        const auto r = ImageDecoder::Decode(request);
        EXPECT_EQ(r->ok, c.ok);
        EXPECT_EQ(r->image.IsOk() ? r->image.GetSize() : wxDefaultSize, c.image);
        EXPECT_EQ(r->scaled.IsOk() ? r->scaled.GetSize() : wxDefaultSize, c.scaled);
    }
}

TEST(ImageDecoder, ARequestWaitingIsReplacedByTheNextOne) {
    InitImageHandlersOnce();
    const wxString dir = testsupport::MakeTempDir("latest");
    // A large first picture keeps the worker busy while the others arrive.
    wxImage big(4000, 3000);
    ASSERT_TRUE(big.SaveFile(dir + "/big.jpg", wxBITMAP_TYPE_JPEG));
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(testsupport::MakeImage(dir + wxString::Format("/%d.png", i), 10 + i, 10));
    // The results are delivered on the worker thread, so the mutex guards the list as long as the
    // decoder lives. Both are declared outside the decoder's block and so outlive its callback,
    // which refers to them.
    std::mutex m;
    std::vector<unsigned long> delivered;
    {
        ImageDecoder decoder([&](std::unique_ptr<ImageDecodeResult> r) {
            std::lock_guard<std::mutex> lock(m);
            delivered.push_back(r->request.generation);
        });
        ImageDecodeRequest request;
        request.path = dir + "/big.jpg";
        // The generation comes back with the result and is how the test tells the pictures apart.
        request.generation = 0;
        decoder.Request(request);
        // Without this pause the first request could be replaced while still waiting, and the case
        // of a picture overtaken during its decoding would not be tried.
        wxMilliSleep(20);  // the worker has taken it
        for (int i = 1; i <= 5; ++i) {
            request.path = dir + wxString::Format("/%d.png", i);
            request.generation = i;
            decoder.Request(request);
        }
        // Waits at most 500 * 10 ms, about five seconds, and stops as soon as the last picture has
        // arrived.
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard<std::mutex> lock(m);
                if (!delivered.empty() && delivered.back() == 5) break;
            }
            // The lock is released before sleeping, so the worker can deliver in the meantime.
            wxMilliSleep(10);
        }
    }  // the decoder's end waits for its worker
    // The big one is overtaken (not delivered), 1 to 4 never decoded.
    EXPECT_EQ(delivered, std::vector<unsigned long>{5});
}
