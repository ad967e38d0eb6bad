// The About dialog: fills the generated form when it is shown, keeps the
// open page in its private copy of the preferences, and lays the System and
// DB pages out once more after opening (their group boxes settle late).
#pragma once

#include "core/IniPrefs.h"
#include "dialogs/wxQvAboutDlgBase.h"

class MyFrame;

class wxQvAboutDlg : public wxQvAboutDlgBase {
public:
    // `frame` is the parent and the source of the locale and the tag
    // database state. The private table starts empty; the opener fills it.
    explicit wxQvAboutDlg(MyFrame* frame);
    ~wxQvAboutDlg() override;

    // Fills every control (called by the toolkit when the dialog is shown;
    // a second call would append to the header texts again). Always true.
    bool TransferDataToWindow() override;
    // Stores the current page index into the private table's
    // AboutDlg/CurPage. Always true.
    bool TransferDataFromWindow() override;

    IniPrefs m_iniPrefs;          // the private copy
    MyFrame* m_pFrame;            // the opener, also the parent
    int m_idleCount = 0;          // idle events seen (stops at 3)

protected:
    // The third idle event lays the System and DB pages out again, grows the
    // dialog to its contents when they need more room, and removes the idle
    // binding.
    void OnIdle(wxIdleEvent& event) override;

private:
    void FillHeader();
    void FillSystemPage();
    void FillExiftoolTexts();
    void FillDbPage();
    void FillLicensePage();
    // Enlarges the dialog to what its contents need; never makes it smaller.
    void GrowToFit();
};
