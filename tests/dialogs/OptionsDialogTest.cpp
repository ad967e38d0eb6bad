// The Options dialog on the real application object and main frame: the
// transfers, the opener (the real modal loop, driven from a timer), the
// enabling rules, the Exiftool page with the real ExifTool, the colour
// pickers, the workspace after OK and the nested update check.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "dialogs/MyQvOptionsDialog.h"
#include "dialogs/MyUpdateCheckDlg.h"
#include "dialogs/OptionsPrefs.h"
#include "mainframe/MyFrame.h"
#include "platform/Folders.h"
#include "platform/ToolkitFunctions.h"
#include "support/TestSupport.h"
#include "workspace/wxQvWsIniFile.h"

#include "../core/FrameTestDefaults.h"
#include "../core/UpdateTestServer.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/manager.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include <dlfcn.h>

#include <functional>

namespace {

// Runs the Options dialog against one application and one main frame, which main creates and the
// tests share through this pointer and the global g_iniPrefs. A test either fills a Copied dialog
// and calls its transfers and handlers unshown, or goes through OpenOptions, which sends the menu
// event and lets a timer act inside the modal loop. Control edits land in the dialog's own copy of
// the preferences and reach the live ones after OK. The fixture resets the shared state before
// each test, so a test must set its live preferences before it copies or opens.
MyFrame* g_frame = nullptr;
// Points at the running program's preferences, indexed by the IE_ constants below IE_COUNT.
// Writing through it changes what the next dialog starts from.
IniPrefItem* Live() { return g_iniPrefs.data; }

// Opens the frame's protected controls to the test.
struct FramePeer : MyFrame {
    static wxPropertyGridManager* WsGrid(MyFrame* f) { return static_cast<FramePeer*>(f)->m_pgMgrMetaWorkspace; }
};

// Keeps the records written to the log while it lives.
class LogCatcher : public wxLog {
public:
    // The previous target is only remembered, not deleted, and the destructor puts it back.
    // Catchers must therefore end in reverse order of their creation, which block scope gives.
    LogCatcher() : m_old(wxLog::SetActiveTarget(this)) {}
    ~LogCatcher() override { wxLog::SetActiveTarget(m_old); }
    bool Saw(const wxString& text) const { return m_all.Find(text) != wxNOT_FOUND; }
    wxString m_all;

protected:
    // The level is ignored and each message is closed with a newline, so Saw can look for a text
    // that spans several lines of one message.
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { m_all << msg << "\n"; }

private:
    wxLog* m_old;
};

void Click(wxWindow* control) {
    // Calls the handlers directly, so the control need not be visible. The call is synchronous: if
    // a handler opens a modal dialog, Click returns only after that dialog has ended, and whatever
    // answers it must be set up beforehand.
    wxCommandEvent e(wxEVT_BUTTON, control->GetId());
    e.SetEventObject(control);
    control->ProcessWindowEvent(e);
}

void Toggle(wxCheckBox* box, bool value) {
    // SetValue sends no event, so the event is sent by hand, after the value is in place for the
    // handler to read. Tests that only care about the stored value call SetValue alone.
    box->SetValue(value);
    wxCommandEvent e(wxEVT_CHECKBOX, box->GetId());
    e.SetEventObject(box);
    e.SetInt(value);
    box->ProcessWindowEvent(e);
}

// Ends the dialog as its buttons do (OK runs the transfer from the window).
void Press(MyQvOptionsDialog* dlg, int id) { Click(id == wxID_OK ? dlg->m_buttonOk : dlg->m_buttonCancel); }

// The Options dialog once its own modal loop runs. While it is being shown
// the ExifTool probe waits for its child in a nested loop, where timers
// fire too; the probe is over once the version label has its value.
MyQvOptionsDialog* ShownOptionsDialog() {
    // An unshown dialog held by a Copied is passed over, and EndModal needs a running modal loop.
    // A failed probe also writes something after the prefix, such as "Exiftool Version: 0.0 -
    // unknown", so a missing ExifTool does not hold the driver back.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<MyQvOptionsDialog*>(w))
            if (d->IsShown() && d->IsModal() && d->m_staticTextExiftoolVersion->GetLabel() != "Exiftool Version:")
                return d;
    return nullptr;
}

// Runs `act` on the Options dialog once its modal loop runs; `act` ends it.
class OptionsDriver : public wxTimer {
public:
    explicit OptionsDriver(std::function<void(MyQvOptionsDialog*)> act) : m_act(std::move(act)) { Start(20); }
    void Notify() override {
        MyQvOptionsDialog* dlg = ShownOptionsDialog();

        if (!dlg) {
            if (++m_ticks > 500) {  // 10 s: give up, but never leave a loop running
                Stop();
                ADD_FAILURE() << "the Options dialog was not shown";
            }
            return;
        }
        // Stopped before `act` runs, because `act` may open a nested modal dialog in which timers
        // still fire. Another tick would find the Options dialog again and run `act` a second
        // time.
        Stop();
        m_act(dlg);
        // Without this, an `act` that forgot to press a button would leave OpenOptions waiting
        // inside the modal loop; now the test fails instead of hanging.
        if (dlg->IsModal()) {
            ADD_FAILURE() << "the test did not end the dialog";
            dlg->EndModal(wxID_CANCEL);
        }
    }

private:
    std::function<void(MyQvOptionsDialog*)> m_act;
    int m_ticks = 0;
};

// A window's place as the toolkit has it and its size as GTK has it (the
// toolkit's own size can lag behind what GTK was asked for).
wxRect ToolkitRect(wxTopLevelWindow* win) {
    // The function is looked up at run time. If it is not found the pointer stays null and the
    // toolkit's own size is returned; the position comes from the toolkit in both cases.
    void (*size)(void*, int*, int*) = nullptr;
    platform::FindToolkitFunction(size, "gtk_window_get_size");
    wxRect r = win->GetRect();
    if (size) size(win->GetHandle(), &r.width, &r.height);
    return r;
}

// Opens the dialog from its menu item and lets `act` use it.
void OpenOptions(std::function<void(MyQvOptionsDialog*)> act, int id = 1046) {
    // The timer must be running before the event is sent, because the event returns only once the
    // dialog has ended. Locals that `act` captures by reference stay alive for that whole time and
    // can be checked after this call.
    OptionsDriver driver(std::move(act));
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(g_frame);
    g_frame->ProcessWindowEvent(e);
}

// A dialog with the live preferences copied in, not shown.
struct Copied {
    MyQvOptionsDialog dlg{g_frame};
    // Both copies are taken from the live preferences here, so a live value changed after
    // construction is in neither. The application name is set by hand because the menu handler
    // that opens the dialog is not involved.
    Copied() {
        dlg.m_wsDlgAppName = "wxQVO";
        CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsCopy);
        CopyIniPrefs(&g_iniPrefs, &dlg.m_iniPrefsAtOpen);
    }
    IniPrefItem* Copy() { return dlg.m_iniPrefsCopy.data; }
};

