/*
 * Collects the fields of a new workspace entry and passes them to the form logic, which checks
 * them and fills the entry the caller supplied. Typing, pasting a tag definition and prefilling
 * from a group and tag all end in the same controls, and TransferDataFromWindow reads those when
 * the dialog is confirmed. Types are handled as positions in the choice, so the order of the type
 * names has to match the kWsType constants. The database page leaves its work to the wsdbpage
 * functions.
 */
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWsEditorDbPage.h"

#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "mainframe/MyFrameApp.h"
#include "platform/MessageBox.h"
#include "workspace/WsEditLogic.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>

MyFrame* WsOwnerFrame(wxWindow* win) {
    // The walk starts at the window itself; a null `win` skips the loop and goes straight to the
    // application's frame.
    for (wxWindow* w = win; w; w = w->GetParent())
        if (auto* f = dynamic_cast<MyFrame*>(w)) return f;
    MyApp* app = MyFrameApp();
    return app ? app->m_pFrame : nullptr;
}

std::vector<std::string> WsEditorTypeNames(wxWindow* win) {
    MyFrame* frame = WsOwnerFrame(win);
    // A frame whose list is still empty gets the default names too, so the choice is not left
    // blank.
    return frame && !frame->m_workspaceTypes.empty() ? frame->m_workspaceTypes : WsDefaultTypeNames();
}

MyWorkspaceEditorAddDlg::MyWorkspaceEditorAddDlg(wxWindow* parent)
    : MyWorkspaceEditorAddBase(parent, wxID_ANY, _("Add Workspace Entry"), wxDefaultPosition,
                               wxSize(500, 600), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    m_choiceTagType->Clear();
    for (const std::string& t : WsEditorTypeNames(parent)) m_choiceTagType->Append(wxString(t));
    if (m_choiceTagType->GetCount()) m_choiceTagType->SetSelection(0);
    wsdbpage::SetUpList(this, m_listDbTags);
}

bool MyWorkspaceEditorAddDlg::TransferDataToWindow() { return true; }

bool MyWorkspaceEditorAddDlg::TransferDataFromWindow() {
    WsAddForm form;
    form.query = m_textEtTagName->GetValue();
    form.name = m_textDisplayName->GetValue();
    form.group = m_textParentGroup->GetValue();
    form.hint = m_textHint->GetValue();
    form.defaultValue = m_textDefaultValue->GetValue();
    form.typeIndex = m_choiceTagType->GetSelection();
    form.tree = m_radioLayout->GetSelection() == 1;
    form.writable = m_checkWritable->IsChecked();
    form.carryForward = m_checkCarryForward->IsChecked();
    form.hasDefault = m_checkHasDefault->IsChecked();

    WorkspaceEntry scratch;
    // Without a target the form is still checked, against a throwaway entry, so refusals appear
    // and m_bEntryDefined is set as usual.
    WorkspaceEntry* target = m_pWsEntry ? m_pWsEntry : &scratch;
    wxString refusal;
    switch (WsAddFormToEntry(form, target)) {
        case WsAddCheck::Ok:
            m_bEntryDefined = true;
            return true;
        case WsAddCheck::UndefinedType:
            refusal = _("You must select a valid tag type!");
            break;
        case WsAddCheck::EmptyName:
            refusal = _("The entry needs a name to show in the workspace panel.");
            break;
        case WsAddCheck::BadTagName:
            refusal = WsBadTagNameText();
            break;
    }
    wxQvMessageBox(refusal, _("Error"), wxOK, nullptr);
    return false;
}

void MyWorkspaceEditorAddDlg::EnableForSeparator(bool separator) {
    const bool on = !separator;
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_textParentGroup, m_textTestData, m_checkWritable,
                                                        m_checkHasDefault, m_textDefaultValue,
                                                        m_bmpFindTagDetails, m_textResult})
        w->Enable(on);
    // The hint is only switched on here; a separator leaves it as it was.
    if (on) m_textHint->Enable();
}

