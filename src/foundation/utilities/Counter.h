#pragma once
#include <cstdint>
#include <stdexcept>

namespace bridgehold {

class CounterOverflowException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One count shared by reference between the wave manager and its spawners, so all of them see the
// same number of living enemies. Copying would silently split the count, so it is not allowed.
class Counter {
public:
    Counter() = default;
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    std::int32_t Increese();
    // May go below zero: keeping the count consistent is the callers' business.
    std::int32_t Decreese();
    std::int32_t Value() const { return m_value; }
    void SetZero() { m_value = 0; }

private:
    std::int32_t m_value = 0;
};

} // namespace bridgehold
