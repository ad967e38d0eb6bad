// What the Write button and the Cleanup page hand to ExifTool: the argument
// file made from the Workspace page's rows, and the deletion arguments of
// the ticked boxes.
#include "exiftool/EtArgs.h"
#include "exiftool/EtRunOnce.h"
#include "exiftool/EtWritableTags.h"
#include "metadata/MetaDeleteArgs.h"
#include "metadata/MetaWriteArgs.h"
#include "workspace/wxQvWsPropGrid.h"

#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>

namespace {

// The tags the installed ExifTool lists as writable, asked once.
const EtWritableTags& Writable() {
    // The static makes the query run once per program, however many tests ask. If it fails, an
    // empty list takes its place, so that callers still get a valid reference.
    static const EtWritableTags* tags = EtWritableTagsOf("/usr/bin/exiftool");
    EXPECT_TRUE(tags);
    static const EtWritableTags none;
    return tags ? *tags : none;
}

// Every expected file goes through the real tag list, so a test row needs a name that ExifTool can
// write unless its refusal is the point.
WsArgFile Build(const std::vector<WsWriteRow>& rows, const WsWriteOptions& options) {
    return WsBuildWriteArgFile(rows, options, Writable());
}

// The defaults meet the conditions for being written: changed and editable. A test then takes away
// just the one it is about.
WsWriteRow Text(const wxString& name, const wxString& text, bool changed = true) {
    WsWriteRow r;
    r.name = name;
    r.text = text;
    r.changed = changed;
    r.editable = true;
    return r;
}

// A list row carries its values in items and leaves text unset; isList tells the builder which of
// the two to read.
WsWriteRow List(const wxString& name, std::initializer_list<const wchar_t*> items) {
    WsWriteRow r;
    r.name = name;
    r.isList = true;
    for (const wchar_t* i : items) r.items.Add(i);
    r.changed = true;
    r.editable = true;
    return r;
}

// Takes the row by value and returns the altered copy, so it can wrap another builder inside a
// table.
WsWriteRow Composed(WsWriteRow r) {
    r.composed = true;
    return r;
}

// Leaves changed set, which matters: a changed row that may not be written earns a note, an
// unchanged one is passed over silently.
WsWriteRow NotEditable(WsWriteRow r) {
    r.editable = false;
    return r;
}

// The file is compared byte for byte, including the line break after the last argument. The notes
// are only counted, one for each changed row that was left out.
struct FileCase {
    const char* what;
    std::vector<WsWriteRow> rows;
    WsWriteOptions options;
    std::string bytes;  // the whole file
    size_t notes;
};

WsWriteOptions Options(bool noBackup, bool keepModDate, const wxString& sep) {
    WsWriteOptions o;
    o.noBackup = noBackup;
    o.keepModDate = keepModDate;
    o.separator = sep;
    return o;
}

// The file holds one argument per line: the options, the separator, then a line per value. The
// options go out only if a value does, so a file without changes is empty even with both options
// on. A value with a line break, a backslash or blanks at an end takes the "#[CSTR]" form, in
// which line breaks and backslashes are escaped. A value holding both a line break and a dollar
// fits neither form, so its row is dropped with a note.
TEST(WriteArgs, RowsGiveExactlyTheseFiles) {
    const FileCase cases[] = {
        {"options in order, then the value", {Text("Artist", "Ann")}, Options(true, true, "|"),
         "-overwrite_original\n-preserve\n-sep\n|\n-Artist=Ann\n", 0},
        {"no options", {Text("Artist", "Ann")}, Options(false, false, ","), "-sep\n,\n-Artist=Ann\n", 0},
        {"an empty separator sends no -sep", {Text("Artist", "Ann")}, Options(false, false, ""),
         "-Artist=Ann\n", 0},
        {"a blank separator is a C string", {Text("Artist", "Ann")}, Options(false, false, " "),
         "-sep\n#[CSTR] \n-Artist=Ann\n", 0},
        {"a newline separator is a C string", {Text("Artist", "Ann")}, Options(false, false, "\n"),
         "-sep\n#[CSTR]\\n\n-Artist=Ann\n", 0},
        {"unchanged rows are not written", {Text("Artist", "Ann", false), Text("Title", "T")},
         Options(false, false, ""), "-Title=T\n", 0},
        {"nothing changed: an empty file", {Text("Artist", "Ann", false)}, Options(true, true, "|"), "", 0},
        {"multi-line value", {Text("Description", "one\ntwo")}, Options(false, false, ""),
         "#[CSTR]-Description=one\\ntwo\n", 0},
        {"backslash", {Text("Title", "C:\\x")}, Options(false, false, ""), "#[CSTR]-Title=C:\\\\x\n", 0},
        {"padded value", {Text("Title", "  pad  ")}, Options(false, false, ""), "#[CSTR]-Title=  pad  \n", 0},
        {"trailing blank", {Text("Title", "end ")}, Options(false, false, ""), "#[CSTR]-Title=end \n", 0},
        {"tab", {Text("Title", "a\tb")}, Options(false, false, ""), "#[CSTR]-Title=a\tb\n", 0},
        {"quotes and a dollar stay plain", {Text("Title", "\"$(touch x)\" 'q'")}, Options(false, false, ""),
         "-Title=\"$(touch x)\" 'q'\n", 0},
        {"a value that looks like an option", {Text("Title", "-all= -o x")}, Options(false, false, ""),
         "-Title=-all= -o x\n", 0},
        {"a leading #", {Text("Title", "#x")}, Options(false, false, ""), "-Title=#x\n", 0},
        {"newline and dollar cannot be sent", {Text("Title", "a\n$b"), Text("Artist", "Ann")},
         Options(false, false, ""), "-Artist=Ann\n", 1},
        {"bad tag name", {Text("Title x", "v"), Text("-o", "v"), Text("A=B", "v"), Text("Artist", "Ann")},
         Options(false, false, ""), "-Artist=Ann\n", 3},
        {"PersonInImage: a line per item, empty items skipped",
         {List("PersonInImage", {L"Ann", L"", L"Bob Smith"})}, Options(false, false, ","),
         "-sep\n,\n-PersonInImage=Ann\n-PersonInImage=Bob Smith\n", 0},
        {"items are sent as they stand, a blank of their own kept",
         {List("PersonInImage", {L"Ann", L"Smith, John", L" Cy"})}, Options(false, false, "|"),
         "-sep\n|\n-PersonInImage=Ann\n-PersonInImage=Smith, John\n#[CSTR]-PersonInImage= Cy\n", 0},
        {"other lists are not written", {List("Keywords", {L"a", L"b"})}, Options(false, false, ","), "", 1},
        {"tree rows are not written", {Composed(Text("HierarchicalSubject", "A|B")), Text("Artist", "Ann")},
         Options(false, false, ""), "-Artist=Ann\n", 1},
        {"rows of entries that are not editable", {NotEditable(Text("Copyright", "c"))}, Options(false, false, ""),
         "", 1},
        {"an emptied value is not written", {Text("Artist", "")}, Options(false, false, ""), "", 1},
        {"non-ASCII is UTF-8 without BOM", {Text("Title", L"Z\u00fcrich \u65e5")}, Options(false, false, ""),
         "-Title=Z\xc3\xbcrich \xe6\x97\xa5\n", 0},
    };
    // The trace adds the case's description to a failure, since the bytes alone would not tell
    // which row of the table it came from.
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WsArgFile f = Build(c.rows, c.options);
        EXPECT_EQ(f.bytes, c.bytes);
        EXPECT_EQ(f.notes.size(), c.notes);
    }
}

