/*
 * Reads one folder into two sorted name lists, sub-folders and files, for a tree to show.
 * ReadTreeRows walks the directory once, lets IsFolder tell the two kinds apart, applies the
 * hidden and pattern rules, and sorts each list at the end with SortNames. Nothing is kept between
 * calls.
 */
#include "browser/FolderTreeRows.h"

#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace foldertree {

namespace {

constexpr size_t kProgressEvery = 64;  // entries

bool IsDotOrDotDot(const char* n) { return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')); }

// Folders first by the entry type the listing gives; a link (or a file
// system that gives no type) is looked up and counts as what it points at.
bool IsFolder(int dirFd, const dirent* d) {
    if (d->d_type == DT_DIR) return true;
    // Any other type, such as a regular file or a socket, is settled without a stat.
    if (d->d_type != DT_LNK && d->d_type != DT_UNKNOWN) return false;
    struct stat st;
    return fstatat(dirFd, d->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

void SortNames(std::vector<wxString>& names) {
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int c = a.CmpNoCase(b);
        // "README" and "readme" tie without case, so Cmp puts "README" first; std::sort alone
        // promises no order for ties.
        return c != 0 ? c < 0 : a.Cmp(b) < 0;
    });
}

}  // namespace

bool ReadTreeRows(const wxString& folder, const TreeRowRules& rules, TreeRows& out,
                  const std::function<void()>& progress) {
    // Cleared before the first test, so a failure never leaves an earlier folder's rows behind.
    out = TreeRows();
    if (folder.empty()) return false;
    const wxCharBuffer path = folder.fn_str();
    DIR* dir = path.data() ? opendir(path.data()) : nullptr;
    if (!dir) return false;
    const int dirFd = dirfd(dir);

    std::vector<wxString> patterns;
    for (wxStringTokenizer tk(rules.patterns, ";"); tk.HasMoreTokens();) patterns.push_back(tk.GetNextToken());

    size_t seen = 0;
    while (const dirent* d = readdir(dir)) {
        if (progress && ++seen % kProgressEvery == 0) progress();
        if (IsDotOrDotDot(d->d_name)) continue;
        const bool hidden = d->d_name[0] == '.';
        const bool isDir = IsFolder(dirFd, d);
        if (!isDir && !rules.withFiles) continue;
        const wxString name(d->d_name, *wxConvFileName);
        if (name.empty()) continue;  // not in the file-name encoding
        if (isDir) {
            if (!hidden || rules.showHidden) out.dirs.push_back(name);
            continue;
        }
        const bool shown = std::any_of(patterns.begin(), patterns.end(), [&](const wxString& p) {
            // An empty pattern bypasses wxMatchWild, which would match it only with an empty name,
            // so the hidden rule is repeated here.
            return p.empty() ? !hidden || rules.showHidden : wxMatchWild(p, name, !rules.showHidden);
        });
        if (shown) out.files.push_back(name);
    }
    closedir(dir);
    SortNames(out.dirs);
    SortNames(out.files);
    return true;
}

}  // namespace foldertree
