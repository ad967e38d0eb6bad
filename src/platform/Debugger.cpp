/*
 * Reads the process's own status text from Linux's /proc and takes a nonzero tracer id as a
 * debugger.
 */
#include "platform/Debugger.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

long TracerPidFromStatus(const std::string& statusText) {
    std::istringstream in(statusText);
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is 10 characters long, and strtol skips the tab after it.
        if (line.compare(0, 10, "TracerPid:") == 0) return std::strtol(line.c_str() + 10, nullptr, 10);
    }
    return 0;
}

bool IsDebuggerPresent() {
    std::ifstream f("/proc/self/status");
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    return TracerPidFromStatus(ss.str()) != 0;
}

}  // namespace platform
