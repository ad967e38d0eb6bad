// The path dialog and its file chooser, as the lookup asks the user.
#include "exiftool/wxQvExiftoolPathDlg.h"
#include "exiftool/wxQvoFindExiftool.h"
#include "EtPathDialogAnswers.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

namespace {

TEST(EtPathDialog, ExitEndsWithoutTheChooser) {
    wxString label, searched;
    EtLocateChoice c;
    // One expectation only: a file chooser opening after Exit would be an unexpected dialog and
    // fail the test. The hook answers with wxID_CANCEL for every button, so the return code cannot
    // tell Exit from Locate; the flags set by the click have to.
    wxTEST_DIALOG(c = AskUserForExiftool("/Some/Value", "/usr/bin/exiftool\n/a/exiftool\n"),
                  ClickPathButton(wxQvBaseExiftoolPathDlg::ID_BUTTON_EXIT, &label, &searched));
    EXPECT_EQ(c.kind, EtLocateChoice::Exit);
    EXPECT_EQ(label, "/Some/Value");
    EXPECT_EQ(searched, "/usr/bin/exiftool\n/a/exiftool\n");
}

TEST(EtPathDialog, LocateThenAChosenFile) {
    wxString label, searched;
    EtLocateChoice c;
    // The expectations are met in order, first the path dialog, then the chooser.
    wxTEST_DIALOG(c = AskUserForExiftool("not set", ""),
                  ClickPathButton(wxQvBaseExiftoolPathDlg::ID_BUTTON_LOCATE, &label, &searched),
                  ChooseFile("/usr/bin/exiftool"));
    EXPECT_EQ(c.kind, EtLocateChoice::Chosen);
    EXPECT_EQ(c.file, "/usr/bin/exiftool");
}

TEST(EtPathDialog, TheCloseBoxActsLikeLocateAndTheChooserCanBeCancelled) {
    wxString label, searched;
    EtLocateChoice c;
    // Id 0 presses nothing, so neither flag gets set by a click, and the chooser must still open.
    // Its cancelling is reported as a kind of its own, apart from Exit.
    wxTEST_DIALOG(c = AskUserForExiftool("not set", ""), ClickPathButton(0, &label, &searched),
                  wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    EXPECT_EQ(c.kind, EtLocateChoice::ChooserCancelled);
}

TEST(EtPathDialog, TheFormHasItsTextsAndIds) {
    wxQvExiftoolPathDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Exiftool Path");
    EXPECT_EQ(dlg.GetName(), "wxQvBaseExiftoolPathDlg");
    EXPECT_EQ(dlg.m_buttonExit->GetId(), 1002);
    EXPECT_EQ(dlg.m_buttonLocate->GetId(), 1001);
    EXPECT_EQ(dlg.m_buttonExit->GetToolTipText(), "Exit & install Exiftool");
    EXPECT_EQ(dlg.m_staticTextEnvLabel->GetLabel(), "EXIFTOOL_PATH:");
    EXPECT_EQ(dlg.m_staticTextTitle->GetLabel(), "Cannot find exiftool");  // no ".exe" here
    EXPECT_TRUE(dlg.m_textCtrlPathsSearched->IsMultiLine());
    // Both flags start false, which is also the state the close box leaves behind.
    EXPECT_FALSE(dlg.m_exit);
    EXPECT_FALSE(dlg.m_locate);
}

}  // namespace
