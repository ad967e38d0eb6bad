/*
 * Holds the logic behind the manager's rows and the Add and Edit forms as functions without a
 * window; their data comes in and goes out through parameters. Type indexes are positions in
 * WsDefaultTypeNames(). An Add form is checked and then fills an entry, while an entry goes into
 * an Edit form and back with a report of whether it changed. The test functions build the exiftool
 * arguments to write and read a tag and pick the tag name out of the output.
 */
#include "workspace/WsEditLogic.h"

#include "exiftool/EtTagNames.h"

#include <wx/intl.h>

// Ignores case, so the "bag" that WsMapPastedType returns gives 1 just like "Bag". An unknown type
// gives -1.
int WsTypeIndexOf(const wxString& type) {
    const auto& names = WsDefaultTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (type.CmpNoCase(wxString(names[i])) == 0) return static_cast<int>(i);
    return -1;
}

// Reverse of WsTypeIndexOf. An index out of range gives an empty text, which callers use as the
// test for "no such type".
wxString WsTypeNameAt(int index) {
    const auto& names = WsDefaultTypeNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return wxString();
    return wxString(names[static_cast<std::size_t>(index)]);
}

// The order of the texts is the order of the list's columns. A "-" marks a value that does not
// apply: the layout of a type other than "Bag", or the default of an entry without one.
std::array<wxString, kWsManagerColumns> WsManagerRowTexts(const WorkspaceEntry& e) {
    const wxString& type = e.m_sEntryTypeString.m_wsName;
    return {e.m_sDisplayName.m_wsName,
            e.m_sEtTagName.m_wsName,
            e.m_sEtParentGroup.m_wsName,
            e.m_sHint.m_wsName,
            type,
            type == "Bag" ? e.m_sListOrTree.m_wsName : wxString("-"),
            e.m_bEditable ? "Y" : "N",
            e.m_bCarryForward ? "Y" : "N",
            e.m_bHasDefault ? "Y" : "N",
            e.m_bHasDefault ? e.m_sDefaultValue.m_wsName : wxString("-")};
}

// Gives one number per field and stops after columns fields: "120|80||x|" with ten columns becomes
// 120, 80, 0, 0. The result can be shorter than columns, so callers must check its size.
std::vector<int> WsParseColumnWidths(const wxString& text, std::size_t columns) {
    std::vector<int> widths;
    std::size_t start = 0;
    while (start < text.length() && widths.size() < columns) {
        std::size_t bar = text.find('|', start);
        const wxString field = text.substr(start, bar == wxString::npos ? wxString::npos : bar - start);
        long v = 0;
        std::size_t n = 0;
        while (n < field.length() && field[n] >= '0' && field[n] <= '9') ++n;
        // Takes the leading digits, so "80px" gives 80, while an empty field or "-5" gives 0.
        if (n) field.substr(0, n).ToLong(&v);
        widths.push_back(static_cast<int>(v));
        if (bar == wxString::npos) break;
        // After a final bar start equals the length and the loop ends, so the bar adds no extra
        // zero.
        start = bar + 1;
    }
    return widths;
}

// Ends each width with a bar, so 120 and 80 give "120|80|", which WsParseColumnWidths reads back
// as the same two numbers.
wxString WsFormatColumnWidths(const std::vector<int>& widths) {
    wxString s;
    for (int w : widths) s << w << "|";
    return s;
}

// Returns end() for a negative index or one past the last entry; callers must test for it before
// use. The list is walked node by node, so the cost grows with i.
WorkspaceEntryList::iterator WsEntryAt(WorkspaceEntryList& list, long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return list.end();
    auto it = list.begin();
    std::advance(it, i);
    return it;
}

// Moving row i up is a swap at i - 1. Both ends are covered: -1 and the last index each make one
// iterator end(), and nothing changes.
bool WsSwapWithNext(WorkspaceEntryList& list, long i) {
    auto a = WsEntryAt(list, i);
    auto b = WsEntryAt(list, i + 1);
    if (a == list.end() || b == list.end()) return false;
    // splice relinks the node without copying the entry, so iterators stay valid. With A, B, C and
    // i = 0 the list becomes B, A, C.
    list.splice(a, list, b);  // b now stands in front of a
    return true;
}

// Tab, line breaks and DEL count as control characters; blanks and characters from 0x80 up do not.
bool WsHasControlChars(const wxString& text) {
    for (wxUniChar c : text)
        if (c.GetValue() < 0x20 || c.GetValue() == 0x7f) return true;
    return false;
}

