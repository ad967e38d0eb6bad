// The main frame's lookups on the workspace entry list, used by the
// metadata pages, their context menus and the workspace dialogs.
#include "mainframe/MyFrame.h"
#include "workspace/WorkspaceEntry.h"

void MyFrame::ClearWorkspaceEntries() {
    WsClearEntries(g_workspaceEntries);
    m_bWorkspaceModified = true;
}

bool MyFrame::GetWorkspaceEntry(wxString displayName, WorkspaceEntry* entry) {
    return WsGetEntry(g_workspaceEntries, displayName, entry);
}

bool MyFrame::RemoveWorkspaceEntry(wxString displayName) {
    if (!WsRemoveEntry(g_workspaceEntries, displayName)) return false;
    m_bWorkspaceModified = true;
    return true;
}

bool MyFrame::FindWorkspaceEntry(wxString tagName, wxString groupName, wxString* displayName,
                                 wxString* hint) {
    return WsFindEntry(g_workspaceEntries, tagName, groupName, displayName, hint);
}

bool MyFrame::IsValidWorkspaceType(wxString typeName) {
    return WsIsValidType(typeName, m_workspaceTypes);
}
