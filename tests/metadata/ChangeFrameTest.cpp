// The three commands that change files, on the real main frame with the
// real ExifTool as its stay-open child and for the one-shot runs: the
// Write button of the Workspace page, the Cleanup page and the HTML dump.
// Images are made at test time and read back with a one-shot ExifTool.
#include "core/IniPrefs.h"
#include "core/wxQvLog.h"
#include "core/wxQVO.h"
#include "mainframe/MyFrame.h"
#include "metadata/MetaDeleteArgs.h"
#include "core/FrameTestDefaults.h"
#include "metadata/ExiftoolFrame.h"
#include "support/TestSupport.h"
#include "workspace/WsTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Gives the tests direct pointers to the frame's own controls, so a test reads and drives the same
// widgets a user sees. It stands outside the unnamed namespace below, so it is one global type
// that another header can name.
struct MyFrameTestPeer {
    static wxPropertyGridManager* Ws(MyFrame* f) { return f->m_pgMgrMetaWorkspace; }
    static wxButton* Write(MyFrame* f) { return f->m_buttonWsWrite; }
    static wxButton* Delete(MyFrame* f) { return f->m_buttonCleanupExecute; }
    static wxTextCtrl* Output(MyFrame* f) { return f->m_textCtrlEtOutput; }
    static wxTextCtrl* Log(MyFrame* f) { return f->m_textCtrlLog; }
    static wxListCtrl* List(MyFrame* f) { return f->m_listCtrlFiles; }
    static wxAuiNotebook* MainBook(MyFrame* f) { return f->m_auiBookMetadataMain; }
};
using Peer = MyFrameTestPeer;

