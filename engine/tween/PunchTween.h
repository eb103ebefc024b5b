#pragma once
#include "engine/tween/TweenNode.h"

#include <glm/vec3.hpp>

#include <functional>

namespace engine::detail {

// Swings a vector away from its start value by `punch`, back past it and so on, each swing
// smaller than the last, and ends exactly on the start value.
class PunchTween final : public TweenNode {
public:
    PunchTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
               glm::vec3 punch, float duration, int vibrato, float elasticity);

    void Release() override;

protected:
    float LoopDuration() const override { return m_duration; }
    void Begin() override;
    void Render(int loop, float loopTime) override;

private:
    std::function<glm::vec3()> m_getter;
    std::function<void(glm::vec3)> m_setter;
    glm::vec3 m_punch;
    float m_duration;
    int m_vibrato;
    float m_elasticity;
    glm::vec3 m_start{};
    bool m_hasStart = false;
};

} // namespace engine::detail
