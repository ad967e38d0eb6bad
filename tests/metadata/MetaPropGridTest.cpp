// The metadata pages filled into real property grids on a frame.
#include "MetaTestAnswers.h"
#include "core/IniPrefs.h"
#include "metadata/MetaGridManager.h"
#include "metadata/MetaPageRows.h"
#include "metadata/MetaPropGridFill.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdio>
#include <unistd.h>

using metatest::Answer;

namespace {

// A frame with the four metadata managers in a notebook, as the main
// window has them.
class PagesFrame : public wxFrame {
public:
    PagesFrame() : wxFrame(nullptr, wxID_ANY, "metadata pages", wxPoint(0, 0), wxSize(1200, 800)) {
        m_book = new wxNotebook(this, wxID_ANY);
        const char* names[] = {"EXIF", "XMP", "IPTC", "All"};
        for (int i = 0; i < 4; ++i) {
            mgr[i] = new wxPropertyGridManager(m_book, wxID_ANY, wxDefaultPosition,
                                               wxDefaultSize,
                                               wxPG_SPLITTER_AUTO_CENTER | wxPG_DESCRIPTION |
                                                   wxPGMAN_DEFAULT_STYLE);
            m_book->AddPage(mgr[i], names[i]);
            mgr[i]->Bind(wxEVT_PG_SELECTED, [this](wxPropertyGridEvent&) { ++selectedEvents; });
        }
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_book, 1, wxEXPAND);
        SetSizer(sizer);
    }
    wxPropertyGridManager* mgr[4] = {};
    int selectedEvents = 0;
    wxNotebook* m_book = nullptr;
};

class MetaPropGrid : public ::testing::Test {
protected:
    void SetUp() override {
        g_iniPrefs.data[IE_LIST_ROW_SEPARATOR].dataCurrent.wsVal = ",";
        g_iniPrefs.data[IE_MULTIVALUE_SEPARATOR].dataCurrent.wsVal = "|";
        g_iniPrefs.data[IE_BG_MD_DUPS].dataCurrent.wsVal = "#FFC6FF";
        g_iniPrefs.data[IE_BG_HAS_DEF].dataCurrent.wsVal = "#D9FFFF";
        g_iniPrefs.data[IE_BG_WS_DEPRECATED].dataCurrent.wsVal = "#FFC6FE";
        frame = new PagesFrame();
        frame->Show();
        testsupport::PumpEvents(50);
    }
    void TearDown() override {
        frame->Destroy();
        testsupport::PumpEvents(20);
    }

    // Fills the four pages in the order of a query: EXIF, XMP, IPTC, All.
    void FillAll(const wxArrayString& lines, const WorkspaceEntryList& ws = {}) {
        const MetaPagePrefs prefs = MetaPagePrefsFromIni();
        int dups = 0;
        const MetaBlockPage order[] = {MetaBlockPage::Exif, MetaBlockPage::Xmp,
                                       MetaBlockPage::Iptc};
        for (int i = 0; i < 3; ++i) {
            MetaClearManager(frame->mgr[i]);
            MetaFillManager(frame->mgr[i], MetaBuildBlockRows(order[i], lines, ws, dups),
                            frame->GetFont(), prefs);
        }
        MetaClearManager(frame->mgr[3]);
        MetaFillManager(frame->mgr[3],
                        MetaBuildAllRows(lines, ws, prefs.listSeparators, dups),
                        frame->GetFont(), prefs);
    }

    wxPGProperty* Prop(int page, const wxString& name) {
        return frame->mgr[page]->GetPage(0)->GetPropertyByName(name);
    }

    PagesFrame* frame = nullptr;
};

std::vector<wxString> Labels(const MetaGridHits& hits) {
    std::vector<wxString> v;
    for (wxPGProperty* p : hits) v.push_back(p->GetLabel());
    return v;
}

}  // namespace

