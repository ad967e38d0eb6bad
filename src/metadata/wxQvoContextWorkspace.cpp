// The Workspace page's context menu: fill in a default, remove a tag, copy
// a value, show an entry's details.
#include "metadata/ContextMenus.h"

#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/propgrid/manager.h>

void MyFrame::OnContextMenuWorkspace(wxContextMenuEvent&) {
    m_pWsContextProperty = m_pgMgrMetaWorkspace->GetSelection();
    if (!m_pWsContextProperty) return;
    WorkspaceEntry entry;
    if (!GetWorkspaceEntry(m_pWsContextProperty->GetName(), &entry)) return;
    CtxState state;
    state.imageOpen = m_bImageOpen;
    state.hasDefault = entry.m_bHasDefault;
    CtxShowMenu(this, CtxMenu::Workspace, state);
}

void MyFrame::OnContextWorkspaceFillInDefault(wxCommandEvent&) {
    wxPGProperty* prop = m_pWsContextProperty;
    if (!prop) return;
    WorkspaceEntry entry;
    const bool bOK = GetWorkspaceEntry(prop->GetName(), &entry);
    wxASSERT(bOK);
    (void)bOK;
    // From text, so a list row takes the default as its items.
    m_pgMgrMetaWorkspace->SetPropertyValueString(prop, entry.m_sDefaultValue.m_wsName);
    m_pgMgrMetaWorkspace->GetGrid()->RefreshEditor();
}

void MyFrame::OnContextWorkspaceRemoveTag(wxCommandEvent&) {
    wxPGProperty* prop = m_pgMgrMetaWorkspace->GetSelection();
    if (!prop || prop->GetName().empty()) return;
    const wxString name = prop->GetName();
    if (wxQvMessageBox(wxString::Format("Confirm removing %s\nfrom the workspace!", name), "Confirm",
                       wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    prop = m_pgMgrMetaWorkspace->GetSelection();
    if (!prop) {
        wxQvMessageBox("First select a property.", "Message", wxOK, this);
        return;
    }
    // Nothing may keep pointing into the rows that go.
    for (wxPGProperty* p : WsRowAndDescendants(prop)) DropWorkspaceRowPointers(p);
    m_pgMgrMetaWorkspace->DeleteProperty(prop);
    RemoveWorkspaceEntry(name);
}

void MyFrame::OnContextWorkspaceCopy2Clipboard(wxCommandEvent&) {
    wxPGProperty* prop = m_pWsContextProperty;
    if (!prop) return;
    // A text row holds the text itself: a backslash in it is a backslash.
    const wxVariant value = prop->GetValue();
    CtxCopyText(value.IsType("string") ? value.GetString() : prop->GetValueAsString(), true);
}

std::vector<wxPGProperty*> WsRowAndDescendants(wxPGProperty* prop) {
    std::vector<wxPGProperty*> all{prop};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (unsigned c = 0; c < all[i]->GetChildCount(); ++c) all.push_back(all[i]->Item(c));
    return all;
}
