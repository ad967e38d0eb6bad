// What the Write button of the Workspace page sends to ExifTool: the rows
// of the page as the user left them, compared with what the last fill put
// in, and the argument file made from the rows the user changed.
#pragma once

#include "workspace/WorkspaceEntry.h"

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

// A name ExifTool takes as a tag name and nothing else: [A-Za-z0-9_:-]+,
// not beginning with "-" or ":".
bool WsIsWritableTagName(const wxString& name);

// Builds the file from the page's rows, in their order. Only rows the user
// changed, of Editable entries, that are neither tree rows nor rows under
// another row, give lines: a text row one "-NAME=TEXT" line when the text
// is not empty, a list row named exactly "PersonInImage" one line per item
// that is not empty, as it stands (the fill gives the image's items
// exactly). Every line is encoded by EtEncodeArgFileLine, so no
// value can become a second argument; a row with a bad tag name or a value
// that cannot be sent unchanged is left out with a note. The option lines
// ("-overwrite_original", "-preserve", "-sep" and the separator) come
// first and only together with at least one value line; an empty separator
// (or one that cannot be sent unchanged) leaves "-sep" out.
WsArgFile WsBuildWriteArgFile(const std::vector<WsWriteRow>& rows, const WsWriteOptions& options);

// Notes in every row of `page` (children and hidden rows included) the value
// it holds now, as what the fill put in. Call it after every fill and reset.
void WsRememberFilledValues(wxPropertyGridPage* page);

// The rows of `page` in page order (categories left out), each compared with
// the value WsRememberFilledValues noted (a row never noted counts as
// filled empty), with its entry found by label among `list` (first match).
std::vector<WsWriteRow> WsCollectWriteRows(wxPropertyGridPage* page, const WorkspaceEntryList& list);
