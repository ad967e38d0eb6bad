// The list of tags that the ExifTool in use can write, asked of it once.
#pragma once

#include "exiftool/EtTagNames.h"

// The writable tags of the ExifTool at `exe`, from one "-listw" run made
// the first time they are asked for (later calls for the same executable
// give the same list at once). Null, with `error` set, when ExifTool did
// not give a list; the next call tries again.
const EtWritableTags* EtWritableTagsOf(const wxString& exe, wxString* error = nullptr);

// Starts the "-listw" run of `exe` now, in the background, unless its list
// is known or already being asked for: the next EtWritableTagsOf of the
// same executable then waits only for what is left of that run.
void EtPrefetchWritableTags(const wxString& exe);

// Ends a run EtPrefetchWritableTags started and nobody waited for (call it
// before the toolkit goes).
void EtDropWritableTagsPrefetch();

// Forgets the lists asked for so far (the ExifTool in use changed).
void EtForgetWritableTags();
