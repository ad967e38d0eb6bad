// One running program per user: a lock named after the program and the
// user, kept in the program's data folder.
#pragma once

#include <wx/string.h>

class wxSingleInstanceChecker;

namespace platform {

enum class InstanceState { Alone, AnotherRunning, NoLock };

// Creates the checker for `name` with its lock file in `lockDir`. NoLock
// (no checker) when the lock cannot be made at all, e.g. `lockDir` does
// not exist yet; otherwise *checker owns the new checker.
InstanceState CheckSingleInstance(const wxString& name, const wxString& lockDir,
                                  wxSingleInstanceChecker** checker);

}  // namespace platform
