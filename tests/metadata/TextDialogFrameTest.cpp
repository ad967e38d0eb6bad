// The "..." dialog of the Workspace page's text rows on the real main
// frame, with the real ExifTool and images made at test time: what the
// user sees and types there is what reaches the image, a value read from
// the image goes back (and to the clipboard) as it is, and a long value
// opens at once.
#include "core/FrameTestDefaults.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "metadata/ContextMenus.h"
#include "metadata/ExiftoolFrame.h"
#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"
#include "workspace/wxQvWsTextProperty.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/propgrid/manager.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

wxString& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

std::string Raw(const wxString& path, const wxString& tag) { return testsupport::ExiftoolRaw(path, tag); }
wxString Clipboard() { return testsupport::ClipboardText(); }
void SetClipboard(const wxString& text) { testsupport::SetClipboardText(text); }

WorkspaceEntry Entry(const wxString& name, const wxString& group, const wxString& type) {
    WorkspaceEntry e = wstest::Entry(name, name, group, type);
    e.m_bEditable = true;
    return e;
}

void Click(wxWindow* button) {
    wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
    ev.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(ev);
}

// Lets the modal dialogs run for real and acts in each as a user would,
// once it is on the screen: `act` gets the dialog and its text control and
// presses a button itself.
class UserAtDialog : public wxModalDialogHook {
public:
    using Act = std::function<void(wxDialog*, wxTextCtrl*)>;
    explicit UserAtDialog(Act act) : m_act(std::move(act)) { Register(); }
    ~UserAtDialog() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dlg) override {
        ++shown;
        dlg->CallAfter([this, dlg] {
            testsupport::PumpUntil([&] { return dlg->IsShownOnScreen(); }, 5000);
            wxTextCtrl* ed = nullptr;
            for (wxWindow* w : dlg->GetChildren())
                if (!ed) ed = wxDynamicCast(w, wxTextCtrl);
            if (!ed) {
                ADD_FAILURE() << "the dialog has no text control";
                dlg->EndModal(wxID_CANCEL);
                return;
            }
            m_act(dlg, ed);
        });
        return wxID_NONE;  // shown modally, as without the hook
    }
    void Exit(wxDialog*) override {}

private:
    Act m_act;
};

// Replaces the dialog's text the way a paste over a select-all does.
void TypeOver(wxTextCtrl* ed, const wxString& text) {
    ed->SetFocus();
    ed->SelectAll();
    ed->WriteText(text);
}

void PressButton(wxDialog* dlg, int id) {
    wxWindow* button = dlg->FindWindow(id);
    if (!button) {
        ADD_FAILURE() << "no button " << id;
        dlg->EndModal(wxID_CANCEL);
        return;
    }
    Click(button);
}

// Ends the test program when `what` has not finished after `seconds`: the
// GUI thread is stuck then, and no assertion of its own could fail.
class Deadline {
public:
    Deadline(const char* what, int seconds)
        : m_thread([this, what, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; })) {
                  std::fprintf(stderr, "FAILED: %s did not finish within %d s\n", what, seconds);
                  std::fflush(stderr);
                  _exit(1);
              }
          }) {}
    ~Deadline() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

class TextDialog : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Boxes().Clear();
        g_workspaceEntries.clear();
        Pref(IE_LIST_ROW_SEPARATOR) = ",";
        g_iniPrefs.data[IE_TEMP_FILES_DELETE].dataCurrent.bVal = true;
        dir = testsupport::MakeTempDir("dlg");
        frame = metatest::StartExiftoolFrame();
        ASSERT_TRUE(frame);
        testsupport::Boxes().Clear();
    }
    void TearDown() override { metatest::EndExiftoolFrame(frame); }

    // An image whose XMP-dc Description and Title hold the given texts
    // (none when empty), opened in the frame with both rows on the page.
    void OpenImage(const wxString& description, const wxString& title = "t") {
        img = dir + wxString::Format("/img%d.jpg", ++images);
        ASSERT_TRUE(testsupport::MakeImage(img));
        std::vector<wxString> args{"-q", "-overwrite_original"};
        if (!description.empty()) args.push_back("-XMP-dc:Description=" + description);
        if (!title.empty()) args.push_back("-XMP-dc:Title=" + title);
        args.push_back(img);
        ASSERT_EQ(testsupport::Exiftool(args).exitCode, 0);
        g_workspaceEntries = {Entry("Description", "XMP-dc", "LangAlt"), Entry("Title", "XMP-dc", "LangAlt")};
        frame->UpdateMainWorkspace();
        frame->OpenImageFile(img);
        ASSERT_EQ(frame->m_wsSelectedFileName, img);
    }
    wxPropertyGrid* Grid() { return frame->m_pgMgrMetaWorkspace->GetGrid(); }
    wxPGProperty* Row(const wxString& name) { return frame->m_pgPageWorkspace->GetPropertyByName(name); }
    // Clicks the row, then its "..." button, as a user would.
    void OpenDialogOf(const wxString& name) {
        ASSERT_TRUE(Row(name)) << name;
        Grid()->SelectProperty(Row(name), true);
        testsupport::PumpEvents(20);
        wxWindow* button = Grid()->GetEditorControlSecondary();
        ASSERT_TRUE(button) << "no button beside " << name;
        Click(button);
        testsupport::PumpEvents(20);
    }
    void PressWrite() {
        Click(frame->m_buttonWsWrite);
        testsupport::PumpEvents(20);
    }
    wxString BoxTexts() const {
        wxString all;
        for (const auto& b : testsupport::Boxes().seen) all += b.message + "\n";
        return all;
    }

    MyFrame* frame = nullptr;
    wxString dir, img;
    int images = 0;
};

