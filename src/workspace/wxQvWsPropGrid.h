// The Workspace page: building its rows from the workspace entries, loading
// a workspace file into it, and putting an image's values into its rows.
// Functions over the controls they work on, so that tests drive them with
// real controls and the main frame's members are thin calls.
#pragma once

#include "workspace/WorkspaceEntry.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class wxFileConfig;
class wxPGProperty;
class wxPropertyGridManager;
class wxPropertyGridPage;
class wxTextCtrl;

// The label of the one page of the Workspace grid manager.
extern const char kWsPageLabel[];  // "Workspace"

// What the rows take from the preferences and the frame.
struct WsPageLook {
    wxColour presetBg{0xDF, 0xFF, 0xC1};  // IE_BG_PRESETS: label of editable rows with a default
    wxColour presetFg{0xFF, 0x80, 0x40};  // IE_FG_PRESETS
    wxColour guiSepBg{0xFF, 0xFF, 0xEE};  // IE_BG_GUI_SEP: separator rows
    wxString delimiter = "|";             // IE_MULTIVALUE_SEPARATOR: "Delimiter" attribute of list rows
    wxFont boldFont;                      // the frame's font at weight 700
};

// How separator (category) rows are coloured.
enum class WsSepColours {
    GridCaption,  // the grid-wide caption colours (black text, IE_BG_GUI_SEP background)
    ValueCell,    // the category's own value cell (bold font, IE_BG_GUI_SEP background)
};

// Returns `page` when set; otherwise appends the page "Workspace" (no
// bitmap) to mgr, stores it in `page` and returns it.
wxPropertyGridPage* WsEnsurePage(wxPropertyGridManager* mgr, wxPropertyGridPage*& page);

// Appends the row of one non-separator entry to `page`, by its type
// ("string", "date", "langalt": long text; "bag": list, or with ListOrTree
// exactly "T" a "<composed>" text; other types: no row), with its help text
// and label colours, then refreshes the page's grid. Returns the row or null.
wxPGProperty* WsAddPropertyRow(wxPropertyGridPage* page, const WorkspaceEntry& entry,
                               const WsPageLook& look);

// Appends one row per entry of `list`, front to back: a category for each
// separator (EtTagName "GUI_SEP" in any case), coloured as `how` says, and
// WsAddPropertyRow for the others. An entry whose DisplayName already names
// a row of the page raises the assertion "Duplicate workspace property: %s"
// and gets no row.
void WsAddPageRows(wxPropertyGridManager* mgr, wxPropertyGridPage* page,
                   const WorkspaceEntryList& list, const WsPageLook& look, WsSepColours how);

// Everything the loading of a workspace file into the page works on.
struct WsPageContext {
    wxPropertyGridManager* mgr = nullptr;
    wxPropertyGridPage** page = nullptr;   // the frame's page member
    wxFileConfig** config = nullptr;       // the frame's configuration member (owned)
    WorkspaceEntryList* list = nullptr;    // the entry list
    wxTextCtrl* logPane = nullptr;         // coloured red while the error is logged; may be null
    bool audioOnly = false;                // IE_ERROR_FEEDBACK_AUDIO_ONLY: errors only beep
    wxString appName;                      // application name of the configuration objects
    WsPageLook look;
    std::function<bool(const wxString&)> isValidType = [](const wxString& t) { return WsIsValidType(t); };
};

// Loads the workspace file at `path` and appends a row for each entry of the
// list (without clearing the page or the list first). A missing file beeps,
// shows "Cannot find: %s\nThis file is required to use the 'Workspace'
// facility" (caption "Error", unless audio-only), logs it as an error and
// returns null, changing nothing. Otherwise the old configuration object is
// released, the file is loaded (a failed load asserts
// "m_pEtWorkspaceConfig != 0" and goes on), the page is created when
// needed and filled with separators coloured through the grid's captions.
// Returns the new configuration object (also stored in *ctx.config).
wxFileConfig* WsRestoreWorkspaceConfig(const wxString& path, WsPageContext& ctx);

// Clears the page (creating it when there is none) and rebuilds every row
// from `list`, separators coloured on their value cells. Reads no file.
void WsUpdateMainWorkspace(wxPropertyGridManager* mgr, wxPropertyGridPage*& page,
                           const WorkspaceEntryList& list, const WsPageLook& look);

// ---- values of the rows ----

// One tag line of an answer split for the Workspace page.
struct WsTagLine {
    wxString tag;       // before the first ":", trailing blanks removed
    wxString value;     // after the first ":", leading blanks removed
    wxString rawValue;  // after the first ":", unchanged
    wxString baseTag;   // the tag without a trailing language code (the whole tag without one)
    wxString langCode;  // the trailing language code ("de", "en-US", "x-default"); empty without one
};
// Splits an answer line. Only a trailing language code is split off the
// tag: "-" and a code of two or three small letters with optional
// "-" subtags, or "-x-default"; a hyphen inside a tag name ("By-line",
// "Caption-Abstract") is part of the name.
WsTagLine WsSplitTagLine(const wxString& line);

// Cuts `text` at every character of `separators` (a set of characters):
// empty items where two separators meet or the text begins with one, none
// after the last separator at the end; when every separator is white
// space, runs count as one and no empty items arise. Items are not trimmed.
wxArrayString WsSplitList(const wxString& text, const wxString& separators);

// One head of a two-level tree value and the parts under it.
struct WsTreeHead {
    wxString head;
    wxArrayString parts;
};
// Splits a tree value: leading blanks removed, cut into items as lists are,
// each item split at its first "|" into head and rest, the rest cut at "|"
// (empty parts between two "|" kept). An item whose head equals the head
// of the item before it adds nothing.
std::vector<WsTreeHead> WsSplitTree(const wxString& value, const wxString& separators);

// Resets the value of every property of the page (hidden ones and children
// included, categories excluded) by the type of its value: text emptied
// (when its label is not empty) and its children deleted, date set to now,
// list emptied, integer 0. Children are deleted only after the walk; before
// that, beforeDelete (may be empty) is told of every property that is about
// to go, so that pointers into them can be dropped.
void WsClearPageValues(wxPropertyGridPage* page,
                       const std::function<void(wxPGProperty*)>& beforeDelete = {});

// Puts the values of an answer's lines into the rows of the page: each tag
// line whose base tag is the DisplayName of an entry (the first such entry
// of `list`) sets the row of that name by the entry's type (text, language
// variant rows, list, two-level tree). Stops at the "{ready" line, laying the
// manager out again. Texts are used as read. Does not reset values first.
void WsFillPageValues(wxPropertyGridManager* mgr, wxPropertyGridPage* page,
                      const wxArrayString& lines, const WorkspaceEntryList& list,
                      const wxString& separators);

// The whole fill of one answer: resets the values (WsClearPageValues),
// creates the page when there is none, and with no lines logs
// "--- No output for current image\n" and beeps; otherwise WsFillPageValues.
void WsShowAnswerInPage(wxPropertyGridManager* mgr, wxPropertyGridPage*& page,
                        const wxArrayString& lines, const WorkspaceEntryList& list,
                        const wxString& separators,
                        const std::function<void(wxPGProperty*)>& beforeDelete = {});