// Every preference at its default, ExifTool where it is, the workspace file
// in the data folder, no tips file.
void ResetState() {
    // The defaults come first, so they cannot overwrite the two paths set after them.
    testsupport::PrepareFrameTestDefaults();
    Live()[IE_EXIFTOOL_PATH].dataCurrent.wsVal = "/usr/bin/exiftool";
    Live()[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal =
        wxFileName(wxGetApp().m_wsDataDir, "wxQVoWorkspace.ini").GetFullPath();
    g_frame->m_bTipsFileExists = false;
    g_frame->m_bWorkspaceModified = false;
    // The record of message boxes is shared by all tests; clearing it lets a test check that it
    // caused none itself.
    testsupport::Boxes().Clear();
}

class Options : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
    // The tooltip switch is global to the toolkit, and a test that presses OK with tooltips
    // unticked could leave it off for the tests after it.
    void TearDown() override { wxToolTip::Enable(true); }
};

// ---- transfers ----

TEST_F(Options, UntouchedPreferencesSurviveTheTransfers) {
    // Colour texts in other forms, and one that cannot be read.
    Live()[IE_BG_PRESETS].dataCurrent.wsVal = "#dfffc1";
    Live()[IE_FG_FHMWG_VALUE].dataCurrent.wsVal = "black";
    Live()[IE_BG_GUI_SEP].dataCurrent.wsVal = "not a colour";
    Live()[IE_BG_MD_DUPS].dataCurrent.wsVal = "also not a colour";  // only its picker writes it
    Copied c;
    IniPrefs before;
    // Taken from the dialog's copy before the transfers, so the comparison below shows just what
    // the round trip changed.
    CopyIniPrefs(&c.dlg.m_iniPrefsCopy, &before);
    ASSERT_TRUE(c.dlg.TransferDataToWindow());
    ASSERT_TRUE(c.dlg.TransferDataFromWindow());

    // The round trip rewrites a readable colour as upper-case #RRGGBB: "#dfffc1" becomes "#DFFFC1"
    // and "black" becomes "#000000". An unreadable one is replaced by its default. The loop below
    // skips these three entries because their change is expected; the fourth, IE_BG_MD_DUPS, must
    // come through as it was.
    EXPECT_EQ(c.Copy()[IE_BG_PRESETS].dataCurrent.wsVal, "#DFFFC1");
    EXPECT_EQ(c.Copy()[IE_FG_FHMWG_VALUE].dataCurrent.wsVal, "#000000");
    EXPECT_EQ(c.Copy()[IE_BG_GUI_SEP].dataCurrent.wsVal, "#FFFFEE");  // its default, not the theme's
    EXPECT_EQ(c.Copy()[IE_BG_MD_DUPS].dataCurrent.wsVal, "also not a colour");
    for (int i = 0; i < IE_COUNT; ++i) {
        if (i == IE_BG_PRESETS || i == IE_FG_FHMWG_VALUE || i == IE_BG_GUI_SEP) continue;
        EXPECT_TRUE(optprefs::SameCurrentValue(c.Copy()[i], before.data[i]))
            << i << " " << g_iniPrefs.data[i].wsPathStr << "/" << g_iniPrefs.data[i].wsKeyStr;
    }
}

