// The text a report list draws in a cell too narrow for it. The toolkit's
// list cuts such a text one character at a time, measuring each character
// it removes: a text layout per character, at every drawing (the file
// list's date column is narrower than its dates by default). Worked out here
// with one measure per text and the widths of single characters, which the
// caller can keep; the list then draws the result, which fits, as it stands.
#pragma once

#include <wx/string.h>

#include <functional>

namespace listcell {

// The text the list draws in a cell `width` pixels wide: `text` itself when
// it fits; else the longest head of it (at least one character) that leaves
// room for "...", followed by as much of "..." as fits, as the list cuts it
// (the removed characters' widths taken off the whole text's); `text` again
// when that cut, measured as one text, would not fit. `measure` gives the
// width of a text in the cell's font.
wxString CutToWidth(const wxString& text, int width, const std::function<int(const wxString&)>& measure);

}  // namespace listcell
