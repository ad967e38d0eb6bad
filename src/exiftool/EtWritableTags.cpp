#include "exiftool/EtWritableTags.h"

#include "exiftool/EtRunOnce.h"

#include <wx/intl.h>

#include <map>

namespace {

std::map<wxString, EtWritableTags>& Cache() {
    static std::map<wxString, EtWritableTags> cache;
    return cache;
}

}  // namespace

const EtWritableTags* EtWritableTagsOf(const wxString& exe, wxString* error) {
    auto found = Cache().find(exe);
    if (found != Cache().end()) return &found->second;
    EtRunOptions options;
    options.timeoutMs = EtProbeTimeoutMs();
    const EtRunResult r = EtRunOnce({exe, "-listw"}, options);
    EtWritableTags tags = EtWritableTags::FromListing(r.out);
    if (r.status != EtRunResult::Exited || r.exitCode != 0 || tags.size() == 0) {
        if (error) {
            *error = _("ExifTool did not list the tags it can write.");
            for (const wxString& line : r.err) *error += "\n" + line;
        }
        return nullptr;
    }
    return &Cache().emplace(exe, std::move(tags)).first->second;
}

void EtForgetWritableTags() { Cache().clear(); }
