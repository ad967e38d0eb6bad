// Stored dialog geometry on the displays of this run.
#pragma once

#include "core/AppGeometry.h"

class wxTopLevelWindow;

// Gives `dlg` the stored geometry, fitted to the displays (see
// geometry::FitStoredDialogGeometry): what is -1 keeps the dialog's own
// size or its place, and nothing of it ends up off screen.
void ApplyStoredDialogGeometry(wxTopLevelWindow* dlg, const geometry::StoredGeometry& stored);

// The dialog's geometry as it is to be stored: its current rectangle fitted
// to the displays, so that an off-screen place or an oversized window is
// never written back.
geometry::StoredGeometry DialogGeometryToStore(const wxTopLevelWindow* dlg);
