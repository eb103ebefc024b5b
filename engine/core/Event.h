#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// What a subscription needs of its event: a way to take its handler back, whatever the event's
// arguments.
class EventHandlers {
public:
    virtual ~EventHandlers() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

} // namespace detail

// A handler's place on an event, held by whoever subscribed. Letting it go (destroying it,
// assigning another, Cancel) takes the handler off, so a component that keeps its subscriptions
// as members cannot be called after it is gone. An event that goes first leaves it empty.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventHandlers> handlers, std::uint64_t id)
        : m_handlers(std::move(handlers)), m_id(id) {}
    Subscription(Subscription&& other) noexcept
        : m_handlers(std::move(other.m_handlers)), m_id(std::exchange(other.m_id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            m_handlers = std::move(other.m_handlers);
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (const auto handlers = m_handlers.lock()) {
            handlers->Remove(m_id);
        }
        m_handlers.reset();
        m_id = 0;
    }
    // True while the handler is on a live event.
    bool IsActive() const { return m_id != 0 && !m_handlers.expired(); }

private:
    std::weak_ptr<detail::EventHandlers> m_handlers;
    std::uint64_t m_id = 0;
};

// A subscription list. Handlers run synchronously in subscription order. A handler may
// cancel its own or any other subscription while the event is being raised: removed handlers
// are skipped at once and swept out when the outermost raise ends; handlers added during a raise
// first run on the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Moving an event takes its subscriptions along and leaves it empty; copying would leave them
    // on only one of the two.
    Event(Event&& other) : m_handlers(std::exchange(other.m_handlers, std::make_shared<Handlers>())) {}
    Event& operator=(Event&& other) {
        m_handlers = std::exchange(other.m_handlers, std::make_shared<Handlers>());
        return *this;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++m_handlers->lastId;
        m_handlers->entries.push_back({id, std::move(handler)});
        return Subscription(m_handlers, id);
    }

    void Invoke(Args... args) {
        // Held, so that a handler destroying the event's owner does not pull the list away.
        const std::shared_ptr<Handlers> handlers = m_handlers;
        ++handlers->raising;
        const std::size_t count = handlers->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers->entries[i].id != 0) {
                // Copied so that a handler cancelling itself does not destroy the callable it runs in.
                Handler handler = handlers->entries[i].handler;
                handler(args...);
            }
        }
        if (--handlers->raising == 0) {
            handlers->Sweep();
        }
    }

    void Clear() {
        for (auto& entry : m_handlers->entries) {
            entry.id = 0;
            entry.handler = nullptr;
        }
        if (m_handlers->raising == 0) {
            m_handlers->Sweep();
        }
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& entry : m_handlers->entries) {
            count += entry.id != 0 ? 1 : 0;
        }
        return count;
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    struct Handlers final : detail::EventHandlers {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        int raising = 0;

        void Remove(std::uint64_t id) override {
            for (auto& entry : entries) {
                if (entry.id == id) {
                    entry.id = 0;
                    entry.handler = nullptr;
                }
            }
            if (raising == 0) {
                Sweep();
            }
        }
        void Sweep() {
            std::erase_if(entries, [](const Entry& entry) { return entry.id == 0; });
        }
    };

    std::shared_ptr<Handlers> m_handlers = std::make_shared<Handlers>();
};

} // namespace engine
