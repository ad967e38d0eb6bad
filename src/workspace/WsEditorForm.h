// The controls the two generated entry-editor forms share, under the same
// member names in both, and the one builder that lays out their pages.
// The Add form has a few controls more (paste, find, separator, test data,
// result); in the Edit form those pointers stay null.
#pragma once

#include "workspace/WsFormBindings.h"

#include <wx/aui/auibook.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

struct WsEditorFormFields {
    wxPanel* m_panelDb = nullptr;
    wxBitmapButton* m_bmpPasteTagDef = nullptr;     // Add only
    wxTextCtrl* m_textEtTagName = nullptr;
    wxTextCtrl* m_textLanguage = nullptr;
    wxStaticText* m_staticXDefault = nullptr;
    wxStaticText* m_staticXDefaultState = nullptr;
    wxBitmapButton* m_bmpFindTagDetails = nullptr;  // Add only
    wxTextCtrl* m_textDisplayName = nullptr;
    wxTextCtrl* m_textParentGroup = nullptr;
    wxChoice* m_choiceTagType = nullptr;
    wxCheckBox* m_checkWritable = nullptr;
    wxCheckBox* m_checkSeparator = nullptr;         // Add only
    wxCheckBox* m_checkCarryForward = nullptr;
    wxRadioBox* m_radioLayout = nullptr;
    wxTextCtrl* m_textHint = nullptr;
    wxTextCtrl* m_textTestData = nullptr;           // Add only
    wxCheckBox* m_checkHasDefault = nullptr;
    wxTextCtrl* m_textDefaultValue = nullptr;
    wxTextCtrl* m_textResult = nullptr;             // Add only
    // The tag-database page: a search field, the table choice and the list.
    wxSearchCtrl* m_searchDb = nullptr;
    wxChoice* m_choiceDbTable = nullptr;
    wxListCtrl* m_listDbTags = nullptr;
    wxButton* m_buttonOk = nullptr;
    wxButton* m_buttonCancel = nullptr;
};

enum class WsEditorKind { Add, Edit };

// Builds the whole form into `dlg`: the notebook `book` (created here, with
// the window name `bookName`) with the page "Add"/"Edit" in `*mainPanel` and
// the page "DB - Add"/"DB - Edit", and the OK and Cancel buttons; then names
// the dialog, sizes it to 500 x 600 dialog units (within the display), and
// centres it on its parent.
void WsBuildEditorForm(wxDialog* dlg, WsEditorKind kind, const char* bookName, wxAuiNotebook** book,
                       wxPanel** mainPanel, WsEditorFormFields& f);

// `size` in pixels, made no larger than the client area of the display
// that shows `win` (or the first display).
wxSize WsClampToDisplay(const wxWindow* win, wxSize size);

// Sets the width and height stored in the preferences (-1 keeps that
// dimension), fitted to the displays as every dialog's stored geometry is:
// the position stays unless the screen needs it moved.
void WsApplyStoredSize(wxTopLevelWindow* win, long width, long height);
