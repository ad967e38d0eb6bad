// Turns the rows of a metadata page into a page of a property-grid manager,
// empties managers, and searches a manager's labels for the find bar. These
// take the grid (and the preferences they need) as arguments, so tests use
// them on a plain frame; the MyFrame members are thin calls into them.
#pragma once

#include "metadata/MetaPageRows.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/propgrid/manager.h>
#include <wx/vector.h>

// The find bar's list of grid hits.
using MetaGridHits = wxVector<wxPGProperty*>;

// The preferences the metadata pages read.
struct MetaPagePrefs {
    wxString listSeparators;  // 59 Multivalue/Separator: split list values
    wxString listDelimiter;   // 87 Multivalue/Separator: "Delimiter" attribute
    wxColour duplicateBg;     // 102 IE_BG_MD_DUPS/Color
    wxColour workspaceBg;     // 108 IE_BG_HAS_DEF/Color
    wxColour listLabelBg;     // 116 IE_BG_WS_DEPRECATED/Color
};

// Reads MetaPagePrefs from g_iniPrefs. A text entry whose current value is
// empty, or a colour that does not parse, gives the entry's default.
MetaPagePrefs MetaPagePrefsFromIni();

// What the metadata query of an image asks ExifTool to join list items with:
// MetaListJoinText of the list separators of MetaPagePrefsFromIni, so the
// pages cut lists where one item ends.
wxString MetaQueryListJoin();

// Removes every page of the manager, then clears its grid.
void MetaClearManager(wxPropertyGridManager* mgr);

// The bold copy of the frame's font used for header rows (weight 700).
// Checks "wfCurFont.IsOk()" (an assertion) and returns the font anyway.
wxFont MetaBoldFont(const wxFont& frameFont);

// Appends one row under `category` of `page` (at the page's end when
// category is null) with its label, name, value, colours, help and read-only
// state; `bold` is the header font. Returns the new property.
wxPGProperty* MetaAppendRow(wxPropertyGridPage* page, wxPGProperty* category,
                            const MetaRow& row, const wxFont& bold,
                            const MetaPagePrefs& prefs);

// Adds a page labelled rows.label at the end of the manager and fills it
// with the rows (rows[0] the category, the others its children); bold rows
// use a copy of `frameFont` at weight 700. Logs rows.logText at message
// level when set and refreshes the manager when rows.refresh is set.
// Returns the new page. The manager should have been cleared first.
wxPropertyGridPage* MetaFillManager(wxPropertyGridManager* mgr,
                                    const MetaPageRows& rows,
                                    const wxFont& frameFont,
                                    const MetaPagePrefs& prefs);

// The grid search of the find bar. Empties `hits`; when !matchCase replaces
// findText by its lower-case form (towlower per code unit); walks every
// property row of the manager's selected page (hidden and collapsed ones
// too, no categories, no sub-rows) and collects, in page order, those whose
// label (lower-cased likewise when !matchCase) contains findText. When
// index is within the hits, makes that hit visible (switching page when
// needed) and selects it with the focus, without a selection event.
// Returns whether there is any hit.
bool MetaFindInPropGrid(wxPropertyGridManager* mgr, wxString& findText,
                        bool matchCase, int index, MetaGridHits& hits);

// Shows and selects hits[index] in mgr as the search does (no event);
// returns false and does nothing when index is out of range.
bool MetaShowGridHit(wxPropertyGridManager* mgr, const MetaGridHits& hits,
                     int index);
