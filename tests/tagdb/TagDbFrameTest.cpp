// The "ET DB" page and the database commands on the real main frame under
// the real application object: New Db, Connect, Disconnect, Delete Db, the
// start-up reconnect, the searches with their filters and colours, the
// table choice, the tag list's widths and the clipboard copies.
#include "TagDbFrameFixture.h"
#include "workspace/wxQvWorkspaceEditorAddDlg.h"
#include "workspace/wxQvWorkspaceEditorEditDlg.h"

#include <wx/init.h>

// Sends the main frame the database menu commands and search events, with the file chooser and the
// message boxes answered by the test, and reads the result from the frame's controls, the
// preferences, the recorded boxes and the files on disk. The fixture class makes a new database
// file and a new frame for each test but leaves them unconnected, so a test that wants rows has to
// connect first. An answer must be in Boxes().answers before the command that asks, and
// Boxes().seen grows until it is cleared, so a box count covers the stretch since the last Clear.
// The main function brings up the toolkit and the application object once, before the tests,
// because the frames need both.
TEST_F(TagDbFrame, NewDbOnAnExistingFileAsksAndNoKeepsIt) {
    const wxString before = testsupport::ReadFile(fixture);
    testsupport::Boxes().answers = {wxNO};
    long style = 0;
    wxTEST_DIALOG(Command(1041), ChooseFile(fixture, &style));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Confirm");
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find(fixture), wxNOT_FOUND);
    EXPECT_TRUE(testsupport::Boxes().seen[0].style & wxNO_DEFAULT);
    // A name for a new file, and no second overwrite prompt of the toolkit.
    EXPECT_TRUE(style & wxFD_SAVE);
    EXPECT_FALSE(style & wxFD_OVERWRITE_PROMPT);
    EXPECT_FALSE(frame->m_bDbOpen);
    EXPECT_EQ(testsupport::ReadFile(fixture), before);
    // Rows opens its own connection with create off, so the twelve tags are counted in the file
    // itself and not through the frame, which is not connected.
    EXPECT_EQ(Rows(fixture, "Tags"), 12);
}

// The chosen file is the filled fixture, so the zero counts below show that the tables were made
// anew and not just opened: Tags goes from 12 rows to 0.
TEST_F(TagDbFrame, NewDbYesGivesTheFiveEmptyTablesConnected) {
    testsupport::Boxes().answers = {wxYES};
    wxTEST_DIALOG(Command(1041), ChooseFile(fixture));
    ASSERT_TRUE(frame->m_bDbOpen);
    ASSERT_NE(frame->m_pDb, nullptr);
    for (const char* t : {"Version", "Tags", "Group0", "Group1", "Group2"}) {
        // Starts at -1 so that the 0 expected below can only come from GetNumberRows having
        // written it.
        long n = -1;
        EXPECT_TRUE(frame->GetNumberRows(t, n)) << t;
        EXPECT_EQ(n, 0) << t;
    }
    // The same number the schema test finds in a fixture built table by table, so New Db makes the
    // indexes as well as the tables.
    EXPECT_EQ(frame->m_pDb->ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index';"), 3);
    EXPECT_EQ(P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal, fixture);
    EXPECT_NE(frame->GetTitle().Find(fixture), wxNOT_FOUND);
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);  // the question only

    // A new name without extension is created under exactly that name.
    Command(1038);
    const wxString bare = dir + "/plain";
    wxTEST_DIALOG(Command(1041), ChooseFile(bare));
    EXPECT_TRUE(frame->m_bDbOpen);
    EXPECT_TRUE(wxFileName::FileExists(bare));
}

TEST_F(TagDbFrame, ATextFileDoesNotConnectAndReportsOnce) {
    const wxString text = dir + "/notes.db3";
    // The file needs content, since SQLite takes an empty file for a new database. 2048 letters
    // fill the place of the 100-byte header, where the signature is looked for.
    ASSERT_TRUE(testsupport::WriteFile(text, std::string(2048, 'n')));
    Connect(text);
    // An assertion and not an expectation, here and in the other tests: seen[0] must not be read
    // when no box came up.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find("trying to open " + text), wxNOT_FOUND);
    EXPECT_TRUE(testsupport::Boxes().seen[0].style & wxICON_ERROR);
    EXPECT_FALSE(frame->m_bDbOpen);
    EXPECT_EQ(frame->m_pDb, nullptr);
    // Nothing looks connected: the box has named the file.
    EXPECT_EQ(frame->m_staticTextDbPath->GetLabelText(), "");
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "");
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabelText(), "");
    // Nothing searches a connection that is not there.
    Search("exif");
    // No row at all, not even the "No matching tags found" row that a search without a hit leaves,
    // so no query was run.
    EXPECT_EQ(List()->GetItemCount(), 0);
}

