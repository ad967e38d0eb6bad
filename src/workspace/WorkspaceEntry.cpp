/*
 * Defines the program-wide entry list, the defaults of an entry and the searches over a list. The
 * searches take the list as a parameter and compare display names, so they work on
 * g_workspaceEntries or on a working copy alike. Type names are checked against one fixed table,
 * ignoring case.
 */
#include "workspace/WorkspaceEntry.h"

#include <wx/debug.h>

#include <cwctype>

WorkspaceEntryList g_workspaceEntries;

// Sets the twelve key names with their default texts; the bools and m_lMaxLen get theirs from the
// initialisers in the class.
WorkspaceEntry::WorkspaceEntry()
    : m_sDisplayName("DisplayName", wxString()),
      m_sEtTagName("EtTagName", wxString()),
      m_sEtParentGroup("EtParentGroup", wxString()),
      m_sHint("Hint", wxString()),
      m_sEntryTypeString("EntryTypeString", wxString()),
      m_sDefaultValue("DefaultValue", wxString()),
      m_sCFValue("CFValue", wxString()),
      m_sHasDefault("HasDefault", "0"),
      m_sEditable("Editable", "0"),
      m_sCarryForward("CarryForward", "0"),
      m_sListOrTree("ListOrTree", "L"),
      m_sMaxLen("MaxLen", "-1") {}

WsEntryAttr& WorkspaceEntry::Attr(std::size_t i) {
    // Forwards to the const overload so that the index table exists once. The cast takes off the
    // const added here, as this overload runs on a non-const entry.
    return const_cast<WsEntryAttr&>(
        static_cast<const WorkspaceEntry*>(this)->Attr(i));
}

// The cases must cover 0 to kAttrCount - 1; a new attribute needs a case here and a higher count.
const WsEntryAttr& WorkspaceEntry::Attr(std::size_t i) const {
    switch (i) {
    case 0: return m_sDisplayName;
    case 1: return m_sEtTagName;
    case 2: return m_sEtParentGroup;
    case 3: return m_sHint;
    case 4: return m_sEntryTypeString;
    case 5: return m_sDefaultValue;
    case 6: return m_sCFValue;
    case 7: return m_sHasDefault;
    case 8: return m_sEditable;
    case 9: return m_sCarryForward;
    case 10: return m_sListOrTree;
    case 11: return m_sMaxLen;
    default: break;
    }
    // A reference has to be returned even for a bad index. It is the entry's real DisplayName, so
    // a write through it would rename the entry.
    wxFAIL_MSG("workspace entry attribute index out of range");
    return m_sDisplayName;
}

const std::vector<std::string>& WsDefaultTypeNames() {
    // Built on the first call, so it can be used during static initialisation. The order counts,
    // because WsEditLogic uses positions as type indexes: "Bag" is 1 and "Separator" is 7.
    static const std::vector<std::string> names = {
        "Undefined", "Bag", "Date", "Float", "GPS", "LangAlt",
        "Numeric", "Separator", "Set", "String"};
    return names;
}

bool WsGetEntry(const WorkspaceEntryList& list, const wxString& displayName,
                WorkspaceEntry* out) {
    // The reset happens before the search, so displayName must not refer to a text inside *out,
    // and out must not point into the list.
    if (out) *out = WorkspaceEntry();
    for (const WorkspaceEntry& e : list) {
        if (e.m_sDisplayName.m_wsName == displayName) {
            if (out) *out = e;
            return true;
        }
    }
    return false;
}

bool WsRemoveEntry(WorkspaceEntryList& list, const wxString& displayName) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->m_sDisplayName.m_wsName == displayName) {
            // Erasing invalidates the iterator, and displayName too if it refers to this entry's
            // text, so neither is used afterwards.
            list.erase(it);
            return true;
        }
    }
    return false;
}

bool WsFindEntry(const WorkspaceEntryList& list, const wxString& tagName,
                 const wxString& groupName, wxString* displayName,
                 wxString* hint) {
    for (const WorkspaceEntry& e : list) {
        // Both texts must match: with two "City" entries in the groups "XMP-photoshop" and "IPTC",
        // asking for "City" and "IPTC" passes over the first.
        if (e.m_sDisplayName.m_wsName == tagName &&
            e.m_sEtParentGroup.m_wsName == groupName) {
            if (displayName) *displayName = e.m_sDisplayName.m_wsName;
            if (hint) *hint = e.m_sHint.m_wsName;
            return true;
        }
    }
    return false;
}

void WsClearEntries(WorkspaceEntryList& list) {
    while (!list.empty()) list.pop_front();
}

namespace {
// Lower-cases code unit by code unit with the C library (towlower).
wxString LowerUnits(const wxString& s) {
    wxString r;
    r.reserve(s.length());
    for (wxString::const_iterator it = s.begin(); it != s.end(); ++it) {
        // towlower follows the current C locale, so the result for letters outside ASCII can
        // depend on it.
        r += static_cast<wchar_t>(std::towlower(static_cast<wint_t>((*it).GetValue())));
    }
    return r;
}
}  // namespace

bool WsIsValidType(const wxString& typeName,
                   const std::vector<std::string>& types) {
    // Refused up front, so that even an empty text in types cannot match.
    if (typeName.empty()) return false;
    const wxString want = LowerUnits(typeName);
    for (const std::string& t : types) {
        // "LANGALT" matches "LangAlt", but "lang-alt" and " Bag" match nothing.
        if (LowerUnits(wxString::FromUTF8(t.c_str())) == want) return true;
    }
    return false;
}

bool WsIsValidType(const wxString& typeName) {
    return WsIsValidType(typeName, WsDefaultTypeNames());
}
