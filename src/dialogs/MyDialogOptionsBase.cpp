/*
 * Builds the options dialog, a notebook of nine pages above a standard OK and Cancel row, and
 * connects its controls to event handlers. The constructor creates the notebook first, because
 * AddPage needs it as the parent, then runs one Build method per page; these store the controls in
 * the dialog's member pointers. BindHandlers(true) runs last since it dereferences those pointers,
 * and the destructor calls it with false to undo the same connections. The handlers defined here
 * only pass their event on with Skip(). Controls get fixed starting values, and no option is
 * loaded or stored. Windows and sizers form two parallel trees: a control's parent must be the
 * panel or static box whose sizer lays it out.
 */
#include "dialogs/MyDialogOptionsBase.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// A static box sizer whose controls are children of its box. GTK does not
// count the label in the box's minimal width, so the sizer does.
wxStaticBoxSizer* Box(wxWindow* parent, int orient, const wxString& label) {
    // The sizer takes ownership of the box and deletes it, so no caller frees either. Callers
    // create their controls with GetStaticBox() as the parent and must add the returned sizer to
    // another sizer or set it on a window.
    wxStaticBox* box = new wxStaticBox(parent, wxID_ANY, label);
    wxStaticBoxSizer* sizer = new wxStaticBoxSizer(box, orient);
    // The minimum is a floor under the size computed from the contents: a label 120 pixels wide
    // with a margin of 16 gives at least 136, and wider contents still win. The height of -1
    // leaves that direction to the contents. The text is measured on the box itself, so its own
    // font counts.
    sizer->SetMinSize(wxSize(box->GetTextExtent(label).GetWidth() + box->FromDIP(16), -1));
    return sizer;
}

// Text colour of the two sample fields: the tooltip text colour, unless the
// theme's tooltips are light on dark (then it would not show on the pale
// samples).
wxColour SampleTextColour() {
    // The colour is read from the current theme at each call, so the result holds for the theme in
    // use when the page is built; a later theme change does not update fields already made.
    const wxColour tip = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT);
    // Luminance runs from 0 for black to 1 for white. A white tooltip text (1.0) is replaced by
    // black, a dark grey one at about 0.2 is kept, and exactly 0.5 is kept too.
    return tip.GetLuminance() > 0.5 ? *wxBLACK : tip;
}

// A button of a colour page: filling its grid cell, with its tooltip.
wxButton* ColourButton(wxWindow* parent, wxSizer* grid, const wxString& label, const wxString& tip,
                       int border) {
    wxButton* b = new wxButton(parent, wxID_ANY, label);
    b->SetToolTip(tip);
    // The grid gives its cells one common size, and wxEXPAND stretches the button to it, so the
    // buttons of a page come out equally large whatever the length of their labels.
    grid->Add(b, 0, wxALL | wxEXPAND, border);
    return b;
}

// The "Text"/"Background" pair of a colour page, "Background" selected.
void TextOrBackground(wxWindow* parent, wxSizer* into, wxRadioButton*& text, wxRadioButton*& background,
                      int border) {
    // Zero rows with two columns means that the grid adds rows as needed. Here it holds one row,
    // with "Text" on the left and "Background" on the right.
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    // wxRB_GROUP starts a new radio group, and "Background", created next under the same parent
    // without the flag, joins it. Creation order therefore matters: another radio button made
    // between the two would become part of the group.
    text = new wxRadioButton(parent, wxID_ANY, _("Text"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    grid->Add(text, 0, wxALL, border);
    background = new wxRadioButton(parent, wxID_ANY, _("Background"));
    grid->Add(background, 0, wxALL, border);
    text->SetValue(true);
    // Selecting one button of a group clears the other, so this second call decides the state and
    // "Background" ends up selected. Swapping the two calls would start the dialog with "Text"
    // selected.
    background->SetValue(true);
    into->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL, 0);
}

// The "Foreground or background colors" box of the metadata and workspace
// colour pages: its explanation over the "Text"/"Background" pair.
void ColourChoiceBox(wxWindow* page, wxSizer* into, wxStaticText*& text, wxRadioButton*& textButton,
                     wxRadioButton*& backgroundButton, int border) {
    // The page passed in is the parent of the box only. The text and the two radio buttons below
    // are children of the box, so hiding or disabling the box affects them as well.
    wxStaticBoxSizer* choice = Box(page, wxHORIZONTAL, _("Foreground or background colors"));
    wxBoxSizer* choiceSizer = new wxBoxSizer(wxVERTICAL);
    text = new wxStaticText(choice->GetStaticBox(), wxID_ANY,
                            _("Select whether the specified colors are to be\napplied to the data fore or background."));
    choiceSizer->Add(text, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, border);
    // The caller's member references are handed straight through, so the two radio button pointers
    // are set by TextOrBackground and are valid once this call returns.
    TextOrBackground(choice->GetStaticBox(), choiceSizer, textButton, backgroundButton, border);
    choice->Add(choiceSizer, 1, wxEXPAND, 0);
    into->Add(choice, 0, wxALL | wxEXPAND, border);
}

}  // namespace

