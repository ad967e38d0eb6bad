// The ExifTool lookup over a made-up environment: every branch of the search.
#include "exiftool/EtLocate.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

struct FakeWorld {
    std::map<wxString, wxString> vars;
    std::set<wxString> dirs, files, executables;
    bool probeOk = true;
    bool probeNoAnswer = false;
    // The answer to the first dialog; later ones take `later` in turn, then Exit.
    EtLocateChoice choice;
    std::vector<EtLocateChoice> later;
    std::vector<wxString> told;
    int asked = 0, gaveUp = 0, warned = 0;
    wxString askedLabel, askedSearched, probedExe;

    EtLocateEnv Env() {
        EtLocateEnv e;
        e.getEnv = [this](const wxString& n, wxString* v) {
            auto it = vars.find(n);
            if (it == vars.end()) return false;
            *v = it->second;
            return true;
        };
        e.isDir = [this](const wxString& p) { return dirs.count(p) > 0; };
        // An executable counts as an existing file without being listed twice. The reverse does
        // not hold: a name in `files` alone exists but is refused as not executable.
        e.fileExists = [this](const wxString& p) { return files.count(p) > 0 || executables.count(p) > 0; };
        e.isExecutableFile = [this](const wxString& p) { return executables.count(p) > 0; };
        e.probe = [this](const wxString& exe, wxString* err, bool* noAnswer) {
            probedExe = exe;
            // The error text is written only on failure, the flag on every call. probeNoAnswer
            // therefore has no effect while probeOk is true.
            if (!probeOk) *err = probeNoAnswer ? "no answer" : "Error: broken";
            *noAnswer = !probeOk && probeNoAnswer;
            return probeOk;
        };
        e.ask = [this](const wxString& label, const wxString& searched) {
            ++asked;
            askedLabel = label;
            askedSearched = searched;
            if (asked == 1) return choice;
            // `asked` is already raised, so the second dialog (asked == 2) takes later[0]. Once
            // the list is used up the answer is Exit, which keeps a search that asks again and
            // again from looping for ever.
            const size_t i = size_t(asked - 2);
            return i < later.size() ? later[i] : EtLocateChoice{EtLocateChoice::Exit, ""};
        };
        e.tell = [this](const wxString& m) { told.push_back(m); };
        e.giveUp = [this] { ++gaveUp; };
        e.warn = [this](const wxString&) { ++warned; };
        return e;
    }
};

TEST(EtLocate, TheVariableNamesTheExecutableOrItsFolder) {
    FakeWorld w;
    w.vars["EXIFTOOL_PATH"] = "/Opt/ET/ExifTool";
    w.executables = {"/Opt/ET/ExifTool"};
    EtLocateOutcome o = EtLocateExiftool("/configured/exiftool", w.Env());
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.path, "/Opt/ET/ExifTool");  // case kept
    EXPECT_FALSE(o.probed);
    // The list names the folder of the value, not the value itself. The configured path is neither
    // probed nor listed, as the variable settled the search.
    EXPECT_EQ(o.searched, "/Opt/ET\n");

    FakeWorld f;
    f.vars["EXIFTOOL_PATH"] = "/Tools/Et/";
    f.dirs = {"/Tools/Et/"};
    f.executables = {"/Tools/Et/exiftool"};
    o = EtLocateExiftool("unknown", f.Env());
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.path, "/Tools/Et/exiftool");

    f.vars["EXIFTOOL_PATH"] = "/Tools/Et";  // no trailing separator: the same folder
    // The set has to follow the new spelling, because isDir matches exactly. The executable stays
    // as it was, so the lookup itself must put the one separator between folder and name.
    f.dirs = {"/Tools/Et"};
    o = EtLocateExiftool("unknown", f.Env());
    EXPECT_EQ(o.path, "/Tools/Et/exiftool");
}

TEST(EtLocate, AVariableLeadingNowhereGoesOnWithTheConfiguredPath) {
    FakeWorld w;
    // Neither this name nor its folder exists in the fake world. The user is warned once, the
    // folder is still noted as searched, and the search moves on.
    w.vars["EXIFTOOL_PATH"] = "/gone/exiftool(-k)";
    // Listed as a plain file, not as an executable: for the configured path an existing file and a
    // successful probe are enough.
    w.files = {"/conf/exiftool"};
    EtLocateOutcome o = EtLocateExiftool("/conf/exiftool", w.Env());
    EXPECT_EQ(w.warned, 1);
    EXPECT_TRUE(o.found);
    EXPECT_TRUE(o.probed);
    EXPECT_EQ(w.probedExe, "/conf/exiftool");
    EXPECT_EQ(o.searched, "/gone\n");
}

