// The shared set-up of the frame tests of the tag database: a real main
// frame under the real application object, a fixture database, and
// answers for the database chooser.
#pragma once

#include "../core/FrameTestDefaults.h"
#include "TagDbFixture.h"
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/wxsqlite3.h>

#include <vector>

struct MyFrameTestPeer {
    static void RunStartup(MyFrame& f) { f.RunStartupBlock(); }
};

namespace tagdbframe {

inline IniPrefItem* P() { return g_iniPrefs.data; }

// Answers the database chooser with `path`. The toolkit's open chooser
// takes only a file that exists: `gone` makes it for the chooser and
// removes it before the answer, as if it had been deleted meanwhile.
class ChooseFile : public wxExpectModalBase<wxFileDialog> {
public:
    explicit ChooseFile(const wxString& path, long* style = nullptr, bool gone = false)
        : m_path(path), m_style(style), m_gone(gone) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        if (m_style) *m_style = dlg->GetWindowStyle();
        if (m_gone) testsupport::WriteFile(m_path, "");
        dlg->SetPath(m_path);
        testsupport::PumpUntil([&] { return dlg->GetPath() == m_path; }, 3000);
        if (m_gone) wxRemoveFile(m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
    long* m_style;
    bool m_gone;
};

class TagDbFrame : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PrepareFrameTestDefaults();
        testsupport::Boxes().Clear();
        dir = testsupport::MakeTempDir("tagdbframe");
        fixture = dir + "/fixture.db3";
        tagfixture::MakeFixture(fixture)->Close();
        frame = new MyFrame(nullptr, wxEmptyString, nullptr, &wxGetApp().m_locale);
        wxGetApp().m_pFrame = frame;
        frame->Show();
        frame->SetInitialDbData();
        testsupport::PumpEvents(30);
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            testsupport::PumpEvents(30);
        }
        wxGetApp().m_pFrame = nullptr;
    }
    // Destroys the frame now, as closing the window does, and forgets it.
    void CloseFrame() {
        wxWindow* gone = frame;
        frame->Destroy();
        frame = nullptr;
        testsupport::PumpUntil([&] { return !wxTopLevelWindows.Find(gone); }, 10000);
    }
    void Command(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        frame->ProcessWindowEvent(e);
    }
    void Connect(const wxString& path) { wxTEST_DIALOG(Command(1040), ChooseFile(path)); }
    void Search(const wxString& text, int table = 0) {
        frame->m_choiceTagTable->SetSelection(table);
        wxCommandEvent e(wxEVT_SEARCH, frame->m_searchCtrlTags->GetId());
        e.SetString(text);
        e.SetEventObject(frame->m_searchCtrlTags);
        frame->m_searchCtrlTags->ProcessWindowEvent(e);
    }
    wxListCtrl* List() { return frame->m_listCtrlTags; }
    wxString Cell(long row, int col) { return List()->GetItemText(row, col); }
    std::vector<wxString> Column(int col) {
        std::vector<wxString> v;
        for (long r = 0; r < List()->GetItemCount(); ++r) v.push_back(Cell(r, col));
        return v;
    }
    wxString Clipboard() {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data)) text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }
    void SetClipboard(const wxString& text) {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
    long Rows(const wxString& path, const wxString& table) {
        auto db = tagdb::OpenConnection(path, false);
        return tagdb::CountRows(*db, table);
    }

    wxString dir, fixture;
    MyFrame* frame = nullptr;
};

}  // namespace tagdbframe

using tagdbframe::ChooseFile;
using tagdbframe::TagDbFrame;
using tagdbframe::P;
