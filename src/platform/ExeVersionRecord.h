// The version record of an executable. The build adds it to the program as
// an ELF section of its own (".wxqvo_version"): a text of lines
// "<name>=<value>" after a first line "wxQVO version record 1". Names:
//   "\"                                    the fixed file information, 13 numbers
//   "\VarFileInfo\Translation"             language and code page, two numbers
//   "\StringFileInfo\<lang><cp>\<Name>"    texts such as FileVersion
//   "\LinkTime"                            link time, seconds since 1970 (UTC)
// Numbers are C-style (decimal or 0x hexadecimal), separated by blanks.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The fixed file information block, word by word as the program expects it.
struct VS_FIXEDFILEINFO {
    uint32_t dwSignature;
    uint32_t dwStrucVersion;
    uint32_t dwFileVersionMS;
    uint32_t dwFileVersionLS;
    uint32_t dwProductVersionMS;
    uint32_t dwProductVersionLS;
    uint32_t dwFileFlagsMask;
    uint32_t dwFileFlags;
    uint32_t dwFileOS;
    uint32_t dwFileType;
    uint32_t dwFileSubtype;
    uint32_t dwFileDateMS;
    uint32_t dwFileDateLS;
};

// Name of the ELF section that holds the record.
constexpr const char* kVersionSectionName = ".wxqvo_version";

// The path of the running executable (empty when unknown).
wxString OwnExecutablePath();

// Reads the bytes of section `section` of the ELF file `path`. Every offset
// is checked against the file's size; nothing beyond the file is read.
// False with *errorCode (an errno value) and *errorText set when the file
// cannot be read, is no ELF file or has no such section.
bool ReadElfSection(const wxString& path, const std::string& section, std::vector<char>* data,
                    int* errorCode, wxString* errorText);

// Looks up `name` in a record text; false when the record does not start
// with its first line or has no such name.
bool FindRecordValue(const std::vector<char>& record, const wxString& name, wxString* value);

// Parses the blank-separated numbers of a record value.
std::vector<unsigned long> RecordNumbers(const wxString& value);

}  // namespace platform