namespace {

// Returns a reference into the global preferences, so an assignment takes effect at once and
// outlives the test. SetUp sets the ExifTool path and the list separator anew for that reason.
wxString& Pref(int index) { return g_iniPrefs.data[index].dataCurrent.wsVal; }

// Reads in binary mode so that nothing is translated on the way. A file that cannot be opened
// gives an empty string, which then fails a comparison with known content such as "OLD".
std::string Bytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every tag of the file as "group:name" and its value exactly as ExifTool
// reports it in JSON (binary values as base64), the file's system facts
// (dates, size, permissions) left out.
std::map<std::string, std::string> Tags(const wxString& path) {
    // With -a and -G1 a tag held in several groups appears once for each, under its own
    // "group:name" key, so a change in one copy is not hidden by another.
    testsupport::RunResult r = testsupport::Exiftool({"-j", "-a", "-G1", "-b", path});
    std::map<std::string, std::string> tags;
    // The parsing relies on ExifTool's JSON having one tag on a line, with line breaks inside
    // values escaped. The line `"XMP-dc:Title": "Old title",` gives the key XMP-dc:Title and the
    // value "Old title" with its quotes, which is why expected values in the tests carry quotes
    // too. The bracket lines have no quoted key and are skipped.
    for (const wxString& l : r.out) {
        std::string line = l.utf8_string();
        const size_t start = line.find('"');
        const size_t sep = line.find("\": ");
        if (start == std::string::npos || sep == std::string::npos) continue;
        const std::string key = line.substr(start + 1, sep - start - 1);
        // The System group changes with every write and SourceFile holds the path, so keeping
        // either would make an untouched image, or a copy of it, look different.
        if (key.rfind("System:", 0) == 0 || key == "SourceFile") continue;
        std::string value = line.substr(sep + 3);
        // All entries but the last end in a comma. Without dropping it, a tag would seem changed
        // merely because another tag came to stand after it.
        if (!value.empty() && value.back() == ',') value.pop_back();
        tags[key] = value;
    }
    return tags;
}

// The tag's value exactly as stored (ExifTool's "-b").
std::string Raw(const wxString& path, const wxString& tag) { return testsupport::ExiftoolRaw(path, tag); }

// The family-1 groups of the file, without ExifTool's own and the file's.
std::set<std::string> Groups(const wxString& path) {
    // Cuts each key at its colon, so "XMP-dc:Title" counts as "XMP-dc". File, ExifTool and
    // Composite are skipped because they hold no stored block that a delete could take out.
    std::set<std::string> groups;
    for (const auto& [key, value] : Tags(path)) {
        const std::string g = key.substr(0, key.find(':'));
        if (g != "File" && g != "ExifTool" && g != "Composite") groups.insert(g);
    }
    return groups;
}

// The image's pixels, as ImageMagick's signature of them.
std::string Pixels(const wxString& path) {
    // The signature is computed from the decoded pixels, so it stays the same when only metadata
    // around them changes. No output gives an empty string, and two empty strings would compare
    // equal, so the caller has to check the length of one of them first.
    testsupport::RunResult r = testsupport::Run({"/usr/bin/identify", "-format", "%#", path});
    return r.out.empty() ? std::string() : r.out[0].utf8_string();
}

// The tags of the file outside the groups `gone`, without what ExifTool
// works out from the others or from the file itself.
std::map<std::string, std::string> TagsBut(const wxString& path, const std::set<std::string>& gone) {
    // Used on both the original and the cleaned copy with the same `gone` set: what is left must
    // then be equal, which shows that a delete took nothing outside its groups.
    std::map<std::string, std::string> kept;
    for (const auto& [key, value] : Tags(path)) {
        const std::string g = key.substr(0, key.find(':'));
            // Where a block sits in the file is no metadata of its own.
        const bool offset = key.size() > 6 && (key.rfind("Offset") == key.size() - 6 ||
                                               key.rfind("Offsets") == key.size() - 7);
        if (!gone.count(g) && g != "File" && g != "ExifTool" && g != "Composite" && !offset) kept[key] = value;
    }
    return kept;
}

// The keys in which two tag maps differ, for a failure's message.
std::string Differences(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    // A tag only in `a` is listed with "-", one only in `b` with "+", and one whose value changed
    // appears with both signs. Equal maps give an empty string. Values are cut to 60 characters
    // because binary ones come as long base64 text.
    std::string d;
    for (const auto& [k, v] : a)
        if (!b.count(k) || b.at(k) != v) d += " -" + k + "=" + v.substr(0, 60);
    for (const auto& [k, v] : b)
        if (!a.count(k) || a.at(k) != v) d += " +" + k + "=" + v.substr(0, 60);
    return d;
}

// An editable entry whose tag name is its display name.
WorkspaceEntry Entry(const wxString& name, const wxString& group, const wxString& type,
                     const wxString& listOrTree = "L") {
    WorkspaceEntry e = wstest::Entry(name, name, group, type, listOrTree);
    // Set here for every entry, since the tests reach the values by changing rows.
    e.m_bEditable = true;
    return e;
}

// The round trip's picture: a multi-line description, IPTC keywords in
// UTF-8 with letters beyond ASCII, two people, a hierarchical subject.
bool TagRichJpeg(const wxString& path) {
    // Returns false when either the image or its tags could not be made, so callers wrap the call
    // in an assertion rather than go on with a half-prepared picture.
    if (!testsupport::MakeImage(path)) return false;
    // Giving the same list tag twice adds two items, so PersonInImage becomes Ann and Bob Smith.
    // The description's third line starts with blanks, so a write that trims or joins lines shows
    // up when the tags are compared.
    return testsupport::Exiftool({"-q", "-overwrite_original", "-IPTC:CodedCharacterSet=UTF8",
                                  wxString::FromUTF8("-IPTC:Keywords=Z\xc3\xbcrich"),
                                  wxString::FromUTF8("-IPTC:Keywords=K\xc3\xb6ln \xe6\x97\xa5"),
                                  "-XMP-dc:Description=line one\nline two\n  indented",
                                  "-XMP-iptcExt:PersonInImage=Ann", "-XMP-iptcExt:PersonInImage=Bob Smith",
                                  "-XMP-lr:HierarchicalSubject=Places|Europe", "-XMP-dc:Title=Old title",
                                  "-IFD0:Artist=Ann", path})
               .exitCode == 0;
}

// A JPEG with EXIF, GPS, a thumbnail, IPTC, Photoshop, ICC and several XMP groups.
bool GroupRichJpeg(const wxString& dir, const wxString& path) {
    // The small second image is only the source of the embedded thumbnail, which is what gives the
    // picture its IFD1 group.
    if (!testsupport::MakeImage(path) || !testsupport::MakeImage(dir + "/thumb.jpg", 16, 12, "blue"))
        return false;
    // A small but valid display profile with one copyright tag.
    std::string icc(128, '\0');
    icc.replace(4, 4, "none");
    icc[8] = 2;
    icc[9] = 0x10;
    icc.replace(12, 4, "mntr");
    icc.replace(16, 4, "RGB ");
    icc.replace(20, 4, "XYZ ");
    icc.replace(36, 4, "acsp");
    // The length 8 is passed because the literal holds NUL bytes, and without it the string would
    // end after "wxQVO". The tag is then 4 + 4 + 8 = 16 bytes long.
    const std::string tag = std::string("text") + std::string(4, '\0') + std::string("wxQVO\0\0\0", 8);
    // Writes the highest byte first, as ICC profiles need it. The braces build the string from
    // four single characters, so zero bytes are kept: 160 becomes 0, 0, 0, 0xA0.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The tag table follows the 128-byte header: a count of one (4 bytes) and one entry of 12
    // bytes with name, offset and size. The tag's data therefore starts at 128 + 4 + 12 = 144, and
    // this sum has to grow if another entry is added.
    icc += be32(1) + "cprt" + be32(128 + 4 + 12) + be32(static_cast<uint32_t>(tag.size())) + tag;
    // The total size goes into the first four bytes last, when the length is known: 144 + 16 =
    // 160. Replacing four bytes by four leaves that length as it is.
    icc.replace(0, 4, be32(static_cast<uint32_t>(icc.size())));
    if (!testsupport::WriteFile(dir + "/p.icc", icc)) return false;
    // An argument with "<=" takes the tag's value from the named file. Each XMP group gets one tag
    // of its own, so deleting a group can be seen by its name disappearing from Groups().
    return testsupport::Exiftool({"-q", "-overwrite_original", "-ICC_Profile<=" + dir + "/p.icc",
                                  "-ThumbnailImage<=" + dir + "/thumb.jpg", "-GPSLatitude=10",
                                  "-GPSLatitudeRef=N", "-IFD0:Artist=me", "-ExifIFD:UserComment=uc",
                                  "-IPTC:CodedCharacterSet=UTF8", "-IPTC:Keywords=k",
                                  wxString::FromUTF8("-IPTC:Keywords=K\xc3\xb6ln"), "-IPTC:By-line=Ann",
                                  "-IPTC:City=Rome", "-IPTC:Caption-Abstract=A caption",
                                  "-Photoshop:URL=http://x", "-XMP-dc:Title=t",
                                  "-XMP-photoshop:City=c", "-XMP-exif:UserComment=u", "-XMP-tiff:Make=m",
                                  "-XMP-crs:Exposure2012=1", "-XMP-microsoft:LensModel=L",
                                  "-XMP-pdf:Author=a", "-XMP-acdsee:Notes=n", "-XMP-mediapro:Event=e", path})
               .exitCode == 0;
}

void CopyFile(const wxString& from, const wxString& to) {
    // An ASSERT macro needs a function that returns void, and on failure it leaves only this
    // helper: the calling test runs on. The last argument lets the copy replace an existing file.
    ASSERT_TRUE(wxCopyFile(from, to, true));
}

// Answers the file chooser with a path, like a user.
class ChooseFile : public wxExpectModalBase<wxFileDialog> {
public:
    // `style`, when given, receives the dialog's window style, so a test can check afterwards what
    // kind of chooser was opened. The pointer is kept, so its target has to live until the dialog
    // has been answered.
    ChooseFile(const wxString& path, long* style = nullptr) : m_path(path), m_style(style) {}

protected:
    int OnInvoked(wxFileDialog* dlg) const override {
        if (m_style) *m_style = dlg->GetWindowStyle();
        dlg->SetPath(m_path);
        // The chooser may take over a path only after events have run, so its answer waits until
        // the path reads back as set. OK is returned even if the wait runs out, and the error then
        // shows in the test's own checks.
        testsupport::PumpUntil([&] { return dlg->GetPath() == m_path; }, 3000);
        return wxID_OK;
    }

private:
    wxString m_path;
    long* m_style;
};

class ChangeFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // Message boxes, workspace entries and preferences are global and shared by all tests in
        // the process, so each test starts by resetting the ones used here. They are set before
        // the frame starts, so that it starts up with these values.
        testsupport::Boxes().Clear();
        g_workspaceEntries.clear();
        Pref(IE_EXIFTOOL_PATH) = "/usr/bin/exiftool";
        Pref(IE_LIST_ROW_SEPARATOR) = ",";
        g_iniPrefs.data[IE_TEMP_FILES_DELETE].dataCurrent.bVal = true;
        g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = false;
        dir = testsupport::MakeTempDir("change");
        frame = metatest::StartExiftoolFrame();
        // A failure here skips the test's body, while googletest still runs TearDown, with `frame`
        // null.
        ASSERT_TRUE(frame);
        // The log goes to the log pane, as the start-up arranges.
        frame->m_pOldLogTarget = RouteLogToPane(Peer::Log(frame), &frame->m_pLogPaneTarget);
        testsupport::PumpEvents(100);
    }
    void TearDown() override { metatest::EndExiftoolFrame(frame); }

    void UseWorkspace(std::initializer_list<WorkspaceEntry> entries) {
        // Replaces the whole entry list and then has the page rebuilt from it. The tests do this
        // before they open an image, so that the rows exist when the values are read into them.
        g_workspaceEntries.assign(entries.begin(), entries.end());
        frame->UpdateMainWorkspace();
    }
    wxPGProperty* Row(const wxString& name) {
        // Looks the row up at each call, so no property pointer is kept across a rebuild of the
        // page. Null means no page or no such row. A dotted name such as "Title.Title-de" reaches
        // a child row.
        return frame->m_pgPageWorkspace ? frame->m_pgPageWorkspace->GetPropertyByName(name) : nullptr;
    }
    void Change(const wxString& row, const wxVariant& value) {
        ASSERT_TRUE(Row(row)) << row;
        // Changes the value the way a user's edit does, with validation and the change event, and
        // the row then counts as modified, which is what Write goes by. As the assertion above
        // leaves only this helper, a row that is not found makes the test go on without the
        // change.
        Peer::Ws(frame)->GetGrid()->ChangePropertyValue(Row(row), value);
    }
    void Press(wxWindow* button) {
        // The event is processed directly, so the button's handler has finished when ProcessEvent
        // returns. The short pumping afterwards lets events that it queued run before the test
        // looks at the results.
        wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
        ev.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(ev);
        testsupport::PumpEvents(20);
    }
    void Tick(wxCheckBox* box, bool state = true) {
        // SetValue sends no event, so the checkbox event is built by hand. This is what makes a
        // group box act on the boxes under it, unlike a plain SetValue in a test.
        box->SetValue(state);
        wxCommandEvent ev(wxEVT_CHECKBOX, box->GetId());
        ev.SetEventObject(box);
        ev.SetInt(state ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(ev);
    }
    // Works only while the CleanupBox values and the order of the list returned by the frame
    // agree.
    wxCheckBox* Box(CleanupBox b) { return frame->CleanupCheckBoxes()[b]; }
    void Menu(int id) {
        // Runs the menu command within this call, so it returns only after the command's dialogs
        // have been answered, as wxTEST_DIALOG needs it.
        wxCommandEvent ev(wxEVT_MENU, id);
        frame->ProcessWindowEvent(ev);
    }
    void WriteEachLiterally(const wxString& img, const std::vector<wxString>& values);
    wxString BoxTexts() const {
        // Joins the texts of the recorded boxes for failure messages, so an unexpected box shows
        // what it said.
        wxString all;
        for (const auto& b : testsupport::Boxes().seen) all += b.message + "\n";
        return all;
    }

    wxString dir;
    MyFrame* frame = nullptr;
};

