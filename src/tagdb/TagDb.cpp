/*
 * Creates the tag tables, opens connections, runs the searches and turns rows into cell texts,
 * colours and filter decisions. A tag search reads UTF-8 bytes into one reused row and hands it to
 * a callback; QueryTags only adds a conversion to the toolkit's strings on top. The templates in
 * the unnamed namespace work on both row forms, so each filter or colour rule is written once.
 * Database exceptions pass through to the caller, and OpenConnection closes its connection before
 * it rethrows.
 */
#include "tagdb/TagDb.h"

#include "core/IniPrefs.h"
#include "platform/MessageBox.h"

#include <wx/defs.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>
#include <wx/wxsqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace tagdb {

namespace {
// Stored database files depend on these texts: keep them exactly as they are.
const TableSchema kSchema[] = {
    {"Version", "MyFrame::AddVersionTable2Db", "DROP TABLE IF EXISTS Version;",
     "CREATE TABLE Version (Version VARCHAR, XmlFile VARCHAR ); "},
    {"Tags", "MyFrame::AddTagsTable2Db", "DROP TABLE IF EXISTS Tags;",
     "CREATE TABLE Tags (TagId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, TagName VARCHAR NOT "
     "NULL, TagType VARCHAR, TagWritable VARCHAR,TagFlags VARCHAR, Group0Id INTEGER, Group1Id "
     "INTEGER, Group2Id INTEGER, FOREIGN KEY (Group0Id) REFERENCES Group0(Group0Id),  FOREIGN KEY "
     "(Group1Id) REFERENCES Group1(Group1Id),  FOREIGN KEY (Group2Id) REFERENCES "
     "Group2(Group2Id)  ); "},
    {"Group0", "MyFrame::AddGroup0Table2Db", "DROP TABLE IF EXISTS Group0;",
     "CREATE TABLE Group0 (Group0Id   INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Group0Name "
     "VARCHAR NOT NULL UNIQUE ); "},
    {"Group1", "MyFrame::AddGroup1Table2Db", "DROP TABLE IF EXISTS Group1;",
     "CREATE TABLE Group1 (Group1Id   INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Group1Name "
     "VARCHAR NOT NULL UNIQUE ); "},
    {"Group2", "MyFrame::AddGroup2Table2Db", "DROP TABLE IF EXISTS Group2;",
     "CREATE TABLE Group2 (Group2Id   INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Group2Name "
     "VARCHAR NOT NULL UNIQUE ); "},
};

// An empty text gives "%%", which matches every name, so an empty search goes through the whole
// table.
wxString LikePattern(const wxString& text) { return "%" + text + "%"; }

wxString Text(wxSQLite3ResultSet& rs, int column) {
    return rs.IsNull(column) ? wxString() : rs.GetAsString(column);
}

// The bytes of a text column into `into`, as Text reads them: NULL gives
// the empty text, and the text ends at a NUL byte.
void ReadBytes(wxSQLite3ResultSet& rs, int column, std::string& into) {
    int len = 0;
    // The blob pointer belongs to SQLite and holds only until the result set moves on, so the
    // bytes are copied below. They need not end in a NUL, hence strnlen with the length as its
    // limit.
    const auto* bytes = rs.IsNull(column) ? nullptr : reinterpret_cast<const char*>(rs.GetBlob(column, len));
    if (!bytes || len <= 0)
        into.clear();
    else
        into.assign(bytes, strnlen(bytes, size_t(len)));
}

// wxString::FromUTF8 yields an empty text for bytes that are not valid UTF-8, so such a name shows
// as an empty cell.
wxString FromBytes(const std::string& bytes) { return wxString::FromUTF8(bytes.c_str()); }

// A text as the list shows it.
wxString Shows(const wxString& text) { return text; }
wxString Shows(const std::string& text) { return FromBytes(text); }

// The writable text "false" and the type "?", compared exactly.
bool IsFalse(const wxString& text) { return text == L"false"; }
bool IsFalse(const std::string& text) { return text == "false"; }
bool IsUnknownType(const wxString& text) { return text == L"?"; }
bool IsUnknownType(const std::string& text) { return text == "?"; }

// Lower-case ASCII `word` in `s` (of `len` characters) with A to Z folded;
// -1 when `s` holds a character outside ASCII.
template <class Char>
int FindFolded(const Char* s, size_t len, const char* word) {
    const size_t n = std::strlen(word);
    // The whole text is checked before the search, so a match near the start never hides a later
    // character outside ASCII. The unsigned cast makes byte 0xC3 count as 195 whether char is
    // signed or not.
    for (size_t i = 0; i < len; ++i)
        if (static_cast<unsigned long>(static_cast<std::make_unsigned_t<Char>>(s[i])) >= 0x80) return -1;
    // Written as a sum because len - n would wrap around for a text shorter than the word: with
    // len 3 and n 5 the loop is skipped.
    for (size_t at = 0; at + n <= len; ++at) {
        size_t k = 0;
        for (; k < n; ++k) {
            Char c = s[at + k];
            if (c >= 'A' && c <= 'Z') c = Char(c - 'A' + 'a');
            if (c != Char(word[k])) break;
        }
        if (k == n) return 1;
    }
    return 0;
}

// A row must pass all four tests, so one flagged "Avoid,Unsafe" is hidden as soon as either of
// those two filters is off.
template <class Row>
bool ShownRow(const Row& row, const ShowFilters& filters) {
    if (!filters.avoid && ContainsLowered(row.flags, "avoid")) return false;
    if (!filters.unsafe && ContainsLowered(row.flags, "unsafe")) return false;
    if (!filters.unsupported && IsUnknownType(row.type)) return false;
    return filters.notWritable || !IsFalse(row.writable);
}

// Each test may overwrite the one before, so the order ranks the colours: writable "false", type
// "?" and flags "Unsafe" pass through ReadOnly and Unsupported and end as Unsafe.
template <class Text>
RowColour ColourOfTexts(const Text& writable, const Text& type, const Text& flags) {
    RowColour c = RowColour::None;
    if (IsFalse(writable)) c = RowColour::ReadOnly;
    if (IsUnknownType(type)) c = RowColour::Unsupported;
    if (ContainsLowered(flags, "avoid")) c = RowColour::Avoid;
    if (ContainsLowered(flags, "unsafe")) c = RowColour::Unsafe;
    return c;
}

// Columns 1 to 6 alternate between group name and group id: column 5 gives (5 - 1) / 2 = 2 and
// column 6 gives (6 - 2) / 2 = 2, both the third group.
template <class Row>
wxString CellText(const Row& row, int column) {
    switch (column) {
        case 0: return Shows(row.name);
        case 1: case 3: case 5: return Shows(row.groupName[(column - 1) / 2]);
        case 2: case 4: case 6: {
            const int id = row.groupId[(column - 2) / 2];
            return id > 0 ? wxString::Format("%d", id) : wxString();
        }
        case 7: return Shows(row.writable);
        case 8: return Shows(row.type);
        case 9: return Shows(row.flags);
        default: return wxString();
    }
}
}  // namespace