TEST_F(Options, EveryControlStoresItsEntry) {
    Copied c;
    ASSERT_TRUE(c.dlg.TransferDataToWindow());
    c.dlg.m_checkBoxShowTooltips->SetValue(false);
    c.dlg.m_checkBoxDeleteTempFiles->SetValue(false);
    c.dlg.m_checkBoxReconnectDb->SetValue(false);
    c.dlg.m_radioBoxMultiValueSep->SetSelection(1);
    // Item 0 is the audio-only choice, so the entry becomes true.
    c.dlg.m_radioBoxFeedback->SetSelection(0);
    c.dlg.m_textCtrlTempDir->SetValue("/var/tmp/typed");
    // Unlike the temp folder, the log folder is not read back from its text field. The entry must
    // keep its live value; the folder chooser is what rewrites it.
    c.dlg.m_textCtrlLogPath->SetValue("/typed/is/not/stored");
    c.dlg.m_checkBoxOpenBrowser->SetValue(false);
    c.dlg.m_sliderHtmlVerbosity->SetValue(3);
    c.dlg.m_textCtrlMultiValueSep->SetValue(";");
    c.dlg.m_checkBoxCheck4Update->SetValue(true);
    c.dlg.m_checkBoxLogToFile->SetValue(true);
    c.dlg.m_checkBoxUseDefaultLogPath->SetValue(false);
    c.dlg.m_sliderLogVerbosity->SetValue(1);
    // The entry holds whether the text is coloured, so choosing the background stores false.
    c.dlg.m_radioBtnMdBackground->SetValue(true);
    c.dlg.m_checkBoxShowAvoid->SetValue(false);
    ASSERT_TRUE(c.dlg.TransferDataFromWindow());
    IniPrefItem* p = c.Copy();
    EXPECT_FALSE(p[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    EXPECT_FALSE(p[IE_TEMP_FILES_DELETE].dataCurrent.bVal);
    EXPECT_FALSE(p[IE_LAST_USED_DB_RECONNECT].dataCurrent.bVal);
    EXPECT_EQ(p[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal, "~");
    EXPECT_TRUE(p[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal);
    EXPECT_EQ(p[IE_TEMP_DIR_PATH].dataCurrent.wsVal, "/var/tmp/typed");
    EXPECT_EQ(p[IE_LOG_DIR_PATH].dataCurrent.wsVal, Live()[IE_LOG_DIR_PATH].dataCurrent.wsVal);
    EXPECT_FALSE(p[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal);
    EXPECT_EQ(p[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal, 3);
    EXPECT_EQ(p[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal, ";");
    EXPECT_TRUE(p[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal);
    EXPECT_TRUE(p[IE_LOG_FILE_WANTED].dataCurrent.bVal);
    EXPECT_FALSE(p[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal);
    EXPECT_EQ(p[IE_LOG_VERBOSITY].dataCurrent.lVal, 1);
    EXPECT_FALSE(p[IE_COLORING_FOREGROUND].dataCurrent.bVal);
    EXPECT_FALSE(p[IE_SHOW_TAGS_AVOID].dataCurrent.bVal);
}

TEST_F(Options, RadioBoxesShowTheirEntries) {
    struct Case {
        const char* separator;
        bool audioOnly;
        int sepItem, feedbackItem;
        const char* storedSeparator;
    };
    // Items 0, 1 and 2 stand for "|", "~" and ",". An unknown separator such as "A" is shown as
    // item 2, so the transfer back stores ",": the one row whose stored separator differs from the
    // one read. The feedback box runs the other way round, with audio only as item 0.
    const Case cases[] = {
        {"|", false, 0, 1, "|"}, {"~", true, 1, 0, "~"}, {",", false, 2, 1, ","}, {"A", true, 2, 0, ","}};
    for (const Case& k : cases) {
        Live()[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal = k.separator;
        Live()[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = k.audioOnly;
        Copied c;
        c.dlg.TransferDataToWindow();
        EXPECT_EQ(c.dlg.m_radioBoxMultiValueSep->GetSelection(), k.sepItem) << k.separator;
        EXPECT_EQ(c.dlg.m_radioBoxFeedback->GetSelection(), k.feedbackItem) << k.separator;
        c.dlg.TransferDataFromWindow();
        EXPECT_EQ(c.Copy()[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal, k.storedSeparator);
        EXPECT_EQ(c.Copy()[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal, k.audioOnly);
    }
}

// ---- the opener ----

TEST_F(Options, OkStoresTheEditsAndTheDialogsPlace) {
    wxSize shown;
    OpenOptions([&](MyQvOptionsDialog* dlg) {
        dlg->m_checkBoxShowTooltips->SetValue(false);
        dlg->m_radioBoxFeedback->SetSelection(0);
        dlg->SelectPage(3);
        shown = dlg->GetSize();
        Press(dlg, wxID_OK);
    });
    EXPECT_FALSE(Live()[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    EXPECT_TRUE(Live()[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal);
    EXPECT_EQ(Live()[IE_OPTDLG_LAST_PAGE].dataCurrent.lVal, 3);
    EXPECT_EQ(Live()[IE_OPTDLG_WIDTH].dataCurrent.lVal, shown.GetWidth());
    EXPECT_EQ(Live()[IE_OPTDLG_HEIGHT].dataCurrent.lVal, shown.GetHeight());
}

TEST_F(Options, AStoredSizeNoDisplayCanShowOpensWholeOnTheScreen) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    // Too large both ways, too large in width alone, and not positive. The two long values also go
    // beyond what a display could offer, so they have to be cut down and not passed on.
    struct Case {
        long w, h;
    } const cases[] = {{32767, 32767}, {99999999, 200}, {0, -7}};
    for (const Case& c : cases) {
        Live()[IE_OPTDLG_WIDTH].dataCurrent.lVal = c.w;
        Live()[IE_OPTDLG_HEIGHT].dataCurrent.lVal = c.h;
        wxRect shown;
        OpenOptions([&](MyQvOptionsDialog* dlg) {
            shown = ToolkitRect(dlg);
            Press(dlg, wxID_CANCEL);
        });
        EXPECT_TRUE(screen.Contains(shown)) << c.w << "x" << c.h << ": " << shown.x << "," << shown.y << " "
                                            << shown.width << "x" << shown.height;
        // The screen would also contain a window shrunk to almost nothing, so the stored width of
        // 0 needs a lower limit as well.
        EXPECT_GT(shown.width, 100) << c.w << "x" << c.h;
        // Cancel stores the dialog's size too, so the impossible value must have been replaced by
        // one that fits the display.
        EXPECT_LE(Live()[IE_OPTDLG_WIDTH].dataCurrent.lVal, screen.width);
        EXPECT_LE(Live()[IE_OPTDLG_HEIGHT].dataCurrent.lVal, screen.height);
    }
}

TEST_F(Options, CancelDropsTheEditsButKeepsSizeAndPage) {
    IniPrefs before;
    CopyIniPrefs(&g_iniPrefs, &before);
    wxSize shown;
    OpenOptions([&](MyQvOptionsDialog* dlg) {
        dlg->m_checkBoxShowTooltips->SetValue(false);
        dlg->m_textCtrlTempDir->SetValue("/somewhere/else");
        dlg->SetSize(wxSize(700, 650));
        // Read back instead of assuming 700 x 650, because the window may not get exactly the size
        // it was asked for.
        shown = dlg->GetSize();
        dlg->SelectPage(5);
        Press(dlg, wxID_CANCEL);
    });
    EXPECT_EQ(Live()[IE_OPTDLG_LAST_PAGE].dataCurrent.lVal, 5);
    EXPECT_EQ(Live()[IE_OPTDLG_WIDTH].dataCurrent.lVal, shown.GetWidth());
    EXPECT_EQ(Live()[IE_OPTDLG_HEIGHT].dataCurrent.lVal, shown.GetHeight());
    // Page, width and height are stored on Cancel as well and have been checked above. Every other
    // entry must equal the snapshot, which covers the two edits made in the dialog.
    for (int i = 0; i < IE_COUNT; ++i) {
        if (i == IE_OPTDLG_LAST_PAGE || i == IE_OPTDLG_WIDTH || i == IE_OPTDLG_HEIGHT) continue;
        EXPECT_TRUE(optprefs::SameCurrentValue(Live()[i], before.data[i])) << i;
    }
}

TEST_F(Options, StoredPageIsClampedToTheNotebook) {
    struct Case {
        long stored;
        int opened;
    };
    // The notebook has 8 pages, so valid indexes are 0 to 7. A stored 8 or 99 opens page 7, and -1
    // opens page 0.
    for (const Case& k : {Case{0, 0}, Case{4, 4}, Case{7, 7}, Case{8, 7}, Case{99, 7}, Case{-1, 0}}) {
        Live()[IE_OPTDLG_LAST_PAGE].dataCurrent.lVal = k.stored;
        // No page index and not the toolkit's -1 for "none" either, so a dialog that never opened
        // cannot pass for a real answer.
        int opened = -2;
        size_t pages = 0;
        OpenOptions([&](MyQvOptionsDialog* dlg) {
            opened = dlg->GetSelectedPage();
            pages = dlg->m_notebookOptions->GetPageCount();
            Press(dlg, wxID_CANCEL);
        });
        EXPECT_EQ(opened, k.opened) << k.stored;
        EXPECT_EQ(pages, 8u);
    }
}

TEST_F(Options, ToolbarToolOpensTheDialogToo) {
    bool seen = false;
    OpenOptions(
        [&](MyQvOptionsDialog* dlg) {
            seen = dlg->GetTitle() == "Options";
            Press(dlg, wxID_CANCEL);
        },
        wxID_SETUP);
    EXPECT_TRUE(seen);
}

// ---- enabling rules ----

TEST_F(Options, LogFolderGroupFollowsLogToFile) {
    Live()[IE_LOG_FILE_WANTED].dataCurrent.bVal = false;
    Copied c;
    c.dlg.TransferDataToWindow();
    // IsThisEnabled reads the control's own flag. IsEnabled would also be false under a disabled
    // parent and so would not show which control the rule has switched.
    EXPECT_FALSE(c.dlg.m_panelLogDir->IsThisEnabled());
    Toggle(c.dlg.m_checkBoxLogToFile, true);
    EXPECT_TRUE(c.dlg.m_panelLogDir->IsThisEnabled());
    Toggle(c.dlg.m_checkBoxLogToFile, false);
    EXPECT_FALSE(c.dlg.m_panelLogDir->IsThisEnabled());
}

TEST_F(Options, UseDefaultPathShowsTheDataFolder) {
    Live()[IE_LOG_FILE_WANTED].dataCurrent.bVal = true;
    Live()[IE_LOG_DIR_USE_DEFAULT].dataCurrent.bVal = true;
    // The entry and the field hold different things while the default is in use: the field shows
    // the data folder, the entry keeps this path. That is why unticking the box can bring the path
    // back, and why ticking it again must leave the entry alone.
    Live()[IE_LOG_DIR_PATH].dataCurrent.wsVal = "/var/tmp/chosen/wxQVO";
    Copied c;
    c.dlg.TransferDataToWindow();
    EXPECT_EQ(c.dlg.m_textCtrlLogPath->GetValue(), platform::DataDirFor("wxQVO"));
    EXPECT_FALSE(c.dlg.m_textCtrlLogPath->IsThisEnabled());
    EXPECT_FALSE(c.dlg.m_buttonSelLogDir->IsThisEnabled());
    Toggle(c.dlg.m_checkBoxUseDefaultLogPath, false);
    EXPECT_EQ(c.dlg.m_textCtrlLogPath->GetValue(), "/var/tmp/chosen/wxQVO");
    EXPECT_TRUE(c.dlg.m_textCtrlLogPath->IsThisEnabled());
    EXPECT_TRUE(c.dlg.m_buttonSelLogDir->IsThisEnabled());
    Toggle(c.dlg.m_checkBoxUseDefaultLogPath, true);
    EXPECT_EQ(c.dlg.m_textCtrlLogPath->GetValue(), platform::DataDirFor("wxQVO"));
    EXPECT_EQ(c.Copy()[IE_LOG_DIR_PATH].dataCurrent.wsVal, "/var/tmp/chosen/wxQVO");
}

// Answers the toolkit's own folder chooser the way a user does: once it is
// shown, it is sent to `folder` and accepted (GTK is loaded by the toolkit;
// its headers are not needed for these few calls).
class AcceptFolder : public wxTimer, public wxModalDialogHook {
public:
    // Hooks into modal dialogs and starts polling at once, so the object has to exist before the
    // click that opens the chooser. Its destructor removes the hook.
    explicit AcceptFolder(wxString folder) : m_folder(std::move(folder)) {
        Register();
        Start(20);
    }
    ~AcceptFolder() override { Unregister(); }
    // The native chooser is no top-level window of the toolkit: it is
    // found as it enters its modal loop.
    int Enter(wxDialog* dialog) override {
        // Other dialogs are ignored. Returning wxID_NONE lets the chooser open normally; any other
        // value would be taken as its result and it would not be shown.
        if (auto* d = dynamic_cast<wxDirDialog*>(dialog)) m_dlg = d;
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override {
        if (dialog == m_dlg) m_dlg = nullptr;
    }
    void Notify() override {
        // Enter is called before the chooser is on the screen, so ticks that come too early are
        // skipped.
        if (!m_dlg || !m_dlg->IsShown()) return;
        using SetFolder = int (*)(void*, const char*);
        using GetFolder = char* (*)(void*);
        using Respond = void (*)(void*, int);
        // Searches the libraries already loaded into the process. Being static, each pointer is
        // looked up once and kept for later ticks and later choosers.
        static const auto setFolder =
            reinterpret_cast<SetFolder>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_set_current_folder"));
        static const auto getFolder =
            reinterpret_cast<GetFolder>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_folder"));
        static const auto freeText = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_free"));
        static const auto respond = reinterpret_cast<Respond>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
        // The folder is sent once, on the first tick with the chooser visible. Later ticks only
        // watch for it to arrive.
        if (!m_sent) {
            setFolder(m_dlg->GetHandle(), m_folder.utf8_str());
            m_sent = true;
            return;
        }
        // The chooser moves in its own time, slower on a loaded machine:
        // answer only once it shows the folder, and again on every tick
        // until its modal loop has ended (Exit forgets it).
        char* current = getFolder(m_dlg->GetHandle());
        const bool there = current && wxString::FromUTF8(current) == m_folder;
        // GTK returns a newly allocated string that the caller must release with g_free, or null
        // if it has no folder to report. The comparison above has to be done by then.
        if (current) freeText(current);
        if (there) respond(m_dlg->GetHandle(), -3 /* GTK_RESPONSE_ACCEPT */);
    }

private:
    wxString m_folder;
    wxDirDialog* m_dlg = nullptr;
    bool m_sent = false;
};

TEST_F(Options, FolderChoosersRewriteTheirPaths) {
    const wxString old = testsupport::MakeTempDir("old");
    const wxString chosen = testsupport::MakeTempDir("chosen");
    Live()[IE_LOG_DIR_PATH].dataCurrent.wsVal = old + "/wxQVO";
    Live()[IE_TEMP_DIR_PATH].dataCurrent.wsVal = old + "/tmp";
    Copied c;
    c.dlg.TransferDataToWindow();
    {
        // Each answer has its own block, so its hook and timer are gone before the next chooser
        // opens.
        AcceptFolder answer(chosen);
        Click(c.dlg.m_buttonSelLogDir);
    }
    // The chooser gives the parent folder; the program's own subfolder is added to it, in the
    // entry and in the field.
    EXPECT_EQ(c.Copy()[IE_LOG_DIR_PATH].dataCurrent.wsVal, chosen + "/wxQVO");
    EXPECT_EQ(c.dlg.m_textCtrlLogPath->GetValue(), chosen + "/wxQVO");
    {
        AcceptFolder answer(chosen);
        Click(c.dlg.m_buttonSelTempDir);
    }
    // For the temp folder the two differ at first: the handler writes the chosen folder plus
    // "/tmp" into the copy, while the field shows the chosen folder alone. The transfer reads the
    // field, so the entry ends up without "/tmp".
    EXPECT_EQ(c.Copy()[IE_TEMP_DIR_PATH].dataCurrent.wsVal, chosen + "/tmp");
    EXPECT_EQ(c.dlg.m_textCtrlTempDir->GetValue(), chosen);  // what OK stores
    c.dlg.TransferDataFromWindow();
    EXPECT_EQ(c.Copy()[IE_TEMP_DIR_PATH].dataCurrent.wsVal, chosen);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());  // an existing folder needs no question
}

TEST_F(Options, TipOfTheDayNeedsItsFile) {
    for (bool found : {false, true}) {
        // The dialog goes by the frame's flag, so no tips file has to be created or removed.
        g_frame->m_bTipsFileExists = found;
        Copied c;
        c.dlg.TransferDataToWindow();
        EXPECT_EQ(c.dlg.m_checkBoxShowTips->IsThisEnabled(), found);
        EXPECT_EQ(c.dlg.m_checkBoxShowTips->GetToolTipText(),
                  found ? "Show Tip-of-the-day" : "Tips file was not found!");
    }
}

// ---- Exiftool page ----

TEST_F(Options, VersionLabelOfTheRealExiftool) {
    // The version is asked from the same program separately, so the expected label follows
    // whatever release is installed.
    const testsupport::RunResult ver = testsupport::Exiftool({"-ver"});
    ASSERT_FALSE(ver.out.empty());
    Copied c;
    c.dlg.TransferDataToWindow();
    EXPECT_EQ(c.dlg.m_staticTextExiftoolVersion->GetLabel(), "Exiftool Version: " + ver.out[0] + " - ExifTool");
    EXPECT_EQ(c.dlg.m_textCtrlExiftoolPath->GetValue(), "/usr/bin/exiftool");
    // A second probe does not pile up the prefix.
    c.dlg.ShowExiftoolVersion("/usr/bin/exiftool", true);
    EXPECT_EQ(c.dlg.m_staticTextExiftoolVersion->GetLabel(), "Exiftool Version: " + ver.out[0] + " - ExifTool");
}

TEST_F(Options, MissingExiftoolShowsThePresetsAndLogs) {
    const wxString missing = testsupport::TestRoot() + "/no/exiftool";
    Live()[IE_EXIFTOOL_PATH].dataCurrent.wsVal = missing;
    // Must be in place before the transfer, because it is the transfer that runs the probe and
    // logs its failure.
    LogCatcher log;
    Copied c;
    c.dlg.TransferDataToWindow();
    EXPECT_EQ(c.dlg.m_staticTextExiftoolVersion->GetLabel(), "Exiftool Version: 0.0 - unknown");
    EXPECT_TRUE(log.Saw("Could not get Exiftool version\n ** Error: \nExiting")) << log.m_all;
    // The stored path is kept as it was.
    c.dlg.TransferDataFromWindow();
    EXPECT_EQ(c.Copy()[IE_EXIFTOOL_PATH].dataCurrent.wsVal, missing);
}

// Picks `path` in the file chooser (the toolkit's chooser takes it in its
// own time) and records where the chooser started.
class ChooseFile : public wxExpectModalBase<wxFileDialog> {
public:
    // A null `folder` or `wildcard` means that the value is not recorded. Results leave through
    // pointers because OnInvoked is const.
    explicit ChooseFile(const wxString& path, int id = wxID_OK, wxString* folder = nullptr, wxString* wildcard = nullptr)
        : m_path(path), m_id(id), m_folder(folder), m_wildcard(wildcard) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        if (m_folder) *m_folder = dlg->GetDirectory();
        if (m_wildcard) *m_wildcard = dlg->GetWildcard();
        if (m_id == wxID_OK) {
            dlg->SetPath(m_path);
            // SetPath does not take effect at once, so events are pumped until the chooser reports
            // the path, up to a time limit. Returning earlier could let the handler read the old
            // selection.
            testsupport::PumpUntil([&] { return dlg->GetPath() == m_path; }, 3000);
        }
        return m_id;
    }

private:
    wxString m_path;
    int m_id;
    wxString* m_folder;
    wxString* m_wildcard;
};

TEST_F(Options, ChooserProbesTheChosenExecutable) {
    // A file the chooser can pick but that does not run.
    const wxString missing = testsupport::MakeTempDir("noexe") + "/exiftool";
    ASSERT_TRUE(testsupport::WriteFile(missing, "not a program\n"));
    Copied c;
    c.dlg.TransferDataToWindow();
    {
        LogCatcher log;
        wxTEST_DIALOG(Click(c.dlg.m_buttonSelExiftoolPath), ChooseFile(missing));
        // A file that exists but cannot be run gets another label than a missing one, which shows
        // "0.0 - unknown". The choice is stored all the same, in the entry and in the field.
        EXPECT_EQ(c.dlg.m_staticTextExiftoolVersion->GetLabel(), "Exiftool Version: Error: see log window for details");
        EXPECT_EQ(c.Copy()[IE_EXIFTOOL_PATH].dataCurrent.wsVal, missing);
        EXPECT_EQ(c.dlg.m_textCtrlExiftoolPath->GetValue(), missing);
        EXPECT_TRUE(log.Saw("Could not get Exiftool version"));
        EXPECT_TRUE(log.Saw(missing));  // verbosity 4 logs the choice
    }
    // The chooser starts in the current executable's folder and offers "*".
    wxString folder, wildcard;
    wxTEST_DIALOG(Click(c.dlg.m_buttonSelExiftoolPath), ChooseFile("", wxID_CANCEL, &folder, &wildcard));
    EXPECT_EQ(folder, wxFileName(missing).GetPath());
    EXPECT_EQ(wildcard, "All files (*)|*");
    // Cancel changes nothing.
    wxTEST_DIALOG(Click(c.dlg.m_buttonSelExiftoolPath), ChooseFile("/usr/bin/exiftool", wxID_CANCEL));
    EXPECT_EQ(c.Copy()[IE_EXIFTOOL_PATH].dataCurrent.wsVal, missing);
    wxTEST_DIALOG(Click(c.dlg.m_buttonSelExiftoolPath), ChooseFile("/usr/bin/exiftool"));
    // Only the leading digit is compared, as the rest depends on the installed release.
    EXPECT_TRUE(c.dlg.m_staticTextExiftoolVersion->GetLabel().StartsWith("Exiftool Version: 1"));
    EXPECT_TRUE(c.dlg.m_staticTextExiftoolVersion->GetLabel().EndsWith(" - ExifTool"));
}

// ---- colour pickers ----

struct SeenPicker {
    // What the picker was opened with, not what was picked. `custom` holds slot 3 of the custom
    // colours, the slot that AnswerColour also writes.
    wxString title;
    wxColour start;
    wxColour custom;
};

// Sets the colour shown by the toolkit's native colour selection, which is
// what the dialog reads back on OK (GTK is loaded by the toolkit already;
// its headers are not needed for two calls).
void SetChooserColour(wxColourDialog* dlg, const wxColour& c) {
    // Laid out as GTK's own RGBA structure: four doubles in this order. It is passed by pointer,
    // so neither type nor order may change.
    struct Rgba {
        double red, green, blue, alpha;
    };
    using GetSelection = void* (*)(void*);
    using SetRgba = void (*)(void*, const Rgba*);
    static const auto selection =
        reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    static const auto set = reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
    // A failed ASSERT leaves just this helper; the test is marked as failed but goes on running.
    ASSERT_TRUE(selection && set);
    // Channels go from 0..255 to 0..1: the 0x12 used in a test below is 18, and 18 / 255 is about
    // 0.07. Alpha 1 means opaque.
    const Rgba rgba{c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, 1.0};
    set(selection(dlg->GetHandle()), &rgba);
}

// Answers the colour dialog: records what it was given, picks `pick` and a
// custom colour, and closes it with `answer`.
class AnswerColour : public wxExpectModalBase<wxColourDialog, AnswerColour> {
public:
    // The default custom colour is an invalid wxColour, which stands for "leave the custom colours
    // alone".
    AnswerColour(wxColour pick, SeenPicker* seen, int answer = wxID_OK, wxColour custom = wxColour())
        : m_pick(pick), m_seen(seen), m_answer(answer), m_custom(custom) {}

protected:
    int OnInvoked(wxColourDialog* dlg) const override {
        // Recorded before anything is changed, so `seen` holds what the Options dialog supplied.
        // The pick and the custom colour are then set even when the answer is Cancel, which lets
        // tests prove that the caller throws them away.
        m_seen->title = dlg->GetTitle();
        m_seen->start = dlg->GetColourData().GetColour();
        m_seen->custom = dlg->GetColourData().GetCustomColour(3);
        SetChooserColour(dlg, m_pick);
        if (m_custom.IsOk()) dlg->GetColourData().SetCustomColour(3, m_custom);
        return m_answer;
    }

private:
    wxColour m_pick;
    SeenPicker* m_seen;
    int m_answer;
    wxColour m_custom;
};

TEST_F(Options, TwoColourPickerEditsTheHalfTheChoiceNames) {
    Copied c;
    c.dlg.TransferDataToWindow();
    // Selects the text half for the buttons of the metadata page, so the pick must change the FG
    // entry and the button's foreground while the BG entry and the background stay.
    c.dlg.m_radioBtnMdText->SetValue(true);
    SeenPicker seen;
    wxTEST_DIALOG(Click(c.dlg.m_buttonInWsColor), AnswerColour(*wxRED, &seen));
    EXPECT_EQ(seen.title, "\"Present in Workspace\" color");
    EXPECT_EQ(optprefs::ColourText(seen.start), "#FF00FF");  // started from the text colour
    EXPECT_EQ(c.Copy()[IE_FG_HAS_DEF].dataCurrent.wsVal, "#FF0000");
    EXPECT_EQ(c.Copy()[IE_BG_HAS_DEF].dataCurrent.wsVal, "#D9FFFF");
    EXPECT_EQ(optprefs::ColourText(c.dlg.m_buttonInWsColor->GetForegroundColour()), "#FF0000");
    EXPECT_EQ(optprefs::ColourText(c.dlg.m_buttonInWsColor->GetBackgroundColour()), "#D9FFFF");

    // The workspace page starts on "Background"; "Has Default" names it.
    wxTEST_DIALOG(Click(c.dlg.m_buttonHasDefaultColor), AnswerColour(wxColour(1, 2, 3), &seen));
    EXPECT_EQ(seen.title, "Has Default color BG");
    EXPECT_EQ(c.Copy()[IE_BG_PRESETS].dataCurrent.wsVal, "#010203");
    EXPECT_EQ(c.Copy()[IE_FG_PRESETS].dataCurrent.wsVal, "#FF8040");

    // Pairs that no transfer row stores reach the copy through the picker.
    wxTEST_DIALOG(Click(c.dlg.m_buttonMdDuplicatesColor), AnswerColour(wxColour(0x12, 0x34, 0x56), &seen));
    // The transfer reads colours back from buttons. The checks after it show that it neither
    // undoes the picked red nor overwrites the duplicates entry with an older colour.
    c.dlg.TransferDataFromWindow();
    EXPECT_EQ(c.Copy()[IE_FG_MD_DUPS].dataCurrent.wsVal, "#123456");
    EXPECT_EQ(c.Copy()[IE_FG_HAS_DEF].dataCurrent.wsVal, "#FF0000");
}

TEST_F(Options, OneColourPickersRecolourTheirControl) {
    Copied c;
    c.dlg.TransferDataToWindow();
    SeenPicker seen;
    wxTEST_DIALOG(Click(c.dlg.m_buttonGuiSepColor), AnswerColour(wxColour(0xAB, 0xCD, 0xEF), &seen));
    EXPECT_EQ(seen.title, "\"GUI_SEP color\"");
    EXPECT_EQ(c.Copy()[IE_BG_GUI_SEP].dataCurrent.wsVal, "#ABCDEF");
    EXPECT_EQ(optprefs::ColourText(c.dlg.m_textCtrlGuiSepSample->GetBackgroundColour()), "#ABCDEF");
    EXPECT_EQ(c.Copy()[IE_BG_WS_DEPRECATED].dataCurrent.wsVal, "#FFC6FF");  // the Multivalue pair

    struct Case {
        // A pointer to member lets one loop press four different buttons. They are declared in the
        // base class, and the pointer works on the derived dialog too.
        wxButton* MyDialogOptionsBase::*button;
        int entry;
        const char* title;
    };
    const Case cases[] = {
        {&MyDialogOptionsBase::m_buttonUnsafeColor, IE_TAG_BG_COLOR_UNSAFE, "\"Marked as 'unsafe'\" color"},
        {&MyDialogOptionsBase::m_buttonAvoidColor, IE_TAG_BG_COLOR_AVOID, "\"Marked as 'Avoid'\" color"},
        {&MyDialogOptionsBase::m_buttonReadOnlyColor, IE_TAG_BG_COLOR_READ_ONLY, "\"Marked as 'Read-only'\" color"},
        {&MyDialogOptionsBase::m_buttonUnsupportedColor, IE_TAG_BG_COLOR_UNSUPPORTED,
         "\"Marked as 'unsupported (?)'\" color"},
    };
    int n = 0;
    for (const Case& k : cases) {
        // Red is 10, 20, 30 and 40 in turn, so no two cases share a colour and a button wired to
        // another one's entry would be noticed.
        const wxColour pick(10 * ++n, 20, 30);
        wxTEST_DIALOG(Click(c.dlg.*k.button), AnswerColour(pick, &seen));
        EXPECT_EQ(seen.title, k.title);
        EXPECT_EQ(c.Copy()[k.entry].dataCurrent.wsVal, optprefs::ColourText(pick));
        EXPECT_EQ((c.dlg.*k.button)->GetBackgroundColour(), pick);
    }
}

TEST_F(Options, CancelledPickerChangesNothing) {
    Copied c;
    c.dlg.TransferDataToWindow();
    SeenPicker seen;
    wxTEST_DIALOG(Click(c.dlg.m_buttonFhmwgColor), AnswerColour(*wxGREEN, &seen, wxID_CANCEL));
    EXPECT_EQ(c.Copy()[IE_BG_FHMWG_VALUE].dataCurrent.wsVal, "#FFBBFF");
    EXPECT_EQ(optprefs::ColourText(c.dlg.m_buttonFhmwgColor->GetBackgroundColour()), "#FFBBFF");
}

TEST_F(Options, ColourDataIsCarriedToTheNextPicker) {
    Copied c;
    c.dlg.TransferDataToWindow();
    SeenPicker seen;
    const wxColour custom(0x11, 0x22, 0x33);
    wxTEST_DIALOG(Click(c.dlg.m_buttonWsDuplicatesColor), AnswerColour(*wxBLUE, &seen, wxID_OK, custom));
    // `seen` is overwritten by every picker, so the next two checks speak of this one. It must
    // offer the custom colour accepted before; its own white is then cancelled, and the third
    // picker must offer the first colour again.
    wxTEST_DIALOG(Click(c.dlg.m_buttonPresetsColor), AnswerColour(*wxBLUE, &seen, wxID_CANCEL, *wxWHITE));
    EXPECT_EQ(seen.custom, custom);  // the next picker offers it
    EXPECT_EQ(optprefs::ColourText(seen.start), "#FBEDCE");  // and starts from its own colour
    wxTEST_DIALOG(Click(c.dlg.m_buttonMultiValueColor), AnswerColour(*wxBLUE, &seen));
    EXPECT_EQ(seen.custom, custom);  // the cancelled picker's change was not kept
}

TEST_F(Options, PickedColourIsStoredOnOkOnly) {
    for (int answer : {wxID_CANCEL, wxID_OK}) {
        // SetUp runs once per test, not per round, so the second answer needs its own fresh state.
        ResetState();
        OpenOptions([&](MyQvOptionsDialog* dlg) {
            SeenPicker seen;
            wxTEST_DIALOG(Click(dlg->m_buttonMdDeprecatedColor), AnswerColour(wxColour(5, 6, 7), &seen));
            Press(dlg, answer);
        });
        EXPECT_EQ(Live()[IE_FG_DEPRECATED].dataCurrent.wsVal, answer == wxID_OK ? "#050607" : "#FF0000");
    }
}

// ---- after OK: the workspace ----

WorkspaceEntry WsEntry(const wxString& name) {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = name;
    e.m_sEtTagName.m_wsName = name;
    e.m_sEtParentGroup.m_wsName = "XMP-dc";
    e.m_sEntryTypeString.m_wsName = "String";
    e.m_sDefaultValue.m_wsName = "x";
    // The rows need a default, because the "Has Default" colour is what the tests look for in
    // their label cells.
    e.m_bHasDefault = true;
    e.m_bEditable = true;
    return e;
}

class OptionsWorkspace : public Options {
protected:
    void SetUp() override {
        // The base reset comes first because it sets the workspace path read next. The list and
        // the grid page are then emptied, since an earlier test may have filled both, and the two
        // saved entries are loaded through the frame.
        Options::SetUp();
        path = Live()[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal;
        ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{WsEntry("Title"), WsEntry("Creator")}));
        g_workspaceEntries.clear();
        if (FramePeer::WsGrid(g_frame)->GetPageCount()) FramePeer::WsGrid(g_frame)->ClearPage(0);
        g_frame->RestoreWorkspaceConfig(path);
        ASSERT_EQ(g_workspaceEntries.size(), 2u);
        g_frame->m_bWorkspaceModified = false;
    }
    void TearDown() override {
        // The frame outlives the test, so an edit left marked as unsaved would be carried on.
        g_frame->m_bWorkspaceModified = false;
        Options::TearDown();
    }
    // OK after giving "Has Default" (the label colour of rows with a
    // default) a new background.
    void OkWithNewHasDefaultColour(const wxColour& colour) {
        OpenOptions([&](MyQvOptionsDialog* dlg) {
            // Colours the button directly, without a picker; OK then stores what the button shows.
            dlg->m_buttonHasDefaultColor->SetBackgroundColour(colour);
            Press(dlg, wxID_OK);
        });
    }
    wxPGProperty* Row(const wxString& name) { return g_frame->m_pgPageWorkspace->GetPropertyByName(name); }
    wxString path;
};

TEST_F(OptionsWorkspace, OkKeepsUnsavedEntriesAndShowsTheNewColours) {
    // An edit of this session, not saved yet (as the Workspace Manager leaves it).
    g_workspaceEntries.push_back(WsEntry("Rights"));
    g_frame->m_bWorkspaceModified = true;
    g_frame->UpdateMainWorkspace();
    // Read after the entry was added and the grid updated, so any later difference comes from
    // pressing OK.
    const wxString fileBefore = testsupport::ReadFile(path);

    OkWithNewHasDefaultColour(wxColour(0x10, 0x80, 0x20));
    EXPECT_EQ(Live()[IE_BG_PRESETS].dataCurrent.wsVal, "#108020");
    // Two saved entries and the unsaved one. A reload from the file would have brought the list
    // back to 2.
    ASSERT_EQ(g_workspaceEntries.size(), 3u);
    EXPECT_EQ(g_workspaceEntries.back().m_sDisplayName.m_wsName, "Rights");
    EXPECT_TRUE(g_frame->m_bWorkspaceModified);  // still to be saved
    ASSERT_TRUE(Row("Rights"));
    EXPECT_EQ(Row("Rights")->GetCell(0).GetBgCol(), wxColour(0x10, 0x80, 0x20));
    EXPECT_EQ(Row("Title")->GetCell(0).GetBgCol(), wxColour(0x10, 0x80, 0x20));
    EXPECT_EQ(testsupport::ReadFile(path), fileBefore);  // nothing written behind the user's back
}

TEST_F(OptionsWorkspace, OkReloadsAnUnmodifiedWorkspaceFromItsFile) {
    // The file changed on disk; the list in memory has nothing unsaved.
    ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{WsEntry("Title"), WsEntry("Creator"), WsEntry("Source")}));
    OkWithNewHasDefaultColour(wxColour(0x30, 0x40, 0x50));
    // Memory held two entries and the file holds three, so a count of 3 shows that the file was
    // read again.
    ASSERT_EQ(g_workspaceEntries.size(), 3u);
    EXPECT_EQ(g_workspaceEntries.back().m_sDisplayName.m_wsName, "Source");
    EXPECT_FALSE(g_frame->m_bWorkspaceModified);
    ASSERT_TRUE(Row("Source"));
    EXPECT_EQ(Row("Source")->GetCell(0).GetBgCol(), wxColour(0x30, 0x40, 0x50));
    // The reload has to refill the existing page and not add another one.
    EXPECT_EQ(FramePeer::WsGrid(g_frame)->GetPageCount(), 1u);
}

TEST_F(OptionsWorkspace, CancelLeavesTheWorkspaceAlone) {
    ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{WsEntry("Other")}));
    OpenOptions([&](MyQvOptionsDialog* dlg) { Press(dlg, wxID_CANCEL); });
    // The file now has a single, different entry. Two entries in memory show that Cancel did not
    // reload it.
    ASSERT_EQ(g_workspaceEntries.size(), 2u);
    EXPECT_TRUE(Row("Title"));
}

// ---- "Check now" and the newer-version dialog ----

// Unticks (or ticks) the newer-version dialog's "Check at startup".
class AnswerUpdateDlg : public wxExpectModalBase<MyUpdateCheckDlg, AnswerUpdateDlg> {
public:
    explicit AnswerUpdateDlg(bool tick) : m_tick(tick) {}

protected:
    int OnInvoked(MyUpdateCheckDlg* dlg) const override {
        dlg->m_checkBoxAtStartup->SetValue(m_tick);
        return wxID_OK;
    }

private:
    bool m_tick;
};

TEST_F(Options, UpdateAnswerGivenInsideTheDialogSurvivesOk) {
    updatetest::LocalServer server(200, updatetest::Page("1.10.0"));  // the program is 1.2.3 here
    // The address comes from the running server, so the server is created first. It lives until
    // the end of the test and serves all three rounds.
    wxSetEnv("WXQVO_UPDATE_SERVER", server.Address());
    struct Case {
        int end;
        bool retickInOptions;
        bool expected;
    };
    // The answer false goes to the live preferences while the dialog is still open, so it must
    // survive both endings. OK must not put back the true that the dialog opened with, and Cancel
    // must not undo it. In the third round the box is ticked again on the page, a later edit, so
    // OK stores true.
    for (const Case& k : {Case{wxID_OK, false, false}, Case{wxID_CANCEL, false, false}, Case{wxID_OK, true, true}}) {
        ResetState();
        Live()[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = true;
        // Starts as true so that a round in which `act` never ran fails below.
        bool pageShows = true;
        OpenOptions([&](MyQvOptionsDialog* dlg) {
            wxTEST_DIALOG(Click(dlg->m_buttonCheckNow), AnswerUpdateDlg(false));
            pageShows = dlg->m_checkBoxCheck4Update->GetValue();
            if (k.retickInOptions) dlg->m_checkBoxCheck4Update->SetValue(true);
            Press(dlg, k.end);
        });
        EXPECT_FALSE(pageShows);  // the page shows the answer
        EXPECT_EQ(Live()[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal, k.expected) << k.end << k.retickInOptions;
    }
    // The variable belongs to the whole process, and the server is gone once this test ends.
    wxUnsetEnv("WXQVO_UPDATE_SERVER");
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the test options out of the arguments before the application gets to see them.
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no application object and no frame, so it ends here.
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();

    MyApp* started = testsupport::StartFrameTestApp(argc, argv);
    // Differs from the 1 that failed tests return, so a failed start can be told apart.
    if (!started) return 2;
    MyApp& app = *started;
    // The name is set before the frame is created, and the tests expect folders that end in it.
    // The language follows before the frame as well, as the frame's texts are made when it is
    // built.
    app.SetAppName("wxQVO");
    app.InitLanguage();
    // Has to be set before the tests run, because the fixture's reset writes to the frame through
    // it.
    g_frame = testsupport::ShowTestFrame(app);
    return testsupport::RunTestsThenEnd(app, g_frame);
}
