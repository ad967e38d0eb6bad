// The generated form of the About dialog: the header (icon, name,
// copyright, version, build), a notebook of six pages (Developers, Artists,
// Credits, License, System, DB) and the OK button. It only builds the
// controls; wxQvAboutDlg fills them.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// Registers the About dialog's icon ("wxQVOi") with the in-memory file
// system and the program-wide XML resources. The form calls it once per run.
void InitAboutDialogBitmapResources();

// How many times the form has registered its icon in this run (0 or 1).
int AboutDialogBitmapRegistrations();

// Ids of the form's notebook and pages.
enum : int {
    ID_ABOUT_LICENSE_TEXT = 10001,
    ID_ABOUT_PANEL_CREDITS = 10002,
    ID_ABOUT_PANEL_ARTISTS = 10003,
    ID_ABOUT_PANEL_DEVELOPERS = 10004,
    ID_ABOUT_NOTEBOOK = 10005,
};

class wxQvAboutDlgBase : public wxDialog {
public:
    wxQvAboutDlgBase(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style);
    ~wxQvAboutDlgBase() override;

    // Header.
    wxStaticBitmap* m_bitmapIcon;
    wxStaticText* m_staticTextTitle;
    wxStaticText* m_staticTextCopyright;
    wxStaticText* m_staticTextVersion;
    wxStaticText* m_staticTextBuild;

    wxNotebook* m_notebookData;
    wxPanel* m_panelDevelopers;
    wxStaticText* m_staticTextDevelopers;
    wxPanel* m_panelArtists;
    wxStaticText* m_staticTextArtistsIntro;
    wxStaticText* m_staticTextArtistsTheme;
    wxStaticText* m_staticTextArtistsLicence;
    wxPanel* m_panelCredits;
    wxStaticText* m_staticTextCreditsIntro;
    wxStaticText* m_staticTextCreditsLine;
    wxPanel* m_panelLicense;
    wxTextCtrl* m_textCtrlLicense;

    // Page "System".
    wxPanel* m_panelSystem;
    wxStaticText* m_staticTextCompilerLabel;
    wxStaticText* m_staticTextCompiler;
    wxStaticText* m_staticTextWxLabel;
    wxStaticText* m_staticTextWxVersion;
    wxStaticText* m_staticTextOsLabel;
    wxStaticText* m_staticTextOs;
    wxStaticText* m_staticTextPortLabel;
    wxStaticText* m_staticTextPort;
    wxStaticText* m_staticTextArchLabel;
    wxStaticText* m_staticTextArch;
    wxStaticText* m_staticTextLocaleLabel;
    wxStaticText* m_staticTextLocale;
    wxStaticText* m_staticTextDebuggerLabel;
    wxStaticText* m_staticTextDebugger;
    wxStaticText* m_staticTextConfigFile;
    wxStaticText* m_staticTextLogDir;
    wxStaticText* m_staticTextWsFolder;
    wxStaticText* m_staticTextWsName;
    wxStaticText* m_staticTextEtPathLabel;
    wxStaticText* m_staticTextEtPath;
    wxStaticText* m_staticTextEtVersionLabel;
    wxStaticText* m_staticTextEtVersion;
    wxStaticText* m_staticTextEtPackageLabel;
    wxStaticText* m_staticTextEtPackage;

    // Page "DB".
    wxPanel* m_panelDb;
    wxStaticText* m_staticTextDbEtVersionLabel;
    wxStaticText* m_staticTextDbEtVersion;
    wxStaticText* m_staticTextDbEtPackageLabel;
    wxStaticText* m_staticTextDbEtPackage;
    wxStaticText* m_staticTextDbNameLabel;
    wxStaticText* m_staticTextDbName;
    wxStaticText* m_staticTextTagCountLabel;
    wxStaticText* m_staticTextTagCount;
    wxStaticText* m_staticTextDbPath;
    wxStaticText* m_staticTextWxSqliteLabel;
    wxStaticText* m_staticTextWxSqlite;
    wxStaticText* m_staticTextSqliteLabel;
    wxStaticText* m_staticTextSqlite;
    wxStaticText* m_staticTextSourceIdLabel;
    wxStaticText* m_staticTextSourceId;
    wxTextCtrl* m_textCtrlCompileOptions;

    wxButton* m_buttonOk;

protected:
    // Idle events of the dialog; here only passed on.
    virtual void OnIdle(wxIdleEvent& event) { event.Skip(); }
    // Removes the idle binding (for a handler that is done with it).
    void DisconnectIdle();

private:
    void BuildHeader(wxSizer* top);
    void BuildTextPages();
    void BuildSystemPage();
    void BuildDbPage();
};
