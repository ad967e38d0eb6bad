// The main frame's members of the keywords tree: building it from the
// categories file, reloading it and its expand/collapse context menu.
#include "mainframe/MyFrame.h"

#include "core/wxQVO.h"
#include "mainframe/MyFrameApp.h"
#include "workspace/wxQvWsKeywords.h"

#include <wx/debug.h>
#include <wx/menu.h>

namespace {
enum { ID_KW_EXPAND_ALL = 0, ID_KW_COLLAPSE_ALL = 1 };
}

void MyFrame::SetUpKeywordsTree() {
    MyApp* app = MyFrameApp();
    if (app) {
        WsSetUpKeywordsTree(m_panelKeywords, m_treeListKeywords, app->m_wsDataDir, &m_keywordsRootItem);
    } else {
        // Under another application object there is no data folder to read.
        m_treeListKeywords = WsCreateKeywordsTree(m_panelKeywords, m_treeListKeywords);
    }
    // The new control is not the one the form bound; its menu comes here.
    m_treeListKeywords->Bind(wxEVT_TREELIST_ITEM_CONTEXT_MENU, &MyFrame::OnKeywordsTreeContextClick, this);
}

void MyFrame::OnReloadKeywordsTree(wxCommandEvent&) {
    if (m_treeListKeywords) m_treeListKeywords->DeleteAllItems();
    SetUpKeywordsTree();
}

void MyFrame::OnKeywordsTreeContextClick(wxTreeListEvent&) {
    wxMenu menu;
    menu.Append(ID_KW_EXPAND_ALL, "Expand all");
    menu.Append(ID_KW_COLLAPSE_ALL, "Collapse all");
    const int choice = m_treeListKeywords->GetPopupMenuSelectionFromUser(menu);
    if (choice == wxID_NONE) return;
    if (choice != ID_KW_EXPAND_ALL && choice != ID_KW_COLLAPSE_ALL) {
        wxFAIL_MSG("Unexpected menu selection");
        return;
    }
    if (m_keywordsRootItem.IsOk()) WsExpandAllKeywords(m_treeListKeywords, choice == ID_KW_EXPAND_ALL);
    m_treeListKeywords->Refresh();
}
