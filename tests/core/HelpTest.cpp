/*
 * Checks how the help code derives its folders from the path of the executable and whether the
 * built help book can be used. The path tests run on plain strings: an install folder is computed
 * first, and the locale folder and book path are then derived from it. The later tests need real
 * files, namely a temporary folder and the book named by WXQVO_BUILD_HELP_BOOK.
 */
#include "core/wxQvoHelp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/filesys.h>

#include <memory>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpwnd.h>

TEST(Help, InstallFolderFromTheExecutable) {
    // Without a debugger the path comes back whole, file name included. With one, the file name
    // goes, then a trailing build folder, then a trailing platform folder, in that order:
    // ".../vc/DebUniStat/Win32/" loses only Win32. The lower-case "debunistat" stays, so the
    // comparison respects case.
    struct Case { const char* exe; bool debugger; const char* install; } cases[] = {
        {"/opt/wxQVO/wxQVO", false, "/opt/wxQVO/wxQVO"},
        {"/src/proj/vc/Win32/DebUniStat/wxQVO", true, "/src/proj/vc/"},
        {"/src/proj/vc/x64/RelUniStat/wxQVO", true, "/src/proj/vc/"},
        {"/src/proj/vc/DebUniStat/Win32/wxQVO", true, "/src/proj/vc/DebUniStat/"},
        {"/src/proj/vc/debunistat/wxQVO", true, "/src/proj/vc/debunistat/"},
        {"/src/proj/vc/RelUniStat/wxQVO", true, "/src/proj/vc/"},
        {"/src/proj/vc/Win32/wxQVO", true, "/src/proj/vc/"},
        {"/src/proj/vc/wxQVO", true, "/src/proj/vc/"},
        {"/Win32/DebUniStat/wxQVO", true, "/"},
        {"/wxQVO", true, "/"},
    };
    for (const auto& c : cases) {
        wxString install = qvhelp::InstallDirFromExe(c.exe, c.debugger);
        EXPECT_EQ(install, c.install) << c.exe;
    }
}

TEST(Help, LocaleFolderAndHelpBookFromTheInstallFolder) {
    // With a debugger the book lies two levels above the install folder: "/src/proj/vc/" leads to
    // "/src/wxQVOHelp/". From "/a/" the climb ends at the root.
    struct Case {
        const char* exe;
        bool debugger;
        const char* locale;
        const char* book;
    } cases[] = {
        {"/opt/wxQVO/wxQVO", false, "/opt/wxQVO/locale", "/opt/wxQVO/wxQVOHelp.htb"},
        {"/src/proj/vc/Win32/DebUniStat/wxQVO", true, "/src/proj/vc/locale",
         "/src/wxQVOHelp/wxQVOHelp.htb"},
        {"/a/wxQVO", true, "/a/locale", "/wxQVOHelp/wxQVOHelp.htb"},
    };
    for (const auto& c : cases) {
        wxString install = qvhelp::InstallDirFromExe(c.exe, c.debugger);
        EXPECT_EQ(qvhelp::LocaleDirFor(install), c.locale) << c.exe;
        EXPECT_EQ(qvhelp::HelpFilePathFor(install, c.debugger, "wxQVO"), c.book) << c.exe;
    }
}

TEST(Help, MissingLocaleFolderGivesEmptyPath) {
    wxString dir = testsupport::MakeTempDir("inst");
    wxString exe = dir + "/wxQVO";
    // The same path is asked for before and after the folder is created, so only its existence can
    // change the answer.
    EXPECT_EQ(qvhelp::CheckedLocalePath(exe), "");
    ASSERT_TRUE(wxFileName::Mkdir(dir + "/locale"));
    EXPECT_EQ(qvhelp::CheckedLocalePath(exe), dir + "/locale");
}

TEST(Help, BookOpensAndHasContents) {
    wxHtmlHelpController help;
    ASSERT_TRUE(qvhelp::InitHelpController(help, WXQVO_BUILD_HELP_BOOK));
    const wxHtmlHelpDataItems& contents = help.GetHelpData()->GetContentsArray();
    wxArrayString titles;
    for (size_t i = 0; i < contents.size(); ++i) titles.Add(contents[i].name);
    for (const char* page : {"What wxQVO does", "The main window", "Opening an image", "The pages",
                             "Workspaces", "The tag database", "Options", "The command line"})
        EXPECT_NE(titles.Index(page), wxNOT_FOUND) << page;
    // Every entry leads to a page that exists in the book.
    wxFileSystem fs;
    for (size_t i = 0; i < contents.size(); ++i) {
        std::unique_ptr<wxFSFile> f(fs.OpenFile(contents[i].GetFullPath()));
        EXPECT_TRUE(f) << contents[i].GetFullPath().utf8_string();
    }
    ASSERT_TRUE(help.DisplayContents());
    testsupport::PumpEvents(100);
    wxHtmlHelpWindow* win = help.GetHelpWindow();
    ASSERT_TRUE(win);
    EXPECT_TRUE(win->GetParent()->IsShown());
    // The help window sits in a frame of its own. Closing it and pumping events lets it go before
    // the controller is destroyed.
    win->GetParent()->Close(true);
    testsupport::PumpEvents(50);
}

TEST(Help, MissingBookFailsToInitialize) {
    wxHtmlHelpController help;
    EXPECT_FALSE(qvhelp::InitHelpController(help, testsupport::TestRoot() + "/nothing.htb"));
}
