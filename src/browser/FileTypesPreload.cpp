#include "browser/FileTypesPreload.h"

#include "browser/FileTypesManager.h"

#include <wx/mimetype.h>

#include <atomic>
#include <memory>

namespace {
std::atomic<bool> g_read{false};
FileTypesPreload* g_running = nullptr;  // the preload whose read may still run
}  // namespace

FileTypesPreload::FileTypesPreload() {
    if (g_read || g_running) return;
    filetypes::UseLateIcons();  // the read then asks the icon theme nothing
    m_thread = std::thread([] {
        // The manager reads its whole database on its first question; this
        // is the question the folder tree asks first.
        std::unique_ptr<wxFileType> type(
            wxTheMimeTypesManager->GetFileTypeFromMimeType("application/x-executable"));
        g_read = true;
    });
    g_running = this;
}

FileTypesPreload::~FileTypesPreload() {
    if (g_running == this) WaitForRead();
}

void FileTypesPreload::WaitForRead() {
    if (!g_running) return;
    if (g_running->m_thread.joinable()) g_running->m_thread.join();
    g_running = nullptr;
}
