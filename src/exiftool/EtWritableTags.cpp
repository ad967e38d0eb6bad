#include "exiftool/EtWritableTags.h"

#include "exiftool/EtRunOnce.h"

#include <wx/intl.h>

#include <map>

namespace {

std::map<wxString, EtWritableTags>& Cache() {
    static std::map<wxString, EtWritableTags> cache;
    return cache;
}

// The run EtPrefetchWritableTags began, and the program it asks. A plain
// pointer: it is never left for the end of the program, when the toolkit
// is gone.
EtPendingRun* g_prefetch = nullptr;
wxString g_prefetchExe;

EtRunOptions ListOptions() {
    EtRunOptions options;
    options.timeoutMs = EtProbeTimeoutMs();
    return options;
}

}  // namespace

void EtPrefetchWritableTags(const wxString& exe) {
    if (exe.empty() || Cache().count(exe) || (g_prefetch && g_prefetchExe == exe)) return;
    EtDropWritableTagsPrefetch();
    g_prefetch = EtRunStart({exe, "-listw"}, ListOptions()).release();
    g_prefetchExe = exe;
}

void EtDropWritableTagsPrefetch() {
    EtPendingRunPtr dropped(g_prefetch);
    g_prefetch = nullptr;
    g_prefetchExe.clear();
}

const EtWritableTags* EtWritableTagsOf(const wxString& exe, wxString* error) {
    auto found = Cache().find(exe);
    if (found != Cache().end()) return &found->second;
    EtRunResult r;
    if (g_prefetch && g_prefetchExe == exe) {
        EtPendingRunPtr run(g_prefetch);
        g_prefetch = nullptr;
        g_prefetchExe.clear();
        // It may have waited long for a reader: its time-out counts from now.
        r = EtRunFinish(std::move(run), true);
    } else {
        r = EtRunOnce({exe, "-listw"}, ListOptions());
    }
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
