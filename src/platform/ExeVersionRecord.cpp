/*
 * Finds the running program's path, pulls a named section out of an ELF file and reads values from
 * the text record in it. The steps chain: the path goes to ReadElfSection, its bytes to
 * FindRecordValue, and a numeric value from there to RecordNumbers. They share no state, so each
 * can be used alone on another file or record. The ELF reader takes all its bytes through
 * BoundedFile, which checks each range against the file size.
 */
#include "platform/ExeVersionRecord.h"

#include <wx/tokenzr.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kRecordFirstLine = "wxQVO version record 1";

// A file read by offset, refusing every range that is not inside the file.
class BoundedFile {
public:
    explicit BoundedFile(const wxString& path) {
        m_fd = ::open(path.utf8_str().data(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) { m_err = errno; return; }
        struct stat st;
        if (::fstat(m_fd, &st) != 0) { m_err = errno; return; }
        m_size = static_cast<uint64_t>(st.st_size);
    }
    ~BoundedFile() { if (m_fd >= 0) ::close(m_fd); }
    int Error() const { return m_err; }
    bool Ok() const { return m_fd >= 0 && m_err == 0; }
    // Reads exactly len bytes at off; false when the range leaves the file.
    bool Read(uint64_t off, uint64_t len, void* out) const {
        // Subtracting avoids the overflow that off + len could have. In a file of 12 bytes, offset
        // 10 with length 5 is refused because 5 exceeds the 2 that are left.
        if (off > m_size || len > m_size - off) return false;
        char* p = static_cast<char*>(out);
        while (len > 0) {
            ssize_t n = ::pread(m_fd, p, len, static_cast<off_t>(off));
            // pread may deliver less than asked, hence the loop. An error or an early end fails
            // the whole read, and out may then be partly filled.
            if (n <= 0) return false;
            p += n; off += static_cast<uint64_t>(n); len -= static_cast<uint64_t>(n);
        }
        return true;
    }
private:
    int m_fd = -1;
    int m_err = 0;
    uint64_t m_size = 0;
};

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Bytes are combined one by one, so neither the alignment of p nor the host's byte order matters.
// Widening before the shift keeps the top byte out of the sign bit.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t Le64(const unsigned char* p) {
    return static_cast<uint64_t>(Le32(p)) | (static_cast<uint64_t>(Le32(p + 4)) << 32);
}

}  // namespace

wxString OwnExecutablePath() {
    char buf[4096];
    // readlink adds no terminating zero, so one byte is kept free for it. A longer path would be
    // cut at 4095 bytes.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return wxString();
    buf[n] = '\0';
    return wxString::FromUTF8(buf);
}