// Expects seven fields, each closed by a bar: "a|b|c|d|e|f|g|" is taken, the same text without the
// last bar is not. On failure *out is left as it was.
bool WsParseTagDefinition(const wxString& text, WsPastedTag* out) {
    if (WsHasControlChars(text) || !text.EndsWith("|") || text.Freq('|') != 7) return false;
    wxString f[7];
    std::size_t start = 0;
    for (int i = 0; i < 7; ++i) {
        // The count of seven bars checked above guarantees that this find succeeds in each round.
        const std::size_t bar = text.find('|', start);
        f[i] = text.substr(start, bar - start);
        start = bar + 1;
    }
    // A group row or a row that could not be read gives no tag name.
    if (f[0].Strip(wxString::both).empty()) return false;
    if (out) *out = WsPastedTag{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    return true;
}

// Translates a pasted type into one WsTypeIndexOf can find. "lang-alt" needs it because of its
// hyphen, and "string" with flags such as "Bag" becomes "bag". Other types pass unchanged, and may
// then give index -1.
wxString WsMapPastedType(const wxString& type, const wxString& flags) {
    if (type == "lang-alt") return "LangAlt";
    if (type == "string" && flags.Lower().Contains("bag")) return "bag";
    return type;
}

bool WsIsValidTagName(const wxString& name) { return EtIsTagNameShape(name) && !EtNamesManyTags(name); }

wxString WsBadTagNameText() {
    return _("The tag and its group may hold only letters, digits, \"_\" and \"-\", "
             "with groups separated by \":\", and must name one tag, not \"all\".");
}

// Drops the part up to the first colon: "XMP-dc:Title" gives "Title", and "a:b:c" gives "b:c".
wxString WsQueryTagName(const wxString& query) {
    const std::size_t colon = query.find(':');
    return colon == wxString::npos ? query : query.substr(colon + 1);
}

// Checks the type, then the name, then the tag, and returns the first problem. The entry is
// written only after the checks pass, so a refused form leaves it unchanged.
WsAddCheck WsAddFormToEntry(const WsAddForm& form, WorkspaceEntry* entry) {
    // The second test catches an index beyond the table, for which WsTypeNameAt returns an empty
    // text.
    if (form.typeIndex <= kWsTypeUndefined || WsTypeNameAt(form.typeIndex).empty())
        return WsAddCheck::UndefinedType;
    // A name of blanks is refused, but an accepted name is stored with its blanks.
    if (form.name.Strip(wxString::both).empty()) return WsAddCheck::EmptyName;
    WorkspaceEntry& e = *entry;
    // A separator names no real tag, so its query is stored as typed and skips the tag check
    // below.
    if (form.typeIndex == kWsTypeSeparator) {
        e.m_sEtTagName.m_wsName = form.query;
        e.m_sDisplayName.m_wsName = form.name;
        e.m_sHint.m_wsName = form.hint;
        e.m_sEntryTypeString.m_wsName = WsTypeNameAt(form.typeIndex);
        e.m_sEtParentGroup.m_wsName.clear();
        e.m_sDefaultValue.m_wsName.clear();
        e.m_bEditable = true;
        e.m_bCarryForward = false;
        e.m_bHasDefault = false;
        return WsAddCheck::Ok;
    }
    const wxString tag = WsQueryTagName(form.query);
    // The full query is tested too, because tag no longer holds what stood before the first colon.
    // An empty group is allowed.
    if (EtNamesManyTags(form.query) || !WsIsValidTagName(tag) ||
        (!form.group.empty() && !WsIsValidTagName(form.group)))
        return WsAddCheck::BadTagName;
    e.m_sEtTagName.m_wsName = tag;
    e.m_sDisplayName.m_wsName = form.name;
    e.m_sEtParentGroup.m_wsName = form.group;
    e.m_sHint.m_wsName = form.hint;
    e.m_sEntryTypeString.m_wsName = WsTypeNameAt(form.typeIndex);
    e.m_sListOrTree.m_wsName = form.tree ? "T" : "L";
    e.m_bEditable = form.writable;
    e.m_bCarryForward = form.carryForward;
    e.m_bHasDefault = form.hasDefault;
    e.m_sDefaultValue.m_wsName = form.defaultValue;
    return WsAddCheck::Ok;
}

// For a separator the two text fields trade places: tagField shows the display name and nameField
// the tag name. WsEditFormToEntry swaps them back, so both calls need the same separator value.
WsEditForm WsEditFormFromEntry(const WorkspaceEntry& e, bool separator) {
    WsEditForm f;
    // An unknown type gives -1 here, and WsEditFormToEntry then keeps the stored type text, so an
    // unusual type survives an edit.
    f.typeIndex = WsTypeIndexOf(e.m_sEntryTypeString.m_wsName);
    f.hint = e.m_sHint.m_wsName;
    if (separator) {
        f.tagField = e.m_sDisplayName.m_wsName;
        f.nameField = e.m_sEtTagName.m_wsName;
        return f;
    }
    f.tagField = e.m_sEtTagName.m_wsName;
    f.nameField = e.m_sDisplayName.m_wsName;
    f.group = e.m_sEtParentGroup.m_wsName;
    f.writable = e.m_bEditable;
    f.carryForward = e.m_bCarryForward;
    f.hasDefault = e.m_bHasDefault;
    f.defaultValue = e.m_sDefaultValue.m_wsName;
    f.tree = e.m_sListOrTree.m_wsName == "T";
    return f;
}

// Returns whether the form differs from the entry. The comparisons have to come before the
// assignments, which would otherwise make both sides equal.
bool WsEditFormToEntry(const WsEditForm& f, bool separator, WorkspaceEntry* entry) {
    WorkspaceEntry& e = *entry;
    wxString type = e.m_sEntryTypeString.m_wsName;
    const wxString chosen = WsTypeNameAt(f.typeIndex);
    // A difference in case alone is no change: a stored "bag" with "Bag" chosen keeps its
    // spelling, so confirming an untouched form does not report a change.
    if (!chosen.empty() && chosen.CmpNoCase(type) != 0) type = chosen;
    bool changed = type != e.m_sEntryTypeString.m_wsName || f.hint != e.m_sHint.m_wsName;
    if (separator) {
        changed = changed || f.tagField != e.m_sDisplayName.m_wsName ||
                  f.nameField != e.m_sEtTagName.m_wsName;
        if (!changed) return false;
        wxASSERT_MSG(type == "Separator", "Bad tag type for separator");
        e.m_sEtTagName.m_wsName = f.nameField;
        e.m_sDisplayName.m_wsName = f.tagField;
        e.m_sEtParentGroup.m_wsName.clear();
        e.m_sHint.m_wsName = f.hint;
        e.m_sEntryTypeString.m_wsName = type;
        e.m_bEditable = e.m_bCarryForward = e.m_bHasDefault = false;
        e.m_sDefaultValue.m_wsName.clear();
        return true;
    }
    changed = changed || f.tagField != e.m_sEtTagName.m_wsName ||
              f.nameField != e.m_sDisplayName.m_wsName || f.group != e.m_sEtParentGroup.m_wsName ||
              f.writable != e.m_bEditable || f.carryForward != e.m_bCarryForward ||
              f.hasDefault != e.m_bHasDefault || f.defaultValue != e.m_sDefaultValue.m_wsName;
    const bool wasTree = e.m_sListOrTree.m_wsName == "T";
    // List or tree matters just for the type "Bag". For other types the stored letter stays and a
    // different f.tree does not count as a change.
    const bool layoutMoved = type.CmpNoCase("Bag") == 0 && f.tree != wasTree;
    changed = changed || layoutMoved;
    e.m_sEtTagName.m_wsName = f.tagField;
    e.m_sDisplayName.m_wsName = f.nameField;
    e.m_sHint.m_wsName = f.hint;
    e.m_sEtParentGroup.m_wsName = f.group;
    e.m_bEditable = f.writable;
    e.m_bCarryForward = f.carryForward;
    e.m_bHasDefault = f.hasDefault;
    e.m_sDefaultValue.m_wsName = f.defaultValue;
    if (layoutMoved) e.m_sListOrTree.m_wsName = f.tree ? "T" : "L";
    e.m_sEntryTypeString.m_wsName = type;
    return changed;
}

// Returns an empty text on success and otherwise the message for the user, in which case *args is
// not touched.
wxString WsTestWriteArgs(int typeIndex, const wxString& query, const wxString& value,
                         const wxString& testFile, wxArrayString* args) {
    // Six types get past this switch, so the default branch of the second switch below serves Set
    // and String.
    switch (typeIndex) {
        case kWsTypeFloat: return _("float  not implemented  yet!");
        case kWsTypeGps: return _("GPS  not implemented  yet!");
        case kWsTypeSeparator: return _("A separator names no tag to test.");
        case kWsTypeBag: case kWsTypeDate: case kWsTypeLangAlt: case kWsTypeNumeric:
        case kWsTypeSet: case kWsTypeString: break;
        default: return _("You must select a valid tag type!");
    }
    if (WsHasControlChars(query) || !WsIsValidTagName(query))
        return _("The tag to query must be one tag name: letters, digits, \"_\" and \"-\", "
                 "with groups in front separated by \":\", and not \"all\".");
    if (WsHasControlChars(value))
        return _("The test data must be one line without control characters.");
    // An empty test value is replaced by a sample that suits the type, such as "2021:11:01" for a
    // date.
    const auto orDefault = [&value](const char* fallback) {
        return value.empty() ? wxString(fallback) : value;
    };
    wxArrayString a;
    a.Add("-overwrite_original");
    // For a String, the query "XMP-dc:Title" and an empty value, the arguments are
    // -overwrite_original, -n, -XMP-dc:Title=Testvalue, -o and the test file. With -n exiftool
    // takes values without its print conversion; dates go without it.
    switch (typeIndex) {
        case kWsTypeBag: a.Add("-n"); a.Add("-" + query + "=" + orDefault("T")); break;
        case kWsTypeDate: a.Add("-" + query + "=" + orDefault("2021:11:01")); break;
        case kWsTypeLangAlt: a.Add("-n"); a.Add("-" + query + "=0"); break;
        case kWsTypeNumeric: a.Add("-n"); a.Add("-" + query + "=" + orDefault("0")); break;
        default: a.Add("-n"); a.Add("-" + query + "=" + orDefault("Testvalue")); break;
    }
    // exiftool takes the argument after -o as the output file, so these two must stay together and
    // in this order.
    a.Add("-o");
    a.Add(testFile);
    if (args) *args = a;
    return wxString();
}

// Reads back the tag that WsTestWriteArgs wrote, so query and testFile should be the same in both
// calls. The language code must directly follow -lang.
wxArrayString WsTestReadArgs(const wxString& lang, const wxString& query, const wxString& testFile) {
    wxArrayString a;
    a.Add("-lang");
    a.Add(lang);
    a.Add("-" + query);
    a.Add(testFile);
    return a;
}

// A line "[XMP-dc] Title : Test" sets *name to "Title". Later lines overwrite earlier ones, so the
// last one before the end mark counts. If no line comes before it, *name keeps the caller's text.
void WsParseReadBack(const wxArrayString& out, wxString* result, wxString* name) {
    result->clear();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const wxString& line = out[i];
        *result << wxString::Format("%2d search: ", static_cast<int>(i)) << line << "\n";
        // exiftool ends its output with a line such as "{ready}"; it is logged in *result but
        // gives no name.
        if (line.StartsWith("{")) break;
        wxString s = line;
        // The group in brackets is cut off so that it does not become part of the name; without a
        // closing bracket the line is used whole.
        if (s.StartsWith("[")) {
            const std::size_t close = s.find(']');
            if (close != wxString::npos) s = s.substr(close + 1);
        }
        s = s.BeforeFirst(':').Strip(wxString::both);
        *name = s;
    }
}

