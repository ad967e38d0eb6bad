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

wxString ErrorText(int line, const char* operation, int code, const wxString& message) {
    return wxString::Format(
        "%s \nline: %d -  %s\nXML Load Task ****\nwxSQLite3Database Error \nError code %04x\n%s",
        __FILE__, line, operation, code, message);
}

// One insert of the open batch, kept until the batch is committed so that
// the batch can be stored again when its commit fails.
struct Op {
    int family = 0;                   // 0..2: find-or-insert of a group of that family; 3: a tag
    const std::string* name = nullptr;  // the group's name, or the tag's
    const ParsedTag* tag = nullptr;     // the tag (family 3)
    const std::string* groups[3] = {nullptr, nullptr, nullptr};  // the tag's group names
    int ordinal = 0;                  // tags reached when it was made, the tag itself included
    long line = 0;                    // where it is in the file
};

// The inserts of one run on the worker's connection, in batches (one
// transaction each). An insert or a commit that fails rolls the batch
// back; the batch is then stored again in ever smaller transactions, so
// that every row before the failing one is kept and the failing one is
// known. The strings an Op points to outlive the Inserter.
class Inserter {
public:
    explicit Inserter(wxSQLite3Database& db) : m_db(db) {}
    ~Inserter() {
        RollBack();
        for (auto& st : {&m_tag, &m_find[0], &m_find[1], &m_find[2], &m_add[0], &m_add[1], &m_add[2]})
            if (st->IsOk()) st->Finalize();
    }

    // Opens a batch. Throws.
    void Begin() {
        m_db.Begin();
        m_begun = Clock::now();
        m_idsAtBegin[0] = m_ids[0], m_idsAtBegin[1] = m_ids[1], m_idsAtBegin[2] = m_ids[2];
    }

    // Stores `op` in the open batch (committing it after about a second).
    // False when it, or a row of the batch before it, could not be stored:
    // then no batch is open, every row before that one is stored, and
    // Failure() tells which one failed and why.
    bool Run(const Op& op) {
        m_pending.push_back(op);
        try {
            Execute(op);
            if (std::chrono::duration<double, std::milli>(Clock::now() - m_begun).count() >= kCommitEveryMs) {
                CommitBatch();
                Begin();
            }
            return true;
        } catch (const wxSQLite3Exception& e) {
            if (!StoreAgain(e, op)) return false;
        }
        try {
            Begin();  // everything was stored after all: go on
            return true;
        } catch (const wxSQLite3Exception& e) {
            m_failed = op;
            m_code = e.GetErrorCode();
            m_message = e.GetMessage();
            return false;
        }
    }
    // The id that Run gave group `name` of `family` (0 when none).
    int IdOf(int family, const std::string& name) const {
        auto found = m_ids[family].find(name);
        return found == m_ids[family].end() ? 0 : found->second;
    }

    // Commits the open batch; false as for Run.
    bool Commit() {
        try {
            CommitBatch();
            return true;
        } catch (const wxSQLite3Exception& e) {
            return StoreAgain(e, m_pending.empty() ? Op() : m_pending.back());
        }
    }

    // The insert that failed, its error code and message.
    const Op& Failure() const { return m_failed; }
    int Code() const { return m_code; }
    const wxString& Message() const { return m_message; }

private:
    using Clock = std::chrono::steady_clock;
    using Ids = std::map<std::string, int>;

    void CommitBatch() {
        if (!m_db.GetAutoCommit()) m_db.Commit();
        m_pending.clear();
    }

    // Ends an open transaction without its changes, and forgets the group
    // ids it made.
    void RollBack() {
        if (!m_db.GetAutoCommit()) {
            try {
                m_db.Rollback();
            } catch (const wxSQLite3Exception&) {
                // A failed commit may have ended the transaction already.
            }
        }
    }

    // The pending batch failed with `first`: it is rolled back and stored
    // again. True when all of it could be stored after all; `current` is
    // named as the failing one when there was nothing left to store.
    bool StoreAgain(const wxSQLite3Exception& first, const Op& current) {
        RollBack();
        for (int f = 0; f < 3; ++f) m_ids[f] = m_idsAtBegin[f];
        std::vector<Op> batch;
        batch.swap(m_pending);
        m_code = first.GetErrorCode();
        m_message = first.GetMessage();
        m_failed = current;
        if (batch.empty()) return false;
        return StoreRange(batch, 0, batch.size());
    }