// ---- writing ----

TEST_F(ChangeFrame, WriteChangesTheEditedTagAndLeavesEveryOtherByteForByte) {
    const wxString img = dir + wxString::FromUTF8("/Z\xc3\xbcrich 1.jpg");
    ASSERT_TRUE(TagRichJpeg(img));
    UseWorkspace({Entry("Description", "XMP-dc", "LangAlt"), Entry("Keywords", "IPTC", "Bag"),
                  Entry("PersonInImage", "XMP-iptcExt", "Bag"),
                  Entry("HierarchicalSubject", "XMP-lr", "Bag", "T"), Entry("Title", "XMP-dc", "LangAlt"),
                  Entry("Artist", "IFD0", "String")});
    // Taken before the image is opened in the frame, so anything the frame does to the file from
    // opening to writing counts as a difference.
    const auto before = Tags(img);
    ASSERT_EQ(before.at("XMP-dc:Title"), "\"Old title\"");
    // Shows that the multi-line description was really stored: if it were absent both before and
    // after, the final comparison would prove nothing about it.
    ASSERT_NE(before.find("XMP-dc:Description"), before.end());

    frame->OpenImageFile(img);
    ASSERT_EQ(frame->m_wsSelectedFileName, img);
    ASSERT_EQ(Row("Title")->GetValueAsString(), "Old title");
    ASSERT_EQ(Row("Artist")->GetValueAsString(), "Ann");
    Change("Title", wxString::FromUTF8("New title \xe2\x80\x93 K\xc3\xb6ln"));
    // Only the edited row may be marked, because the mark decides what is sent to ExifTool. After
    // the write it has to be gone, or a second Write would send the value again.
    EXPECT_TRUE(Peer::Ws(frame)->IsPropertyModified(Row("Title")));
    EXPECT_FALSE(Peer::Ws(frame)->IsPropertyModified(Row("Artist")));
    Press(Peer::Write(frame));
    EXPECT_FALSE(Peer::Ws(frame)->IsPropertyModified(Row("Title")));

    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    auto after = Tags(img);
    EXPECT_EQ(Raw(img, "XMP-dc:Title"), "New title \xe2\x80\x93 K\xc3\xb6ln");
    after.erase("XMP-dc:Title");
    auto expected = before;
    expected.erase("XMP-dc:Title");
    // With the edited tag taken out of both maps, a plain comparison covers everything else: a tag
    // lost, added or changed anywhere makes them unequal.
    EXPECT_EQ(after, expected);
    // The page shows what the image now holds.
    EXPECT_EQ(Row("Title")->GetValueAsString(), wxString::FromUTF8("New title \xe2\x80\x93 K\xc3\xb6ln"));
    // The argument file is gone (IE_TEMP_FILES_DELETE), from the private folder.
    wxArrayString left;
    // The search goes through all folders under the test root, since the argument file is in a
    // folder of its own whose name the test doesn't know.
    wxDir::GetAllFiles(testsupport::TestRoot(), &left, "wxqvo-*.args");
    EXPECT_TRUE(left.empty());
}

TEST_F(ChangeFrame, TheArgumentFileIsPrivateAndHoldsOnlyTheChangedRow) {
    const wxString img = dir + "/a.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    UseWorkspace({Entry("Description", "XMP-dc", "LangAlt"), Entry("Artist", "IFD0", "String"),
                  Entry("PersonInImage", "XMP-iptcExt", "Bag")});
    // Keeps the argument file after the run, so that its permissions and content can be looked at.
    g_iniPrefs.data[IE_TEMP_FILES_DELETE].dataCurrent.bVal = false;
    frame->OpenImageFile(img);
    wxArrayString people;
    people.Add("Ann");
    // An empty item between two names is dropped from the write: Ann, "" and Cy become two
    // assignments, not three.
    people.Add("");
    people.Add("Cy");
    Change("PersonInImage", people);
    Press(Peer::Write(frame));

    wxArrayString files;
    wxDir::GetAllFiles(testsupport::TestRoot(), &files, "wxqvo-*.args");
    ASSERT_EQ(files.size(), 1u);
    const wxString folder = wxFileName(files[0]).GetPath();
    EXPECT_TRUE(wxFileName(folder).GetFullName().StartsWith("wxQVO-"));
    struct stat st {};
    ASSERT_EQ(stat(files[0].fn_str(), &st), 0);
    // Only the permission bits are compared, since st_mode also holds the file type. 0600 means
    // that no one but the owner can read the values waiting to be written.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The separator comes first, followed by one assignment for each item. The unchanged
    // Description and Artist rows must not appear at all.
    EXPECT_EQ(Bytes(files[0]), "-sep\n,\n-PersonInImage=Ann\n-PersonInImage=Cy\n");
    EXPECT_EQ(Tags(img).at("XMP-iptcExt:PersonInImage"), "[\"Ann\",\"Cy\"]");
    // Other tests search the same root and expect no argument file left there, so this one removes
    // what it kept.
    wxRemoveFile(files[0]);
}

