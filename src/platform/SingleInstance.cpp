/*
 * Tries to take a named lock in a folder and reports whether another process already holds it; on
 * success the caller receives the checker.
 */
#include "platform/SingleInstance.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>

namespace platform {

InstanceState CheckSingleInstance(const wxString& name, const wxString& lockDir,
                                  wxSingleInstanceChecker** checker) {
    *checker = nullptr;
    if (!wxFileName::DirExists(lockDir)) return InstanceState::NoLock;
    auto* c = new wxSingleInstanceChecker;
    bool created;
    {
        wxLogNull quiet;  // a lock that cannot be made is not an error here
        wxString dir = lockDir;
        if (!dir.EndsWith("/")) dir += "/";
        created = c->Create(name, dir);
    }
    if (!created) {
        delete c;
        return InstanceState::NoLock;
    }
    *checker = c;
    // Create also succeeds when another process holds the lock, so only this question tells the
    // two cases apart.
    return c->IsAnotherRunning() ? InstanceState::AnotherRunning : InstanceState::Alone;
}

}  // namespace platform
