/*
 * Creates folders and files that only the current user can get at, below a given temporary folder.
 * EnsurePrivateDir does the checking; the per-user folder and the PAR folder inside it both pass
 * through it, outer one first. Failures come back as false or an empty string, with a message
 * where the caller gave an `error` pointer.
 */
#include "platform/PrivateTemp.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
wxString SysError(int err) { return wxString::FromUTF8(std::strerror(err)); }
}  // namespace

wxString SystemTempDir() { return wxFileName::GetTempDir(); }

bool EnsurePrivateDir(const wxString& dir, wxString* error) {
    const wxScopedCharBuffer path = dir.utf8_str();
    // An existing entry is no failure yet: the checks below decide whether it is fit to use. Only
    // the last part of the path is created, so the parent must exist.
    if (::mkdir(path.data(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = wxString::Format("Cannot create the folder %s: %s", dir, SysError(errno));
        return false;
    }
    struct stat st;
    // lstat, not stat: stat would follow a symbolic link and describe its target, and the link
    // test below could never be true.
    if (::lstat(path.data(), &st) != 0) {
        if (error) *error = wxString::Format("Cannot examine the folder %s: %s", dir, SysError(errno));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        if (error) *error = wxString::Format("The private folder %s is a symbolic link; refusing to use it.", dir);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (error) *error = wxString::Format("%s exists and is not a folder; refusing to use it.", dir);
        return false;
    }
    if (st.st_uid != ::getuid()) {
        if (error) *error = wxString::Format("The private folder %s belongs to another user; refusing to use it.", dir);
        return false;
    }
    // Tightens a folder of ours that was made with other permissions, say 0755, and leaves one
    // that is already 0700 untouched.
    if ((st.st_mode & 0777) != 0700 && ::chmod(path.data(), 0700) != 0) {
        if (error) *error = wxString::Format("Cannot restrict the folder %s: %s", dir, SysError(errno));
        return false;
    }
    return true;
}

wxString PrivateTempDir(const wxString& base, wxString* error) {
    wxFileName fn = wxFileName::DirName(base);
    // For user 1000 and base /tmp this gives /tmp/wxQVO-1000, so users sharing one temporary
    // folder do not collide.
    fn.AppendDir(wxString::Format("wxQVO-%lu", static_cast<unsigned long>(::getuid())));
    wxString dir = fn.GetPath();
    if (!EnsurePrivateDir(dir, error)) return wxString();
    return dir;
}

wxString CreateUniqueFile(const wxString& dir, const wxString& prefix, const wxString& suffix) {
    wxFileName fn(dir, prefix + "XXXXXX" + suffix);
    std::string templ = fn.GetFullPath().utf8_string();
    // mkstemps writes the unique part over the X's in place, hence the modifiable string. It finds
    // them by the suffix length in bytes, 5 for ".part", so the UTF-8 form is measured.
    int fd = ::mkstemps(templ.data(), static_cast<int>(suffix.utf8_string().size()));
    if (fd < 0) return wxString();
    ::fchmod(fd, 0600);
    ::close(fd);
    return wxString::FromUTF8(templ.c_str());
}

bool EnsureParGlobalTemp(const wxString& base, wxString* error) {
    // A value already in the environment wins, even an empty one, and no folder is made then.
    if (wxGetEnv("PAR_GLOBAL_TEMP", nullptr)) return true;
    wxString priv = PrivateTempDir(base, error);
    if (priv.empty()) return false;
    wxFileName par = wxFileName::DirName(priv);
    par.AppendDir("PAR");
    wxString dir = par.GetPath();
    if (!EnsurePrivateDir(dir, error)) return false;
    return wxSetEnv("PAR_GLOBAL_TEMP", dir);
}

}  // namespace platform
