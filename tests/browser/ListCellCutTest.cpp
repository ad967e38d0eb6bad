// The file list hands the list its cells already cut to their columns while
// the rows are drawn: what it draws must be what the toolkit's list draws
// when it cuts the texts itself.
#include "browser/FilesListCtrl.h"
#include "browser/ListCellCut.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

namespace {

// Widths of a made-up font: digits and "." 7 px, letters 9 px, others 5 px;
// a text measures the sum of its characters.
int FakeWidth(const wxString& text) {
    int w = 0;
    for (wxUniChar c : text) w += (c >= '0' && c <= '9') || c == '.' ? 7 : wxIsalpha(c) ? 9 : 5;
    return w;
}

}  // namespace

TEST(ListCellCut, CutsAsTheListDoes) {
    struct Case {
        const char* text;
        int width;
        const char* drawn;
    } cases[] = {
        {"2026", 28, "2026"},                // fits exactly
        {"2026-12-27 08:43:12", 42, "202..."},  // the date column's default room
        {"2026-12-27", 40, "20..."},
        {"JPG", 20, "J."},                   // the whole "..." leaves no room: fewer dots
        {"JPG", 10, "J"},                    // one character stays, with no dot
        {"ab", 0, "ab"},  // not even its first character fits: left to the list
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(listcell::CutToWidth(c.text, c.width, FakeWidth), c.drawn) << c.width;
    }
}

TEST(ListCellCut, MeasuresEachTextOnceAndEachCharacterAsAsked) {
    int wholeTexts = 0;
    const auto counting = [&wholeTexts](const wxString& t) {
        if (t.length() > 1) ++wholeTexts;
        return FakeWidth(t);
    };
    EXPECT_EQ(listcell::CutToWidth("2026-12-27 08:43:12", 42, counting), "202...");
    EXPECT_EQ(wholeTexts, 3);  // the text, "..." and the cut text
}

namespace {

// The same rows in a virtual list that leaves the cutting to the toolkit.
class PlainList : public wxListCtrl {
public:
    PlainList(wxWindow* parent, const std::vector<FilesListCtrl::Row>& rows)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(420, 220),
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES),
          m_rows(rows) {}

protected:
    wxString OnGetItemText(long item, long column) const override {
        return FilesListCtrl::CellText(m_rows[item], column);
    }
    int OnGetItemImage(long item) const override { return m_rows[item].iconIndex; }

public:
    wxWindow* RowsWindow() const {
        for (wxWindow* child : GetChildren())
            if (static_cast<void*>(child) == static_cast<void*>(m_mainWin)) return child;
        return nullptr;
    }

private:
    std::vector<FilesListCtrl::Row> m_rows;
};

void SetUpColumns(wxListCtrl* list, wxImageList* images, size_t rows) {
    list->SetFont(wxSystemSettings::GetFont(wxSYS_ANSI_FIXED_FONT));
    list->SetImageList(images, wxIMAGE_LIST_SMALL);
    const char* names[] = {"Name", "Size", "Type", "Date Modified"};
    const int widths[] = {150, 60, 130, 50};  // the default widths
    for (int c = 0; c < 4; ++c) {
        list->InsertColumn(c, names[c], c == 1 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
        list->SetColumnWidth(c, widths[c]);
    }
    list->SetItemCount(long(rows));
}


}  // namespace

TEST(ListCellCut, TheFileListDrawsItsCellsAsTheToolkitsListCutsThem) {
    std::vector<FilesListCtrl::Row> rows;
    const char* names[] = {"a.jpg", "a name much longer than its column is wide.jpeg", "x", "folder with blanks"};
    for (int i = 0; i < 8; ++i) {
        FilesListCtrl::Row r;
        r.entry.name = wxString::FromUTF8(names[i % 4]) + (i > 3 ? wxString::FromUTF8("\xc3\xa9\xc3\xa9") : "");
        r.entry.isDir = i == 3;
        r.entry.sizeKnown = true;
        r.entry.size = 1000ull << i * 3;
        r.entry.dateKnown = true;
        r.entry.mtime = 1798000000 + i * 86400;
        r.rowIndex = i;
        r.iconIndex = i % 2;
        rows.push_back(r);
    }
    wxImageList images(16, 16, true, 2);
    for (const wxColour& c : {*wxRED, *wxBLUE}) {
        wxImage img(16, 16);
        img.SetRGB(wxRect(0, 0, 16, 16), c.Red(), c.Green(), c.Blue());
        images.Add(wxBitmap(img));
    }

    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists", wxDefaultPosition, wxSize(900, 300));
    auto* ours = new FilesListCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(420, 220),
                                   wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES, wxDefaultValidator,
                                   "listCtrl");
    auto* theirs = new PlainList(frame, rows);
    theirs->Move(440, 0);
    SetUpColumns(ours, &images, rows.size());
    SetUpColumns(theirs, &images, rows.size());
    ours->SetRows(rows, {});
    frame->Show();
    // Drawn once both have painted their rows.
    int painted = 0;
    ASSERT_NE(ours->RowsWindow(), nullptr);
    ASSERT_NE(theirs->RowsWindow(), nullptr);
    for (wxWindow* rowsWindow : {ours->RowsWindow(), theirs->RowsWindow()})
        rowsWindow->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& e) {
            ++painted;
            e.Skip();
        });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return painted >= 2; }, 5000));
    testsupport::PumpUntil([] { return false; }, 200);

    const wxImage a = testsupport::WindowPicture(ours->RowsWindow());
    const wxImage b = testsupport::WindowPicture(theirs->RowsWindow());
    ASSERT_TRUE(a.IsOk() && b.IsOk());
    ASSERT_EQ(a.GetSize(), b.GetSize());
    size_t differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0u);
    // And the cells hold their whole texts for everything else.
    EXPECT_EQ(ours->GetItemText(1, 0), rows[1].entry.name);
    EXPECT_EQ(ours->GetItemText(0, 3), rows[0].entry.DateText());
    frame->Destroy();
}
