/*
 * Turns one folder on disk into ordered rows and holds the text rules that go with them: sizes,
 * dates, file filter, column widths, row colours and sort order. ListFolder makes a single pass
 * over the directory, collects folders and files apart, and stores raw numbers that SizeText and
 * DateText format only when called. ParseFileFilter prepares the masks that Accepts compares with
 * what NameExtension returns. MayRead alone keeps something between calls, the process's user and
 * groups; the rest are plain conversions.
 */
#include "browser/FilesListing.h"

#include "core/IniPrefs.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <ctime>
#include <iterator>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileslist {

wxString NameExtension(const wxString& name) {
    const size_t dot = name.rfind('.');
    if (dot == wxString::npos || dot == 0) return wxString();
    // "a.tar.gz" gives "gz"; a name ending in "." gives an empty text, just like a name without
    // one.
    return name.Mid(dot + 1);
}

wxString HumanReadableSize(wxULongLong size) {
    const wxULongLong kb = 1024;
    if (size == 0) return "0 B";
    if (size < kb) return size.ToString() + " B";
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = size.ToDouble();
    double unit = 1024.0;
    int i = 0;
    // 1536 stays in KB and gives "1.5 KB"; 5242880 moves on once and gives "5.0 MB". The cap at 3
    // keeps i inside units, so larger sizes stay in TB.
    while (i < 3 && value >= unit * 1024.0) {
        unit *= 1024.0;
        ++i;
    }
    return wxString::FromCDouble(value / unit, 1) + " " + units[i];
}

bool FileFilter::Accepts(const wxString& fileName) const {
    if (!on) return true;
    const wxString ext = NameExtension(fileName);
    for (const wxString& m : masks)
        if (m == ext) return true;  // exact, letter case included
    return false;
}

FileFilter ParseFileFilter(const wxString& selection) {
    FileFilter f;
    // An empty selection turns the filter on with no masks, and Accepts then refuses every file.
    f.on = selection != "*.*";
    if (!f.on) return f;
    wxStringTokenizer tok(selection, ";");
    while (tok.HasMoreTokens()) {
        const wxString piece = tok.GetNextToken();
        const size_t dot = piece.find('.');
        // "*.jpg" gives "jpg". A piece without "." gives an empty mask, which lets through names
        // that have no extension.
        f.masks.push_back(dot == wxString::npos ? wxString() : piece.Mid(dot + 1));
    }
    return f;
}

namespace {
bool IsRootFolder(const wxString& folder) {
    wxString f = folder;
    while (!f.empty() && f.Last() == '/') f.RemoveLast();
    // "/" and "//" both strip down to nothing; the second test keeps an empty path from counting
    // as the root.
    return f.empty() && !folder.empty();
}

// Whether we may read a file of this mode and owner, from the stat alone
// (what access(R_OK) answers, without a second call per file).
bool MayRead(const struct stat& st) {
    // Read once and kept for the run, as is the group list below, so a later change of user or
    // groups goes unnoticed.
    static const uid_t uid = geteuid();
    if (uid == 0) return true;
    // Only the first class that fits decides: an owner without the read bit is refused even when
    // group or others may read.
    if (st.st_uid == uid) return st.st_mode & S_IRUSR;
    static const std::vector<gid_t> groups = [] {
        std::vector<gid_t> g(getgroups(0, nullptr) + 1);
        const int n = getgroups(static_cast<int>(g.size()) - 1, g.data());
        // A failed getgroups leaves just the effective group.
        g.resize(n < 0 ? 0 : n);
        g.push_back(getegid());
        return g;
    }();
    if (std::find(groups.begin(), groups.end(), st.st_gid) != groups.end()) return st.st_mode & S_IRGRP;
    return st.st_mode & S_IROTH;
}
}  // namespace

wxString ListedEntry::SizeText() const {
    if (isDir) return wxString();
    return sizeKnown ? HumanReadableSize(size) : wxString(_("unknown"));
}

wxString ListedEntry::DateText() const {
    if (isDir || !dateKnown) return wxString();
    const time_t t = static_cast<time_t>(mtime);
    struct tm local;
    char buf[64];
    // A time that cannot be turned into a local date gives an empty text, not a half-filled
    // buffer.
    if (!localtime_r(&t, &local) || !strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local)) return wxString();
    return wxString::FromAscii(buf);
}

