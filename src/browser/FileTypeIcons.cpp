#include "browser/FileTypeIcons.h"

#include "browser/FileTypesManager.h"
#include "browser/FilesListing.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/iconloc.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>

namespace {
bool StockIcon(int kind, wxIcon& icon) {
    if (kind == FILE_ATTRIBUTE_NORMAL)
        icon = wxArtProvider::GetIcon(wxART_NORMAL_FILE, wxART_OTHER, wxSize(16, 16));
    else if (kind == FILE_ATTRIBUTE_DIRECTORY)
        icon = wxArtProvider::GetIcon(wxART_FOLDER, wxART_OTHER, wxSize(16, 16));
    else
        return false;
    return true;
}

// The icon of the file type of the extension `ext`, when the type database
// knows one that loads.
bool TypeIcon(const wxString& ext, wxIcon& icon) {
    const wxString file = filetypes::IconFileForExtension(ext);
    if (file.empty()) return false;
    wxLogNull quiet;  // a broken icon file falls back to the stock icon
    wxIcon found(wxIconLocation{file});
    if (!found.IsOk()) return false;
    icon = found;
    return true;
}
}  // namespace

bool GetFileTypeIcon(const wxString& name, wxIcon& icon, int kind) {
    if (kind != FILE_ATTRIBUTE_NORMAL && kind != FILE_ATTRIBUTE_DIRECTORY) return false;
    if (kind == FILE_ATTRIBUTE_NORMAL && TypeIcon(fileslist::NameExtension(name), icon)) return true;
    // No usable system icon: the stock one, so every row shows what it is.
    return StockIcon(kind, icon);
}

void FileIconCache::SetImageList(wxImageList* list) {
    m_index.clear();
    m_list = list;
}

int FileIconCache::Add(const wxIcon& icon) {
    if (!icon.IsOk()) return -1;
    int w = 16, h = 16;
    m_list->GetSize(0, w, h);
    wxBitmap bmp;
    bmp.CopyFromIcon(icon);
    if (bmp.IsOk() && (bmp.GetWidth() != w || bmp.GetHeight() != h))
        bmp = wxBitmap(bmp.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
    return bmp.IsOk() ? m_list->Add(bmp) : -1;
}

std::optional<int> FileIconCache::Cached(const wxString& key) const {
    const auto it = m_index.find(key);
    if (it == m_index.end() || it->second >= m_list->GetImageCount()) return std::nullopt;
    return it->second;
}

int FileIconCache::IndexFor(const wxString& name, int kind) {
    if (!m_list || (kind != FILE_ATTRIBUTE_NORMAL && kind != FILE_ATTRIBUTE_DIRECTORY)) return -1;
    const wxString ext = kind == FILE_ATTRIBUTE_NORMAL ? fileslist::NameExtension(name).Lower() : wxString();
    const wxString key = kind == FILE_ATTRIBUTE_DIRECTORY ? wxString("d:") : "f:" + ext;
    if (const std::optional<int> cached = Cached(key)) return *cached;

    int index = -1;
    wxIcon icon;
    if (kind == FILE_ATTRIBUTE_NORMAL && TypeIcon(ext, icon)) {
        index = Add(icon);
    } else if (kind == FILE_ATTRIBUTE_NORMAL && m_noTypeImage >= 0) {
        index = m_noTypeImage;
    } else {
        // Every extension without a type of its own shares the one stock
        // image: a folder of numbered files has as many extensions as files.
        const wxString stock = kind == FILE_ATTRIBUTE_DIRECTORY ? wxString("s:d") : wxString("s:f");
        if (const std::optional<int> cached = Cached(stock)) {
            index = *cached;
        } else {
            index = StockIcon(kind, icon) ? Add(icon) : -1;
            m_index[stock] = index;
        }
    }
    m_index[key] = index;
    return index;
}
