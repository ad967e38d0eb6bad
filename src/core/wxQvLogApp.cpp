// What the application object does with the file log: open it at start-up.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "core/wxQvLog.h"

bool MyApp::CreateNewLog() {
    return CreateFileLogChain(m_wsLogFilePath, g_iniPrefs.data[IE_LOG_VERBOSITY].dataCurrent.lVal,
                              &m_pFileLog, &m_pLogChain);
}