TEST_F(TagDbFrame, ConnectToAMissingFileSaysSoAndKeepsThePreference) {
    // A path other than the one about to be chosen, so that storing the missing file's path would
    // show at the end.
    P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal = fixture;
    // With the last argument true ChooseFile creates the file for the dialog and removes it before
    // answering, so the command gets a path that no longer exists.
    wxTEST_DIALOG(Command(1040), ChooseFile(dir + "/gone.db3", nullptr, true));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Cannot find: " + dir + "/gone.db3");
    EXPECT_EQ(P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal, fixture);
    // SQLite creates a missing file when it is opened with create on, so a failed connect could
    // leave an empty database behind.
    EXPECT_FALSE(wxFileName::FileExists(dir + "/gone.db3"));
}

TEST_F(TagDbFrame, DisconnectAndConnectAgainWork) {
    Connect(fixture);
    ASSERT_TRUE(frame->m_bDbOpen);
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabelText(), "12");
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "fixture.db3");
    // LIKE ignores the case of ASCII letters: ExifVersion, EXIFImageWidth and exifhidden all
    // match.
    Search("exif");
    EXPECT_EQ(List()->GetItemCount(), 3);

    Command(1038);
    EXPECT_FALSE(frame->m_bDbOpen);
    EXPECT_EQ(frame->m_pDb, nullptr);
    EXPECT_EQ(List()->GetItemCount(), 0);
    // Disconnecting removes the rows but must leave the ten columns, because the search after the
    // next connect fills its cells by column number.
    EXPECT_EQ(List()->GetColumnCount(), 10);
    EXPECT_EQ(frame->m_staticTextDbPath->GetLabelText(), "");
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabelText(), "");
    EXPECT_EQ(frame->m_statusBar->GetStatusText(3), "");

    Connect(fixture);  // the library is initialised again after its shut-down
    ASSERT_TRUE(frame->m_bDbOpen);
    Search("exif");
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagDbFrame, StartupReconnectsAndAGoneFileStaysGone) {
    P()[IE_LAST_USED_DB_RECONNECT].dataCurrent.bVal = true;
    P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal = fixture;
    // SetUp has built the frame before the test could set its preferences, so the start-up block
    // is run by hand through the peer once they are in place.
    MyFrameTestPeer::RunStartup(*frame);
    EXPECT_TRUE(frame->m_bDbOpen);
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabelText(), "12");
    EXPECT_EQ(frame->m_staticTextDbPath->GetLabelText(), fixture);
    // Without this the connection of the first run would still be open, and the check for a closed
    // database after the second run would say nothing about that run.
    frame->CloseDb();

    const wxString gone = dir + "/deleted.db3";
    P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal = gone;
    P()[IE_LAST_WORKSPACE_FILE].dataCurrent.wsVal.clear();  // no workspace box this time
    // Drops whatever the first run put up, so the empty list at the end speaks for the second run
    // alone.
    testsupport::Boxes().Clear();
    MyFrameTestPeer::RunStartup(*frame);
    EXPECT_FALSE(frame->m_bDbOpen);
    EXPECT_FALSE(wxFileName::FileExists(gone));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagDbFrame, DeleteDbAsksFirstAndNoKeepsTheFile) {
    testsupport::Boxes().answers = {wxNO};
    wxTEST_DIALOG(Command(1026), ChooseFile(fixture));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].style & wxYES_NO);
    EXPECT_TRUE(testsupport::Boxes().seen[0].style & wxNO_DEFAULT);
    EXPECT_NE(testsupport::Boxes().seen[0].message.Find(fixture), wxNOT_FOUND);
    EXPECT_TRUE(wxFileName::FileExists(fixture));

    testsupport::Boxes().Clear();
    testsupport::Boxes().answers = {wxYES};
    wxTEST_DIALOG(Command(1026), ChooseFile(fixture));
    EXPECT_FALSE(wxFileName::FileExists(fixture));
    // Delete Db stores the chosen path as the last database and leaves it there when the file is
    // gone, unlike Connect, which keeps the old path when the file is missing. The reconnect at
    // start-up therefore has to cope with such a path.
    EXPECT_EQ(P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal, fixture);

    // A missing file with audio-only feedback: no box; the path is logged as it is.
    testsupport::Boxes().Clear();
    P()[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = true;
    // The %s would be taken for a conversion if the path were used as a format string on its way
    // to the log, so it has to arrive there as plain text.
    const wxString odd = dir + "/100%s.db3";
    wxTEST_DIALOG(Command(1026), ChooseFile(odd, nullptr, true));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_EQ(P()[IE_LAST_DATABASE_FILE].dataCurrent.wsVal, odd);
}

