// Closing the main window while work is under way: a close, the Exit
// command or the end of the session that arrives inside a nested event loop
// (the yield of an image load, a start-up box, a one-shot ExifTool run) is
// carried out once that work has returned.
#include "mainframe/MyFrame.h"

#include "core/wxQVO.h"
#include "platform/MessageBox.h"

namespace {
// How often a waiting close looks whether the work has returned.
constexpr int kDeferredClosePollMs = 20;
}  // namespace

bool MyFrame::CanCloseNow() const {
    if (m_workDepth > 0 || wxQvOpenMessageBoxCount() > 0) return false;
    // The handler asking (the close, the Exit command, the timer) may run;
    // one that runs inside another handler runs in a nested event loop.
    const auto* app = dynamic_cast<MyApp*>(wxTheApp);
    return !app || app->HandlerDepth() <= 1;
}

void MyFrame::DeferClose(bool exit) {
    m_closePending = true;
    m_exitPending = m_exitPending || exit;
    if (!m_deferredCloseTimer.IsRunning()) m_deferredCloseTimer.StartOnce(kDeferredClosePollMs);
}

void MyFrame::OnCloseWindow(wxCloseEvent& event) {
    if (!m_closingNow && !CanCloseNow()) {
        DeferClose(false);
        if (event.CanVeto()) event.Veto();
        return;  // not destroyed now, even when the close was forced
    }
    if (event.CanVeto() && !MayDropUnsavableWorkspaceChanges()) {
        event.Veto();
        return;
    }
    event.Skip();  // the toolkit's default: Destroy()
}

void MyFrame::OnDeferredCloseTimer(wxTimerEvent&) {
    if (!m_closePending) return;
    if (!CanCloseNow()) {
        m_deferredCloseTimer.StartOnce(kDeferredClosePollMs);
        return;
    }
    m_closePending = false;
    // Carried out from here, the timer's own handler: not deferred again.
    m_closingNow = true;
    if (m_exitPending) {
        m_exitPending = false;
        wxCommandEvent exitCmd(wxEVT_MENU, wxID_EXIT);
        OnMenuFileExit(exitCmd);
    } else {
        Close(true);
    }
    m_closingNow = false;
}
