#include "browser/FileTypesManager.h"

#include "browser/FileTypesPreload.h"
#include "platform/IconTheme.h"

#include <wx/iconloc.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/unix/mimetype.h>
#include <wx/tokenzr.h>

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The toolkit's database with no icons from the read; each type's icon is
// set by LookUp, on the main thread, when a file of that type is shown.
class LateIconsManagerImpl;
LateIconsManagerImpl* g_impl = nullptr;

class LateIconsManagerImpl : public wxMimeTypesManagerImpl {
public:
    LateIconsManagerImpl() { g_impl = this; }
    ~LateIconsManagerImpl() override {
        if (g_impl == this) g_impl = nullptr;
    }

    wxString IconFileForExtension(const wxString& ext) {
        if (ext.empty()) return wxString();
        InitIfNeeded();
        if (m_byExtension.empty()) IndexExtensions();
        const auto it = m_byExtension.find(ext.Lower());
        if (it == m_byExtension.end()) return wxString();
        size_t chosen = it->second.back();
        for (size_t n : it->second)
            if (!GetCommand("open", n).empty()) {
                chosen = n;
                break;
            }
        LookUp(chosen);
        return m_aIcons[chosen];
    }

    void LookUpForMimeType(const wxString& mimeType) {
        InitIfNeeded();
        const wxString type = mimeType.Lower();
        const wxString major = type.BeforeFirst('/');
        for (size_t n = 0; n < m_aTypes.GetCount(); ++n)
            if (m_aTypes[n] == type || (m_aTypes[n].BeforeFirst('/') == major && m_aTypes[n].AfterFirst('/') == "*"))
                LookUp(n);
    }

protected:
    // Called for each type during the read, which may run on a worker.
    wxString GetIconFromMimeType(const wxString&) override { return wxString(); }

private:
    // A folder of numbered files has as many extensions as files: each is
    // found at once, not by reading every type's extensions again.
    void IndexExtensions() {
        for (size_t n = 0; n < m_aExtensions.GetCount(); ++n) {
            wxStringTokenizer tk(m_aExtensions[n], ' ');
            while (tk.HasMoreTokens()) {
                std::vector<size_t>& types = m_byExtension[tk.GetNextToken().Lower()];
                if (types.empty() || types.back() != n) types.push_back(n);
            }
        }
    }

    void LookUp(size_t n) {
        if (!m_looked.insert(m_aTypes[n]).second || !m_aIcons[n].empty()) return;
        m_aIcons[n] = platform::MimeTypeIconFile(m_aTypes[n], filetypes::kIconPx);
    }

    std::set<wxString> m_looked;  // types whose icon was asked for
    std::unordered_map<wxString, std::vector<size_t>> m_byExtension;  // lower case
};

class LateIconsFactory : public wxMimeTypesManagerFactory {
public:
    wxMimeTypesManagerImpl* CreateMimeTypesManagerImpl() override { return new LateIconsManagerImpl; }
};

LateIconsManagerImpl* Impl() {
    if (!g_impl) return nullptr;
    FileTypesPreload::WaitForRead();
    return g_impl;
}

}  // namespace

namespace filetypes {

void UseLateIcons() {
    if (!dynamic_cast<LateIconsFactory*>(wxMimeTypesManagerFactory::Get()))
        wxMimeTypesManagerFactory::Set(new LateIconsFactory);
}

void LookUpIconsForMimeType(const wxString& mimeType) {
    if (LateIconsManagerImpl* impl = Impl()) impl->LookUpForMimeType(mimeType);
}

wxString IconFileForExtension(const wxString& ext) {
    if (LateIconsManagerImpl* impl = Impl()) return impl->IconFileForExtension(ext);
    // Another manager: ask it.
    wxLogNull quiet;  // the type database reports broken entries on its own
    std::unique_ptr<wxFileType> type(ext.empty() ? nullptr : wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
    wxIconLocation where;
    return type && type->GetIcon(&where) ? where.GetFileName() : wxString();
}

}  // namespace filetypes
