#include "core/wxQvoFileHistory.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>

namespace recentimages {

namespace {
// Runs `work` with the config switched to its root group, then restores the path.
template <class Work>
void AtRoot(wxConfigBase& config, Work work) {
    const wxString old = config.GetPath();
    config.SetPath("/");
    work();
    config.SetPath(old);
}
}  // namespace

void Load(wxFileHistory& history, wxConfigBase& config) {
    AtRoot(config, [&] { history.Load(config); });
    DropMissing(history);
}

void DropMissing(wxFileHistory& history) {
    size_t i = 0;
    while (i < history.GetCount()) {
        if (wxFileName::FileExists(history.GetHistoryFile(i)))
            ++i;
        else
            history.RemoveFileFromHistory(i);  // the next entry moves into place i
    }
}

void Save(const wxFileHistory& history, wxConfigBase& config) {
    // wxFileHistory::Save is not const, though it changes nothing.
    AtRoot(config, [&] { const_cast<wxFileHistory&>(history).Save(config); });
}

Choice Take(wxFileHistory& history, size_t index, wxString* path) {
    path->clear();
    if (index >= history.GetCount()) return Choice::None;
    *path = history.GetHistoryFile(index);
    if (path->empty()) return Choice::None;
    history.RemoveFileFromHistory(index);
    return wxFileName::FileExists(*path) ? Choice::Open : Choice::Missing;
}

wxString MissingFileText(const wxString& path) {
    return wxString::Format(_("File %s does not exist!\nIt will be removed from the list."), path);
}

}  // namespace recentimages
