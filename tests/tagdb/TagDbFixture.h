// A small hand-written tag database for the tag-database tests: the five
// tables made by the program's own schema, three groups per family and a
// handful of tags with the flags and types as ExifTool writes them.
#pragma once

#include "tagdb/TagDb.h"

#include <wx/filefn.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <memory>

namespace tagfixture {

// The tags of the fixture: name, type, writable, flags, group ids.
struct FixtureTag {
    const char* name;
    const char* type;
    const char* writable;
    const char* flags;
    int g0, g1, g2;
};

inline const FixtureTag kTags[] = {
    {"ExifVersion", "undef", "true", "Mandatory", 1, 1, 1},
    {"EXIFImageWidth", "int16u", "true", "", 1, 1, 1},
    {"exifhidden", "string", "false", "", 1, 1, 1},
    {"GPSLatitude", "rational64u", "true", "", 1, 2, 2},
    {"MakerNoteOdd", "?", "true", "", 2, 3, 1},
    {"OldThing", "string", "true", "Avoid", 2, 3, 1},
    {"BadThing", "string", "true", "Protected,Unsafe", 2, 3, 1},
    {"Both", "?", "false", "Avoid,Unsafe", 2, 3, 1},
    {"It's", "string", "true", "", 1, 1, 1},
    {"100%Sure", "string", "true", "", 1, 1, 1},
    {"Under_Score", "string", "true", "", 1, 1, 1},
    {"Gr\xC3\xB6\xC3\x9F" "e", "string", "true", "", 3, 1, 3},  // UTF-8, read with FromUTF8
};
inline const char* const kGroups[3][3] = {
    {"EXIF", "MakerNotes", "XMP"}, {"IFD0", "GPS", "Canon"}, {"Image", "Location", "Camera"}};

// Creates the fixture at `path` (removed first); the open connection.
inline std::unique_ptr<wxSQLite3Database> MakeFixture(const wxString& path) {
    if (wxFileExists(path)) wxRemoveFile(path);
    auto db = tagdb::OpenConnection(path, true);
    size_t n = 0;
    tagdb::Schema(&n);
    for (size_t i = 0; i < n; ++i) tagdb::RebuildTable(*db, i);
    for (int f = 0; f < 3; ++f)
        for (const char* g : kGroups[f]) {
            wxSQLite3Statement st =
                db->PrepareStatement(wxString::Format("INSERT INTO Group%d (Group%dName) VALUES (?);", f, f));
            st.Bind(1, wxString(g));
            st.ExecuteUpdate();
        }
    for (const FixtureTag& t : kTags) {
        wxSQLite3Statement st = db->PrepareStatement(
            "INSERT INTO Tags (TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, Group2Id) "
            "VALUES (?, ?, ?, ?, ?, ?, ?);");
        st.Bind(1, wxString::FromUTF8(t.name));
        st.Bind(2, wxString(t.type));
        st.Bind(3, wxString(t.writable));
        st.Bind(4, wxString(t.flags));
        st.Bind(5, t.g0);
        st.Bind(6, t.g1);
        st.Bind(7, t.g2);
        st.ExecuteUpdate();
    }
    db->ExecuteUpdate("INSERT INTO Version (Version, XmlFile) VALUES ('ExifTool 12.57', 'x.xml');");
    return db;
}

}  // namespace tagfixture
