/*
 * Lays out the notebook form that the Add and Edit entry dialogs share, and fits dialog sizes to
 * the screen. One builder makes both variants: a single Add/Edit switch decides which controls
 * exist and which ids, styles and texts they get. Two local helpers wrap a control in a titled box
 * and hand its pointer back through the caller's field struct. The windows are owned by their
 * wxWidgets parents, so the struct only borrows them and its pointers end with the dialog. No
 * event is connected and no entry data is loaded here.
 */
#include "workspace/WsEditorForm.h"

#include "core/DialogGeometry.h"
#include "platform/SearchControl.h"

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

// A null window, or one on no display, falls back to display 0. Each dimension is cut on its own:
// 1200 x 900 against a client area of 1366 x 728 gives 1200 x 728. An empty area leaves the size
// as it came, so it can't shrink a window to nothing.
wxSize WsClampToDisplay(const wxWindow* win, wxSize size) {
    int index = win ? wxDisplay::GetFromWindow(win) : wxNOT_FOUND;
    if (index == wxNOT_FOUND) index = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    if (area.width > 0 && size.x > area.width) size.x = area.width;
    if (area.height > 0 && size.y > area.height) size.y = area.height;
    return size;
}

namespace {

// A vertical box with a title holding one control that fills it.
wxStaticBoxSizer* Boxed(wxWindow* parent, const wxString& title, wxWindow** made,
                        const std::function<wxWindow*(wxWindow*)>& make, int proportion, int border) {
    // The control must be a child of the static box, not of `parent`, which is why the box is
    // passed to `make`. The factory runs before Add, since the sizer needs the finished window.
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
    *made = make(box->GetStaticBox());
    box->Add(*made, proportion, wxALL | wxEXPAND, border);
    return box;
}

// The cast back to T is unchecked. It holds because the lambda creates a wxTextCtrl, so T must be
// that class or one of its bases. `*member` is set before the box is returned.
template <class T>
wxStaticBoxSizer* BoxedText(wxWindow* parent, const wxString& title, T** member, long style,
                            const wxString& tip, int proportion, int border, wxWindowID id = wxID_ANY) {
    wxWindow* w = nullptr;
    auto* box = Boxed(parent, title, &w,
                      [&](wxWindow* p) {
                          auto* t = new wxTextCtrl(p, id, wxString(), wxDefaultPosition,
                                                   wxDefaultSize, style);
                          if (!tip.empty()) t->SetToolTip(tip);
                          return t;
                      },
                      proportion, border);
    *member = static_cast<T*>(w);
    return box;
}

}  // namespace