TEST_F(MetaPropGrid, RealImageFillsTheFourPages) {
    const wxString file = metatest::MakeTaggedJpeg();
    ASSERT_FALSE(file.empty());
    const wxArrayString lines = metatest::RealAnswer(file);
    WorkspaceEntryList ws;
    WorkspaceEntry artist;
    artist.m_sDisplayName.m_wsName = "Artist";
    artist.m_sEtParentGroup.m_wsName = "IFD0";
    artist.m_sHint.m_wsName = "Who took the picture";
    ws.push_back(artist);
    FillAll(lines, ws);

    for (int i = 0; i < 4; ++i) ASSERT_EQ(frame->mgr[i]->GetPageCount(), 1u);
    EXPECT_EQ(frame->mgr[0]->GetPageName(0), "EXIF");
    EXPECT_EQ(frame->mgr[3]->GetPageName(0), "All Metadata");

    // EXIF: the workspace tag is coloured, has its hint and is read-only.
    wxPGProperty* a = Prop(0, "IFD0:Artist");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetLabel(), "Artist");
    EXPECT_EQ(a->GetValueAsString(), "Anna Smith");
    EXPECT_EQ(a->GetHelpString(), "Who took the picture");
    EXPECT_TRUE(a->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(a->GetCell(0).GetBgCol(), wxColour("#D9FFFF"));
    EXPECT_EQ(a->GetCell(1).GetBgCol(), wxColour("#D9FFFF"));
    EXPECT_EQ(Prop(0, "GPS:GPSLatitudeRef"), nullptr);
    EXPECT_EQ(Prop(0, "EXIF")->GetChildCount(), 2u + 12u);  // headers and tags of IFD0, ExifIFD

    // A header row: bold value cell, no name, not read-only.
    wxPGProperty* cat = Prop(0, "EXIF");
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->IsCategory());
    wxPGProperty* header = cat->Item(0);
    EXPECT_EQ(header->GetValueAsString(), "---- IFD0 ----");
    EXPECT_TRUE(header->GetLabel().empty());
    EXPECT_FALSE(header->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(header->GetCell(1).GetFont().GetNumericWeight(), 700);

    // IPTC keywords: one text row.
    wxPGProperty* kw = Prop(2, "IPTC:Keywords");
    ASSERT_NE(kw, nullptr);
    EXPECT_EQ(kw->GetValueAsString(), "red, green");

    // XMP: the non-ASCII subject arrives whole.
    ASSERT_NE(Prop(1, "XMP-dc:Subject"), nullptr);
    EXPECT_EQ(Prop(1, "XMP-dc:Subject")->GetValueAsString(), wxString(L"red, K\u00f6ln"));

    // All: the list rows.
    wxPGProperty* subj = Prop(3, "XMP-dc:Subject");
    ASSERT_NE(subj, nullptr);
    EXPECT_NE(dynamic_cast<wxArrayStringProperty*>(subj), nullptr);
    const wxArrayString items = subj->GetValue().GetArrayString();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1], wxString(L" K\u00f6ln"));
    EXPECT_EQ(subj->GetAttribute(wxPG_ARRAY_DELIMITER).GetString(), "|");
    EXPECT_EQ(subj->GetHelpString(), "Bag type");
    EXPECT_FALSE(subj->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(subj->GetCell(0).GetBgCol(), wxColour("#FFC6FE"));
    EXPECT_NE(subj->GetCell(1).GetBgCol(), wxColour("#FFC6FE"));
    // All: "Artist" as DisplayName does not match the row name there.
    EXPECT_EQ(Prop(3, "IFD0:Artist")->GetHelpString(), "");

    // Every line up to the ready line is one row of the All page.
    EXPECT_EQ(Prop(3, "All Metadata")->GetChildCount(), lines.size() - 1);
}

TEST_F(MetaPropGrid, ImageWithoutBlocksShowsTheNotices) {
    const wxString file = metatest::MakePlainPng();
    ASSERT_FALSE(file.empty());
    FillAll(metatest::RealAnswer(file));
    const char* notices[] = {"No Exif Data found", "No XMP Data found", "No IPTC Data found"};
    for (int i = 0; i < 3; ++i) {
        wxPGProperty* cat = frame->mgr[i]->GetPage(0)->GetRoot()->Item(0);
        ASSERT_EQ(cat->GetChildCount(), 1u);
        EXPECT_EQ(cat->Item(0)->GetValueAsString(), notices[i]);
    }
}

