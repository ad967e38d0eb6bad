// The frame's side of the stay-open protocol: writing argument lines,
// draining, reading, the list, text and piped requests and the child's end.
// The protocol itself is EtChildProcess; these members are thin over it.
#include "exiftool/EtArgs.h"
#include "exiftool/wxQvoEtFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"

#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>

namespace {
// Owns one channel for each plain wxProcess, keyed by its address. An entry has to go when the
// process is forgotten, or a later process at the same address would inherit the old channel.
std::map<wxProcess*, std::unique_ptr<EtChannel>>& ForeignChannels() {
    static std::map<wxProcess*, std::unique_ptr<EtChannel>> channels;
    return channels;
}
}  // namespace

EtChannel* EtFrameChild(MyFrame& frame) {
    // A null output stream counts as no child, even while the process object is still known:
    // nothing could be written to it.
    if (!frame.m_pEtProcess || !frame.m_pEtOutputStream) return nullptr;
    EtChannel* channel = dynamic_cast<EtChildProcess*>(frame.m_pEtProcess);
    if (!channel) {
        auto& slot = ForeignChannels()[frame.m_pEtProcess];
        // Made at the first call only; later calls for the same process get the same channel back.
        if (!slot) slot = std::make_unique<EtChannel>(frame.m_pEtProcess);
        channel = slot.get();
    }
    return channel->HasEnded() ? nullptr : channel;
}

// Erasing a process that has no entry does nothing, so this may be called more than once.
void EtForgetForeignChannel(wxProcess* process) { ForeignChannels().erase(process); }

// Level 5 is the first that echoes; 4 does not.
bool EtEchoWrites() { return g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal > 4; }


namespace {

// Echoes (when wanted) and sends an argument vector as one request; the
// answer is complete or the reason is logged.
EtAnswer SendRequest(MyFrame& frame, const wxArrayString& args, const wxString& marker, bool echo4,
                     wxTextCtrl* echoArgs, wxTextCtrl* echoMarker) {
    // May start a new child when the old one is gone, so the channel is fetched for each request
    // and not kept.
    EtChannel* child = frame.ExiftoolForRequest();
    EtAnswer a;
    if (!child) {
        wxLogError("%s", "ExifTool is not running");
        return a;
    }
    if (EtEchoWrites()) {
        for (const auto& arg : args)
            if (echoArgs) echoArgs->AppendText(arg + "\n");
        if (echo4 && echoMarker) echoMarker->AppendText("-echo4\n" + marker + "\n");
        if (echoArgs) echoArgs->AppendText("-execute" + marker + "\n");
    }
    std::vector<wxString> v(args.begin(), args.end());
    // Sends and waits in one call, for at most the frame's time-out. The answer is a value of its
    // own, so it can still be returned after the child has been ended below.
    a = child->Request(v, marker, echo4, EtRequestTimeoutMs());
    switch (a.status) {
        case EtAnswer::Complete:
            break;
        case EtAnswer::TimedOut:
            // The late answer could still arrive and be mixed up with the next one, so the child
            // is not used again.
            frame.EndHungExiftool();
            break;
        case EtAnswer::BadArgument:
            wxLogError("%s", "An argument cannot be passed to ExifTool unchanged; nothing was sent");
            break;
        default:
            wxLogError("%s", "ExifTool did not answer: it is not running");
            break;
    }
    return a;
}

}  // namespace

// Uses EtFrameChild, which starts nothing: a request may be sent in several pieces, and a child
// started halfway would receive only its tail. The echo comes first and appears even when there is
// no child to write to.
void MyFrame::SendToExiftool(const wxString& text, wxTextCtrl* echo) {
    if (EtEchoWrites() && echo) echo->AppendText(text);
    EtChannel* child = EtFrameChild(*this);
    if (!child) return;
    // Marked before the bytes go out, so that the end that follows counts as asked for.
    if (text.StartsWith("-stay_open\n0\n")) child->SetStopRequested();
    std::string bytes;
    // The whole text is encoded before the first byte is written, so a failure leaves no half-sent
    // text behind.
    if (!EtArgBytes(text, bytes)) {
        wxLogError("%s", "An argument cannot be passed to ExifTool unchanged; nothing was sent");
        return;
    }
    child->WriteBytes(bytes, EtRequestTimeoutMs());
}

