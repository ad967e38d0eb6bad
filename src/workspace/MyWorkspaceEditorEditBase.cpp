/*
 * Builds the Edit form with the shared form builder and binds its controls to virtual handlers.
 * Unlike the Add form it also binds OK and Cancel, so a derived class can act before the dialog
 * closes. The destructor drops the bindings while the controls still exist.
 */
#include "workspace/MyWorkspaceEditorEditBase.h"

#include "workspace/WsDialogBitmaps.h"

MyWorkspaceEditorEditBase::MyWorkspaceEditorEditBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    InitWsDialogBitmapResources();
    // Sets the inherited control pointers as well as the notebook and page, so the bindings must
    // follow it.
    WsBuildEditorForm(this, WsEditorKind::Edit, "m_auiBook695", &m_auiBook695, &m_panelEdit, *this);

    using B = MyWorkspaceEditorEditBase;
    WsFormBindings& k = m_bindings;
    k.Add(m_choiceTagType, wxEVT_UPDATE_UI, &B::OnUpdateTagTypeUI, this);
    k.Add(m_choiceTagType, wxEVT_CHOICE, &B::OnTagTypeChoice, this);
    // Fires on each edit of the hint and also when code calls SetValue(); ChangeValue() sets the
    // text without this event.
    k.Add(m_textHint, wxEVT_TEXT, &B::OnHintText, this);
    k.Add(m_textHint, wxEVT_TEXT_ENTER, &B::OnHintText, this);
    k.Add(m_checkHasDefault, wxEVT_CHECKBOX, &B::OnHasDefaultChecked, this);
    k.Add(m_searchDb, wxEVT_TEXT_ENTER, &B::OnDbSearch, this);
    k.Add(m_searchDb, wxEVT_SEARCHCTRL_SEARCH_BTN, &B::OnDbSearch, this);
    k.Add(m_searchDb, wxEVT_SEARCHCTRL_CANCEL_BTN, &B::OnDbSearchCancel, this);
    k.Add(m_listDbTags, wxEVT_LIST_ITEM_RIGHT_CLICK, &B::OnDbListRightClick, this);
    k.Add(m_listDbTags, wxEVT_LIST_COL_CLICK, &B::OnDbListColClick, this);
    // An override that does not call Skip() ends the event there and has to close the dialog
    // itself.
    k.Add(m_buttonOk, wxEVT_BUTTON, &B::OnOkClick, this);
    k.Add(m_buttonCancel, wxEVT_BUTTON, &B::OnCancelClick, this);
}

MyWorkspaceEditorEditBase::~MyWorkspaceEditorEditBase() { m_bindings.RemoveAll(); }