TEST(EtLocate, FixedPlacesThenPathFirstHitWins) {
    FakeWorld w;
    // The relative "bin" comes first and does hold an exiftool, yet it must be passed over. The
    // search ends at /home/u/bin, so /p2 is not reached although it would match as well.
    w.vars["PATH"] = "bin:/home/u/bin::/usr/bin:/p2";
    w.executables = {"/home/u/bin/exiftool", "/p2/exiftool", "bin/exiftool"};
    EtLocateOutcome o = EtLocateExiftool("unknown", w.Env());
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.path, "/home/u/bin/exiftool");
    EXPECT_EQ(o.searched,
              "/usr/bin/exiftool\n/usr/local/bin/exiftool\n/opt/exiftool/exiftool\n/home/u/bin/exiftool\n");
    EXPECT_FALSE(o.probed);

    // Now a fixed place matches too and beats the PATH entry. The list stops at the hit:
    // /opt/exiftool/exiftool, third in the order, is no longer in it.
    w.executables.insert("/usr/local/bin/exiftool");
    o = EtLocateExiftool("unknown", w.Env());
    EXPECT_EQ(o.path, "/usr/local/bin/exiftool");
    EXPECT_EQ(o.searched, "/usr/bin/exiftool\n/usr/local/bin/exiftool\n");
}

TEST(EtLocate, NothingFoundAsksWithEverySearchedPlaceListed) {
    FakeWorld w;
    // /usr/bin is both a fixed place and a PATH entry. It shows up once in the list below, in its
    // fixed position, and only /a adds a line.
    w.vars["PATH"] = "/a:/usr/bin";
    w.choice = {EtLocateChoice::Chosen, "/picked/et"};
    w.executables = {"/picked/et"};
    EtLocateOutcome o = EtLocateExiftool("unknown", w.Env());
    EXPECT_EQ(w.asked, 1);
    EXPECT_EQ(w.askedLabel, "not set");
    EXPECT_EQ(w.askedSearched,
              "/usr/bin/exiftool\n/usr/local/bin/exiftool\n/opt/exiftool/exiftool\n/a/exiftool\n");
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.path, "/picked/et");
    EXPECT_EQ(w.gaveUp, 0);
}

TEST(EtLocate, AConfiguredPathThatFailsTheProbeEndsWithoutAsking) {
    FakeWorld w;
    w.files = {"/conf/exiftool"};
    // probeNoAnswer stays false, so this ExifTool did answer, with an error. That ends the search
    // with the error handed back, whereas a probe without any answer leads to the dialog.
    w.probeOk = false;
    EtLocateOutcome o = EtLocateExiftool("/conf/exiftool", w.Env());
    EXPECT_FALSE(o.found);
    EXPECT_TRUE(o.probed);
    EXPECT_EQ(o.probeError, "Error: broken");
    EXPECT_EQ(w.asked, 0);
    EXPECT_EQ(w.gaveUp, 0);  // the exit routine does not run on this path
}

