// Building the rows of the Workspace page and loading a workspace file
// into it.
#include "workspace/wxQvWsPropGrid.h"

#include "platform/MessageBox.h"
#include "workspace/wxQvWsIniFile.h"
#include "workspace/wxQvWsTextProperty.h"

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

// Turns a list of workspace entries into rows of a property grid page and fills that list from a
// workspace file. WsRestoreWorkspaceConfig (load) and WsUpdateMainWorkspace (refresh) both get
// their page from WsEnsurePage and pass it to WsAddPageRows, which makes a category for a
// separator and hands other entries with a new name to WsAddPropertyRow. They differ in how
// separators are coloured. The page pointer is taken by reference, and config and list through the
// context, so the caller's own variables change.
const char kWsPageLabel[] = "Workspace";

namespace {

// Upper() makes the test ignore case, so a tag written gui_sep counts too.
bool IsSeparator(const WorkspaceEntry& e) {
    return e.m_sEtTagName.m_wsName.Upper() == "GUI_SEP";
}

}  // namespace

wxPropertyGridPage* WsEnsurePage(wxPropertyGridManager* mgr, wxPropertyGridPage*& page) {
    if (!page) page = mgr->AddPage(kWsPageLabel, wxBitmapBundle());
    return page;
}

wxPGProperty* WsAddPropertyRow(wxPropertyGridPage* page, const WorkspaceEntry& entry,
                               const WsPageLook& look) {
    const wxString& name = entry.m_sDisplayName.m_wsName;
    const wxString& typeText = entry.m_sEntryTypeString.m_wsName;
    wxString help = wxString::Format("%s:%s - Type: %s\n%s", entry.m_sEtParentGroup.m_wsName,
                                     entry.m_sEtTagName.m_wsName, typeText,
                                     entry.m_sHint.m_wsName);
    // Lower case is for the comparisons below; the help text keeps the spelling of the entry.
    const wxString type = typeText.Lower();

    // Stays null for a type not listed here: no row is added and the caller gets null.
    wxPGProperty* prop = nullptr;
    if (type == "string" || type == "date" || type == "langalt") {
        prop = new wxQvWsTextProperty(name, wxPG_LABEL, wxString());
    } else if (type == "bag") {
        if (entry.m_sListOrTree.m_wsName == "T")
            prop = new wxStringProperty(name, wxPG_LABEL, "<composed>");
        else
            prop = new wxArrayStringProperty(name, wxPG_LABEL, wxArrayString());
    }

    if (prop) {
        // From here on the page owns the property.
        page->Append(prop);
        // Date and langalt rows share the string row's class but keep the grid's own label
        // colours.
        if (type == "string" && entry.m_bEditable) {
            wxColour bg = *wxWHITE, fg = *wxBLACK;
            if (entry.m_bHasDefault) {
                bg = look.presetBg;
                fg = look.presetFg;
                help = wxString::Format("Default: %s\n%s:%s - Type: %s\n%s - ",
                                        entry.m_sDefaultValue.m_wsName,
                                        entry.m_sEtParentGroup.m_wsName,
                                        entry.m_sEtTagName.m_wsName, typeText,
                                        entry.m_sHint.m_wsName);
            }
            wxPGCell& label = prop->GetOrCreateCell(0);
            label.SetBgCol(bg);
            label.SetFgCol(fg);
        }
        // The delimiter belongs to the array property, so the condition mirrors the choice made
        // above.
        if (type == "bag" && entry.m_sListOrTree.m_wsName != "T")
            prop->SetAttribute(wxPG_ARRAY_DELIMITER, look.delimiter);
        prop->SetHelpString(help);
    }
    if (page->GetGrid()) page->GetGrid()->Refresh();
    return prop;
}

void WsAddPageRows(wxPropertyGridManager* mgr, wxPropertyGridPage* page,
                   const WorkspaceEntryList& list, const WsPageLook& look, WsSepColours how) {
    for (const WorkspaceEntry& entry : list) {
        const wxString& name = entry.m_sDisplayName.m_wsName;
        if (IsSeparator(entry)) {
            // Every separator gets its own row, or the rows after a second
            // one of the same name would land under the first. Rows need
            // unique names: a later one gets a tab and a number, which no
            // tag of an answer can hold.
            wxString rowName = name;
            // Three separators named X get the row names X, X-tab-2 and X-tab-3; the label shown
            // stays X.
            for (int n = 2; page->GetPropertyByName(rowName); ++n)
                rowName = wxString::Format("%s\t%d", name, n);
            wxPGProperty* cat = page->Append(new wxPropertyCategory(name, rowName));
            if (how == WsSepColours::GridCaption) {
                // Caption colours belong to the whole grid, so each separator sets the same ones
                // again.
                mgr->GetGrid()->SetCaptionTextColour(*wxBLACK);
                mgr->GetGrid()->SetCaptionBackgroundColour(look.guiSepBg);
            } else {
                wxPGCell& cell = cat->GetOrCreateCell(1);
                if (look.boldFont.IsOk()) cell.SetFont(look.boldFont);
                cell.SetBgCol(look.guiSepBg);
            }
        } else if (page->GetPropertyByName(name)) {
            // The first row of a name stays; the later entry gets none.
            wxFAIL_MSG(wxString::Format(_("Duplicate workspace property: %s"), name));
        } else {
            WsAddPropertyRow(page, entry, look);
        }
    }
}

wxFileConfig* WsRestoreWorkspaceConfig(const wxString& path, WsPageContext& ctx) {
    // Tested before anything is replaced, so a missing file leaves the old config, list and page
    // as they were.
    if (!wxFileName::FileExists(path)) {
        wxBell();
        const wxString msg = wxString::Format(
            _("Cannot find: %s\nThis file is required to use the 'Workspace' facility"), path);
        if (!ctx.audioOnly) wxQvMessageBox(msg, _("Error"), wxOK);
        if (ctx.logPane) ctx.logPane->SetDefaultStyle(wxTextAttr(*wxRED));
        wxLogError("%s", msg);
        if (ctx.logPane) ctx.logPane->SetDefaultStyle(wxTextAttr(*wxBLACK));
        if (wxTheApp) wxTheApp->Yield(true);
        return nullptr;
    }

    wxFileConfig*& m_pEtWorkspaceConfig = *ctx.config;
    delete m_pEtWorkspaceConfig;
    // release() passes ownership to the caller's pointer. The returned pointer is the same object
    // and dies at the next load.
    m_pEtWorkspaceConfig = WsLoadIniFile(ctx.appName, path, *ctx.list, ctx.isValidType).release();
    wxASSERT(m_pEtWorkspaceConfig != 0);

    wxPropertyGridPage* page = WsEnsurePage(ctx.mgr, *ctx.page);
    WsAddPageRows(ctx.mgr, page, *ctx.list, ctx.look, WsSepColours::GridCaption);
    return m_pEtWorkspaceConfig;
}

void WsUpdateMainWorkspace(wxPropertyGridManager* mgr, wxPropertyGridPage*& page,
                           const WorkspaceEntryList& list, const WsPageLook& look) {
    wxPropertyGridManager* m_pgMgrMetaWorkspace = mgr;  // names the check as users see it
    wxASSERT(m_pgMgrMetaWorkspace->GetPageCount());
    // Emptied first, or the refreshed entries would meet their old rows and be reported as
    // duplicates.
    if (mgr->GetPageCount()) mgr->ClearPage(0);
    WsAddPageRows(mgr, WsEnsurePage(mgr, page), list, look, WsSepColours::ValueCell);
}
