// Shared set-up of the test programs that drive the real application
// object and main frame without its start-up: a version of their own (a test
// program carries no version record) and every preference at its default,
// with the update check and the tip of the day off.
#pragma once

#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "support/TestSupport.h"

namespace testsupport {
inline void PrepareFrameTestDefaults() {
    // Forget the constructor's box about the missing version record.
    Boxes().Clear();
    g_verMajor = 1;
    g_verMinor = 2;
    g_verBuild = 3;
    FillIniPrefDefaults(g_iniPrefs);
    for (auto& item : g_iniPrefs.data) item.dataCurrent = item.dataDefault;
    g_iniPrefs.data[IE_CHECK4UPDATE_WANTED].dataCurrent.bVal = false;
    g_iniPrefs.data[IE_TIP_OF_DAY_SHOW].dataCurrent.bVal = false;
}
}  // namespace testsupport