TEST_F(MetaPropGrid, DuplicatesAreColouredAndNumberedAcrossPages) {
    FillAll(Answer({"---- IFD0 ----", "Make : A", "Make : B", "---- XMP-dc ----",
                    "Subject : s", "Subject : t"}));
    wxPGProperty* d0 = Prop(0, "IFD0:Make-Dups0");
    ASSERT_NE(d0, nullptr);
    EXPECT_EQ(d0->GetLabel(), "IFD0:Make-Dups0");
    EXPECT_EQ(d0->GetCell(1).GetBgCol(), wxColour("#FFC6FF"));
    EXPECT_EQ(d0->GetHelpString(), "\n-Dups0");
    ASSERT_NE(Prop(1, "XMP-dc:Subject-Dups1"), nullptr);
    ASSERT_NE(Prop(3, "IFD0:Make-Dups2"), nullptr);
    ASSERT_NE(Prop(3, "XMP-dc:Subject-Dups3"), nullptr);
    EXPECT_EQ(Prop(3, "XMP-dc:Subject-Dups3")->GetValueAsString(), "t");
}

TEST_F(MetaPropGrid, ClearingRemovesEveryPage) {
    FillAll(Answer({"---- IFD0 ----", "Make : A"}));
    frame->mgr[3]->AddPage("second");
    ASSERT_EQ(frame->mgr[3]->GetPageCount(), 2u);
    MetaClearManager(frame->mgr[3]);
    EXPECT_EQ(frame->mgr[3]->GetPageCount(), 0u);
    // A search on an emptied manager finds nothing and does not fail.
    MetaGridHits hits;
    wxString text = "make";
    EXPECT_FALSE(MetaFindInPropGrid(frame->mgr[3], text, false, 0, hits));
    EXPECT_TRUE(hits.empty());
}

TEST_F(MetaPropGrid, SearchFindsLabelsInPageOrder) {
    FillAll(Answer({"---- IFD0 ----", "Make : A", "MakerNote : B", "Model : C",
                    "make : lower", "---- ExifIFD ----", "LensMake : D"}));
    wxPropertyGridManager* exif = frame->mgr[0];
    MetaGridHits hits;
    hits.push_back(nullptr);  // emptied first

    wxString text = "mAKe";
    EXPECT_TRUE(MetaFindInPropGrid(exif, text, false, 0, hits));
    EXPECT_EQ(text, "make");
    const std::vector<wxString> folded{"Make", "MakerNote", "make", "LensMake"};
    EXPECT_EQ(Labels(hits), folded);

    text = "Make";
    EXPECT_TRUE(MetaFindInPropGrid(exif, text, true, 0, hits));
    EXPECT_EQ(text, "Make");
    const std::vector<wxString> exact{"Make", "MakerNote", "LensMake"};
    EXPECT_EQ(Labels(hits), exact);

    // The category "EXIF" is never a hit.
    text = "EXIF";
    EXPECT_FALSE(MetaFindInPropGrid(exif, text, true, 0, hits));
    EXPECT_TRUE(hits.empty());
}

TEST_F(MetaPropGrid, SearchSelectsTheHitAtTheIndexWithoutAnEvent) {
    FillAll(Answer({"---- IFD0 ----", "Make : A", "Model : C", "---- ExifIFD ----",
                    "LensMake : D"}));
    wxPropertyGridManager* all = frame->mgr[3];
    MetaGridHits hits;
    wxString text = "make";
    frame->selectedEvents = 0;
    ASSERT_TRUE(MetaFindInPropGrid(all, text, false, 1, hits));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(all->GetSelection(), hits[1]);
    EXPECT_EQ(hits[1]->GetName(), "ExifIFD:LensMake");
    EXPECT_EQ(frame->selectedEvents, 0);

    // Stepping to another hit selects it the same way.
    EXPECT_TRUE(MetaShowGridHit(all, hits, 0));
    EXPECT_EQ(all->GetSelection(), hits[0]);
    EXPECT_EQ(frame->selectedEvents, 0);
    EXPECT_FALSE(MetaShowGridHit(all, hits, 2));
    EXPECT_EQ(all->GetSelection(), hits[0]);

    // An index beyond the hits keeps them but selects nothing new.
    all->ClearSelection();
    EXPECT_TRUE(MetaFindInPropGrid(all, text, false, 5, hits));
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(all->GetSelection(), nullptr);

    // No hit: nothing changes, false.
    MetaShowGridHit(all, hits, 0);
    text = "zzz";
    EXPECT_FALSE(MetaFindInPropGrid(all, text, false, 0, hits));
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(all->GetSelection()->GetName(), "IFD0:Make");

    // Empty text: every property row (headers too), the category not.
    text.clear();
    EXPECT_TRUE(MetaFindInPropGrid(all, text, false, 0, hits));
    EXPECT_EQ(hits.size(), 5u);
    EXPECT_EQ(all->GetSelection(), hits[0]);
}


