// The main frame's members that put an answer's values into the Workspace
// page and reset them: thin calls into wxQvMetadataPropGridWorkspace.
#include "mainframe/MyFrame.h"

#include "core/IniPrefs.h"
#include "exiftool/EtWritableTags.h"
#include "metadata/MetaPropGridFill.h"
#include "metadata/MetaWriteArgs.h"
#include "workspace/wxQvWsPropGrid.h"

#include <wx/propgrid/manager.h>

namespace {
// What the Write button compares the rows with: the values as the program
// put them in, after every reset and fill.
void RememberWorkspaceValues(wxPropertyGridManager* mgr) {
    const int index = mgr->GetPageByName(kWsPageLabel);
    if (index >= 0) WsRememberFilledValues(mgr->GetPage(index));
    // Bold rows are the ones the user changed since.
    mgr->ClearModifiedStatus();
}
}  // namespace

void MyFrame::ClearWorkspaceGridValues() {
    if (!m_pgPageWorkspace) return;
    const int index = m_pgMgrMetaWorkspace->GetPageByName(kWsPageLabel);
    if (index < 0) return;
    WsClearPageValues(m_pgMgrMetaWorkspace->GetPage(index),
                      [this](wxPGProperty* p) { DropWorkspaceRowPointers(p); });
    RememberWorkspaceValues(m_pgMgrMetaWorkspace);
}

void MyFrame::ShowExiftoolOutputInWsPropGrid(wxArrayString& lines) {
    WsShowAnswerInPage(m_pgMgrMetaWorkspace, m_pgPageWorkspace, lines, g_workspaceEntries,
                       MetaPagePrefsFromIni().listSeparators,
                       [this](wxPGProperty* p) { DropWorkspaceRowPointers(p); });
    RememberWorkspaceValues(m_pgMgrMetaWorkspace);
    // A Write of these values needs ExifTool's list of writable tags: ask
    // for it while the user edits, not when Write is pressed.
    if (!lines.empty()) EtPrefetchWritableTags(g_iniPrefs.data[IE_EXIFTOOL_PATH].dataCurrent.wsVal);
}