// The steps depend on one another: notebook, pages, buttons, sizer and size, and the event
// handlers last. A control that needs a handler has to exist before the final BindHandlers call.
MyDialogOptionsBase::MyDialogOptionsBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    // Borders are given in DPI-independent pixels. Where window coordinates are physical pixels,
    // as on Windows, 5 becomes 10 at 200 % scaling; each Build method computes the same value for
    // its own page.
    const int b = FromDIP(5);
    wxBoxSizer* mainSizer = new wxBoxSizer(wxVERTICAL);

    // With wxNB_MULTILINE the tabs may wrap onto several rows on platforms that support it,
    // instead of being scrolled when they do not fit the width.
    m_notebookOptions = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE,
                                       "m_notebookOptions");
    // The order of these calls is the order of the tabs and fixes the page indices: General is 0,
    // Log 1, Exiftool 2, Updates 3, and so on to FileFilter at 8. Code that selects a page by
    // number depends on it.
    BuildGeneralPage();
    BuildLogPage();
    BuildExiftoolPage();
    BuildUpdatesPage();
    BuildFileExtColorsPage();
    BuildMetadataColorsPage();
    BuildWorkspaceColorsPage();
    BuildDbTagsColorsPage();
    BuildFileFilterPage();
    mainSizer->Add(m_notebookOptions, 1, wxEXPAND | wxALL, b);

    m_sdbSizer = new wxStdDialogButtonSizer();
    // The standard ids do more than identify the buttons. They supply the stock labels, tell the
    // button sizer which role each button has, and let wxDialog's own click handling end the
    // dialog, which is why neither button has a click handler in BindHandlers.
    m_buttonOk = new wxButton(this, wxID_OK);
    m_buttonOk->SetToolTip(_("Will be disabled during 'Edit' & 'Add' mode"));
    m_sdbSizer->AddButton(m_buttonOk);
    m_buttonCancel = new wxButton(this, wxID_CANCEL);
    m_buttonCancel->SetToolTip(_("Will be disabled during 'Edit' & 'Add' mode"));
    m_sdbSizer->AddButton(m_buttonCancel);
    // Realize() arranges the buttons in the order usual on the platform, so it must follow the
    // last AddButton; a button added afterwards would not be placed.
    m_sdbSizer->Realize();
    // Enter activates Cancel, not OK, unless the focused control uses the key itself. Accepting
    // the options therefore takes an explicit press on OK.
    m_buttonCancel->SetDefault();
    mainSizer->Add(m_sdbSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, b);

    SetName("MyDialogOptionsBase");
    SetSizer(mainSizer);
    SetSize(ConvertDialogToPixels(wxSize(400, 600)));
    // Fit sizes the window to what the sizer needs, so it has to come after the pages and the
    // buttons are in place. It also replaces the size set just before it.
    mainSizer->Fit(this);
    // Centring uses the window's current size and so must follow Fit; done earlier, it would leave
    // the dialog off centre once the size changed.
    CentreOnParent(wxBOTH);

    // The handler table copies the control pointers when it is built, so each control listed there
    // must already exist. Moving this call ahead of a Build method would dereference pointers that
    // are not set yet.
    BindHandlers(true);
}

// The child controls are still alive here, as the wxWindow base class destroys them only after
// this body has run. Unbinding now means that an event sent during their destruction cannot reach
// a handler on a dialog that is already partly destroyed.
MyDialogOptionsBase::~MyDialogOptionsBase() { BindHandlers(false); }

