// The rules of the Options dialog that need no window: how its controls map
// to preference values, how the folder choosers rewrite a path, how colour
// texts are read and written, and how the edited copy goes back into the
// program's table. The dialog class is a thin layer over these.
#pragma once

#include "core/IniPrefs.h"

#include <wx/colour.h>
#include <wx/string.h>

namespace optprefs {

// "Multivalue separator" radio box: "|" selects item 0, "~" item 1, any other
// text (exact comparison) item 2.
int SeparatorToChoice(const wxString& separator);
// Item 0 stores "|", item 1 "~", any other item ",".
wxString SeparatorFromChoice(int choice);

// "Feedback:" radio box: audio only (ErrrorFeedback/AudioOnly true) is item
// 0 "Audio only", false is item 1 "Audio && dialog".
int FeedbackToChoice(bool audioOnly);
// True exactly for item 0.
bool FeedbackFromChoice(int choice);

// The log folder shown while "Use default path" is ticked: the data folder
// of `appName` (where the start-up then puts the log).
wxString DefaultLogFolder(const wxString& appName);

// Where a folder chooser starts for a stored path: its folder part, read as
// a file path (the last component is dropped unless the text ends with a
// separator).
wxString ChooserStartFolder(const wxString& stored);

// The stored path after a folder was chosen: the chosen folder, a separator
// and the old value's last component (or the chosen folder with a trailing
// separator when the old value ended with one).
wxString ReplaceFolderKeepName(const wxString& stored, const wxString& chosen);

// The notebook page to select for a stored page number: min(count - 1,
// page); -1 (select nothing) for a negative page or an empty notebook.
int ClampPage(long page, int count);

// The colour of a stored colour text, read with the toolkit's conversion;
// a text that does not parse gives `fallback` (the entry's default) instead,
// and black when that does not parse either.
wxColour PrefColour(const wxString& text, const wxString& fallback);
// The stored form of a colour: "#" and two capital hex digits per channel.
wxString ColourText(const wxColour& colour);

// The version label's prefix: `label` without mnemonic markers, cut before
// its first ':' (the whole text when it has none).
wxString VersionLabelPrefix(const wxString& label);

// Puts the edited copy back into the live table after OK: every entry whose
// current value the dialog changed (`edited` differs from `atOpen`, the
// copy taken when the dialog opened) is written into `live`; entries the
// dialog left alone keep what `live` holds now, so a value that a nested
// dialog wrote meanwhile survives. Group, key and type are not touched.
void MergeBack(const IniPrefs& atOpen, const IniPrefs& edited, IniPrefs& live);

// Whether two entries of the same type hold the same current value.
bool SameCurrentValue(const IniPrefItem& a, const IniPrefItem& b);

}  // namespace optprefs
