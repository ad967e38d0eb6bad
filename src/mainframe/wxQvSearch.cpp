/*
 * Finds a text in a string and works out what the find bar shows for a list of hits, without
 * touching a window. FindAll folds both strings when case is ignored and returns ascending
 * positions. The caller keeps the list and a zero-based index, which the step functions move
 * within bounds, while the counter and tool states are computed from the index and the list sizes.
 * Apart from the fold locale, nothing is kept between calls.
 */
#include "mainframe/wxQvSearch.h"

#include <wx/wxcrt.h>

#include <locale.h>
#include <wctype.h>

namespace findbar {

namespace {
// Case folding must not depend on the process's C locale (which may stay
// "C", folding ASCII only): fold with a UTF-8 locale of our own.
locale_t FoldLocale() {
    // Created on the first call and kept for the life of the process. If newlocale fails it is
    // null, and Fold falls back to towlower with the process's own locale.
    static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return loc;
}
}  // namespace

wxString Fold(const wxString& s) {
    const locale_t loc = FoldLocale();
    wxString out;
    out.reserve(s.length());
    for (wxUniChar c : s) {
        const wint_t w = static_cast<wint_t>(c.GetValue());
        const wint_t lower = loc ? towlower_l(w, loc) : towlower(w);
        out += static_cast<wxChar>(lower);
    }
    return out;
}

std::vector<long> FindAll(const wxString& value, const wxString& text, bool matchCase) {
    std::vector<long> hits;
    if (text.empty()) return hits;
    const wxString hay = matchCase ? value : Fold(value);
    const wxString needle = matchCase ? text : Fold(text);
    size_t start = 0;
    for (;;) {
        const size_t pos = hay.find(needle, start);
        if (pos == wxString::npos) break;
        hits.push_back(static_cast<long>(pos));
        // The needle is not empty here, so the start always advances and the loop ends. Searching
        // "aa" in "aaaa" gives 0 and 2, not 1.
        start = pos + needle.length();
    }
    return hits;
}

bool StepForward(unsigned& index, size_t count) {
    // Adding on the left keeps an empty list correct; count - 1 would wrap around at zero.
    if (static_cast<size_t>(index) + 1 >= count) return false;
    ++index;
    return true;
}

bool StepBack(unsigned& index) {
    if (index < 1) return false;
    --index;
    return true;
}

wxString CounterLabel(unsigned index, size_t textHits, size_t gridHits) {
    if (textHits > 0) return wxString::Format(" %4d/%zu ", static_cast<int>(index) + 1, textHits);
    if (gridHits > 0) return wxString::Format(" %4d/%zu ", static_cast<int>(index) + 1, gridHits);
    return wxString::Format(" %4c/%c ", '-', '-');
}

ToolStates StepToolStates(bool imageOpen, unsigned index, size_t textHits, size_t gridHits) {
    const size_t i = index;
    const bool grid = imageOpen && gridHits > 0;
    ToolStates s;
    // For three text hits and no grid hits, index 0 enables next and last, index 1 all four, index
    // 2 only first and prev.
    s.next = (grid && i + 1 < gridHits) || (textHits > 0 && i + 1 < textHits);
    s.last = grid || (textHits > 0 && i + 1 < textHits);
    s.first = grid || (textHits > 0 && i >= 1);
    s.prev = grid || (textHits > 0 && i >= 1);
    return s;
}

long LineOfPosition(const wxString& value, long pos) {
    long line = 0;
    long i = 0;
    // A position past the end counts every line break. In "a\nb\nc" position 4 has two breaks
    // before it, so the line is 2.
    for (wxString::const_iterator it = value.begin(); it != value.end() && i < pos; ++it, ++i)
        if (*it == '\n') ++line;
    return line;
}

}  // namespace findbar
