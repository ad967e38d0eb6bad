#include "tagdb/TagXmlImport.h"

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wxsqlite3.h>

#include <expat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tagxml {

namespace {

const char* const kDefaultGroup[3] = {"tagG0default", "tagG1default", "tagG2default"};
// The operation a failed group insert names in its box.
const char* const kGroupOperation[3] = {"MyXmlWorkerThread::TaskInsertGroup0",
                                        "MyXmlWorkerThread::TaskInsertGroup1",
                                        "MyXmlWorkerThread::TaskInsertGroup2"};
// A transaction is committed about once a second (and on every way out):
// a whole list costs a disk sync or two, not one per row.
const double kCommitEveryMs = 1000;
// Bytes parsed between two stop checks.
const size_t kParseChunk = 256 * 1024;

struct ParsedTag {
    long line = 0;
    std::string name = "unknownTagName", type = "unknownTagType", writable = "unknownWritable", flags;
    std::string group[3];  // the tag's own g0/g1/g2, empty when it has none
};

struct RootChild {
    long line = 0;
    bool table = false;
    std::string group[3];
    size_t firstTag = 0, tagCount = 0;
};

struct Parsed {
    XML_Parser parser = nullptr;
    int depth = 0;
    std::string root;
    std::vector<RootChild> children;
    std::vector<ParsedTag> tags;
};

const char* Attr(const XML_Char** attrs, const char* name) {
    for (int i = 0; attrs[i]; i += 2)
        if (std::strcmp(attrs[i], name) == 0) return attrs[i + 1];
    return nullptr;
}

void XMLCALL StartElement(void* data, const XML_Char* name, const XML_Char** attrs) {
    Parsed& p = *static_cast<Parsed*>(data);
    const long line = static_cast<long>(XML_GetCurrentLineNumber(p.parser));
    if (p.depth == 0) {
        p.root = name;
    } else if (p.depth == 1) {
        RootChild c;
        c.line = line;
        c.table = std::strcmp(name, "table") == 0;
        if (c.table)
            for (int g = 0; g < 3; ++g) {
                const char key[3] = {'g', char('0' + g), 0};
                const char* v = Attr(attrs, key);
                c.group[g] = v ? v : kDefaultGroup[g];
            }
        c.firstTag = p.tags.size();
        p.children.push_back(c);
    } else if (p.depth == 2 && p.children.back().table && std::strcmp(name, "tag") == 0) {
        // Only tag elements are tags: a table's descriptions are not.
        ParsedTag t;
        t.line = line;
        if (const char* v = Attr(attrs, "name")) t.name = v;
        if (const char* v = Attr(attrs, "type")) t.type = v;
        if (const char* v = Attr(attrs, "writable")) t.writable = v;
        if (const char* v = Attr(attrs, "flags")) t.flags = v;
        for (int g = 0; g < 3; ++g) {
            const char key[3] = {'g', char('0' + g), 0};
            if (const char* v = Attr(attrs, key)) t.group[g] = v;
        }
        p.tags.push_back(std::move(t));
        ++p.children.back().tagCount;
    }
    ++p.depth;
}

void XMLCALL EndElement(void* data, const XML_Char*) { --static_cast<Parsed*>(data)->depth; }

// Parses the whole document; false when it is not well-formed. `stop` is
// set (and the parse abandoned) when a stop check between pieces says so.
bool ParseDocument(const std::string& text, Parsed& parsed, ImportObserver& observer, Stop& stop) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) return false;
    parsed.parser = parser;
    XML_SetUserData(parser, &parsed);
    XML_SetElementHandler(parser, StartElement, EndElement);
    bool ok = true;
    size_t at = 0;
    do {
        stop = observer.CheckStop();
        if (stop != Stop::None) break;
        const size_t n = std::min(kParseChunk, text.size() - at);
        const bool last = at + n == text.size();
        if (XML_Parse(parser, text.data() + at, int(n), last) == XML_STATUS_ERROR) ok = false;
        at += n;
        if (last) break;
    } while (ok);
    XML_ParserFree(parser);
    parsed.parser = nullptr;
    return ok && !parsed.root.empty();
}

wxString Utf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

