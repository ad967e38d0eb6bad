#include "browser/FileTypesPreload.h"

#include <wx/mimetype.h>

#include <atomic>
#include <memory>

namespace {
std::atomic<bool> g_read{false};
}  // namespace

FileTypesPreload::FileTypesPreload() {
    if (g_read) return;
    m_thread = std::thread([] {
        // The manager reads its whole database on its first question; this
        // is the question the folder tree asks first.
        std::unique_ptr<wxFileType> type(
            wxTheMimeTypesManager->GetFileTypeFromMimeType("application/x-executable"));
        g_read = true;
    });
}

FileTypesPreload::~FileTypesPreload() { Wait(); }

void FileTypesPreload::Wait() {
    if (m_thread.joinable()) m_thread.join();
}
