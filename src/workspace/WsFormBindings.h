// The event connections of a generated workspace form, kept so that its
// destructor removes exactly the connections its constructor made.
#pragma once

#include <wx/event.h>

#include <functional>
#include <vector>

class WsFormBindings {
public:
    // Binds `handler` of `target` to events of `type` sent to `source`.
    template <class Event, class Class, class Source>
    void Add(Source* source, const wxEventTypeTag<Event>& type, void (Class::*handler)(Event&),
             Class* target) {
        source->Bind(type, handler, target);
        m_unbind.push_back([=] { source->Unbind(type, handler, target); });
    }
    // Removes every connection made through Add, last first.
    void RemoveAll() {
        for (auto it = m_unbind.rbegin(); it != m_unbind.rend(); ++it) (*it)();
        m_unbind.clear();
    }
    std::size_t Count() const { return m_unbind.size(); }

private:
    std::vector<std::function<void()>> m_unbind;
};