TEST_F(TextDialog, WhatIsTypedInTheDialogIsWhatTheImageGets) {
    const wxString cases[] = {
        "line one\nline two",
        "C:\\dir\\file",
        "tab\there, \\n and \\\\ typed as such\n\nend",
        wxString::FromUTF8("K\xc3\xb6ln\n\xe6\x97\xa5"),
    };
    for (const wxString& typed : cases) {
        SCOPED_TRACE(typed.utf8_string());
        OpenImage("old");
        UserAtDialog user([&](wxDialog* dlg, wxTextCtrl* ed) {
            EXPECT_EQ(ed->GetValue(), "old");
            TypeOver(ed, typed);
            PressButton(dlg, wxID_OK);
        });
        OpenDialogOf("Description");
        ASSERT_EQ(user.shown, 1);
        EXPECT_EQ(Row("Description")->GetValue().GetString(), typed);
        PressWrite();
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
        EXPECT_EQ(Raw(img, "XMP-dc:Description"), typed.utf8_string());
        EXPECT_EQ(Raw(img, "XMP-dc:Title"), "t");
        // The page shows what the image now holds.
        EXPECT_EQ(Row("Description")->GetValue().GetString(), typed);
    }
}

// A backslash read from the image is a backslash: the dialog shows it,
// OK without a change keeps it, and the copy puts it on the clipboard.
TEST_F(TextDialog, AValueReadFromTheImageStaysLiteral) {
    const wxString cases[] = {"a\\nb", "C:\\dir\\file", "two\nlines \\t", "end\\", "cr\r\nlf\ttab"};
    for (const wxString& stored : cases) {
        SCOPED_TRACE(stored.utf8_string());
        OpenImage(stored);
        ASSERT_EQ(Row("Description")->GetValue().GetString(), stored);
        wxString shown;
        UserAtDialog user([&](wxDialog* dlg, wxTextCtrl* ed) {
            shown = ed->GetValue();
            PressButton(dlg, wxID_OK);
        });
        OpenDialogOf("Description");
        EXPECT_EQ(shown, stored);
        EXPECT_EQ(Row("Description")->GetValue().GetString(), stored);

        // Copy value, through the row's context menu.
        SetClipboard("before");
        CtxPopupHook old = CtxSetPopupHook([](MyFrame* f, wxMenu* m, const wxPoint&) {
            wxCommandEvent ev(wxEVT_MENU, 6013);
            ev.SetEventObject(m);
            f->ProcessWindowEvent(ev);
        });
        wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, Grid()->GetId());
        frame->OnContextMenuWorkspace(menu);
        CtxSetPopupHook(old);
        EXPECT_EQ(Clipboard(), stored);

        // Another row edited in place; the write leaves this one as it was.
        Grid()->SelectProperty(Row("Title"), true);
        testsupport::PumpEvents(20);
        auto* tc = wxDynamicCast(Grid()->GetEditorControl(), wxTextCtrl);
        ASSERT_TRUE(tc);
        tc->SetInsertionPointEnd();
        tc->WriteText(" new");
        Grid()->SelectProperty(Row("Description"), true);
        testsupport::PumpEvents(20);
        PressWrite();
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
        EXPECT_EQ(Raw(img, "XMP-dc:Title"), "t new");
        EXPECT_EQ(Raw(img, "XMP-dc:Description"), stored.utf8_string());
    }
}

