// The start-up reference: the main window as its form builds it (the same
// menus, toolbars, panes, notebooks, grids and controls, all empty, at the
// size of a first start) without any of the program's own logic: no
// preferences, no ExifTool, no listing, no deferred start-up. It shows the
// window and waits.
//
//   frame_shell [--short]
#include "core/AppGeometry.h"
#include "mainframe/MyFrameBase.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/image.h>

class FrameShellApp : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        auto* frame = new MyFrameBase(nullptr, wxID_ANY, "wxQVO - shell");
        frame->SetSize(geometry::FirstStartRect(wxDisplay(0u).GetGeometry()));
        frame->Show();
        // --short (a check that it runs): it closes again once shown.
        for (int i = 1; i < argc; ++i)
            if (wxString(argv[i]) == "--short") CallAfter([frame] { frame->Close(); });
        return true;
    }
};

wxIMPLEMENT_APP(FrameShellApp);
