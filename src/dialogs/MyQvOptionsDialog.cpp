/*
 * Moves preferences between a private working copy, m_iniPrefsCopy, and the controls of the
 * Options form. The opener constructs the dialog, fills the copy and then shows it; wxDialog calls
 * TransferDataToWindow on opening and TransferDataFromWindow on OK. Some choosers write into the
 * copy at once, so the copy and the controls together hold the pending state. Colour buttons are
 * driven by the kPickers table, whose rows name the preference entries, the title, the control to
 * paint and the button that selects text or background. The live table g_iniPrefs supplies default
 * colours and the log verbosity, and is watched for changes during an update check.
 */
#include "dialogs/MyQvOptionsDialog.h"

#include "core/wxQVO.h"
#include "dialogs/OptionsPrefs.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

using Base = MyDialogOptionsBase;

// Title texts are whole, quote characters included, so translators see them
// as the user does.
const MyQvOptionsDialog::ColourPicker kPickers[kPickCount] = {
    {IE_BG_HAS_DEF, IE_FG_HAS_DEF, wxTRANSLATE("\"Present in Workspace\" color"), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonInWsColor; }, [](Base& d) { return d.m_radioBtnMdText; }},
    {IE_BG_MD_DUPS, IE_FG_MD_DUPS, wxTRANSLATE("\"Duplicates in metadata\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonMdDuplicatesColor; },
     [](Base& d) { return d.m_radioBtnMdText; }},
    {IE_BG_DEPRECATED, IE_FG_DEPRECATED, wxTRANSLATE("\"Deprecated tags in metadata\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonMdDeprecatedColor; },
     [](Base& d) { return d.m_radioBtnMdText; }},
    {IE_BG_WS_DUPS, IE_FG_WS_DUPS, wxTRANSLATE("\"Duplicates in Workspace\" color"), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonWsDuplicatesColor; },
     [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_PRESETS, IE_FG_PRESETS, wxTRANSLATE("Has Default color "), true, true,
     [](Base& d) -> wxWindow* { return d.m_buttonHasDefaultColor; }, [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_WS_DEPRECATED, IE_FG_WS_DEPRECATED, wxTRANSLATE("\"Multi-value color\""), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonMultiValueColor; }, [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_INFO_ONLY, IE_FG_INFO_ONLY, wxTRANSLATE("\"Presets color\""), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonPresetsColor; }, [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_MULTI_VALUE, IE_FG_MULTI_VALUE, wxTRANSLATE("\"Info-Only color\""), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonInfoOnlyColor; }, [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_FHMWG_VALUE, IE_FG_FHMWG_VALUE, wxTRANSLATE("\"FHMWG recommended\" color"), false, true,
     [](Base& d) -> wxWindow* { return d.m_buttonFhmwgColor; }, [](Base& d) { return d.m_radioBtnWsText; }},
    {IE_BG_GUI_SEP, -1, wxTRANSLATE("\"GUI_SEP color\""), false, true,
     [](Base& d) -> wxWindow* { return d.m_textCtrlGuiSepSample; }, nullptr},
    {IE_TAG_BG_COLOR_UNSAFE, -1, wxTRANSLATE("\"Marked as 'unsafe'\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonUnsafeColor; }, nullptr},
    {IE_TAG_BG_COLOR_AVOID, -1, wxTRANSLATE("\"Marked as 'Avoid'\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonAvoidColor; }, nullptr},
    {IE_TAG_BG_COLOR_READ_ONLY, -1, wxTRANSLATE("\"Marked as 'Read-only'\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonReadOnlyColor; }, nullptr},
    {IE_TAG_BG_COLOR_UNSUPPORTED, -1, wxTRANSLATE("\"Marked as 'unsupported (?)'\" color"), false, false,
     [](Base& d) -> wxWindow* { return d.m_buttonUnsupportedColor; }, nullptr},
};

// The base constructor has already built all controls when this body runs, which is why they can
// be used at once. m_pParentFrame is set only after the base, so it is not available while the
// form is being built.
MyQvOptionsDialog::MyQvOptionsDialog(MyFrame* parent)
    : MyDialogOptionsBase(parent, wxID_ANY, _("Options"), wxDefaultPosition, wxSize(400, 600),
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pParentFrame(parent) {
    // The copies start empty (version 0, no groups or keys) until the opener fills them.
    m_iniPrefsCopy.iVersion = 0;
    // This second copy is for the values as they were at opening; the code here touches it again
    // only after an update check.
    m_iniPrefsAtOpen.iVersion = 0;
    const int filter = m_notebookOptions->FindPage(m_panelFileFilter);
    // RemovePage takes the page out of the notebook without destroying its window, so
    // m_panelFileFilter stays a valid pointer. Page numbers used from here on count without it.
    if (filter != wxNOT_FOUND) m_notebookOptions->RemovePage(size_t(filter));
    m_panelXmlArgs->Enable(false);
    // Both buttons take their state from this flag through the update-UI handlers, so clearing it
    // greys OK and Cancel together.
    m_bOkCancelEnabled = true;
}

// Accepts a page number that may no longer fit, such as a remembered one, and lets ClampPage bring
// it into the range given by the page count. A negative result leaves the selection alone.
void MyQvOptionsDialog::SelectPage(int page) {
    const int index = optprefs::ClampPage(page, int(m_notebookOptions->GetPageCount()));
    if (index >= 0) m_notebookOptions->SetSelection(size_t(index));
}

// Gives the number SelectPage takes; wxNOT_FOUND comes back when no page is selected.
int MyQvOptionsDialog::GetSelectedPage() { return m_notebookOptions->GetSelection(); }

// Combines two tables: the current text comes from the working copy, so a colour just picked shows
// at once, while the fallback comes from the defaults of the live table. The entry must be a valid
// index, because -1, used in kPickers for "no text colour", would read outside the array; callers
// test for it first.
wxColour MyQvOptionsDialog::EntryColour(int entry) const {
    return optprefs::PrefColour(m_iniPrefsCopy.data[entry].dataCurrent.wsVal,
                                g_iniPrefs.data[entry].dataDefault.wsVal);
}

// Changes only what is displayed. Ticking the default box shows the computed folder, and unticking
// it brings back the folder kept in the copy. That works because the field is never written to
// IE_LOG_DIR_PATH, neither here nor in TransferDataFromWindow.
void MyQvOptionsDialog::ApplyDefaultLogPathRule(bool useDefault) {
    m_textCtrlLogPath->Enable(!useDefault);
    m_buttonSelLogDir->Enable(!useDefault);
    m_textCtrlLogPath->SetValue(useDefault ? optprefs::DefaultLogFolder(m_wsDlgAppName)
                                           : m_iniPrefsCopy.data[IE_LOG_DIR_PATH].dataCurrent.wsVal);
}

// Fills the controls from the copy, so the copy must be complete before the dialog is shown;
// calling this again discards edits that exist only in the controls. An entry added here usually
// needs its counterpart in TransferDataFromWindow.
bool MyQvOptionsDialog::TransferDataToWindow() {
    IniPrefItem* p = m_iniPrefsCopy.data;
    // General
    m_checkBoxShowTooltips->SetValue(p[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    m_checkBoxShowTips->SetValue(p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal);
    m_checkBoxReconnectDb->SetValue(p[IE_LAST_USED_DB_RECONNECT].dataCurrent.bVal);
    // A null parent frame counts as "no tips file", which greys the box. Its value is still
    // loaded, and OK stores it unchanged.
    const bool tipsFile = m_pParentFrame && m_pParentFrame->m_bTipsFileExists;
    m_checkBoxShowTips->Enable(tipsFile);
    if (!tipsFile) m_checkBoxShowTips->SetToolTip(_("Tips file was not found!"));
    m_checkBoxDeleteTempFiles->SetValue(p[IE_TEMP_FILES_DELETE].dataCurrent.bVal);
    m_radioBoxMultiValueSep->SetSelection(optprefs::SeparatorToChoice(p[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal));
    m_radioBoxFeedback->SetSelection(optprefs::FeedbackToChoice(p[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal));
    m_textCtrlTempDir->SetValue(p[IE_TEMP_DIR_PATH].dataCurrent.wsVal);
    // Exiftool
    m_textCtrlExiftoolPath->SetValue(p[IE_EXIFTOOL_PATH].dataCurrent.wsVal);
    // Passing true marks the opening case, where a failed query beeps and still shows a version
    // line instead of pointing to the log.
    ShowExiftoolVersion(p[IE_EXIFTOOL_PATH].dataCurrent.wsVal, true);
    m_checkBoxOpenBrowser->SetValue(p[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal);
    m_sliderHtmlVerbosity->SetValue(int(p[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal));
    m_textCtrlMultiValueSep->SetValue(p[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal);
    m_spinCtrlExiftoolDelay->SetValue(int(p[IE_EXIFTOOL_DELAY_TICKS].dataCurrent.lVal));
    // Updates
    m_checkBoxCheck4Update->SetValue(p[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal);
    // Log
    m_checkBoxLogToFile->SetValue(p[IE_LOG_FILE_WANTED].dataCurrent.bVal);
    // The panel state follows the preference here and the check box later, in
    // OnOptDlgGen_LogToFileClick.
    m_panelLogDir->Enable(p[IE_LOG_FILE_WANTED].dataCurrent.bVal);
    m_checkBoxUseDefaultLogPath->SetValue(p[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal);
    // Must come after the copy is filled, since with the default box unticked it reads the stored
    // folder from there.
    ApplyDefaultLogPathRule(p[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal);
    m_sliderLogVerbosity->SetValue(int(p[IE_LOG_VERBOSITY].dataCurrent.lVal));
    // Colour pages
    if (p[IE_COLORING_FOREGROUND].dataCurrent.bVal) m_radioBtnMdText->SetValue(true);
    for (const ColourPicker& k : kPickers) {
        wxWindow* target = k.target(*this);
        target->SetBackgroundColour(EntryColour(k.bgEntry));
        // Rows with -1 as text entry, the separator and the four tag colours, keep the control's
        // own text colour.
        if (k.fgEntry >= 0) target->SetForegroundColour(EntryColour(k.fgEntry));
    }
    m_checkBoxShowUnsafe->SetValue(p[IE_SHOW_TAGS_UNSAFE].dataCurrent.bVal);
    m_checkBoxShowAvoid->SetValue(p[IE_SHOW_TAGS_AVOID].dataCurrent.bVal);
    m_checkBoxShowNotWritable->SetValue(p[IE_SHOW_TAGS_NOT_WRITABLE].dataCurrent.bVal);
    m_checkBoxShowUnsupported->SetValue(p[IE_SHOW_TAGS_UNSUPPORTED].dataCurrent.bVal);

    // Runs last so that the size is computed from the final label texts, including the version
    // line set above.
    Fit();
    return true;
}

// Writes into the working copy only; the live table is not touched here. Returning true lets
// wxDialog go on and close with OK. IE_LOG_DIR_PATH is left out on purpose of the display rule:
// the field may be showing the default folder, which must not replace the stored one.
bool MyQvOptionsDialog::TransferDataFromWindow() {
    IniPrefItem* p = m_iniPrefsCopy.data;
    p[IE_EXIFTOOL_PATH].dataCurrent.wsVal = m_textCtrlExiftoolPath->GetValue();
    p[IE_TOOLTIPS_SHOW].dataCurrent.bVal = m_checkBoxShowTooltips->GetValue();
    p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = m_checkBoxShowTips->GetValue();
    p[IE_TEMP_FILES_DELETE].dataCurrent.bVal = m_checkBoxDeleteTempFiles->GetValue();
    p[IE_LAST_USED_DB_RECONNECT].dataCurrent.bVal = m_checkBoxReconnectDb->GetValue();
    p[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal =
        optprefs::SeparatorFromChoice(m_radioBoxMultiValueSep->GetSelection());
    p[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = optprefs::FeedbackFromChoice(m_radioBoxFeedback->GetSelection());
    p[IE_TEMP_DIR_PATH].dataCurrent.wsVal = m_textCtrlTempDir->GetValue();
    p[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal = m_checkBoxOpenBrowser->GetValue();
    p[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal = m_sliderHtmlVerbosity->GetValue();
    p[IE_EXIFTOOL_DELAY_TICKS].dataCurrent.lVal = m_spinCtrlExiftoolDelay->GetValue();
    p[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal = m_textCtrlMultiValueSep->GetValue();
    p[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = m_checkBoxCheck4Update->GetValue();
    p[IE_LOG_FILE_WANTED].dataCurrent.bVal = m_checkBoxLogToFile->GetValue();
    p[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal = m_checkBoxUseDefaultLogPath->GetValue();
    p[IE_LOG_VERBOSITY].dataCurrent.lVal = m_sliderLogVerbosity->GetValue();
    // Colour pages
    p[IE_COLORING_FOREGROUND].dataCurrent.bVal = m_radioBtnMdText->GetValue();
    for (const ColourPicker& k : kPickers) {
        // Skipped rows are the two for duplicate and deprecated metadata and the four tag colours.
        // Their entries change only when PickColour writes them, so an unpicked one keeps its
        // exact text. The other eight rows are rewritten from the control's colours on every OK,
        // picked or not.
        if (!k.storedByTransfer) continue;
        wxWindow* target = k.target(*this);
        p[k.bgEntry].dataCurrent.wsVal = optprefs::ColourText(target->GetBackgroundColour());
        if (k.fgEntry >= 0) p[k.fgEntry].dataCurrent.wsVal = optprefs::ColourText(target->GetForegroundColour());
    }
    p[IE_SHOW_TAGS_UNSAFE].dataCurrent.bVal = m_checkBoxShowUnsafe->GetValue();
    p[IE_SHOW_TAGS_AVOID].dataCurrent.bVal = m_checkBoxShowAvoid->GetValue();
    p[IE_SHOW_TAGS_NOT_WRITABLE].dataCurrent.bVal = m_checkBoxShowNotWritable->GetValue();
    p[IE_SHOW_TAGS_UNSUPPORTED].dataCurrent.bVal = m_checkBoxShowUnsupported->GetValue();
    return true;
}

// Asks the application for version and packager and rebuilds the label from its own prefix, so
// repeated calls do not pile up text. On failure the error is logged, then the two cases part:
// after a new choice the label refers to the log window, while on opening it beeps and shows what
// the variables hold. With prefix P and no application object that is "P: 0.0 - unknown", the last
// word being translated.
void MyQvOptionsDialog::ShowExiftoolVersion(const wxString& path, bool onOpen) {
    const wxString prefix = optprefs::VersionLabelPrefix(m_staticTextExiftoolVersion->GetLabel());
    wxString version = "0.0";
    wxString packager = _("unknown");
    wxString error;
    MyApp* app = MyFrameApp();
    // Without an application object the query is skipped and counts as a failure, with the error
    // text left empty.
    const bool ok = app && app->GetExiftoolInfo(path, &version, &packager, &error);
    if (!ok) {
        const wxString message = wxString::Format(_("Could not get Exiftool version\n ** Error: %s\nExiting"), error);
        wxLogMessage("%s", message);
        if (!onOpen) {
            m_staticTextExiftoolVersion->SetLabel(prefix + ": " + _("Error: see log window for details"));
            return;
        }
        wxBell();
    }
    m_staticTextExiftoolVersion->SetLabel(prefix + ": " + version + " - " + packager);
}

void MyQvOptionsDialog::OnUpdateUiDialog(wxUpdateUIEvent& event) { event.Skip(); }

// Updates only the enabled state; the flag itself reaches the copy when OK is pressed.
void MyQvOptionsDialog::OnOptDlgGen_LogToFileClick(wxCommandEvent&) {
    m_panelLogDir->Enable(m_checkBoxLogToFile->GetValue());
}

// Switches the display at once, in both directions, without storing the flag.
void MyQvOptionsDialog::OnOptDlgGen_UseDefaultLogPathClick(wxCommandEvent&) {
    ApplyDefaultLogPathRule(m_checkBoxUseDefaultLogPath->GetValue());
}

void MyQvOptionsDialog::OnOptDlgGen_SelLogDirClick(wxCommandEvent&) {
    // A reference into the working copy, so the assignment below is what stores the folder. This
    // matters because OK does not read the path field.
    wxString& stored = m_iniPrefsCopy.data[IE_LOG_DIR_PATH].dataCurrent.wsVal;
    wxDirDialog dlg(this, "Select Log file directory", optprefs::ChooserStartFolder(stored),
                    wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
    // Cancelling the chooser leaves both the copy and the field as they were.
    if (dlg.ShowModal() != wxID_OK) return;
    stored = optprefs::ReplaceFolderKeepName(stored, dlg.GetPath());
    m_textCtrlLogPath->SetValue(stored);
}

// Unlike the log folder chooser, this one does not demand an existing folder, so it may have to
// create the chosen one. The copy is updated before the question, but the text field only at the
// end. As OK overwrites the entry from the field, answering No leaves the previously shown folder
// in effect.
void MyQvOptionsDialog::OnOptDlgGen_SelTempDirClick(wxCommandEvent&) {
    wxString& stored = m_iniPrefsCopy.data[IE_TEMP_DIR_PATH].dataCurrent.wsVal;
    wxDirDialog dlg(this, "Select Temporary File directory", optprefs::ChooserStartFolder(stored),
                    wxDD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
    if (dlg.ShowModal() != wxID_OK) return;
    const wxString chosen = dlg.GetPath();
    stored = optprefs::ReplaceFolderKeepName(stored, chosen);
    if (!wxFileName::DirExists(chosen)) {
        if (wxQvMessageBox(_("This directory does not exist, create it?"), _("Please Confirm!"), wxYES_NO, this) ==
            wxNO)
            return;
        // The full flag also creates missing parent folders; on Unix the process umask still
        // limits the 0777 permissions.
        wxFileName::Mkdir(chosen, 0777, wxPATH_MKDIR_FULL);
    }
    m_textCtrlTempDir->SetValue(chosen);
}

// Opens the chooser where the current file lives, with its name filled in only if the file exists.
// For /opt/tool/run with /opt/tool present but run missing, the chooser opens in /opt/tool with no
// name; if the folder is missing too, it opens in ".".
void MyQvOptionsDialog::OnOptDlgGen_SelExiftoolPathClick(wxCommandEvent&) {
    const wxString current = m_iniPrefsCopy.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal;
    const bool exists = wxFileName::FileExists(current);
    const wxString folder = wxFileName(current).GetPath();
    wxFileDialog dlg(this, _("Choose a file"), wxFileName::DirExists(folder) ? folder : wxString("."),
                     exists ? wxFileName(current).GetFullName() : wxString(), _("All files (*)|*"), wxFD_OPEN,
                     wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dlg.ShowModal() != wxID_OK) return;
    const wxString path = dlg.GetPath();
    // The verbosity comes from the live table, so moving the slider in this dialog has no effect
    // here until the change is applied.
    if (g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal >= 1) wxLogMessage("%s", path);
    // The copy and the field are set before the version is asked for, so the path stays chosen
    // even when the query fails.
    m_iniPrefsCopy.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal = path;
    m_textCtrlExiftoolPath->SetValue(path);
    ShowExiftoolVersion(path, false);
}

void MyQvOptionsDialog::OnOptDlgGen_CheckNowClick(wxCommandEvent&) {
    MyApp* app = MyFrameApp();
    // Prefers the application's main frame and falls back on the frame given at construction; with
    // neither, the click does nothing.
    MyFrame* frame = app && app->m_pFrame ? app->m_pFrame : m_pParentFrame;
    if (!frame) return;
    // This is a reference, so it sees a change made during the check. The old value therefore has
    // to be saved separately beforehand.
    bool& live = g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal;
    const bool before = live;
    frame->Check4Update(true);
    // The newer-version dialog writes its "Check at startup" answer into the
    // live table; show it here so that OK keeps it.
    if (live != before) {
        // If the flag went from false to true, the copy, the at-open copy and the check box all
        // become true, so the two copies agree on this entry. If it did not change, a tick the
        // user has set but not yet confirmed stays untouched.
        m_iniPrefsCopy.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = live;
        m_iniPrefsAtOpen.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = live;
        m_checkBoxCheck4Update->SetValue(live);
    }
}

// Preselects the colour held in m_colourData, which the caller sets first. On OK the dialog's data
// is kept whole, so custom colours defined in one picker are offered in the next; on Cancel
// nothing is taken over.
bool MyQvOptionsDialog::RunColourDialog(const wxString& title) {
    wxColourDialog dlg(this, &m_colourData);
    dlg.SetTitle(title);
    if (dlg.ShowModal() != wxID_OK) return false;
    m_colourData = dlg.GetColourData();
    return true;
}

// Edits one colour of a table row, from choosing the entry to repainting the control. With the
// workspace Text button selected, the "Has Default" row edits IE_FG_PRESETS under the title "Has
// Default color FG"; otherwise it edits IE_BG_PRESETS and the title ends in "BG".
void MyQvOptionsDialog::PickColour(const ColourPicker& k) {
    wxRadioButton* text = k.textChoice ? k.textChoice(*this) : nullptr;
    // All three conditions are needed: rows without a text entry also have no radio button
    // function, and they fall through to the background.
    const bool foreground = k.fgEntry >= 0 && text && text->GetValue();
    const int entry = foreground ? k.fgEntry : k.bgEntry;
    m_colourData.SetColour(EntryColour(entry));
    // The table holds untranslated titles, since wxTRANSLATE only marks them for extraction; the
    // lookup happens here, in the language active at the time.
    const wxString title =
        k.hasDefaultTitle ? wxGetTranslation(k.title) + (foreground ? "FG" : "BG") : wxGetTranslation(k.title);
    if (!RunColourDialog(title)) return;
    // Stored first and then read back through EntryColour, so the control shows the colour as the
    // preference text represents it.
    m_iniPrefsCopy.data[entry].dataCurrent.wsVal = optprefs::ColourText(m_colourData.GetColour());
    wxWindow* target = k.target(*this);
    target->SetBackgroundColour(EntryColour(k.bgEntry));
    if (k.fgEntry >= 0) target->SetForegroundColour(EntryColour(k.fgEntry));
    // Setting a colour does not by itself guarantee a repaint, so one is requested.
    target->Refresh();
}

// The index is used unchecked. The kPick constants must match the row order of kPickers, so a new
// colour needs its constant and its row at the same position.
void MyQvOptionsDialog::Pick(int index) { PickColour(kPickers[index]); }

// These overrides differ only in the row they pick. They do not call Skip, so the click is fully
// handled here.
void MyQvOptionsDialog::OnOptDlgGen_InWsColorClick(wxCommandEvent&) { Pick(kPickInWs); }
void MyQvOptionsDialog::OnOptDlgGen_MdDuplicatesColorClick(wxCommandEvent&) { Pick(kPickMdDuplicates); }
void MyQvOptionsDialog::OnOptDlgGen_MdDeprecatedColorClick(wxCommandEvent&) { Pick(kPickMdDeprecated); }
void MyQvOptionsDialog::OnOptDlgGen_WsDuplicatesColorClick(wxCommandEvent&) { Pick(kPickWsDuplicates); }
void MyQvOptionsDialog::OnOptDlgGen_HasDefaultColorClick(wxCommandEvent&) { Pick(kPickHasDefault); }
void MyQvOptionsDialog::OnOptDlgGen_MultiValueColorClick(wxCommandEvent&) { Pick(kPickMultiValue); }
void MyQvOptionsDialog::OnOptDlgGen_PresetsColorClick(wxCommandEvent&) { Pick(kPickPresets); }
void MyQvOptionsDialog::OnOptDlgGen_InfoOnlyColorClick(wxCommandEvent&) { Pick(kPickInfoOnly); }
void MyQvOptionsDialog::OnOptDlgGen_FhmwgColorClick(wxCommandEvent&) { Pick(kPickFhmwg); }
// The click comes from the button, but the row's target is the sample text field, which is
// therefore what changes colour.
void MyQvOptionsDialog::OnOptDlgGen_GuiSepColorClick(wxCommandEvent&) { Pick(kPickGuiSep); }
void MyQvOptionsDialog::OnPickDbTagUnsafeColour(wxCommandEvent&) { Pick(kPickTagUnsafe); }
void MyQvOptionsDialog::OnPickDbTagAvoidColour(wxCommandEvent&) { Pick(kPickTagAvoid); }
void MyQvOptionsDialog::OnPickDbTagReadOnlyColour(wxCommandEvent&) { Pick(kPickTagReadOnly); }
void MyQvOptionsDialog::OnPickDbTagUnsupportedColour(wxCommandEvent&) { Pick(kPickTagUnsupported); }

// wxWidgets sends update-UI events repeatedly, mostly in idle time, so changing the flag is enough
// and no direct call on the button is needed.
void MyQvOptionsDialog::OnUpdateUiOk(wxUpdateUIEvent& event) { event.Enable(m_bOkCancelEnabled); }
void MyQvOptionsDialog::OnUpdateUiCancel(wxUpdateUIEvent& event) { event.Enable(m_bOkCancelEnabled); }
