#pragma once
// Shared event objects: listeners join and leave, any holder raises. Listeners may join or
// leave from inside a handler; a listener that leaves during a raise is not called again.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a listener and returns its id, used to remove it.
    int add(Handler handler)
    {
        const int id = ++m_NextId;
        m_Listeners->push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void remove(int id)
    {
        std::erase_if(*m_Listeners, [id](const Entry& e) { return e.id == id; });
    }

    void raise(Args... args) const
    {
        // Copy so that handlers may change the listener list while we walk it.
        const auto snapshot = *m_Listeners;
        for (const Entry& e : snapshot) {
            if (contains(e.id))
                (*e.handler)(args...);
        }
    }

    std::size_t listenerCount() const { return m_Listeners->size(); }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };
    bool contains(int id) const
    {
        for (const Entry& e : *m_Listeners)
            if (e.id == id)
                return true;
        return false;
    }
    std::shared_ptr<std::vector<Entry>> m_Listeners = std::make_shared<std::vector<Entry>>();
    int m_NextId = 0;
};

using VoidEvent = Event<>;
using BoolEvent = Event<bool>;
using TextEvent = Event<const QString&>;

} // namespace engine