// Creates an empty panel as a child of the notebook, which a notebook requires of its pages, and
// appends it without asking for it to be selected. The notebook owns the panel; the caller keeps
// the pointer for access and gives the panel its sizer.
wxPanel* MyDialogOptionsBase::AddPage(const wxString& label) {
    wxPanel* panel = new wxPanel(m_notebookOptions, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_notebookOptions->AddPage(panel, label, false);
    return panel;
}

// Lays out the page from top to bottom: four check boxes built from a table, two radio boxes side
// by side, the temporary directory row and the Exiftool argument field. The sizer is set on the
// page at the end, when all parts have been added.
void MyDialogOptionsBase::BuildGeneralPage() {
    const int b = FromDIP(5);
    m_panelGeneral = AddPage(_("General"));
    wxWindow* page = m_panelGeneral;
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    // One row per check box. `box` is a reference to the dialog's own member pointer, so assigning
    // c.box in the loop fills in m_checkBoxShowTooltips and the others. The rows can still be
    // const, because const does not extend to the pointer that the reference names.
    struct Check {
        wxCheckBox*& box;
        const char* group;
        const char* label;
        const char* tip;
        bool checked;
    };
    // wxTRANSLATE only marks a literal for the message catalogue and yields it unchanged; the
    // lookup happens through wxGetTranslation in the loop. The order of the rows is the order in
    // the two-column grid: tooltips and tips in the first line, temp files and the last used DB in
    // the second.
    const Check checks[] = {
        {m_checkBoxShowTooltips, wxTRANSLATE("Tooltips"), wxTRANSLATE("Show tooltips"),
         wxTRANSLATE("Show tooltips"), false},
        {m_checkBoxShowTips, wxTRANSLATE("Tip of the day"), wxTRANSLATE("Show at startup"),
         wxTRANSLATE("Show Tip-of-the-day"), false},
        {m_checkBoxDeleteTempFiles, wxTRANSLATE("Temp files"), wxTRANSLATE("Delete"),
         wxTRANSLATE("Delete temporary files"), true},
        {m_checkBoxReconnectDb, wxTRANSLATE("Last used DB"), wxTRANSLATE("Reconnect"), nullptr, true},
    };
    for (const Check& c : checks) {
        wxStaticBoxSizer* box = Box(page, wxVERTICAL, wxGetTranslation(c.group));
        c.box = new wxCheckBox(box->GetStaticBox(), wxID_ANY, wxGetTranslation(c.label));
        // A null tip means no tooltip, as in the "Last used DB" row. The test keeps the null
        // pointer away from wxGetTranslation.
        if (c.tip) c.box->SetToolTip(wxGetTranslation(c.tip));
        c.box->SetValue(c.checked);
        box->Add(c.box, 0, wxALL, b);
        grid->Add(box, 1, wxALL | wxEXPAND, b);
    }
    sizer->Add(grid, 0, wxEXPAND, 0);

    wxBoxSizer* radios = new wxBoxSizer(wxHORIZONTAL);
    // The position in this array is the number that GetSelection() returns: 0 for the pipe, 1 for
    // the tilde, 2 for the comma. Reordering the items changes the meaning of a stored selection,
    // and adding one means raising the count of 3 passed below.
    const wxString sepItems[] = {_("'|' pipe"), _("'~` tilde"), _("',' default - comma")};
    m_radioBoxMultiValueSep = new wxRadioBox(page, wxID_ANY, _("Multivalue separator"), wxDefaultPosition,
                                             wxDefaultSize, 3, sepItems, 1, wxRA_SPECIFY_COLS);
    m_radioBoxMultiValueSep->SetSelection(0);
    m_radioBoxMultiValueSep->SetToolTip(_("Separator character to be shown in\nmulti-value propertyies"));
    radios->Add(m_radioBoxMultiValueSep, 1, wxALL | wxEXPAND, b);
    // In a label a single ampersand marks the keyboard shortcut, so a visible one has to be
    // doubled: this item reads "Audio & dialog". Selection 0 is audio only, 1 is audio with the
    // dialog.
    const wxString feedbackItems[] = {_("Audio only"), _("Audio && dialog")};
    m_radioBoxFeedback = new wxRadioBox(page, wxID_ANY, _("Feedback:"), wxDefaultPosition, wxDefaultSize, 2,
                                        feedbackItems, 1, wxRA_SPECIFY_COLS);
    m_radioBoxFeedback->SetSelection(0);
    m_radioBoxFeedback->SetToolTip(_("Error feedback, audio only or\nAudio plus pop-up dialog"));
    radios->Add(m_radioBoxFeedback, 1, wxALL | wxEXPAND, b);
    sizer->Add(radios, 0, wxEXPAND, 0);

    wxStaticBoxSizer* temp = Box(page, wxHORIZONTAL, _("Path to Temporary directory"));
    m_textCtrlTempDir = new wxTextCtrl(temp->GetStaticBox(), wxID_ANY, wxEmptyString);
    m_textCtrlTempDir->SetHint(wxEmptyString);
    m_textCtrlTempDir->SetToolTip(_("Path to temporary directory"));
    temp->Add(m_textCtrlTempDir, 1, wxALL | wxALIGN_CENTER_VERTICAL, b);
    // This button has a fixed id, while the other "..." buttons use wxID_ANY. BindHandlers does
    // not depend on it, because it binds on the button object and not by id. wxBU_EXACTFIT keeps
    // the button as narrow as its label.
    m_buttonSelTempDir = new wxButton(temp->GetStaticBox(), 1006, _("..."), wxDefaultPosition, wxDefaultSize,
                                      wxBU_EXACTFIT);
    temp->Add(m_buttonSelTempDir, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    sizer->Add(temp, 0, wxALL | wxEXPAND, b);

    // The box sits in a panel of its own, so hiding or disabling m_panelXmlArgs switches the box
    // and its field together. The panel needs its own sizer for this, since a sizer lays out the
    // children of one window.
    m_panelXmlArgs = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* xmlPanelSizer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* xml = Box(m_panelXmlArgs, wxVERTICAL, _("Exiftool arguments for XML file generation"));
    m_textCtrlXmlArgs = new wxTextCtrl(xml->GetStaticBox(), wxID_ANY, _("-s -f -listx"));
    // The same arguments serve as value and as hint. If the user empties the field, the hint still
    // shows them in the background, but GetValue() then returns an empty string and not the hint.
    m_textCtrlXmlArgs->SetHint(_("-s -f -listx"));
    m_textCtrlXmlArgs->SetToolTip(
        _("Command line arguments passed to Exiftool when\ngenerating an XML file, usually for input to the DB"));
    xml->Add(m_textCtrlXmlArgs, 0, wxALL | wxEXPAND, b);
    xmlPanelSizer->Add(xml, 0, wxEXPAND, 0);
    m_panelXmlArgs->SetSizer(xmlPanelSizer);
    sizer->Add(m_panelXmlArgs, 0, wxALL | wxEXPAND, b);

    page->SetSizer(sizer);
}

// Several layers of windows are nested here: the destination box, a panel inside it, and in that
// panel two further panels and the remaining boxes. Each panel can be enabled or hidden as a unit,
// at the price of a separate sizer for each.
void MyDialogOptionsBase::BuildLogPage() {
    const int b = FromDIP(5);
    m_panelLog = AddPage(_("Log"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* dest = Box(m_panelLog, wxVERTICAL, _("Logging Destination:"));
    m_panelLogDestination =
        new wxPanel(dest->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // This sizer belongs to m_panelLogDestination, so what is added to it must be a child of that
    // panel. The controls within the "Log Verbosity" and "Log Options" boxes are children of those
    // boxes and reach this sizer only through the boxes' own sizers.
    wxBoxSizer* destSizer = new wxBoxSizer(wxVERTICAL);

    m_panelLogToFile =
        new wxPanel(m_panelLogDestination, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* toFile = new wxBoxSizer(wxVERTICAL);
    m_checkBoxLogToFile = new wxCheckBox(m_panelLogToFile, wxID_ANY, _("Log to file"));
    toFile->Add(m_checkBoxLogToFile, 0, wxALL, b);
    m_panelLogToFile->SetSizer(toFile);
    destSizer->Add(m_panelLogToFile, 0, wxEXPAND, 0);

    m_panelLogDir = new wxPanel(m_panelLogDestination, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* dirPanel = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* dir = Box(m_panelLogDir, wxVERTICAL, _("Log file directory:"));
    m_checkBoxUseDefaultLogPath = new wxCheckBox(dir->GetStaticBox(), wxID_ANY, _("Use default path"));
    dir->Add(m_checkBoxUseDefaultLogPath, 0, wxALL, b);
    // A box within a box: the parent is the static box of the directory group, not the panel, so
    // that the path row lies inside the group in the window tree as well as in the layout.
    wxStaticBoxSizer* path = Box(dir->GetStaticBox(), wxHORIZONTAL, _("Path:"));
    m_textCtrlLogPath = new wxTextCtrl(path->GetStaticBox(), wxID_ANY, wxEmptyString);
    m_textCtrlLogPath->SetHint(wxEmptyString);
    m_textCtrlLogPath->SetToolTip(_("Path to where logfile is to be saved."));
    // The path field and its button start disabled, as do the log age controls and the daily log
    // check box further down, while "Log to file" starts unticked. Code that enables logging has
    // to enable each of them, because they are disabled one by one and not through a common panel.
    m_textCtrlLogPath->Enable(false);
    path->Add(m_textCtrlLogPath, 1, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_buttonSelLogDir =
        new wxButton(path->GetStaticBox(), wxID_ANY, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_buttonSelLogDir->Enable(false);
    path->Add(m_buttonSelLogDir, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    dir->Add(path, 0, wxALL | wxEXPAND, b);
    dirPanel->Add(dir, 0, wxEXPAND, 0);
    m_panelLogDir->SetSizer(dirPanel);
    destSizer->Add(m_panelLogDir, 0, wxALL | wxEXPAND, b);

    wxStaticBoxSizer* verb = Box(m_panelLogDestination, wxVERTICAL, _("Log Verbosity"));
    // The arguments after the id are the starting value 2 and the range 0 to 5. The tooltip states
    // the range in words, so a change here has to be made there too. wxSL_LABELS shows the numbers
    // beside the slider.
    m_sliderLogVerbosity = new wxSlider(verb->GetStaticBox(), wxID_ANY, 2, 0, 5, wxDefaultPosition,
                                        wxDefaultSize, wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderLogVerbosity->SetToolTip(_("Log verbosity: 0 - 5"));
    verb->Add(m_sliderLogVerbosity, 0, wxALL | wxEXPAND, b);
    destSizer->Add(verb, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);

    wxStaticBoxSizer* opts = Box(m_panelLogDestination, wxHORIZONTAL, _("Log Options"));
    // The label, the number and the word "days" form one phrase made of three windows. Each is
    // disabled separately, so all three have to be enabled together for the row to look
    // consistent.
    m_staticTextLogAge = new wxStaticText(opts->GetStaticBox(), wxID_ANY, _("Delete log files older than"));
    m_staticTextLogAge->Enable(false);
    opts->Add(m_staticTextLogAge, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    // Allows 0 to 10 days and starts at 0. A number outside this range cannot be held by the
    // control, so the range has to grow before a larger age can be shown.
    m_spinCtrlLogAge = new wxSpinCtrl(opts->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, 0);
    m_spinCtrlLogAge->Enable(false);
    opts->Add(m_spinCtrlLogAge, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_staticTextLogAgeDays = new wxStaticText(opts->GetStaticBox(), wxID_ANY, _("days"));
    m_staticTextLogAgeDays->Enable(false);
    opts->Add(m_staticTextLogAgeDays, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    destSizer->Add(opts, 0, wxALL | wxEXPAND, b);

    m_checkBoxNewLogDaily = new wxCheckBox(m_panelLogDestination, wxID_ANY, _("New Log file every day"));
    m_checkBoxNewLogDaily->SetToolTip(
        _("Create a new log file every day.\nLog file name format wil be log_yyyy_mm_dd.txt"));
    m_checkBoxNewLogDaily->Enable(false);
    destSizer->Add(m_checkBoxNewLogDaily, 0, wxALL, b);

    // Only now does the panel get its sizer, after which the panel itself is added to the sizer of
    // the surrounding box. The sizer's items can be added before or after it is set, but without
    // this call they would not be laid out at all.
    m_panelLogDestination->SetSizer(destSizer);
    dest->Add(m_panelLogDestination, 1, wxEXPAND, 0);
    sizer->Add(dest, 1, wxALL | wxEXPAND, b);
    m_panelLog->SetSizer(sizer);
}

// Stacks three groups: the path with the version line, the options box containing a nested HTML
// box, and the command delay with its explanation beside it.
void MyDialogOptionsBase::BuildExiftoolPage() {
    const int b = FromDIP(5);
    m_panelExiftool = AddPage(_("Exiftool"));
    wxWindow* page = m_panelExiftool;
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* pathGroup = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* pathBox = Box(page, wxHORIZONTAL, _("Path to Exiftool"));
    m_textCtrlExiftoolPath = new wxTextCtrl(pathBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    m_textCtrlExiftoolPath->SetToolTip(_("Path to exiftool"));
    pathBox->Add(m_textCtrlExiftoolPath, 1, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_buttonSelExiftoolPath = new wxButton(pathBox->GetStaticBox(), wxID_ANY, _("..."), wxDefaultPosition,
                                           wxDefaultSize, wxBU_EXACTFIT);
    pathBox->Add(m_buttonSelExiftoolPath, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    pathGroup->Add(pathBox, 0, wxALL | wxEXPAND, b);
    // Created with the caption alone. Code that learns the version of the chosen executable has to
    // write caption and number together, since there is no second control for the number.
    m_staticTextExiftoolVersion = new wxStaticText(page, wxID_ANY, _("Exiftool Version:"));
    m_staticTextExiftoolVersion->SetToolTip(_("Version of the selected\nExiftool executable"));
    pathGroup->Add(m_staticTextExiftoolVersion, 0, wxALL, b);
    sizer->Add(pathGroup, 0, wxEXPAND, 0);

    wxStaticBoxSizer* options = Box(page, wxVERTICAL, _("Exiftool options"));
    wxWindow* optBox = options->GetStaticBox();
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    wxStaticBoxSizer* sepBox = Box(optBox, wxVERTICAL, _("Multi-value separator"));
    // Starts with the pipe, which matches the first and preselected item of
    // m_radioBoxMultiValueSep on the General page. The two are separate controls, and this field
    // accepts text of more than one character. wxTE_NOHIDESEL keeps a selection visible while the
    // field lacks the focus, where the platform honours it.
    m_textCtrlMultiValueSep = new wxTextCtrl(sepBox->GetStaticBox(), wxID_ANY, "|", wxDefaultPosition,
                                             wxDefaultSize, wxTE_NOHIDESEL);
    m_textCtrlMultiValueSep->SetToolTip(_("Mult-value output separator"));
    sepBox->Add(m_textCtrlMultiValueSep, 0, wxALL | wxEXPAND, b);
    grid->Add(sepBox, 1, wxALL | wxEXPAND, b);
    // A separate control from m_checkBoxReconnectDb on the General page, which also starts ticked.
    // Neither has a handler in BindHandlers, so ticking one does not change the other.
    m_checkBoxDbReconnect = new wxCheckBox(optBox, wxID_ANY, _("DB Reconnect"));
    m_checkBoxDbReconnect->SetValue(true);
    m_checkBoxDbReconnect->SetToolTip(_("On startup, reconnect\nto last used DB"));
    grid->Add(m_checkBoxDbReconnect, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    options->Add(grid, 0, wxEXPAND, 0);

    wxStaticBoxSizer* html = Box(optBox, wxVERTICAL, _("HTML options"));
    wxWindow* htmlBox = html->GetStaticBox();
    wxBoxSizer* htmlRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkBoxEnableHtml = new wxCheckBox(htmlBox, wxID_ANY, _("Enable HTML output"));
    m_checkBoxEnableHtml->SetToolTip(_("Use the internal HTML display.\nNote: this option may slow down the app."));
    htmlRow->Add(m_checkBoxEnableHtml, 0, wxALL, b);
    m_checkBoxOpenBrowser = new wxCheckBox(htmlBox, wxID_ANY, _("Open default browser"));
    m_checkBoxOpenBrowser->SetValue(true);
    m_checkBoxOpenBrowser->SetToolTip(_("Open the default external browser\nafter generating an HTML dump file"));
    htmlRow->Add(m_checkBoxOpenBrowser, 0, wxALL, b);
    html->Add(htmlRow, 0, wxEXPAND, 0);
    // The panel lets the verbosity group be enabled or hidden as a whole, independently of the two
    // check boxes above it, which are direct children of the HTML box.
    m_panelHtmlVerbosity = new wxPanel(htmlBox, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* verbPanel = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* verb = Box(m_panelHtmlVerbosity, wxVERTICAL, _("HTML Verbosity level"));
    // Same range of 0 to 5 as the log verbosity slider, but starting at 0 where that one starts at
    // 2.
    m_sliderHtmlVerbosity = new wxSlider(verb->GetStaticBox(), wxID_ANY, 0, 0, 5, wxDefaultPosition, wxDefaultSize,
                                         wxSL_HORIZONTAL | wxSL_LABELS);
    m_sliderHtmlVerbosity->SetToolTip(_("HTML verbosirty: 0 - 5"));
    verb->Add(m_sliderHtmlVerbosity, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    verbPanel->Add(verb, 0, wxEXPAND, 0);
    m_panelHtmlVerbosity->SetSizer(verbPanel);
    html->Add(m_panelHtmlVerbosity, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    options->Add(html, 0, wxALL | wxEXPAND, b);
    sizer->Add(options, 0, wxALL | wxEXPAND, b);

    wxBoxSizer* delayRow = new wxBoxSizer(wxHORIZONTAL);
    wxStaticBoxSizer* delay = Box(page, wxVERTICAL, _("Exiftool command delay"));
    m_spinCtrlExiftoolDelay = new wxSpinCtrl(delay->GetStaticBox(), wxID_ANY, "150", wxDefaultPosition,
                                             wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0);
    // The constructor's range of 0 to 100 cannot hold 150, so the range is widened first and the
    // value set after it; in the other order 150 would be set against the old limit. By the
    // label's unit of 100 ms, 150 ticks are 15 seconds, and the limits of 120 and 220 are 12 and
    // 22 seconds.
    m_spinCtrlExiftoolDelay->SetRange(120, 220);
    m_spinCtrlExiftoolDelay->SetValue(150);
    delay->Add(m_spinCtrlExiftoolDelay, 0, wxALL, b);
    delayRow->Add(delay, 0, wxALL, b);
    m_staticTextExiftoolDelay =
        new wxStaticText(page, wxID_ANY, _("Number of ticks (x100 ms)\nto allow for each Exiftool\nrequest."));
    delayRow->Add(m_staticTextExiftoolDelay, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    sizer->Add(delayRow, 0, wxEXPAND, 0);

    page->SetSizer(sizer);
}

// One outer box holds two inner ones, for the check itself and for the URL. The inner boxes are
// children of the outer static box, and each control is a child of the inner box in which it
// appears.
void MyDialogOptionsBase::BuildUpdatesPage() {
    const int b = FromDIP(5);
    m_panelUpdates = AddPage(_("Updates"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* updates = Box(m_panelUpdates, wxVERTICAL, _("Updates"));
    wxStaticBoxSizer* check = Box(updates->GetStaticBox(), wxVERTICAL, _("Check for newer version"));
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    m_checkBoxCheck4Update = new wxCheckBox(check->GetStaticBox(), wxID_ANY, _("Check for updates @ startup"));
    m_checkBoxCheck4Update->SetToolTip(_("Check for new version at program startup"));
    grid->Add(m_checkBoxCheck4Update, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_buttonCheckNow = new wxButton(check->GetStaticBox(), wxID_ANY, _("Check now"));
    grid->Add(m_buttonCheckNow, 0, wxALL, b);
    check->Add(grid, 0, wxEXPAND, 0);
    updates->Add(check, 0, wxALL | wxEXPAND, b);

    wxStaticBoxSizer* url = Box(updates->GetStaticBox(), wxVERTICAL, _("Update URL"));
    m_textCtrlUpdateUrl = new wxTextCtrl(url->GetStaticBox(), wxID_ANY, wxEmptyString);
    url->Add(m_textCtrlUpdateUrl, 0, wxALL | wxEXPAND, b);
    wxBoxSizer* testRow = new wxBoxSizer(wxHORIZONTAL);
    m_buttonTestUrl = new wxButton(url->GetStaticBox(), wxID_ANY, _("Test URL"));
    // The button starts disabled next to an empty URL field. BindHandlers connects it all the
    // same, so enabling it is enough to make its click arrive; a disabled button sends none.
    m_buttonTestUrl->Enable(false);
    testRow->Add(m_buttonTestUrl, 0, wxALL, b);
    // Shows dashes until a result is written to it. It shares a row with the button, so a longer
    // text needs a new layout of the row to be shown in full.
    m_staticTextUrlTest = new wxStaticText(url->GetStaticBox(), wxID_ANY, _("----"));
    testRow->Add(m_staticTextUrlTest, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    url->Add(testRow, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    updates->Add(url, 0, wxALL | wxEXPAND, b);

    sizer->Add(updates, 0, wxALL | wxEXPAND, b);
    m_panelUpdates->SetSizer(sizer);
}

void MyDialogOptionsBase::BuildFileExtColorsPage() {
    const int b = FromDIP(5);
    m_panelColorsFileExt = AddPage(_("Colors - File Ext"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* choice = Box(m_panelColorsFileExt, wxHORIZONTAL, _("Foreground or background colors"));
    // ColourChoiceBox is not used here because this page puts the choice into a panel of its own
    // and has a different explanation. The panel is what allows the text and both radio buttons to
    // be disabled by a single call below.
    m_panelFileExtChoice =
        new wxPanel(choice->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* choiceSizer = new wxBoxSizer(wxVERTICAL);
    m_staticTextFileExtChoice = new wxStaticText(
        m_panelFileExtChoice, wxID_ANY,
        _("Selects whether the specified colors are to be\napplied in the File Details panel for supported\nfile "
          "extensions."));
    choiceSizer->Add(m_staticTextFileExtChoice, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
    TextOrBackground(m_panelFileExtChoice, choiceSizer, m_radioBtnFileExtText, m_radioBtnFileExtBackground, b);
    m_panelFileExtChoice->SetSizer(choiceSizer);
    // Disabling the parent greys out the children without changing their own enabled state.
    // Enabling the panel again is therefore enough, and the preselected "Background" button is
    // unaffected.
    m_panelFileExtChoice->Enable(false);
    choice->Add(m_panelFileExtChoice, 1, wxEXPAND, 0);
    sizer->Add(choice, 0, wxALL | wxEXPAND, b);

    wxStaticBoxSizer* colours = Box(m_panelColorsFileExt, wxVERTICAL, _("Colors for  supported file extensions:"));
    wxWindow* box = colours->GetStaticBox();
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    m_buttonJpgColor = ColourButton(box, grid, _("JPG"), _("Color for JPG Files"), b);
    // wxColour parses the CSS-like "rgb(r,g,b)" form, with each part from 0 to 255. A string that
    // it cannot parse gives an invalid colour, and the button would then keep its default look.
    m_buttonJpgColor->SetBackgroundColour(wxColour("rgb(242,250,154)"));
    m_buttonPngColor = ColourButton(box, grid, _("PNG"), _("Color for PNGs"), b);
    m_buttonPngColor->SetBackgroundColour(wxColour("rgb(197,254,198)"));
    m_buttonMieColor = ColourButton(box, grid, _("MIE"), _("Color for MIE files"), b);
    m_buttonMieColor->SetBackgroundColour(wxColour("rgb(249,196,253)"));
    m_buttonTiffColor = ColourButton(box, grid, _("TIFF"), _("Color for Tiff files (TIF & TIFF)"), b);
    m_buttonTiffColor->SetBackgroundColour(wxColour("rgb(254,208,203)"));
    // These buttons are disabled individually, in contrast to the choice panel above, so they have
    // to be enabled individually too. Their backgrounds are set already and stay as they are.
    for (wxButton* button : {m_buttonJpgColor, m_buttonPngColor, m_buttonMieColor, m_buttonTiffColor})
        button->Enable(false);
    colours->Add(grid, 0, wxEXPAND, 0);
    sizer->Add(colours, 0, wxALL | wxEXPAND, b);
    m_panelColorsFileExt->SetSizer(sizer);
}

// The choice pair at the top comes from ColourChoiceBox, which sets the three member pointers for
// this page. The workspace page calls it with its own three, so the two pages keep independent
// selections.
void MyDialogOptionsBase::BuildMetadataColorsPage() {
    const int b = FromDIP(5);
    m_panelMetadataColors = AddPage(_("Metadata Colors"));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    ColourChoiceBox(m_panelMetadataColors, sizer, m_staticTextMdChoice, m_radioBtnMdText, m_radioBtnMdBackground, b);

    wxStaticBoxSizer* colours = Box(m_panelMetadataColors, wxVERTICAL, _("Colors for  workspace 'Properties'"));
    wxWindow* box = colours->GetStaticBox();
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    // The buttons on this page get no background here, unlike those for the file extensions, and
    // so show the theme's colour until one is set on them.
    m_buttonInWsColor = ColourButton(
        box, grid, _("In WS"),
        _("Color for fields present in workspace\nThis marker is used only in the metadata  panels"), b);
    m_buttonMdDuplicatesColor = ColourButton(box, grid, _("Duplicates"), _("Color for duplicates"), b);
    m_buttonMdDeprecatedColor = ColourButton(box, grid, _("Deprecated"), _("Deprecated Tag"), b);
    colours->Add(grid, 0, wxEXPAND, 0);
    sizer->Add(colours, 0, wxALL | wxEXPAND, b);
    m_panelMetadataColors->SetSizer(sizer);
}

// Three parts follow the choice box: a grid of seven colour buttons, and two rows that each pair a
// sample field with a "..." button. A sample field shows a colour as the background of real text.
void MyDialogOptionsBase::BuildWorkspaceColorsPage() {
    const int b = FromDIP(5);
    m_panelWorkspaceColors = AddPage(_("Workspace Colors"));
    wxWindow* page = m_panelWorkspaceColors;
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    ColourChoiceBox(page, sizer, m_staticTextWsChoice, m_radioBtnWsText, m_radioBtnWsBackground, b);

    wxStaticBoxSizer* colours = Box(page, wxVERTICAL, _("Colors for  workspace 'Properties'"));
    wxWindow* box = colours->GetStaticBox();
    // Seven buttons in two columns make four rows, the last with only "FHMWG" in its left cell.
    // Cells fill from left to right in the order of the calls below, so moving a call moves the
    // button.
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    // Carries the same label as m_buttonMdDuplicatesColor on the metadata page but is a different
    // button with a handler of its own; the same holds for the two "Deprecated" buttons.
    m_buttonWsDuplicatesColor = ColourButton(box, grid, _("Duplicates"), _("Color for duplicates"), b);
    m_buttonHasDefaultColor =
        ColourButton(box, grid, _("Has Default"), _("Color for fields which have a default value"), b);
    m_buttonMultiValueColor =
        ColourButton(box, grid, _("Multivalue (Bag/List)"), _("Field will accept multiple values"), b);
    m_buttonPresetsColor =
        ColourButton(box, grid, _("Preset choices (Sets)"), _("Color for fields with preset choices"), b);
    m_buttonInfoOnlyColor = ColourButton(box, grid, _("Info only (Read-only)"), _("Read-only information"), b);
    m_buttonInfoOnlyColor->Enable(false);
    m_buttonWsDeprecatedColor =
        ColourButton(box, grid, _("Deprecated"), _("Deprecated tags have no colour of their own yet"), b);
    m_buttonFhmwgColor = ColourButton(box, grid, _("FHMWG"), _("Metadata  tag recommened by FHMWG"), b);
    colours->Add(grid, 0, wxEXPAND, 0);
    sizer->Add(colours, 0, wxALL | wxEXPAND, b);

    wxStaticBoxSizer* sep = Box(page, wxHORIZONTAL, _("Background color for GUI_SEP lines"));
    m_textCtrlGuiSepSample = new wxTextCtrl(sep->GetStaticBox(), wxID_ANY, "GUI_SEP lines background");
    m_textCtrlGuiSepSample->SetBackgroundColour(wxColour("rgb(255,255,210)"));
    // The background is a fixed pale yellow that does not follow the theme, so the text colour has
    // to be readable on it in dark themes too. SampleTextColour sees to that by falling back to
    // black when the theme's tooltip text is light.
    m_textCtrlGuiSepSample->SetForegroundColour(SampleTextColour());
    m_textCtrlGuiSepSample->SetToolTip(_("Background color for the GUI_SEP lines"));
    m_textCtrlGuiSepSample->SetHint(wxEmptyString);
    sep->Add(m_textCtrlGuiSepSample, 1, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_buttonGuiSepColor =
        new wxButton(sep->GetStaticBox(), wxID_ANY, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_buttonGuiSepColor->SetToolTip(
        _("Will display a color picker dialog\nto allow you to choose the color for the\nGUI_SEP lines in the "
          "workspace"));
    sep->Add(m_buttonGuiSepColor, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    sizer->Add(sep, 0, wxALL | wxEXPAND, b);

    wxStaticBoxSizer* carry = Box(page, wxHORIZONTAL, _("Background Color for Carry-Forward Data Fields"));
    m_textCtrlCarryForwardSample = new wxTextCtrl(carry->GetStaticBox(), wxID_ANY, "Main Data Grid Cell background");
    m_textCtrlCarryForwardSample->SetForegroundColour(SampleTextColour());
    m_textCtrlCarryForwardSample->SetToolTip(
        _("Background color for fields in the main data grid which are to be carried\nforward to future files."));
    m_textCtrlCarryForwardSample->SetHint(wxEmptyString);
    m_textCtrlCarryForwardSample->Enable(false);
    carry->Add(m_textCtrlCarryForwardSample, 1, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_buttonCarryForwardColor =
        new wxButton(carry->GetStaticBox(), wxID_ANY, _("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_buttonCarryForwardColor->SetToolTip(
        _("Will display a color picker dialog\nto allow you to choose the color for the\nfields in the main grid "
          "which are to be\ncarried forward to other files."));
    m_buttonCarryForwardColor->Enable(false);
    carry->Add(m_buttonCarryForwardColor, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    sizer->Add(carry, 0, wxALL | wxEXPAND, b);

    page->SetSizer(sizer);
}

// Uses the same table technique as the General page for its four "Show" check boxes, then a
// "Text"/"Background" pair placed directly on the page without a box or explanation, then the grid
// of four tag colours.
void MyDialogOptionsBase::BuildDbTagsColorsPage() {
    const int b = FromDIP(5);
    m_panelDbTagsColors = AddPage(_("DB Tags Colors"));
    wxWindow* page = m_panelDbTagsColors;
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    wxGridSizer* shows = new wxGridSizer(0, 2, 0, 0);
    // The reference member again lets the loop fill in the dialog's own pointers. There is no
    // label or starting value in a row: each check box reads "Show", the caption of its box tells
    // what is shown, and all four start unticked.
    struct Show {
        wxCheckBox*& box;
        const char* group;
        const char* tip;
    };
    const Show showRows[] = {
        {m_checkBoxShowUnsafe, wxTRANSLATE("Unsafe"), wxTRANSLATE("Show tags flagged as 'Unsafe'")},
        {m_checkBoxShowAvoid, wxTRANSLATE("Avoid"), wxTRANSLATE("Show tags flagged as 'Avoid'")},
        {m_checkBoxShowNotWritable, wxTRANSLATE("Not Writable"), wxTRANSLATE("Show unwritable tags")},
        {m_checkBoxShowUnsupported, wxTRANSLATE("Unsupported  ('?')"),
         wxTRANSLATE("Show tags marked as '?' by Exiftool")},
    };
    for (const Show& s : showRows) {
        // The caption and the tooltip come from the table as unmarked results of wxTRANSLATE and
        // need the lookup at run time, whereas the fixed "Show" can use _() directly.
        wxStaticBoxSizer* box = Box(page, wxVERTICAL, wxGetTranslation(s.group));
        s.box = new wxCheckBox(box->GetStaticBox(), wxID_ANY, _("Show"));
        s.box->SetToolTip(wxGetTranslation(s.tip));
        box->Add(s.box, 0, wxALL, b);
        shows->Add(box, 1, wxALL | wxEXPAND, b);
    }
    sizer->Add(shows, 0, wxEXPAND, 0);

    // Both radio buttons become children of the page itself. A further radio button created on
    // this page right after them would join their group unless it has wxRB_GROUP.
    TextOrBackground(page, sizer, m_radioBtnDbText, m_radioBtnDbBackground, b);

    wxStaticBoxSizer* colours = Box(page, wxVERTICAL, _("Tag background colors"));
    wxWindow* box = colours->GetStaticBox();
    wxGridSizer* grid = new wxGridSizer(0, 2, 0, 0);
    m_buttonUnsafeColor = ColourButton(box, grid, _("Unsafe"), _("Color for tags marked 'unsafe'"), b);
    m_buttonAvoidColor = ColourButton(box, grid, _("Avoid"), _("Color for tags marked 'avoid'"), b);
    m_buttonReadOnlyColor = ColourButton(box, grid, _("Read-Only"), _("Color for tags marked 'read-only'"), b);
    m_buttonUnsupportedColor = ColourButton(box, grid, _("Unsupported (?)"), _("Color for tags marked '?'"), b);
    colours->Add(grid, 0, wxEXPAND, 0);
    sizer->Add(colours, 0, wxALL | wxEXPAND, b);
    page->SetSizer(sizer);
}

// Adds a page without controls or a sizer. Hide() and Enable(false) act on the panel, not on the
// notebook's list of pages, so the page still counts as the last one, at index 8.
void MyDialogOptionsBase::BuildFileFilterPage() {
    m_panelFileFilter = AddPage(_("FileFilter"));
    m_panelFileFilter->Hide();
    m_panelFileFilter->Enable(false);
}

// Connects or disconnects all handlers from a single table, so the two directions cannot drift
// apart. Unbind finds a connection only by the same event type, method and object as in Bind; it
// is thus essential that the member pointers still name the same controls when the destructor
// calls this.
void MyDialogOptionsBase::BindHandlers(bool bind) {
    using Handler = void (MyDialogOptionsBase::*)(wxCommandEvent&);
    // Suits handlers that take a wxCommandEvent, here button and check box events. The update-UI
    // handlers take a wxUpdateUIEvent, so they do not fit this type and are bound separately
    // below.
    struct Row {
        wxWindow* control;
        wxEventTypeTag<wxCommandEvent> type;
        Handler handler;
    };
    // To connect another control, add one row here; binding and unbinding then both follow. The
    // pointers are copied as the table is built, on each call, and a null one would crash in the
    // loops below.
    const Row rows[] = {
        {m_buttonSelTempDir, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_SelTempDirClick},
        {m_checkBoxLogToFile, wxEVT_CHECKBOX, &MyDialogOptionsBase::OnOptDlgGen_LogToFileClick},
        {m_checkBoxUseDefaultLogPath, wxEVT_CHECKBOX, &MyDialogOptionsBase::OnOptDlgGen_UseDefaultLogPathClick},
        {m_buttonSelLogDir, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_SelLogDirClick},
        {m_buttonSelExiftoolPath, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_SelExiftoolPathClick},
        {m_buttonCheckNow, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_CheckNowClick},
        {m_buttonTestUrl, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_TestUrlClick},
        {m_buttonJpgColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_JpgColorClick},
        {m_buttonPngColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_PngColorClick},
        {m_buttonMieColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_MieColorClick},
        {m_buttonTiffColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_TiffColorClick},
        {m_buttonInWsColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_InWsColorClick},
        {m_buttonMdDuplicatesColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_MdDuplicatesColorClick},
        {m_buttonMdDeprecatedColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_MdDeprecatedColorClick},
        {m_buttonWsDuplicatesColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_WsDuplicatesColorClick},
        {m_buttonHasDefaultColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_HasDefaultColorClick},
        {m_buttonMultiValueColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_MultiValueColorClick},
        {m_buttonPresetsColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_PresetsColorClick},
        {m_buttonInfoOnlyColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_InfoOnlyColorClick},
        {m_buttonWsDeprecatedColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_WsDeprecatedColorClick},
        {m_buttonFhmwgColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_FhmwgColorClick},
        {m_buttonGuiSepColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnOptDlgGen_GuiSepColorClick},
        {m_buttonUnsafeColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnPickDbTagUnsafeColour},
        {m_buttonAvoidColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnPickDbTagAvoidColour},
        {m_buttonReadOnlyColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnPickDbTagReadOnlyColour},
        {m_buttonUnsupportedColor, wxEVT_BUTTON, &MyDialogOptionsBase::OnPickDbTagUnsupportedColour},
    };
    if (bind) {
        // Bound on the dialog itself. Update-UI events travel up from child windows when no
        // handler there has consumed them, so this handler can also run for controls inside the
        // pages and has to look at the event's id or object before acting on one in particular.
        Bind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiDialog, this);
        // The handler is attached to the control, with the dialog as the object it is called on.
        // It therefore runs before handlers found further up the window tree, and needs no id to
        // tell the controls apart.
        for (const Row& r : rows) r.control->Bind(r.type, r.handler, this);
        m_buttonOk->Bind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiOk, this);
        m_buttonCancel->Bind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiCancel, this);
    } else {
        // Mirrors the branch above line by line. A Bind added there outside the table needs its
        // counterpart here.
        Unbind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiDialog, this);
        for (const Row& r : rows) r.control->Unbind(r.type, r.handler, this);
        m_buttonOk->Unbind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiOk, this);
        m_buttonCancel->Unbind(wxEVT_UPDATE_UI, &MyDialogOptionsBase::OnUpdateUiCancel, this);
    }
}

// Makes no Enable, Check or SetText call on the event, so wxWidgets leaves the state of the window
// as it is. Skip() marks the event as not handled here.
void MyDialogOptionsBase::OnUpdateUiDialog(wxUpdateUIEvent& event) { event.Skip(); }
// Like the click handlers that follow, this only calls Skip(), after which the search for a
// handler goes on: first at the control's other handlers, then at its parents up to the dialog.
// Code that handles the click completely would leave Skip() out.
void MyDialogOptionsBase::OnOptDlgGen_SelTempDirClick(wxCommandEvent& event) { event.Skip(); }
// Arrives after the check box has changed, so event.IsChecked() gives the new state. Setting the
// box from code with SetValue() sends no such event; dependent controls must then be updated
// separately.
void MyDialogOptionsBase::OnOptDlgGen_LogToFileClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_UseDefaultLogPathClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_SelLogDirClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_SelExiftoolPathClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_CheckNowClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_TestUrlClick(wxCommandEvent& event) { event.Skip(); }
// Each colour button has a method of its own, so the method called already tells which colour is
// meant, without a look at the event's id.
void MyDialogOptionsBase::OnOptDlgGen_JpgColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_PngColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_MieColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_TiffColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_InWsColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_MdDuplicatesColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_MdDeprecatedColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_WsDuplicatesColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_HasDefaultColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_MultiValueColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_PresetsColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_InfoOnlyColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_WsDeprecatedColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_FhmwgColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnOptDlgGen_GuiSepColorClick(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnPickDbTagUnsafeColour(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnPickDbTagAvoidColour(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnPickDbTagReadOnlyColour(wxCommandEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnPickDbTagUnsupportedColour(wxCommandEvent& event) { event.Skip(); }
// Runs before OnUpdateUiDialog for the same event: the button's own handler comes first, and
// because it skips, the event goes on up to the dialog. Without the Skip() the dialog's handler
// would not see the updates of this button.
void MyDialogOptionsBase::OnUpdateUiOk(wxUpdateUIEvent& event) { event.Skip(); }
void MyDialogOptionsBase::OnUpdateUiCancel(wxUpdateUIEvent& event) { event.Skip(); }
