// File > "Create HTML file": ExifTool's HTML dump of the selected image,
// written into a file the user names.
#include "core/IniPrefs.h"
#include "exiftool/EtArgs.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/wxQvoEtFrame.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"
#include "platform/ReplaceFile.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>

void MyFrame::OnMenuCreateHtmlFile(wxCommandEvent& /*event*/) {
    const wxString image = m_wsSelectedFileName;
    // With no image selected this raises a wxWidgets assertion and returns before any dialog
    // appears.
    wxCHECK_RET(!image.empty(), "!m_wsSelectedFileName.IsEmpty()");

    // The chooser names a new file: a save chooser, in the image's folder.
    const wxFileName imageName(image);
    wxFileDialog dlg(this, _("Choose a HTML file name"), imageName.GetPath(), wxString(),
                     _("All files (*.*)|*|HTML files (*.html)|*.html"), wxFD_SAVE);
    if (dlg.ShowModal() != wxID_OK) return;
    const wxString dump = dlg.GetPath();

    // Replacing the file would destroy the image being dumped. Equal texts settle it at once;
    // otherwise SameFile is asked about the two paths.
    if (dump == image || platform::SameFile(dump, image)) {
        ReportChangeFailure(wxString::Format(_("The HTML dump cannot be written over the image itself:\n%s"), dump));
        return;
    }
    // Nothing is touched before the run can take place.
    if (EtCheckBeforeRun(false, nullptr) != EtRunBlock::None) {
        // Only the missing path gets its message here. Any other reason for not running ends the
        // command without a further message from this method.
        if (g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal.empty())
            ReportChangeFailure(_("*!* Exiftool Path was not specified!"));
        return;
    }
    // The chooser was opened without wxFD_OVERWRITE_PROMPT, so the question is asked here, once it
    // is known that the run can start. No is the default button.
    if (wxFileName::Exists(dump) &&
        wxQvMessageBox(wxString::Format(_("OK to overwrite %s?"), dump), _("Confirm"),
                       wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxYES)
        return;

    // A stored value outside the range is pulled to the nearest end: 7 gives "-v5" and -1 gives
    // "-v0".
    const long verbosity = std::clamp(g_iniPrefs.data[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal, 0L, 5L);
    const std::vector<wxString> argv{g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal,
                                     wxString::Format("-v%ld", verbosity), "-htmldump", EtFileArg(image)};
    // This text is for the log only; the run itself gets the separate arguments.
    const wxString command = EtDisplayCommand(argv);
    wxLogMessage("Executing: <%s> ", command);
    EtRunResult r;
    {
        wxBusyCursor busy;
        EtRunOptions whole;
        // The dump is wanted as one block of bytes in outBytes, to be written to the file as it
        // came.
        whole.outAsLines = false;
        r = EtRunOnce(argv, whole);
    }
    for (const wxString& line : r.err) wxLogMessage("%s", line);
    // The old dump is replaced only by a complete new one.
    wxString error;
    // A run that produced no output counts as failed too. The replacement is then skipped by the
    // short circuit, so the existing file stays and error remains empty.
    const bool failed = EtRunFailed(r) || r.outBytes.empty();
    if (failed || !platform::ReplaceFileWithBytes(dump, r.outBytes, &error)) {
        wxLogMessage(_("Exiftool HTML dump failed for %s ---\n"), image);
        wxString text = wxString::Format(_("The HTML dump of %s was not written."), image);
        for (const wxString& line : r.err) text += "\n" + line;
        if (!error.empty()) text += "\n" + error;
        ReportChangeFailure(text);
    }

    // A dump written elsewhere does not change the image's own folder, so the selection is left
    // alone then.
    if (wxFileName(dump).GetPath() == imageName.GetPath()) ReselectChangedImage(image, false);
    if (g_iniPrefs.data[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal && wxFileName::FileExists(dump)) {
        wxBusyCursor busy;
        wxLaunchDefaultBrowser(wxFileSystem::FileNameToURL(wxFileName(dump)));
    }
}
