// Stand-in bodies of MyFrame members whose real bodies belong to another
// subsystem. Each block is replaced piece by piece by its owner; until then
// a stand-in does nothing harmful (handlers pass their event on).
#include "mainframe/MyFrame.h"

#include <wx/log.h>
#include <wx/stdpaths.h>

// ---- exiftool ----
// (all members have their bodies in src/exiftool/)

// ---- browser ----
// (real bodies in src/browser/)

// ---- metadata ----

// ---- workspace ----

// ---- tagdb ----
// (real bodies in src/tagdb/)