// Only one tag that ExifTool can write goes out: no group-wide or
// every-tag name, no option word, whatever a workspace file says.
TEST(WriteArgs, TagNamesAreCheckedAgainstExifToolsOwnList) {
    // The checks separate three refusals. A malformed name is BadShape, a well-formed one with
    // "all" as its tag or group is Wide, and a single name missing from the list is NotWritable.
    // Case is ignored throughout. A language suffix is accepted only on a writable tag: "Title-de"
    // passes and "NoSuchTag-de" does not, while "By-line" shows that a hyphen can also be part of
    // the tag's own name.
    struct Case {
        const wchar_t* name;
        EtTagCheck check;
    } cases[] = {
        {L"Artist", EtTagCheck::Ok},         {L"XMP-dc:Title", EtTagCheck::Ok},
        {L"title", EtTagCheck::Ok},          {L"Title-de", EtTagCheck::Ok},
        {L"Title-x-default", EtTagCheck::Ok}, {L"By-line", EtTagCheck::Ok},
        {L"XMP:XMP-dc:Title", EtTagCheck::Ok}, {L"IPTC:Keywords", EtTagCheck::Ok},
        {L"all", EtTagCheck::Wide},          {L"ALL", EtTagCheck::Wide},
        {L"XMP:all", EtTagCheck::Wide},      {L"XMP-dc:All", EtTagCheck::Wide},
        {L"all:Title", EtTagCheck::Wide},    {L"", EtTagCheck::BadShape},
        {L"*", EtTagCheck::BadShape},        {L"XMP:*", EtTagCheck::BadShape},
        {L"A B", EtTagCheck::BadShape},      {L"A=B", EtTagCheck::BadShape},
        {L"-o", EtTagCheck::BadShape},       {L":x", EtTagCheck::BadShape},
        {L"A\nB", EtTagCheck::BadShape},    {L"\u00c4", EtTagCheck::BadShape},
        {L"TagsFromFile", EtTagCheck::NotWritable}, {L"tagsfromfile", EtTagCheck::NotWritable},
        {L"o", EtTagCheck::NotWritable},     {L"execute", EtTagCheck::NotWritable},
        {L"if", EtTagCheck::NotWritable},    {L"ext", EtTagCheck::NotWritable},
        {L"FileSize", EtTagCheck::NotWritable}, {L"GPS_x1", EtTagCheck::NotWritable},
        {L"NoSuchTag-de", EtTagCheck::NotWritable},
    };
    // Without a real list the NotWritable cases would pass for the wrong reason, so a short or
    // empty one ends the test here.
    ASSERT_GT(Writable().size(), 1000u);
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(Writable().Check(c.name)), static_cast<int>(c.check)) << wxString(c.name).utf8_string();
}

