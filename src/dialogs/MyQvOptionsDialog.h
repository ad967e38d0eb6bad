// The Options dialog: the generated form over a private copy of the
// preferences table. Its controls and handlers touch only that copy; the
// opener (MyFrame::OnOpenOptionsDlg) fills it before the dialog is shown
// and hands it back after OK.
#pragma once

#include "core/IniPrefs.h"
#include "dialogs/MyDialogOptionsBase.h"

#include <wx/colourdata.h>

class MyFrame;
class wxButton;
class wxRadioButton;
class wxWindow;

class MyQvOptionsDialog : public MyDialogOptionsBase {
public:
    // Builds the dialog "Options" over `parent` (the main frame; read for its
    // tips-file flag), drops the FileFilter page and greys the XML-arguments
    // panel. The preferences copy starts empty.
    explicit MyQvOptionsDialog(MyFrame* parent);

    // Selects page min(page count - 1, page); a negative page selects nothing.
    void SelectPage(int page);
    // The selected notebook page.
    int GetSelectedPage();

    // Fills every control from m_iniPrefsCopy, then fits the dialog.
    bool TransferDataToWindow() override;
    // Stores every transferred control into m_iniPrefsCopy; never refuses.
    bool TransferDataFromWindow() override;

    // Rebuilds the version label from a probe of the executable at `path`.
    // On a failed probe the failure is logged; the opening variant
    // (`onOpen`) beeps and shows the presets, the chooser variant shows
    // "Error: see log window for details".
    void ShowExiftoolVersion(const wxString& path, bool onOpen);

    MyFrame* m_pParentFrame;
    bool m_bOkCancelEnabled = false;
    wxString m_wsDlgAppName;  // the application name (names the default log folder)
    IniPrefs m_iniPrefsCopy;
    // What the copy started from (filled by the opener too): after OK only
    // entries the dialog changed against it go back into the live table.
    IniPrefs m_iniPrefsAtOpen;
    wxColourData m_colourData;  // carried from one colour picker to the next

    // One colour picker: which entries it edits, which choice it reads, its
    // title and what it recolours. Written once as a table (kPickers).
    struct ColourPicker {
        int bgEntry;            // background entry (or the single entry)
        int fgEntry;            // foreground entry, -1 for one-colour pickers
        const char* title;      // whole title, quotes included
        bool hasDefaultTitle;   // title + "FG"/"BG", no quotes
        bool storedByTransfer;  // OK stores what the control shows (else only the picker writes)
        wxWindow* (*target)(MyDialogOptionsBase&);          // the control recoloured
        wxRadioButton* (*textChoice)(MyDialogOptionsBase&);  // the page's "Text" button, or null
    };

    // Runs one picker: the colour dialog starts from the entry's colour; OK
    // writes the chosen colour into the copy and onto the target control.
    void PickColour(const ColourPicker& picker);

    // Shows the colour dialog over this dialog with m_colourData; true and
    // m_colourData updated on OK.
    bool RunColourDialog(const wxString& title);

protected:
    void OnUpdateUiDialog(wxUpdateUIEvent& event) override;
    void OnOptDlgGen_SelTempDirClick(wxCommandEvent& event) override;
    void OnOptDlgGen_LogToFileClick(wxCommandEvent& event) override;
    void OnOptDlgGen_UseDefaultLogPathClick(wxCommandEvent& event) override;
    void OnOptDlgGen_SelLogDirClick(wxCommandEvent& event) override;
    void OnOptDlgGen_SelExiftoolPathClick(wxCommandEvent& event) override;
    void OnOptDlgGen_CheckNowClick(wxCommandEvent& event) override;
    void OnOptDlgGen_InWsColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_MdDuplicatesColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_MdDeprecatedColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_WsDuplicatesColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_HasDefaultColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_MultiValueColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_PresetsColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_InfoOnlyColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_FhmwgColorClick(wxCommandEvent& event) override;
    void OnOptDlgGen_GuiSepColorClick(wxCommandEvent& event) override;
    void OnPickDbTagUnsafeColour(wxCommandEvent& event) override;
    void OnPickDbTagAvoidColour(wxCommandEvent& event) override;
    void OnPickDbTagReadOnlyColour(wxCommandEvent& event) override;
    void OnPickDbTagUnsupportedColour(wxCommandEvent& event) override;
    void OnUpdateUiOk(wxUpdateUIEvent& event) override;
    void OnUpdateUiCancel(wxUpdateUIEvent& event) override;

private:
    // The colour of a colour entry of the copy (its default when the text
    // does not parse).
    wxColour EntryColour(int entry) const;
    // Shows "Use default path": greys the path field and its button and
    // shows the default folder when ticked, else enables them with LogDir/Path.
    void ApplyDefaultLogPathRule(bool useDefault);
    // Picker `index` of kPickers.
    void Pick(int index);
};

// The pickers, in the order of the handlers above (index = kPick...).
enum OptionsPicker : int {
    kPickInWs, kPickMdDuplicates, kPickMdDeprecated, kPickWsDuplicates, kPickHasDefault,
    kPickMultiValue, kPickPresets, kPickInfoOnly, kPickFhmwg, kPickGuiSep,
    kPickTagUnsafe, kPickTagAvoid, kPickTagReadOnly, kPickTagUnsupported, kPickCount
};
extern const MyQvOptionsDialog::ColourPicker kPickers[kPickCount];
