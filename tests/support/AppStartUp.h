// For test programs built on support/AppTestMain.cpp: the data folder and
// preferences file of the real start-up, and the start-up itself.
#pragma once

#include "core/wxQVO.h"
#include "platform/Folders.h"
#include "support/TestSupport.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <utility>
#include <vector>

namespace appstartup {

using Entries = std::vector<std::pair<wxString, wxString>>;

inline wxString DataDir() { return platform::DataDirFor("wxQVO"); }
inline wxString IniPath() { return DataDir() + "/wxQVO.ini"; }

// An empty data folder with the categories file the keywords tree reads.
inline void FreshDataDir() {
    if (wxFileName::DirExists(DataDir())) wxFileName::Rmdir(DataDir(), wxPATH_RMDIR_RECURSIVE);
    wxFileName::Mkdir(DataDir(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    testsupport::WriteFile(DataDir() + "/wxQvoCategories.txt", "People\n\tFamily\nPlaces\n");
}

// Writes entries into the preferences file (the file version first when new).
inline void SetIni(const Entries& entries) {
    wxFileConfig f(wxEmptyString, wxEmptyString, IniPath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    if (!f.Exists("/PrefVersion")) f.Write("/PrefVersion", 3L);
    for (const auto& [k, v] : entries) f.Write(k, v);
    f.Flush();
}

inline wxString IniValue(const wxString& key) {
    wxFileConfig f(wxEmptyString, wxEmptyString, IniPath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    return f.Read(key, "<missing>");
}

// No update check and no tip: nothing but the test's own steps.
inline const Entries& Quiet() {
    static const Entries quiet = {{"/Check4Update/Wanted", "0"}, {"/TipOfDay/Show", "0"}};
    return quiet;
}

// The real start-up in this process; the test's handlers come back after it
// (the log stays with the log pane). The frame, or null when it ended.
inline MyFrame* StartApp() {
    const bool ok = wxGetApp().OnInit();
    testsupport::RestoreTestHandlers();
    return ok ? wxGetApp().m_pFrame : nullptr;
}

// Waits for the frame's end and runs the exit routine, as the toolkit does
// after the last window; false when the frame did not end.
inline bool FrameEnds(int timeoutMs = 10000) {
    if (!testsupport::PumpUntil([] { return wxGetApp().m_pFrame == nullptr; }, timeoutMs)) return false;
    wxGetApp().OnExit();
    wxGetApp().m_pProcess = nullptr;
    testsupport::RestoreTestHandlers();
    return true;
}

}  // namespace appstartup
