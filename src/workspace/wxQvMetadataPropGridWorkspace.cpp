// Putting the values of an image's metadata answer into the rows of the
// Workspace page, and resetting them.
//
// The answer reaches us already decoded from UTF-8 (once, whole), so the
// texts are used as read: there is nothing left to re-decode, and a text is
// never emptied for failing a decoding step.
#include "workspace/wxQvWsPropGrid.h"

#include "exiftool/EtTagNames.h"
#include "metadata/MetaAnswerLines.h"
#include "platform/MessageBox.h"

#include <wx/datetime.h>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <set>

namespace {

const wxString kXDefault = "\nlang: x-default";

const WorkspaceEntry* FirstEntryNamed(const WorkspaceEntryList& list, const wxString& name) {
    for (const WorkspaceEntry& e : list)
        if (e.m_sDisplayName.m_wsName == name) return &e;
    return nullptr;
}

bool HoldsList(wxPGProperty* prop) {
    return prop->GetValue().GetType() == "arrstring";
}

bool HoldsText(wxPGProperty* prop) {
    return prop->GetValue().GetType() == "string";
}

void SetList(wxPropertyGridPage* page, wxPGProperty* prop, const wxArrayString& items) {
    // A row made for another type keeps its own kind of value.
    if (HoldsList(prop)) page->SetPropertyValue(prop, items);
}

void SetText(wxPropertyGridPage* page, wxPGProperty* prop, const wxString& text) {
    if (HoldsText(prop)) page->SetPropertyValue(prop, text);
}

void AddTree(wxPropertyGridPage* page, wxPGProperty* row, const wxString& value,
             const wxString& separators) {
    for (const WsTreeHead& h : WsSplitTree(value, separators)) {
        const wxString label = MetaUnescapeValue(h.head);
        wxPGProperty* head = page->AppendIn(row, new wxStringProperty(label, wxPG_LABEL, wxString()));
        for (const wxString& part : h.parts)
            page->AppendIn(head, new wxStringProperty(label, wxPG_LABEL, MetaUnescapeValue(part)));
    }
}

// The items of a list as the image holds them: the raw value without the
// one blank the answer line puts after its ":" (a blank of the first
// item's own stays), cut at the separators, each item's escapes undone.
wxArrayString ListItems(const WsTagLine& t, const wxString& separators) {
    wxArrayString items =
        WsSplitList(t.rawValue.StartsWith(" ") ? t.rawValue.Mid(1) : t.rawValue, separators);
    for (wxString& item : items) item = MetaUnescapeValue(item);
    return items;
}

void CollectDescendants(wxPGProperty* p, std::vector<wxPGProperty*>& out) {
    for (unsigned int i = 0; i < p->GetChildCount(); ++i) {
        wxPGProperty* c = p->Item(i);
        out.push_back(c);
        CollectDescendants(c, out);
    }
}

}  // namespace

WsTagLine WsSplitTagLine(const wxString& line) {
    WsTagLine t;
    t.tag = line.BeforeFirst(':');
    t.tag.Trim(true);
    t.rawValue = line.AfterFirst(':');
    t.value = t.rawValue;
    t.value.Trim(false);
    t.baseTag = t.tag;
    // "By-line-de" is "By-line" in German.
    const size_t dash = EtLanguageDash(t.tag);
    if (dash != wxString::npos) {
        t.baseTag = t.tag.Left(dash);
        t.langCode = t.tag.Mid(dash + 1);
    }
    return t;
}

wxArrayString WsSplitList(const wxString& text, const wxString& separators) {
    wxArrayString items;
    wxStringTokenizer tok(text, separators);  // default mode: as described above
    while (tok.HasMoreTokens()) items.Add(tok.GetNextToken());
    return items;
}

std::vector<WsTreeHead> WsSplitTree(const wxString& value, const wxString& separators) {
    std::vector<WsTreeHead> heads;
    wxString text = value;
    text.Trim(false);
    wxString previous;
    bool first = true;
    for (const wxString& item : WsSplitList(text, separators)) {
        const wxString head = item.BeforeFirst('|');
        if (first || head != previous) {
            WsTreeHead h;
            h.head = head;
            wxStringTokenizer parts(item.AfterFirst('|'), "|", wxTOKEN_RET_EMPTY);
            while (parts.HasMoreTokens()) h.parts.Add(parts.GetNextToken());
            heads.push_back(h);
        }
        previous = head;
        first = false;
    }
    return heads;
}

