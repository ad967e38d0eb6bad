/*
 * Builds a checkbox tree of keywords from a text file in which leading tabs give the nesting. The
 * lines are first parsed into a flat list where each item holds the index of its parent, and the
 * tree is then filled from that list in one pass, which works because parents come before their
 * children. Setting up replaces an earlier tree in the panel, so the old pointer is dead
 * afterwards.
 */
#include "workspace/wxQvWsKeywords.h"

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textfile.h>
#include <wx/treelist.h>

const char kWsCategoriesFileName[] = "wxQvoCategories.txt";

wxString WsCategoriesPath(const wxString& dataDir) {
    return wxFileName(dataDir, kWsCategoriesFileName).GetFullPath();
}

std::vector<WsKeywordItem> WsParseCategories(const wxArrayString& lines) {
    std::vector<WsKeywordItem> items;
    std::vector<int> open;  // indexes of the items that can still take children, depths rising
    for (const wxString& line : lines) {
        int depth = 0;
        while (static_cast<size_t>(depth) < line.length() && line[depth] == '\t') ++depth;
        wxString text = line;
        text.Trim(false);
        // Blank lines are skipped before the stack is touched, so they do not end a branch.
        if (text.empty()) continue;

        while (!open.empty() && items[open.back()].depth >= depth) open.pop_back();
        WsKeywordItem item;
        item.text = text;
        item.depth = depth;
        if (depth > 0) {
            // A top-level item has depth 0 and is popped only by another one, so the stack is
            // empty here only before the first.
            if (open.empty()) continue;  // indented before any top-level item
            // The parent is the nearest earlier item with fewer tabs. After "A", "\tB", "\t\tC",
            // the line "\tD" pops C and B and goes under A. Skipped levels are accepted: three
            // tabs right after "A" also give a child of A.
            item.parent = open.back();
        }
        items.push_back(item);
        open.push_back(static_cast<int>(items.size()) - 1);
    }
    return items;
}

bool WsReadCategoriesFile(const wxString& path, wxArrayString* lines) {
    wxTextFile file;
    // The caller's lines are cleared only after this succeeds, so a failed read leaves them as
    // they were.
    if (!file.Open(path, wxConvAuto())) return false;
    lines->Clear();
    for (size_t i = 0; i < file.GetLineCount(); ++i) lines->Add(file.GetLine(i));
    file.Close();
    return true;
}

wxTreeListCtrl* WsCreateKeywordsTree(wxWindow* panel, wxTreeListCtrl* current) {
    auto* tree = new wxTreeListCtrl(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTL_CHECKBOX | wxTL_NO_HEADER, "wxTreeListCtrl");
    wxSizer* sizer = panel->GetSizer();
    if (!sizer) {
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
    }
    // The swap has to come before the old tree is destroyed, while it still holds its place in the
    // sizer. Without an old tree, or if the sizer does not know it, the new one is appended.
    if (!current || !sizer->Replace(current, tree, false))
        sizer->Add(tree, 1, wxEXPAND | wxALL, 0);
    if (current) current->Destroy();

    tree->SetToolTip(_("Hierarchical keywords for the selected image"));
    panel->Layout();
    panel->Refresh();
    if (wxTheApp) wxTheApp->Yield(true);
    tree->AppendColumn("Categories, Keywords, Hierarchical Keywords", wxCOL_WIDTH_AUTOSIZE,
                       wxALIGN_LEFT, wxCOL_RESIZABLE);
    return tree;
}

void WsFillKeywordsTree(wxTreeListCtrl* tree, const std::vector<WsKeywordItem>& items) {
    std::vector<wxTreeListItem> made;
    made.reserve(items.size());
    for (const WsKeywordItem& item : items) {
        // `made` runs parallel to `items`, so a parent's index finds its tree item; a negative
        // index means top level.
        const wxTreeListItem parent = item.parent < 0 ? tree->GetRootItem() : made[item.parent];
        made.push_back(tree->AppendItem(parent, item.text));
    }
}

void WsSetUpKeywordsTree(wxWindow* panel, wxTreeListCtrl*& tree, const wxString& dataDir,
                         wxTreeListItem* root) {
    // `tree` is a reference, so the caller gets the new control even when no categories can be
    // read and it stays empty.
    tree = WsCreateKeywordsTree(panel, tree);
    const wxString path = WsCategoriesPath(dataDir);
    if (!wxFileName::FileExists(path)) {
        wxFAIL_MSG(_("Looking for: ") + path);
        return;  // opening it anyway would only add the toolkit's own error
    }
    wxArrayString lines;
    if (!WsReadCategoriesFile(path, &lines)) return;
    // Set only once the file has been read; on the early returns the caller's item is unchanged.
    if (root) *root = tree->GetRootItem();
    WsFillKeywordsTree(tree, WsParseCategories(lines));
}

void WsExpandAllKeywords(wxTreeListCtrl* tree, bool expand) {
    // Holds back repainting during the walk; it must be matched by the Thaw below, so the loop
    // must not return early.
    tree->Freeze();
    // The walk is over the tree's data, so it reaches items inside collapsed
    // parents too; a parent comes before its children.
    for (wxTreeListItem item = tree->GetFirstChild(tree->GetRootItem()); item.IsOk();
         item = tree->GetNextItem(item)) {
        if (!tree->GetFirstChild(item).IsOk()) continue;  // nothing to open or close
        if (expand && !tree->IsExpanded(item))
            tree->Expand(item);
        else if (!expand && tree->IsExpanded(item))
            tree->Collapse(item);
    }
    tree->Thaw();
}
