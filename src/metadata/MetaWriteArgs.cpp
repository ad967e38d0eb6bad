/*
 * Turns the rows of a property-grid page that differ from their remembered values into the bytes
 * of an ExifTool argument file. WsRememberFilledValues stores a row's value as an attribute on the
 * row itself; WsCollectWriteRows later compares the current value with it and adds what the entry
 * list says about the row; WsBuildWriteArgFile then filters and encodes the result without
 * touching the grid. A fill has to be followed by the remembering step, because a filled row
 * without the attribute is compared with an empty value and would count as changed.
 */
#include "metadata/MetaWriteArgs.h"

#include "exiftool/EtArgs.h"
#include "exiftool/EtTagNames.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/property.h>

namespace {

// Where a row keeps the value of the last fill.
const char kFilledAttr[] = "wxQvFilledValue";

// Appends the encoded line of `arg`; false when it cannot be sent unchanged.
bool AppendLine(std::string& out, const wxString& arg) {
    // Encoded into a local first, so `out` is untouched when the encoding fails.
    std::string line;
    if (!EtEncodeArgFileLine(arg, line)) return false;
    out += line;
    return true;
}

// The match is exact, case included. The result points into `list` and holds only while the list
// is unchanged.
const WorkspaceEntry* FirstEntryNamed(const WorkspaceEntryList& list, const wxString& name) {
    for (const WorkspaceEntry& e : list)
        if (e.m_sDisplayName.m_wsName == name) return &e;
    return nullptr;
}

bool IsTreeEntry(const WorkspaceEntry& e) {
    // The type ignores case, the "T" does not: "Bag" with "T" is a tree, "bag" with "t" is not.
    return e.m_sEntryTypeString.m_wsName.Lower() == "bag" && e.m_sListOrTree.m_wsName == "T";
}

bool IsLangAltEntry(const WorkspaceEntry& e) { return e.m_sEntryTypeString.m_wsName.Lower() == "langalt"; }

// True when the tag part of `name` already names a language ("Title-de").
bool NamesLanguage(const wxString& name) { return EtLanguageDash(name.AfterLast(':')) != wxString::npos; }

// The note for a name that the write may not send, empty when it may.
wxString TagRefusal(const EtWritableTags& writable, const wxString& row, const wxString& tag) {
    // `tag` is what gets checked, while the note shows `row`, the label the user knows; they
    // differ for "Title" sent as "Title-x-default".
    switch (writable.Check(tag)) {
        case EtTagCheck::Ok: return wxString();
        case EtTagCheck::BadShape: return wxString::Format(_("Not written: '%s' is no tag name"), row);
        case EtTagCheck::Wide:
            return wxString::Format(_("Not written: '%s' names a whole group or every tag, not one tag"), row);
        case EtTagCheck::NotWritable: break;
    }
    return wxString::Format(_("Not written: '%s' is no tag that ExifTool can write"), row);
}

}  // namespace

// A changed row ends either as lines in `values` or as one note; the first check that refuses it
// picks the note.
WsArgFile WsBuildWriteArgFile(const std::vector<WsWriteRow>& rows, const WsWriteOptions& options,
                              const EtWritableTags& writable) {
    WsArgFile file;
    std::string values;
    for (const WsWriteRow& row : rows) {
        if (!row.changed) continue;
        // Language rows sit under another row and so are composed too; langVariant is what lets
        // them through.
        if (row.composed && !row.langVariant) {
            file.notes.Add(wxString::Format(_("Not written: '%s' is shown as a tree"), row.name));
            continue;
        }
        if (!row.editable) {
            file.notes.Add(wxString::Format(_("Not written: '%s' is not editable"), row.name));
            continue;
        }
        // The default language alone: a plain "-Title=" would drop every
        // other language of the tag.
        const wxString tag = row.langAlt && !NamesLanguage(row.name) ? row.name + "-x-default" : row.name;
        const wxString refusal = TagRefusal(writable, row.name, tag);
        if (!refusal.empty()) {
            file.notes.Add(refusal);
            continue;
        }
        wxArrayString assignments;
        if (row.isList) {
            if (row.name != "PersonInImage") {
                file.notes.Add(wxString::Format(_("Not written: '%s' is a list"), row.name));
                continue;
            }
            // An empty assignment after a real one would delete the whole list.
            for (const wxString& item : row.items)
                if (!item.empty()) assignments.Add(item);
        } else if (!row.text.empty()) {
            assignments.Add(row.text);
        }
        // Clearing a text therefore never deletes the tag. A list whose items are all empty ends
        // here as well.
        if (assignments.empty()) {
            file.notes.Add(wxString::Format(_("Not written: '%s' is empty"), row.name));
            continue;
        }
        // Collected per row, so one value that cannot be encoded drops the whole row: of three
        // items with a bad second one, none is sent.
        std::string lines;
        bool ok = true;
        for (const wxString& value : assignments) ok = ok && AppendLine(lines, "-" + tag + "=" + value);
        if (!ok) {
            file.notes.Add(wxString::Format(
                _("Not written: the value of '%s' cannot be passed to ExifTool unchanged"), row.name));
            continue;
        }
        values += lines;
        // Counts assignments, not rows: the items "a", "" and "b" add 2.
        file.valueLines += static_cast<int>(assignments.size());
    }
    // No option line goes out alone; the notes gathered so far still reach the caller.
    if (file.valueLines == 0) return file;

    if (options.noBackup) file.bytes += "-overwrite_original\n";
    if (options.keepModDate) file.bytes += "-preserve\n";
    // "-sep" takes the next line as its value: it goes out only together
    // with a separator line that ExifTool reads back unchanged.
    std::string sep;
    if (!options.separator.empty() && EtEncodeArgFileLine(options.separator, sep))
        file.bytes += "-sep\n" + sep;
    else if (!options.separator.empty())
        file.notes.Add(_("The list separator cannot be passed to ExifTool unchanged; no -sep is sent"));
    file.bytes += values;
    return file;
}

