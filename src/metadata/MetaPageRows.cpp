#include "metadata/MetaPageRows.h"

#include "metadata/MetaAnswerLines.h"

#include <wx/intl.h>

#include <set>

namespace {

// What the EXIF adder, the IPTC adder and the XMP adder do with an empty
// line or the line "blank".
enum class BlankRule { Skip, None, Row };

// The start and end rules and the texts of one block page.
struct BlockRules {
    const char* label;
    std::vector<const char*> startPrefixes;
    bool (*isEnd)(const wxString& line);
    bool (*isHeader)(const wxString& line);
    const char* noticeEndFirst;  // the ready line came before the block
    const char* logText;         // translated, after "--- "
    const char* noticeRanOut;    // the lines ran out before the block
    BlankRule blank;
    bool helpOnWorkspaceRow;     // a workspace row shows the entry's Hint
    bool helpOnWorkspaceDup;     // a duplicate of a workspace tag gets help
};

bool IsEndLine(const wxString& l) { return MetaClassifyLine(l) == MetaLineKind::End; }

// Any group without "IFD" in its header ends the EXIF block.
bool ExifEnd(const wxString& l) {
    return IsEndLine(l) || (l.StartsWith("----") && !l.Contains("IFD"));
}
bool ExifHeader(const wxString& l) { return l.StartsWith("----"); }

bool IptcEnd(const wxString& l) {
    return l.StartsWith("---- XMP") || l.StartsWith("---- Composite") ||
           IsEndLine(l) || (l.StartsWith("---- ") && !l.StartsWith("---- IPTC"));
}
bool IptcHeader(const wxString& l) { return l.StartsWith("---- IPTC"); }

// Other groups inside the XMP block stay in it (as plain header rows); only
// these end it.
bool XmpEnd(const wxString& l) {
    return l.StartsWith("---- IPTC") || l.StartsWith("---- Composite") ||
           l.StartsWith("---- ICC") || l.StartsWith("---- Photoshop") ||
           IsEndLine(l);
}
bool XmpHeader(const wxString& l) { return l.StartsWith("---- XMP"); }

const BlockRules& RulesOf(MetaBlockPage page) {
    // The notice texts differ in the case of their words on purpose; only
    // the log texts are translated.
    static const BlockRules exif{
        "EXIF", {"---- IFD", "---- ExifIFD"}, ExifEnd, ExifHeader,
        "No Exif Data found", wxTRANSLATE("No EXIF data found"), "No EXIF Data found",
        BlankRule::Skip, true, false};
    static const BlockRules iptc{
        "IPTC", {"---- IPTC"}, IptcEnd, IptcHeader,
        "No IPTC Data found", wxTRANSLATE("No IPTC data found"), "No IPTC data found",
        BlankRule::None, false, true};
    static const BlockRules xmp{
        "XMP", {"---- XMP"}, XmpEnd, XmpHeader,
        "No XMP Data found", wxTRANSLATE("No XMP data found"), "No XMP Data found",
        BlankRule::Row, true, true};
    switch (page) {
    case MetaBlockPage::Exif: return exif;
    case MetaBlockPage::Iptc: return iptc;
    case MetaBlockPage::Xmp: break;
    }
    return xmp;
}

// A row that shows a whole line or a notice: label and name empty.
MetaRow LineRow(const wxString& value, bool bold) {
    MetaRow r;
    r.value = value;
    r.boldValue = bold;
    return r;
}

// The duplicate row of rowName, numbered from dups; help only when asked.
MetaRow DuplicateRow(const wxString& rowName, const wxString& value,
                     const wxString& hint, bool withHelp, int& dups) {
    const wxString suffix = MetaDupsSuffix(dups++);
    MetaRow r;
    r.label = rowName + suffix;
    r.name = r.label;
    r.value = value;
    r.colour = MetaRowColour::Duplicate;
    if (withHelp) r.help = hint + "\n" + suffix;
    r.readOnly = true;
    return r;
}

bool FindInWorkspace(const WorkspaceEntryList& entries, const wxString& tag,
                     const wxString& group, wxString* hint) {
    wxString displayName;
    return WsFindEntry(entries, tag, group, &displayName, hint);
}

// Collects the rows of one page and the names already on it (the duplicate
// test looks names up as the grid would).
class PageBuilder {
public:
    explicit PageBuilder(const wxString& label) {
        m_page.label = label;
        MetaRow cat;
        cat.kind = MetaRowKind::Category;
        cat.label = label;
        cat.name = label;
        Add(cat);
    }

    void Add(const MetaRow& row) {
        if (!row.name.empty()) m_names.insert(row.name);
        m_page.rows.push_back(row);
    }

    MetaNameTaken Taken() const {
        return [this](const wxString& name) { return m_names.count(name) != 0; };
    }

    MetaPageRows& Page() { return m_page; }

private:
    MetaPageRows m_page;
    std::set<wxString> m_names;
};

bool StartsBlock(const BlockRules& rules, const wxString& line) {
    for (const char* p : rules.startPrefixes) {
        if (line.StartsWith(p)) return true;
    }
    return false;
}

}  // namespace

