// Whether a debugger is attached to the program.
#pragma once

#include <string>

namespace platform {

// True when a debugger (any tracer) is attached to this process.
bool IsDebuggerPresent();

// The TracerPid value of a /proc/<pid>/status text (0 when absent).
long TracerPidFromStatus(const std::string& statusText);

}  // namespace platform