TEST(EtLocate, TheDialogsChoices) {
    struct Case {
        EtLocateChoice choice;
        bool found;
    } cases[] = {
        {{EtLocateChoice::Exit, ""}, false},
        {{EtLocateChoice::ChooserCancelled, ""}, false},
        {{EtLocateChoice::Chosen, "/chosen/tool"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice.file.utf8_string());
        FakeWorld w;
        // The variable leads nowhere but still shows in the dialog: its value as the label, its
        // folder "/Env" as the only place searched.
        w.vars["EXIFTOOL_PATH"] = "/Env/Value";
        w.executables = {"/chosen/tool", "relative/tool"};
        w.files = {"/chosen/not-executable"};
        w.choice = c.choice;
        // A configured path that names no file skips the fixed places.
        EtLocateOutcome o = EtLocateExiftool("/moved/away/exiftool", w.Env());
        EXPECT_EQ(w.asked, 1);
        EXPECT_EQ(w.askedLabel, "/Env/Value");
        EXPECT_EQ(w.askedSearched, "/Env\n");
        EXPECT_EQ(o.found, c.found);
        // Exit and a cancelled chooser end alike, with one call of the exit routine. A usable
        // choice must not call it.
        EXPECT_EQ(w.gaveUp, c.found ? 0 : 1);
        if (c.found) {
            EXPECT_EQ(o.path, c.choice.file);
        }
    }
}

TEST(EtLocate, AChoiceThatCannotRunIsSaidAndTheDialogComesAgain) {
    // Two reasons for a refusal: the first file exists but is not executable, the second is
    // executable but its path is relative.
    for (const wxString bad : {"/chosen/not-executable", "relative/tool"}) {
        SCOPED_TRACE(bad.utf8_string());
        FakeWorld w;
        w.executables = {"/chosen/tool", "relative/tool"};
        w.files = {"/chosen/not-executable"};
        w.choice = {EtLocateChoice::Chosen, bad};
        w.later = {{EtLocateChoice::Chosen, "/chosen/tool"}};
        EtLocateOutcome o = EtLocateExiftool("/moved/away/exiftool", w.Env());
        ASSERT_EQ(w.told.size(), 1u);
        // The message opens with the refused path, so the user sees which choice it is about.
        EXPECT_TRUE(w.told[0].StartsWith(bad + "\nis not an executable file")) << w.told[0];
        EXPECT_EQ(w.asked, 2);
        EXPECT_TRUE(o.found);
        EXPECT_EQ(o.path, "/chosen/tool");
        EXPECT_EQ(w.gaveUp, 0);
    }
    // Refused again, then Exit: the program ends as after Exit.
    FakeWorld w;
    w.files = {"/chosen/not-executable"};
    w.choice = {EtLocateChoice::Chosen, "/chosen/not-executable"};
    // The same bad file is chosen in the second dialog, and the third finds the list used up and
    // gets Exit. That makes three dialogs but only two messages.
    w.later = {w.choice};
    EtLocateOutcome o = EtLocateExiftool("/moved/away/exiftool", w.Env());
    EXPECT_EQ(w.told.size(), 2u);
    EXPECT_EQ(w.asked, 3);
    EXPECT_FALSE(o.found);
    EXPECT_EQ(w.gaveUp, 1);
}

TEST(EtLocate, AConfiguredExifToolThatGivesNoAnswerIsReportedAndTheUserAsked) {
    FakeWorld w;
    w.files = {"/conf/exiftool"};
    w.executables = {"/other/exiftool"};
    w.probeOk = false;
    w.probeNoAnswer = true;
    w.choice = {EtLocateChoice::Chosen, "/other/exiftool"};
    EtLocateOutcome o = EtLocateExiftool("/conf/exiftool", w.Env());
    EXPECT_TRUE(o.probed);
    ASSERT_EQ(w.told.size(), 1u);
    // The failed probe is told before the dialog opens, with both the path tried and the probe's
    // own error text.
    EXPECT_TRUE(w.told[0].Contains("/conf/exiftool")) << w.told[0];
    EXPECT_TRUE(w.told[0].Contains("no answer")) << w.told[0];
    EXPECT_EQ(w.asked, 1);
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.path, "/other/exiftool");

    // Exit there ends the program through the exit routine.
    FakeWorld e = w;
    // The copy carries over the counts of the first search. `asked` must go back to 0, since only
    // the first dialog takes `choice`; gaveUp needs no reset, as the first search ended with a
    // find.
    e.told.clear();
    e.asked = 0;
    e.choice = {EtLocateChoice::Exit, ""};
    o = EtLocateExiftool("/conf/exiftool", e.Env());
    EXPECT_FALSE(o.found);
    EXPECT_EQ(e.gaveUp, 1);
}

TEST(EtLocate, ARelativeConfiguredPathIsNeverRun) {
    FakeWorld w;
    // The file exists under its relative name, so only the missing absolute path can keep it from
    // being probed.
    w.files = {"exiftool"};
    w.choice = {EtLocateChoice::Exit, ""};
    EtLocateOutcome o = EtLocateExiftool("exiftool", w.Env());
    EXPECT_FALSE(o.probed);
    EXPECT_EQ(w.asked, 1);
    EXPECT_FALSE(o.found);
}

}  // namespace
