// The keywords tree: the categories file (one item per line, depth given by
// leading TABs) and the tree-list control that shows it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxTreeListCtrl;
class wxTreeListItem;
class wxWindow;

// File name of the categories file in the data folder.
extern const char kWsCategoriesFileName[];  // "wxQvoCategories.txt"

// Full path of the categories file in `dataDir`.
wxString WsCategoriesPath(const wxString& dataDir);

// One item of the tree: its text, its depth (leading TABs) and the index of
// its parent item in the same vector (-1: a top-level item).
struct WsKeywordItem {
    wxString text;
    int depth = 0;
    int parent = -1;
};

// Turns the lines of a categories file into items in file order. Depth is
// the number of TABs at the very start of a line; the text is the line with
// all leading white space removed (trailing white space stays). Lines whose
// text is empty are no items. An item of depth d > 0 goes under the nearest
// earlier item whose depth is smaller; indented lines before the first
// top-level item are dropped.
std::vector<WsKeywordItem> WsParseCategories(const wxArrayString& lines);

// Reads the lines of a text file with automatic encoding detection (a
// byte-order mark, else UTF-8, else ISO 8859-1); any line end. Returns false
// when the file cannot be opened (the toolkit reports why).
bool WsReadCategoriesFile(const wxString& path, wxArrayString* lines);

// Makes the keywords tree-list control (check boxes, no header, window name
// "wxTreeListCtrl") as a child of `panel`, puts it in the place of `current`
// in the panel's sizer (added at the end when `current` is not there),
// destroys `current` and returns the new control, which has its tooltip and
// its one column "Categories, Keywords, Hierarchical Keywords".
wxTreeListCtrl* WsCreateKeywordsTree(wxWindow* panel, wxTreeListCtrl* current);

// Appends the items to the tree under its root, all collapsed.
void WsFillKeywordsTree(wxTreeListCtrl* tree, const std::vector<WsKeywordItem>& items);

// The whole set-up: replaces *tree by a new control (WsCreateKeywordsTree)
// and fills it from the categories file of `dataDir`. A missing file raises
// the consistency check "Looking for: <path>" and leaves the tree empty.
// When the file was opened, *root (if given) receives the tree's root.
void WsSetUpKeywordsTree(wxWindow* panel, wxTreeListCtrl*& tree, const wxString& dataDir,
                         wxTreeListItem* root);

// Expands (or collapses) every item of the tree, children of collapsed
// items included, parents before children; the tree is frozen meanwhile.
void WsExpandAllKeywords(wxTreeListCtrl* tree, bool expand);
