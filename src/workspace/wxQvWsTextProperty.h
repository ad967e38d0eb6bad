// The text rows of the Workspace page: a long-text property whose value is
// always the plain text the user sees, in the cell, the in-place editor
// and the "..." dialog alike.
#pragma once

#include <wx/propgrid/props.h>

// True when the dialog's text control can wrap `text` at once. The
// toolkit's wrapping lays out a paragraph in time that grows with the
// square of the length of its longest run without a blank, so such a text
// is shown unwrapped (scrolling sideways) instead.
bool WsWrapInDialog(const wxString& text);

// The text as the row's cell shows it, on one line: each line break (LF,
// CR LF or CR) becomes the mark U+21B5, as in the in-place field. For
// showing only; the value keeps its line breaks.
wxString WsOneLineText(const wxString& text);

// A wxLongStringProperty without its escaping: the value is the text as
// the image holds it (line breaks and backslashes as they are), the "..."
// dialog shows it unchanged and gives back exactly what the user typed.
class wxQvWsTextProperty : public wxLongStringProperty {
    wxDECLARE_DYNAMIC_CLASS(wxQvWsTextProperty);

public:
    wxQvWsTextProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                       const wxString& value = wxString());

    // The value's text, unchanged, for every use (cell, editor, copy).
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Takes `text` unchanged; true when it differs from the value.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    // The in-place text field and the "..." button; the field is read-only
    // while it cannot hold the whole value (the toolkit's one-line field
    // keeps at most 65,535 characters), so an edit there never cuts it.
    const wxPGEditor* DoGetEditorClass() const override;

protected:
    // The multi-line editor dialog: shows the value unchanged and, on OK,
    // puts the typed text unchanged into `value` and returns true.
    bool DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) override;
};