// The list asked for in the background is the one a write then gets; a
// program that is no ExifTool gives none, and the write is refused.
TEST(WriteArgs, TheWritableListAskedForEarlyIsTheListThatIsUsed) {
    const wxString other = "/usr/bin/../bin/exiftool";  // the same program under another name
    // Asked for long after the run began (longer than a run may take).
    const int timeout = EtProbeTimeoutMs();
    // The limit is set below the pause that follows. With 1500 ms allowed and 2000 ms waited, the
    // list is fetched 500 ms after the limit would have run out if it were simply counted from the
    // start. A run that finished in time must still count as good.
    EtSetProbeTimeoutMs(1500);
    EtPrefetchWritableTags(other);
    EtPrefetchWritableTags(other);  // a second ask starts nothing new
    wxMilliSleep(2000);
    const EtWritableTags* early = EtWritableTagsOf(other);
    // Put back before the assertion, which would leave the function on failure and let later tests
    // run with the short limit.
    EtSetProbeTimeoutMs(timeout);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->size(), Writable().size());
    // Compares the pointers, not the contents: asking again must hand out the very same list.
    EXPECT_EQ(EtWritableTagsOf(other), early);
    wxString error;
    // This program ends successfully but prints nothing, so the refusal has to come from the
    // missing list and not from the exit code.
    EXPECT_EQ(EtWritableTagsOf("/bin/true", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EtPrefetchWritableTags("/bin/sleep");  // never waited for: ended, not left running
    EtDropWritableTagsPrefetch();
}

TEST(WriteArgs, RowsNamedForMoreThanOneTagAreNotWritten) {
    // Three rows whose names reach beyond one tag, or are options, stand before a good one, to
    // show that a refused row does not stop those after it.
    const WsArgFile f = Build({Text("all", "V"), Text("XMP-dc:all", "V"), Text("TagsFromFile", "other.jpg"),
                               Text("Artist", "Ann")},
                              Options(true, false, ","));
    EXPECT_EQ(f.bytes, "-overwrite_original\n-sep\n,\n-Artist=Ann\n");
    // The size is asserted first because the lines below index the notes. They come in row order,
    // so note 2 belongs to the third row, "TagsFromFile".
    ASSERT_EQ(f.notes.size(), 3u);
    EXPECT_TRUE(f.notes[0].Contains("'all'")) << f.notes[0].utf8_string();
    EXPECT_TRUE(f.notes[2].Contains("'TagsFromFile'")) << f.notes[2].utf8_string();
}

// What ExifTool reads back from every line of the file is the value itself:
// each argument of a real argument file, echoed by "-echo".
TEST(WriteArgs, ExifToolReadsTheValuesBackUnchanged) {
    // The values cover both line forms: some need escaping, others only look as if they meant
    // something to a shell or to ExifTool.
    const std::vector<wxString> values{"one\ntwo\r\nthree", "C:\\dir\\", "  pad  ", "end ", "a\tb",
                                       "\"$(touch x)\" 'q' `id`", "#x", "-all=", L"Z\u00fcrich"};
    std::vector<WsWriteRow> rows;
    for (const wxString& v : values) rows.push_back(Text("Title", v));
    const WsArgFile f = Build(rows, Options(false, false, ""));
    // Every value must have got its line; one silently left out would otherwise go unnoticed, as
    // the echo below encodes the values itself.
    ASSERT_EQ(f.valueLines, static_cast<int>(values.size()));
    // "-echo" prints its argument; the file's lines become its arguments.
    std::string echoes;
    // The same encoding is applied to the bare value, without a tag name before it. The encoded
    // line brings its own line break, so the next "-echo" can follow directly.
    for (const wxString& v : values) {
        std::string line;
        ASSERT_TRUE(EtEncodeArgFileLine(v, line));
        echoes += "-echo\n" + line;
    }
    const wxString dir = testsupport::MakeTempDir("echo");
    ASSERT_TRUE(testsupport::WriteFile(dir + "/a.args", echoes));
    testsupport::RunResult r = testsupport::Exiftool({"-@", dir + "/a.args"});
    wxString all;
    for (const wxString& l : r.out) all += l + "\n";
    wxString expected;
    // The output was captured as lines and is joined again with plain line feeds, so a value with
    // several lines comes back as several entries, and its carriage return before a line feed
    // cannot be compared.
    for (const wxString& v : values) {
        wxString e = v;
        e.Replace("\r\n", "\n");
        expected += e + "\n";
    }
    EXPECT_EQ(all, expected);
    // Had a shell expanded "$(touch x)" on the way, a file named x would now be in the working
    // directory.
    EXPECT_FALSE(wxFileExists("x"));
}

// The page as the user sees it: the fill's values, one row changed.
class WriteRows : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "write rows");
        mgr = new wxPropertyGridManager(frame, 1032, wxDefaultPosition, wxSize(600, 500));
        frame->Show();
        auto editable = [](WorkspaceEntry e) {
            e.m_bEditable = true;
            return e;
        };
        list = {editable(wstest::Entry("Title", "Title", "XMP-dc", "LangAlt")),
                editable(wstest::Entry("Artist", "Artist", "IFD0", "String")),
                wstest::Entry("Copyright", "Copyright", "IFD0", "String"),
                editable(wstest::Entry("PersonInImage", "PersonInImage", "XMP-iptcExt", "Bag", "L")),
                editable(wstest::Entry("HierarchicalSubject", "HierarchicalSubject", "XMP-lr", "Bag", "T"))};
        // The order matters: the page has to exist before the entries become its rows, and the
        // rows before the answer can fill them. The values are remembered last, since they are
        // what later edits are compared with.
        WsEnsurePage(mgr, page);
        WsUpdateMainWorkspace(mgr, page, list, WsPageLook());
        wxArrayString lines;
        for (const char* l : {"---- XMP-dc ----", "Title                           : Hello",
                              "Title-de                        : Hallo", "---- IFD0 ----",
                              "Artist                          : Ann", "Copyright                       : C",
                              "---- XMP-iptcExt ----", "PersonInImage                   : Ann,Bob",
                              "---- XMP-lr ----", "HierarchicalSubject             : A|B,Artist|x",
                              "{ready55}"})
            lines.Add(l);
        // The comma splits the filled lists: "Ann,Bob" becomes two people, and "A|B,Artist|x" two
        // paths, each a small tree under its row.
        WsShowAnswerInPage(mgr, page, lines, list, ",");
        WsRememberFilledValues(page);
    }
    // The manager is a child window of the frame and goes with it, page included, so the raw
    // pointers here own nothing.
    void TearDown() override { frame->Destroy(); }
    // Gives null for an unknown name; tests that are not certain of a row assert it before use.
    wxPGProperty* Row(const wxString& name) { return page->GetPropertyByName(name); }

    wxFrame* frame = nullptr;
    wxPropertyGridManager* mgr = nullptr;
    wxPropertyGridPage* page = nullptr;
    WorkspaceEntryList list;
};

