// The Options dialog's rules that need no window: the radio-box mappings,
// the folder rewrites, colour texts, page numbers and the merge after OK.
#include "core/IniPrefs.h"
#include "core/wxQvLog.h"
#include "dialogs/OptionsPrefs.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

using namespace optprefs;

// "|" and "~" must match as whole texts. A doubled or padded bar, an empty text and an unknown
// letter land on item 2, the same item as the comma, so none of these texts leaves the box without
// a selection.
TEST(OptionsSeparator, StoredTextSelectsItsItem) {
    struct Case {
        const char* stored;
        int item;
    };
    const Case cases[] = {{"|", 0}, {"~", 1}, {",", 2}, {"A", 2}, {"", 2}, {"||", 2}, {" |", 2}};
    for (const Case& c : cases) EXPECT_EQ(SeparatorToChoice(c.stored), c.item) << c.stored;
}

TEST(OptionsSeparator, ItemStoresItsText) {
    const char* stored[] = {"|", "~", ","};
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(SeparatorFromChoice(item), stored[item]);
        // There and back again gives the same item.
        EXPECT_EQ(SeparatorToChoice(SeparatorFromChoice(item)), item);
    }
    // This is also the item that unknown texts select, so both directions share one fallback.
    EXPECT_EQ(SeparatorFromChoice(-1), ",");  // nothing selected
}

TEST(OptionsFeedback, AudioOnlyIsTheFirstItem) {
    EXPECT_EQ(FeedbackToChoice(true), 0);
    EXPECT_EQ(FeedbackToChoice(false), 1);
    EXPECT_TRUE(FeedbackFromChoice(0));
    EXPECT_FALSE(FeedbackFromChoice(1));
    EXPECT_FALSE(FeedbackFromChoice(-1));
}