void WsClearPageValues(wxPropertyGridPage* page,
                       const std::function<void(wxPGProperty*)>& beforeDelete) {
    if (!page) return;
    std::vector<wxPGProperty*> parents;  // rows whose children go after the walk
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN);
         !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        if (p->IsCategory()) continue;
        const wxString type = p->GetValue().GetType();
        if (type == "string") {
            if (!p->GetLabel().empty()) page->SetPropertyValue(p, wxString());
            bool visibleChild = false;
            for (unsigned int i = 0; i < p->GetChildCount(); ++i)
                if (!p->Item(i)->HasFlag(wxPG_PROP_HIDDEN)) visibleChild = true;
            if (visibleChild) parents.push_back(p);
        } else if (type == "datetime") {
            page->SetPropertyValue(p, wxDateTime::Now());
        } else if (type == "arrstring") {
            page->SetPropertyValue(p, wxArrayString());
        } else if (type == "long") {
            page->SetPropertyValue(p, 0L);
        }
    }

    // Children of a row that goes with its own parent are deleted with it.
    // Decide that for every row before deleting anything: a row under an
    // earlier one is freed by that deletion and must not be read after it.
    const std::set<wxPGProperty*> doomedParents(parents.begin(), parents.end());
    std::vector<wxPGProperty*> topParents;
    for (wxPGProperty* p : parents) {
        bool underDoomed = false;
        for (wxPGProperty* a = p->GetParent(); a; a = a->GetParent())
            if (doomedParents.count(a)) underDoomed = true;
        if (!underDoomed) topParents.push_back(p);
    }
    for (wxPGProperty* p : topParents) {
        std::vector<wxPGProperty*> going;
        CollectDescendants(p, going);
        if (beforeDelete)
            for (wxPGProperty* c : going) beforeDelete(c);
        std::vector<wxPGProperty*> children;
        for (unsigned int i = 0; i < p->GetChildCount(); ++i) children.push_back(p->Item(i));
        for (wxPGProperty* c : children) page->DeleteProperty(c);
        // A composed value was made from the children that are gone now.
        if (p->HasFlag(wxPG_PROP_COMPOSED_VALUE) && !p->GetLabel().empty())
            page->SetPropertyValue(p, wxString());
    }
}

void WsFillPageValues(wxPropertyGridManager* mgr, wxPropertyGridPage* page,
                      const wxArrayString& lines, const WorkspaceEntryList& list,
                      const wxString& separators) {
    for (const wxString& line : lines) {
        if (line.empty() || line.StartsWith("----")) continue;
        if (line.StartsWith("{ready")) {
            // No yield here: events handled in the middle of a load would
            // let the next selection in before this one is done. The page
            // repaints when the load returns to the event loop.
            mgr->Layout();
            return;
        }
        WsTagLine t = WsSplitTagLine(line);
        const wxString value = MetaUnescapeValue(t.value);
        // A tag whose whole name is an entry's is that entry, hyphen or not.
        const WorkspaceEntry* entry = FirstEntryNamed(list, t.tag);
        if (entry) {
            t.baseTag = t.tag;
            t.langCode.clear();
        } else if (!t.langCode.empty()) {
            entry = FirstEntryNamed(list, t.baseTag);
        }
        if (!entry) continue;
        const bool langVariant = !t.langCode.empty();

        const wxString& typeText = entry->m_sEntryTypeString.m_wsName;
        const wxString type = typeText.Lower();
        if (langVariant && entry->m_sEtParentGroup.m_wsName == "XMP-dc" && type != "langalt")
            wxQvMessageBox(wxString::Format(_("Dash in non-Alt-lang tag '%s'"), t.tag), _("Error"), wxOK);

        wxPGProperty* row = page->GetPropertyByName(t.baseTag);
        if (!row || row->IsCategory()) continue;

        if (type == "string" || type == "date") {
            SetText(page, row, value);
            if (!entry->m_bEditable) page->EnableProperty(row, false);
        } else if (type == "langalt") {
            if (langVariant) {
                wxPGProperty* variant =
                    page->AppendIn(row, new wxStringProperty(t.tag, wxPG_LABEL, value));
                variant->SetHelpString(wxString::Format("lang: %s", t.langCode));
            } else {
                SetText(page, row, value);
                const wxString help = row->GetHelpString();
                if (!help.EndsWith(kXDefault)) row->SetHelpString(help + kXDefault);
            }
        } else if (type == "set") {
            SetText(page, row, value);
        } else if (type == "bag") {
            const wxString& wsRenderAs = entry->m_sListOrTree.m_wsName;
            if (wsRenderAs == "T") {
                AddTree(page, row, t.value, separators);
            } else {
                wxASSERT( wsRenderAs.IsSameAs( "L" ) );
                SetList(page, row, ListItems(t, separators));
            }
        } else if (t.tag.Lower() == "keywords" || t.tag.Lower() == "subject") {
            SetList(page, row, ListItems(t, separators));
        }
    }
}

void WsShowAnswerInPage(wxPropertyGridManager* mgr, wxPropertyGridPage*& page,
                        const wxArrayString& lines, const WorkspaceEntryList& list,
                        const wxString& separators,
                        const std::function<void(wxPGProperty*)>& beforeDelete) {
    if (page) {
        const int index = mgr->GetPageByName(kWsPageLabel);
        if (index >= 0) WsClearPageValues(mgr->GetPage(index), beforeDelete);
    }
    WsEnsurePage(mgr, page);
    const int index = mgr->GetPageByName(kWsPageLabel);
    wxPropertyGridPage* wsPage = index >= 0 ? mgr->GetPage(index) : page;
    if (lines.empty()) {
        wxLogMessage("%s", _("--- No output for current image\n"));
        wxBell();
        return;
    }
    WsFillPageValues(mgr, wsPage, lines, list, separators);
}
