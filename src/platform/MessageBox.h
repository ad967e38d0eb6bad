// Every message box of the program goes through wxQvMessageBox, so that
// tests can answer boxes without a modal loop (a headless run would hang).
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;

// One box as the program asked for it.
struct MessageBoxRequest {
    wxString message;
    wxString caption;
    int style = 0;
};

// Answers a box instead of showing it: returns what wxMessageBox would
// (wxOK, wxYES, wxNO, wxCANCEL, wxHELP).
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;

// Shows a message box like wxMessageBox, or hands it to the installed hook.
int wxQvMessageBox(const wxString& message, const wxString& caption = wxString(),
                   int style = 0x00000004 /* wxOK */ | 0x00000800 /* wxCENTRE */,
                   wxWindow* parent = nullptr);

// How many boxes of wxQvMessageBox are open now (shown or with the hook).
int wxQvOpenMessageBoxCount();

// Installs a hook (an empty function removes it); returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// Runs `work` with the boxes it asks for held back (each answered with OK,
// so only boxes that merely tell something belong there) and returns them
// in order, for a moment when they can be shown.
std::vector<MessageBoxRequest> HoldMessageBoxesDuring(const std::function<void()>& work);

// Shows held boxes in order (through wxQvMessageBox) and forgets them.
void ShowHeldMessageBoxes(std::vector<MessageBoxRequest>& boxes);