TEST_F(ChangeFrame, AChangedRowThatCannotBeWrittenIsShownWhileTheOthersAreWritten) {
    const wxString img = dir + "/partly.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    UseWorkspace({Entry("Keywords", "IPTC", "Bag"), Entry("Artist", "IFD0", "String")});
    frame->OpenImageFile(img);
    // Starts from the items the page read and adds one, so the row is truly changed. The refusal
    // must concern this row only: Artist, changed beside it, still has to arrive as "Bea".
    wxArrayString keywords = Row("Keywords")->GetValue().GetArrayString();
    keywords.Add("new");
    Change("Keywords", keywords);
    Change("Artist", "Bea");
    Press(Peer::Write(frame));
    EXPECT_EQ(Raw(img, "IFD0:Artist"), "Bea");
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("'Keywords' is a list")) << BoxTexts().utf8_string();
}

// ExifTool writes the values it can and only warns about the others: the
// user is told which value did not go in.
TEST_F(ChangeFrame, AValueExifToolRefusesWhileWritingTheOthersIsShown) {
    const wxString img = dir + "/warned.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    UseWorkspace({Entry("Title", "XMP-dc", "LangAlt"), Entry("DateTimeOriginal", "ExifIFD", "Date")});
    frame->OpenImageFile(img);
    Change("Title", "New");
    Change("DateTimeOriginal", "yesterday");
    Press(Peer::Write(frame));
    EXPECT_EQ(Raw(img, "XMP-dc:Title"), "New");
    // The picture had no DateTimeOriginal, so an empty result means that nothing was stored for
    // the refused text, not even a part of it.
    EXPECT_EQ(Raw(img, "ExifIFD:DateTimeOriginal"), "");
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("Warning: Invalid date/time")) << BoxTexts().utf8_string();
    // A warning is logged as one, not as an error.
    EXPECT_TRUE(Peer::Log(frame)->GetValue().Contains("Write warning: Invalid date/time"))
        << Peer::Log(frame)->GetValue().utf8_string();
    EXPECT_FALSE(Peer::Log(frame)->GetValue().Contains("Write error:"));
}

// A workspace entry named with an ExifTool word instead of a tag ("all",
// a group's "all", an option) never turns Write into something wider: its
// row is named in a notice and only the other rows are written.
TEST_F(ChangeFrame, RowsNamedForManyTagsOrForAnOptionAreNeverWritten) {
    const wxString img = dir + "/wide.jpg";
    ASSERT_TRUE(GroupRichJpeg(dir, img));
    // A real, tagged image is the value of the TagsFromFile row: if that row ever acted as the
    // option, this file's tags would be copied in and the comparison would show it.
    const wxString other = dir + "/other.jpg";
    ASSERT_TRUE(TagRichJpeg(other));
    UseWorkspace({Entry("all", "", "String"), Entry("XMP-dc:all", "", "String"),
                  Entry("TagsFromFile", "", "String"), Entry("Artist", "IFD0", "String")});
    const std::string bytes = Bytes(img);
    frame->OpenImageFile(img);
    ASSERT_EQ(frame->m_wsSelectedFileName, img);

    // Nothing but such rows: nothing is written, and the user is told why.
    Change("all", "VALUE");
    Change("XMP-dc:all", "VALUE");
    Change("TagsFromFile", other);
    Press(Peer::Write(frame));
    // Compares the bytes rather than the tags, because a rewrite that leaves the same tags would
    // also count as a write here.
    EXPECT_EQ(Bytes(img), bytes);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    const wxString box = testsupport::Boxes().seen[0].message;
    EXPECT_TRUE(box.StartsWith("Nothing was written:")) << box.utf8_string();
    for (const char* row : {"'all'", "'XMP-dc:all'", "'TagsFromFile'"}) EXPECT_TRUE(box.Contains(row)) << row;
    // Rows were changed but refused, so a log line saying that nothing had been changed would
    // mislead the user.
    EXPECT_FALSE(Peer::Log(frame)->GetValue().Contains("no value of the Workspace page was changed"));

    // Beside a real tag only the tag is written.
    testsupport::Boxes().Clear();
    // The second round needs both results at once: the real tag is written, and the notice about
    // the refused rows still comes although the write went through.
    const auto before = Tags(img);
    Change("all", "VALUE");
    Change("TagsFromFile", other);
    Change("Artist", "Bea");
    Press(Peer::Write(frame));
    auto after = Tags(img);
    // The [] operator gives an empty string for a tag that isn't there, so the check fails with a
    // readable value where at() would throw.
    EXPECT_EQ(after["IFD0:Artist"], "\"Bea\"");
    auto expected = before;
    expected["IFD0:Artist"] = "\"Bea\"";
    EXPECT_EQ(after, expected);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("'all'"));
}

// A language-alternative tag keeps its other languages when its default
// language is written, and a language row is written in its own language.
TEST_F(ChangeFrame, WritingOneLanguageKeepsTheOthers) {
    const wxString img = dir + "/lang.jpg";
    ASSERT_TRUE(testsupport::MakeImage(img));
    ASSERT_EQ(testsupport::Exiftool({"-q", "-overwrite_original", "-XMP-dc:Title=Old", "-XMP-dc:Title-de=Alt",
                                     "-XMP-dc:Title-fr=Vieux", img})
                  .exitCode,
              0);
    UseWorkspace({Entry("Title", "XMP-dc", "LangAlt")});
    const auto before = Tags(img);
    frame->OpenImageFile(img);
    ASSERT_EQ(Row("Title")->GetValueAsString(), "Old");
    ASSERT_TRUE(Row("Title.Title-de"));
    Change("Title", "New");
    Press(Peer::Write(frame));
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    // Only the default language may differ from the first snapshot, so a write that replaced the
    // whole language list would lose -de and -fr and fail here.
    auto expected = before;
    expected["XMP-dc:Title"] = "\"New\"";
    EXPECT_EQ(Tags(img), expected);

    ASSERT_TRUE(Row("Title.Title-de"));
    Change("Title.Title-de", "Neu");
    Press(Peer::Write(frame));
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    // Builds on the map from the first write, so this comparison also shows that writing the
    // German text leaves the new default title and the French one alone.
    expected["XMP-dc:Title-de"] = "\"Neu\"";
    EXPECT_EQ(Tags(img), expected);
}

// ExifTool's warnings of a delete that went through are logged as warnings.
TEST_F(ChangeFrame, ADeleteThatOnlyWarnsIsLoggedAsAWarning) {
    // ExifTool will not delete IFD0 from a TIFF because that directory also describes the image
    // data, so this picture yields a warning without a failed run.
    const wxString img = dir + "/warn.tif";
    ASSERT_TRUE(testsupport::Run({"/usr/bin/convert", "-size", "8x8", "xc:red", img}).exitCode == 0);
    frame->OpenImageFile(img);
    ASSERT_EQ(frame->m_wsSelectedFileName, img);
    Box(kRemoveAll)->SetValue(true);
    Press(Peer::Delete(frame));
    const wxString log = Peer::Log(frame)->GetValue();
    EXPECT_TRUE(log.Contains("Delete warning: [minor] Can't delete IFD0 from TIFF")) << log.utf8_string();
    EXPECT_FALSE(log.Contains("Delete error:")) << log.utf8_string();
    // A delete that merely warns opens no box, unlike a Write whose warning means that a value the
    // user typed did not go in.
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
}

