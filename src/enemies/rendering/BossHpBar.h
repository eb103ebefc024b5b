#pragma once
#include <glm/vec4.hpp>

#include <memory>

namespace engine {
class Mesh;
}

namespace bridgehold {

// What both boss health-bar renderers draw: one bar quad, and per boss two windows on the bar's
// texture. The fill shows half the texture's width, shifted further the less health is left;
// the fourth component carries the kind's bar offset to the material.
struct BossHpBar {
    glm::vec4 BarUv{0.0f};
    glm::vec4 BackgroundUv{0.0f};

    // The quad of the "HpBarMesh" setting (width in Value, height in SecondaryValue), its bottom
    // edge at the boss's position.
    static std::shared_ptr<const engine::Mesh> CreateMesh();
    // The windows of a boss of `level` with `health` left.
    static BossHpBar Of(int level, int health);
};

} // namespace bridgehold
