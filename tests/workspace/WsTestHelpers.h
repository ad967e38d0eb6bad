// Small helpers of the workspace tests.
#pragma once

#include "workspace/WorkspaceEntry.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <vector>

namespace wstest {

// Records the toolkit's assertions instead of failing the test, for code
// whose consistency checks are part of its behaviour; restores the
// previous handler when it goes.
class AssertCatcher {
public:
    AssertCatcher() : m_old(wxSetAssertHandler(&AssertCatcher::Handle)) { Seen().clear(); }
    ~AssertCatcher() { wxSetAssertHandler(m_old); }
    AssertCatcher(const AssertCatcher&) = delete;
    AssertCatcher& operator=(const AssertCatcher&) = delete;

    struct Record {
        wxString cond;
        wxString msg;
    };
    static std::vector<Record>& Seen() {
        static std::vector<Record> seen;
        return seen;
    }

private:
    static void Handle(const wxString&, int, const wxString&, const wxString& cond,
                       const wxString& msg) {
        Seen().push_back({cond, msg});
    }
    wxAssertHandler_t m_old;
};

// An entry with the given display name, tag, group and type.
inline WorkspaceEntry Entry(const wxString& name, const wxString& tag, const wxString& group,
                            const wxString& type, const wxString& listOrTree = "L") {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = name;
    e.m_sEtTagName.m_wsName = tag;
    e.m_sEtParentGroup.m_wsName = group;
    e.m_sEntryTypeString.m_wsName = type;
    e.m_sListOrTree.m_wsName = listOrTree;
    return e;
}

}  // namespace wstest