const TableSchema* Schema(size_t* count) {
    *count = WXSIZEOF(kSchema);
    return kSchema;
}

void RebuildTable(wxSQLite3Database& db, size_t index) {
    db.ExecuteUpdate(kSchema[index].drop);
    // The drop has taken effect by now, so if this statement throws outside a transaction, the
    // table stays gone along with its rows.
    db.ExecuteUpdate(kSchema[index].create);
}

wxString QuoteIdentifier(const wxString& name) {
    wxString quoted = name;
    // A table name cannot be bound as a parameter, so quoting has to keep it one identifier: a"b
    // becomes "a""b".
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

std::unique_ptr<wxSQLite3Database> OpenConnection(const wxString& path, bool create) {
    wxSQLite3Database::InitializeSQLite();
    auto db = std::make_unique<wxSQLite3Database>();
    try {
        // Without the create flag a missing file makes Open throw instead of leaving a new, empty
        // database behind.
        db->Open(path, wxEmptyString,
                 WXSQLITE_OPEN_READWRITE | (create ? WXSQLITE_OPEN_CREATE : 0));
        // SQLite keeps this switch per connection and not in the file, so each new connection has
        // to set it.
        db->EnableForeignKeySupport(true);
        // SQLite reads a file only when it needs to: ask for the schema now,
        // so a file that is no database fails here.
        db->ExecuteScalar("SELECT COUNT(*) FROM sqlite_master;");
    } catch (const wxSQLite3Exception&) {
        // Open itself may be what threw, and then there is nothing to close.
        if (db->IsOpen()) db->Close();
        throw;
    }
    return db;
}

wxString CountStatement(const wxString& table) {
    return "SELECT COUNT(*) FROM " + QuoteIdentifier(table) + ";";
}

long CountRows(wxSQLite3Database& db, const wxString& table) {
    wxSQLite3ResultSet rs = db.ExecuteQuery(CountStatement(table));
    long count = 0;
    if (rs.NextRow()) count = static_cast<long>(rs.GetInt64(0).GetValue());
    rs.Finalize();
    return count;
}

wxString GroupNameStatement(int family) {
    return wxString::Format("SELECT * FROM Group%d where Group%dId = ?;", family, family);
}

void LookUpGroupName(wxSQLite3Database& db, int family, int id, wxString& name) {
    wxSQLite3Statement st = db.PrepareStatement(GroupNameStatement(family));
    st.Bind(1, id);
    // SELECT * returns the columns in the order of the CREATE statement, id first, so index 1 is
    // the group name.
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow()) name = Text(rs, 1);
    rs.Finalize();
    st.Finalize();
}