TEST_F(TagDbFrame, SearchesFillTheListWithFiltersAndColours) {
    Connect(fixture);
    // The table is the index in the choice: 0 for the tags, 1 to 3 for Group0 to Group2.
    struct Case {
        const char* text;
        int table;
        std::vector<wxString> names;  // column 0 for tags, the group column otherwise
    };
    // A lone % or _ is not escaped but works as a LIKE wildcard, which is why it finds all three
    // groups of a family.
    const Case cases[] = {
        {"exif", 0, {"ExifVersion", "EXIFImageWidth", "exifhidden"}},
        {"EXIF", 0, {"ExifVersion", "EXIFImageWidth", "exifhidden"}},
        {"'", 0, {"It's"}},
        {"a", 1, {"MakerNotes"}},
        {"%", 3, {"Image", "Location", "Camera"}},
        {"_", 2, {"IFD0", "GPS", "Canon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Search(c.text, c.table);
        // Each group name is followed by its id, so the names stand in columns 1, 3 and 5. Choice
        // 3, Group2, gives 2 * 3 - 1 = 5.
        const int col = c.table == 0 ? 0 : 2 * c.table - 1;
        EXPECT_EQ(Column(col), c.names);
        if (c.table != 0) {  // only the group's column is filled
            for (int other = 0; other < 10; ++other)
                if (other != col) {
                    EXPECT_EQ(Cell(0, other), "") << other;
                }
        }
    }
    Search("%");
    // Twelve rows also show that all four show preferences start switched on; the filter checks
    // further down subtract from this number.
    EXPECT_EQ(List()->GetItemCount(), 12);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    // The colours, in their order of precedence.
    Search("Thing");
    ASSERT_EQ(Column(0), (std::vector<wxString>{"OldThing", "BadThing"}));
    EXPECT_EQ(List()->GetItemBackgroundColour(0), wxColour(P()[IE_TAG_BG_COLOR_AVOID].dataCurrent.wsVal));
    EXPECT_EQ(List()->GetItemBackgroundColour(1), wxColour(P()[IE_TAG_BG_COLOR_UNSAFE].dataCurrent.wsVal));
    // This tag is flagged Avoid and Unsafe, has the type "?" and is not writable, so all four
    // colours could apply; Unsafe wins.
    Search("Both");
    EXPECT_EQ(List()->GetItemBackgroundColour(0), wxColour(P()[IE_TAG_BG_COLOR_UNSAFE].dataCurrent.wsVal));
    // Its flags are empty and it is writable, so only the type "?" is left to decide the colour.
    Search("MakerNoteOdd");
    EXPECT_EQ(List()->GetItemBackgroundColour(0), wxColour(P()[IE_TAG_BG_COLOR_UNSUPPORTED].dataCurrent.wsVal));
    Search("exifhidden");
    EXPECT_EQ(List()->GetItemBackgroundColour(0), wxColour(P()[IE_TAG_BG_COLOR_READ_ONLY].dataCurrent.wsVal));
    // The row is still exifhidden. Its first group shows the name in column 1 and the id in column
    // 2; writable and type follow the three groups, in columns 7 and 8.
    EXPECT_EQ(Cell(0, 1), "EXIF");
    EXPECT_EQ(Cell(0, 2), "1");
    EXPECT_EQ(Cell(0, 7), "false");
    EXPECT_EQ(Cell(0, 8), "string");

    // The four show filters with the flags as ExifTool writes them.
    struct Filter {
        int pref;
        std::vector<wxString> gone;
    } filters[] = {
        {IE_SHOW_TAGS_AVOID, {"OldThing", "Both"}},
        {IE_SHOW_TAGS_UNSAFE, {"BadThing", "Both"}},
        {IE_SHOW_TAGS_UNSUPPORTED, {"MakerNoteOdd", "Both"}},
        {IE_SHOW_TAGS_NOT_WRITABLE, {"exifhidden", "Both"}},
    };
    // One preference is off per pass and is put back at the end, so each count lacks only that
    // filter's tags: 12 - 2 = 10. "Both" is in every list because any one of its four marks is
    // enough to hide it. The cast keeps the subtraction signed, like the item count.
    for (const Filter& f : filters) {
        P()[f.pref].dataCurrent.bVal = false;
        Search("%");
        EXPECT_EQ(List()->GetItemCount(), 12 - long(f.gone.size())) << f.pref;
        for (const wxString& name : f.gone)
            EXPECT_EQ(List()->FindItem(-1, name), wxNOT_FOUND) << name;
        P()[f.pref].dataCurrent.bVal = true;
    }
    // All matches dropped: an empty list, no "no match" row, no box.
    P()[IE_SHOW_TAGS_AVOID].dataCurrent.bVal = false;
    Search("OldThing");
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
}

TEST_F(TagDbFrame, NoMatchGivesOneRowAndTheBoxUnlessAudioOnly) {
    Connect(fixture);
    for (bool audioOnly : {false, true}) {
        SCOPED_TRACE(audioOnly);
        testsupport::Boxes().Clear();
        P()[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = audioOnly;
        Search("no such tag at all");
        // The row has to appear in both modes; only the box depends on the preference.
        ASSERT_EQ(List()->GetItemCount(), 1);
        EXPECT_EQ(Cell(0, 0), "No matching tags found");
        for (int c = 1; c < 10; ++c) EXPECT_EQ(Cell(0, c), "") << c;
        EXPECT_EQ(testsupport::Boxes().seen.size(), audioOnly ? 0u : 1u);
    }
    // An empty search text changes nothing.
    Search("");
    // The one row is the "no match" row of the last pass. An empty text run as a LIKE search would
    // match every tag and list twelve rows.
    EXPECT_EQ(List()->GetItemCount(), 1);
}

TEST_F(TagDbFrame, TheTableChoiceFollowsItsIndexUnderATranslatedInterface) {
    Connect(fixture);
    // What a German catalogue would show; the tables stay the same.
    const wxString shown[] = {"Tags", "Gruppe 0", "Gruppe 1", "Gruppe 2"};
    // Only the labels change. The code has to find the table by the index, since no table is
    // called "Gruppe 1".
    for (unsigned i = 0; i < 4; ++i) frame->m_choiceTagTable->SetString(i, shown[i]);
    // Group1 gets a fourth row, so its count differs from the others.
    frame->m_pDb->ExecuteUpdate("INSERT INTO Group1 (Group1Name) VALUES ('Sony');");
    // Setting the selection from code sends no event, so the choice event is built by hand, with
    // the index and the label that a user's pick would carry.
    frame->m_choiceTagTable->SetSelection(2);
    wxCommandEvent e(wxEVT_CHOICE, frame->m_choiceTagTable->GetId());
    e.SetInt(2);
    e.SetString(shown[2]);
    e.SetEventObject(frame->m_choiceTagTable);
    frame->m_choiceTagTable->ProcessWindowEvent(e);
    // The label shows the translated text while the count comes from the table behind index 2,
    // Group1.
    EXPECT_EQ(frame->m_staticTextTagCountLabel->GetLabelText(), "# of items in Gruppe 1:");
    EXPECT_EQ(frame->m_staticTextTagCount->GetLabelText(), "4");
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    Search("o", 2);
    // IFD0 is not among the hits because it ends in a zero; a letter O would match, as the case is
    // ignored.
    EXPECT_EQ(Column(3), (std::vector<wxString>{"Canon", "Sony"}));
}

TEST_F(TagDbFrame, RowAdderAndColumnWidths) {
    Connect(fixture);
    List()->DeleteAllItems();
    // The three group ids cover three cases: 0 means no group and leaves name and id blank, 99
    // shows the id without a name, and 3 is found in Group2 as Camera.
    frame->AddRowToTagListControl(List(), 0, "NoGroups", "string", "", "true", 0, 99, 3);
    EXPECT_EQ(Cell(0, 1), "");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(Cell(0, 3), "");    // no row has id 99
    EXPECT_EQ(Cell(0, 4), "99");
    EXPECT_EQ(Cell(0, 5), "Camera");
    EXPECT_EQ(Cell(0, 6), "3");
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    const int widths[] = {150, 60, 130, 50, 200, 130};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(List()->GetColumnWidth(c), widths[c]) << c;
    // Kept because the shorter preference text below has no piece for column 7, which must come
    // out with the width it has now.
    const int initial = List()->GetColumnWidth(7);
    // Three pieces: an empty one repeats the width before it, so columns 0 to 2 get 150, 150 and
    // 60, and the bar at the end adds no fourth.
    P()[IE_TAG_LIST_COL_WIDTHS].dataCurrent.wsVal = "150||60|";
    // Applies the preference again on the open connection; no reconnect is needed for new widths.
    frame->SetInitialDbData();
    EXPECT_EQ(List()->GetColumnWidth(0), 150);
    EXPECT_EQ(List()->GetColumnWidth(1), 150);
    EXPECT_EQ(List()->GetColumnWidth(2), 60);
    EXPECT_EQ(List()->GetColumnWidth(7), initial);
}

TEST_F(TagDbFrame, ClipboardCopiesOfARow) {
    Connect(fixture);
    Search("GPSLatitude");
    ASSERT_EQ(List()->GetItemCount(), 1);
    frame->ContextCopyTagAll(List(), 0);
    const wxString def = Clipboard();
    // Name, the three group names, writable, type and flags, each closed by a bar. The flags are
    // empty here, hence the two bars at the end; the group ids are left out.
    EXPECT_EQ(def, "GPSLatitude|EXIF|GPS|Location|true|rational64u||");
    // The editors read it back by its seven fields.
    wxArrayString fields = wxSplit(def, '|', '\0');
    // Seven fields make eight pieces, since the closing bar leaves an empty one behind it. The
    // '\0' in the split switches off its escape character, so a backslash in a field would stay as
    // it is.
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[0], "GPSLatitude");
    EXPECT_EQ(fields[2], "GPS");
    EXPECT_EQ(fields[5], "rational64u");
    EXPECT_EQ(fields[7], "");

    frame->ContextCopyTagGroup(List(), 0);
    // The copied group is the id of family 0. The tag's ids are 1, 2 and 2, so a 1 can come from
    // no other family.
    EXPECT_EQ(Clipboard(), "1");
    frame->ContextCopyTagName(List(), 0);
    EXPECT_EQ(Clipboard(), "GPSLatitude");
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    // A group row: no name and no id to copy; the clipboard keeps its text.
    Search("GPS", 2);
    frame->ContextCopyTagName(List(), 0);
    // Column 0 of a group row is blank, so there is no name to copy and the command reports the
    // line instead.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].message, "Problems reading from the tag list for line: 0");
    EXPECT_EQ(Clipboard(), "GPSLatitude");
    frame->ContextCopyTagAll(List(), 0);
    // The full copy takes the row as it is: seven bars, with GPS in the third field and the other
    // six empty.
    EXPECT_EQ(Clipboard(), "||GPS|||||");

    // The popup's ids do nothing outside the popup.
    SetClipboard("untouched");
    // Row 0 exists, so an unchanged clipboard cannot be put down to a missing row.
    frame->m_tagListItem.SetId(0);
    Command(6020);
    EXPECT_EQ(Clipboard(), "untouched");
}

TEST_F(TagDbFrame, TheEditorsDatabasePageFillsOnlyItsOwnListAndCopiesIntoTheEditor) {
    Connect(fixture);
    Search("exif");
    ASSERT_EQ(List()->GetItemCount(), 3);
    MyWorkspaceEditorAddDlg* add = new MyWorkspaceEditorAddDlg(frame);
    // The frame's copy commands read their cells by position from whichever list they are given,
    // so the dialog's list needs the same ten columns as the main one.
    ASSERT_EQ(add->m_listDbTags->GetColumnCount(), 10);

    // A group search: only the Group 1 column of the dialog's own list.
    add->m_choiceDbTable->SetSelection(2);
    // No search event is sent; the text is put straight into the member that the display call
    // searches for, in the table picked by the choice.
    add->m_wsDbSearchText = "o";
    add->DisplayWsAddDbSearchResult();
    ASSERT_EQ(add->m_listDbTags->GetItemCount(), 1);
    EXPECT_EQ(add->m_listDbTags->GetItemText(0, 3), "Canon");
    EXPECT_EQ(add->m_listDbTags->GetItemText(0, 0), "");
    EXPECT_EQ(List()->GetItemCount(), 3);  // the main window's list is untouched

    // A tag row copied from the dialog's list fills the editor by its paste.
    add->m_choiceDbTable->SetSelection(0);
    add->m_wsDbSearchText = "Under_Score";
    add->DisplayWsAddDbSearchResult();
    ASSERT_EQ(add->m_listDbTags->GetItemCount(), 1);
    frame->ContextCopyTagAll(add->m_listDbTags, 0);
    EXPECT_EQ(Clipboard(), "Under_Score|EXIF|IFD0|Image|true|string||");
    EXPECT_TRUE(add->ApplyTagDefinition(Clipboard()));
    EXPECT_EQ(add->m_textDisplayName->GetValue(), "Under_Score");
    // The parent group is the third field of the definition, the Group 1 name, and it also becomes
    // the prefix of the tag name.
    EXPECT_EQ(add->m_textParentGroup->GetValue(), "IFD0");
    EXPECT_EQ(add->m_textEtTagName->GetValue(), "IFD0:Under_Score");
    EXPECT_TRUE(testsupport::Boxes().seen.empty());

    // No match: the one row, the box and no change to the main window's list.
    add->m_wsDbSearchText = "nothing like it";
    add->DisplayWsAddDbSearchResult();
    ASSERT_EQ(add->m_listDbTags->GetItemCount(), 1);
    EXPECT_EQ(add->m_listDbTags->GetItemText(0, 0), "No matching tags found");
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(List()->GetItemCount(), 3);
    add->Destroy();

    // The Edit dialog's page searches the same way; without a database it only logs.
    MyWorkspaceEditorEditDlg* edit = new MyWorkspaceEditorEditDlg(frame);
    edit->m_wsDbSearchText = "exif";
    edit->DisplayWsEditDbSearchResult();
    // The table choice is left as the dialog sets it up; three hits for "exif" show that this is
    // the tag table.
    EXPECT_EQ(edit->m_listDbTags->GetItemCount(), 3);
    Command(1038);
    edit->m_wsDbSearchText = "GPS";
    edit->DisplayWsEditDbSearchResult();
    // A search for GPS would give the single row GPSLatitude. The three old rows show that without
    // a connection the list is left alone, and that disconnecting clears only the main window's
    // list.
    EXPECT_EQ(edit->m_listDbTags->GetItemCount(), 3);
    edit->Destroy();
    // Destroy only queues a top-level window for deletion, so events are pumped to let the dialogs
    // go before TearDown destroys the frame they belong to.
    testsupport::PumpEvents(20);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the test names needs no windows, so it returns before the toolkit is started.
    if (testsupport::ListingTestsOnly()) return RUN_ALL_TESTS();
    // 2 tells a toolkit that did not start from failed tests, for which RUN_ALL_TESTS returns 1.
    if (!testsupport::StartToolkitWith(new MyApp, argc, argv)) return 2;
    testsupport::PrepareFrameTestDefaults();
    MyApp& app = wxGetApp();
    app.m_wsAppName = "wxQVO";
    app.m_wsDataDir = testsupport::MakeTempDir("data");
    app.m_bHaveConfig = true;
    int rc = RUN_ALL_TESTS();
    // Windows destroyed by the last test may still be queued for deletion; they have to go while
    // the toolkit is up. The result is held in rc until the clean-up is done.
    testsupport::PumpEvents(50);
    wxEntryCleanup();
    testsupport::TearDownPrivateEnvironment();
    return rc;
}