// The start folder is what precedes the last slash, so "/data/" gives "/data" rather than the
// root, and an empty text stays empty.
TEST(OptionsFolders, ChooserStartsInTheFolderPart) {
    struct Case {
        const char* stored;
        const char* start;
    };
    const Case cases[] = {
        {"/data/Logs", "/data"},
        {"/data/", "/data"},
        {"/home/anna/.config/wxQVO", "/home/anna/.config"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooserStartFolder(c.stored), c.start) << c.stored;
}

// The part after the last slash moves to the chosen folder: "/data/Logs" with "/archive" becomes
// "/archive/Logs". When that part is empty, as in "/data/", the result ends in a slash, and so
// does the result for an empty stored text.
TEST(OptionsFolders, ChosenFolderKeepsTheLastComponent) {
    struct Case {
        const char* stored;
        const char* chosen;
        const char* result;
    };
    const Case cases[] = {
        {"/data/Logs", "/archive", "/archive/Logs"},
        {"/data/", "/archive", "/archive/"},
        {"/home/anna/.config/wxQVO", "/var/tmp/my logs", "/var/tmp/my logs/wxQVO"},
        {"", "/archive", "/archive/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceFolderKeepName(c.stored, c.chosen), c.result) << c.stored;
        EXPECT_EQ(ReplaceFolderKeepName(c.stored, c.chosen).Find('\\'), wxNOT_FOUND);
    }
}

TEST(OptionsFolders, DefaultLogFolderIsWhereTheStartUpPutsTheLog) {
    const wxString data = platform::DataDirFor("wxQVO");
    EXPECT_EQ(DefaultLogFolder("wxQVO"), data);
    EXPECT_TRUE(DefaultLogFolder("wxQVO").EndsWith("/wxQVO"));
    // The start-up's rule, which the Log page's "Use default path" mirrors.
    EXPECT_EQ(filelog::LogFolder(true, "/var/log/mine", data), data);
    EXPECT_EQ(filelog::LogFolder(false, "/var/log/mine", data), "/var/log/mine");
    EXPECT_EQ(filelog::LogFolder(false, "", data), data);
}

// Pages count from zero, so eight pages allow 0 to 7, and both 8 and 1000 come down to 7. A
// negative page stays -1 instead of being raised to 0, and a notebook without pages gives -1 as
// well.
TEST(OptionsPages, PageIsClampedToTheNotebook) {
    EXPECT_EQ(ClampPage(0, 8), 0);
    EXPECT_EQ(ClampPage(7, 8), 7);
    EXPECT_EQ(ClampPage(8, 8), 7);
    EXPECT_EQ(ClampPage(1000, 8), 7);
    EXPECT_EQ(ClampPage(-1, 8), -1);
    EXPECT_EQ(ClampPage(3, 0), -1);
}

TEST(OptionsColours, TextsAreReadAndWrittenInCapitalHex) {
    struct Case {
        const char* stored;
        const char* written;
    };
    const Case cases[] = {
        {"#D2DFFF", "#D2DFFF"}, {"#d2dfff", "#D2DFFF"}, {"red", "#FF0000"},
        {"rgb(255,255,210)", "#FFFFD2"}, {"#000000", "#000000"},
    };
    // "#123456" is the fallback and is expected in no case, so a text that failed to parse would
    // show up as a mismatch.
    for (const Case& c : cases) EXPECT_EQ(ColourText(PrefColour(c.stored, "#123456")), c.written) << c.stored;
}

TEST(OptionsColours, UnreadableTextGivesTheDefault) {
    for (const char* bad : {"", "#12", "no colour", "#GGGGGG"})
        EXPECT_EQ(ColourText(PrefColour(bad, "#FFC6FF")), "#FFC6FF") << bad;
    EXPECT_EQ(ColourText(PrefColour("junk", "also junk")), "#000000");
}

TEST(OptionsVersionLabel, PrefixStopsBeforeTheColon) {
    EXPECT_EQ(VersionLabelPrefix("Exiftool Version:"), "Exiftool Version");
    // A label that already carries a version gives the same prefix as the bare one, because the
    // cut is at the first colon.
    EXPECT_EQ(VersionLabelPrefix("Exiftool Version: 12.57 - ExifTool"), "Exiftool Version");
    EXPECT_EQ(VersionLabelPrefix("&Version"), "Version");
    EXPECT_EQ(VersionLabelPrefix("Version"), "Version");
}

// MergeBack compares the edited copy with the copy taken at opening and writes an entry to the
// live table where these two differ. Copying the whole edited table instead would undo what was
// written to the live one in the meantime.
TEST(OptionsMerge, OnlyWhatTheDialogChangedGoesBack) {
    IniPrefs live;
    FillIniPrefDefaults(live);
    for (auto& item : live.data) item.dataCurrent = item.dataDefault;
    IniPrefs atOpen, edited;
    CopyIniPrefs(&live, &atOpen);
    CopyIniPrefs(&live, &edited);

    // The dialog changes three entries of three types.
    edited.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal = false;
    edited.data[IE_LOG_VERBOSITY].dataCurrent.lVal = 1;
    edited.data[IE_BG_GUI_SEP].dataCurrent.wsVal = "#010203";
    // Meanwhile a nested dialog writes the live table.
    live.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = true;

    MergeBack(atOpen, edited, live);
    EXPECT_FALSE(live.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    EXPECT_EQ(live.data[IE_LOG_VERBOSITY].dataCurrent.lVal, 1);
    EXPECT_EQ(live.data[IE_BG_GUI_SEP].dataCurrent.wsVal, "#010203");
    EXPECT_TRUE(live.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal);  // kept
    // Entries outside the four named ones must still equal their opening state, including the path
    // string beside the current value.
    for (int i = 0; i < IE_COUNT; ++i) {
        if (i == IE_TOOLTIPS_SHOW || i == IE_LOG_VERBOSITY || i == IE_BG_GUI_SEP || i == IE_CHECK4UPDATE_WANTED)
            continue;
        EXPECT_TRUE(SameCurrentValue(live.data[i], atOpen.data[i])) << i;
        EXPECT_EQ(live.data[i].wsPathStr, atOpen.data[i].wsPathStr) << i;
    }

    // A change the user made in the dialog wins over the nested write.
    edited.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    // The opening value is turned to true so that the edited false counts as a change. The live
    // value, true since the nested write, must then become false.
    atOpen.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = true;
    MergeBack(atOpen, edited, live);
    EXPECT_FALSE(live.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal);
}
