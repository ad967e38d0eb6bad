// One tag of a workspace (WorkspaceEntry), the program-wide list of the
// loaded workspace's entries (g_workspaceEntries) and the lookups on it.
// The lookups are plain functions over a list so that tests need no window;
// the MyFrame members of the same names are thin calls into them.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <list>
#include <string>
#include <vector>

// One attribute of an entry: its fixed key name (the INI key of the
// attribute in a workspace file) and its value text.
struct WsEntryAttr {
    wxString m_wsKey;
    wxString m_wsName;

    WsEntryAttr() = default;
    WsEntryAttr(const wxString& key, const wxString& value)
        : m_wsKey(key), m_wsName(value) {}
};

// A workspace entry: twelve attributes in their fixed order, with the
// companion scalars of HasDefault, Editable, CarryForward and MaxLen.
// The three flag texts stay "0" and the MaxLen text stays "-1": the bools
// and m_lMaxLen carry the real values. An entry is a plain value; a move
// is a copy (the source keeps its content).
class WorkspaceEntry {
public:
    // Number of attributes; Attr(0) .. Attr(kAttrCount - 1) in their order.
    static constexpr std::size_t kAttrCount = 12;

    // All defaults: the key names set, seven empty texts, "0" for the three
    // flag texts, "L" for ListOrTree, "-1" for MaxLen, flags false, -1.
    WorkspaceEntry();
    WorkspaceEntry(const WorkspaceEntry&) = default;
    WorkspaceEntry& operator=(const WorkspaceEntry&) = default;
    // No move operations are declared, so moves copy.
    ~WorkspaceEntry() = default;

    // The attribute at position i (0-based, in the order of the members
    // below); asserts and returns the DisplayName attribute for i out of range.
    WsEntryAttr& Attr(std::size_t i);
    const WsEntryAttr& Attr(std::size_t i) const;

    WsEntryAttr m_sDisplayName;     // "DisplayName": row label and identity
    WsEntryAttr m_sEtTagName;       // "EtTagName"; "GUI_SEP" marks a separator
    WsEntryAttr m_sEtParentGroup;   // "EtParentGroup": family-1 group
    WsEntryAttr m_sHint;            // "Hint": help text of the row
    WsEntryAttr m_sEntryTypeString; // "EntryTypeString": one of the ten types
    WsEntryAttr m_sDefaultValue;    // "DefaultValue"
    WsEntryAttr m_sCFValue;         // "CFValue": carry-forward value
    WsEntryAttr m_sHasDefault;      // "HasDefault", text stays "0"
    bool m_bHasDefault = false;
    WsEntryAttr m_sEditable;        // "Editable", text stays "0"
    bool m_bEditable = false;
    WsEntryAttr m_sCarryForward;    // "CarryForward", text stays "0"
    bool m_bCarryForward = false;
    WsEntryAttr m_sListOrTree;      // "ListOrTree": "L" list, "T" tree
    WsEntryAttr m_sMaxLen;          // "MaxLen", text stays "-1"
    long m_lMaxLen = -1;            // from the workspace file; never enforced
};

// The ordered list type of workspace entries (a doubly linked list).
using WorkspaceEntryList = std::list<WorkspaceEntry>;

// The program-wide list of the loaded workspace's entries, in display
// order. Empty after static initialisation; lives until program exit.
extern WorkspaceEntryList g_workspaceEntries;

// The ten workspace type names, in their fixed order: "Undefined", "Bag",
// "Date", "Float", "GPS", "LangAlt", "Numeric", "Separator", "Set", "String".
const std::vector<std::string>& WsDefaultTypeNames();

// Texts match when they have the same code units (case and blanks count).
// All lookups walk from the front and stop at the first match.

// Fills *out with the first entry whose DisplayName is displayName and
// returns true; otherwise fills *out with a default entry and returns false.
// out may be null (then only the result is given).
bool WsGetEntry(const WorkspaceEntryList& list, const wxString& displayName,
                WorkspaceEntry* out);

// Erases the first entry whose DisplayName is displayName; returns whether
// one was erased (later entries of the same name stay).
bool WsRemoveEntry(WorkspaceEntryList& list, const wxString& displayName);

// Finds the first entry whose DisplayName is tagName and whose EtParentGroup
// is groupName; on a match sets *displayName and *hint (either may be null)
// and returns true; otherwise leaves both untouched and returns false.
bool WsFindEntry(const WorkspaceEntryList& list, const wxString& tagName,
                 const wxString& groupName, wxString* displayName,
                 wxString* hint);

// Erases every entry of the list.
void WsClearEntries(WorkspaceEntryList& list);

// True when typeName equals one of types after both are lower-cased code
// unit by code unit with towlower; nothing is trimmed, "" never matches.
bool WsIsValidType(const wxString& typeName,
                   const std::vector<std::string>& types);

// The same check against WsDefaultTypeNames().
bool WsIsValidType(const wxString& typeName);