TEST_F(ChangeFrame, AddingAPersonKeepsThePeopleThatWereThere) {
    const wxString img = dir + "/people.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    UseWorkspace({Entry("PersonInImage", "XMP-iptcExt", "Bag")});
    auto before = Tags(img);
    frame->OpenImageFile(img);
    wxArrayString people = Row("PersonInImage")->GetValue().GetArrayString();
    // Both people must have been read as separate items. If they came as one, adding a third would
    // join them for good when the list is written back.
    ASSERT_EQ(people.size(), 2u);
    people.Add(wxString::FromUTF8("J\xc3\xbcrgen"));
    Change("PersonInImage", people);
    Press(Peer::Write(frame));
    auto after = Tags(img);
    EXPECT_EQ(after["XMP-iptcExt:PersonInImage"], "[\"Ann\",\"Bob Smith\",\"J\xc3\xbcrgen\"]");
    before.erase("XMP-iptcExt:PersonInImage");
    after.erase("XMP-iptcExt:PersonInImage");
    EXPECT_EQ(after, before);
}

// The list separator the user chose is what the page splits at and what the
// write sends: people whose names hold blanks, commas or a leading blank
// are read as separate items and come back as separate items after one is
// added, whichever separator is chosen.
TEST_F(ChangeFrame, PeopleReadWithTheChosenSeparatorAreWrittenBackAsSeparateItems) {
    struct Case {
        const char* separator;
        std::vector<const char*> people;
    };
    // Each list holds what would break a careless split for its separator: a comma inside "Smith,
    // John" while another separator is set, and a leading blank in " Cy" that trimming would lose.
    // No name contains the separator chosen for its own case.
    const Case cases[] = {
        {"|", {"Ann", "Smith, John", " Cy"}},
        {"~", {"Ann", "Smith, John"}},
        {",", {"Ann", "Bob Smith", " Cy"}},
    };
    UseWorkspace({Entry("PersonInImage", "XMP-iptcExt", "Bag")});
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        // Has to be set before the image is opened, because the page splits the list while reading
        // it and Write then sends the same separator.
        Pref(IE_LIST_ROW_SEPARATOR) = c.separator;
        const wxString img = dir + wxString::Format("/people%d.jpg", n++);
        ASSERT_TRUE(testsupport::MakeImage(img));
        std::vector<wxString> args{"-q", "-overwrite_original"};
        for (const char* p : c.people) args.push_back(wxString("-XMP-iptcExt:PersonInImage=") + p);
        args.push_back(img);
        ASSERT_EQ(testsupport::Exiftool(args).exitCode, 0);
        auto before = Tags(img);

        frame->OpenImageFile(img);
        wxArrayString people = Row("PersonInImage")->GetValue().GetArrayString();
        ASSERT_EQ(people.size(), c.people.size()) << wxJoin(people, '/').utf8_string();
        for (size_t i = 0; i < people.size(); ++i) EXPECT_EQ(people[i], c.people[i]);
        people.Add("Dee");
        Change("PersonInImage", people);
        Press(Peer::Write(frame));
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();

        // Builds the JSON list as ExifTool prints it. The first case gives ["Ann","Smith, John","
        // Cy","Dee"]. This simple quoting works because none of the names needs escaping.
        std::string expected = "[";
        for (const char* p : c.people) expected += std::string("\"") + p + "\",";
        expected += "\"Dee\"]";
        auto after = Tags(img);
        EXPECT_EQ(after["XMP-iptcExt:PersonInImage"], expected);
        before.erase("XMP-iptcExt:PersonInImage");
        after.erase("XMP-iptcExt:PersonInImage");
        EXPECT_EQ(after, before);
    }
    Pref(IE_LIST_ROW_SEPARATOR) = ",";
}

// A value with line breaks, tabs or backslashes is shown and edited as it
// is: adding a word to it keeps everything else of it.
TEST_F(ChangeFrame, EditingAMultiLineValueKeepsItsLineBreaks) {
    const wxString img = dir + "/caption.jpg";
    // The C++ literal stands for three lines, with a real tab in the second and a single backslash
    // at the very end, where a faulty unescape would swallow it or take the next character with
    // it.
    const wxString caption = "line one\nline two\twith tab\nC:\\dir\\";
    ASSERT_TRUE(testsupport::MakeImage(img));
    ASSERT_EQ(testsupport::Exiftool({"-q", "-overwrite_original", "-XMP-dc:Description=" + caption,
                                     "-XMP-iptcExt:PersonInImage=Ann\\Bo\nCy", "-XMP-dc:Title=t", img})
                  .exitCode,
              0);
    UseWorkspace({Entry("Description", "XMP-dc", "LangAlt"), Entry("PersonInImage", "XMP-iptcExt", "Bag")});
    auto before = Tags(img);
    frame->OpenImageFile(img);
    ASSERT_EQ(Row("Description")->GetValue().GetString(), caption);
    wxArrayString people = Row("PersonInImage")->GetValue().GetArrayString();
    // The name holds a line break and a backslash but not the separator, so it has to stay one
    // item.
    ASSERT_EQ(people.size(), 1u);
    EXPECT_EQ(people[0], "Ann\\Bo\nCy");
    Change("Description", caption + " (edited)");
    people.Add("Dee");
    Change("PersonInImage", people);
    Press(Peer::Write(frame));
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    EXPECT_EQ(Raw(img, "XMP-dc:Description"), (caption + " (edited)").utf8_string());
    auto after = Tags(img);
    // This is the JSON spelling: the one backslash in the name appears doubled and its line break
    // as \n. The stored name itself is unchanged.
    EXPECT_EQ(after["XMP-iptcExt:PersonInImage"], "[\"Ann\\\\Bo\\nCy\",\"Dee\"]");
    for (const char* t : {"XMP-dc:Description", "XMP-iptcExt:PersonInImage"}) {
        before.erase(t);
        after.erase(t);
    }
    EXPECT_EQ(after, before);
}

