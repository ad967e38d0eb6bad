// The Cleanup page: its boxes and the delete run.
#include "exiftool/EtArgs.h"
#include "exiftool/EtRunOnce.h"
#include "mainframe/MyFrame.h"
#include "metadata/MetaDeleteArgs.h"
#include "platform/ReplaceFile.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

// The position in this list is the box's CleanupBox value: SetBoxesOf indexes it with one, and
// OnCleanUpExecute copies the ticks by the same index for CleanupArgs. A new or moved box must
// keep the list and the enum in step, or other metadata than the ticked kind is deleted. Entries
// may be null, so users of the list test them.
std::vector<wxCheckBox*> MyFrame::CleanupCheckBoxes() {
    return {m_checkBoxRemoveAll,    m_checkBoxRemoveExif,  m_checkBoxExifMakernotes, m_checkBoxExifGps,
            m_checkBoxExifIfd1,     m_checkBoxRemoveXmp,   m_checkBoxXmpExif,        m_checkBoxXmpAcdsee,
            m_checkBoxXmpMediapro,  m_checkBoxXmpPhotoshop, m_checkBoxXmpCrs,        m_checkBoxXmpMicrosoft,
            m_checkBoxXmpTiff,      m_checkBoxXmpPdf,      m_checkBoxIptcAll,        m_checkBoxPhotoshopAll,
            m_checkBoxJfifAll,      m_checkBoxIccProfile};
}

namespace {
// Sets the boxes that `box` sets (setting a box raises no event).
void SetBoxesOf(MyFrame& frame, CleanupBox box, bool state) {
    const std::vector<wxCheckBox*> boxes = frame.CleanupCheckBoxes();
    for (CleanupBox b : CleanupBoxesSetBy(box))
        if (boxes[b]) boxes[b]->SetValue(state);
}
}  // namespace

void MyFrame::OnCleanUpRemoveAll(wxCommandEvent& event) { SetBoxesOf(*this, kRemoveAll, event.IsChecked()); }

void MyFrame::OnCleanUpRemoveExif(wxCommandEvent& event) { SetBoxesOf(*this, kRemoveExif, event.IsChecked()); }

void MyFrame::OnCleanUpRemoveXmp(wxCommandEvent& event) { SetCleanUpXmpBoxes(event.IsChecked()); }

// Split from the event handler so that the XMP boxes can also be set without an event.
void MyFrame::SetCleanUpXmpBoxes(bool state) { SetBoxesOf(*this, kRemoveXmp, state); }

// Runs ExifTool with the arguments made from the ticked boxes, reloads the image, clears the boxes
// and only then reports.
void MyFrame::OnCleanUpExecute(wxCommandEvent& /*event*/) {
    const wxString image = m_wsSelectedFileName;
    if (image.empty()) return;
    std::vector<wxCheckBox*> boxes = CleanupCheckBoxes();
    CleanupTicks ticked{};
    for (size_t i = 0; i < boxes.size(); ++i) ticked[i] = boxes[i] && boxes[i]->IsChecked();

    // Stays as constructed when the file is read-only, which is why that case is tested before
    // EtRunFailed below.
    EtRunResult result;
    // A file that may not be written (or was opened read-only) stays as it is.
    const bool readOnly = platform::FileIsReadOnly(image);
    wxString text;
    for (const wxString& a : CleanupArgs(ticked, m_menuItemNoBackup && m_menuItemNoBackup->IsChecked(),
                                         m_menuItemKeepModDate && m_menuItemKeepModDate->IsChecked()))
        text += a + " ";
    // Logged before the read-only test takes effect, so the arguments show up even when nothing is
    // run.
    wxLogMessage("Delete: wsArgs: %s", text);
    if (!readOnly) RunExiftool(image, text, m_textCtrlEtOutput, &result);
    // Copied before the reselect, which loads the file again; RestoreRunReport appends the copy
    // afterwards.
    const wxString output = m_textCtrlEtOutput->GetValue();

    ReselectChangedImage(image, true);
    // Done with the boxes, whatever the run gave.
    for (wxCheckBox* box : boxes)
        if (box) box->SetValue(false);

    wxArrayString report;
    for (const wxString& line : result.err) report.Add(EtReportLine("Delete", line));
    RestoreRunReport(report, output);
    if (readOnly) {
        ReportChangeFailure(wxString::Format(_("%s is read-only: nothing was deleted."), image));
    } else if (EtRunFailed(result)) {
        wxString msg = wxString::Format(_("Deleting metadata from %s failed."), image);
        for (const wxString& line : result.err) msg += "\n" + line;
        // With exit code -1 there may be no error lines to explain the failure, so the message
        // says it outright.
        if (result.exitCode == -1) msg += "\n" + _("ExifTool did not run.");
        ReportChangeFailure(msg);
    }
}
