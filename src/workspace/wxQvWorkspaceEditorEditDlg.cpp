/*
 * Loads an existing workspace entry into the controls and writes the edited fields back into the
 * same entry. The caller has to set m_pWsEntry and m_bIsSeparator before the data is loaded, since
 * both transfer directions depend on them. Each direction goes through a WsEditForm, and the form
 * logic reports whether the entry differs afterwards. In between, the event handlers keep the
 * layout box and the default value field in step with the type choice and the check box.
 */
#include "workspace/wxQvWorkspaceEditorEditDlg.h"
#include "workspace/wxQvWsEditorDbPage.h"

#include "platform/MessageBox.h"
#include "workspace/WsEditLogic.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"

MyWorkspaceEditorEditDlg::MyWorkspaceEditorEditDlg(wxWindow* parent)
    : MyWorkspaceEditorEditBase(parent, wxID_ANY, _("Edit Workspace Entry"), wxDefaultPosition,
                                wxSize(500, 600), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_choiceTagType->Clear();
    for (const std::string& t : WsEditorTypeNames(parent)) m_choiceTagType->Append(wxString(t));
    // Only a starting selection; TransferDataToWindow replaces it with the type of the entry.
    if (m_choiceTagType->GetCount()) m_choiceTagType->SetSelection(0);
    wsdbpage::SetUpList(this, m_listDbTags);
}

bool MyWorkspaceEditorEditDlg::TransferDataToWindow() {
    wxCHECK_MSG(m_pWsEntry, true, "no entry to edit");
    const WorkspaceEntry& e = *m_pWsEntry;
    const WsEditForm f = WsEditFormFromEntry(e, m_bIsSeparator);
    m_wsSelectedType = e.m_sEntryTypeString.m_wsName;
    m_iSelectedType = f.typeIndex;
    // A negative position means the type is not in the list, and the choice then shows no
    // selection.
    m_choiceTagType->SetSelection(f.typeIndex >= 0 ? f.typeIndex : wxNOT_FOUND);
    m_textEtTagName->SetValue(f.tagField);
    m_textDisplayName->SetValue(f.nameField);
    m_textHint->Enable();
    // ChangeValue sends no text event, unlike SetValue.
    m_textHint->ChangeValue(f.hint);
    // A separator stops here, so the group, default, check box and layout controls keep their
    // initial contents. TransferDataFromWindow still reads them, but hands m_bIsSeparator to the
    // form logic along with the form.
    if (m_bIsSeparator) {
        for (wxWindow* w : std::initializer_list<wxWindow*>{m_textParentGroup, m_checkWritable, m_checkCarryForward,
                                                            m_checkHasDefault, m_textDefaultValue})
            w->Disable();
        return true;
    }
    m_textParentGroup->Enable();
    m_textParentGroup->SetValue(f.group);
    m_checkWritable->Enable();
    m_checkWritable->SetValue(f.writable);
    m_checkCarryForward->SetValue(f.carryForward);
    m_checkHasDefault->Enable();
    m_checkHasDefault->SetValue(f.hasDefault);
    // The value is loaded even while the field is disabled, so ticking the box later brings it up
    // for editing.
    m_textDefaultValue->Enable(f.hasDefault);
    m_textDefaultValue->SetValue(f.defaultValue);
    const bool xDefault = g_iniPrefs.data[IE_OPTION_X_DEFAULT].dataCurrent.bVal;
    m_staticXDefaultState->SetLabel(xDefault ? _("enabled") : _("disabled"));
    m_staticXDefaultState->SetForegroundColour(xDefault ? *wxGREEN : *wxRED);
    m_radioLayout->SetSelection(f.tree ? 1 : 0);
    // Decided by the type name stored in the entry; after the first manual pick OnUpdateTagTypeUI
    // decides by position instead.
    m_radioLayout->Enable(e.m_sEntryTypeString.m_wsName == "Bag");
    return true;
}

bool MyWorkspaceEditorEditDlg::TransferDataFromWindow() {
    if (!m_pWsEntry) return true;
    WsEditForm f;
    f.tagField = m_textEtTagName->GetValue();
    f.nameField = m_textDisplayName->GetValue();
    f.hint = m_textHint->GetValue();
    f.group = m_textParentGroup->GetValue();
    f.typeIndex = m_choiceTagType->GetSelection();
    f.tree = m_radioLayout->GetSelection() == 1;
    f.writable = m_checkWritable->IsChecked();
    f.carryForward = m_checkCarryForward->IsChecked();
    f.hasDefault = m_checkHasDefault->IsChecked();
    f.defaultValue = m_textDefaultValue->GetValue();
    // The same tag rule as the Add dialog's: a write may send this name.
    if (!m_bIsSeparator &&
        (!WsIsValidTagName(f.tagField) || (!f.group.empty() && !WsIsValidTagName(f.group)))) {
        // The entry has not been touched yet, so a refusal leaves it as it was.
        wxQvMessageBox(WsBadTagNameText(), _("Error"), wxOK, nullptr);
        return false;
    }
    // The flag is only raised here, so a later pass without differences does not clear an earlier
    // change.
    if (WsEditFormToEntry(f, m_bIsSeparator, m_pWsEntry)) m_bEntryChanged = true;
    return true;
}

void MyWorkspaceEditorEditDlg::OnTagTypeChoice(wxCommandEvent& event) {
    m_wsSelectedType = m_choiceTagType->GetStringSelection();
    m_iSelectedType = m_choiceTagType->GetSelection();
    m_bUserPickedType = true;
    event.Skip();
}

void MyWorkspaceEditorEditDlg::OnUpdateTagTypeUI(wxUpdateUIEvent& event) {
    // Until the user picks a type, the loading decided; by position, so a
    // translated list behaves the same.
    if (m_bUserPickedType && !m_bIsSeparator) m_radioLayout->Enable(m_iSelectedType == kWsTypeBag);
    event.Skip();
}

void MyWorkspaceEditorEditDlg::OnHasDefaultChecked(wxCommandEvent& event) {
    // Unticking only disables the field; its text stays and still goes into the form on OK.
    m_textDefaultValue->Enable(m_checkHasDefault->IsChecked());
    event.Skip();
}

// ---- the tag-database page ---------------------------------------------------

void MyWorkspaceEditorEditDlg::DisplayWsEditDbSearchResult() {
    wsdbpage::Search(this, m_wsDbSearchText, m_choiceDbTable, m_listDbTags);
}

void MyWorkspaceEditorEditDlg::OnDbSearch(wxCommandEvent& event) {
    event.Skip();
    m_wsDbSearchText = event.GetString();
    DisplayWsEditDbSearchResult();
}

void MyWorkspaceEditorEditDlg::OnDbListRightClick(wxListEvent& event) {
    m_dbListItem = event.GetItem();
    wsdbpage::ContextMenu(this, m_listDbTags, m_dbListItem);
}
