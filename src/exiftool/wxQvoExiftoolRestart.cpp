// Keeping the stay-open child usable: a child that died is replaced at the
// next request, and one that gave no answer in time is ended and replaced.
#include "exiftool/wxQvoEtFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>

namespace {
int g_requestTimeoutMs = EtChannel::kDefaultTimeoutMs;
}  // namespace

int EtRequestTimeoutMs() { return g_requestTimeoutMs; }
void EtSetRequestTimeoutMs(int ms) { g_requestTimeoutMs = ms; }

// Cuts the links between frame, application and child without ending or deleting the process.
// Callers that need its PID must read it before.
void MyFrame::ForgetExiftoolChild() {
    if (m_pEtProcess) {
        // Its end event must not reach a frame that may be gone by then.
        m_pEtProcess->SetNextHandler(nullptr);
        // This destroys the channel, so a pointer got earlier from EtFrameChild for such a process
        // is invalid afterwards.
        if (!dynamic_cast<EtChildProcess*>(m_pEtProcess)) EtForgetForeignChannel(m_pEtProcess);
    }
    // Compared before m_pEtProcess is cleared below; the application's pointer is left alone if it
    // names another process.
    if (auto* app = dynamic_cast<MyApp*>(wxTheApp); app && app->m_pProcess == m_pEtProcess)
        app->m_pProcess = nullptr;
    m_pEtProcess = nullptr;
    m_pEtOutputStream = nullptr;
    m_pEtInputStream = nullptr;
    m_pEtErrorStream = nullptr;
}

// A null process clears the child and its three streams together. Otherwise the frame becomes the
// next handler and so receives the end event.
void MyFrame::AttachExiftoolChild(wxProcess* process) {
    m_pEtProcess = process;
    m_pEtOutputStream = process ? process->GetOutputStream() : nullptr;
    m_pEtInputStream = process ? process->GetInputStream() : nullptr;
    m_pEtErrorStream = process ? process->GetErrorStream() : nullptr;
    if (process) process->SetNextHandler(this);
}

EtChannel* MyFrame::ExiftoolForRequest() {
    if (EtChannel* child = EtFrameChild(*this)) return child;
    auto* app = dynamic_cast<MyApp*>(wxTheApp);
    const wxString exe = g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal;
    // The path value "unknown" is treated like an empty one: there is nothing to start.
    if (!app || exe.empty() || exe == "unknown") return nullptr;
    ForgetExiftoolChild();
    wxString command;
    wxProcess* process = app->StartExiftoolChild(exe, command);
    if (!process) {
        const wxString text = wxString::Format(_("ExifTool could not be started again:\n%s"), command);
        wxLogError("%s", text);
        // Every failure is logged, but the box is shown only for the first in a row; a successful
        // start arms it again.
        if (!m_bEtRestartFailureTold) {
            m_bEtRestartFailureTold = true;
            wxQvMessageBox(text, _("Error"), wxOK | wxICON_ERROR, this);
        }
        return nullptr;
    }
    m_bEtRestartFailureTold = false;
    app->m_pProcess = process;
    AttachExiftoolChild(process);
    wxLogMessage(_("ExifTool was not running any more; a new one was started (PID %ld): %s"), process->GetPid(),
                 command);
    return EtFrameChild(*this);
}

void MyFrame::EndHungExiftool() {
    if (!m_pEtProcess) return;
    // Read now, since forgetting the child clears the pointer.
    const long pid = m_pEtProcess->GetPid();
    // Its end is ours: not to be reported as unexpected.
    if (EtChannel* child = EtFrameChild(*this)) child->SetStopRequested();
    ForgetExiftoolChild();
    // On POSIX systems a PID of 0 or below addresses process groups, so only a positive one may be
    // signalled.
    if (pid > 0) wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    // Rounded up to whole seconds: 30000 ms gives 30, 1500 ms gives 2, and 200 ms gives 1 instead
    // of 0.
    const wxString text = wxString::Format(
        _("ExifTool gave no answer within %d seconds and was ended.\nA new one is started for the next request."),
        (EtRequestTimeoutMs() + 999) / 1000);
    wxLogError("%s", text);
    wxQvMessageBox(text, _("Error"), wxOK | wxICON_ERROR, this);
}
