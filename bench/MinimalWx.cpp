// The start-up reference: a minimal toolkit program linked with the same
// libraries as wxQVO, which shows one empty frame and waits.
#include <wx/app.h>
#include <wx/frame.h>

class MinimalApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "wxQVO - minimal", wxDefaultPosition, wxSize(800, 600));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