wxString ErrorText(int line, const char* operation, const wxSQLite3Exception& e) {
    return wxString::Format(
        "%s \nline: %d -  %s\nXML Load Task ****\nwxSQLite3Database Error \nError code %04x\n%s",
        __FILE__, line, operation, e.GetErrorCode(), e.GetMessage());
}

// The inserts of one run on the worker's connection.
class Inserter {
public:
    explicit Inserter(wxSQLite3Database& db) : m_db(db) {}
    ~Inserter() {
        for (auto& st : {&m_tag, &m_find[0], &m_find[1], &m_find[2], &m_add[0], &m_add[1], &m_add[2]})
            if (st->IsOk()) st->Finalize();
    }

    void Begin() {
        m_db.Begin();
        m_begun = Clock::now();
    }
    // Commits what is pending; called on every way out.
    void Commit() {
        if (!m_db.GetAutoCommit()) m_db.Commit();
    }
    void CountRow() {
        if (std::chrono::duration<double, std::milli>(Clock::now() - m_begun).count() >= kCommitEveryMs) {
            Commit();
            Begin();
        }
    }

    // The id of `name` in group table `family`, inserting it when new.
    int Group(int family, const std::string& name) {
        auto found = m_ids[family].find(name);
        if (found != m_ids[family].end()) return found->second;
        if (!m_find[family].IsOk()) {
            m_find[family] = m_db.PrepareStatement(wxString::Format(
                "SELECT Group%dId FROM Group%d WHERE Group%dName = ?;", family, family, family));
            m_add[family] = m_db.PrepareStatement(
                wxString::Format("INSERT INTO Group%d (Group%dName) VALUES (?);", family, family));
        }
        wxSQLite3Statement& find = m_find[family];
        find.Reset();
        find.Bind(1, name.c_str());
        wxSQLite3ResultSet rs = find.ExecuteQuery();
        int id = 0;
        if (rs.NextRow()) {
            id = rs.GetInt(0);
        } else {
            wxSQLite3Statement& add = m_add[family];
            add.Reset();
            add.Bind(1, name.c_str());
            add.ExecuteUpdate();
            id = static_cast<int>(m_db.GetLastRowId().GetValue());
            CountRow();
        }
        m_ids[family][name] = id;
        return id;
    }

    void Tag(const ParsedTag& t, const int (&groups)[3]) {
        if (!m_tag.IsOk())
            m_tag = m_db.PrepareStatement(
                "INSERT INTO Tags (TagName, TagType, TagWritable, TagFlags, Group0Id, Group1Id, "
                "Group2Id) VALUES (?, ?, ?, ?, ?, ?, ?);");
        m_tag.Reset();
        m_tag.Bind(1, t.name.c_str());
        m_tag.Bind(2, t.type.c_str());
        m_tag.Bind(3, t.writable.c_str());
        m_tag.Bind(4, t.flags.c_str());
        for (int g = 0; g < 3; ++g) m_tag.Bind(5 + g, groups[g]);
        m_tag.ExecuteUpdate();
        CountRow();
    }

private:
    wxSQLite3Database& m_db;
    wxSQLite3Statement m_tag, m_find[3], m_add[3];
    std::map<std::string, int> m_ids[3];
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_begun;
};

bool ReadWhole(const wxString& path, std::string& text) {
    wxFFile f;
    {
        wxLogNull quiet;  // the caller reports a file that cannot be read
        if (!f.Open(path, "rb")) return false;
    }
    char buf[65536];
    size_t n;
    while ((n = f.Read(buf, sizeof buf)) > 0) text.append(buf, n);
    return !f.Error();
}

}  // namespace

wxString VersionOfComment(const wxString& line) {
    wxString rest = line.Mid(line.Find("ExifTool") == wxNOT_FOUND ? line.length() : size_t(line.Find("ExifTool")));
    const int end = rest.Find(" -->");
    return end == wxNOT_FOUND ? rest : rest.Left(size_t(end));
}

wxString PercentText(long line, long lines) {
    const float percent = lines > 0 ? float(line) * 100.0f / float(lines) : 0.0f;
    return wxString::Format("Done: % 2.1f %%", percent);
}

