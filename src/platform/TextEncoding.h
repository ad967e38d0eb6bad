// The C library's character set: the program reads and writes UTF-8.
#pragma once

namespace platform {

// Takes the user's locale for the interface and makes sure the C library
// converts narrow text as UTF-8 (C.UTF-8 when the user's locale does not).
// Call once, after the toolkit has started.
void UseUtf8Locale();

// Whether the C library's current character set is UTF-8.
bool CLibraryIsUtf8();

}  // namespace platform