// Writes each value into the Title row of the image and checks that it
// lands literally, nothing else changes and nothing runs.
void ChangeFrame::WriteEachLiterally(const wxString& img, const std::vector<wxString>& values) {
    // The picture is made once, so each value is written over the one before it and the tag
    // snapshot is taken anew in every round. An assertion that fails in here ends this helper
    // only, not the test that called it.
    ASSERT_TRUE(TagRichJpeg(img)) << img.utf8_string();
    UseWorkspace({Entry("Title", "XMP-dc", "LangAlt"), Entry("Artist", "IFD0", "String")});
    // A command run by a shell would leave its file in the directory it ran in, so the loop looks
    // in the test's folder, the working directory and the test root.
    const wxString cwd = wxGetCwd();
    for (const wxString& value : values) {
        SCOPED_TRACE((img + " <- " + value).utf8_string());
        auto before = Tags(img);
        frame->OpenImageFile(img);
        ASSERT_EQ(frame->m_wsSelectedFileName, img);
        Change("Title", value);
        Press(Peer::Write(frame));
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
        // Cleared in every round so that an unexpected box is reported for the value that caused
        // it and not again for the ones that follow.
        testsupport::Boxes().Clear();
        EXPECT_EQ(Raw(img, "XMP-dc:Title"), value.utf8_string());
        auto after = Tags(img);
        before.erase("XMP-dc:Title");
        after.erase("XMP-dc:Title");
        EXPECT_EQ(after, before);
        for (const wxString& d : {dir, cwd, testsupport::TestRoot()})
            EXPECT_FALSE(wxFileExists(d + "/pwned")) << d.utf8_string();
    }
}

TEST_F(ChangeFrame, HostileValuesLandLiterally) {
    // Each value has a special meaning if it is taken for more than text. "-Artist=Mallory" would
    // change another tag, which the comparison of the remaining tags would show. The last value,
    // split at its line breaks, would become an output option followed by a file name.
    WriteEachLiterally(dir + "/plain.jpg",
                       {"two\nlines", "-leading -all= dash", "#hash", "\"double\" 'single'", "$(touch pwned)",
                        "`touch pwned`; rm -rf x", "  blanks  ", wxString::FromUTF8("Z\xc3\xbcrich \xe6\x97\xa5"),
                        "back\\slash\\", "-Artist=Mallory", "a\n-o\n" + dir + "/out.jpg"});
    // This file would exist only if the lines of the last value had been read as separate
    // arguments.
    EXPECT_FALSE(wxFileExists(dir + "/out.jpg"));
}

TEST_F(ChangeFrame, HostilePathsReachExifToolWhole) {
    // Here the path itself carries the quotes, blanks, backquotes and dollar sign. The row must
    // come back from this very file, so a path that was split or expanded would fail in the first
    // round.
    WriteEachLiterally(dir + wxString::FromUTF8("/-$(touch pwned) \"q\" 'a' #\xc3\xbc `id`.jpg"),
                       {"plain", "two\nlines", "$(touch pwned)"});
}

TEST_F(ChangeFrame, AFailedWriteIsShownAndItsErrorsStayInTheLogAndTheOutputPane) {
    const wxString img = dir + "/broken.jpg";
    // Plain text under a .jpg name can still be opened in the frame, but ExifTool cannot write to
    // it, so the failure comes at the moment of writing.
    ASSERT_TRUE(testsupport::WriteFile(img, "this is no image\n"));
    UseWorkspace({Entry("Title", "XMP-dc", "LangAlt")});
    frame->OpenImageFile(img);
    ASSERT_EQ(frame->m_wsSelectedFileName, img);
    Change("Title", "x");
    Press(Peer::Write(frame));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("Error")) << BoxTexts().utf8_string();
    EXPECT_TRUE(Peer::Log(frame)->GetValue().Contains("Write error: Error")) << Peer::Log(frame)->GetValue().utf8_string();
    EXPECT_TRUE(Peer::Output(frame)->GetValue().Contains("Error")) << Peer::Output(frame)->GetValue().utf8_string();
    EXPECT_EQ(Bytes(img), "this is no image\n");

    // With audio-only error feedback there is no box.
    testsupport::Boxes().Clear();
    // The setting is changed while the frame is running, so it must be looked up when an error is
    // reported and not just at the start.
    g_iniPrefs.data[IE_ERROR_FEEDBACK_AUDIO_ONLY].dataCurrent.bVal = true;
    Change("Title", "y");
    Press(Peer::Write(frame));
    EXPECT_TRUE(testsupport::Boxes().seen.empty());
    EXPECT_TRUE(Peer::Log(frame)->GetValue().Contains("Write error: Error"));
}

TEST_F(ChangeFrame, AReadOnlyImageIsNotWrittenOrCleanedAndTheUserIsTold) {
    const wxString img = dir + "/ro.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    ASSERT_EQ(chmod(img.fn_str(), 0444), 0);
    const std::string bytes = Bytes(img);
    UseWorkspace({Entry("Title", "XMP-dc", "LangAlt")});
    frame->OpenImageFile(img);  // a read-only question is answered Yes
    ASSERT_EQ(frame->m_wsSelectedFileName, img);
    // Opening the image may already have shown a question, which must not be counted with the box
    // that Write brings up.
    testsupport::Boxes().Clear();
    Change("Title", "x");
    Press(Peer::Write(frame));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("read-only"));
    testsupport::Boxes().Clear();
    Tick(Box(kRemoveAll));
    Press(Peer::Delete(frame));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.Contains("read-only"));
    EXPECT_EQ(Bytes(img), bytes);
    // ExifTool makes an "_original" copy when it rewrites a file without being told to overwrite
    // it. Its absence, with the unchanged bytes, shows that neither command touched the image.
    EXPECT_FALSE(wxFileExists(img + "_original"));
}

// ---- deleting ----

