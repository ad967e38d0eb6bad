/*
 * Builds the Add form and routes its events to virtual handlers. The shared form builder creates
 * the controls, the constructor then binds them through m_bindings, and the destructor undoes the
 * bindings before the controls go away.
 */
#include "workspace/MyWorkspaceEditorAddBase.h"

#include "workspace/WsDialogBitmaps.h"

MyWorkspaceEditorAddBase::MyWorkspaceEditorAddBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    InitWsDialogBitmapResources();
    // Has to come before the bindings, which use the inherited control pointers such as m_searchDb
    // that the builder sets.
    WsBuildEditorForm(this, WsEditorKind::Add, "m_auiBook696", &m_auiBook696, &m_panelAdd, *this);

    using B = MyWorkspaceEditorAddBase;
    WsFormBindings& k = m_bindings;
    k.Add(m_bmpPasteTagDef, wxEVT_BUTTON, &B::OnPasteToTagDefinition, this);
    // Enter in the tag field and a click on the find button share one handler; both arrive as
    // wxCommandEvent.
    k.Add(m_textEtTagName, wxEVT_TEXT_ENTER, &B::OnFindTagDetails, this);
    k.Add(m_bmpFindTagDetails, wxEVT_BUTTON, &B::OnFindTagDetails, this);
    k.Add(m_choiceTagType, wxEVT_CHOICE, &B::OnTagTypeChoice, this);
    k.Add(m_choiceTagType, wxEVT_UPDATE_UI, &B::OnUpdateTagTypeUI, this);
    k.Add(m_checkSeparator, wxEVT_CHECKBOX, &B::OnSeparatorChecked, this);
    // Enter and the search icon start the same search, while the cancel icon has its own handler.
    k.Add(m_searchDb, wxEVT_TEXT_ENTER, &B::OnDbSearch, this);
    k.Add(m_searchDb, wxEVT_SEARCHCTRL_SEARCH_BTN, &B::OnDbSearch, this);
    k.Add(m_searchDb, wxEVT_SEARCHCTRL_CANCEL_BTN, &B::OnDbSearchCancel, this);
    k.Add(m_listDbTags, wxEVT_LIST_ITEM_RIGHT_CLICK, &B::OnDbListRightClick, this);
    k.Add(m_listDbTags, wxEVT_LIST_COL_CLICK, &B::OnDbListColClick, this);
}

MyWorkspaceEditorAddBase::~MyWorkspaceEditorAddBase() { m_bindings.RemoveAll(); }
