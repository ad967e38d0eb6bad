// The Add-entry dialog's ExifTool test: a test value of the entry's type is
// written for the queried tag into a new MIE file in the program's private
// temporary folder, read back with its description in the interface
// language, and the description becomes the entry's display name.
#include "workspace/wxQvWorkspaceEditorAddDlg.h"

#include "core/IniPrefs.h"
#include "exiftool/EtWritableTags.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTemp.h"
#include "workspace/WsEditLogic.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace {

// Logs and shows what ExifTool wrote to standard error.
void ReportErrors(MyFrame* frame, const wxArrayString& err) {
    wxString all;
    for (const wxString& line : err) all << line << "\n";
    if (frame && frame->m_textCtrlLog) {
        frame->m_textCtrlLog->AppendText(wxString::Format("std::err: %d", static_cast<int>(err.size())));
        frame->m_textCtrlLog->AppendText(all);
    }
    wxQvMessageBox(all, _("Errors"), wxOK, nullptr);
}

// Removes our test file and ExifTool's temporary file beside it, where
// they exist (a file that never came into being is no error).
void RemoveTestFiles(const wxString& file) {
    wxFileName tmp(file);
    tmp.SetExt("tmp");
    for (const wxString& f : {file, tmp.GetFullPath()})
        if (wxFileName::FileExists(f)) wxRemoveFile(f);
}

}  // namespace

void MyWorkspaceEditorAddDlg::WsEditorDlgEtTagQuery() {
    const int type = m_choiceTagType->GetSelection();
    const wxString query = m_textEtTagName->GetValue();
    const wxString value = m_textTestData->GetValue();
    const wxString refusal = WsTestWriteArgs(type, query, value, wxString(), nullptr);
    if (!refusal.empty()) {
        wxQvMessageBox(refusal, _("Error"), wxOK, nullptr);
        return;
    }
    MyFrame* frame = WsOwnerFrame(this);
    if (!frame) return;

    const IniPrefItem* p = g_iniPrefs.data;
    // The test writes the tag as the Write button would: only a tag ExifTool
    // lists as writable.
    wxString listError;
    const EtWritableTags* writable = EtWritableTagsOf(p[IE_EXIFTOOL_PATH].dataCurrent.wsVal, &listError);
    if (!writable || writable->Check(query) != EtTagCheck::Ok) {
        wxQvMessageBox(writable ? wxString::Format(_("ExifTool cannot write a tag named '%s'."), query) : listError,
                       _("Error"), wxOK, nullptr);
        return;
    }
    wxString error;
    const wxString dir = platform::PrivateTempDir(p[IE_TEMP_DIR_PATH].dataCurrent.wsVal, &error);
    // A name of our own, claimed exclusively; ExifTool's "-o" creates the file
    // only where none exists, so the claim is given up just before the write.
    const wxString file = dir.empty() ? wxString() : platform::CreateUniqueFile(dir, "wQv", ".mie");
    if (file.empty()) {
        wxQvMessageBox(error.empty() ? _("Cannot create the test file in the temporary folder.") : error,
                       _("Error"), wxOK, nullptr);
        return;
    }
    wxRemoveFile(file);
    wxArrayString args;
    WsTestWriteArgs(type, query, value, file, &args);

    wxBusyCursor busy;
    wxArrayString out, err;
    frame->RunExiftoolDirectGetStreams(args, out, err);
    if (!err.empty()) {
        ReportErrors(frame, err);
        if (p[IE_TEMP_FILES_DELETE].dataCurrent.bVal) RemoveTestFiles(file);
        return;
    }

    frame->RunExiftoolDirectGetStreams(
        WsTestReadArgs(p[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal, query, file), out, err);
    if (!err.empty()) ReportErrors(frame, err);

    m_textHint->Clear();
    m_textResult->Clear();
    wxString result, name = m_textDisplayName->GetValue();
    WsParseReadBack(out, &result, &name);
    m_textResult->AppendText(result);
    m_textDisplayName->SetValue(name);

    if (p[IE_TEMP_FILES_DELETE].dataCurrent.bVal) RemoveTestFiles(file);
}
