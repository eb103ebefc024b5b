#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A subscription list. Handlers run synchronously in subscription order. A handler may
// unsubscribe itself or any other handler while the event is being raised: removed handlers are
// skipped at once and swept out when the outermost raise ends; handlers added during a raise
// first run on the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Subscribe(Handler handler) {
        const Id id = ++m_lastId;
        m_handlers.push_back({id, std::move(handler)});
        return id;
    }

    void Unsubscribe(Id id) {
        for (auto& entry : m_handlers) {
            if (entry.id == id) {
                entry.id = 0;
                entry.handler = nullptr;
            }
        }
        if (m_raising == 0) {
            Sweep();
        }
    }

    void Invoke(Args... args) {
        ++m_raising;
        const std::size_t count = m_handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_handlers[i].id != 0) {
                // Copied so that a handler unsubscribing itself does not destroy the callable it runs in.
                Handler handler = m_handlers[i].handler;
                handler(args...);
            }
        }
        if (--m_raising == 0) {
            Sweep();
        }
    }

    void Clear() {
        for (auto& entry : m_handlers) {
            entry.id = 0;
            entry.handler = nullptr;
        }
        if (m_raising == 0) {
            Sweep();
        }
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : m_handlers) {
            count += entry.id != 0 ? 1 : 0;
        }
        return count;
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };

    void Sweep() {
        std::erase_if(m_handlers, [](const Entry& entry) { return entry.id == 0; });
    }

    std::vector<Entry> m_handlers;
    Id m_lastId = 0;
    int m_raising = 0;
};

} // namespace engine
