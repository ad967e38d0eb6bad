// Workspace changes that would be lost: a new workspace made over unsaved
// changes, and the end of the program with changes that cannot go into the
// file in use (it failed to load, or it may not be changed). The real main
// frame, its menu commands and its Workspace Manager; real files.
#include "WsDialogTestSupport.h"

#include "workspace/WsEditLogic.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWsIniFile.h"
#include "workspace/wxQvWsManagerDlg.h"

#include <wx/filename.h>

#include <sys/stat.h>

using wsdlg::Click;
using wsdlg::Drive;
using wsdlg::Entry;
using wsdlg::PressOk;

namespace {

using Mgr = MyWorkspaceMgrDlg;

class WsUnsaved : public wsdlg::FrameTest {
protected:
    wxString WriteWorkspace(const wxString& name, const WorkspaceEntryList& list) {
        const wxString path = dir + "/" + name;
        EXPECT_TRUE(WsSaveIniFile(path, list));
        return path;
    }
    static wxString Names(const WorkspaceEntryList& list) {
        wxString s;
        for (const WorkspaceEntry& e : list) s << e.m_sDisplayName.m_wsName;
        return s;
    }
    static wxString ReadBack(const wxString& path) {
        WorkspaceEntryList list;
        WsLoadIniFile("wxQVO", path, list);
        return Names(list);
    }
    void UseWorkspace(const wxString& path) {
        g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal = path;
        delete frame->m_pEtWorkspaceConfig;
        frame->m_pEtWorkspaceConfig = frame->RestoreWorkspaceConfig(path);
    }
    // The user's change: the second row moved up in the Manager, then OK.
    void MoveSecondRowUp() {
        wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                          d->SelectRow(1);
                          Click(d->m_bpButtonUp);
                          return PressOk(d);
                      }));
        ASSERT_TRUE(frame->m_bWorkspaceModified);
    }
    // The user's change: an entry named `name` added in the Manager, then OK.
    void AddEntry(const wxString& name) {
        wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER),
                      Drive<Mgr>([&](Mgr* d) {
                          Click(d->m_bpButtonAdd);
                          return PressOk(d);
                      }),
                      Drive<MyWorkspaceEditorAddDlg>([&](MyWorkspaceEditorAddDlg* a) {
                          a->m_textEtTagName->SetValue("IFD0:Make");
                          a->m_textDisplayName->SetValue(name);
                          a->m_textParentGroup->SetValue("IFD0");
                          a->m_choiceTagType->SetSelection(kWsTypeString);
                          return PressOk(a);
                      }));
        ASSERT_TRUE(frame->m_bWorkspaceModified);
    }
    // File > Exit as the menu sends it; true when the window went.
    bool Exit() {
        MyFrame* gone = frame;
        Menu(wxID_EXIT);
        testsupport::PumpUntil([&] { return !wxTopLevelWindows.Find(gone) || !Seen().empty(); }, 5000);
        testsupport::PumpUntil([&] { return !wxTopLevelWindows.Find(gone); }, 3000);
        if (wxTopLevelWindows.Find(gone)) return false;
        frame = nullptr;
        return true;
    }
    // The window closed by the program without asking (the destructor's save).
    void DestroyFrame() {
        MyFrame* gone = frame;
        frame->Destroy();
        frame = nullptr;
        testsupport::PumpUntil([&] { return !wxTopLevelWindows.Find(gone); }, 3000);
    }
    static const std::vector<MessageBoxRequest>& Seen() { return testsupport::Boxes().seen; }

    void ExpectExitAsksAndKeepsTheFile(bool readOnly, const char* reason) {
        const wxString path = dir + "/ws.ini";
        std::string text = "[Workspace/0]\nDisplayName=A\nEtTagName=Artist\nEtParentGroup=IFD0\n"
                           "EntryTypeString=String\n";
        if (!readOnly) text += "[Workspace/1]\nDisplayName=B\nEtTagName=Title\nEntryTypeString=Nonsense\n";
        ASSERT_TRUE(testsupport::WriteFile(path, text));
        if (readOnly) {
            ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
        }
        struct stat before {};
        ASSERT_EQ(stat(path.fn_str(), &before), 0);
        UseWorkspace(path);
        EXPECT_EQ(frame->m_pEtWorkspaceConfig != nullptr, readOnly);
        // An edit: an entry added in the Manager.
        AddEntry("N");

        testsupport::Boxes().Clear();
        testsupport::Boxes().answers = {wxNO};
        EXPECT_FALSE(Exit());
        ASSERT_EQ(Seen().size(), 1u);
        EXPECT_TRUE(Seen()[0].message.Contains(reason)) << Seen()[0].message;
        EXPECT_TRUE(Seen()[0].message.Contains(path));
        EXPECT_TRUE(Seen()[0].style & wxNO_DEFAULT);
        // The close box asks the same.
        testsupport::Boxes().Clear();
        testsupport::Boxes().answers = {wxNO};
        EXPECT_FALSE(frame->Close());
        EXPECT_EQ(Seen().size(), 1u);

        testsupport::Boxes().Clear();
        testsupport::Boxes().answers = {wxYES};
        EXPECT_TRUE(Exit());
        EXPECT_EQ(Seen().size(), 1u);  // asked, and not told again at the end
        EXPECT_EQ(testsupport::ReadFile(path), wxString(text));
        struct stat after {};
        ASSERT_EQ(stat(path.fn_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtime, before.st_mtime);
        chmod(path.fn_str(), 0644);
        wxRemoveFile(path);
        TearDown();
    }
};

