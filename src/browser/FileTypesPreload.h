// The system's file-type database, read ahead on a worker thread.
#pragma once

#include <thread>

// Reads the file-type database (the MIME globs and desktop files the
// toolkit's file-type manager loads the first time it is asked anything) on
// a worker thread. The folder tree asks for it as it is created, and the
// read takes tens of milliseconds; started before the menus and toolbars
// are built, it is done by the time the tree needs it.
//
// While one runs, nothing else may use the toolkit's file-type manager:
// Wait() (or the destructor) before the first use.
class FileTypesPreload {
public:
    // Starts the read, unless a preload has already read the database.
    FileTypesPreload();
    // Waits for the read to end.
    ~FileTypesPreload();
    FileTypesPreload(const FileTypesPreload&) = delete;
    FileTypesPreload& operator=(const FileTypesPreload&) = delete;

    // Returns once the database has been read; at once when no read runs.
    void Wait();

private:
    std::thread m_thread;
};