// Undoes the marks on a row name: "XMP-dc:Title-Dups12" loses "-Dups12" and splits into the group
// "XMP-dc" and the tag "Title".
void WsSplitRowName(const wxString& rowName, wxString* group, wxString* tag) {
    wxString name = rowName;
    // The suffix counts only with digits up to the end, so "Title-Dups" and "Title-Dups2x" stay
    // whole.
    const std::size_t dups = name.rfind("-Dups");
    if (dups != wxString::npos && dups + 5 < name.length() &&
        name.substr(dups + 5).find_first_not_of("0123456789") == wxString::npos)
        name.Truncate(dups);
    const std::size_t colon = name.find(':');
    // A name without a colon has no group, and *group is cleared so that no older text remains.
    if (colon == wxString::npos) {
        group->clear();
        *tag = name;
    } else {
        *group = name.substr(0, colon);
        *tag = name.substr(colon + 1);
    }
}

// Pairs translated labels with values in display order. Without a default the last value is empty,
// where the manager's row shows "-".
std::vector<std::pair<wxString, wxString>> WsDetailsRows(const WorkspaceEntry& e) {
    const auto yesNo = [](bool b) { return b ? _("yes") : _("no"); };
    return {{_("Display name:"), e.m_sDisplayName.m_wsName},
            {_("ET tag name:"), e.m_sEtTagName.m_wsName},
            {_("ET Group1 name:"), e.m_sEtParentGroup.m_wsName},
            {_("Hint:"), e.m_sHint.m_wsName},
            {_("Type:"), e.m_sEntryTypeString.m_wsName},
            {_("Render as:"), e.m_sEntryTypeString.m_wsName == "Bag" ? e.m_sListOrTree.m_wsName : wxString("-")},
            {_("Editable:"), yesNo(e.m_bEditable)},
            {_("Carry forward:"), yesNo(e.m_bCarryForward)},
            {_("Has default:"), yesNo(e.m_bHasDefault)},
            {_("Default:"), e.m_bHasDefault ? e.m_sDefaultValue.m_wsName : wxString()}};
}