TEST_F(WsUnsaved, CreateNewOverUnsavedChangesAsksToSaveThemFirst) {
    const wxString old = WriteWorkspace("old.ini", {Entry("A", "Artist", "IFD0", "String"),
                                                     Entry("B", "Title", "XMP-dc", "LangAlt")});
    UseWorkspace(old);
    MoveSecondRowUp();
    const wxString fresh = dir + "/new.ini";

    // Cancel: the Manager does not open and nothing changes.
    testsupport::Boxes().Clear();
    testsupport::Boxes().answers = {wxCANCEL};
    bool opened = false;
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_WORKSPACE), wsdlg::ChooseFile(fresh),
                  Drive<Mgr>([&](Mgr*) {
                      opened = true;
                      return wxID_CANCEL;
                  }).Optional());
    EXPECT_FALSE(opened);
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_TRUE(Seen()[0].message.Contains("not saved")) << Seen()[0].message;
    EXPECT_TRUE(Seen()[0].message.Contains(old));
    EXPECT_TRUE(Seen()[0].style & wxCANCEL);
    EXPECT_EQ(Names(g_workspaceEntries), "BA");
    EXPECT_TRUE(frame->m_bWorkspaceModified);
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, old);
    EXPECT_EQ(ReadBack(old), "AB");

    // Yes: the changes go into the old file, then the new workspace is made.
    testsupport::Boxes().Clear();
    testsupport::Boxes().answers = {wxYES};
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_WORKSPACE), wsdlg::ChooseFile(fresh),
                  Drive<Mgr>([&](Mgr* d) {
                      Click(d->m_bpButtonAdd);
                      return PressOk(d);
                  }),
                  Drive<MyWorkspaceEditorAddDlg>([&](MyWorkspaceEditorAddDlg* a) {
                      a->m_textEtTagName->SetValue("IFD0:Make");
                      a->m_textDisplayName->SetValue("N");
                      a->m_textParentGroup->SetValue("IFD0");
                      a->m_choiceTagType->SetSelection(kWsTypeString);
                      return PressOk(a);
                  }));
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_EQ(ReadBack(old), "BA");
    EXPECT_EQ(ReadBack(fresh), "N");
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, fresh);
    EXPECT_FALSE(frame->m_bWorkspaceModified);

    // No: the changes are let go on purpose; the file keeps its text.
    AddEntry("M");
    const wxString third = dir + "/third.ini";
    testsupport::Boxes().Clear();
    testsupport::Boxes().answers = {wxNO};
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_WORKSPACE), wsdlg::ChooseFile(third),
                  Drive<Mgr>([&](Mgr* d) { return PressOk(d); }));
    EXPECT_EQ(ReadBack(fresh), "N");
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, third);
}

// The file in use cannot take the changes: it failed to load, or it has no
// write permission at all. Exit asks first (No keeps the window open, so the
// user can still save the list elsewhere); the file is never changed.
TEST_F(WsUnsaved, ExitWithChangesTheFileCannotTakeAsksAndNeverTouchesTheFile) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "not loaded");
        if (!frame) SetUp();
        ExpectExitAsksAndKeepsTheFile(readOnly, readOnly ? "read-only" : "could not be loaded");
    }
}

TEST_F(WsUnsaved, AnEndWithoutAQuestionStillTellsThatTheChangesWereNotSaved) {
    const wxString path = dir + "/ws.ini";
    const std::string text = "[Workspace/0]\nDisplayName=A\nEtTagName=Artist\nEntryTypeString=Nonsense\n";
    ASSERT_TRUE(testsupport::WriteFile(path, text));
    UseWorkspace(path);
    ASSERT_EQ(frame->m_pEtWorkspaceConfig, nullptr);
    g_workspaceEntries.push_back(Entry("N", "Make", "IFD0", "String"));
    frame->m_bWorkspaceModified = true;
    testsupport::Boxes().Clear();
    DestroyFrame();
    ASSERT_EQ(Seen().size(), 1u);
    EXPECT_TRUE(Seen()[0].message.Contains("were not saved")) << Seen()[0].message;
    EXPECT_TRUE(Seen()[0].message.Contains(path));
    EXPECT_EQ(testsupport::ReadFile(path), wxString(text));
}

TEST_F(WsUnsaved, AFileThatFailedToLoadIsNotOverwrittenWhenAnotherIsLoaded) {
    const wxString broken = dir + "/broken.ini";
    const std::string text = "[Workspace/0]\nDisplayName=A\nEtTagName=Artist\nEntryTypeString=Nonsense\n";
    ASSERT_TRUE(testsupport::WriteFile(broken, text));
    const wxString other = WriteWorkspace("other.ini", {Entry("B", "Title", "XMP-dc", "LangAlt")});
    UseWorkspace(broken);
    ASSERT_EQ(frame->m_pEtWorkspaceConfig, nullptr);
    AddEntry("N");

    for (int answer : {wxNO, wxYES}) {
        testsupport::Boxes().Clear();
        testsupport::Boxes().answers = {answer};
        wxTEST_DIALOG(Menu(MyFrameBase::ID_LOAD_WORKSPACE), wsdlg::ChooseFile(other));
        ASSERT_EQ(Seen().size(), 1u);
        EXPECT_TRUE(Seen()[0].message.Contains("could not be loaded")) << Seen()[0].message;
        EXPECT_EQ(testsupport::ReadFile(broken), wxString(text));
        EXPECT_EQ(Names(g_workspaceEntries), answer == wxYES ? "B" : "N");
    }
    EXPECT_EQ(g_iniPrefs.data[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal, other);
}

}  // namespace
