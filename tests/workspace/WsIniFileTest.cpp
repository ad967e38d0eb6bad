// Workspace INI files on disk: reading, writing and the save at exit.
#include "workspace/wxQvWsIniFile.h"

#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

using wstest::AssertCatcher;
using wstest::Entry;

namespace {

// Writes workspace files into a fresh temporary folder, by hand or with WsSaveIniFile(), and
// checks the entries that WsLoadIniFile() gives back, the raw text and the files left in the
// folder. Failures show in three places that the tests keep apart: the error text of a save, the
// message box of a load that stops, and the assertions of a load that goes on with defaults. The
// exit tests add WsSaveOnExit(), whose result depends on the state of the file, on whether it was
// loaded and on whether it may be created.
const wxString kApp = "wxQVO";

// An entry with every attribute set to something a naive writer would break.
WorkspaceEntry Tricky() {
    WorkspaceEntry e = Entry(wxString(L"Titel K\u00f6ln \u2013 \u00fc"), "Title", "XMP-dc", "LangAlt", "T");
    // Leading blanks, a line break, a tab and a backslash are lost or changed in an INI value
    // unless the writer quotes or escapes them.
    e.m_sHint.m_wsName = "  two lines\nsecond; with = and \\ and\ttab";
    // wxConfigBase expands environment variables on reading unless that is switched off; the round
    // trip expects this text back as it stands.
    e.m_sDefaultValue.m_wsName = "$HOME and ${USER} and %PATH%";
    // wxFileConfig takes a quote at the start as the mark of a quoted value, so a literal one has
    // to be escaped.
    e.m_sCFValue.m_wsName = "\"quoted at start";
    e.m_bHasDefault = true;
    e.m_bEditable = true;
    e.m_bCarryForward = true;
    e.m_lMaxLen = 64;
    return e;
}

// Compares all attribute strings by index, then the typed members on their own, because the
// strings do not follow them: an m_lMaxLen of 64 can stand beside the text "-1".
void ExpectSame(const WorkspaceEntry& a, const WorkspaceEntry& b) {
    for (size_t i = 0; i < WorkspaceEntry::kAttrCount; ++i) {
        EXPECT_EQ(a.Attr(i).m_wsKey, b.Attr(i).m_wsKey);
        EXPECT_EQ(a.Attr(i).m_wsName.utf8_string(), b.Attr(i).m_wsName.utf8_string())
            << "attribute " << a.Attr(i).m_wsKey;
    }
    EXPECT_EQ(a.m_bHasDefault, b.m_bHasDefault);
    EXPECT_EQ(a.m_bEditable, b.m_bEditable);
    EXPECT_EQ(a.m_bCarryForward, b.m_bCarryForward);
    EXPECT_EQ(a.m_lMaxLen, b.m_lMaxLen);
}

// Takes in hidden files, so a leftover temporary file is found even if its name starts with a dot.
// Folders are left out. The order is whatever the file system gives, which is enough for callers
// that expect one name at most.
std::vector<wxString> FilesIn(const wxString& dir) {
    std::vector<wxString> names;
    wxDir d(dir);
    wxString name;
    for (bool more = d.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = d.GetNext(&name))
        names.push_back(name);
    return names;
}

class WsIniFile : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Boxes().Clear();
        dir = testsupport::MakeTempDir("ini");
        // Only the name is made here; the file does not exist until a test writes it.
        path = dir + "/wxQVoWorkspace.ini";
    }
    wxString dir, path;
};

}  // namespace

