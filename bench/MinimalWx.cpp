// The start-up reference: a minimal toolkit program linked with the same
// libraries as wxQVO, which shows one empty frame and waits.
//
//   minimal_wx [--short]
#include <wx/app.h>
#include <wx/frame.h>

class MinimalApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "wxQVO - minimal", wxDefaultPosition, wxSize(800, 600));
        frame->Show();
        // --short (a check that it runs): it closes again once shown.
        for (int i = 1; i < argc; ++i)
            if (wxString(argv[i]) == "--short") CallAfter([frame] { frame->Close(); });
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);