TEST_F(ChangeFrame, TheTickedBoxesDeleteExactlyTheirGroups) {
    const wxString base = dir + "/base.jpg";
    ASSERT_TRUE(GroupRichJpeg(dir, base));
    // The groups are read from the finished picture instead of being listed, so each case is
    // measured against what is really there.
    const std::set<std::string> all = Groups(base);
    const std::string basePixels = Pixels(base);
    // The signature is a SHA-256 hash written as 64 hexadecimal digits. The check makes sure that
    // identify ran, because otherwise empty strings would be compared with each other later.
    ASSERT_EQ(basePixels.size(), 64u);
    // Every group named here has to be in the base picture, since a case that deletes an absent
    // group would pass without showing anything.
    for (const char* g : {"IFD0", "ExifIFD", "GPS", "IFD1", "IPTC", "Photoshop", "ICC_Profile", "JFIF", "XMP-dc",
                          "XMP-photoshop", "XMP-exif", "XMP-tiff", "XMP-crs", "XMP-microsoft", "XMP-pdf",
                          "XMP-acdsee", "XMP-mediapro"})
        ASSERT_TRUE(all.count(g)) << g;
    const std::set<std::string> exif{"IFD0", "ExifIFD", "GPS", "IFD1"};
    // XMP-x is the group of the packet's own toolkit tag. It goes only when the whole XMP block
    // goes, so the cases for single XMP groups leave it out.
    const std::set<std::string> xmp{"XMP-dc",  "XMP-photoshop", "XMP-exif",   "XMP-tiff",    "XMP-crs",
                                    "XMP-microsoft", "XMP-pdf", "XMP-acdsee", "XMP-mediapro", "XMP-x"};
    // `gone` names the groups that should disappear when just the boxes in `ticks` are set. An
    // empty set, as for the maker notes that this picture lacks, means that the file must keep all
    // its groups.
    struct Case {
        std::vector<wxCheckBox*> ticks;
        std::set<std::string> gone;
    };
    const std::set<std::string> everything = all;
    const std::vector<Case> cases{
        {{Box(kRemoveAll)}, everything},
        {{Box(kRemoveExif)}, exif},
        {{Box(kExifGps)}, {"GPS"}},
        {{Box(kExifIfd1)}, {"IFD1"}},
        {{Box(kExifMakernotes)}, {}},
        {{Box(kRemoveXmp)}, xmp},
        {{Box(kXmpPdf), Box(kXmpCrs)}, {"XMP-pdf", "XMP-crs"}},
        {{Box(kXmpExif), Box(kXmpAcdsee), Box(kXmpMediapro), Box(kXmpPhotoshop),
          Box(kXmpMicrosoft), Box(kXmpTiff)},
         {"XMP-exif", "XMP-acdsee", "XMP-mediapro", "XMP-photoshop", "XMP-microsoft", "XMP-tiff"}},
        {{Box(kIptcAll)}, {"IPTC"}},
        {{Box(kPhotoshopAll)}, {"Photoshop"}},  // the IPTC inside the Photoshop block stays
        {{Box(kJfifAll)}, {"JFIF"}},
        {{Box(kIccProfile)}, {"ICC_Profile", "ICC-header"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every case works on a fresh copy, so a delete never builds on the result of an earlier
        // one.
        const wxString img = dir + wxString::Format("/case%d.jpg", n++);
        SCOPED_TRACE(img.utf8_string());
        CopyFile(base, img);
        frame->OpenImageFile(img);
        ASSERT_EQ(frame->m_wsSelectedFileName, img);
        // No event is sent, so a group box is ticked without the boxes under it. The box for
        // everything, or for all EXIF or XMP, must therefore do its whole work by itself.
        for (wxCheckBox* box : c.ticks) box->SetValue(true);
        Press(Peer::Delete(frame));
        // Subtracts the groups of the case from those of the base: for the GPS box everything but
        // GPS stays, and for the box that removes all the result is empty.
        std::set<std::string> expected;
        for (const std::string& g : all)
            if (!c.gone.count(g)) expected.insert(g);
        EXPECT_EQ(Groups(img), expected);
        // Every other tag and the pixels are as they were.
        const auto kept = TagsBut(img, c.gone), before = TagsBut(base, c.gone);
        // Compared as a bool with a message of its own, so a failure lists just the tags that
        // differ instead of printing both maps in full.
        EXPECT_TRUE(kept == before) << Differences(before, kept);
        EXPECT_EQ(Pixels(img), basePixels);
        // The ticks must be gone after the delete, or the next image would lose the same groups at
        // the next press of the button.
        for (wxCheckBox* box : frame->CleanupCheckBoxes()) EXPECT_FALSE(box->IsChecked());
        EXPECT_EQ(frame->m_wsSelectedFileName, img);
        EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    }
}

TEST_F(ChangeFrame, GroupBoxesTickTheBoxesUnderThem) {
    std::vector<wxCheckBox*> boxes = frame->CleanupCheckBoxes();
    ASSERT_EQ(boxes.size(), 18u);
    auto ticked = [&] {
        int n = 0;
        for (wxCheckBox* b : boxes) n += b->IsChecked();
        return n;
    };
    Tick(Box(kRemoveAll));
    // The 18 are the box for everything, four for EXIF, nine for XMP, and one each for IPTC,
    // Photoshop, JFIF and the ICC profile.
    EXPECT_EQ(ticked(), 18);
    Tick(Box(kRemoveAll), false);
    EXPECT_EQ(ticked(), 0);
    Tick(Box(kRemoveXmp));
    // The XMP group box itself and the eight under it make nine. In the same way EXIF counts four:
    // its own box, GPS, IFD1 and the maker notes.
    EXPECT_EQ(ticked(), 9);
    EXPECT_TRUE(Box(kXmpPdf)->IsChecked());
    Tick(Box(kRemoveXmp), false);
    Tick(Box(kRemoveExif));
    EXPECT_EQ(ticked(), 4);
    Tick(Box(kExifGps), false);
    // Unticking one box leaves the group box as it is, so the count falls by just one, from 4 to
    // 3.
    EXPECT_TRUE(Box(kRemoveExif)->IsChecked());
    EXPECT_EQ(ticked(), 3);
}

TEST_F(ChangeFrame, DeletingFromAFileThatIsNoImageShowsItsErrorAfterTheReselect) {
    const wxString img = dir + "/broken.jpg";
    ASSERT_TRUE(testsupport::WriteFile(img, "this is no image\n"));
    frame->OpenImageFile(img);
    ASSERT_EQ(frame->m_wsSelectedFileName, img);
    // Selects the Cleanup page as a user would have it, so the check after the delete can tell
    // whether selecting the image again moved the user to another page.
    Peer::MainBook(frame)->SetSelection(2);  // "Cleanup"
    Box(kIptcAll)->SetValue(true);
    Press(Peer::Delete(frame));
    EXPECT_EQ(Peer::MainBook(frame)->GetSelection(), 2);
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
    EXPECT_TRUE(Peer::Output(frame)->GetValue().Contains("Error")) << Peer::Output(frame)->GetValue().utf8_string();
    EXPECT_TRUE(Peer::Log(frame)->GetValue().Contains("Delete error: Error")) << Peer::Log(frame)->GetValue().utf8_string();
    // The tick is cleared after a failed delete too, just as after one that worked.
    EXPECT_FALSE(Box(kIptcAll)->IsChecked());
}

// ---- the HTML dump ----

TEST_F(ChangeFrame, TheHtmlDumpIsWrittenUnderANameWithBlanksAndQuotes) {
    const wxString img = dir + "/dumped.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    // Switched off in the tests of the dump so that no browser starts during the run.
    g_iniPrefs.data[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal = 99;  // clamped to 5
    frame->OpenImageFile(img);
    const wxString dump = dir + "/my \"dump\" 'x'.html";
    long style = 0;
    // wxTEST_DIALOG runs the command, hands the file dialog to ChooseFile and reports a failure if
    // the expected dialog never opens.
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                  ChooseFile(dump, &style));
    EXPECT_TRUE(style & wxFD_SAVE);
    const std::string html = Bytes(dump);
    EXPECT_NE(html.find("<html"), std::string::npos);
    // The closing tag stands at the end of a dump, so finding it shows that the file was written
    // to its end and not cut off.
    EXPECT_NE(html.find("</html>"), std::string::npos);
    EXPECT_TRUE(testsupport::Boxes().seen.empty()) << BoxTexts().utf8_string();
    EXPECT_EQ(frame->m_wsSelectedFileName, img);  // the image's row is selected again
    struct stat st {};
    ASSERT_EQ(stat(dump.fn_str(), &st), 0);
    // Checks only that the owner can read and write the dump. The mask leaves the bits for group
    // and others open.
    EXPECT_EQ(st.st_mode & 0600, 0600u);

    // Replacing it asks first; No leaves it as it is.
    ASSERT_TRUE(testsupport::WriteFile(dump, "OLD"));
    // Queues the answer that the next question box will get. It has to be there before the command
    // runs, because the box comes up within that call.
    testsupport::Boxes().answers.push_back(wxNO);
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                  ChooseFile(dump));
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Confirm");
    EXPECT_EQ(Bytes(dump), "OLD");
    // SetUp doesn't reset the verbosity, so the value has to be put back here for the tests that
    // follow.
    g_iniPrefs.data[IE_EXIFTOOL_HTML_VERBOSITY].dataCurrent.lVal = 0;
}

TEST_F(ChangeFrame, TheImageItselfIsNeverTheDump) {
    const wxString img = dir + "/self.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    // The link has another name and a harmless ending but leads to the image. A check that
    // compares only the names would let the dump overwrite the picture.
    ASSERT_EQ(symlink(img.fn_str(), (dir + "/link.html").fn_str()), 0);
    g_iniPrefs.data[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal = false;
    frame->OpenImageFile(img);
    const std::string bytes = Bytes(img);
    for (const wxString& name : {img, dir + "/link.html"}) {
        testsupport::Boxes().Clear();
        wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                      ChooseFile(name));
        ASSERT_EQ(testsupport::Boxes().seen.size(), 1u) << name.utf8_string();
        EXPECT_EQ(testsupport::Boxes().seen[0].caption, "Error");
        // Bytes follows the image's own path, so it also notices a write that went through the
        // link.
        EXPECT_EQ(Bytes(img), bytes);
    }
}

TEST_F(ChangeFrame, AMissingExecutableLeavesAnExistingDumpUntouched) {
    const wxString img = dir + "/keep.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    g_iniPrefs.data[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal = false;
    frame->OpenImageFile(img);
    const wxString dump = dir + "/keep.html";
    ASSERT_TRUE(testsupport::WriteFile(dump, "OLD"));
    // Changed only after the image has been opened, so that just the dump's own run meets the path
    // that doesn't exist.
    Pref(IE_EXIFTOOL_PATH) = dir + "/no/exiftool";
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                  ChooseFile(dump));
    Pref(IE_EXIFTOOL_PATH) = "/usr/bin/exiftool";
    // One box, the error, and no question before it: the program is looked for before the user is
    // asked about replacing the file.
    ASSERT_EQ(testsupport::Boxes().seen.size(), 1u);
    EXPECT_TRUE(testsupport::Boxes().seen[0].message.StartsWith("Cannot find file: "));
    EXPECT_EQ(Bytes(dump), "OLD");
}