TEST_F(WsIniFile, RoundTripKeepsEveryAttributeAndOrder) {
    WorkspaceEntryList list;
    list.push_back(Tricky());
    // A separator has an empty group, so this entry also shows that empty values survive.
    list.push_back(Entry("Camera", "GUI_SEP", "", "Separator"));
    WorkspaceEntry plain = Entry("Artist", "Artist", "IFD0", "String");
    plain.m_sListOrTree.m_wsName = "-";
    list.push_back(plain);

    wxString error;
    ASSERT_TRUE(WsSaveIniFile(path, list, &error)) << error.utf8_string();
    EXPECT_EQ(FilesIn(dir), std::vector<wxString>{"wxQVoWorkspace.ini"}) << "no temporary file left";

    const wxString text = testsupport::ReadFile(path);
    // The section number is the entry's position in the list, counted from 0, and DisplayName is
    // its first key.
    EXPECT_TRUE(text.Contains("[Workspace/0]\nDisplayName="));
    EXPECT_TRUE(text.Contains("[Workspace/2]"));
    EXPECT_TRUE(text.Contains("HasDefault=1\n"));
    EXPECT_TRUE(text.Contains("MaxLen=64\n"));
    EXPECT_TRUE(text.Contains(wxString(L"K\u00f6ln"))) << "stored as UTF-8";

    WorkspaceEntryList back;
    std::unique_ptr<wxFileConfig> cfg = WsLoadIniFile(kApp, path, back);
    ASSERT_TRUE(cfg);
    ASSERT_EQ(back.size(), 3u);
    // Walks both lists in step; the size check above keeps the first iterator from running past
    // its end.
    auto a = list.begin();
    for (auto b = back.begin(); b != back.end(); ++a, ++b) ExpectSame(*a, *b);
    // The file says HasDefault=1 and MaxLen=64, but these strings keep their initial "0" and "-1".
    // The values read are in m_bHasDefault and m_lMaxLen.
    EXPECT_EQ(back.front().m_sHasDefault.m_wsName, "0");
    EXPECT_EQ(back.front().m_sMaxLen.m_wsName, "-1");
    EXPECT_EQ(back.front().m_sDefaultValue.m_wsName, "$HOME and ${USER} and %PATH%")
        << "values are literal";
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(WsIniFile, SavingReplacesEverythingTheFileHeld) {
    // Section 7 is what a merging save would leave behind: the single new entry replaces section
    // 0, and the old entry 7 would come back with the next load.
    ASSERT_TRUE(testsupport::WriteFile(path,
        "[Other]\nkey=1\n[Workspace/0]\nDisplayName=Old\nEtTagName=Old\nEntryTypeString=String\n"
        "[Workspace/7]\nDisplayName=Gone\n"));
    WorkspaceEntryList list{Entry("New", "New", "IFD0", "Date")};
    ASSERT_TRUE(WsSaveIniFile(path, list));
    const wxString text = testsupport::ReadFile(path);
    EXPECT_FALSE(text.Contains("Other"));
    EXPECT_FALSE(text.Contains("Gone"));
    WorkspaceEntryList back;
    ASSERT_TRUE(WsLoadIniFile(kApp, path, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().m_sDisplayName.m_wsName, "New");
}

TEST_F(WsIniFile, EmptyListSavesAnEmptyWorkspace) {
    ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList()));
    // An empty workspace still needs its file, because the exit save reports an absent one as
    // missing, not as empty.
    ASSERT_TRUE(wxFileName::FileExists(path));
    WorkspaceEntryList back;
    EXPECT_TRUE(WsLoadIniFile(kApp, path, back));
    EXPECT_TRUE(back.empty());
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(WsIniFile, GapInNumberingDropsNothingAndMakesNoBlankEntry) {
    std::string text;
    // The sections are out of order, number 2 is absent and one name is no number. Expected are
    // E0, E1 and E3: sorted by number, with no blank entry for the gap and without the section
    // that has no number.
    for (const char* n : {"3", "0", "1", "notanumber"})
        text += std::string("[Workspace/") + n + "]\nDisplayName=E" + n + "\nEtTagName=T" + n +
                "\nEtParentGroup=G\nHint=\nEntryTypeString=String\nListOrTree=L\nHasDefault=0\n"
                "DefaultValue=\nEditable=1\nCarryForward=0\nCFValue=\nMaxLen=-1\n";
    ASSERT_TRUE(testsupport::WriteFile(path, text));
    WorkspaceEntryList back;
    // Collects the assertions raised from here on. Each section has all its keys, so there must be
    // none.
    AssertCatcher asserts;
    ASSERT_TRUE(WsLoadIniFile(kApp, path, back));
    EXPECT_TRUE(AssertCatcher::Seen().empty());
    std::vector<wxString> names;
    for (const auto& e : back) names.push_back(e.m_sDisplayName.m_wsName);
    EXPECT_EQ(names, (std::vector<wxString>{"E0", "E1", "E3"}));
}

TEST_F(WsIniFile, MissingOrUnreadableKeysTakeTheirDefaultsWithAnAssertion) {
    // An entry has 12 keys and this one gives 4 of them, which leaves 8 missing. HasDefault is
    // present but not a number, so 9 assertions are expected in all.
    ASSERT_TRUE(testsupport::WriteFile(path,
        "[Workspace/0]\nDisplayName=Only\nEtTagName=Two\nHasDefault=true\nEditable=7\n"));
    WorkspaceEntryList back;
    AssertCatcher asserts;
    ASSERT_TRUE(WsLoadIniFile(kApp, path, back));
    ASSERT_EQ(back.size(), 1u);
    const WorkspaceEntry& e = back.front();
    EXPECT_EQ(e.m_sDisplayName.m_wsName, "Only");
    EXPECT_EQ(e.m_sEtTagName.m_wsName, "Two");
    EXPECT_EQ(e.m_sEntryTypeString.m_wsName, "String");
    EXPECT_EQ(e.m_sListOrTree.m_wsName, "-");
    EXPECT_EQ(e.m_sDefaultValue.m_wsName, "default");
    EXPECT_FALSE(e.m_bHasDefault) << "\"true\" is no integer";
    EXPECT_TRUE(e.m_bEditable) << "any integer but 0 is true";
    EXPECT_EQ(e.m_lMaxLen, -1);
    // Eight missing keys and the unreadable HasDefault.
    ASSERT_EQ(AssertCatcher::Seen().size(), 9u);
    // The keys are read in the order in which they are written. The first two are present, so the
    // third, EtParentGroup, is the first to be reported.
    EXPECT_EQ(AssertCatcher::Seen()[0].cond, "bOK");
    EXPECT_EQ(AssertCatcher::Seen()[0].msg, "Problem in RestoreWorkspaceConfig() - /Workspace/0/EtParentGroup");
}

TEST_F(WsIniFile, BadTypeStopsTheReadingWithItsMessage) {
    struct Case {
        const char* type;
        wxString message;
    };
    // The messages name the tag by its display name and the entry by its index from 0, so the
    // second entry is "Entry 1" with the tag 'B'.
    const Case cases[] = {
        {"Text", "Invalid data type 'Text' for tag 'B'! \nEntry 1 in workspace configuration\nFile " + path +
                     "\nCannot proceed!"},
        {"", "Entry data type for tag 'B'! \nEntry 1 in workspace configuration\nFile " + path +
                 "\nCannot proceed"},
    };
    for (const Case& c : cases) {
        testsupport::Boxes().Clear();
        std::string text;
        // The bad type sits between two valid ones: entry 0 has to be read, and entry 2 must not
        // be reached.
        const char* types[] = {"bag", c.type, "String"};
        for (int i = 0; i < 3; ++i)
            text += "[Workspace/" + std::to_string(i) + "]\nDisplayName=" + std::string(1, char('A' + i)) +
                    "\nEtTagName=X\nEtParentGroup=G\nHint=\nEntryTypeString=" + types[i] +
                    "\nListOrTree=L\nHasDefault=0\nDefaultValue=\nEditable=0\nCarryForward=0\nCFValue=\nMaxLen=-1\n";
        ASSERT_TRUE(testsupport::WriteFile(path, text));
        WorkspaceEntryList back;
        EXPECT_FALSE(WsLoadIniFile(kApp, path, back)) << c.type;
        // The entries read before the bad one stay in the list although the load returns null, so
        // a caller has to test the result and not the list.
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back.front().m_sEntryTypeString.m_wsName, "bag") << "lower case accepted as written";
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
        EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
        EXPECT_EQ(testsupport::Boxes().seen[0].message, c.message);
    }
}