// The in-place editor of a row with line breaks keeps them: a word added
// there is the only change.
TEST_F(TextDialog, AnInPlaceEditOfAMultiLineValueKeepsItsLineBreaks) {
    OpenImage("line one\nline two\\x");
    Grid()->SelectProperty(Row("Description"), true);
    testsupport::PumpEvents(20);
    auto* tc = wxDynamicCast(Grid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(tc);
    EXPECT_EQ(tc->GetValue(), "line one\nline two\\x");
    tc->SetInsertionPointEnd();
    tc->WriteText(" (edited)");
    Grid()->SelectProperty(Row("Title"), true);
    testsupport::PumpEvents(20);
    PressWrite();
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    EXPECT_EQ(Raw(img, "XMP-dc:Description"), "line one\nline two\\x (edited)");
    EXPECT_EQ(Raw(img, "XMP-dc:Title"), "t");
}

// A 100,000-character value opens in the dialog and the dialog closes,
// both at once; a stuck toolkit ends the test program after 10 s.
TEST_F(TextDialog, ALongValueOpensAtOnce) {
    wxString words;
    while (words.length() < 100000) words += "word ";
    words.Truncate(100000);
    const wxString cases[] = {wxString('x', 100000), words};
    for (const wxString& value : cases) {
        SCOPED_TRACE(value.Left(10).utf8_string());
        OpenImage(value);
        ASSERT_EQ(Row("Description")->GetValue().GetString().length(), 100000u);
        long openedAfter = -1;
        wxString shown;
        wxStopWatch clock;
        {
            Deadline deadline("opening and closing the dialog of a 100,000-character value", 10);
            UserAtDialog user([&](wxDialog* dlg, wxTextCtrl* ed) {
                openedAfter = clock.Time();
                testsupport::PumpEvents(50);  // let it lay the text out and paint
                shown = ed->GetValue();
                PressButton(dlg, wxID_OK);
            });
            OpenDialogOf("Description");
            ASSERT_EQ(user.shown, 1);
        }
        std::fprintf(stderr, "dialog of %zu characters: shown after %ld ms, closed after %ld ms\n",
                     value.length(), openedAfter, clock.Time());
        EXPECT_GE(openedAfter, 0);
        EXPECT_EQ(shown, value);
        EXPECT_EQ(Row("Description")->GetValue().GetString(), value);
    }
}

// The one-line field beside the "..." button holds at most 65,535
// characters: for a longer value it is read-only, so a key typed there
// cannot cut the value; the dialog still edits it whole.
TEST_F(TextDialog, TheInPlaceFieldNeverCutsALongValue) {
    const wxString value('x', 100000);
    OpenImage(value);
    Grid()->SelectProperty(Row("Title"), true);
    testsupport::PumpEvents(20);
    auto* title = wxDynamicCast(Grid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->IsEditable());

    Grid()->SelectProperty(Row("Description"), true);
    testsupport::PumpEvents(20);
    auto* tc = wxDynamicCast(Grid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(tc);
    EXPECT_FALSE(tc->IsEditable());
    int keys = 0;
    tc->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) {
        ++keys;
        e.Skip();
    });
    tc->SetFocus();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return wxWindow::FindFocus() == tc; }, 3000));
    tc->SetInsertionPointEnd();
    wxUIActionSimulator().Char(WXK_BACK);  // one character less, as the field shows it
    ASSERT_TRUE(testsupport::PumpUntil([&] { return keys > 0; }, 3000));
    testsupport::PumpEvents(20);
    Grid()->SelectProperty(Row("Title"), true);
    testsupport::PumpEvents(20);
    EXPECT_EQ(Row("Description")->GetValue().GetString(), value);
    PressWrite();
    EXPECT_EQ(Raw(img, "XMP-dc:Description").size(), 100000u);

    // The dialog edits the whole value.
    const wxString longer = value + "z";
    UserAtDialog user([&](wxDialog* dlg, wxTextCtrl* ed) {
        ed->SetFocus();
        ed->SetInsertionPointEnd();
        ed->WriteText("z");
        PressButton(dlg, wxID_OK);
    });
    OpenDialogOf("Description");
    EXPECT_EQ(Row("Description")->GetValue().GetString(), longer);
    PressWrite();
    EXPECT_EQ(Raw(img, "XMP-dc:Description"), longer.utf8_string());
}

TEST(TextDialogWrap, OnlyTextsTheToolkitWrapsAtOnceAreWrapped) {
    wxString prose;
    while (prose.length() < 100000) prose += "a few words of a caption ";
    EXPECT_TRUE(WsWrapInDialog(""));
    EXPECT_TRUE(WsWrapInDialog("line one\nline two"));
    EXPECT_TRUE(WsWrapInDialog(prose));
    EXPECT_TRUE(WsWrapInDialog(wxString('x', 4000)));
    EXPECT_FALSE(WsWrapInDialog(wxString('x', 4001)));
    EXPECT_FALSE(WsWrapInDialog(wxString('x', 100000)));
    // Many long runs add up.
    wxString runs;
    for (int i = 0; i < 20; ++i) runs += wxString('x', 1000) + " ";
    EXPECT_FALSE(WsWrapInDialog(runs));
}

TEST(TextDialogWrap, TheCellShowsLineBreaksAsMarks) {
    const wxString mark(L"\u21B5");
    const struct {
        wxString value, shown;
    } cases[] = {
        {"one line", "one line"},
        {"a\nb", "a" + mark + "b"},
        {"a\r\nb\rc\n", "a" + mark + "b" + mark + "c" + mark},
        {"C:\\dir\\n", "C:\\dir\\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(WsOneLineText(c.value), c.shown) << c.value.utf8_string();
}

}  // namespace

int main(int argc, char** argv) { return metatest::RunFrameTests(argc, argv); }
