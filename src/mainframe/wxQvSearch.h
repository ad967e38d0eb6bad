// The find bar's plain logic: finding every occurrence of a text in a pane's
// value, stepping through a list of hits, the hit counter and the enabled
// states of the four stepping tools. The MyFrame handlers are thin over it.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

namespace findbar {

// Folds `s` to lower case one character at a time, so that a position in
// the folded text is the same position in `s`.
wxString Fold(const wxString& s);

// Positions of the occurrences of `text` in `value`, ascending; a search
// goes on right after the end of each hit, so hits never overlap but one
// directly behind another is found. Case is folded unless `matchCase`.
// An empty `text` finds nothing.
std::vector<long> FindAll(const wxString& value, const wxString& text, bool matchCase);

// Moves `index` to the next hit of a list of `count`; false (and `index`
// unchanged) when it is on the last hit already.
bool StepForward(unsigned& index, size_t count);

// Moves `index` to the previous hit; false when it is on the first.
bool StepBack(unsigned& index);

// The counter text: " %4d/%zd " with the current hit (from 1) and the size
// of the list in use (text hits first, then grid hits), or " %4c/%c " with
// dashes when both lists are empty.
wxString CounterLabel(unsigned index, size_t textHits, size_t gridHits);

// Enabled states of the stepping tools.
struct ToolStates {
    bool first = false;  // tool 1063
    bool prev = false;   // tool 1018
    bool next = false;   // tool 1069
    bool last = false;   // tool 1064
};

// The rules of the stepping tools: grid hits count only while an image is
// open, text hits always.
ToolStates StepToolStates(bool imageOpen, unsigned index, size_t textHits, size_t gridHits);

// Line (from 0) of text position `pos` in `value` (lines end in LF).
long LineOfPosition(const wxString& value, long pos);

}  // namespace findbar
