// What the Write button of the Workspace page sends to ExifTool: the rows
// of the page as the user left them, compared with what the last fill put
// in, and the argument file made from the rows the user changed.
#pragma once

#include "workspace/WorkspaceEntry.h"

class EtWritableTags;

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>
#include <vector>

class wxPropertyGridPage;

// One row of the Workspace page as the write sees it.
struct WsWriteRow {
    wxString name;          // the row's label (a DisplayName for top rows)
    bool isList = false;    // a list of texts (else a text)
    wxString text;          // the text of a text row
    wxArrayString items;    // the items of a list row
    bool changed = false;   // differs from what the last fill (or reset) put in
    bool composed = false;  // a tree row, or a row under another row
    bool editable = false;  // an entry of this DisplayName exists and is Editable
    bool langAlt = false;   // the default-language row of a language-alternative entry
    bool langVariant = false;  // a row under such an entry for one other language ("Title-de")
};

// The option lines of the file.
struct WsWriteOptions {
    bool noBackup = false;     // "-overwrite_original"
    bool keepModDate = false;  // "-preserve"
    wxString separator;        // preference IE_LIST_ROW_SEPARATOR, after "-sep"
};

// The argument file: its bytes (UTF-8, no byte-order mark, one argument a
// line), the number of value lines, and one note for every row the user
// changed that is not written, and why.
struct WsArgFile {
    std::string bytes;
    int valueLines = 0;
    wxArrayString notes;
};

// Builds the file from the page's rows, in their order. Only rows the user
// changed, of Editable entries, that are neither tree rows nor rows under
// another row (but for the language rows of a language-alternative entry),
// give lines: a text row one "-NAME=TEXT" line when the text is not empty,
// a list row named exactly "PersonInImage" one line per item that is not
// empty, as it stands (the fill gives the image's items exactly). NAME must
// be one tag that `writable` accepts (no group-wide or every-tag name, no
// option word). The default-language row of a language-alternative entry
// is written as "NAME-x-default", which keeps the other languages; a
// language row as its own label ("Title-de"). Every line is encoded by
// EtEncodeArgFileLine, so no value can become a second argument; a row that
// cannot be written as asked is left out with a note. The option lines
// ("-overwrite_original", "-preserve", "-sep" and the separator) come
// first and only together with at least one value line; an empty separator
// (or one that cannot be sent unchanged) leaves "-sep" out.
WsArgFile WsBuildWriteArgFile(const std::vector<WsWriteRow>& rows, const WsWriteOptions& options,
                              const EtWritableTags& writable);

// Notes in every row of `page` (children and hidden rows included) the value
// it holds now, as what the fill put in. Call it after every fill and reset.
void WsRememberFilledValues(wxPropertyGridPage* page);

// The rows of `page` in page order (categories left out), each compared with
// the value WsRememberFilledValues noted (a row never noted counts as
// filled empty), with its entry found by label among `list` (first match).
std::vector<WsWriteRow> WsCollectWriteRows(wxPropertyGridPage* page, const WorkspaceEntryList& list);