TEST_F(WriteRows, AFreshFillWritesNothing) {
    const WsArgFile f = Build(WsCollectWriteRows(page, list), Options(true, false, ","));
    EXPECT_EQ(f.bytes, "");
    EXPECT_EQ(f.notes.size(), 0u);
}

TEST_F(WriteRows, OnlyTheChangedRowIsWritten) {
    ASSERT_TRUE(Row("Artist"));
    // Changes the value the way a user's edit does, with validation and the change event, rather
    // than setting it behind the grid's back.
    mgr->GetGrid()->ChangePropertyValue(Row("Artist"), wxString("Bea"));
    EXPECT_EQ(Build(WsCollectWriteRows(page, list), Options(false, false, ",")).bytes,
              "-sep\n,\n-Artist=Bea\n");
    // Back to the filled value: nothing left to write.
    mgr->GetGrid()->ChangePropertyValue(Row("Artist"), wxString("Ann"));
    // Whether a row is changed is decided by comparing its value with the remembered one, not by
    // its having been edited at some time.
    EXPECT_EQ(Build(WsCollectWriteRows(page, list), Options(false, false, ",")).bytes, "");
}

TEST_F(WriteRows, TheRowsOfALangAltAndATreeAndAListRow) {
    // The tree row has a child labelled like another row: never written.
    ASSERT_EQ(Row("HierarchicalSubject")->GetChildCount(), 2u);
    // The one child is the "Title-de" line of the answer, placed under the row of its tag.
    ASSERT_EQ(Row("Title")->GetChildCount(), 1u);
    // The second path of the fill, "Artist|x", gives a child labelled Artist whose own child is x.
    // Its label equals that of a real row, so collecting rows by label alone would write it as the
    // artist.
    wxPGProperty* treeChild = Row("HierarchicalSubject")->Item(1);
    ASSERT_EQ(treeChild->GetLabel(), "Artist");
    mgr->GetGrid()->ChangePropertyValue(treeChild->Item(0), wxString("changed"));
    // The German child is edited before its parent, yet the parent comes first in the file: the
    // order is that of the page, not of the edits.
    mgr->GetGrid()->ChangePropertyValue(Row("Title")->Item(0), wxString("Neu"));
    mgr->GetGrid()->ChangePropertyValue(Row("Title"), wxString("Hi"));
    // Bob is replaced by an empty item and Cy is added. The list is sent anew as a whole,
    // including Ann, who has not changed, and the empty item gets no line.
    wxArrayString people;
    people.Add("Ann");
    people.Add("");
    people.Add("Cy");
    mgr->GetGrid()->ChangePropertyValue(Row("PersonInImage"), people);
    const WsArgFile f = Build(WsCollectWriteRows(page, list), Options(false, false, ","));
    // The default language alone, so that the other languages stay; the
    // German row in its own language; the tree's child row not at all.
    EXPECT_EQ(f.bytes, "-sep\n,\n-Title-x-default=Hi\n-Title-de=Neu\n-PersonInImage=Ann\n-PersonInImage=Cy\n");
    // The edit deep inside the tree makes the tree row count as changed, and its refusal is
    // reported once.
    ASSERT_EQ(f.notes.size(), 1u);
    EXPECT_TRUE(f.notes[0].Contains("tree")) << f.notes[0].utf8_string();
}