// The old dump stays whenever no complete new one came: ExifTool printed
// nothing, ended badly after printing part of a dump, or the disk filled up
// while the new dump was written. A stand-in for ExifTool (a script taking
// the same arguments) plays the misbehaving runs; the real one runs under a
// file-size limit.
TEST_F(ChangeFrame, TheOldDumpStaysUnlessACompleteNewOneCame) {
    const wxString img = dir + "/kept.jpg";
    ASSERT_TRUE(TagRichJpeg(img));
    g_iniPrefs.data[IE_EXIFTOOL_HTML_SHOW_IN_BROWSER].dataCurrent.bVal = false;
    frame->OpenImageFile(img);
    const wxString dump = dir + "/kept dump.html";
    // In the third case the script's exit status is 0, that of its last echo, so only the error
    // line gives the failure away. In the fourth it kills itself with a signal and so has no
    // ordinary exit code. In each case the old content must survive.
    struct Case {
        const char* what;
        const char* script;  // the stand-in's body; null: the real ExifTool
        unsigned long sizeLimit;  // bytes a file may grow to; 0: no limit
    } cases[] = {
        {"exit 0, no output", "exit 0\n", 0},
        {"exit 1 after output", "printf '<html><body>half of a dump'\nexit 1\n", 0},
        {"an error line after output", "printf '<html><body>half'\necho 'Error: File is truncated' >&2\n", 0},
        {"killed after output", "printf '<html><body>half'\nkill -9 $$\n", 0},
        {"the disk fills up", nullptr, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::WriteFile(dump, "OLD"));
        testsupport::Boxes().Clear();
        if (c.script) {
            const wxString standIn = dir + "/stand-in exiftool";
            ASSERT_TRUE(testsupport::WriteFile(standIn, std::string("#!/bin/sh\n") + c.script));
            // The script is written anew in each round and needs the execute bit to be started in
            // place of ExifTool. The blank in its name also requires the program's path to be
            // passed whole.
            ASSERT_EQ(chmod(standIn.fn_str(), 0755), 0);
            Pref(IE_EXIFTOOL_PATH) = standIn;
        }
        {
            // The limit lives only within this block. Once it ends, the next round can write its
            // files normally, and the cases without a limit leave the pointer empty.
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (c.sizeLimit) {
                limit = std::make_unique<testsupport::FileSizeLimit>(c.sizeLimit);
                ASSERT_TRUE(limit->Active());
            }
            wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                          ChooseFile(dump));
        }
        Pref(IE_EXIFTOOL_PATH) = "/usr/bin/exiftool";
        EXPECT_EQ(Bytes(dump), "OLD");
        // Asked to replace it, then told it was not.
        const auto& seen = testsupport::Boxes().seen;
        // Uses EXPECT and a separate size test instead of an assertion, so that a wrong number of
        // boxes neither stops the remaining cases nor leads to reading past the end of the list.
        EXPECT_EQ(seen.size(), 2u) << BoxTexts().utf8_string();
        if (seen.size() == 2) {
            EXPECT_EQ(seen[0].caption, "Confirm");
            EXPECT_EQ(seen[1].caption, "Error");
            EXPECT_TRUE(seen[1].message.Contains("was not written")) << BoxTexts().utf8_string();
        }
        // Nothing of the new dump is left beside the old one.
        wxArrayString files;
        // Looks for hidden files as well, since a temporary file could begin with a dot. The
        // script's own name doesn't match the pattern, so exactly one match, the old dump, is
        // right.
        wxDir::GetAllFiles(dir, &files, "*dump*", wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(files.size(), 1u);
    }
    // With room on the disk the real ExifTool's dump, longer than the
    // limit, replaces the old one.
    testsupport::Boxes().Clear();
    wxTEST_DIALOG(Menu(MyFrameBase::ID_CREATE_HTML),
                  ChooseFile(dump));
    const std::string html = Bytes(dump);
    // A dump longer than 2048 bytes also confirms the limited case above: the real output could
    // not have fitted under that limit.
    EXPECT_GT(html.size(), 2048u);
    EXPECT_NE(html.find("</html>"), std::string::npos);
    // The one box is the question about replacing the file. No error may follow it this time.
    EXPECT_EQ(testsupport::Boxes().seen.size(), 1u) << BoxTexts().utf8_string();
}

}  // namespace

// The value returned by RunFrameTests becomes the exit code of the process.
int main(int argc, char** argv) { return metatest::RunFrameTests(argc, argv); }