void WsRememberFilledValues(wxPropertyGridPage* page) {
    if (!page) return;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN);
         !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        // Overwrites the earlier note: a call made after an edit turns that edit into the
        // baseline, and it is no longer seen as changed.
        if (!p->IsCategory()) p->SetAttribute(kFilledAttr, p->GetValue());
    }
}

std::vector<WsWriteRow> WsCollectWriteRows(wxPropertyGridPage* page, const WorkspaceEntryList& list) {
    std::vector<WsWriteRow> rows;
    if (!page) return rows;
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN);
         !it.AtEnd(); ++it) {
        wxPGProperty* p = *it;
        if (p->IsCategory()) continue;
        WsWriteRow row;
        row.name = p->GetLabel();
        const wxPGProperty* parent = p->GetParent();
        const bool topRow = !parent || parent->IsRoot() || parent->IsCategory();
        // Only top rows are looked up, so a nested row whose label happens to equal a DisplayName
        // does not take over that entry's Editable flag.
        const WorkspaceEntry* entry = topRow ? FirstEntryNamed(list, row.name) : nullptr;
        row.composed = !topRow || p->HasFlag(wxPG_PROP_COMPOSED_VALUE) ||
                       (entry && IsTreeEntry(*entry));
        row.editable = entry && entry->m_bEditable;
        row.langAlt = entry && IsLangAltEntry(*entry);
        // Exactly one level deep: the parent must itself be a top row.
        if (!topRow && parent->GetParent() && (parent->GetParent()->IsRoot() || parent->GetParent()->IsCategory())) {
            // A language row under a language-alternative row: "Title-de" under "Title".
            const WorkspaceEntry* parentEntry = FirstEntryNamed(list, parent->GetLabel());
            const wxString prefix = parent->GetLabel() + "-";
            // For the parent "Title" the prefix is "Title-"; "Title-de" leaves "de" to be tested
            // as a language code, and "Titles-de" fails the prefix.
            if (parentEntry && IsLangAltEntry(*parentEntry) && row.name.StartsWith(prefix) &&
                EtIsLanguageCode(row.name.Mid(prefix.length()))) {
                row.langVariant = true;
                // A nested row has no entry of its own, so the parent's decides.
                row.editable = parentEntry->m_bEditable;
            }
        }

        const wxVariant value = p->GetValue();
        const wxVariant filled = p->GetAttribute(kFilledAttr);
        if (value.GetType() == "arrstring") {
            row.isList = true;
            row.items = value.GetArrayString();
            const wxArrayString before = filled.IsNull() ? wxArrayString() : filled.GetArrayString();
            // The comparison covers count and order, so merely reordering the items marks the row
            // as changed.
            row.changed = !(row.items == before);
        } else if (value.GetType() == "string") {
            row.text = value.GetString();
            const wxString before = filled.IsNull() ? wxString() : filled.GetString();
            row.changed = row.text != before;
        } else {
            continue;  // no row of the page holds another kind of value
        }
        // Unchanged rows are returned too; WsBuildWriteArgFile skips them.
        rows.push_back(row);
    }
    return rows;
}