bool ReadElfSection(const wxString& path, const std::string& section, std::vector<char>* data,
                    int* errorCode, wxString* errorText) {
    auto fail = [&](int code, const wxString& text) {
        if (errorCode) *errorCode = code;
        if (errorText) *errorText = text;
        return false;
    };
    BoundedFile f(path);
    if (!f.Ok()) return fail(f.Error(), wxString::FromUTF8(std::strerror(f.Error())));

    unsigned char eh[64];
    // The first 16 bytes tell the class and byte order, which must be known before the size of the
    // full header is.
    if (!f.Read(0, 16, eh) || std::memcmp(eh, "\x7f" "ELF", 4) != 0)
        return fail(ENOEXEC, "The file is not an ELF executable.");
    const bool is64 = eh[4] == 2;
    // Class 1 is 32-bit and 2 is 64-bit; data encoding 1 is little-endian, the only order the Le
    // helpers read.
    if ((eh[4] != 1 && eh[4] != 2) || eh[5] != 1)
        return fail(ENOEXEC, "The executable's format is not supported.");
    if (!f.Read(0, is64 ? 64 : 52, eh)) return fail(ENOEXEC, "The ELF header is truncated.");

    const uint64_t shoff = is64 ? Le64(eh + 0x28) : Le32(eh + 0x20);
    const uint16_t shentsize = Le16(eh + (is64 ? 0x3A : 0x2E));
    const uint16_t shnum = Le16(eh + (is64 ? 0x3C : 0x30));
    const uint16_t shstrndx = Le16(eh + (is64 ? 0x3E : 0x32));
    // The smallest entry that holds the fields read below. A larger shentsize is accepted and used
    // as the stride between entries, while only minEnt bytes of each are read.
    const uint16_t minEnt = is64 ? 64 : 40;
    if (shoff == 0 || shnum == 0 || shentsize < minEnt || shstrndx >= shnum)
        return fail(ENODATA, "The executable has no version record.");

    struct Sect { uint32_t name; uint32_t type; uint64_t off; uint64_t size; };
    auto readSect = [&](uint16_t i, Sect* s) {
        unsigned char sh[64];
        if (!f.Read(shoff + static_cast<uint64_t>(i) * shentsize, minEnt, sh)) return false;
        s->name = Le32(sh);
        s->type = Le32(sh + 4);
        s->off = is64 ? Le64(sh + 0x18) : Le32(sh + 0x10);
        s->size = is64 ? Le64(sh + 0x20) : Le32(sh + 0x14);
        return true;
    };
    // This section holds the names of all the others, so it has to be read before the search.
    Sect strs;
    if (!readSect(shstrndx, &strs)) return fail(ENOEXEC, "The section table is truncated.");
    for (uint16_t i = 0; i < shnum; ++i) {
        Sect s;
        if (!readSect(i, &s)) return fail(ENOEXEC, "The section table is truncated.");
        if (s.name >= strs.size) continue;
        const uint64_t room = strs.size - s.name;
        // The terminating zero is part of the comparison. For ".wxqvo_version" 15 bytes are read,
        // so a section whose name merely begins that way does not match.
        const uint64_t want = section.size() + 1;
        if (room < want) continue;
        std::string name(want, '\0');
        if (!f.Read(strs.off + s.name, want, name.data())) continue;
        if (name.compare(0, section.size(), section) != 0 || name[section.size()] != '\0') continue;
        // Anything above 1 MiB is refused before memory is set aside for it.
        if (s.type == 8 /* no bits in the file */ || s.size == 0 || s.size > (1u << 20))
            return fail(ENODATA, "The version record is empty.");
        data->assign(static_cast<size_t>(s.size), '\0');
        if (!f.Read(s.off, s.size, data->data())) {
            data->clear();
            return fail(ENOEXEC, "The version record lies outside the file.");
        }
        return true;
    }
    return fail(ENODATA, "The executable has no version record.");
}

bool FindRecordValue(const std::vector<char>& record, const wxString& name, wxString* value) {
    const wxString text = wxString::FromUTF8(record.data(), record.size());
    // wxTOKEN_STRTOK skips empty lines, including any ahead of the first line.
    wxStringTokenizer lines(text, "\n", wxTOKEN_STRTOK);
    if (!lines.HasMoreTokens() || lines.GetNextToken().Trim() != kRecordFirstLine) return false;
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        if (line.EndsWith("\r")) line.RemoveLast();
        // The split is at the first "=", so a value may contain more of them. When a name occurs
        // twice, the first one wins.
        const int eq = line.Find('=');
        if (eq == wxNOT_FOUND) continue;
        if (line.Left(eq) == name) {
            if (value) *value = line.Mid(eq + 1);
            return true;
        }
    }
    return false;
}

std::vector<unsigned long> RecordNumbers(const wxString& value) {
    std::vector<unsigned long> out;
    wxStringTokenizer tk(value, " \t", wxTOKEN_STRTOK);
    while (tk.HasMoreTokens()) {
        const std::string t = tk.GetNextToken().utf8_string();
        char* end = nullptr;
        // strtoul sets errno on overflow but never clears it, so an old error would otherwise look
        // like a new one.
        errno = 0;
        unsigned long v = std::strtoul(t.c_str(), &end, 0);
        // Parsing stops at the first bad token and keeps what came before: "1 0x10 x 5" gives 1
        // and 16. Callers should check the count.
        if (errno != 0 || end == t.c_str() || *end != '\0') break;
        out.push_back(v);
    }
    return out;
}

}  // namespace platform