void MyFrame::DrainExiftoolStreams() {
    if (EtChannel* child = EtFrameChild(*this)) child->Drain();
}

bool MyFrame::ReadStreamLines(wxArrayString& lines, wxInputStream* stream, const wxString& marker,
                              bool stdoutMode) {
    lines.clear();
    EtChannel* child = EtFrameChild(*this);
    if (!child || !stream) return true;
    // Any stream other than the frame's input stream is taken to be standard error.
    const bool fromStdout = stream == m_pEtInputStream;
    bool complete = false;
    lines = child->ReadOneStream(fromStdout, marker, stdoutMode, &complete, EtRequestTimeoutMs());
    // For standard error the last line of a complete answer is the marker itself: "Warning", "55"
    // becomes "Warning". An incomplete answer keeps all its lines, as its last one need not be the
    // marker.
    if (!stdoutMode && complete && !lines.empty()) lines.RemoveAt(lines.size() - 1);  // the marker line
    return true;
}

void MyFrame::RunExiftoolDirectGetStreams(const wxArrayString& args, wxArrayString& out, wxArrayString& err) {
    // Emptied first, so that a failed request leaves the caller with two empty arrays and no old
    // lines.
    out.clear();
    err.clear();
    wxLogMessage("%s", "Run ExiftoolDirect c/w feedback to caller - piped wasArgs");
    EtAnswer a = SendRequest(*this, args, "88", true, m_textCtrlTestDoSend, m_textCtrlDoSend);
    if (!a.IsComplete()) return;
    out = a.out;
    err = a.err;
}

void MyFrame::RunExiftoolDirectGetStreams(const wxString& args, wxArrayString& out, wxArrayString& err) {
    out.clear();
    err.clear();
    wxLogMessage("Run ExiftoolDirect c/w feedback to caller - piped Args:\n%s", args);
    // One argument per line; an empty line is no argument (ExifTool skips it).
    wxArrayString list;
    // "-a\n\n-b" yields three tokens, of which the empty one is dropped, leaving "-a" and "-b".
    wxStringTokenizer tk(args, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (tk.HasMoreTokens()) {
        const wxString line = tk.GetNextToken();
        if (!line.empty()) list.Add(line);
    }
    EtAnswer a = SendRequest(*this, list, "33", true, m_textCtrlDoSend, m_textCtrlDoSend);
    if (!a.IsComplete()) return;
    out = a.out;
    err = a.err;
}

void MyFrame::RunExiftoolDirectPipeOutStreams(const wxArrayString& args, wxTextCtrl* errCtrl,
                                              wxTextCtrl* outCtrl) {
    wxLogMessage("%s", "Run ExiftoolDirect c/w feedback to caller - piped wasArgs");
    // No "-echo4" is asked for here, so standard error carries no end marker for this request. The
    // answer is passed on as text and not as lines.
    EtAnswer a = SendRequest(*this, args, "22", false, m_textCtrlTestDoSend, m_textCtrlTestDoSend);
    if (!a.IsComplete()) return;
    if (errCtrl) errCtrl->AppendText(a.errText);
    if (outCtrl) outCtrl->AppendText(a.outText);
}

void MyFrame::PipeStreamToTextCtrl(wxTextCtrl* ctrl, wxInputStream* stream) {
    EtChannel* child = EtFrameChild(*this);
    if (!child || !ctrl || !stream) return;
    ctrl->AppendText(child->TakeAvailable(stream == m_pEtInputStream));
}

void MyFrame::OnExiftoolProcessEnd(wxProcessEvent& event) {
    wxObject* ended = event.GetEventObject();
    // An event without an object is taken as the end of the current child; the end of an earlier
    // one leaves the current child alone. Forgetting comes before Skip, because it still touches
    // the process object that the toolkit may then delete.
    if (ended == m_pEtProcess || !ended) ForgetExiftoolChild();
    // An EtChildProcess manages its own end; a plain wxProcess is deleted
    // by the toolkit when the event is passed on.
    if (!dynamic_cast<EtChildProcess*>(ended)) event.Skip();
}