void MyWorkspaceEditorAddDlg::OnSeparatorChecked(wxCommandEvent& event) {
    // Both texts are read before the fields are overwritten. With query "Notes" and an empty name,
    // ticking the box gives query "GUI_SEP" and name "Notes"; a name already typed is kept.
    const wxString query = m_textEtTagName->GetValue();
    const wxString name = m_textDisplayName->GetValue();
    const bool checked = event.GetInt() != 0;
    EnableForSeparator(checked);
    if (checked) {
        m_choiceTagType->SetSelection(kWsTypeSeparator);
        m_textEtTagName->SetValue("GUI_SEP");
        m_textDisplayName->SetValue(name.empty() ? query : name);
    } else {
        m_textDisplayName->SetValue(name);
        m_choiceTagType->SetSelection(kWsTypeUndefined);
    }
    event.Skip();
}

void MyWorkspaceEditorAddDlg::OnTagTypeChoice(wxCommandEvent& event) {
    // wxWidgets sends this event for the user's picks, not for SetSelection, so both members keep
    // the last manual pick when code moves the choice.
    m_wsSelectedType = m_choiceTagType->GetStringSelection();
    m_iSelectedType = m_choiceTagType->GetSelection();
    event.Skip();
}

void MyWorkspaceEditorAddDlg::OnUpdateTagTypeUI(wxUpdateUIEvent& event) {
    // By position, so a translated list behaves the same.
    m_radioLayout->Enable(m_iSelectedType == kWsTypeBag);
    event.Skip();
}

void MyWorkspaceEditorAddDlg::OnFindTagDetails(wxCommandEvent&) { WsEditorDlgEtTagQuery(); }

void MyWorkspaceEditorAddDlg::OnPasteToTagDefinition(wxCommandEvent&) {
    // The locker closes the clipboard again on every return path and tests false when it could not
    // be opened.
    wxClipboardLocker lock;
    if (!lock) return;
    if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && !wxTheClipboard->IsSupported(wxDF_TEXT)) return;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data)) return;
    if (!ApplyTagDefinition(data.GetText())) {
        wxLogMessage("%s", _("The clipboard holds no tag definition (seven fields, each followed by \"|\")."));
        wxBell();
    }
}

bool MyWorkspaceEditorAddDlg::ApplyTagDefinition(const wxString& text) {
    WsPastedTag tag;
    if (!WsParseTagDefinition(text, &tag)) return false;
    const wxString type = WsMapPastedType(tag.type, tag.flags);
    // Case is ignored: "True" and "TRUE" tick the box, while other text, an empty field included,
    // clears it.
    m_checkWritable->SetValue(tag.writable.Lower() == "true");
    const wxString query = tag.group1 + ":" + tag.name;
    m_textEtTagName->SetValue(query);
    m_textHint->SetValue(query);
    m_textDisplayName->SetValue(tag.name);
    m_textParentGroup->SetValue(tag.group1);
    // An unknown type, or a position beyond the names listed, keeps the current selection and
    // shows a message. The other fields are filled by then, so the result is still true and the
    // caller does not report a bad clipboard.
    const int index = WsTypeIndexOf(type);
    if (index >= 0 && static_cast<unsigned>(index) < m_choiceTagType->GetCount())
        m_choiceTagType->SetSelection(index);
    else
        wxQvMessageBox(wxString::Format(_("Unexpexted type string'%s'!\n"), type), _("Error"), wxOK, nullptr);
    return true;
}

void MyWorkspaceEditorAddDlg::PrefillFromTag(const wxString& group, const wxString& tag) {
    // An empty group must not leave a leading colon: "IPTC" and "City" give "IPTC:City", an empty
    // group gives "City".
    m_textEtTagName->SetValue(group.empty() ? tag : group + ":" + tag);
    m_textDisplayName->SetValue(tag);
    m_textParentGroup->SetValue(group);
}

// ---- the tag-database page ---------------------------------------------------

void MyWorkspaceEditorAddDlg::DisplayWsAddDbSearchResult() {
    wsdbpage::Search(this, m_wsDbSearchText, m_choiceDbTable, m_listDbTags);
}

void MyWorkspaceEditorAddDlg::OnDbSearch(wxCommandEvent& event) {
    event.Skip();
    // Stored before the search runs, because DisplayWsAddDbSearchResult takes the text from the
    // member.
    m_wsDbSearchText = event.GetString();
    DisplayWsAddDbSearchResult();
}

void MyWorkspaceEditorAddDlg::OnDbListRightClick(wxListEvent& event) {
    m_dbListItem = event.GetItem();
    wsdbpage::ContextMenu(this, m_listDbTags, m_dbListItem);
}
