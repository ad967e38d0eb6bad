// The embedded pictures: every resource name gives a valid bitmap of its
// size and kind, registered exactly once per run.
#include "dialogs/MyQvLangDlg.h"
#include "exiftool/wxQvBaseExiftoolPathDlg.h"
#include "mainframe/MyFrameBase.h"
#include "platform/MenuPictures.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/mstream.h>

#include <memory>
#include <vector>

namespace {

// The name is the key given to GetBaseFrameBitmap, the file is the tail of the in-memory path, and
// the mime text is what the file system must report for it. One size serves for width and height,
// so a row can describe square pictures only.
struct Picture {
    const char* name;
    const char* file;
    const char* mime;
    int size;
};

// Two tests walk this table, one by name and one by file. A new picture is checked by neither
// until it has a row here. Spaces belong to the names, as in "Zoom in".
const Picture kPictures[] = {
    {"1downarrow", "1downarrow.png", "image/png", 16},
    {"1downarrow1", "1downarrow1.png", "image/png", 16},
    {"3downarrow", "3downarrow.png", "image/png", 16},
    {"3uparrow", "3uparrow.png", "image/png", 16},
    {"Help", "Help.png", "image/png", 16},
    {"UT16x16", "UT16x16.bmp", "image/bmp", 16},
    {"Zoom in", "Zoom in.png", "image/png", 16},
    {"Zoom out", "Zoom out.png", "image/png", 16},
    {"button_cancel", "button_cancel.png", "image/png", 16},
    {"configure", "configure.png", "image/png", 16},
    {"connect_established", "connect_established.png", "image/png", 16},
    {"connect_no", "connect_no.png", "image/png", 16},
    {"control-pause", "control-pause.png", "image/png", 16},
    {"cross-button", "cross-button.png", "image/png", 16},
    {"db_add", "db_add.png", "image/png", 16},
    {"db_remove", "db_remove.png", "image/png", 16},
    {"db_update", "db_update.png", "image/png", 16},
    {"fileexport", "fileexport.png", "image/png", 16},
    {"fileopen", "fileopen.jpg", "image/jpeg", 16},
    {"first_letter_upper", "first_letter_upper.png", "image/png", 16},
    {"flag", "flag.png", "image/png", 16},
    {"icq_online", "icq_online.png", "image/png", 16},
    {"perspective_16", "perspective_16.png", "image/png", 16},
    {"reload", "reload.png", "image/png", 16},
    {"resizecol", "resizecol.png", "image/png", 16},
    {"resizerow", "resizerow.png", "image/png", 16},
    {"rotate", "rotate.png", "image/png", 16},
    {"rotate_cw", "rotate_cw.png", "image/png", 16},
    {"sc_reload", "sc_reload.png", "image/png", 16},
    {"sc_saveastemplate", "sc_saveastemplate.png", "image/png", 16},
    {"wxQVOi", "wxQVOi.png", "image/png", 64},
};

// Counts the error records logged while it lives.
class ErrorCounter : public wxLog {
public:
    // SetActiveTarget returns the target that was active before. It is kept so that records can be
    // passed on to it and so that the destructor can put it back; counters must therefore end in
    // the reverse order of their start.
    ErrorCounter() : m_old(wxLog::SetActiveTarget(this)) {}
    ~ErrorCounter() override { wxLog::SetActiveTarget(m_old); }
    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override {
        // Lower levels are more severe in wxLog: a fatal error is 0, an error 1 and a warning 2.
        // The comparison thus counts errors and fatal errors and lets warnings go by.
        if (level <= wxLOG_Error) ++errors;
        // Passing the record on keeps the message visible in the test output. The earlier target
        // may be null, hence the check.
        if (m_old) m_old->LogRecord(level, msg, info);
    }

private:
    wxLog* m_old;
};

}  // namespace

// The in-memory file system logs an error when a file name is added a second time. A count of 0
// after three calls therefore shows that the repeated calls added nothing.
TEST(EmbeddedBitmaps, RegisteredOnceUnderTheSharedFlag) {
    ErrorCounter counter;
    EnsureBaseFrameBitmapsResource();
    EXPECT_TRUE(g_bBaseFrameBitmapsLoaded);
    EnsureBaseFrameBitmapsResource();  // the other forms call it too
    EnsureBaseFrameBitmapsResource();
    EXPECT_EQ(counter.errors, 0);
}

