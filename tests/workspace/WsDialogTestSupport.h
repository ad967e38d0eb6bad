// Shared by the tests of the workspace dialogs: a main frame around the
// real stay-open ExifTool under the real application object, and modal
// dialogs driven by a function instead of a user.
#pragma once

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "support/TestSupport.h"
#include "workspace/WorkspaceEntry.h"

#include "WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/propgrid/manager.h>
#include <wx/testing.h>

#include <functional>
#include <signal.h>

namespace wsdlg {

// Runs `f` on the dialog when it is shown modally (after its data went in,
// as showing it would do) and ends it with what `f` returns.
template <class T>
class Drive : public wxExpectModalBase<T, Drive<T>> {
public:
    explicit Drive(std::function<int(T*)> f) : m_f(std::move(f)) {}

protected:
    int OnInvoked(T* dlg) const override {
        dlg->InitDialog();
        return m_f(dlg);
    }

private:
    std::function<int(T*)> m_f;
};

// What the toolkit's OK does: validate and take the data out; the dialog
// ends with OK only when both hold (otherwise the test cancels it).
inline int PressOk(wxDialog* dlg) {
    return dlg->Validate() && dlg->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
}

// Sends a button's click to it.
inline void Click(wxWindow* button) {
    wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
    ev.SetEventObject(button);
    button->ProcessWindowEvent(ev);
}

// A file chooser answered with `path` (empty: cancelled).
class ChooseFile : public wxExpectModalBase<wxFileDialog, ChooseFile> {
public:
    explicit ChooseFile(const wxString& path, long* style = nullptr) : m_path(path), m_style(style) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        if (m_style) *m_style = dlg->GetWindowStyle();
        if (m_path.empty()) return wxID_CANCEL;
        dlg->SetPath(m_path);
        testsupport::PumpUntil([&] { return dlg->GetPath() == m_path; }, 3000);
        return wxID_OK;
    }

private:
    wxString m_path;
    long* m_style;
};

using wstest::Entry;

// Every attribute text, flag and MaxLen of two entries agree.
inline ::testing::AssertionResult SameEntry(const WorkspaceEntry& a, const WorkspaceEntry& b) {
    for (std::size_t i = 0; i < WorkspaceEntry::kAttrCount; ++i)
        if (a.Attr(i).m_wsKey != b.Attr(i).m_wsKey || a.Attr(i).m_wsName != b.Attr(i).m_wsName)
            return ::testing::AssertionFailure()
                   << a.Attr(i).m_wsKey.utf8_string() << ": \"" << a.Attr(i).m_wsName.utf8_string()
                   << "\" vs \"" << b.Attr(i).m_wsName.utf8_string() << "\"";
    if (a.m_bEditable != b.m_bEditable || a.m_bHasDefault != b.m_bHasDefault ||
        a.m_bCarryForward != b.m_bCarryForward || a.m_lMaxLen != b.m_lMaxLen)
        return ::testing::AssertionFailure() << "flags or MaxLen of " << a.m_sDisplayName.m_wsName.utf8_string();
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameList(const WorkspaceEntryList& a, const WorkspaceEntryList& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " vs " << b.size() << " entries";
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j) {
        auto r = SameEntry(*i, *j);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// A main frame around a stay-open ExifTool started the way the start-up
// starts it, with every preference at its default.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The names of the Workspace page's rows, in order.
    wxArrayString PageRows() const;
    // Runs the frame's menu command `id`, as choosing the item does.
    void Menu(int id) {
        wxCommandEvent ev(wxEVT_MENU, id);
        frame->ProcessWindowEvent(ev);
    }

    MyFrame* frame = nullptr;
    long pid = 0;
    wxString dir;
};

}  // namespace wsdlg
