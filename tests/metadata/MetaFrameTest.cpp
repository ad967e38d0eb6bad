// The metadata pages through the main frame's own members, on the real
// main window under a plain application object.
#include "MetaTestAnswers.h"
#include "core/IniPrefs.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

using metatest::Answer;
using metatest::Lines;

namespace {

// Opens the frame's protected controls to the test.
class TestFrame : public MyFrame {
public:
    // No process and no command line are passed, so the frame works on answers handed to it and
    // not on a running child.
    TestFrame() : MyFrame(nullptr, wxString(), nullptr, nullptr) {}
    using MyFrameBase::m_auiBookMetadataData;
    using MyFrameBase::m_auiBookMetadataMain;
    using MyFrameBase::m_pgMgrMetaAll;
    using MyFrameBase::m_pgMgrMetaExif;
    using MyFrameBase::m_pgMgrMetaIptc;
    using MyFrameBase::m_pgMgrMetaXmp;
    using MyFrameBase::m_mgr;
    using MyFrameBase::m_choiceSearchPane;

    // The query's order: EXIF, XMP, IPTC, All.
    void FillPages(wxArrayString& lines) {
        // The four fillers share this counter for the "-Dups" suffixes of repeated rows, so it is
        // set back once per answer and not once per page.
        m_iDupsCount = 0;
        ShowExiftoolOutputInExifPropGrid(lines);
        ShowExiftoolOutputInXmpPropGrid(lines);
        ShowExiftoolOutputInIptcPropGrid(lines);
        ShowExiftoolOutputInAllPropGrid(lines);
    }
};

// Records warnings and messages while a test runs.
class LogCapture : public wxLog {
public:
    // Installing the capture returns the previous target, which is kept and put back by the
    // destructor. Without that, later log calls would reach an object that no longer exists.
    // Records made before it was constructed are not seen.
    LogCapture() : m_old(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_old); }
    std::vector<std::pair<wxLogLevel, wxString>> records;

protected:
    // Overrides the record level of the log instead of the text output, because here the severity
    // is still separate from the message and the tests filter by it.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        records.emplace_back(level, msg);
    }

private:
    wxLog* m_old;
};

class MetaFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // The pages split list values with this setting; the two items expected for "Keywords : a,
        // b" on the All page depend on the comma.
        g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal = ",";
        // The application registers these before it builds the frame.
        static bool handlers = (wxInitAllImageHandlers(), true);
        (void)handlers;
        frame = new TestFrame();
        frame->Show();
        testsupport::PumpEvents(50);
    }
    // The modified flag is cleared so that the frame goes away with nothing to save. A top-level
    // window is only deleted once events are handled, so the pumping lets it disappear before the
    // next test makes its own.
    void TearDown() override {
        g_workspaceEntries.clear();
        frame->m_bWorkspaceModified = false;
        frame->Destroy();
        testsupport::PumpEvents(20);
    }
    TestFrame* frame = nullptr;
};

}  // namespace

TEST_F(MetaFrame, QueryOrderFillsThePagesAndTheirMembers) {
    const wxString file = metatest::MakeTaggedJpeg();
    ASSERT_FALSE(file.empty());
    wxArrayString lines = metatest::RealAnswer(file, {"-a"});
    // The fillers take the lines by a reference they could write through, and all four read the
    // same array, so a change made by one would reach the next.
    const wxArrayString before = lines;
    frame->FillPages(lines);
    EXPECT_EQ(lines, before);  // the fillers do not change the answer

    ASSERT_EQ(frame->m_pgMgrMetaExif->GetPageCount(), 1u);
    EXPECT_EQ(frame->m_pgPageExif, frame->m_pgMgrMetaExif->GetPage(0));
    EXPECT_EQ(frame->m_pgPageXmp, frame->m_pgMgrMetaXmp->GetPage(0));
    EXPECT_EQ(frame->m_pgPageIptc, frame->m_pgMgrMetaIptc->GetPage(0));
    EXPECT_EQ(frame->m_pgPageAll, frame->m_pgMgrMetaAll->GetPage(0));
    EXPECT_NE(frame->m_pgPageExif->GetPropertyByName("IFD0:Make"), nullptr);
    EXPECT_NE(frame->m_pgPageXmp->GetPropertyByName("XMP-dc:Title"), nullptr);
    EXPECT_NE(frame->m_pgPageIptc->GetPropertyByName("IPTC:By-line"), nullptr);
    EXPECT_NE(frame->m_pgPageAll->GetPropertyByName("Composite:ImageSize"), nullptr);

    // A second query rebuilds each page from nothing.
    frame->FillPages(lines);
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetPageCount(), 1u);
    // If the second fill had found the rows of the first still there, each name would have been a
    // duplicate and the counter would have risen.
    EXPECT_EQ(frame->m_iDupsCount, 0);
}

