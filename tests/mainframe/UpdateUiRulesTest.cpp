// The update-UI rules as a table of frame states against the enabled and
// checked state of the items the rules name.
#include "mainframe/wxQvUpdateUi.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using updateui::Cond;
using updateui::FrameState;
using updateui::Slot;

// Evaluates a slot's rule against a plain state, with no window involved. It also expects the rule
// to be an enabling one, so a slot whose rule sets a check mark must be tested through Holds
// directly.
bool Enabled(Slot slot, const FrameState& s) {
    const auto& r = updateui::RuleOf(slot);
    EXPECT_EQ(r.effect, updateui::Effect::Enable) << r.item;
    return updateui::Holds(r.cond, s);
}

// The name is used only to label failures through the trace.
struct StateCase {
    const char* name;
    FrameState state;
};

// The four flags are positional and of one type, so keep the order image, file, database, import
// when adding rows. The log and help flags stay at their defaults, which LogWindowAndHelp expects
// to be off.
FrameState Make(bool image, bool file, bool db, bool xml) {
    FrameState s;
    s.imageOpen = image;
    s.fileSelected = file;
    s.dbOpen = db;
    s.xmlLoading = xml;
    return s;
}

// The table must run parallel to the Slot enumeration: the rule at position i belongs to the slot
// with value i, and Count equals the number of rules. A new slot needs its rule at the same
// position; two swapped rules would fail at both positions.
TEST(UpdateUiRules, OneRulePerSlotInOrder) {
    size_t n = 0;
    const updateui::Rule* rules = updateui::Rules(&n);
    ASSERT_EQ(n, static_cast<size_t>(Slot::Count));
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(static_cast<size_t>(rules[i].slot), i) << rules[i].item;
}

// Uses the same six combinations as the test on the real frame, so a failure only there points to
// the wiring of the frame and not to the rules.
TEST(UpdateUiRules, StatesAgainstItems) {
    const StateCase states[] = {
        {"no image", Make(false, false, false, false)},
        {"file name left over, no image", Make(false, true, false, false)},
        {"image open", Make(true, true, false, false)},
        {"database open", Make(false, false, true, false)},
        {"image and database open, import running", Make(true, true, true, true)},
        {"database open, import running", Make(false, false, true, true)},
    };
    for (const auto& sc : states) {
        SCOPED_TRACE(sc.name);
        const FrameState& s = sc.state;
        // The expected values are computed from the state itself, so a new row needs no
        // expectations of its own.
        const bool image = s.imageOpen, db = s.dbOpen, xml = s.xmlLoading;
        // File menu and tools
        EXPECT_EQ(Enabled(Slot::MenuFileOpen, s), !image);
        EXPECT_EQ(Enabled(Slot::ToolFileOpen, s), !image);
        for (Slot slot : {Slot::MenuFileClose, Slot::MenuFileRescan, Slot::ToolFileRescan,
                          Slot::ToolFileClose, Slot::ImageZoomIn, Slot::ImageZoomOut,
                          Slot::ImageFitVertical, Slot::ImageFitHorizontal,
                          Slot::ImageRotateRight, Slot::ImageRotateLeft, Slot::BackupLabel,
                          Slot::TargetCurrentImage})
            EXPECT_EQ(Enabled(slot, s), image) << updateui::RuleOf(slot).item;
        // Write, Delete Data and the HTML dump need an open image
        for (Slot slot : {Slot::WsWrite, Slot::CleanUpExecute, Slot::CreateHtmlFile})
            EXPECT_EQ(Enabled(slot, s), image) << updateui::RuleOf(slot).item;
        // Follows the file name and not the image: true for the left-over name, where every image
        // slot above is false.
        EXPECT_EQ(Enabled(Slot::MenuCleanup, s), s.fileSelected);
        // Database tools switch groups
        // (Disconnect, Import and New Db wait while an import runs)
        for (Slot slot : {Slot::ToolDbConnect, Slot::ToolDeleteDb})
            EXPECT_EQ(Enabled(slot, s), !db) << updateui::RuleOf(slot).item;
        // With the database open during an import, the four connect, delete, disconnect and import
        // slots and this one are all off; closing the database alone would bring back only connect
        // and delete.
        EXPECT_EQ(Enabled(Slot::ToolNewDb, s), !db && !xml);
        for (Slot slot : {Slot::ToolDbDisconnect, Slot::ToolImportXml})
            EXPECT_EQ(Enabled(slot, s), db && !xml) << updateui::RuleOf(slot).item;
        // Import
        EXPECT_EQ(Enabled(Slot::StopDataLoading, s), xml);
        EXPECT_EQ(Enabled(Slot::DataLoadingGauge, s), xml);
        // Never enabled
        for (Slot slot : {Slot::IptcCharsetMenu, Slot::GetCodedCharset, Slot::DelCodedCharset,
                          Slot::Check4Update, Slot::SetupKw, Slot::RunUnitTests,
                          Slot::PauseDataLoading, Slot::OverwriteOriginal})
            EXPECT_FALSE(Enabled(slot, s)) << updateui::RuleOf(slot).item;
        // Always enabled option items; handlers that leave their item alone
        for (Slot slot : {Slot::NoBackup, Slot::KeepModDate, Slot::IgnMinorErrs, Slot::GpsUnitsDec,
                          Slot::SortItems, Slot::CompositeTags, Slot::ShowDups, Slot::TagsAsNmbrs,
                          Slot::PrefixTagId, Slot::GrpByInstance, Slot::ShowUnknowns})
            EXPECT_TRUE(Enabled(slot, s)) << updateui::RuleOf(slot).item;
        // Only the condition is compared, since such a rule gives no enabled state to expect.
        for (Slot slot : {Slot::LoadWorkspaceFile, Slot::CreateNewWorkspace, Slot::ChangeUiLanguage})
            EXPECT_EQ(updateui::RuleOf(slot).cond, Cond::PassOn);
    }
}

// A default state has both flags off, so each rule is seen on both sides of its condition. The
// Show item and Clear share the log flag but differ in effect: one is checked by it, the other
// enabled.
TEST(UpdateUiRules, LogWindowAndHelp) {
    FrameState s;
    const auto& show = updateui::RuleOf(Slot::LogWindowShow);
    EXPECT_EQ(show.effect, updateui::Effect::Check);
    EXPECT_FALSE(updateui::Holds(show.cond, s));
    EXPECT_FALSE(Enabled(Slot::LogClear, s));
    EXPECT_FALSE(Enabled(Slot::ToolHelp, s));
    s.logWanted = true;
    s.helpOk = true;
    EXPECT_TRUE(updateui::Holds(show.cond, s));
    EXPECT_TRUE(Enabled(Slot::LogClear, s));
    EXPECT_TRUE(Enabled(Slot::ToolHelp, s));
}

// The argument is the no-backup option, so true gives the red warning and false the blue line. The
// frame test expects the same texts and colours on the label; change them together.
TEST(UpdateUiRules, BackupLine) {
    const auto off = updateui::BackupLineFor(false);
    EXPECT_EQ(off.text, "Making backups");
    EXPECT_EQ(off.colour, wxColour(0, 0, 250));
    const auto on = updateui::BackupLineFor(true);
    EXPECT_EQ(on.text, "Caution: Not making backups");
    EXPECT_EQ(on.colour, wxColour(255, 0, 0));
}

}  // namespace
