// Which rows the All, EXIF, IPTC and XMP pages show for an answer: block
// selection, header, tag, workspace, duplicate, list and notice rows. Plain
// data built without a window; MetaPropGridFill turns it into grid rows.
#pragma once

#include "workspace/WorkspaceEntry.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

// How a row is made in the grid.
enum class MetaRowKind {
    Category,  // the page's one category row
    Text,      // a string row (tags, headers, notices, blank rows)
    List       // a list-of-strings row (list tags of the All page)
};

// Which preference colour a row carries.
enum class MetaRowColour {
    None,
    Duplicate,  // whole row, 102 (IE_BG_MD_DUPS)
    Workspace,  // whole row, 108 (IE_BG_HAS_DEF)
    ListLabel   // label cell only, 116 (IE_BG_WS_DEPRECATED)
};

struct MetaRow {
    MetaRowKind kind = MetaRowKind::Text;
    wxString label;
    wxString name;
    wxString value;        // Text rows
    wxArrayString items;   // List rows
    wxString help;
    bool readOnly = false;
    bool boldValue = false;  // value cell in the bold frame font
    MetaRowColour colour = MetaRowColour::None;
};

// A page as rows in order: rows[0] is the category, the rest its children.
struct MetaPageRows {
    wxString label;        // page label and category label
    std::vector<MetaRow> rows;
    wxString logText;      // logged at message level when not empty
    bool refresh = false;  // the lines ran out: the filler refreshes the grid
};

// The three block pages.
enum class MetaBlockPage { Exif, Iptc, Xmp };

// Whether a page already has a row of the given name (the duplicate test).
using MetaNameTaken = std::function<bool(const wxString& name)>;

// The row that one line of the All page becomes, given the current group;
// false when the line yields no row. A duplicate takes its number from
// dupsCount, which is increased.
bool MetaAllLineRow(const wxString& line, const wxString& group,
                    const WorkspaceEntryList& entries,
                    const wxString& listSeparators, const MetaNameTaken& taken,
                    int& dupsCount, MetaRow* row);

// The row that one line handed to the adder of the EXIF, IPTC or XMP page
// becomes (a line beginning with "----" is a plain header row); false when
// the line yields no row.
bool MetaBlockLineRow(MetaBlockPage page, const wxString& line,
                      const wxString& group, const WorkspaceEntryList& entries,
                      const MetaNameTaken& taken, int& dupsCount, MetaRow* row);

// Rows of the All page: every group and tag line up to the ready line.
// `listSeparators` is the character set of 59 (Multivalue/Separator);
// duplicates take their numbers from dupsCount, which is increased.
MetaPageRows MetaBuildAllRows(const wxArrayString& lines,
                              const WorkspaceEntryList& entries,
                              const wxString& listSeparators, int& dupsCount);

// Rows of the EXIF, IPTC or XMP page: the page's block of groups, or a
// notice row when it is missing; duplicates numbered from dupsCount.
MetaPageRows MetaBuildBlockRows(MetaBlockPage page, const wxArrayString& lines,
                                const WorkspaceEntryList& entries, int& dupsCount);