bool MetaAllLineRow(const wxString& line, const wxString& group,
                    const WorkspaceEntryList& entries,
                    const wxString& listSeparators, const MetaNameTaken& taken,
                    int& dupsCount, MetaRow* row) {
    if (MetaClassifyLine(line) == MetaLineKind::Header) {
        *row = LineRow(line, true);
        return true;
    }
    wxString tag, value;
    MetaSplitTagLine(line, &tag, &value);
    MetaRepairText(tag);
    const bool valueSound = MetaRepairText(value);
    const bool isList = valueSound && MetaIsListTag(tag);
    if (tag.empty()) return false;

    // The All page matches the row name against the entries' DisplayName.
    const wxString rowName = MetaRowName(group, tag);
    wxString hint;
    const bool inWorkspace = FindInWorkspace(entries, rowName, group, &hint);

    if (taken(rowName)) {
        *row = DuplicateRow(rowName, MetaShownValue(value), hint, true, dupsCount);
        return true;
    }
    MetaRow r;
    r.label = inWorkspace ? rowName : tag;
    r.name = rowName;
    if (isList) {
        r.kind = MetaRowKind::List;
        r.items = MetaSplitListValue(value, listSeparators);
        for (wxString& item : r.items) item = MetaShownValue(item);
        r.colour = MetaRowColour::ListLabel;
        r.help = "Bag type";
    } else {
        r.value = MetaShownValue(value);
        if (inWorkspace) {
            r.colour = MetaRowColour::Workspace;
            r.help = hint;
        }
        r.readOnly = true;
    }
    *row = r;
    return true;
}

bool MetaBlockLineRow(MetaBlockPage page, const wxString& line,
                      const wxString& group, const WorkspaceEntryList& entries,
                      const MetaNameTaken& taken, int& dupsCount, MetaRow* row) {
    const BlockRules& rules = RulesOf(page);
    if (line.StartsWith("----")) {
        *row = LineRow(line, false);
        return true;
    }
    if (line.empty() || line == "blank") {
        if (rules.blank == BlankRule::Skip) return false;
        if (rules.blank == BlankRule::Row) {
            *row = LineRow("blank", false);
            return true;
        }
    }
    wxString tag, value;
    MetaSplitTagLine(line, &tag, &value);
    MetaRepairText(tag);
    MetaRepairText(value);
    if (tag.empty()) return false;
    value = MetaShownValue(value);

    // These pages match the tag name, not the row name.
    wxString hint;
    const bool inWorkspace = FindInWorkspace(entries, tag, group, &hint);
    const wxString rowName = MetaRowName(group, tag);
    if (taken(rowName)) {
        *row = DuplicateRow(rowName, value, hint,
                            !inWorkspace || rules.helpOnWorkspaceDup, dupsCount);
        return true;
    }
    MetaRow r;
    r.label = tag;
    r.name = rowName;
    r.value = value;
    if (inWorkspace) {
        r.colour = MetaRowColour::Workspace;
        if (rules.helpOnWorkspaceRow) r.help = hint;
    }
    r.readOnly = true;
    *row = r;
    return true;
}

MetaPageRows MetaBuildAllRows(const wxArrayString& lines,
                              const WorkspaceEntryList& entries,
                              const wxString& listSeparators, int& dupsCount) {
    PageBuilder b("All Metadata");
    // An answer that is only its ready line is as empty as no answer.
    if (lines.empty() || MetaClassifyLine(lines[0]) == MetaLineKind::End) {
        b.Add(LineRow("No Data", false));
        return b.Page();
    }
    const MetaNameTaken taken = b.Taken();
    wxString group;
    for (const wxString& line : lines) {
        const MetaLineKind kind = MetaClassifyLine(line);
        if (kind == MetaLineKind::End) break;
        if (kind == MetaLineKind::Header) group = MetaHeaderGroupName(line);
        MetaRow row;
        if (MetaAllLineRow(line, group, entries, listSeparators, taken, dupsCount, &row))
            b.Add(row);
    }
    return b.Page();
}

MetaPageRows MetaBuildBlockRows(MetaBlockPage page, const wxArrayString& lines,
                                const WorkspaceEntryList& entries, int& dupsCount) {
    const BlockRules& rules = RulesOf(page);
    PageBuilder b(rules.label);
    size_t i = 0;
    // Search for the block's first header.
    for (; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        if (line.empty()) continue;
        if (IsEndLine(line)) {
            b.Add(LineRow(rules.noticeEndFirst, false));
            b.Page().logText = "--- " + wxGetTranslation(rules.logText);
            return b.Page();
        }
        if (StartsBlock(rules, line)) break;
    }
    if (i == lines.size()) {
        b.Add(LineRow(rules.noticeRanOut, false));
        b.Page().refresh = true;
        return b.Page();
    }
    const MetaNameTaken taken = b.Taken();
    wxString group;
    for (; i < lines.size(); ++i) {
        const wxString& line = lines[i];
        if (rules.isEnd(line)) return b.Page();
        if (rules.isHeader(line)) {
            group = MetaHeaderGroupName(line);
            b.Add(LineRow(line, true));
            continue;
        }
        MetaRow row;
        if (MetaBlockLineRow(page, line, group, entries, taken, dupsCount, &row)) b.Add(row);
    }
    b.Page().refresh = true;
    return b.Page();
}
