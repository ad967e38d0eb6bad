/*
 * Watches a text control's GTK buffer and tags lines with a very long blank-free run, so that they
 * wrap at characters. WrapLongRunsAtCharacters creates the tag and connects OnInsertText, which
 * GTK then calls after each insertion. The handler measures the run already standing before the
 * new text, lets LongRunLineOffsets scan the text itself, and tags the lines it reports. Positions
 * travel between these steps as character offsets, not bytes.
 */
#include "platform/LongRunWrap.h"

#include "platform/ToolkitFunctions.h"

#include <wx/textctrl.h>

namespace {

// Room for a GtkTextIter, which callers keep on their stack.
struct TextIter {
    // GTK writes its iterator into this space, so it must never be smaller than the real
    // GtkTextIter. A plain assignment is a valid copy of an iterator.
    void* opaque[16];
};

constexpr int kWrapChar = 1;         // GTK_WRAP_CHAR
constexpr int kConnectAfter = 1;     // G_CONNECT_AFTER
constexpr unsigned kLineFeed = 0x0A, kReturn = 0x0D, kParagraphSep = 0x2029, kLineSep = 0x2028;

bool EndsLine(unsigned c) { return c == kLineFeed || c == kReturn || c == kParagraphSep; }
// U+2028 counts as a blank, not as a line end: it stops a run, but the text after it still belongs
// to the same line and shares its tag.
bool IsBlank(unsigned c) { return c == ' ' || c == '\t' || c == kLineSep; }

struct Gtk {
    void* (*binGetChild)(void*) = nullptr;
    unsigned long (*textViewType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void* (*textViewGetBuffer)(void*) = nullptr;
    // Takes pairs of property name and value after the tag name, ended by a null pointer.
    void* (*createTag)(void*, const char*, const char*, ...) = nullptr;
    unsigned long (*connectData)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;
    int (*iterGetOffset)(const TextIter*) = nullptr;
    int (*iterStartsLine)(const TextIter*) = nullptr;
    int (*iterBackwardChar)(TextIter*) = nullptr;
    unsigned (*iterGetChar)(const TextIter*) = nullptr;
    void (*iterSetLineOffset)(TextIter*, int) = nullptr;
    int (*iterForwardToLineEnd)(TextIter*) = nullptr;
    void (*getIterAtOffset)(void*, TextIter*, int) = nullptr;
    void (*applyTag)(void*, void*, const TextIter*, const TextIter*) = nullptr;
    long (*utf8Strlen)(const char*, long) = nullptr;

    bool Ok() const {
        return binGetChild && textViewType && isA && textViewGetBuffer && createTag && connectData &&
               iterGetOffset && iterStartsLine && iterBackwardChar && iterGetChar && iterSetLineOffset &&
               iterForwardToLineEnd && getIterAtOffset && applyTag && utf8Strlen;
    }
};

const Gtk& Functions() {
    static const Gtk gtk = [] {
        Gtk g;
        platform::FindToolkitFunction(g.binGetChild, "gtk_bin_get_child");
        platform::FindToolkitFunction(g.textViewType, "gtk_text_view_get_type");
        platform::FindToolkitFunction(g.isA, "g_type_check_instance_is_a");
        platform::FindToolkitFunction(g.textViewGetBuffer, "gtk_text_view_get_buffer");
        platform::FindToolkitFunction(g.createTag, "gtk_text_buffer_create_tag");
        platform::FindToolkitFunction(g.connectData, "g_signal_connect_data");
        platform::FindToolkitFunction(g.iterGetOffset, "gtk_text_iter_get_offset");
        platform::FindToolkitFunction(g.iterStartsLine, "gtk_text_iter_starts_line");
        platform::FindToolkitFunction(g.iterBackwardChar, "gtk_text_iter_backward_char");
        platform::FindToolkitFunction(g.iterGetChar, "gtk_text_iter_get_char");
        platform::FindToolkitFunction(g.iterSetLineOffset, "gtk_text_iter_set_line_offset");
        platform::FindToolkitFunction(g.iterForwardToLineEnd, "gtk_text_iter_forward_to_line_end");
        platform::FindToolkitFunction(g.getIterAtOffset, "gtk_text_buffer_get_iter_at_offset");
        platform::FindToolkitFunction(g.applyTag, "gtk_text_buffer_apply_tag");
        platform::FindToolkitFunction(g.utf8Strlen, "g_utf8_strlen");
        return g;
    }();
    return gtk;
}

// The blank-free run that ends just before `at` on its line, counted up to
// the limit only.
long RunBefore(const Gtk& gtk, const TextIter& at) {
    if (gtk.iterStartsLine(&at)) return 0;
    TextIter it = at;
    long run = 0;
    // Stops at the limit plus one, 501 by default, since a longer count would change nothing: the
    // next non-blank character is over the limit either way. This bounds the cost of each small
    // append to a huge line.
    while (run <= platform::kLongRunLimit && gtk.iterBackwardChar(&it)) {
        const unsigned c = gtk.iterGetChar(&it);
        if (EndsLine(c) || IsBlank(c)) break;
        ++run;
    }
    return run;
}

// After the buffer inserted `text` (`len` bytes) ending at `end`: each line
// of it with a long run gets the character-wrap tag over the whole line
// (the toolkit takes a line's wrap mode from its start). Tagging changes no
// text; `end` is set again, as the signal asks of a handler.
void OnInsertText(void* buffer, TextIter* end, const char* text, int len, void* tag) {
    const Gtk& gtk = Functions();
    // The insertion is done, so `end` stands behind the new text and its start is found by
    // counting back in characters. Ten characters that end at offset 110 began at 100, however
    // many bytes they took.
    const int endOffset = gtk.iterGetOffset(end);
    const int startOffset = endOffset - static_cast<int>(gtk.utf8Strlen(text, len));
    TextIter start;
    gtk.getIterAtOffset(buffer, &start, startOffset);
    const std::vector<long> hits =
        platform::LongRunLineOffsets(text, static_cast<std::size_t>(len), RunBefore(gtk, start));
    for (long hit : hits) {
        TextIter lineStart, lineEnd;
        // A hit counts from the start of the inserted text, so `startOffset` turns it into a
        // buffer offset.
        gtk.getIterAtOffset(buffer, &lineStart, startOffset + static_cast<int>(hit));
        lineEnd = lineStart;
        // Going back to column 0 takes in text that stood on the line before this insertion. The
        // hit is a character of the run, never the line's delimiter; from a delimiter the forward
        // step would go on to the end of the next line.
        gtk.iterSetLineOffset(&lineStart, 0);
        gtk.iterForwardToLineEnd(&lineEnd);
        gtk.applyTag(buffer, tag, &lineStart, &lineEnd);
    }
    if (!hits.empty()) gtk.getIterAtOffset(buffer, end, endOffset);
}

}  // namespace

namespace platform {

// With limit 3 and carry 0, "ab cdef" gives offset 6: the blank resets the count and "f" is the
// fourth character of its run. With carry 2, "xy" gives 1, as "y" makes the run four long.
std::vector<long> LongRunLineOffsets(const char* utf8, std::size_t bytes, long carry, long limit) {
    std::vector<long> hits;
    long run = carry;
    bool hitOnLine = false;
    long offset = 0;
    for (std::size_t i = 0; i < bytes; ++offset) {
        // The lead byte alone tells the length of the sequence. For two and four bytes `c` stays
        // the lead byte, which is 0xC0 or more and so matches no blank or line end; the character
        // simply counts as one.
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        unsigned c = lead;
        std::size_t n = 1;
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        // U+2029 arrives as E2 80 A9: 2 << 12, plus 0 << 6, plus 0x29 gives 0x2029. The bound
        // keeps a sequence cut off at the end of the text from being read past it.
        if (n == 3 && i + 2 < bytes)  // only the separators matter among these
            c = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
                (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
        i += n;
        if (EndsLine(c)) {
            run = 0;
            hitOnLine = false;
        } else if (IsBlank(c)) {
            // `hitOnLine` stays set here: a second long run on the same line needs no second hit,
            // because the tag covers the whole line.
            run = 0;
        } else if (++run > limit && !hitOnLine) {
            hits.push_back(offset);
            hitOnLine = true;
        }
    }
    return hits;
}

void WrapLongRunsAtCharacters(wxTextCtrl* ctrl) {
    const Gtk& gtk = Functions();
    // The order matters: the toolkit's pointers are tested before the first of them is called
    // below.
    if (!ctrl || !ctrl->IsMultiLine() || !gtk.Ok() || !ctrl->GetHandle()) return;
    // The control's widget is a scrolled window around the text view.
    void* view = gtk.binGetChild(ctrl->GetHandle());
    if (!view || !gtk.isA(view, gtk.textViewType())) return;
    void* buffer = gtk.textViewGetBuffer(view);
    if (!buffer) return;
    // The buffer owns the tag and drops the handler when it goes.
    void* tag = gtk.createTag(buffer, nullptr, "wrap-mode", kWrapChar, static_cast<void*>(nullptr));
    // The tag has no name, so it cannot clash with another in the buffer's tag table; the handler
    // gets it as its user data.
    if (!tag) return;
    // Must run after the buffer's default handler, which does the inserting: before it the new
    // text is not in the buffer yet, and the offsets worked out from `end` would be wrong. Call
    // this once for a control, since each call adds another tag and handler.
    gtk.connectData(buffer, "insert-text", reinterpret_cast<void (*)()>(&OnInsertText), tag, nullptr,
                    kConnectAfter);
}

}  // namespace platform
