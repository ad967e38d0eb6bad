// The workspace dialogs that store their geometry, opened from the real
// main frame with stored values no display can show: each opens whole on
// the screen, and what it stores back is a place on the screen.
#include "WsDialogTestSupport.h"

#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWorkspaceEditorEditDlg.h"
#include "workspace/wxQvWsDetails.h"
#include "workspace/wxQvWsManagerDlg.h"

#include <wx/display.h>

using wsdlg::Click;
using wsdlg::Drive;
using wsdlg::Entry;

namespace {

using Mgr = MyWorkspaceMgrDlg;
using AddDlg = MyWorkspaceEditorAddDlg;
using EditDlg = MyWorkspaceEditorEditDlg;

// Plants impossible positions and sizes in the preferences, opens the real modal dialogs through
// the frame, and checks both the rectangle a dialog opens with and the numbers left in the
// preferences after it has closed. wxTEST_DIALOG runs the call that opens a dialog and hands the
// dialogs that appear to the Drive handlers in the order listed; a handler's return value becomes
// the dialog's result. The handlers copy the rectangle to a local of the test, because it is
// compared only after the dialog has closed. The reference returned here points into the global
// preferences and serves for planting as well as for reading back.
long& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.lVal; }

// The client area leaves out task bars and panels, so it can be smaller than the display. Only the
// first display counts.
wxRect Screen() { return wxDisplay(0u).GetClientArea(); }

// Stored values as a broken or hand-edited preferences file may hold them.
struct Hostile {
    // The rows cover a place far to the right with huge sizes, one far left and below with an
    // ordinary size, a start in the last pixel of a 1920x1080 screen, and a size that is zero or
    // negative.
    long x, y, w, h;
} const kHostile[] = {
    {7937, 120, 32767, 32767},
    {-5000, 99999, 400, 300},
    {1919, 1079, 99999999, 5},
    {-1, -1, 0, -7},
};

::testing::AssertionResult OnScreen(const wxRect& r) {
    // Contains() asks for the whole rectangle, not just an overlap. The size is tested as well, so
    // that an empty rectangle cannot pass.
    if (Screen().Contains(r) && r.width > 0 && r.height > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

using WsGeometry = wsdlg::FrameTest;

TEST_F(WsGeometry, TheManagerOpensWholeOnTheScreenAndStoresAPlaceOnIt) {
    g_workspaceEntries = {Entry("Artist", "Artist", "IFD0", "String")};
    for (const Hostile& h : kHostile) {
        Pref(IE_WORKSPACE_DLG_X) = h.x;
        Pref(IE_WORKSPACE_DLG_Y) = h.y;
        Pref(IE_WORKSPACE_DLG_W) = h.w;
        Pref(IE_WORKSPACE_DLG_H) = h.h;
        wxRect opened;
        // The dialog is cancelled here and confirmed in the next test, so both ways of closing are
        // covered. If closing left the planted values in place, the second check below would fail.
        wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                          opened = d->GetRect();
                          return wxID_CANCEL;
                      }));
        EXPECT_TRUE(OnScreen(opened)) << "stored " << h.x << "," << h.y << " " << h.w << "x" << h.h;
        const wxRect stored(int(Pref(IE_WORKSPACE_DLG_X)), int(Pref(IE_WORKSPACE_DLG_Y)),
                            int(Pref(IE_WORKSPACE_DLG_W)), int(Pref(IE_WORKSPACE_DLG_H)));
        EXPECT_TRUE(OnScreen(stored)) << "stored " << h.x << "," << h.y << " " << h.w << "x" << h.h;
    }
}

TEST_F(WsGeometry, AManagerMovedOffTheScreenIsStoredOnIt) {
    g_workspaceEntries = {Entry("Artist", "Artist", "IFD0", "String")};
    // Replaces whatever an earlier test stored; the place off the screen comes from the Move()
    // below.
    Pref(IE_WORKSPACE_DLG_X) = Pref(IE_WORKSPACE_DLG_Y) = Pref(IE_WORKSPACE_DLG_W) = Pref(IE_WORKSPACE_DLG_H) = -1;
    wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                      d->Move(7937, -3000);
                      return wxID_OK;
                  }));
    const wxRect stored(int(Pref(IE_WORKSPACE_DLG_X)), int(Pref(IE_WORKSPACE_DLG_Y)), int(Pref(IE_WORKSPACE_DLG_W)),
                        int(Pref(IE_WORKSPACE_DLG_H)));
    EXPECT_TRUE(OnScreen(stored));
}

TEST_F(WsGeometry, TheEntryEditorsAndTheDetailsOpenWholeOnTheScreen) {
    g_workspaceEntries = {Entry("Artist", "Artist", "IFD0", "String")};
    // Builds the grid page from the entries, so that the Artist row looked up below exists.
    frame->UpdateMainWorkspace();
    for (const Hostile& h : kHostile) {
        const std::string what = std::to_string(h.w) + "x" + std::to_string(h.h);
        Pref(IE_WS_EDIT_DLG_ADD_W) = Pref(IE_WS_EDIT_DLG_EDIT_W) = Pref(IE_WS_INFO_DLG_W) = h.w;
        Pref(IE_WS_EDIT_DLG_ADD_H) = Pref(IE_WS_EDIT_DLG_EDIT_H) = Pref(IE_WS_INFO_DLG_H) = h.h;
        wxRect add, edit, details;
        wxTEST_DIALOG(Menu(MyFrameBase::ID_WORKSPACE_MANAGER), Drive<Mgr>([&](Mgr* d) {
                          // Each Click() opens an editor inside the manager's own loop and returns
                          // once that editor has closed. Editing needs a selected row, and row 0
                          // is the only one.
                          Click(d->m_bpButtonAdd);
                          d->SelectRow(0);
                          Click(d->m_bpButtonEdit);
                          return wxID_CANCEL;
                      }),
                      Drive<AddDlg>([&](AddDlg* a) {
                          add = a->GetRect();
                          return wxID_CANCEL;
                      }),
                      Drive<EditDlg>([&](EditDlg* e) {
                          edit = e->GetRect();
                          return wxID_CANCEL;
                      }));
        EXPECT_TRUE(OnScreen(add)) << what;
        EXPECT_TRUE(OnScreen(edit)) << what;

        // The handler is called directly instead of from the context menu, so the test has to set
        // the row it works on.
        frame->m_pWsContextProperty = frame->m_pgPageWorkspace->GetPropertyByName("Artist");
        ASSERT_TRUE(frame->m_pWsContextProperty);
        wxCommandEvent ev(wxEVT_MENU, 6014);
        wxTEST_DIALOG(frame->OnContextWorkspaceShowDetails(ev),
                      Drive<wxQvWorkspaceInfoDlg>([&](wxQvWorkspaceInfoDlg* d) {
                          details = d->GetRect();
                          return wxID_OK;
                      }));
        EXPECT_TRUE(OnScreen(details)) << what;
        // No position goes with these sizes, so they are only held against the width and height of
        // the screen.
        for (int i : {IE_WS_EDIT_DLG_ADD_W, IE_WS_EDIT_DLG_EDIT_W, IE_WS_INFO_DLG_W})
            EXPECT_LE(Pref(i), Screen().width) << what;
        for (int i : {IE_WS_EDIT_DLG_ADD_H, IE_WS_EDIT_DLG_EDIT_H, IE_WS_INFO_DLG_H})
            EXPECT_LE(Pref(i), Screen().height) << what;
    }
}

}  // namespace
