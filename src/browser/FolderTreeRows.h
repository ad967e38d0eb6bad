// The rows the folder tree shows below one folder, read without a window:
// its sub-folders, then the files its filter lets through.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

namespace foldertree {

// What a folder's rows are read with: the tree's own settings.
struct TreeRowRules {
    bool showHidden = false;  // names beginning with "." are listed too
    bool withFiles = true;    // false: folders only
    // The tree's current filter: wildcards ("*", "?", "[...]", as the
    // toolkit matches them) separated by ";"; an empty piece lets every file
    // through. An empty text lets no file through.
    wxString patterns = "*";
};

struct TreeRows {
    std::vector<wxString> dirs;   // names, sorted regardless of case
    std::vector<wxString> files;  // names, sorted regardless of case
    bool empty() const { return dirs.empty() && files.empty(); }
};

// Reads `folder` once: "." and "..", and hidden names unless the rules show
// them, are left out. An entry is a folder when it is one or links to one (a
// broken link is a file); only links and entries of unknown type are looked
// up, the others are told apart by the folder's own listing. A file is kept
// when a pattern matches its whole name (a leading "." only by a pattern
// that starts with one, unless hidden names are shown). Names that tie
// regardless of case keep a fixed order (by case). `progress`, when given,
// is called every few dozen entries. Returns false, with `out` empty, when
// the folder cannot be opened.
bool ReadTreeRows(const wxString& folder, const TreeRowRules& rules, TreeRows& out,
                  const std::function<void()>& progress = {});

}  // namespace foldertree
