#include "browser/FileTypeIcons.h"

#include "browser/FileTypesManager.h"
#include "browser/FilesListing.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/iconloc.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/mimetype.h>

#include <memory>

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
}  // namespace

bool GetFileTypeIcon(const wxString& name, wxIcon& icon, int kind) {
    if (kind != FILE_ATTRIBUTE_NORMAL && kind != FILE_ATTRIBUTE_DIRECTORY) return false;
    const wxString ext = fileslist::NameExtension(name);
    if (kind == FILE_ATTRIBUTE_NORMAL && !ext.empty()) {
        filetypes::LookUpIconsForExtension(ext);
        wxLogNull quiet;  // the type database reports broken entries on its own
        std::unique_ptr<wxFileType> ft(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
        wxIconLocation loc;
        if (ft && ft->GetIcon(&loc) && loc.IsOk()) {
            wxIcon found(loc);
            if (found.IsOk()) {
                icon = found;
                return true;
            }
        }
    }
    // No usable system icon: the stock one, so every row shows what it is.
    return StockIcon(kind, icon);
}

void FileIconCache::SetImageList(wxImageList* list) {
    m_index.clear();
    m_list = list;
}

int FileIconCache::IndexFor(const wxString& name, int kind) {
    if (!m_list) return -1;
    const wxString key = (kind == FILE_ATTRIBUTE_DIRECTORY ? wxString("d:")
                                                           : "f:" + fileslist::NameExtension(name).Lower());
    const auto it = m_index.find(key);
    if (it != m_index.end() && it->second < m_list->GetImageCount()) return it->second;

    int index = -1;
    wxIcon icon;
    if (GetFileTypeIcon(name, icon, kind) && icon.IsOk()) {
        int w = 16, h = 16;
        m_list->GetSize(0, w, h);
        wxBitmap bmp;
        bmp.CopyFromIcon(icon);
        if (bmp.IsOk() && (bmp.GetWidth() != w || bmp.GetHeight() != h))
            bmp = wxBitmap(bmp.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
        if (bmp.IsOk()) index = m_list->Add(bmp);
    }
    m_index[key] = index;
    return index;
}
