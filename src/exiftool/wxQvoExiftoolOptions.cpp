// The "ET Options" check items: restored from and saved to their
// preferences, and the two that reload the image.
#include "exiftool/EtOptions.h"
#include "exiftool/wxQvoEtFrame.h"

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"

#include <wx/menu.h>

void MyFrame::SetExiftoolOptionItems() {
    for (const auto& s : EtOptionSwitches()) {
        wxMenuItem* item = m_menuBar ? m_menuBar->FindItem(s.menuId) : nullptr;
        if (item && item->IsCheckable()) item->Check(g_iniPrefs.data[s.prefIndex].dataCurrent.bVal);
    }
}

void MyFrame::SaveExiftoolOptionItems() {
    for (const auto& s : EtOptionSwitches()) {
        wxMenuItem* item = m_menuBar ? m_menuBar->FindItem(s.menuId) : nullptr;
        if (item && item->IsCheckable()) g_iniPrefs.data[s.prefIndex].dataCurrent.bVal = item->IsChecked();
    }
    // The destructor calls this on every way out. After the Exit command
    // the child's input has been closed and the child forgotten, but a
    // stay-open ExifTool does not end at the end of its input: ask it to.
    if (!m_pEtProcess)
        if (auto* app = dynamic_cast<MyApp*>(wxTheApp))
            if (auto* child = dynamic_cast<EtChildProcess*>(app->m_pProcess)) child->EnsureStopped();
}

void MyFrame::OnMenuSortMetadata(wxCommandEvent& /*event*/) { ReloadCurrentImage(); }

void MyFrame::OnMenuShowDuplicates(wxCommandEvent& /*event*/) { ReloadCurrentImage(); }