TEST_F(MetaFrame, IncompleteAnswerIsRefusedWithAWarning) {
    wxArrayString good = Answer({"---- IFD0 ----", "Make : A"});
    frame->FillPages(good);
    wxPropertyGridPage* exifPage = frame->m_pgPageExif;
    wxPropertyGridPage* allPage = frame->m_pgPageAll;

    // No ready line ends this answer, as when reading stopped too early. Its changed Make and its
    // extra Model would both show if any of it were used.
    wxArrayString partial = Lines({"---- IFD0 ----", "Make : B", "Model : C"});
    LogCapture log;
    frame->FillPages(partial);
    // The same page objects as before prove that the refusal comes before the old page is removed,
    // so the user keeps the last good answer.
    EXPECT_EQ(frame->m_pgPageExif, exifPage);
    EXPECT_EQ(frame->m_pgPageAll, allPage);
    EXPECT_EQ(frame->m_pgPageAll->GetPropertyByName("IFD0:Make")->GetValueAsString(), "A");
    EXPECT_EQ(frame->m_pgPageAll->GetPropertyByName("IFD0:Model"), nullptr);
    int warnings = 0;
    for (const auto& r : log.records) warnings += r.first == wxLOG_Warning ? 1 : 0;
    // Each of the four fillers checks the answer for itself, hence one warning per page.
    EXPECT_EQ(warnings, 4);
}

TEST_F(MetaFrame, MissingBlocksLogTheirNotice) {
    wxArrayString lines = Answer({"---- File ----", "FileType : PNG"});
    LogCapture log;
    frame->FillPages(lines);
    std::vector<wxString> messages;
    for (const auto& r : log.records)
        if (r.first == wxLOG_Message) messages.push_back(r.second);
    // The order is that of the fillers. The All page logs nothing, since the File block gives it
    // something to show.
    const std::vector<wxString> expected{"--- No EXIF data found", "--- No XMP data found",
                                         "--- No IPTC data found"};
    EXPECT_EQ(messages, expected);
}

TEST_F(MetaFrame, RebuildingAPageDropsTheGridHits) {
    wxArrayString lines = Answer({"---- IFD0 ----", "Make : A", "Model : B"});
    frame->FillPages(lines);
    // Sets by hand the search state that the find bar would prepare, so that the search runs
    // without any event.
    frame->m_findGrid = frame->m_pgMgrMetaAll;
    frame->m_findText = "MODEL";
    frame->m_bMatchCase = false;
    frame->m_findIndex = 0;
    ASSERT_TRUE(frame->DoFindInPropGrid());
    // With match case off the search text itself is lowered and stays so, which is what the second
    // search below uses.
    EXPECT_EQ(frame->m_findText, "model");
    ASSERT_EQ(frame->m_gridHits.size(), 1u);
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetSelection(), frame->m_gridHits[0]);

    frame->ShowExiftoolOutputInAllPropGrid(lines);
    // The hits are pointers to rows of the old page. Once that page is rebuilt they would dangle,
    // so they have to go with it.
    EXPECT_TRUE(frame->m_gridHits.empty());

    ASSERT_TRUE(frame->DoFindInPropGrid());
    frame->ClearPropGridManager(frame->m_pgMgrMetaAll);
    EXPECT_TRUE(frame->m_gridHits.empty());
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetPageCount(), 0u);
    // A manager without pages is a valid state to search: the result is false, with no page or row
    // touched.
    EXPECT_FALSE(frame->DoFindInPropGrid());
}

TEST_F(MetaFrame, AddersAppendOneRowAndTestDuplicatesOnThePage) {
    wxArrayString lines = Answer({"---- IFD0 ----", "Make : A"});
    frame->FillPages(lines);
    // A number no fill would have left here shows where the suffix comes from: the second Make is
    // named with 7, then the counter moves on to 8.
    frame->m_iDupsCount = 7;
    wxPGProperty* cat = frame->m_pgPageExif->GetPropertyByName("EXIF");
    ASSERT_NE(cat, nullptr);
    wxPGProperty* p = frame->AddExifProperty(cat, "Make : again", "IFD0");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetName(), "IFD0:Make-Dups7");
    EXPECT_EQ(frame->m_iDupsCount, 8);
    // The adders treat a line without a colon differently: the EXIF one adds nothing, while the
    // XMP one below makes a row with the whole line as its value.
    EXPECT_EQ(frame->AddExifProperty(cat, "blank", "IFD0"), nullptr);
    // The answer had no XMP block, yet the page still has a first item at its root to which rows
    // can be added.
    wxPGProperty* xcat = frame->m_pgPageXmp->GetRoot()->Item(0);
    wxPGProperty* blank = frame->AddXmpProperty(xcat, "blank", "XMP-dc");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetValueAsString(), "blank");
    wxPGProperty* icat = frame->m_pgPageIptc->GetRoot()->Item(0);
    wxPGProperty* kw = frame->AddIptcProperty(icat, "Keywords : a, b", "IPTC");
    ASSERT_NE(kw, nullptr);
    // The IPTC page keeps the list as one text, whereas the All page below splits the same line
    // into two items.
    EXPECT_EQ(kw->GetValueAsString(), "a, b");
    wxPGProperty* acat = frame->m_pgPageAll->GetPropertyByName("All Metadata");
    wxPGProperty* list = frame->AddAllProperty(acat, "Keywords : a, b", "IPTC");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetValue().GetArrayString().size(), 2u);
    EXPECT_EQ(frame->AddAllProperty(acat, "  : nothing", "IPTC"), nullptr);
    wxPGProperty* header = frame->AddAllProperty(acat, "---- XMP-dc ----", "XMP-dc");
    ASSERT_NE(header, nullptr);
    // Weight 700 is bold, checked in the value column, which sets the header rows apart from the
    // tag rows.
    EXPECT_EQ(header->GetCell(1).GetFont().GetNumericWeight(), 700);
}

