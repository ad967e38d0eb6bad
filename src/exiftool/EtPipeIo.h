// Reading a child's pipes directly, shared by the one-shot runs and the
// stay-open child: both poll the descriptors under the toolkit's streams
// and read whatever is there, so neither can block on a full pipe.
#pragma once

#include <wx/stream.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <string>
#include <sys/types.h>
#include <unistd.h>

// The file descriptor under a redirected child's stream; -1 when there is
// none (no stream, or it is closed).
inline int EtPipeFd(wxInputStream* s) {
    auto* f = dynamic_cast<wxFileInputStream*>(s);
    return (f && f->GetFile() && f->GetFile()->IsOpened()) ? f->GetFile()->fd() : -1;
}
inline int EtPipeFd(wxOutputStream* s) {
    auto* f = dynamic_cast<wxFileOutputStream*>(s);
    return (f && f->GetFile() && f->GetFile()->IsOpened()) ? f->GetFile()->fd() : -1;
}

// One read of what `fd` holds now, appended to `into`; sets `*eof` at the
// end of the stream or on an error other than "try again".
inline void EtReadAvailable(int fd, std::string& into, bool* eof) {
    char buf[65536];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0)
        into.append(buf, static_cast<size_t>(n));
    else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        *eof = true;
}
