/*
 * Turns finished metadata rows into live grid properties and later finds them again by label.
 * MetaClearManager empties the manager, then MetaFillManager adds one page and passes every row
 * through MetaAppendRow, with colours and delimiter taken from a MetaPagePrefs. MetaFindInPropGrid
 * reads the labels back from the selected page and leaves raw property pointers in the caller's
 * hit list, which MetaShowGridHit can step through. Those pointers belong to the page, so a hit
 * list must not be used after its page is removed.
 */
#include "metadata/MetaPropGridFill.h"

#include "core/IniPrefs.h"
#include "metadata/MetaAnswerLines.h"

#include <wx/log.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <cwctype>

namespace {

wxString PrefText(int index) {
    const IniPrefItem& item = g_iniPrefs.data[index];
    return item.dataCurrent.wsVal.empty() ? item.dataDefault.wsVal
                                          : item.dataCurrent.wsVal;
}

wxColour PrefColour(int index) {
    const IniPrefItem& item = g_iniPrefs.data[index];
    wxColour c(item.dataCurrent.wsVal);
    // The default is not checked in turn, so the result is still an invalid colour when neither
    // text parses.
    if (!c.IsOk()) c = wxColour(item.dataDefault.wsVal);
    return c;
}

// Case is mapped one unit at a time with the C locale's rules. Search text and labels must both
// pass through here to compare equal.
wxString LowerUnits(const wxString& s) {
    wxString r;
    r.reserve(s.length());
    for (wxString::const_iterator it = s.begin(); it != s.end(); ++it) {
        r += static_cast<wchar_t>(std::towlower(static_cast<wint_t>((*it).GetValue())));
    }
    return r;
}

// The pointer refers into prefs and lives only as long as it does; null means the row keeps the
// grid's own colours.
const wxColour* ColourOf(const MetaRow& row, const MetaPagePrefs& prefs) {
    switch (row.colour) {
    case MetaRowColour::Duplicate: return &prefs.duplicateBg;
    case MetaRowColour::Workspace: return &prefs.workspaceBg;
    case MetaRowColour::ListLabel: return &prefs.listLabelBg;
    case MetaRowColour::None: break;
    }
    return nullptr;
}

}  // namespace

MetaPagePrefs MetaPagePrefsFromIni() {
    MetaPagePrefs p;
    p.listSeparators = PrefText(IE_LIST_ROW_SEPARATOR);
    p.listDelimiter = PrefText(IE_MULTIVALUE_SEPARATOR);
    p.duplicateBg = PrefColour(IE_BG_MD_DUPS);
    p.workspaceBg = PrefColour(IE_BG_HAS_DEF);
    p.listLabelBg = PrefColour(IE_BG_WS_DEPRECATED);
    return p;
}

wxString MetaQueryListJoin() { return MetaListJoinText(MetaPagePrefsFromIni().listSeparators); }

// Page 0 is removed repeatedly because the later pages move down after each removal.
void MetaClearManager(wxPropertyGridManager* mgr) {
    if (!mgr) return;
    while (mgr->GetPageCount() > 0) mgr->RemovePage(0);
    mgr->GetGrid()->Clear();
}

wxFont MetaBoldFont(const wxFont& frameFont) {
    wxFont wfCurFont(frameFont);
    if (wfCurFont.IsOk()) wfCurFont.SetNumericWeight(700);
    wxASSERT(wfCurFont.IsOk());
    return wfCurFont;
}

wxPGProperty* MetaAppendRow(wxPropertyGridPage* page, wxPGProperty* category,
                            const MetaRow& row, const wxFont& bold,
                            const MetaPagePrefs& prefs) {
    // A category goes to the page's top level and returns here, so its colour, help and read-only
    // fields are not applied.
    if (row.kind == MetaRowKind::Category)
        return page->Append(new wxPropertyCategory(row.label, row.name));
    wxPGProperty* p = nullptr;
    if (row.kind == MetaRowKind::List) {
        p = new wxArrayStringProperty(row.label, row.name, row.items);
        p->SetAttribute(wxPG_ARRAY_DELIMITER, prefs.listDelimiter);
    } else {
        p = new wxStringProperty(row.label, row.name, row.value);
    }
    // The property joins the page before it is styled, because the read-only call below goes
    // through the page that holds it.
    if (category) {
        page->AppendIn(category, p);
    } else {
        page->Append(p);
    }
    // Cell 1 is the value column and cell 0 the label column.
    if (row.boldValue && bold.IsOk()) p->GetOrCreateCell(1).SetFont(bold);
    if (const wxColour* c = ColourOf(row, prefs)) {
        if (row.colour == MetaRowColour::ListLabel) {
            p->GetOrCreateCell(0).SetBgCol(*c);
        } else {
            p->SetBackgroundColour(*c);
        }
    }
    if (!row.help.empty()) p->SetHelpString(row.help);
    if (row.readOnly) page->SetPropertyReadOnly(p, true);
    return p;
}

wxPropertyGridPage* MetaFillManager(wxPropertyGridManager* mgr,
                                    const MetaPageRows& rows,
                                    const wxFont& frameFont,
                                    const MetaPagePrefs& prefs) {
    const wxFont bold = MetaBoldFont(frameFont);
    wxPropertyGridPage* page = mgr->AddPage(rows.label, wxNullBitmap);
    // Stays null until the category row has been appended; a row placed before it would land at
    // the page's top level.
    wxPGProperty* category = nullptr;
    // One repaint for the whole page, not one per row of a long answer.
    mgr->Freeze();
    for (const MetaRow& row : rows.rows) {
        wxPGProperty* p = MetaAppendRow(page, category, row, bold, prefs);
        if (row.kind == MetaRowKind::Category) category = p;
    }
    mgr->Thaw();
    // The text is passed as an argument, so a percent sign in it is not read as a format.
    if (!rows.logText.empty()) wxLogMessage("%s", rows.logText);
    if (rows.refresh) mgr->Refresh();
    return page;
}

bool MetaShowGridHit(wxPropertyGridManager* mgr, const MetaGridHits& hits,
                     int index) {
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!mgr || index < 0 || static_cast<size_t>(index) >= hits.size()) return false;
    wxPGProperty* p = hits[index];
    mgr->EnsureVisible(p);
    mgr->SelectProperty(p, true);
    return true;
}

bool MetaFindInPropGrid(wxPropertyGridManager* mgr, wxString& findText,
                        bool matchCase, int index, MetaGridHits& hits) {
    hits.clear();
    // This changes the caller's string, even when there is no grid to search.
    if (!matchCase) findText = LowerUnits(findText);
    // A manager emptied with its image has nothing to find.
    if (!mgr || mgr->GetPageCount() == 0) return false;
    const int sel = mgr->GetSelectedPage();
    wxCHECK_MSG(sel >= 0 && static_cast<size_t>(sel) < mgr->GetPageCount(), false,
                "the searched grid shows no valid page");
    wxPropertyGridPage* page = mgr->GetPage(sel);
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_DEFAULT);
         !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        const wxString label = matchCase ? p->GetLabel() : LowerUnits(p->GetLabel());
        // An empty search text is found at position 0 of every label, so every visited row becomes
        // a hit.
        if (label.find(findText) != wxString::npos) hits.push_back(p);
    }
    // The index decides only what gets selected: with 3 hits and index 5 nothing is selected, yet
    // the search still returns true.
    if (!hits.empty()) MetaShowGridHit(mgr, hits, index);
    return !hits.empty();
}
