// The in-memory file system the embedded pictures are put in, for the forms
// that need only it and not the main window's whole form (it is defined
// with the main window's pictures).
#pragma once

// Makes sure the in-memory file system is reachable through "memory:"
// (installs its handler when a probe file cannot be opened).
void EnsureMemoryFsHandler();
