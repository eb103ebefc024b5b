#pragma once
#include <memory>

namespace engine {

// A reference that knows when its target is gone. Scene objects and components are freed at the
// end of the frame they were destroyed in; after that every Ref to them answers null instead of
// dangling.
//
// Scene objects live and die on the main thread only, so a target that has not expired cannot
// vanish during a call: Get answers the kept pointer after a check of the count, without taking
// a share of ownership (managers are looked up through a Ref many times a frame).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::weak_ptr<T> target) : m_target(std::move(target)), m_pointer(m_target.lock().get()) {}
    template <class U>
    Ref(const Ref<U>& other) : m_target(other.Weak()), m_pointer(other.Get()) {}

    T* Get() const { return m_target.expired() ? nullptr : m_pointer; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return !m_target.expired(); }
    bool IsAlive() const { return !m_target.expired(); }
    const std::weak_ptr<T>& Weak() const { return m_target; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return !a.m_target.owner_before(b.m_target) && !b.m_target.owner_before(a.m_target);
    }

private:
    std::weak_ptr<T> m_target;
    T* m_pointer = nullptr;
};

} // namespace engine