    // Stores ops [from, to) in one transaction; when that fails, the first
    // half and then the second in transactions of their own, down to the
    // single op that cannot be stored (kept in m_failed). Most halves
    // succeed, so a failing batch of n rows costs about 2 log2(n) commits.
    bool StoreRange(const std::vector<Op>& ops, size_t from, size_t to) {
        if (from == to) return true;
        Ids before[3] = {m_ids[0], m_ids[1], m_ids[2]};
        try {
            m_db.Begin();
            for (size_t i = from; i < to; ++i) Execute(ops[i]);
            m_db.Commit();
            return true;
        } catch (const wxSQLite3Exception& e) {
            RollBack();
            for (int f = 0; f < 3; ++f) m_ids[f].swap(before[f]);
            if (to - from == 1) {
                m_failed = ops[from];
                m_code = e.GetErrorCode();
                m_message = e.GetMessage();
                return false;
            }
        }
        const size_t mid = from + (to - from) / 2;
        return StoreRange(ops, from, mid) && StoreRange(ops, mid, to);
    }

    void Execute(const Op& op) {
        if (op.family < 3) {
            Group(op.family, *op.name);
            return;
        }
        int groups[3];
        for (int g = 0; g < 3; ++g) groups[g] = Group(g, *op.groups[g]);
        Tag(*op.tag, groups);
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
    }

    wxSQLite3Database& m_db;
    wxSQLite3Statement m_tag, m_find[3], m_add[3];
    Ids m_ids[3], m_idsAtBegin[3];
    std::vector<Op> m_pending;
    Clock::time_point m_begun;
    Op m_failed;
    int m_code = 0;
    wxString m_message;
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
            out.message = ErrorText(__LINE__, "MyXmlWorkerThread::TaskInsertVersion", e.GetErrorCode(), e.GetMessage());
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
    // The first insert that fails ends the import; the rows before it stay.
    auto failed = [&] {
        const Op& op = insert.Failure();
        const wxString what = op.name ? Utf8(*op.name) : wxString();
        out.end = End::DbError;
        out.tags = op.ordinal;
        out.line = op.line;
        out.message = op.family == 3
                          ? ErrorText(__LINE__, "MyXmlWorkerThread::TaskAddTagInfo", insert.Code(), insert.Message()) +
                                "\nFor tag: " + what
                          : ErrorText(__LINE__, kGroupOperation[op.family], insert.Code(), insert.Message()) +
                                wxString::Format("\n  Group%d: ", op.family) + what;
        return out;
    };
    auto stopHere = [&](Stop s) { return insert.Commit() ? stopped(s) : failed(); };
    try {
        insert.Begin();
    } catch (const wxSQLite3Exception& e) {
        out.end = End::DbError;
        out.message = ErrorText(__LINE__, "MyXmlWorkerThread::TaskAddTagInfo", e.GetErrorCode(), e.GetMessage());
        return out;
    }
    for (const RootChild& child : parsed.children) {
        if (Stop s = observer.CheckStop(); s != Stop::None) return stopHere(s);
        observer.OnElement(child.line, lines);
        if (!child.table) continue;
        for (int g = 0; g < 3; ++g) {
            Op op;
            op.family = g;
            op.name = &child.group[g];
            op.ordinal = out.tags;
            op.line = child.line;
            if (!insert.Run(op)) return failed();
        }
        for (size_t i = child.firstTag; i < child.firstTag + child.tagCount; ++i) {
            if (Stop s = observer.CheckStop(); s != Stop::None) return stopHere(s);
            const ParsedTag& tag = parsed.tags[i];
            observer.OnTagStart(++out.tags);
            Op op;
            op.family = 3;
            op.name = &tag.name;
            op.tag = &tag;
            op.ordinal = out.tags;
            op.line = tag.line;
            for (int g = 0; g < 3; ++g) {
                op.groups[g] = tag.group[g].empty() ? &child.group[g] : &tag.group[g];
                if (tag.group[g].empty()) continue;
                Op group = op;
                group.family = g;
                group.name = &tag.group[g];
                if (!insert.Run(group)) return failed();
            }
            if (!insert.Run(op)) return failed();
            observer.OnTagDone(tag.line, lines);
        }
    }
    if (!insert.Commit()) return failed();
    out.end = End::Done;
    return out;
}

}  // namespace tagxml
