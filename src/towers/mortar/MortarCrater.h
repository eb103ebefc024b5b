#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Material;
}

namespace bridgehold {

// The scorch mark a shell leaves on the deck: dark at first, it fades away and then gives itself
// back to its pool, so the deck shows only the last few seconds of shelling. Drawn as a quad two
// units across at scale 1, in the object's x-y plane, with the particles of its material.
class MortarCrater : public engine::Component {
public:
    // Seconds a crater shows at its darkest, then the seconds it takes to fade out.
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 2.0f;

    explicit MortarCrater(std::shared_ptr<const engine::Material> material) : m_material(std::move(material)) {}

    // 1 while it shows at its darkest, falling to 0 as it fades.
    float Opacity() const;
    // Shows it at its darkest again: a crater its pool hands out while it still shows starts anew.
    void Restart() { m_age = 0; }

protected:
    void OnEnable() override { Restart(); }
    void Update() override;

private:
    std::shared_ptr<const engine::Material> m_material;
    float m_age = 0;
};

} // namespace bridgehold