TEST_F(WriteRows, AResetIsTheNewStartingPoint) {
    // Clearing alone would leave the filled values as the standard of comparison. Remembering
    // again makes the empty rows the standard, so nothing is written after a reset, and "Ann"
    // counts as a change although the first fill held the same text.
    WsClearPageValues(page);
    WsRememberFilledValues(page);
    EXPECT_EQ(Build(WsCollectWriteRows(page, list), Options(false, false, "")).bytes, "");
    mgr->GetGrid()->ChangePropertyValue(Row("Artist"), wxString("Ann"));
    EXPECT_EQ(Build(WsCollectWriteRows(page, list), Options(false, false, "")).bytes,
              "-Artist=Ann\n");
}

// The grid accepts the edit all the same; the row is held back only when the file is built, and
// the note tells of it.
TEST_F(WriteRows, ARowOfAnEntryThatIsNotEditableIsNotWritten) {
    mgr->GetGrid()->ChangePropertyValue(Row("Copyright"), wxString("mine"));
    const WsArgFile f = Build(WsCollectWriteRows(page, list), Options(false, false, ""));
    EXPECT_EQ(f.bytes, "");
    EXPECT_EQ(f.notes.size(), 1u);
}

// ---- deleting ----

CleanupTicks Ticks(std::initializer_list<CleanupBox> boxes) {
    // The braces clear every box first, so only the listed ones are ticked. The order of the list
    // is lost, which leaves the order of the arguments to CleanupArgs.
    CleanupTicks t{};
    for (CleanupBox b : boxes) t[b] = true;
    return t;
}

