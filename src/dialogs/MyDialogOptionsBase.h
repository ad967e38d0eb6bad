// The generated form of the Options dialog: a notebook of pages (General,
// Log, Exiftool, Updates, four colour pages and a hidden FileFilter page)
// over OK and Cancel. Its handlers only pass the event on; MyQvOptionsDialog
// overrides the ones that do something.
#pragma once

#include <wx/dialog.h>

// The members below are only pointers, so these names suffice here; a source file that calls into
// a control must include that control's wx header itself.
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxRadioBox;
class wxRadioButton;
class wxSlider;
class wxSpinCtrl;
class wxStaticText;
class wxStdDialogButtonSizer;
class wxTextCtrl;
class wxUpdateUIEvent;

// The controls are public because the colour table in MyQvOptionsDialog.cpp reaches them from
// outside the class, through functions that take a MyDialogOptionsBase reference. They are plain
// pointers to child windows, which wxWidgets destroys together with their parents, so nothing here
// should delete them.
class MyDialogOptionsBase : public wxDialog {
public:
    // Builds every page and control, names the window, fits and centres it
    // on its parent, then binds the handlers.
    MyDialogOptionsBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE);
    // Unbinds the handlers in the order they were bound.
    ~MyDialogOptionsBase() override;

    wxNotebook* m_notebookOptions;

    // General
    wxPanel* m_panelGeneral;
    wxCheckBox* m_checkBoxShowTooltips;
    // MyQvOptionsDialog enables this box only when the main frame reports that the tips file
    // exists; otherwise the box is greyed and its tooltip gives the reason.
    wxCheckBox* m_checkBoxShowTips;
    wxCheckBox* m_checkBoxDeleteTempFiles;
    // This is the box that both transfer methods tie to IE_LAST_USED_DB_RECONNECT.
    wxCheckBox* m_checkBoxReconnectDb;
    // The preference holds the separator text, not the button index, so optprefs converts in both
    // directions. It is a different setting from m_textCtrlMultiValueSep, which is stored as
    // IE_LIST_ROW_SEPARATOR.
    wxRadioBox* m_radioBoxMultiValueSep;
    // The selected index is converted to and from the single flag IE_ERROR_FEEDBACK_AUDIO_ONLY.
    wxRadioBox* m_radioBoxFeedback;
    // Whatever this field shows when OK is pressed becomes the stored temporary folder, whether it
    // was typed or chosen with the button.
    wxTextCtrl* m_textCtrlTempDir;
    wxButton* m_buttonSelTempDir;
    // The derived constructor disables this whole panel, which also disables the controls placed
    // inside it.
    wxPanel* m_panelXmlArgs;
    wxTextCtrl* m_textCtrlXmlArgs;

    // Log
    wxPanel* m_panelLog;
    wxPanel* m_panelLogDestination;
    wxPanel* m_panelLogToFile;
    wxCheckBox* m_checkBoxLogToFile;
    // Enabled only while m_checkBoxLogToFile is ticked. The path field and its button also have an
    // enabled state of their own, set by the default-path rule.
    wxPanel* m_panelLogDir;
    wxCheckBox* m_checkBoxUseDefaultLogPath;
    // Shows either the computed default folder or the stored one. OK does not read it back, so the
    // stored folder changes only through the folder chooser.
    wxTextCtrl* m_textCtrlLogPath;
    wxButton* m_buttonSelLogDir;
    wxSlider* m_sliderLogVerbosity;
    wxStaticText* m_staticTextLogAge;
    wxSpinCtrl* m_spinCtrlLogAge;
    wxStaticText* m_staticTextLogAgeDays;
    wxCheckBox* m_checkBoxNewLogDaily;

    // Exiftool
    wxPanel* m_panelExiftool;
    wxTextCtrl* m_textCtrlExiftoolPath;
    wxButton* m_buttonSelExiftoolPath;
    // The text in front of the version is taken from the current label and reused at each update,
    // so the label must keep a form that optprefs::VersionLabelPrefix can split.
    wxStaticText* m_staticTextExiftoolVersion;
    wxTextCtrl* m_textCtrlMultiValueSep;
    wxCheckBox* m_checkBoxDbReconnect;
    wxCheckBox* m_checkBoxEnableHtml;
    wxCheckBox* m_checkBoxOpenBrowser;
    wxPanel* m_panelHtmlVerbosity;
    wxSlider* m_sliderHtmlVerbosity;
    wxSpinCtrl* m_spinCtrlExiftoolDelay;
    wxStaticText* m_staticTextExiftoolDelay;

    // Updates
    wxPanel* m_panelUpdates;
    // Besides the user, the "Check now" handler can change this box, when the live preference
    // changed during the check.
    wxCheckBox* m_checkBoxCheck4Update;
    wxButton* m_buttonCheckNow;
    wxTextCtrl* m_textCtrlUpdateUrl;
    wxButton* m_buttonTestUrl;
    wxStaticText* m_staticTextUrlTest;

    // Colors - File Ext
    wxPanel* m_panelColorsFileExt;
    wxPanel* m_panelFileExtChoice;
    wxStaticText* m_staticTextFileExtChoice;
    wxRadioButton* m_radioBtnFileExtText;
    wxRadioButton* m_radioBtnFileExtBackground;
    wxButton* m_buttonJpgColor;
    wxButton* m_buttonPngColor;
    wxButton* m_buttonMieColor;
    wxButton* m_buttonTiffColor;

    // Metadata Colors
    wxPanel* m_panelMetadataColors;
    wxStaticText* m_staticTextMdChoice;
    // While this is selected, a click on a metadata colour button edits the text colour of the
    // pair, otherwise the background. Its state is also what OK stores as IE_COLORING_FOREGROUND.
    wxRadioButton* m_radioBtnMdText;
    wxRadioButton* m_radioBtnMdBackground;
    wxButton* m_buttonInWsColor;
    wxButton* m_buttonMdDuplicatesColor;
    wxButton* m_buttonMdDeprecatedColor;

    // Workspace Colors
    wxPanel* m_panelWorkspaceColors;
    wxStaticText* m_staticTextWsChoice;
    // Does the same choosing between text and background for the workspace colour buttons that
    // have a colour pair.
    wxRadioButton* m_radioBtnWsText;
    wxRadioButton* m_radioBtnWsBackground;
    wxButton* m_buttonWsDuplicatesColor;
    wxButton* m_buttonHasDefaultColor;
    wxButton* m_buttonMultiValueColor;
    wxButton* m_buttonPresetsColor;
    wxButton* m_buttonInfoOnlyColor;
    wxButton* m_buttonWsDeprecatedColor;
    wxButton* m_buttonFhmwgColor;
    // This field, not the button beside it, carries the separator colour: the picker paints it,
    // and OK reads its background back.
    wxTextCtrl* m_textCtrlGuiSepSample;
    wxButton* m_buttonGuiSepColor;
    wxTextCtrl* m_textCtrlCarryForwardSample;
    wxButton* m_buttonCarryForwardColor;

    // DB Tags Colors
    wxPanel* m_panelDbTagsColors;
    // These four boxes are stored as the IE_SHOW_TAGS_* flags and are independent of the four
    // colours further down the page.
    wxCheckBox* m_checkBoxShowUnsafe;
    wxCheckBox* m_checkBoxShowAvoid;
    wxCheckBox* m_checkBoxShowNotWritable;
    wxCheckBox* m_checkBoxShowUnsupported;
    wxRadioButton* m_radioBtnDbText;
    wxRadioButton* m_radioBtnDbBackground;
    wxButton* m_buttonUnsafeColor;
    wxButton* m_buttonAvoidColor;
    wxButton* m_buttonReadOnlyColor;
    wxButton* m_buttonUnsupportedColor;

    // FileFilter (built hidden; the dialog removes it before it is shown)
    wxPanel* m_panelFileFilter;

    wxStdDialogButtonSizer* m_sdbSizer;
    // Its enabled state comes from OnUpdateUiOk, so a direct Enable call would be overruled at the
    // next update event.
    wxButton* m_buttonOk;
    wxButton* m_buttonCancel;

    // Virtual handlers, in the order they are bound.
    virtual void OnUpdateUiDialog(wxUpdateUIEvent& event);
    // An override replaces the pass-on behaviour, so it must call Skip itself if the event should
    // travel further.
    virtual void OnOptDlgGen_SelTempDirClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_LogToFileClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_UseDefaultLogPathClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_SelLogDirClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_SelExiftoolPathClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_CheckNowClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_TestUrlClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_JpgColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_PngColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_MieColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_TiffColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_InWsColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_MdDuplicatesColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_MdDeprecatedColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_WsDuplicatesColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_HasDefaultColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_MultiValueColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_PresetsColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_InfoOnlyColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_WsDeprecatedColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_FhmwgColorClick(wxCommandEvent& event);
    virtual void OnOptDlgGen_GuiSepColorClick(wxCommandEvent& event);
    virtual void OnPickDbTagUnsafeColour(wxCommandEvent& event);
    virtual void OnPickDbTagAvoidColour(wxCommandEvent& event);
    virtual void OnPickDbTagReadOnlyColour(wxCommandEvent& event);
    virtual void OnPickDbTagUnsupportedColour(wxCommandEvent& event);
    virtual void OnUpdateUiOk(wxUpdateUIEvent& event);
    virtual void OnUpdateUiCancel(wxUpdateUIEvent& event);

private:
    // A new page panel added (not selected) at the end of the notebook.
    wxPanel* AddPage(const wxString& label);
    // Since AddPage appends, the order in which these builders run decides the page numbers that
    // SelectPage and GetSelectedPage work with.
    void BuildGeneralPage();
    void BuildLogPage();
    void BuildExiftoolPage();
    void BuildUpdatesPage();
    void BuildFileExtColorsPage();
    void BuildMetadataColorsPage();
    void BuildWorkspaceColorsPage();
    void BuildDbTagsColorsPage();
    void BuildFileFilterPage();
    // Binds (true) or unbinds (false) the whole handler table.
    void BindHandlers(bool bind);
};
