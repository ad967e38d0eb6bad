// What the Workspace Manager and the entry editors decide, without any
// window: the texts of a Manager row, column widths, moving entries, the
// pasted tag definition, the checks of tag names and test values, turning
// the editors' fields into an entry, and the entry test's arguments and
// read-back. The dialogs are thin over these.
#pragma once

#include "workspace/WorkspaceEntry.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// Positions of the ten workspace types in their fixed order.
enum WsTypeIndex : int {
    kWsTypeUndefined = 0, kWsTypeBag, kWsTypeDate, kWsTypeFloat, kWsTypeGps,
    kWsTypeLangAlt, kWsTypeNumeric, kWsTypeSeparator, kWsTypeSet, kWsTypeString
};

// The position of `type` among WsDefaultTypeNames(), ignoring case; -1 when none.
int WsTypeIndexOf(const wxString& type);
// The untranslated name at `index`; empty when out of range.
wxString WsTypeNameAt(int index);

// ---- the Manager's rows ----

constexpr std::size_t kWsManagerColumns = 10;
// The ten cell texts of an entry's row: DisplayName, EtTagName,
// EtParentGroup, Hint, EntryTypeString, ListOrTree for "Bag" else "-",
// "Y"/"N" for Editable, CarryForward and HasDefault, DefaultValue when it
// has one else "-". Type names compare exactly ("Bag").
std::array<wxString, kWsManagerColumns> WsManagerRowTexts(const WorkspaceEntry& entry);

// Column widths stored as decimal fields each followed by "|": field i is
// column i's width read from its leading digits (none: 0); an empty field
// between two "|" counts, the empty end after the last does not. At most
// `columns` widths are returned.
std::vector<int> WsParseColumnWidths(const wxString& text, std::size_t columns = kWsManagerColumns);
// Each width in decimal followed by "|".
wxString WsFormatColumnWidths(const std::vector<int>& widths);

// The entry at position i, or list.end() when out of range.
WorkspaceEntryList::iterator WsEntryAt(WorkspaceEntryList& list, long i);
// Swaps the entries at positions i and i + 1; false (nothing moved) when
// either is out of range.
bool WsSwapWithNext(WorkspaceEntryList& list, long i);

// ---- the Add dialog's paste ----

// A tag definition as the tag database's copy puts it on the clipboard.
struct WsPastedTag {
    wxString name, group0, group1, group2, writable, type, flags;
};
// Takes `text` only when it is exactly seven fields each followed by "|",
// holds no control character and names a tag (the first field is not
// blank); false otherwise (nothing set).
bool WsParseTagDefinition(const wxString& text, WsPastedTag* out);
// The workspace type a pasted ExifTool type stands for: "lang-alt" ->
// "LangAlt", "string" with "bag" (any case) in the flags -> "bag",
// anything else unchanged.
wxString WsMapPastedType(const wxString& type, const wxString& flags);

// ---- checks of what reaches ExifTool ----

// A tag name ExifTool can take: one or more parts separated by ":", each
// made of letters, digits, "_" and "-" and beginning with a letter or digit,
// none of them "all" (which would name a whole group or every tag).
bool WsIsValidTagName(const wxString& name);
// The refusal the entry editors show for a tag or group that
// WsIsValidTagName refuses.
wxString WsBadTagNameText();
// True when the text holds a character below U+0020 or U+007F (CR, LF, tab...).
bool WsHasControlChars(const wxString& text);

// ---- the Add dialog's OK ----

struct WsAddForm {
    wxString query, name, group, hint, defaultValue;
    int typeIndex = -1;  // position in the type choice; -1 none
    bool tree = false, writable = false, carryForward = false, hasDefault = false;
};
enum class WsAddCheck { Ok, UndefinedType, EmptyName, BadTagName };
// The EtTagName an Add form stores: the part of the query after its first
// ":", or the whole query when it has none.
wxString WsQueryTagName(const wxString& query);
// Checks the form and, when Ok, fills *entry (flags only in the bools; the
// texts, CFValue and MaxLen keep their defaults). A separator stores the
// whole query as EtTagName, no group and no default, Editable true.
WsAddCheck WsAddFormToEntry(const WsAddForm& form, WorkspaceEntry* entry);

// ---- the Edit dialog ----

struct WsEditForm {
    wxString tagField, nameField, hint, group, defaultValue;
    int typeIndex = -1;
    bool tree = false, writable = false, carryForward = false, hasDefault = false;
};
// The fields shown for an entry: a separator swaps the two name fields and
// shows no group, flags or default. "Tree" only for ListOrTree exactly "T".
WsEditForm WsEditFormFromEntry(const WorkspaceEntry& entry, bool separator);
// Writes the form into *entry and returns whether anything differs. A type
// that equals the stored one ignoring case keeps the stored text; the layout
// letter is written only for a "Bag" entry whose layout choice moved, so an
// untouched form reports no change and other types keep their ListOrTree.
// A changed separator gets no group, flags or default.
bool WsEditFormToEntry(const WsEditForm& form, bool separator, WorkspaceEntry* entry);

// ---- the entry test write ----

// Why a test cannot run (empty: it can).
// Otherwise `args` is the test write's argument list, one argument each,
// ending with "-o" and the test file.
wxString WsTestWriteArgs(int typeIndex, const wxString& query, const wxString& value,
                         const wxString& testFile, wxArrayString* args);
// The read-back's argument list.
wxArrayString WsTestReadArgs(const wxString& lang, const wxString& query, const wxString& testFile);
// Lists the read-back's lines as "%2d search: %s\n" up to and including the
// first line that begins with "{" into *result, and sets *name (when any tag
// line came) to the description of the last tag line: after a leading
// "[...]" group, before the first ":", trimmed.
void WsParseReadBack(const wxArrayString& out, wxString* result, wxString* name);

// ---- "Add tag to workspace" ----

// Splits a metadata row's name "group:tag" (with a "-Dups%d" end removed)
// into its group and tag; without ":" the group is empty.
void WsSplitRowName(const wxString& rowName, wxString* group, wxString* tag);

// ---- the entry details ----

// The ten property/description rows of the details dialog (labels
// translated): names, group, hint, type, "Render as" (ListOrTree only for
// type exactly "Bag", else "-"), the three flags as "yes"/"no", and the
// default only when the entry has one.
std::vector<std::pair<wxString, wxString>> WsDetailsRows(const WorkspaceEntry& entry);