TEST_F(WsIniFile, ReaderTreatsAMissingFileAsEmptyAndAByteOrderMarkAsUtf8) {
    WorkspaceEntryList back;
    // A missing file gives a valid configuration and an empty list, not null and not a message.
    EXPECT_TRUE(WsLoadIniFile(kApp, dir + "/none.ini", back));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(wxFileName::FileExists(dir + "/none.ini")) << "reading creates nothing";

    // The first three bytes are the UTF-8 byte order mark. If it were kept as text it would stand
    // before the first section header, and the entry would not be found.
    ASSERT_TRUE(testsupport::WriteFile(path,
        "\xEF\xBB\xBF[Workspace/0]\nDisplayName=K\xC3\xB6ln\nEtTagName=City\nEtParentGroup=XMP-photoshop\n"
        "Hint=\nEntryTypeString=String\nListOrTree=L\nHasDefault=0\nDefaultValue=\nEditable=0\n"
        "CarryForward=0\nCFValue=\nMaxLen=-1\n"));
    ASSERT_TRUE(WsLoadIniFile(kApp, path, back));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().m_sDisplayName.m_wsName, wxString(L"K\u00f6ln"));
}

TEST_F(WsIniFile, FailedSaveIsReportedAndLeavesTheOldFile) {
    // The target is a folder: the final rename cannot replace it.
    const wxString blocked = dir + "/blocked.ini";
    // Creates both levels at once. The inner folder lets the test see that the failed save took
    // nothing away from the target.
    ASSERT_TRUE(wxFileName::Mkdir(blocked + "/inside", 0700, wxPATH_MKDIR_FULL));
    wxString error;
    EXPECT_FALSE(WsSaveIniFile(blocked, WorkspaceEntryList{Tricky()}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(wxFileName::DirExists(blocked + "/inside"));
    EXPECT_EQ(FilesIn(dir), std::vector<wxString>{}) << "the temporary file is removed";

    // A folder that does not exist.
    error.clear();
    // The list is empty, so only the path can be at fault. A plain save does not create folders,
    // unlike the exit save of a first run.
    EXPECT_FALSE(WsSaveIniFile(dir + "/no/such/w.ini", WorkspaceEntryList(), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(WsIniFile, ASaveCutShortByAFileSizeLimitLeavesTheOldFileWhole) {
    ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{Entry("Old", "Old", "G", "String")}));
    const wxString before = testsupport::ReadFile(path);
    WorkspaceEntryList big;
    // The 12 key names alone come to 117 characters an entry, so 200 entries need more than 20,000
    // bytes and are sure to pass the limit of 1024.
    for (int i = 0; i < 200; ++i)
        big.push_back(Entry(wxString::Format("Tag%d", i), "T", "G", "String"));

    // Writes beyond 1 KiB fail (EFBIG) instead of raising SIGXFSZ.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which allows the process to
    // raise the soft one again without special rights.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    wxString error;
    const bool ok = WsSaveIniFile(path, big, &error);
    // Restored right after the save and before the checks, because the limit applies to every file
    // the process writes, a test log included.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    // The old file can survive only if the new text goes to another file first and takes its place
    // after it has been written in full.
    EXPECT_EQ(testsupport::ReadFile(path), before);
    EXPECT_EQ(FilesIn(dir), std::vector<wxString>{wxFileName(path).GetFullName()})
        << "the temporary file is removed";
}

TEST_F(WsIniFile, ASaveKeepsTheFilesPermissions) {
    // With 0664 the group may write, a right that a common umask of 022 takes from new files. A
    // save that puts a new file in place therefore has to copy the mode over.
    for (mode_t mode : {0600, 0640, 0664}) {
        ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList()));
        ASSERT_EQ(chmod(path.fn_str(), mode), 0);
        ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{Entry("L", "L", "G", "String")}));
        struct stat st;
        ASSERT_EQ(stat(path.fn_str(), &st), 0);
        // The mask strips the file type from st_mode and leaves the permission bits.
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST_F(WsIniFile, SaveGoesThroughASymbolicLinkToItsTarget) {
    const wxString real = dir + "/real.ini";
    ASSERT_TRUE(WsSaveIniFile(real, WorkspaceEntryList()));
    ASSERT_EQ(symlink(real.fn_str(), path.fn_str()), 0);
    ASSERT_TRUE(WsSaveIniFile(path, WorkspaceEntryList{Entry("L", "L", "G", "String")}));
    // NO_FOLLOW looks at the link itself and not at its target. A rename straight onto the link's
    // path would turn it into an ordinary file and leave real.ini empty.
    EXPECT_TRUE(wxFileName(path).Exists(wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW));
    EXPECT_TRUE(testsupport::ReadFile(real).Contains("DisplayName=L"));
}

TEST_F(WsIniFile, ExitSaveOnAFirstRunCreatesTheFileAndItsFolder) {
    const wxString first = dir + "/data/wxQVO/wxQVoWorkspace.ini";
    WorkspaceEntryList list{Tricky(), Entry("Artist", "Artist", "IFD0", "String")};
    wxString error;
    // The two flags say whether the file was loaded and whether it may be created. Nothing was
    // loaded, but creation is allowed, so the missing folders and the file are made.
    EXPECT_EQ(WsSaveOnExit(first, list, false, true, &error), WsExitSave::Saved) << error.utf8_string();
    WorkspaceEntryList back;
    ASSERT_TRUE(WsLoadIniFile(kApp, first, back));
    ASSERT_EQ(back.size(), 2u);
    ExpectSame(back.front(), list.front());
}

TEST_F(WsIniFile, ExitSaveWritesAnExistingFileOnlyWhenItWasLoaded) {
    ASSERT_TRUE(testsupport::WriteFile(path, "[Workspace/0]\nDisplayName=Kept\n"));
    WorkspaceEntryList list{Entry("New", "New", "G", "String")};
    // The file exists but was not loaded, so it may hold entries that the list knows nothing of,
    // and it is left alone. The same call with the first flag true overwrites it.
    EXPECT_EQ(WsSaveOnExit(path, list, false, false), WsExitSave::NotLoaded);
    EXPECT_TRUE(testsupport::ReadFile(path).Contains("Kept"));
    EXPECT_EQ(WsSaveOnExit(path, list, true, false), WsExitSave::Saved);
    EXPECT_TRUE(testsupport::ReadFile(path).Contains("DisplayName=New"));
    // Without a path there is nothing to write to, even when both flags would allow a save.
    EXPECT_EQ(WsSaveOnExit("", list, true, true), WsExitSave::Skipped);
}

TEST_F(WsIniFile, AFileWithoutAnyWritePermissionIsNeverReplaced) {
    const std::string old = "[Workspace/0]\nDisplayName=Kept\n";
    ASSERT_TRUE(testsupport::WriteFile(path, old));
    // On POSIX systems a rename needs write permission for the folder, not for the file it
    // replaces. A save by way of a temporary file would thus get past mode 0444, so the mode has
    // to be checked explicitly.
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(stat(path.fn_str(), &before), 0);
    WorkspaceEntryList list{Entry("New", "New", "G", "String")};
    // Gives the verdict in advance from the path and the loaded flag alone, and WsSaveOnExit() has
    // to come to the same one.
    EXPECT_EQ(WsExitSaveObstacle(path, true), WsExitSave::ReadOnly);
    EXPECT_EQ(WsSaveOnExit(path, list, true, false), WsExitSave::ReadOnly);
    wxString error;
    // The plain save has to refuse as well, not just the one at exit.
    EXPECT_FALSE(WsSaveIniFile(path, list, &error));
    EXPECT_TRUE(error.Contains("read-only")) << error.utf8_string();
    struct stat after {};
    ASSERT_EQ(stat(path.fn_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not a new one in its place
    EXPECT_EQ(testsupport::ReadFile(path), wxString(old));
    // A file that failed to load counts as that first.
    EXPECT_EQ(WsExitSaveObstacle(path, false), WsExitSave::NotLoaded);
    chmod(path.fn_str(), 0644);
    // Saved means here that nothing stands in the way; the function gets no list that it could
    // write.
    EXPECT_EQ(WsExitSaveObstacle(path, true), WsExitSave::Saved);
}

TEST_F(WsIniFile, AFileThatIsGoneIsNotCreatedUnlessAllowed) {
    const wxString gone = dir + "/unplugged/ws.ini";
    WorkspaceEntryList list{Entry("New", "New", "G", "String")};
    // The result is Missing in both rounds, so an absent file takes precedence over one that was
    // not loaded.
    for (bool loaded : {false, true}) {
        EXPECT_EQ(WsSaveOnExit(gone, list, loaded, false), WsExitSave::Missing);
        EXPECT_FALSE(wxFileName::Exists(gone));
        // A save that made the folder and then gave up would be caught here.
        EXPECT_FALSE(wxFileName::DirExists(dir + "/unplugged"));
    }
}

TEST_F(WsIniFile, ARelativePathMeansTheCurrentFolder) {
    const wxString old = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir));
    // EXPECT instead of ASSERT while the folder is changed: an early return would leave the rest
    // of the run in this folder.
    EXPECT_TRUE(WsSaveIniFile("rel.ini", WorkspaceEntryList{Entry("R", "R", "G", "String")}));
    WorkspaceEntryList back;
    EXPECT_TRUE(WsLoadIniFile(kApp, "rel.ini", back));
    // Put back before the check below, which looks for the file by its full path and so shows
    // where the relative name led.
    wxSetWorkingDirectory(old);
    EXPECT_TRUE(wxFileName::FileExists(dir + "/rel.ini"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().m_sDisplayName.m_wsName, "R");
}
