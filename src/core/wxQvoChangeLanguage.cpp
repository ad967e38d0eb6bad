// The "Change UI Language" command: the language dialog over the languages
// found at start-up; the choice applies from the next start.
#include "core/wxQvLanguage.h"

#include "dialogs/MyQvLangDlg.h"
#include "platform/MessageBox.h"

#include <wx/choice.h>
#include <wx/debug.h>
#include <wx/intl.h>

namespace qvlang {

// Changes `selected` only after OK and a successful lookup; Cancel and a failed lookup both return
// false and leave it alone.
bool ChooseLanguage(wxWindow* parent, const std::vector<wxLanguageInfo>& langs,
                    wxString& selected, const wxString& appName) {
    MyQvLangDlg dlg(parent, wxID_ANY, _("UI Language"), wxDefaultPosition, wxSize(300, 200),
                    wxDEFAULT_DIALOG_STYLE);
    // Entries go in at their vector index, so the index from LastIndexOfCode can be used directly
    // as the list selection.
    for (size_t i = 0; i < langs.size(); ++i)
        dlg.m_choiceUiLanguage->Insert(langs[i].Description, static_cast<unsigned>(i));
    const int current = LastIndexOfCode(langs, selected);
    // The assertion does not end the function; the dialog still opens, with nothing preselected.
    if (current < 0) wxFAIL_MSG("Bad Lang selection");
    dlg.m_choiceUiLanguage->SetSelection(current < 0 ? wxNOT_FOUND : current);

    if (dlg.ShowModal() != wxID_OK) return false;

    // The choice is passed on as text and matched against the descriptions again, not by list
    // position.
    const wxString chosen = dlg.m_choiceUiLanguage->GetStringSelection();
    if (ApplyChosenLanguage(langs, chosen, selected) == LangChoice::Stored) {
        wxQvMessageBox(wxString(_("The UI language will change after\n")) +
                           _("the next restart of ") + appName,
                       _("Notice"), wxOK | wxCENTRE);
        return true;
    }
    wxQvMessageBox(_("Cannot find the UI language chosen"), _("Error"), wxOK | wxCENTRE);
    return false;
}

}  // namespace qvlang

// ---- the main frame's command ----

#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"

void MyFrame::OnChangeUiLanguage(wxCommandEvent& WXUNUSED(event)) {
    // A reference into the preferences, so ChooseLanguage writes the new code straight into the
    // current value and its return value is not needed here.
    wxString& selected = g_iniPrefs.data[IE_INTERFACE_LANG_SELECTED].dataCurrent.wsVal;
    qvlang::ChooseLanguage(this, g_uiLanguages, selected, wxGetApp().m_wsAppName);
}
