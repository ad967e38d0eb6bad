// Helpers of the ExifTool bridge tests: tagged images and stand-in children.
#pragma once

#include "support/TestSupport.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include <signal.h>
#include <sys/stat.h>

#include <string>

namespace ettest {

// A JPEG with EXIF (Artist), IPTC (Keywords) and XMP (Title) tags; returns
// its path, or empty when it could not be made.
inline wxString MakeTaggedJpeg(const wxString& dir, const wxString& name = "tagged.jpg") {
    const wxString path = dir + "/" + name;
    if (!testsupport::MakeImage(path)) return {};
    auto r = testsupport::Exiftool({"-overwrite_original", "-Artist=Ann Example", "-IPTC:Keywords=alpha",
                                    "-IPTC:Keywords=beta", "-XMP-dc:Title=A title", path});
    return r.exitCode == 0 ? path : wxString();
}

// The process is gone, its end collected.
inline bool Gone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0; }

// Sets an environment variable for the life of the object, then gives it
// back its earlier value (or unsets it, when it was not set).
class ScopedEnv {
public:
    ScopedEnv(const wxString& name, const wxString& value) : m_name(name), m_had(wxGetEnv(name, &m_before)) {
        wxSetEnv(name, value);
    }
    ~ScopedEnv() {
        if (m_had)
            wxSetEnv(m_name, m_before);
        else
            wxUnsetEnv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    wxString m_name, m_before;
    bool m_had;
};

// Writes an executable shell script and returns its path.
inline wxString WriteScript(const wxString& path, const std::string& body) {
    if (!testsupport::WriteFile(path, "#!/bin/sh\n" + body)) return {};
    chmod(path.utf8_string().c_str(), 0700);
    return path;
}

// A stand-in for the stay-open child that reads argument lines and, at
// every "-executeNN", runs `onExecute` (shell code that may use $n, the
// marker, $echo4, the -echo4 argument, and $count, the request number).
inline wxString WriteStayOpenStandIn(const wxString& path, const std::string& onExecute) {
    return WriteScript(path,
                       "count=0\necho4=\n"
                       "while IFS= read -r line; do\n"
                       "  case \"$line\" in\n"
                       "    -echo4) IFS= read -r echo4;;\n"
                       "    -execute*) n=${line#-execute}; count=$((count+1))\n" +
                           onExecute +
                           "\n      echo4=;;\n"
                           "  esac\n"
                           "done\n");
}

// The shell code of a well-behaved answer: one line, the marker, the ready line.
inline std::string StandInAnswer(const std::string& text) {
    return "      printf '%s\\n' '" + text +
           "'; [ -n \"$echo4\" ] && printf '%s\\n' \"$echo4\" >&2; printf '{ready%s}\\n' \"$n\"";
}

}  // namespace ettest