TEST(MetaGridManagerTest, TheDescriptionBoxLooksAsAPlainGridsAndDescribesTheSelection) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grids", wxPoint(0, 0), wxSize(800, 500));
    const long style = wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED;
    auto* plain = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100),
                                            style);
    auto* meta = new MetaGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), style,
                                     "grid");
    // Made with the grid, so that no wrap before the first resize asks the theme.
    ASSERT_NE(meta->DescriptionCaption(), nullptr);
    ASSERT_NE(meta->DescriptionContent(), nullptr);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(plain, 1, wxEXPAND);
    sizer->Add(meta, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    testsupport::PumpEvents(50);

    // The plain grid's texts are its two static texts, caption first.
    std::vector<wxStaticText*> plainTexts;
    for (wxWindow* child : plain->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) plainTexts.push_back(text);
    ASSERT_EQ(plainTexts.size(), 2u);
    const wxStaticText* metaTexts[] = {meta->DescriptionCaption(), meta->DescriptionContent()};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(metaTexts[i]->GetFont(), plainTexts[i]->GetFont()) << i;
        EXPECT_EQ(metaTexts[i]->GetForegroundColour(), plainTexts[i]->GetForegroundColour()) << i;
        EXPECT_EQ(metaTexts[i]->GetBackgroundColour(), meta->GetBackgroundColour()) << i;
    }

    // The box still tells the selected row's label and help.
    meta->AddPage("EXIF");
    wxPGProperty* make = meta->Append(new wxStringProperty("Make", "IFD0:Make", "Maker"));
    make->SetHelpString("Who made the camera");
    // As a click sends it (selecting from code sends nothing).
    meta->SelectProperty(make);
    wxPropertyGridEvent selected(wxEVT_PG_SELECTED, meta->GetId());
    selected.SetPropertyGrid(meta->GetGrid());
    selected.SetProperty(make);
    selected.SetEventObject(meta->GetGrid());
    meta->GetGrid()->GetEventHandler()->ProcessEvent(selected);
    testsupport::PumpEvents(20);
    EXPECT_EQ(meta->DescriptionCaption()->GetLabel(), "Make");
    EXPECT_EQ(meta->DescriptionContent()->GetLabel(), "Who made the camera");
    EXPECT_TRUE(meta->DescriptionContent()->IsShown());
    frame->Destroy();
    testsupport::PumpEvents(20);
}

namespace {
// What the program writes to its standard error while it lives: the
// toolkit's warnings and the drawing library's complaints go there.
class CapturedStderr {
public:
    CapturedStderr() : m_file(std::tmpfile()) {
        fflush(stderr);
        m_saved = dup(2);
        if (m_file && m_saved >= 0) dup2(fileno(m_file), 2);
    }
    ~CapturedStderr() { Restore(); }
    // Ends the capture (once) and returns what was written.
    std::string Text() {
        Restore();
        std::string text;
        if (!m_file) return text;
        rewind(m_file);
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, m_file)) > 0;) text.append(buf, n);
        return text;
    }

private:
    void Restore() {
        if (m_saved < 0) return;
        fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
    }
    FILE* m_file;
    int m_saved = -1;
};
}  // namespace

// Made, squeezed to nothing and then given room, as the window's build and
// a user's drag do: no size makes the toolkit warn or the drawing library
// complain, and the box is laid out for the room it gets at the end.
TEST(MetaGridManagerTest, NoSizeIsTooNarrowForTheDescriptionBox) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grids", wxPoint(0, 0), wxSize(800, 500));
    frame->Show();
    const long style = wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED;
    const auto squeeze = [](wxWindow* grid) {
        for (const wxSize& size : {wxSize(3, 200), wxSize(0, 0), wxSize(4, 4), wxSize(300, 300)}) {
            grid->SetSize(size);
            testsupport::PumpEvents(5);
        }
    };
    {
        CapturedStderr err;
        squeeze(new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), style));
        EXPECT_NE(err.Text(), "") << "the plain grid no longer shows the fault: the capture checks nothing";
    }
    CapturedStderr err;
    auto* meta = new MetaGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100), style, "grid");
    squeeze(meta);
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(meta->DescriptionCaption()->GetSize().x, meta->GetClientSize().x - 6);  // as the manager lays it out
    frame->Destroy();
    testsupport::PumpEvents(20);
}
