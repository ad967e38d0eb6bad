// The context menus of the All, EXIF, XMP and IPTC pages: copying a value
// and adding a tag to the workspace.
#include "metadata/ContextMenus.h"

#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/clipbrd.h>
#include <wx/propgrid/manager.h>
#include <wx/statusbr.h>

namespace {

// The selected row's value as the grid shows it, onto the clipboard; rows
// without a name (group headers) give nothing, values that are not text
// are refused with a box.
void CopySelectedValue(wxPropertyGridManager* mgr, bool box) {
    // The selection is read when the command runs, not when the menu was opened.
    wxPGProperty* prop = mgr->GetSelection();
    if (!prop || prop->GetName().empty()) return;
    // An empty text with put false only tests the clipboard. An unavailable one is therefore
    // reported before the value's type is looked at, and the user gets one message, not two.
    if (!CtxCopyText(wxString(), box, false)) return;
    const wxString type = prop->GetValue().GetType();
    // The variant's type name decides, so a row holding a number or a list is refused even though
    // the grid could show it as text.
    if (type != "string") {
        wxQvMessageBox(wxString::Format(_("Unknown type: %s"), type), _("Notice"), wxOK, nullptr);
        return;
    }
    CtxCopyText(prop->GetValueAsString(), box);
}

bool AudioOnly() { return g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal; }

}  // namespace

void MyFrame::OnContextMenuAll(wxContextMenuEvent&) {
    // This page asks only for a selected row, while the EXIF, XMP and IPTC pages also need an open
    // image. Without those nothing pops up, and the event counts as handled.
    if (m_pgMgrMetaAll->GetSelection()) CtxShowMenu(this, CtxMenu::All, CtxState());
}

void MyFrame::OnContextMenuExif(wxContextMenuEvent&) {
    if (m_pgMgrMetaExif->GetSelection() && m_bImageOpen) CtxShowMenu(this, CtxMenu::Exif, CtxState());
}

void MyFrame::OnContextMenuXmp(wxContextMenuEvent&) {
    if (m_pgMgrMetaXmp->GetSelection() && m_bImageOpen) CtxShowMenu(this, CtxMenu::Xmp, CtxState());
}

void MyFrame::OnContextMenuIptc(wxContextMenuEvent&) {
    if (m_pgMgrMetaIptc->GetSelection() && m_bImageOpen) CtxShowMenu(this, CtxMenu::Iptc, CtxState());
}

void MyFrame::OnContext2ClipboardAll(wxCommandEvent&) { CopySelectedValue(m_pgMgrMetaAll, true); }
void MyFrame::OnContextVal2ClipboardExif(wxCommandEvent&) { CopySelectedValue(m_pgMgrMetaExif, true); }
void MyFrame::OnContextValue2ClipboardXmp(wxCommandEvent&) { CopySelectedValue(m_pgMgrMetaXmp, true); }
// Passing false means an unavailable clipboard is reported here by bell and log alone, without a
// box. The notice about an unknown type does not depend on that flag.
void MyFrame::OnContextValue2ClipboardIptc(wxCommandEvent&) { CopySelectedValue(m_pgMgrMetaIptc, false); }

// True means the tag was found and the user has been told, so the caller must stop. False means it
// is not in the workspace, and nothing has been shown.
bool MyFrame::ReportTagInWorkspace(const wxString& name, bool box) {
    wxString displayName, hint;
    if (!FindWorkspaceEntry(name, wxString(), &displayName, &hint)) return false;
    const wxString msg = wxString::Format(_("Tag: %s is already part of the workspace"), name);
    if (m_statusBar) m_statusBar->SetStatusText(msg, 0);
    wxBell();
    // The box needs both the caller's consent and the audio-only setting to be off; status text
    // and bell come regardless.
    if (box && !AudioOnly()) wxQvMessageBox(msg, _("Error"), wxOK, nullptr);
    return true;
}

void MyFrame::OnContext2WorkspaceAll(wxCommandEvent&) {
    wxPGProperty* prop = m_pgMgrMetaAll->GetSelection();
    if (!prop || prop->GetName().empty()) return;
    const wxString name = prop->GetName();
    // The check for a duplicate comes first, so a tag already present is reported as such whatever
    // the type of its value.
    if (ReportTagInWorkspace(name, true)) return;
    const wxString type = prop->GetValue().GetType();
    if (type != "string") {
        wxQvMessageBox(wxString::Format(_("Unknown type: %s"), type), _("Notice"), wxOK, nullptr);
        return;
    }
    // Only rows of type "string" get this far, so that is the type passed on.
    AddTagToWorkspace(name, wxString(), type);
}

void MyFrame::OnContext2WorkspaceXmp(wxCommandEvent&) {
    wxPGProperty* prop = m_pgMgrMetaXmp->GetSelection();
    if (!prop || prop->GetName().empty()) return;
    ReportTagInWorkspace(prop->GetName(), false);
}

void MyFrame::OnContext2WorkspaceExif(wxCommandEvent&) { wxQvMessageBox("Not implemented yet", "Notice", wxOK); }
void MyFrame::OnContext2WorkspaceIptc(wxCommandEvent&) { wxQvMessageBox("Not implemented yet", "Notice", wxOK); }
