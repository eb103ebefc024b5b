#pragma once
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A stretch of a sequence's timeline where nothing moves: a pause, or, with no length and a
// completion callback, a callback at a point in time.
class IntervalNode final : public TweenNode {
public:
    explicit IntervalNode(float duration) : TweenNode(Ease::Linear), m_duration(duration) {}

protected:
    float LoopDuration() const override { return m_duration; }
    void Render(int /*loop*/, float /*loopTime*/) override {}

private:
    float m_duration;
};

} // namespace engine::detail
