// Multi-line text controls that stay quick with a line of many thousand
// characters without a blank (a long tag value, a long ExifTool answer).
// The toolkit's word wrapping lays out such a run in time that grows with
// the square of its length, so a line holding one is wrapped at characters
// instead: it looks the same (a run wider than the control is broken at
// characters anyway) and its text stays whole.
#pragma once

#include <cstddef>
#include <vector>

class wxTextCtrl;

namespace platform {

// A blank-free run longer than this makes its line wrap at characters.
constexpr long kLongRunLimit = 500;

// Character offsets into the UTF-8 text `utf8` (`bytes` long), one for each
// of its lines (ended by LF, CR or U+2029) that holds a run of more than
// `limit` characters without a blank (space, tab or U+2028): the offset of
// the character at which the run passes the limit. `carry` is the length of
// the blank-free run just before the text on its first line.
std::vector<long> LongRunLineOffsets(const char* utf8, std::size_t bytes, long carry,
                                     long limit = kLongRunLimit);

// From now on every line inserted into the multi-line control `ctrl` (by
// AppendText, WriteText or SetValue) that holds a long run, as above, wraps
// at characters while its other lines keep word wrapping. Does nothing for
// a single-line control or when the toolkit's functions are missing.
void WrapLongRunsAtCharacters(wxTextCtrl* ctrl);

}  // namespace platform
