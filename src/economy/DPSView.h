#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

namespace engine {
class Text;
}

namespace bridgehold {

// The damage-per-second label. It flashes red or green when the gold per second went down or up
// since the player last picked a tower up, so a move can be judged at a glance.
class DPSView : public engine::Component {
public:
    static constexpr float FlashSeconds = 0.15f;

    engine::Ref<engine::Text> m_damagePerSecondText;

    void UpdateDPSView();

private:
    void Flash(const glm::vec4& color);

    engine::Tween m_tween;
};

} // namespace bridgehold