// Pass a fresh `f`: in Edit the pointers of the Add-only controls are not written, so they are
// null only if they were null before. Among siblings, creation order is also the keyboard tab
// order, so moving a block changes how Tab walks through the page.
void WsBuildEditorForm(wxDialog* dlg, WsEditorKind kind, const char* bookName, wxAuiNotebook** book,
                       wxPanel** mainPanel, WsEditorFormFields& f) {
    const bool add = kind == WsEditorKind::Add;
    // Borders are in DIPs and the larger sizes in dialog units, which follow the dialog's font. A
    // font set after this call would not change the sizes already computed.
    const int b = dlg->FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    *book = new wxAuiNotebook(dlg, wxID_ANY, wxDefaultPosition, dlg->ConvertDialogToPixels(wxSize(250, 250)),
                              wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS);
    (*book)->SetName(bookName);
    top->Add(*book, 1, wxALL | wxEXPAND, b);

    // ---- the page of the entry's fields ----
    wxPanel* page = new wxPanel(*book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    *mainPanel = page;
    auto* ps = new wxBoxSizer(wxVERTICAL);

    auto* queryRow = new wxBoxSizer(wxHORIZONTAL);
    if (add) {
        f.m_bmpPasteTagDef = new wxBitmapButton(page, 1003, wxArtProvider::GetBitmap(wxART_PASTE, wxART_BUTTON),
                                                wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        f.m_bmpPasteTagDef->SetToolTip(_("Paste from wxQvgDB via clipbard"));
        queryRow->Add(f.m_bmpPasteTagDef, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    }
    // The query field gets three shares of the row's width to the language box's one; the buttons
    // keep their own width. With wxTE_PROCESS_ENTER, Enter in the Add form arrives as a text-enter
    // event instead of going to the dialog's default handling.
    queryRow->Add(BoxedText(page, _("Tag definition to query"), &f.m_textEtTagName,
                            (add ? wxTE_PROCESS_ENTER : 0) | wxTE_NOHIDESEL,
                            add ? _("Exiftool tag name to query") : _("Exiftool tag name to use"), 0, b),
                  3, wxALL | wxEXPAND, b);
    auto* lang = new wxStaticBoxSizer(wxVERTICAL, page, _("Language"));
    f.m_textLanguage = new wxTextCtrl(lang->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                      wxDefaultSize, wxTE_NOHIDESEL);
    f.m_textLanguage->SetToolTip(
        _("'-', followed by an RFC 3066 language code (eg. \"XMP:Title-fr\", or \"Rights-en-US\")"));
    lang->Add(f.m_textLanguage, 0, wxALL | wxEXPAND, b);
    auto* xdef = new wxBoxSizer(wxHORIZONTAL);
    f.m_staticXDefault = new wxStaticText(lang->GetStaticBox(), wxID_ANY, _("x-default:"));
    f.m_staticXDefaultState = new wxStaticText(lang->GetStaticBox(), wxID_ANY, wxString());
    xdef->Add(f.m_staticXDefault, 0, wxALL, b);
    xdef->Add(f.m_staticXDefaultState, 1, wxALL, b);
    lang->Add(xdef, 0, wxEXPAND);
    queryRow->Add(lang, 1, wxALL | wxEXPAND, b);
    if (add) {
        f.m_bmpFindTagDetails = new wxBitmapButton(page, 1002, wxArtProvider::GetBitmap(wxART_FIND, wxART_BUTTON),
                                                   wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW);
        f.m_bmpFindTagDetails->SetToolTip(_("Find tag details from Exiftool"));
        queryRow->Add(f.m_bmpFindTagDetails, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    }
    ps->Add(queryRow, 0, wxEXPAND);

    auto* details = new wxStaticBoxSizer(wxVERTICAL, page, _("Tag details"));
    wxWindow* dbox = details->GetStaticBox();
    details->Add(BoxedText(dbox, _("Name:"), &f.m_textDisplayName, wxTE_NOHIDESEL,
                           _("Tag name to display in the workspace panel"), 0, b),
                 0, wxALL | wxEXPAND, b);
    details->Add(BoxedText(dbox, _("Parent group:"), &f.m_textParentGroup, 0,
                           add ? _("Exiftool parent group 1") : _("Exiftool parent group1"), 0, b),
                 0, wxALL | wxEXPAND, b);
    auto* typeBox = new wxStaticBoxSizer(wxVERTICAL, dbox, _("Tag Type"));
    // Ids differ between the forms: 1001 is this choice in Add but the hint field in Edit, and
    // 1002 is the find button in Add but this choice in Edit. A handler keyed by id can't be moved
    // from one form to the other unchanged.
    f.m_choiceTagType = new wxChoice(typeBox->GetStaticBox(), add ? 1001 : 1002);
    typeBox->Add(f.m_choiceTagType, 0, wxALL | wxEXPAND, b);
    details->Add(typeBox, 0, wxALL | wxEXPAND, b);
    ps->Add(details, 0, wxALL | wxEXPAND, b);

    auto* flagsRow = new wxBoxSizer(wxHORIZONTAL);
    // Two columns, filled row by row. Add shows Writable and Separator with Carry forward below
    // them; Edit shows Writable and Carry forward side by side.
    auto* checks = new wxFlexGridSizer(2, 0, 0);
    f.m_checkWritable = new wxCheckBox(page, wxID_ANY, _("Writable"));
    f.m_checkWritable->SetToolTip(_("This entry can be edited by user"));
    checks->Add(f.m_checkWritable, 0, wxALL, b);
    if (add) {
        f.m_checkSeparator = new wxCheckBox(page, wxID_ANY, _("Separator"));
        f.m_checkSeparator->SetToolTip(_("Intended to be a separator entry"));
        checks->Add(f.m_checkSeparator, 0, wxALL, b);
    }
    f.m_checkCarryForward = new wxCheckBox(page, wxID_ANY, _("Carry forward"));
    f.m_checkCarryForward->SetToolTip(_("Carry forward to other images"));
    // Starts greyed out, and nothing in this builder enables it again.
    f.m_checkCarryForward->Disable();
    checks->Add(f.m_checkCarryForward, 0, wxALL, b);
    flagsRow->Add(checks, 1, wxALL | wxEXPAND, b);
    // Order matters, because code reading the selection sees 0 for List and 1 for Tree. One column
    // stacks the two choices.
    const wxString layouts[] = {_("List"), _("Tree")};
    f.m_radioLayout = new wxRadioBox(page, wxID_ANY, _("Layout"), wxDefaultPosition, wxDefaultSize, 2,
                                     layouts, 1, wxRA_SPECIFY_COLS);
    f.m_radioLayout->SetSelection(0);
    flagsRow->Add(f.m_radioLayout, 0, wxALL, b);
    ps->Add(flagsRow, 0, wxEXPAND);

    const long rich = wxTE_MULTILINE | wxTE_RICH | wxTE_RICH2;
    ps->Add(BoxedText(page, _("Hint:"), &f.m_textHint,
                      rich | wxTE_NOHIDESEL | (add ? 0 : wxTE_PROCESS_ENTER),
                      _("Hint text to be displayed in workspace panel"), 1, b, add ? wxID_ANY : 1001),
            1, wxALL | wxEXPAND, b);
    // Spare height is shared by proportion. In Add, hint, test data, default and result take
    // 1:1:1:2, so 500 pixels split into 100, 100, 100 and 200. In Edit, hint and default take half
    // each.
    if (add)
        ps->Add(BoxedText(page, _("Test data"), &f.m_textTestData, wxTE_MULTILINE, wxString(), 1, b), 1,
                wxALL | wxEXPAND, b);
    auto* def = new wxStaticBoxSizer(wxVERTICAL, page, _("Default"));
    f.m_checkHasDefault = new wxCheckBox(def->GetStaticBox(), wxID_ANY, _("Has a default value"));
    def->Add(f.m_checkHasDefault, 0, wxALL, b);
    def->Add(BoxedText(def->GetStaticBox(), _("Default value"), &f.m_textDefaultValue, rich, wxString(), 1, b),
             1, wxALL | wxEXPAND, b);
    ps->Add(def, 1, wxALL | wxEXPAND, b);
    if (add)
        ps->Add(BoxedText(page, _("Result:"), &f.m_textResult, rich | wxTE_READONLY | wxTE_NOHIDESEL,
                          wxString(), 1, b),
                2, wxALL | wxEXPAND, b);
    page->SetSizer(ps);
    (*book)->AddPage(page, add ? _("Add") : _("Edit"), false);

    // ---- the tag-database page ----
    f.m_panelDb = new wxPanel(*book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* ds = new wxBoxSizer(wxVERTICAL);
    auto* filter = new wxStaticBoxSizer(wxHORIZONTAL, f.m_panelDb, _("Filter"));
    f.m_searchDb = new wxSearchCtrl(filter->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                    wxDefaultSize, wxTE_PROCESS_ENTER);
    platform::SetUpSearchButtons(f.m_searchDb, false);
    filter->Add(f.m_searchDb, 1, wxALL | wxEXPAND, b);
    // The count 4 passed to the choice below must match this array's length. These names are not
    // translated, so they read the same in every language.
    const wxString tables[] = {"Tags", "Group 0", "Group 1", "Group 2"};
    f.m_choiceDbTable = new wxChoice(filter->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, tables);
    f.m_choiceDbTable->SetSelection(0);
    filter->Add(f.m_choiceDbTable, 0, wxALL, b);
    ds->Add(filter, 0, wxALL | wxEXPAND, b);
    // Report mode shows rows under columns, and none are inserted here; they must be added before
    // the list can show items.
    f.m_listDbTags = new wxListCtrl(f.m_panelDb, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    ds->Add(f.m_listDbTags, 1, wxALL | wxEXPAND, b);
    f.m_panelDb->SetSizer(ds);
    (*book)->AddPage(f.m_panelDb, add ? _("DB - Add") : _("DB - Edit"), false);

    // Realize puts the buttons in the platform's usual order, so it must follow both AddButton
    // calls.
    auto* buttons = new wxStdDialogButtonSizer();
    f.m_buttonOk = new wxButton(dlg, wxID_OK);
    f.m_buttonCancel = new wxButton(dlg, wxID_CANCEL);
    buttons->AddButton(f.m_buttonOk);
    buttons->AddButton(f.m_buttonCancel);
    buttons->Realize();
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);

    dlg->SetName(add ? "MyWorkspaceEditorAddBase" : "MyWorkspaceEditorEditBase");
    dlg->SetSizer(top);
    // Fit comes after SetSizer because it measures that sizer. The size set next replaces its
    // result, and centring comes last because it needs the final size.
    top->Fit(dlg);
    dlg->SetSize(WsClampToDisplay(dlg, dlg->ConvertDialogToPixels(wxSize(500, 600))));
    dlg->CentreOnParent(wxBOTH);
}

// Only width and height are filled in; the other fields of `stored` keep their defaults.
void WsApplyStoredSize(wxTopLevelWindow* win, long width, long height) {
    geometry::StoredGeometry stored;
    stored.width = width;
    stored.height = height;
    ApplyStoredDialogGeometry(win, stored);
}