ShowFilters ShowFiltersFromPrefs() {
    const IniPrefItem* p = g_iniPrefs.data;
    ShowFilters f;
    f.unsafe = p[IE_SHOW_TAGS_UNSAFE].dataCurrent.bVal;
    f.avoid = p[IE_SHOW_TAGS_AVOID].dataCurrent.bVal;
    f.notWritable = p[IE_SHOW_TAGS_NOT_WRITABLE].dataCurrent.bVal;
    f.unsupported = p[IE_SHOW_TAGS_UNSUPPORTED].dataCurrent.bVal;
    return f;
}

TagRow TextsOf(const TagRowBytes& row) {
    TagRow t;
    t.name = FromBytes(row.name);
    t.type = FromBytes(row.type);
    t.writable = FromBytes(row.writable);
    t.flags = FromBytes(row.flags);
    for (int g = 0; g < 3; ++g) {
        t.groupId[g] = row.groupId[g];
        t.groupName[g] = FromBytes(row.groupName[g]);
    }
    return t;
}

TagRowBytes BytesOf(const TagRow& row) {
    TagRowBytes b;
    b.name = row.name.utf8_string();
    b.type = row.type.utf8_string();
    b.writable = row.writable.utf8_string();
    b.flags = row.flags.utf8_string();
    for (int g = 0; g < 3; ++g) {
        b.groupId[g] = row.groupId[g];
        b.groupName[g] = row.groupName[g].utf8_string();
    }
    return b;
}

wxString TagCellText(const TagRow& row, int column) { return CellText(row, column); }
wxString TagCellText(const TagRowBytes& row, int column) { return CellText(row, column); }

bool ContainsLowered(const wxString& text, const char* word) {
    const int found = FindFolded(text.wx_str(), text.length(), word);
    // Only the answer -1 costs a lowered copy. wxString::Lower has to decide there, since a letter
    // outside ASCII may have an ASCII lower case, as the Kelvin sign has k.
    return found < 0 ? text.Lower().Contains(word) : found > 0;
}

bool ContainsLowered(const std::string& text, const char* word) {
    const int found = FindFolded(text.data(), text.size(), word);
    return found < 0 ? FromBytes(text).Lower().Contains(word) : found > 0;
}

bool Shown(const TagRow& row, const ShowFilters& filters) { return ShownRow(row, filters); }
bool Shown(const TagRowBytes& row, const ShowFilters& filters) { return ShownRow(row, filters); }

// The indexes below follow the SELECT list: 0 to 3 are the tag's texts, 4 to 6 the group ids, 7 to
// 9 the group names. LEFT JOIN keeps a tag whose id names no group; its group name is then NULL
// and reads as empty.
size_t QueryTagBytes(wxSQLite3Database& db, const wxString& text, const std::function<void(TagRowBytes&)>& each) {
    // One pass: the group names come with each row instead of a lookup per id.
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT t.TagName, t.TagType, t.TagWritable, t.TagFlags, t.Group0Id, t.Group1Id, "
        "t.Group2Id, g0.Group0Name, g1.Group1Name, g2.Group2Name FROM Tags t "
        "LEFT JOIN Group0 g0 ON g0.Group0Id = t.Group0Id "
        "LEFT JOIN Group1 g1 ON g1.Group1Id = t.Group1Id "
        "LEFT JOIN Group2 g2 ON g2.Group2Id = t.Group2Id "
        "WHERE t.TagName LIKE ?;");
    st.Bind(1, LikePattern(text));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    // Counts the rows handed over, whatever the callback does with them; a caller that filters
    // with Shown has to count the shown ones itself.
    size_t read = 0;
    // One object serves all rows. The callback may move its texts out, because every field is
    // filled again before the next call.
    TagRowBytes row;
    while (rs.NextRow()) {
        ++read;
        ReadBytes(rs, 0, row.name);
        ReadBytes(rs, 1, row.type);
        ReadBytes(rs, 2, row.writable);
        ReadBytes(rs, 3, row.flags);
        for (int g = 0; g < 3; ++g) {
            // A NULL id becomes 0, which CellText shows as an empty cell.
            row.groupId[g] = rs.GetInt(4 + g, 0);
            ReadBytes(rs, 7 + g, row.groupName[g]);
        }
        each(row);
    }
    rs.Finalize();
    st.Finalize();
    return read;
}