bool ListFolder(const wxString& folder, const FileFilter& filter, std::vector<ListedEntry>& out,
                const std::function<void()>& progress) {
    if (folder.empty()) return false;
    const wxCharBuffer path = folder.fn_str();
    DIR* dir = path.data() ? opendir(path.data()) : nullptr;
    if (!dir) return false;
    const int dirFd = dirfd(dir);

    std::vector<ListedEntry> dirs, files;
    // The loop below skips every name with a leading ".", so the row for the parent folder has to
    // be made here.
    if (!IsRootFolder(folder)) {
        ListedEntry up;
        up.name = "..";
        up.isDir = true;
        dirs.push_back(up);
    }
    size_t seen = 0;
    while (const dirent* d = readdir(dir)) {
        // Hidden entries count too, so progress keeps being called in a folder that holds little
        // else.
        if (progress && ++seen % 64 == 0) progress();
        if (d->d_name[0] == '.') continue;  // hidden, and "." / ".."
        ListedEntry e;
        e.name = wxString(d->d_name, *wxConvFileName);
        // A name that cannot be converted comes back empty and would make a blank row.
        if (e.name.empty()) continue;
        struct stat st;
        // Links count as what they point at; a broken one as a file whose
        // size and date cannot be read.
        const bool known = fstatat(dirFd, d->d_name, &st, 0) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            e.isDir = true;
            dirs.push_back(std::move(e));
            continue;
        }
        // Folders have already left the loop body, so the filter applies to files alone.
        if (!filter.Accepts(e.name)) continue;
        if (known) {
            e.sizeKnown = true;
            e.size = static_cast<wxULongLong_t>(st.st_size);
            // A file we may not read keeps its size but shows no date.
            e.dateKnown = MayRead(st);
            e.mtime = static_cast<wxInt64>(st.st_mtime);
        }
        files.push_back(std::move(e));
    }
    // dirFd belongs to dir and is closed with it, so every fstatat must come before this.
    closedir(dir);
    out = std::move(dirs);
    out.reserve(out.size() + files.size());
    std::move(files.begin(), files.end(), std::back_inserter(out));
    return true;
}

std::vector<std::pair<int, int>> ParseColumnWidths(const wxString& text, int columnCount) {
    std::vector<std::pair<int, int>> result;
    wxStringTokenizer tok(text, "|");  // default mode: empty pieces count
    // The column number advances for skipped pieces as well: "120||80" gives (0, 120) and (2, 80).
    for (int col = 0; tok.HasMoreTokens(); ++col) {
        wxString piece = tok.GetNextToken();
        if (col >= columnCount) break;
        piece.Trim(true).Trim(false);
        if (piece.empty()) continue;
        bool digits = true;
        for (wxUniChar c : piece)
            if (c < '0' || c > '9') digits = false;
        long width = 0;
        // The digit test refuses signs, and the length limit bounds the number before it is
        // converted, so "000100" is refused although its value would fit.
        if (!digits || piece.length() > 5 || !piece.ToLong(&width) || width > 10000) continue;
        result.emplace_back(col, static_cast<int>(width));
    }
    return result;
}

wxString FormatColumnWidths(const std::vector<int>& widths) {
    wxString s;
    // {120, 80} gives "120|80|", which ParseColumnWidths reads back as the same two columns.
    for (int w : widths) s += wxString::Format("%d|", w);
    return s;
}

int ColourPrefIndexForType(const wxString& typeText) {
    const wxString t = typeText.Upper();
    if (t == "JPG") return IE_BG_JPG_VALUE;
    if (t == "PNG") return IE_BG_PNG_VALUE;
    if (t == "MIE") return IE_BG_MIE_VALUE;
    if (t == "TIF" || t == "TIFF") return IE_BG_TIF_VALUE;
    return -1;
}

bool ParseColourText(const wxString& text, wxColour& colour) {
    if (text.length() != 7 || text[0] != '#') return false;
    // Checked digit by digit because ToULong alone would also take a sign or a "0x" prefix.
    for (size_t i = 1; i < 7; ++i)
        if (!wxIsxdigit(text[i])) return false;
    unsigned long v = 0;
    if (!text.Mid(1).ToULong(&v, 16)) return false;
    // "#FF8000" gives v = 0xFF8000, so red 255, green 128 and blue 0.
    colour.Set((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return true;
}

int CompareUpperTexts(const wxString& a, const wxString& b, bool ascending) {
    // Swapping the operands reverses the order and still gives 0 for equal texts. Digits compare
    // as characters, so "IMG10" comes before "IMG2" when ascending.
    const int c = ascending ? a.compare(b) : b.compare(a);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareSortTexts(const wxString& a, const wxString& b, bool ascending) {
    return CompareUpperTexts(a.Upper(), b.Upper(), ascending);
}

}  // namespace fileslist
