#include "workspace/wxQvWsTextProperty.h"

#include <wx/dialog.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// About what the toolkit wraps in a tenth of a second: one run of 4,000
// characters without a blank (each line broken inside such a run lays out
// the rest of it again), or a great many short words.
const double kWrapBudget = 4000.0 * 4000.0;

// The text field of a text row is editable only while it shows the row's
// whole value.
void AllowEditInPlace(wxPGProperty* property, wxWindow* ctrl) {
    auto* tc = wxDynamicCast(ctrl, wxTextCtrl);
    if (!tc || property->HasFlag(wxPG_PROP_READONLY)) return;
    const wxVariant value = property->GetValue();
    const wxString text = value.IsType("string") ? value.GetString() : wxString();
    tc->SetEditable(tc->GetValue() == text);
}

class wxQvWsTextEditor : public wxPGTextCtrlAndButtonEditor {
public:
    wxString GetName() const override { return "wxQvWsTextEditor"; }
    wxPGWindowList CreateControls(wxPropertyGrid* pg, wxPGProperty* property, const wxPoint& pos,
                                  const wxSize& size) const override {
        wxPGWindowList wnds = wxPGTextCtrlAndButtonEditor::CreateControls(pg, property, pos, size);
        AllowEditInPlace(property, wnds.GetPrimary());
        return wnds;
    }
    void UpdateControl(wxPGProperty* property, wxWindow* ctrl) const override {
        wxPGTextCtrlAndButtonEditor::UpdateControl(property, ctrl);
        AllowEditInPlace(property, ctrl);
    }
    // The cell shows one line: a line break is drawn as the mark the
    // in-place field shows for it, so that no line of the value is hidden.
    void DrawValue(wxDC& dc, const wxRect& rect, wxPGProperty* property,
                   const wxString& text) const override {
        wxPGTextCtrlAndButtonEditor::DrawValue(dc, rect, property, WsOneLineText(text));
    }
    bool GetValueFromControl(wxVariant& variant, wxPGProperty* property, wxWindow* ctrl) const override {
        auto* tc = wxDynamicCast(ctrl, wxTextCtrl);
        if (tc && !tc->IsEditable()) return false;  // shows a part of the value only
        return wxPGTextCtrlAndButtonEditor::GetValueFromControl(variant, property, ctrl);
    }
};

}  // namespace

wxString WsOneLineText(const wxString& text) {
    wxString line = text;
    line.Replace("\r\n", "\n");
    line.Replace("\r", "\n");
    line.Replace("\n", wxString(L"\u21B5"));
    return line;
}

bool WsWrapInDialog(const wxString& text) {
    double cost = 0;
    double run = 0;
    for (wxUniChar c : text) {
        if (wxIsspace(c)) {
            cost += run * run;
            run = 0;
        } else {
            ++run;
        }
    }
    cost += run * run;
    return cost <= kWrapBudget;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxQvWsTextProperty, wxLongStringProperty);

wxQvWsTextProperty::wxQvWsTextProperty(const wxString& label, const wxString& name,
                                       const wxString& value)
    : wxLongStringProperty(label, name, value) {}

wxString wxQvWsTextProperty::ValueToString(wxVariant& value, int) const {
    return value.IsType("string") ? value.GetString() : wxString();
}

bool wxQvWsTextProperty::StringToValue(wxVariant& variant, const wxString& text, int) const {
    if (variant.IsType("string") && variant.GetString() == text) return false;
    variant = text;
    return true;
}

const wxPGEditor* wxQvWsTextProperty::DoGetEditorClass() const {
    // Registered once per toolkit run; the property grid owns it.
    const wxPGEditor* editor = wxPropertyGridInterface::GetEditorByName("wxQvWsTextEditor");
    return editor ? editor : wxPropertyGrid::RegisterEditorClass(new wxQvWsTextEditor);
}

bool wxQvWsTextProperty::DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) {
    if (!pg) return false;
    const wxString text = value.IsType("string") ? value.GetString() : wxString();
    wxDialog dlg(pg, wxID_ANY, m_dlgTitle.empty() ? GetLabel() : m_dlgTitle, wxDefaultPosition,
                 wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxCLIP_CHILDREN);
    dlg.SetFont(pg->GetFont());

    // Made unwrapped: a wrapping text control lays its text out while it
    // has no width yet, one character or word a line, which takes minutes
    // for a long value. Wrapping is switched on from the dialog's own loop,
    // so the text is laid out at the dialog's width, and only for a text
    // the toolkit wraps quickly; any other text scrolls sideways.
    long style = wxTE_MULTILINE | wxTE_DONTWRAP;
    const bool readOnly = HasFlag(wxPG_PROP_READONLY);
    if (readOnly) style |= wxTE_READONLY;
    auto* ed = new wxTextCtrl(&dlg, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style);
    if (m_maxLen > 0) ed->SetMaxLength(m_maxLen);

    const int spacing = 8;
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(ed, wxSizerFlags(1).Expand().Border(wxALL, spacing));
    top->Add(dlg.CreateStdDialogButtonSizer(readOnly ? wxCANCEL : (wxOK | wxCANCEL)),
             wxSizerFlags(0).Right().Border(wxBOTTOM | wxRIGHT, spacing));
    dlg.SetSizer(top);
    top->SetSizeHints(&dlg);
    dlg.SetSize(400, 300);
    dlg.Move(pg->GetGoodEditorDialogPosition(this, dlg.GetSize()));
    ed->SetFocus();

    if (WsWrapInDialog(text))
        dlg.CallAfter([ed] { ed->SetWindowStyleFlag(ed->GetWindowStyleFlag() & ~wxTE_DONTWRAP); });

    if (dlg.ShowModal() != wxID_OK) return false;
    value = ed->GetValue();
    return true;
}
