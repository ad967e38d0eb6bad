// The tag database without any window: its schema, opening a connection,
// counts, group-name lookups, the searches, the tag filters and colours,
// the column-width preference and the clipboard tag definition. MyFrame's
// tag-database members are thin over these, and tests and benchmarks call
// them directly. Every function that talks to SQLite throws
// wxSQLite3Exception on a database error; the caller reports it.
#pragma once

#include <wx/string.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxSQLite3Database;

namespace tagdb {

// One table of the schema: its name, the builder that (re)creates it (for
// error texts) and its two statements, exactly as stored files expect them.
struct TableSchema {
    const char* name;
    const char* builder;
    const char* drop;
    const char* create;
};

// The five tables in the order they are rebuilt: Version, Tags, Group0,
// Group1, Group2 (Tags before the groups it refers to).
const TableSchema* Schema(size_t* count);

// Drops and re-creates table `index` (0..4 of Schema) on `db`, each
// statement committing by itself. Throws on a database error.
void RebuildTable(wxSQLite3Database& db, size_t index);

// `name` as a quoted SQL identifier ("..." with inner quotes doubled).
wxString QuoteIdentifier(const wxString& name);

// Opens the database at `path` read-write (and creates it when `create`),
// switches foreign keys on and reads the schema once, so a file that is not
// an SQLite database fails here and not at the first search. Throws; the
// half-made connection is closed first.
std::unique_ptr<wxSQLite3Database> OpenConnection(const wxString& path, bool create);

// Number of rows of `table` (any name; quoted). Throws ("no such table" too).
long CountRows(wxSQLite3Database& db, const wxString& table);
// The statement CountRows sends for `table`.
wxString CountStatement(const wxString& table);

// The name of the row `id` of group table `family` (0, 1 or 2) into `name`;
// `name` is left as it is when no row has that id. Throws.
void LookUpGroupName(wxSQLite3Database& db, int family, int id, wxString& name);
// The statement LookUpGroupName sends (the id is bound).
wxString GroupNameStatement(int family);

// One row of the tag search, the group names already resolved (empty when
// the id names no row). A row of a group search has only the name of its
// group set.
struct TagRow {
    wxString name, type, writable, flags;
    int groupId[3] = {0, 0, 0};
    wxString groupName[3];
};

// A row of the tag search as the database gives it: the same fields, the
// texts in UTF-8 (NULL as empty, up to a NUL byte). Short texts need no
// memory of their own, so a list of every tag keeps these and makes the
// toolkit's strings only for the rows it shows.
struct TagRowBytes {
    std::string name, type, writable, flags;
    int groupId[3] = {0, 0, 0};
    std::string groupName[3];
};
// The texts of `row` as the toolkit's strings, as QueryTags gives them, and
// back (in UTF-8).
TagRow TextsOf(const TagRowBytes& row);
TagRowBytes BytesOf(const TagRow& row);

// The text the tag list shows in `column` (0..9, see kTagListColumns) for
// `row`: the name, a group name, a group id (empty unless above 0), the
// writable text, the type or the flags; empty for any other column.
wxString TagCellText(const TagRow& row, int column);
wxString TagCellText(const TagRowBytes& row, int column);

// Which kinds of tags the search shows (the ShowTags preferences).
struct ShowFilters {
    bool unsafe = true, avoid = true, notWritable = true, unsupported = true;
};
ShowFilters ShowFiltersFromPrefs();

// False when a filter drops `row`: "avoid"/"unsafe" in its flags in any
// letter case (ExifTool writes "Avoid", "Unsafe"), type "?", writable "false".
// "Any letter case" is that of wxString::Lower. The same for the texts of
// TextsOf(row).
bool Shown(const TagRow& row, const ShowFilters& filters);
bool Shown(const TagRowBytes& row, const ShowFilters& filters);

// Tags whose name contains `text` (SQL LIKE, bound), in query order, group
// names resolved by the same query. Calls `each` per row; returns the number
// of rows read. Throws.
size_t QueryTags(wxSQLite3Database& db, const wxString& text, const std::function<void(const TagRow&)>& each);
// QueryTags with the texts as the database gives them; `each` may take them
// (move them out of the row).
size_t QueryTagBytes(wxSQLite3Database& db, const wxString& text, const std::function<void(TagRowBytes&)>& each);

// Names of group table `family` (0..2) that contain `text`; as QueryTags.
size_t QueryGroupNames(wxSQLite3Database& db, int family, const wxString& text,
                       const std::function<void(const wxString&)>& each);

// The background a tag row gets; the last matching test of read-only,
// unsupported, avoid, unsafe decides.
enum class RowColour { None, ReadOnly, Unsupported, Avoid, Unsafe };
RowColour RowColourOf(const wxString& writable, const wxString& type, const wxString& flags);
// The same for the texts of TextsOf(row).
RowColour RowColourOf(const TagRowBytes& row);

// Whether `text` lower-cased (wxString::Lower) contains `word`, an ASCII
// text in lower case; without making the lower-cased copy when `text` is
// ASCII. The UTF-8 form asks the same of wxString::FromUTF8(text).
bool ContainsLowered(const wxString& text, const char* word);
bool ContainsLowered(const std::string& text, const char* word);

// The widths that the TagList/ColWidths text gives columns 0, 1, ...: one
// per "|"-ended piece; a piece without a leading number repeats the width
// before it, or is kKeepWidth (leave the column alone) when there is none.
constexpr long kKeepWidth = LONG_MIN;
std::vector<long> ParseColumnWidths(const wxString& text);

// The ten columns of a tag list: titles (untranslated) in column order.
extern const char* const kTagListColumns[10];

// The clipboard tag definition of a row whose ten cell texts are `cells`:
// name, Group 0, Group 1, Group 2, writable, type, flags, each ending in "|".
wxString TagDefinitionText(const wxString (&cells)[10]);

// The table of a search or count for the table choice's index: 0 (and any
// other value) Tags, 1..3 the group tables. -1 for tags, 0..2 the family.
int FamilyOfChoice(int selection);
wxString TableOfChoice(int selection);

// Shows `text` in the database error box (caption "Error", error icon).
void ShowDbError(const wxString& text);

}  // namespace tagdb
