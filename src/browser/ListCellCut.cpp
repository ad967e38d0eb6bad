#include "browser/ListCellCut.h"

namespace listcell {

wxString CutToWidth(const wxString& text, int width, const std::function<int(const wxString&)>& measure) {
    int w = measure(text);
    if (w <= width) return text;
    wxString ellipsis("...");
    int ellipsisWidth = measure(ellipsis);
    wxString head = text;
    while (head.length() > 1) {
        w -= measure(wxString(head.Last()));
        head.RemoveLast();
        if (w + ellipsisWidth <= width) break;
    }
    while (!ellipsis.empty() && w + ellipsisWidth > width) {
        ellipsis.RemoveLast();
        ellipsisWidth = measure(ellipsis);
    }
    const wxString cut = head + ellipsis;
    // Drawn as one text, kerning may make it wider than the two parts the
    // list would draw: then the list is left to cut the text itself.
    return measure(cut) <= width ? cut : text;
}

}  // namespace listcell
