// Helpers shared by the test programs: a private environment per test
// process, running outside programs, making images and pumping events.
#pragma once

#include <wx/app.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace testsupport {

// For test mains, after testing::InitGoogleTest: true when GoogleTest was
// only asked to list the tests, which needs no display and no toolkit.
bool ListingTestsOnly();

// For test mains that run their own application object: the private
// environment, box answering, the toolkit started with `app`, a log target
// on standard error and every image handler. False (after saying why on
// standard error) when the toolkit cannot start.
bool StartToolkitWith(wxApp* app, int& argc, char** argv);

// Creates a fresh folder under the process's original temporary folder and
// points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and TMPDIR into
// it, so that nothing a test does touches the user's files. Called once by
// the shared test main before the toolkit starts; returns the folder.
std::string SetUpPrivateEnvironment();

// Removes the folder made by SetUpPrivateEnvironment (best effort).
void TearDownPrivateEnvironment();

// The private folder of this test process (empty before set-up).
wxString TestRoot();

// Makes a new empty folder inside TestRoot() and returns its full path.
wxString MakeTempDir(const wxString& hint = "t");

struct RunResult {
    int exitCode = -1;
    wxArrayString out;
    wxArrayString err;
};

// Runs a program from an argument vector (no shell) and waits for it.
RunResult Run(const std::vector<wxString>& argv);

// Runs /usr/bin/exiftool with the given arguments and waits for it.
RunResult Exiftool(const std::vector<wxString>& args);

// The tag's value exactly as the file stores it ("exiftool -b -TAG"), as bytes.
std::string ExiftoolRaw(const wxString& path, const wxString& tag);

// The clipboard's text ("<closed>" when it cannot be opened, "<none>" when
// it holds no text), and putting a text there.
wxString ClipboardText();
void SetClipboardText(const wxString& text);

// What `win` shows on the display now (its client area), read back.
wxImage WindowPicture(wxWindow* win);

// Makes an image file with ImageMagick (/usr/bin/convert): a plain colour of
// the given size; the extension of path picks the format. Returns success.
bool MakeImage(const wxString& path, int width = 64, int height = 48,
               const wxString& colour = "red");

// Lets the toolkit handle pending events for about `ms` milliseconds.
void PumpEvents(int ms = 50);

// Pumps events until pred() holds or `timeoutMs` passes; returns pred().
template <class Pred>
bool PumpUntil(Pred pred, int timeoutMs = 5000);

// Writes text (UTF-8) to a file; returns success.
bool WriteFile(const wxString& path, const std::string& text);

// Reads a whole file as UTF-8 text (empty if it cannot be read).
wxString ReadFile(const wxString& path);

// While it lives, no file this process (or a child it starts) writes may
// grow beyond `bytes` (RLIMIT_FSIZE) and a write past that fails with EFBIG
// instead of raising SIGXFSZ: the disk filling up in the middle of a write.
// Pipes are not limited. The old limit and signal disposition come back at
// its end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return m_active; }

private:
    unsigned long m_oldSoft = 0;
    void (*m_oldHandler)(int) = nullptr;
    bool m_signalSet = false;
    bool m_active = false;
};

}  // namespace testsupport

#include "support/TestSupport.inl"

#include "platform/MessageBox.h"

#include <deque>

namespace testsupport {

// Answers the program's message boxes during a test: records each box and
// gives the queued answers in turn (wxOK, or wxYES for a Yes/No box, once
// the queue is empty). The shared test main installs one for every test;
// tests reach it through Boxes().
class BoxRecorder {
public:
    std::vector<MessageBoxRequest> seen;
    std::deque<int> answers;
    void Clear() { seen.clear(); answers.clear(); }
    int Answer(const MessageBoxRequest& r);
};

BoxRecorder& Boxes();

// Only in test programs built on support/AppTestMain.cpp: puts the test's
// assertion handler and box answering back after the real start-up has
// installed the program's own.
void RestoreTestHandlers();

}  // namespace testsupport