TEST_F(MetaFrame, WorkspaceLookupsOfTheFrame) {
    WorkspaceEntry e;
    e.m_sDisplayName.m_wsName = "Title";
    e.m_sEtParentGroup.m_wsName = "XMP-dc";
    e.m_sHint.m_wsName = "h";
    // The same entry goes in twice, so that removing by name can be seen to take one match and
    // leave the other.
    g_workspaceEntries.push_back(e);
    g_workspaceEntries.push_back(e);

    wxString name, hint;
    EXPECT_TRUE(frame->FindWorkspaceEntry("Title", "XMP-dc", &name, &hint));
    EXPECT_EQ(hint, "h");
    WorkspaceEntry out;
    EXPECT_TRUE(frame->GetWorkspaceEntry("Title", &out));
    // Names are compared with their case, and a removal that finds nothing leaves the workspace
    // unmodified.
    EXPECT_FALSE(frame->RemoveWorkspaceEntry("title"));
    EXPECT_FALSE(frame->m_bWorkspaceModified);
    EXPECT_TRUE(frame->RemoveWorkspaceEntry("Title"));
    EXPECT_TRUE(frame->m_bWorkspaceModified);
    EXPECT_EQ(g_workspaceEntries.size(), 1u);
    frame->m_bWorkspaceModified = false;
    frame->ClearWorkspaceEntries();
    EXPECT_TRUE(g_workspaceEntries.empty());
    EXPECT_TRUE(frame->m_bWorkspaceModified);
    frame->m_bWorkspaceModified = false;
    frame->ClearWorkspaceEntries();
    // Clearing marks the workspace as modified even when it was already empty.
    EXPECT_TRUE(frame->m_bWorkspaceModified);
    // Type names ignore case but are not trimmed, so a trailing blank makes "String " invalid.
    EXPECT_TRUE(frame->IsValidWorkspaceType("langalt"));
    EXPECT_FALSE(frame->IsValidWorkspaceType("String "));
}

TEST_F(MetaFrame, FindBarFindsAndStepsThroughGridRows) {
    wxArrayString lines = Answer({"---- IFD0 ----", "Make : A", "Model : B",
                                  "---- ExifIFD ----", "LensMake : C", "LensModel : D"});
    frame->FillPages(lines);
    ASSERT_NE(frame->m_choiceSearchPane, nullptr);
    // The start-up fills the pane choice; this frame has not run it.
    if (frame->m_choiceSearchPane->GetCount() == 0) {
        for (const char* pane : {"Log", "EXIF", "XMP", "IPTC", "All", "Workspace", "Exiftool"})
            frame->m_choiceSearchPane->Append(pane);
    }
    frame->m_choiceSearchPane->SetSelection(4);  // the All page
    frame->m_bMatchCase = false;
    // The events are built here and handed straight to the handlers, so the result is there when
    // the call returns.
    wxCommandEvent search(wxEVT_SEARCH);
    search.SetString("MODEL");
    frame->OnSearch(search);
    ASSERT_EQ(frame->m_findGrid, frame->m_pgMgrMetaAll);
    // The text may stand anywhere in a label, so LensModel is found as well as Model, in page
    // order, and the first hit is selected at once.
    ASSERT_EQ(frame->m_gridHits.size(), 2u);
    EXPECT_EQ(frame->m_gridHits[0]->GetName(), "IFD0:Model");
    EXPECT_EQ(frame->m_gridHits[1]->GetName(), "ExifIFD:LensModel");
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetSelection(), frame->m_gridHits[0]);

    wxCommandEvent step(wxEVT_TOOL);
    frame->OnFindNext(step);
    EXPECT_EQ(frame->m_findIndex, 1u);
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetSelection()->GetName(), "ExifIFD:LensModel");
    frame->OnFindPrev(step);
    EXPECT_EQ(frame->m_pgMgrMetaAll->GetSelection()->GetName(), "IFD0:Model");

    // Match case on: "model" is in no label.
    frame->m_bMatchCase = true;
    search.SetString("model");
    frame->OnSearch(search);
    EXPECT_TRUE(frame->m_gridHits.empty());

    // A new answer rebuilds the page; the old hits do not survive it.
    frame->m_bMatchCase = false;
    search.SetString("make");
    frame->OnSearch(search);
    ASSERT_EQ(frame->m_gridHits.size(), 2u);
    frame->ShowExiftoolOutputInAllPropGrid(lines);
    EXPECT_TRUE(frame->m_gridHits.empty());
    frame->OnFindNext(step);  // nothing to step to, nothing dangling
    EXPECT_TRUE(frame->m_gridHits.empty());
}

