/*
 * Pure conversions between stored preference values and what the Options controls show, plus the
 * merge that ends an edit. The functions keep no state, and most come in pairs, one per direction.
 * MergeBack relies on SameCurrentValue to tell edited entries from untouched ones.
 */
#include "dialogs/OptionsPrefs.h"

#include "core/wxQvLog.h"
#include "platform/Folders.h"

#include <wx/control.h>
#include <wx/filename.h>

#include <algorithm>

namespace optprefs {

namespace {
// The index is the radio item, shared by both directions so that they cannot drift apart.
const wchar_t* const kSeparators[] = {L"|", L"~", L","};
}

int SeparatorToChoice(const wxString& separator) {
    if (separator == kSeparators[0]) return 0;
    if (separator == kSeparators[1]) return 1;
    return 2;
}

wxString SeparatorFromChoice(int choice) {
    // Any other index, including -1 for no selection, falls to the comma. A stored ";" therefore
    // shows as item 2 and comes back as ",".
    return kSeparators[choice == 0 || choice == 1 ? choice : 2];
}

int FeedbackToChoice(bool audioOnly) { return audioOnly ? 0 : 1; }

bool FeedbackFromChoice(int choice) { return choice == 0; }

wxString DefaultLogFolder(const wxString& appName) {
    return filelog::LogFolder(true, wxString(), platform::DataDirFor(appName));
}

wxString ChooserStartFolder(const wxString& stored) {
    return wxFileName(stored).GetPath(wxPATH_GET_VOLUME);
}

wxString ReplaceFolderKeepName(const wxString& stored, const wxString& chosen) {
    wxFileName name(stored);
    // Only the folder is swapped: "/usr/bin/tool" with "/opt/x" chosen gives "/opt/x/tool".
    name.SetPath(chosen);
    return name.GetFullPath();
}

int ClampPage(long page, int count) {
    if (page < 0 || count <= 0) return -1;
    // With 5 pages, page 7 gives 4 and page 2 stays 2. The minimum is taken as long, so a huge
    // stored number is cut down before it is narrowed to int.
    return int(std::min<long>(count - 1, page));
}

wxColour PrefColour(const wxString& text, const wxString& fallback) {
    wxColour colour(text);
    if (colour.IsOk()) return colour;
    colour = wxColour(fallback);
    return colour.IsOk() ? colour : *wxBLACK;
}

wxString ColourText(const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).Upper(); }

wxString VersionLabelPrefix(const wxString& label) {
    return wxControl::RemoveMnemonics(label).BeforeFirst(':');
}

bool SameCurrentValue(const IniPrefItem& a, const IniPrefItem& b) {
    switch (a.iType) {
        case IPT_BOOL: return a.dataCurrent.bVal == b.dataCurrent.bVal;
        case IPT_LONG: return a.dataCurrent.lVal == b.dataCurrent.lVal;
        case IPT_STRING: return a.dataCurrent.wsVal == b.dataCurrent.wsVal;
        case IPT_FLOAT: return a.dataCurrent.fVal == b.dataCurrent.fVal;
        // An unknown type counts as unchanged, so MergeBack leaves such an entry alone.
        default: return true;
    }
}

void MergeBack(const IniPrefs& atOpen, const IniPrefs& edited, IniPrefs& live) {
    // The version is copied unconditionally, unlike the entries.
    live.iVersion = edited.iVersion;
    for (int i = 0; i < IE_COUNT; ++i) {
        const IniPrefItem& e = edited.data[i];
        // Opened with 5 and still 5 in the copy, a live 9 stays 9; edited to 7, it becomes 7. A
        // value changed and then set back counts as untouched.
        if (SameCurrentValue(e, atOpen.data[i])) continue;
        IniPrefItem& l = live.data[i];
        switch (e.iType) {
            case IPT_BOOL: l.dataCurrent.bVal = e.dataCurrent.bVal; break;
            case IPT_LONG: l.dataCurrent.lVal = e.dataCurrent.lVal; break;
            case IPT_STRING: l.dataCurrent.wsVal = e.dataCurrent.wsVal; break;
            case IPT_FLOAT: l.dataCurrent.fVal = e.dataCurrent.fVal; break;
            default: break;
        }
    }
}

}  // namespace optprefs
