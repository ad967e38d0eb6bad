// The decisions of opening an image file, without a window: which
// extensions the program opens, whether a file can be opened and whether it
// must be asked about as read-only, and the folder arithmetic of the file list.
#pragma once

#include <wx/string.h>

#include <functional>

namespace fileopen {

// True when the extension (text after the last ".", see
// fileslist::NameExtension) in upper case is one of
// "JPG|MIE|PNG|TIF|TIFF|WEBP|PDF".
bool IsSupportedExtension(const wxString& path);

// The extension of a path's file name in upper case (for the notice).
wxString UpperExtension(const wxString& path);

// How the file system answers for a path; tests inject their own answers
// (running as root, a file without write permission is still writable).
struct FileAccess {
    std::function<bool(const wxString&)> isRegularFile;
    std::function<bool(const wxString&)> isReadable;
    std::function<bool(const wxString&)> isWritable;
};

// The real file system.
FileAccess RealFileAccess();

// The answers the main frame's open uses: the real file system unless a test
// put others in place.
FileAccess& ActiveFileAccess();

// The clock of the file list's double-click rule, in milliseconds: the real
// one unless a test put its own in place, so it decides what "at once" and
// "later" are.
std::function<long long()>& ActiveClock();

enum class OpenCheck {
    Unsupported,  // the extension is not one the program opens
    Missing,      // no regular file there, or we cannot read it
    ReadOnly,     // readable but not writable by us: ask before opening
    Ok
};

// The checks of an open, in order: extension, existence (an unreadable file
// counts as missing), writability.
OpenCheck CheckFileForOpen(const wxString& path, const FileAccess& access = RealFileAccess());

// The folder of a file path, without a trailing separator ("/" for a file in
// the root).
wxString FolderOfPath(const wxString& path);

// The folder the tree reopens at start-up for the last place the user was
// (a folder after a click in the tree or on "..", else an image): a folder
// as itself, a file's folder otherwise; empty when that folder is gone.
wxString FolderToReopen(const wxString& lastPlace);

// `folder` with its last component removed, without a trailing separator;
// the root stays "/".
wxString ParentFolder(const wxString& folder);

// The full path of a row named `name` in the listed folder `listedDir`
// (with or without a trailing separator).
wxString RowPath(const wxString& listedDir, const wxString& name);

}  // namespace fileopen
