// The "Recent images" list: up to nine full paths, the most recent first,
// kept by the toolkit's file history and stored in the root group of the
// preferences file under the keys "file1" to "file9".
#pragma once

#include <wx/string.h>

#include <cstddef>

class wxConfigBase;
class wxFileHistory;

namespace recentimages {

// Most entries the list holds.
constexpr int kMaxEntries = 9;

// Reads the list from the root group of `config` ("file1" upward until a key
// is missing or empty, at most nine), then drops the entries whose files no
// longer exist; the others keep their order. The config's path is kept.
void Load(wxFileHistory& history, wxConfigBase& config);

// Removes every entry whose file does not exist, keeping the others' order.
void DropMissing(wxFileHistory& history);

// Writes all nine keys into the root group of `config`; keys beyond the
// list's length get an empty value. The config's path is kept.
void Save(const wxFileHistory& history, wxConfigBase& config);

// What choosing entry `index` of the menu came to.
enum class Choice {
    None,     // no such entry, or an empty one: nothing to do
    Open,     // the file exists: open it (which puts it back at the top)
    Missing,  // the file is gone: tell the user
};

// Takes entry `index` out of the list (in every case but None) and says
// what to do with it; *path receives the entry.
Choice Take(wxFileHistory& history, size_t index, wxString* path);

// The message shown when a chosen entry's file is gone.
wxString MissingFileText(const wxString& path);

}  // namespace recentimages
