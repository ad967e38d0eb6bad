/*
 * Replaces a file by writing a complete new one beside it and renaming that over the old, and
 * answers questions about a file's identity and write permission. The steps of a replacement run
 * as a chain in which the first failure stops the rest, so the rename is reached only with all
 * bytes written and flushed.
 */
#include "platform/ReplaceFile.h"

#include "platform/PrivateTemp.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

wxString ErrnoText() { return wxString::FromUTF8(std::strerror(errno)); }

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal may interrupt the call before anything is written; that is tried again. A short
        // write just moves `done` on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool SameFile(const wxString& a, const wxString& b) {
    struct stat sa {}, sb {};
    if (::stat(a.fn_str(), &sa) != 0 || ::stat(b.fn_str(), &sb) != 0) return false;
    // An inode number is unique only within its device, so both must match.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool FileIsReadOnly(const wxString& path) {
    struct stat st {};
    if (::stat(path.fn_str(), &st) != 0) return false;  // a missing file: the run reports it
    // Tested before access(), which grants the superuser writing even on a file with mode 0444.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.fn_str(), W_OK) != 0;
}

bool ReplaceFileWithBytes(const wxString& path, const std::string& bytes, wxString* error) {
    const wxFileName target(path);
    // In the target's own folder, because rename cannot move a file across file systems.
    const wxString temp = CreateUniqueFile(target.GetPath(), "." + target.GetFullName() + ".", ".part");
    if (temp.empty()) {
        if (error) *error = wxString::Format("Cannot create a file in %s: %s", target.GetPath(), ErrnoText());
        return false;
    }
    // The umask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = false;
    const int fd = ::open(temp.fn_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // The temporary file starts as 0600; with umask 022 it becomes 0644 here.
        ok = WriteAll(fd, bytes) && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
        // close comes first in the expression so that it runs even when writing failed.
        ok = (::close(fd) == 0) && ok;
    }
    if (ok) ok = ::rename(temp.fn_str(), path.fn_str()) == 0;
    if (!ok) {
        if (error) *error = wxString::Format("Cannot write %s: %s", path, ErrnoText());
        ::unlink(temp.fn_str());
    }
    return ok;
}

}  // namespace platform