size_t QueryTags(wxSQLite3Database& db, const wxString& text, const std::function<void(const TagRow&)>& each) {
    // The converted row is a temporary that ends with the callback, so a callback that wants to
    // keep it must copy it.
    return QueryTagBytes(db, text, [&](TagRowBytes& row) { each(TextsOf(row)); });
}

size_t QueryGroupNames(wxSQLite3Database& db, int family, const wxString& text,
                       const std::function<void(const wxString&)>& each) {
    // Table and column names cannot be bound, so the family is formatted in: 1 gives Group1Name
    // and Group1. The search text is still bound.
    wxSQLite3Statement st = db.PrepareStatement(wxString::Format(
        "SELECT Group%dName FROM Group%d WHERE Group%dName LIKE ?;", family, family, family));
    st.Bind(1, LikePattern(text));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    size_t read = 0;
    while (rs.NextRow()) {
        ++read;
        each(Text(rs, 0));
    }
    rs.Finalize();
    st.Finalize();
    return read;
}

RowColour RowColourOf(const wxString& writable, const wxString& type, const wxString& flags) {
    return ColourOfTexts(writable, type, flags);
}

RowColour RowColourOf(const TagRowBytes& row) { return ColourOfTexts(row.writable, row.type, row.flags); }

std::vector<long> ParseColumnWidths(const wxString& text) {
    std::vector<long> widths;
    // Lives outside the loop so that a piece without a number repeats the last width: "80||x|120"
    // gives 80, 80, 80, 120, and "x|80" gives kKeepWidth, 80.
    long width = kKeepWidth;
    wxStringTokenizer pieces(text, "|");
    while (pieces.HasMoreTokens()) {
        const wxString piece = pieces.GetNextToken();
        // A number at the start of the piece counts, whatever follows it.
        const wxScopedCharBuffer utf8 = piece.utf8_str();
        const char* start = utf8.data();
        char* end = nullptr;
        // strtol reports overflow through errno but does not clear it on success, so it is zeroed
        // first. A number too large for a long then counts as no number.
        errno = 0;
        const long value = std::strtol(start, &end, 10);
        if (end != start && errno == 0) width = value;
        widths.push_back(width);
    }
    return widths;
}

// wxTRANSLATE only marks the titles for the message catalogue, so code that shows one has to
// translate it. Their order must match the cases of CellText.
const char* const kTagListColumns[10] = {
    wxTRANSLATE("Name"),      wxTRANSLATE("Group 0"),  wxTRANSLATE("Group0 Id"),
    wxTRANSLATE("Group 1"),   wxTRANSLATE("Group1 Id"), wxTRANSLATE("Group 2"),
    wxTRANSLATE("Group2 Id"), wxTRANSLATE("Writable"), wxTRANSLATE("Type"),
    wxTRANSLATE("Flags")};

wxString TagDefinitionText(const wxString (&cells)[10]) {
    wxString text;
    // The group ids in columns 2, 4 and 6 are left out. An empty cell still adds its bar, so the
    // later fields keep their places.
    for (int column : {0, 1, 3, 5, 7, 8, 9}) text << cells[column] << "|";
    return text;
}

int FamilyOfChoice(int selection) { return selection >= 1 && selection <= 3 ? selection - 1 : -1; }

wxString TableOfChoice(int selection) {
    // Choice 3 gives family 2 and so Group2; 0, 4 and -1 all give family -1 and so Tags.
    const int family = FamilyOfChoice(selection);
    return family < 0 ? wxString("Tags") : wxString::Format("Group%d", family);
}

void ShowDbError(const wxString& text) { wxQvMessageBox(text, "Error", wxOK | wxICON_ERROR); }

}  // namespace tagdb