// Every argument is followed by a blank, the last one included, which is why the expected texts
// end in one.
wxString Joined(const std::vector<wxString>& args) {
    wxString s;
    for (const wxString& a : args) s += a + " ";
    return s;
}

// A ticked group box makes the boxes under it redundant: with "remove all" only "-ALL=" is sent,
// and with the whole EXIF group no separate GPS argument. In a JPEG file the IPTC data lies inside
// the Photoshop block, so deleting that block alone is followed by copying the IPTC data back from
// the file itself. If IPTC is ticked as well, the copy is left out.
TEST(DeleteArgs, TicksGiveTheseArguments) {
    struct Case {
        CleanupTicks ticks;
        bool noBackup, keep;
        const char* args;
    } cases[] = {
        {Ticks({kRemoveAll, kRemoveExif, kIptcAll}), false, false, "-ALL= "},
        {Ticks({kRemoveExif, kIptcAll}), false, false, "-EXIF:ALL= -IPTC:ALL= "},
        {Ticks({kRemoveAll}), true, true, "-overwrite_original -preserve -ALL= "},
        {Ticks({}), false, false, ""},
        {Ticks({kRemoveExif, kExifGps}), false, false, "-EXIF:ALL= "},
        {Ticks({kExifMakernotes, kExifGps, kExifIfd1}), false, false, "-MakerNotes:All= -GPS:All= -IFD1:All= "},
        {Ticks({kRemoveXmp, kXmpPdf}), false, false, "-XMP:All= "},
        {Ticks({kXmpExif, kXmpAcdsee, kXmpMediapro, kXmpPhotoshop, kXmpCrs, kXmpMicrosoft, kXmpTiff, kXmpPdf}),
         false, false,
         "-XMP-exif:All= -XMP-acdsee:All= -XMP-mediapro:All= -XMP-photoshop:All= -XMP-crs:All= "
         "-XMP-microsoft:All= -XMP-tiff:All= -XMP-pdf:All= "},
        {Ticks({kPhotoshopAll, kJfifAll, kIccProfile}), false, true,
         "-preserve -Photoshop:All= -JFIF:All= -ICC_Profile:All= -tagsFromFile @ -IPTC:All -IPTC:CodedCharacterSet "},
        {Ticks({kIptcAll, kPhotoshopAll}), false, false, "-IPTC:ALL= -Photoshop:All= "},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(CleanupArgs(c.ticks, c.noBackup, c.keep)), c.args);
}

TEST(DeleteArgs, GroupBoxesSetTheBoxesUnderThem) {
    // The 17 fit the other boxes used in these tests: the EXIF group and its 3, the XMP group and
    // its 8, and IPTC, Photoshop, JFIF and the ICC profile, so 4 + 9 + 4.
    EXPECT_EQ(CleanupBoxesSetBy(kRemoveAll).size(), 17u);
    EXPECT_EQ(CleanupBoxesSetBy(kRemoveExif), (std::vector<CleanupBox>{kExifMakernotes, kExifGps, kExifIfd1}));
    const std::vector<CleanupBox> xmp = CleanupBoxesSetBy(kRemoveXmp);
    // Asserted before front and back are used, which must not be called on an empty vector. The
    // two ends also fix the order of the group.
    ASSERT_EQ(xmp.size(), 8u);
    EXPECT_EQ(xmp.front(), kXmpExif);
    EXPECT_EQ(xmp.back(), kXmpPdf);
    EXPECT_TRUE(CleanupBoxesSetBy(kExifGps).empty());
    EXPECT_TRUE(CleanupBoxesSetBy(kIptcAll).empty());
}

}  // namespace
