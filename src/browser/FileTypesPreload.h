// The system's file-type database, read ahead on a worker thread.
#pragma once

#include <thread>

// Reads the file-type database (the MIME globs and desktop files the
// toolkit's file-type manager loads the first time it is asked anything) on
// a worker thread. The folder tree asks for it as it is created, and the
// read takes tens of milliseconds; started before the main window is made,
// it is done by the time the tree needs it. The read is made one that asks
// the toolkit's icon theme nothing (filetypes::UseLateIcons), since that
// theme may only be used on the main thread.
//
// While one runs, nothing else may use the toolkit's file-type manager:
// WaitForRead() before the first use. Used on the main thread only.
class FileTypesPreload {
public:
    // Starts the read, unless the database has been read or a read runs.
    FileTypesPreload();
    // Waits for the read this preload started.
    ~FileTypesPreload();
    FileTypesPreload(const FileTypesPreload&) = delete;
    FileTypesPreload& operator=(const FileTypesPreload&) = delete;

    // Returns once the read a preload started has ended; at once when none
    // runs.
    static void WaitForRead();

private:
    std::thread m_thread;
};
