// After a Write or a Delete the changed image is asked for its metadata
// once: the real main frame's stay-open ExifTool is the real one behind a
// pipe that notes every request line it is sent, and the pages are read
// after the change.
#include "core/FrameTestDefaults.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "metadata/MetaDeleteArgs.h"
#include "metadata/ExiftoolFrame.h"
#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/propgrid/manager.h>

#include <sys/stat.h>

struct MyFrameTestPeer {
    static wxPropertyGridManager* Ws(MyFrame* f) { return f->m_pgMgrMetaWorkspace; }
    static wxPropertyGridManager* All(MyFrame* f) { return f->m_pgMgrMetaAll; }
    static wxButton* Write(MyFrame* f) { return f->m_buttonWsWrite; }
    static wxButton* Delete(MyFrame* f) { return f->m_buttonCleanupExecute; }
};
using Peer = MyFrameTestPeer;

namespace {

wxString& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

class ChangeQuery : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Boxes().Clear();
        g_workspaceEntries.clear();
        Pref(IE_EXIFTOOL_PATH) = "/usr/bin/exiftool";
        g_iniPrefs.data[IE_TEMP_FILES_DELETE].dataCurrent.bVal = true;
        dir = testsupport::MakeTempDir("query");
        // The stay-open child: the real ExifTool, reading its requests
        // through tee, which keeps a copy of every line.
        log = dir + "/requests.log";
        const wxString child = dir + "/exiftool-noted";
        ASSERT_TRUE(testsupport::WriteFile(
            child, ("#!/bin/sh\n/usr/bin/tee -a '" + log + "' | exec /usr/bin/exiftool \"$@\"\n").utf8_string()));
        ASSERT_EQ(chmod(child.fn_str(), 0700), 0);
        frame = metatest::StartExiftoolFrame(child);
        ASSERT_TRUE(frame);
    }
    void TearDown() override { metatest::EndExiftoolFrame(frame); }

    // The metadata queries the child was sent so far (each ends with the
    // query's own marker).
    int Queries() const {
        int n = 0;
        const wxString text = testsupport::ReadFile(log);
        for (size_t at = text.find("-execute55\n"); at != wxString::npos; at = text.find("-execute55\n", at + 1)) ++n;
        return n;
    }
    void Press(wxWindow* button) {
        wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
        ev.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(ev);
        testsupport::PumpEvents(20);
    }
    wxPGProperty* WsRow(const wxString& name) {
        return frame->m_pgPageWorkspace ? frame->m_pgPageWorkspace->GetPropertyByName(name) : nullptr;
    }
    // The value the All page shows for a tag, or "(none)".
    wxString AllValue(const wxString& name) {
        wxPropertyGridManager* all = Peer::All(frame);
        if (all->GetPageCount() == 0) return "(no page)";
        wxPGProperty* row = all->GetPage(0)->GetPropertyByName(name);
        return row ? row->GetValueAsString() : wxString("(none)");
    }

    wxString dir, log;
    MyFrame* frame = nullptr;
};

TEST_F(ChangeQuery, AWriteAndADeleteEachAskForTheChangedImageOnce) {
    const wxString img = dir + "/a.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    ASSERT_EQ(testsupport::Exiftool({"-q", "-overwrite_original", "-XMP-dc:Title=Old", "-IFD0:Artist=Ann", img})
                  .exitCode,
              0);
    WorkspaceEntry title = wstest::Entry("Title", "Title", "XMP-dc", "LangAlt");
    title.m_bEditable = true;
    g_workspaceEntries.assign(1, title);
    frame->UpdateMainWorkspace();
    frame->OpenImageFile(img);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Queries() > 0; }));
    ASSERT_EQ(WsRow("Title")->GetValueAsString(), "Old");

    // Write.
    int before = Queries();
    Peer::Ws(frame)->GetGrid()->ChangePropertyValue(WsRow("Title"), wxString("New"));
    Press(Peer::Write(frame));
    EXPECT_EQ(Queries() - before, 1);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_EQ(frame->m_wsSelectedFileName, img);
    ASSERT_TRUE(WsRow("Title"));
    EXPECT_EQ(WsRow("Title")->GetValueAsString(), "New");
    EXPECT_FALSE(Peer::Ws(frame)->IsPropertyModified(WsRow("Title")));
    EXPECT_EQ(AllValue("XMP-dc:Title"), "New");

    // Delete: everything goes, and the pages say so.
    before = Queries();
    frame->CleanupCheckBoxes()[kRemoveAll]->SetValue(true);
    Press(Peer::Delete(frame));
    EXPECT_EQ(Queries() - before, 1);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_EQ(frame->m_wsSelectedFileName, img);
    EXPECT_EQ(AllValue("XMP-dc:Title"), "(none)");
    EXPECT_EQ(AllValue("IFD0:Artist"), "(none)");
    EXPECT_EQ(AllValue("System:FileName"), "a.jpg");
    ASSERT_TRUE(WsRow("Title"));
    EXPECT_EQ(WsRow("Title")->GetValueAsString(), "");
}

}  // namespace

int main(int argc, char** argv) { return metatest::RunFrameTests(argc, argv); }