Outcome Import(wxSQLite3Database& db, const wxString& xmlPath, ImportObserver& observer) {
    Outcome out;
    auto stopped = [&](Stop s) {
        out.end = End::Stopped;
        out.stop = s;
        return out;
    };

    // The text pass: the line count and the version comment.
    std::string text;
    const bool readable = ReadWhole(xmlPath, text);
    long lines = 0;
    if (readable) {
        for (char c : text)
            if (c == '\n') ++lines;
        if (!text.empty() && text.back() != '\n') ++lines;
    }
    observer.OnLineCount(lines);
    if (!readable) {
        out.end = End::NoText;
        out.message = _("Could not open:\n") + xmlPath + _("\n to get Exiftool version");
        return out;
    }
    observer.OnTextRead();
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark
    while (at < text.size()) {
        if (Stop s = observer.CheckStop(); s != Stop::None) return stopped(s);
        size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        const std::string line = text.substr(at, eol - at);
        at = eol + 1;
        if (line.compare(0, 33, "<!-- Generated by Image::ExifTool") != 0) continue;
        wxString version = VersionOfComment(wxString::FromUTF8(line.data(), line.size()));
        if (!version.empty() && version.Last() == '\r') version.RemoveLast();
        try {
            wxSQLite3Statement st = db.PrepareStatement("INSERT INTO Version (Version, XmlFile) VALUES (?, ?);");
            st.Bind(1, version);
            st.Bind(2, xmlPath);
            st.ExecuteUpdate();
            st.Finalize();
        } catch (const wxSQLite3Exception& e) {
            out.end = End::DbError;
            out.message = ErrorText(__LINE__, "MyXmlWorkerThread::TaskInsertVersion", e);
            return out;
        }
        observer.OnVersion(version);
        break;
    }

    // The document pass: parsed whole first, so a broken file stores no tags.
    Parsed parsed;
    Stop stop = Stop::None;
    const bool wellFormed = ParseDocument(text, parsed, observer, stop);
    if (stop != Stop::None) return stopped(stop);
    std::string().swap(text);
    if (!wellFormed) {
        out.end = End::NoDocument;
        out.message = _("Could not open: ") + xmlPath;
        return out;
    }
    if (parsed.root != "taginfo") {
        out.end = End::NotTagInfo;
        return out;
    }

    Inserter insert(db);
    // What is being stored, for the error text (made only when needed).
    int family = 0;                     // 0..2: a group of that family; 3: a tag
    const std::string* stored = nullptr;
    try {
        insert.Begin();
        for (const RootChild& child : parsed.children) {
            if (Stop s = observer.CheckStop(); s != Stop::None) {
                insert.Commit();
                return stopped(s);
            }
            observer.OnElement(child.line, lines);
            if (!child.table) continue;
            int tableGroups[3] = {0, 0, 0};
            for (int g = 0; g < 3; ++g) {
                family = g;
                stored = &child.group[g];
                tableGroups[g] = insert.Group(g, child.group[g]);
            }
            for (size_t i = child.firstTag; i < child.firstTag + child.tagCount; ++i) {
                if (Stop s = observer.CheckStop(); s != Stop::None) {
                    insert.Commit();
                    return stopped(s);
                }
                const ParsedTag& tag = parsed.tags[i];
                observer.OnTagStart(++out.tags);
                int groups[3] = {tableGroups[0], tableGroups[1], tableGroups[2]};
                for (int g = 0; g < 3; ++g) {
                    if (tag.group[g].empty()) continue;
                    family = g;
                    stored = &tag.group[g];
                    groups[g] = insert.Group(g, tag.group[g]);
                }
                family = 3;
                stored = &tag.name;
                insert.Tag(tag, groups);
                observer.OnTagDone(tag.line, lines);
            }
        }
        insert.Commit();
    } catch (const wxSQLite3Exception& e) {
        out.end = End::DbError;
        const wxString what = stored ? Utf8(*stored) : wxString();
        out.message = family == 3 ? ErrorText(__LINE__, "MyXmlWorkerThread::TaskAddTagInfo", e) + "\nFor tag: " + what
                                  : ErrorText(__LINE__, kGroupOperation[family], e) +
                                        wxString::Format("\n  Group%d: ", family) + what;
        try {
            insert.Commit();  // keep every row stored before the failing one
        } catch (const wxSQLite3Exception&) {
            if (!db.GetAutoCommit()) db.Rollback();
        }
        return out;
    }
    out.end = End::Done;
    return out;
}

}  // namespace tagxml
