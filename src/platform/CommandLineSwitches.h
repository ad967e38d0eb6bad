// Switch characters of the command line: "-" only, since "/" would read an
// absolute path as a switch.
#pragma once

namespace platform {
constexpr const char* kCommandLineSwitchChars = "-";
}  // namespace platform
