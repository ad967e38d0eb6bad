/*
 * Decides whether a path can be opened and which folder belongs to it, in free functions that keep
 * no state but two replaceable statics. CheckFileForOpen asks the FileAccess it is handed, whose
 * three functions must be set, while FolderToReopen asks the disk directly. ActiveFileAccess and
 * ActiveClock return references, so an assignment through them holds for later callers.
 */
#include "browser/FileOpenRules.h"

#include "browser/FilesListing.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/time.h>
#include <wx/tokenzr.h>

namespace fileopen {

bool IsSupportedExtension(const wxString& path) {
    const wxString ext = UpperExtension(path);
    // Whole tokens are compared, so "TI" does not match "TIF", and an empty extension matches
    // none.
    wxStringTokenizer tok("JPG|MIE|PNG|TIF|TIFF|WEBP|PDF", "|");
    while (tok.HasMoreTokens())
        if (tok.GetNextToken() == ext) return true;
    return false;
}

wxString UpperExtension(const wxString& path) {
    return fileslist::NameExtension(wxFileName(path).GetFullName()).Upper();
}

FileAccess RealFileAccess() {
    FileAccess a;
    a.isRegularFile = [](const wxString& p) { return wxFileExists(p); };
    a.isReadable = [](const wxString& p) { return wxFileName::IsFileReadable(p); };
    a.isWritable = [](const wxString& p) { return wxFileName::IsFileWritable(p); };
    return a;
}

FileAccess& ActiveFileAccess() {
    static FileAccess active = RealFileAccess();
    return active;
}

std::function<long long()>& ActiveClock() {
    static std::function<long long()> clock = [] { return wxGetLocalTimeMillis().GetValue(); };
    return clock;
}

OpenCheck CheckFileForOpen(const wxString& path, const FileAccess& access) {
    if (!IsSupportedExtension(path)) return OpenCheck::Unsupported;
    if (!access.isRegularFile(path) || !access.isReadable(path)) return OpenCheck::Missing;
    if (!access.isWritable(path)) return OpenCheck::ReadOnly;
    return OpenCheck::Ok;
}

wxString FolderOfPath(const wxString& path) {
    const wxString folder = wxFileName(path).GetPath();
    return folder.empty() && path.StartsWith("/") ? wxString("/") : folder;
}

wxString FolderToReopen(const wxString& lastPlace) {
    if (lastPlace.empty()) return wxString();
    // A place that is not an existing folder is taken as a file path: "/a/b.jpg" gives "/a", which
    // must then exist itself.
    const wxString folder = wxFileName::DirExists(lastPlace) ? lastPlace : FolderOfPath(lastPlace);
    return !folder.empty() && wxFileName::DirExists(folder) ? folder : wxString();
}

wxString ParentFolder(const wxString& folder) {
    // Trailing slashes go first, or "/a/b/" would give "/a/b" instead of "/a"; the length test
    // keeps the root. A name without a slash comes back unchanged.
    wxString f = folder;
    while (f.length() > 1 && f.Last() == '/') f.RemoveLast();
    if (f == "/" || f.empty()) return "/";
    const size_t slash = f.rfind('/');
    if (slash == wxString::npos) return f;
    if (slash == 0) return "/";
    return f.Left(slash);
}

wxString RowPath(const wxString& listedDir, const wxString& name) {
    return wxFileName(listedDir.EndsWith("/") ? listedDir : listedDir + "/", name).GetFullPath();
}

}  // namespace fileopen
