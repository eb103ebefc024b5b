#pragma once
#include "engine/tween/TweenNode.h"

#include <functional>
#include <utility>

namespace engine::detail {

// Tweens whatever a getter and setter pair reach from its start value (read when the tween
// starts) to an end value.
template <class T>
class ValueTween final : public TweenNode {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : TweenNode(Ease::OutQuad), m_getter(std::move(getter)), m_setter(std::move(setter)),
          m_end(end), m_duration(duration) {}

    void Release() override {
        m_getter = nullptr;
        m_setter = nullptr;
        TweenNode::Release();
    }

protected:
    float LoopDuration() const override { return m_duration; }

    void Begin() override {
        // A sequence's later loops replay from the first start value, not from where the
        // previous loop left the target.
        if (m_hasStart) return;
        m_start = m_getter();
        m_hasStart = true;
    }

    void Render(int loop, float loopTime) override {
        const float progress = Progress(loopTime);
        const bool backwards = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
        const float eased = Evaluate(GetEase(), backwards ? 1 - progress : progress);
        T from = m_start;
        T to = m_end;
        if (GetLoopType() == LoopType::Incremental) {
            const T step = (m_end - m_start) * static_cast<float>(loop);
            from += step;
            to += step;
        }
        // Weighted rather than from + (to - from) * eased, so both ends are exact.
        m_setter(from * (1 - eased) + to * eased);
    }

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_end;
    float m_duration;
    T m_start{};
    bool m_hasStart = false;
};

} // namespace engine::detail
