// Row icons of the file list: the system's icon for a file type, one image
// per extension in the list's image list, reused by every later row.
#pragma once

#include <wx/icon.h>
#include <wx/string.h>

#include <map>
#include <optional>

class wxImageList;

// Kinds of GetFileTypeIcon.
enum : int {
    FILE_ATTRIBUTE_DIRECTORY = 16,
    FILE_ATTRIBUTE_NORMAL = 128
};

// The icon of a name: the icon of the file type associated with its
// extension when that type has one that loads; the toolkit's stock folder or
// file icon otherwise. Returns true when `icon` was set. Any kind other than
// the two above returns false.
bool GetFileTypeIcon(const wxString& name, wxIcon& icon, int kind);

// Hands out image-list indexes for row icons, adding each extension's icon
// (and the folder icon) to the image list once, and the stock file icon
// once for all extensions without a type icon; the images already in the
// list (the sort arrows) keep their indexes.
class FileIconCache {
public:
    explicit FileIconCache(wxImageList* list = nullptr) : m_list(list) {}
    // Uses `list` from now on and forgets every index handed out before.
    void SetImageList(wxImageList* list);
    wxImageList* ImageList() const { return m_list; }
    // The index for a row of this name and kind, or -1 when it has no icon.
    int IndexFor(const wxString& name, int kind);
    // Files whose type has no icon get the image `index` of the list from
    // now on, instead of the stock file icon added to it.
    void SetNoTypeImage(int index) { m_noTypeImage = index; }

private:
    int Add(const wxIcon& icon);            // its index in the list, or -1
    std::optional<int> Cached(const wxString& key) const;  // none when not handed out
    wxImageList* m_list;
    int m_noTypeImage = -1;  // -1: the stock file icon
    // key: "d:" or "f:" + lower-case extension, and "s:d", "s:f" for the
    // stock images
    std::map<wxString, int> m_index;
};
