#include <wx/time.h>

namespace testsupport {
template <class Pred>
bool PumpUntil(Pred pred, int timeoutMs) {
    const wxLongLong end = wxGetLocalTimeMillis() + timeoutMs;
    while (!pred()) {
        if (wxGetLocalTimeMillis() > end) return pred();
        PumpEvents(5);
    }
    return true;
}
}  // namespace testsupport
