// A busy cursor for work that is most often quick, such as listing a folder:
// it shows only once the work has lasted a while or is known to be large.
// Setting the cursor takes round trips to the display and, the first time,
// loading the cursor theme: more than a small folder's whole listing, for a
// cursor nobody would see.
#pragma once

#include <wx/utils.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

class LateBusyCursor {
public:
    // Rows from which a fill counts as large.
    static constexpr size_t kManyRows = 2000;

    // Starts the clock; no cursor yet.
    explicit LateBusyCursor(int afterMs = 100)
        : m_start(std::chrono::steady_clock::now()), m_after(afterMs) {}

    // Shows the busy cursor when `afterMs` have passed since the start.
    void Check() {
        if (!m_busy && std::chrono::steady_clock::now() - m_start > m_after) m_busy.emplace();
    }
    // Shows it when `rows` is a large fill, or the time has passed.
    void CheckRows(size_t rows) {
        if (!m_busy && rows > kManyRows) m_busy.emplace();
        Check();
    }
    // Check, as a callback for work that reports its progress.
    std::function<void()> Checker() {
        return [this] { Check(); };
    }
    bool Shown() const { return m_busy.has_value(); }

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::milliseconds m_after;
    std::optional<wxBusyCursor> m_busy;  // removed with this object
};
