/*
 * Works out where the help book, the locale folder and the tips file lie, and drives the HTML help
 * window and the tip of the day from them. The free functions turn an install path into the other
 * paths; the frame members feed them the running program's values. InitializeHelp has to run
 * before the menu handlers, since it sets m_wsHelpFile and connects the controller. The book
 * itself is loaded later, by EnsureHelpBook.
 */
#include "core/wxQvoHelp.h"

#include "platform/Debugger.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/textfile.h>
#include <wx/tipdlg.h>
#include <wx/utils.h>

#include <memory>
#include <string>

namespace qvhelp {

// The configuration folder is tested before the platform folder because it lies deeper:
// "/w/qv/x64/DebUniStat/app" loses "DebUniStat", then "x64", and gives "/w/qv/". The trailing
// separator matters, as callers parse the result with wxFileName, which would otherwise take "qv"
// for a file name.
wxString InstallDirFromExe(const wxString& exePath, bool debugger) {
    if (!debugger) return exePath;
    wxFileName fn(exePath);
    const wxArrayString& dirs = fn.GetDirs();
    if (!dirs.empty() && (dirs.Last() == "DebUniStat" || dirs.Last() == "RelUniStat"))
        fn.RemoveLastDir();
    if (fn.GetDirCount() > 0 && (fn.GetDirs().Last() == "Win32" || fn.GetDirs().Last() == "x64"))
        fn.RemoveLastDir();
    // The folder only, with its trailing separator.
    return fn.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

wxString GetInstallDir(bool& debugger) {
    debugger = platform::IsDebuggerPresent();
    return InstallDirFromExe(wxStandardPaths::Get().GetExecutablePath(), debugger);
}

wxString LocaleDirFor(const wxString& installPath) {
    wxFileName fn(installPath);
    fn.AppendDir("locale");
    return fn.GetPath(wxPATH_GET_VOLUME);
}

wxString CheckedLocalePath(const wxString& installPath) {
    wxString path = LocaleDirFor(installPath);
    bool ok = false;
    if (wxDir::Exists(path)) {
        // Silences the toolkit's own error while the folder is opened. The scope must end before
        // the wxLogMessage below, which would be swallowed too.
        wxLogNull quiet;
        wxDir dir(path);
        ok = dir.IsOpened();
    }
    if (ok) return path;
    wxBell();
    wxLogMessage("%s", wxString::Format("Cannot open %s", path));
    return wxString();
}

wxString GetLocalePath() {
    bool debugger = false;
    return CheckedLocalePath(GetInstallDir(debugger));
}

// With the name "QV", "/opt/qv/app" gives "/opt/qv/QVHelp.htb"; under a debugger "/w/src/qv/"
// gives "/w/QVHelp/QVHelp.htb".
wxString HelpFilePathFor(const wxString& installPath, bool debugger, const wxString& appName) {
    wxFileName folder(installPath);
    folder.SetFullName(wxString());
    if (debugger) {
        for (int i = 0; i < 2 && folder.GetDirCount() > 0; ++i) folder.RemoveLastDir();
        folder.AppendDir(appName + "Help");
    }
    folder.SetName(appName + "Help");
    folder.SetExt("htb");
    return folder.GetFullPath();
}

void EnableZippedBooks() {
    static bool done = false;
    if (done) return;
    done = true;
    // The path is only a probe for the "zip" protocol and need not exist. A handler added here
    // belongs to wxFileSystem, which deletes it.
    if (!wxFileSystem::HasHandlerForPath("dummy.zip#zip:x.htm"))
        wxFileSystem::AddHandler(new wxZipFSHandler);
}

bool InitHelpController(wxHtmlHelpController& controller, const wxString& path) {
    EnableZippedBooks();
    if (!wxFileName::FileExists(path)) return false;
    wxLogNull quiet;
    if (!controller.Initialize(path)) return false;
    return !controller.GetHelpData()->GetContentsArray().empty();
}

wxString TipsFilePath(const wxString& dataDir, const wxString& appName) {
    wxFileName fn(dataDir, appName + _("-Tips.txt"));
    return fn.GetFullPath();
}

TipShower DefaultTipShower() {
    return [](wxWindow* parent, wxTipProvider* provider, bool showAtStartup) {
        return wxShowTip(parent, provider, showAtStartup);
    };
}

void ShowStartupTip(wxWindow* parent, const wxString& tipsPath, bool& showTips, long& nextTip,
                    const TipShower& show) {
    // A negative index would become a huge size_t, so it starts at tip 0 instead.
    std::unique_ptr<wxTipProvider> provider(
        wxCreateFileTipProvider(tipsPath, nextTip < 0 ? 0 : static_cast<size_t>(nextTip)));
    if (showTips) {
        showTips = show(parent, provider.get(), true);
        // Read after the dialog has closed, because the provider moves on with each tip it hands
        // out.
        nextTip = static_cast<long>(provider->GetCurrentTip());
    }
}

}  // namespace qvhelp

// ---- the main frame's help and tip members ----

#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "platform/MessageBox.h"

#include <wx/cshelp.h>
#include <wx/memconf.h>
#include <wx/textdlg.h>

wxString MyFrame::GetInstallDir(bool& debugger) { return qvhelp::GetInstallDir(debugger); }

wxString MyFrame::GetLocalePath() { return qvhelp::GetLocalePath(); }

void MyFrame::InitializeHelp() {
    m_bHelpOk = false;
    bool debugger = false;
    const wxString install = GetInstallDir(debugger);
    m_wsHelpFile = qvhelp::HelpFilePathFor(install, debugger, wxGetApp().m_wsAppName);
    if (g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal >= 4)
        wxLogMessage("Line: %d Final Path: %s", 216, m_wsHelpFile);
    if (wxFileName::FileExists(m_wsHelpFile))
        m_bHelpOk = true;
    else
        wxQvMessageBox(wxString(_("Cannot find the Help file: ")) + m_wsHelpFile, _("Error"), wxOK);

    m_pHelpProvider = new wxHelpControllerHelpProvider(&m_helpController);
    // Set returns the provider it replaces and gives up ownership of it, so it is deleted here; on
    // a first call that may be null, which delete accepts.
    delete wxHelpProvider::Set(m_pHelpProvider);

    m_helpController.SetParentWindow(this);
    // The help window keeps its size and fonts in a configuration; without
    // one of its own it would write them into the preferences file.
    static wxMemoryConfig helpSettings;
    // The controller keeps this pointer, hence the static object. Being in memory, the settings
    // last only until the process ends.
    m_helpController.UseConfig(&helpSettings);
    // The book itself is read when help is first asked for: reading it here
    // held up every start for a window most sessions never open.
}

bool MyFrame::EnsureHelpBook() {
    if (!m_helpController.GetHelpData()->GetBookRecArray().empty()) return true;
    // A book that was missing at start-up may have arrived since.
    if (qvhelp::InitHelpController(m_helpController, m_wsHelpFile)) {
        m_bHelpOk = true;
        return true;
    }
    wxLogMessage("%s", _("Cannot initialize the MS HTML Help system."));
    m_bHelpOk = false;
    return false;
}

void MyFrame::OnMenuHelp(wxCommandEvent& WXUNUSED(event)) {
    if (wxFileName::FileExists(m_wsHelpFile)) {
        if (EnsureHelpBook()) m_helpController.DisplayContents();
    } else {
        wxQvMessageBox(wxString(_("Can't find the Help file: \n")) + m_wsHelpFile, _("Error"),
                       wxOK | wxICON_ERROR);
    }
}

void MyFrame::OnHelpKeywordSearch(wxCommandEvent& WXUNUSED(event)) {
    const wxString key = wxGetTextFromUser(_("Keyword Search"), "Input Text", wxString(), this);
    // Cancelling and entering nothing both give an empty string, and then the book is not even
    // loaded.
    if (!key.empty() && EnsureHelpBook()) m_helpController.KeywordSearch(key, wxHELP_SEARCH_ALL);
}

void MyFrame::ShowStartupTip() {
    IniPrefItem* p = g_iniPrefs.data;
    const wxString path = qvhelp::TipsFilePath(wxGetApp().m_wsDataDir, wxGetApp().m_wsAppName);
    // The two table values are passed by reference, so the box's state and the next index land
    // directly in g_iniPrefs.
    qvhelp::ShowStartupTip(this, path, p[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal,
                           p[IE_TIP_OF_DAY_NEXT].dataCurrent.lVal, qvhelp::DefaultTipShower());
}