TEST(EmbeddedBitmaps, EveryNameGivesAValidBitmapOfItsSize) {
    EnsureBaseFrameBitmapsResource();
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const wxBitmap bmp = GetBaseFrameBitmap(p.name);
        // An ASSERT leaves the whole test at the first bad picture, because the size of an invalid
        // bitmap must not be asked for.
        ASSERT_TRUE(bmp.IsOk());
        EXPECT_EQ(bmp.GetWidth(), p.size);
        EXPECT_EQ(bmp.GetHeight(), p.size);
    }
}

TEST(EmbeddedBitmaps, InMemoryFilesHaveTheirFormat) {
    EnsureBaseFrameBitmapsResource();
    wxFileSystem fs;
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        std::unique_ptr<wxFSFile> f(
            fs.OpenFile(wxString("memory:XRC_resource/wxQvoBaseFrame_bitmaps$rc_") + p.file));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->GetMimeType(), p.mime);
        // The decoder is chosen from the expected mime type instead of being detected from the
        // data. A PNG stored as fileopen.jpg would so fail to load, as the JPEG decoder is asked
        // for there.
        const wxBitmapType type = wxString(p.mime) == "image/jpeg" ? wxBITMAP_TYPE_JPEG
                                  : wxString(p.mime) == "image/bmp" ? wxBITMAP_TYPE_BMP
                                                                    : wxBITMAP_TYPE_PNG;
        wxImage img;
        ASSERT_TRUE(img.LoadFile(*f->GetStream(), type));
        EXPECT_EQ(img.GetWidth(), p.size);
    }
    // The BMP is a plain 24-bit picture.
    std::unique_ptr<wxFSFile> bmp(fs.OpenFile("memory:XRC_resource/wxQvoBaseFrame_bitmaps$rc_UT16x16.bmp"));
    ASSERT_TRUE(bmp);
    // Thirty bytes reach just past offset 28, where a BMP keeps its bits per pixel: 14 bytes of
    // file header plus 14 into the info header. The zeros make a short read fail the checks below.
    unsigned char header[30] = {};
    bmp->GetStream()->Read(header, sizeof header);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'M');
    EXPECT_EQ(header[28], 24);
}

// Every item of the main menus that has a picture shows it: GTK 3 shows
// none unless the item asks.
TEST(EmbeddedBitmaps, TheMainMenusShowTheirPictures) {
    auto* form = new MyFrameBase(nullptr);
    int withPicture = 0;
    for (size_t m = 0; m < form->m_menuBar->GetMenuCount(); ++m) {
        // A list of menus still to visit, which grows as submenus are found. It is walked by index
        // because push_back may move the elements and would invalidate an iterator.
        std::vector<wxMenu*> menus{form->m_menuBar->GetMenu(m)};
        for (size_t i = 0; i < menus.size(); ++i)
            for (wxMenuItem* item : menus[i]->GetMenuItems()) {
                if (item->GetSubMenu()) menus.push_back(item->GetSubMenu());
                if (!item->GetBitmap().IsOk()) continue;
                ++withPicture;
                EXPECT_TRUE(platform::MenuItemShowsPicture(item)) << item->GetItemLabelText().utf8_string();
            }
    }
    // Without this lower bound the test would also pass if no item had a picture at all.
    EXPECT_GT(withPicture, 10);
    form->Destroy();
    // Destroy only marks a top-level window for deletion; the idle step carries the deletion out
    // before the next test begins.
    wxTheApp->ProcessIdle();
}

// Both frames are alive at the same time, with the two dialogs built and ended in between. A
// second registration by one of them would log an error and raise the count.
TEST(EmbeddedBitmaps, TheMainWindowAndTheDialogsRegisterThemOnce) {
    ErrorCounter counter;
    auto* form = new MyFrameBase(nullptr);
    {
        MyQvLangDlg lang(nullptr);
        wxQvBaseExiftoolPathDlg path(nullptr, wxID_ANY, "path", wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_DIALOG_STYLE);
    }
    auto* second = new MyFrameBase(nullptr);
    EXPECT_EQ(counter.errors, 0);
    EXPECT_TRUE(GetBaseFrameBitmap("Zoom in").IsOk());
    second->Destroy();
    form->Destroy();
    wxTheApp->ProcessIdle();
}
