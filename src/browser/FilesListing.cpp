#include "browser/FilesListing.h"

#include "core/IniPrefs.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

namespace fileslist {

wxString NameExtension(const wxString& name) {
    const size_t dot = name.rfind('.');
    if (dot == wxString::npos || dot == 0) return wxString();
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
    f.on = selection != "*.*";
    if (!f.on) return f;
    wxStringTokenizer tok(selection, ";");
    while (tok.HasMoreTokens()) {
        const wxString piece = tok.GetNextToken();
        const size_t dot = piece.find('.');
        f.masks.push_back(dot == wxString::npos ? wxString() : piece.Mid(dot + 1));
    }
    return f;
}

namespace {
bool IsRootFolder(const wxString& folder) {
    wxString f = folder;
    while (!f.empty() && f.Last() == '/') f.RemoveLast();
    return f.empty() && !folder.empty();
}

wxString DateText(const wxFileName& fn) {
    if (!fn.IsFileReadable()) return wxString();
    wxDateTime mod;
    if (!fn.GetTimes(nullptr, &mod, nullptr) || !mod.IsValid()) return wxString();
    return mod.Format("%Y-%m-%d") + " " + mod.Format("%H:%M:%S");
}
}  // namespace

bool ListFolder(const wxString& folder, const FileFilter& filter, std::vector<ListedEntry>& out) {
    wxLogNull quiet;  // a folder we cannot read is reported by the caller
    if (folder.empty() || !wxDirExists(folder)) return false;
    wxDir dir(folder);
    if (!dir.IsOpened()) return false;

    std::vector<wxString> names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.push_back(name);

    std::vector<ListedEntry> dirs, files;
    if (!IsRootFolder(folder)) {
        ListedEntry up;
        up.name = "..";
        up.isDir = true;
        dirs.push_back(up);
    }
    for (const wxString& n : names) {
        if (n.empty() || n[0] == '.') continue;  // hidden, and "." / ".."
        const wxFileName fn(folder.EndsWith("/") ? folder : folder + "/", n);
        ListedEntry e;
        e.name = n;
        e.typeText = NameExtension(n).Upper();
        if (wxDirExists(fn.GetFullPath())) {
            e.isDir = true;
            dirs.push_back(e);
            continue;
        }
        if (!filter.Accepts(n)) continue;
        const wxULongLong size = fn.GetSize();
        e.sizeText = size == wxInvalidSize ? wxString(_("unknown")) : HumanReadableSize(size);
        e.dateText = DateText(fn);
        files.push_back(e);
    }
    out = std::move(dirs);
    out.insert(out.end(), files.begin(), files.end());
    return true;
}

std::vector<std::pair<int, int>> ParseColumnWidths(const wxString& text, int columnCount) {
    std::vector<std::pair<int, int>> result;
    wxStringTokenizer tok(text, "|");  // default mode: empty pieces count
    for (int col = 0; tok.HasMoreTokens(); ++col) {
        wxString piece = tok.GetNextToken();
        if (col >= columnCount) break;
        piece.Trim(true).Trim(false);
        if (piece.empty()) continue;
        bool digits = true;
        for (wxUniChar c : piece)
            if (c < '0' || c > '9') digits = false;
        long width = 0;
        if (!digits || piece.length() > 5 || !piece.ToLong(&width) || width > 10000) continue;
        result.emplace_back(col, static_cast<int>(width));
    }
    return result;
}

wxString FormatColumnWidths(const std::vector<int>& widths) {
    wxString s;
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
    for (size_t i = 1; i < 7; ++i)
        if (!wxIsxdigit(text[i])) return false;
    unsigned long v = 0;
    if (!text.Mid(1).ToULong(&v, 16)) return false;
    colour.Set((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return true;
}

int CompareSortTexts(const wxString& a, const wxString& b, bool ascending) {
    const wxString ua = a.Upper(), ub = b.Upper();
    const int c = ascending ? ua.compare(ub) : ub.compare(ua);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace fileslist
