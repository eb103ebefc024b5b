#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class HighlightAnimation;
class ParticleEffect;
} // namespace engine

namespace bridgehold {

class Tower;

// Turns a tower into gold: minutes of the current income by the tower's level, paid at once,
// while the tower slides into the shredder and goes. The last attacking tower is never sold.
class Shredder : public engine::Component {
public:
    static constexpr const char* LevelsTable = "Levels";
    static constexpr const char* ShredderCashColumn = "ShredderCash";
    static constexpr int Coins = 5;
    // Logged when the scene has no warning screen to say it.
    static constexpr const char* LastAttackingTowerMessage =
        "Shredder - the last attacking tower on the grid is kept: selling it would leave no defence that fights";

    // Scene set-up.
    float m_shredTime = 1.0f;
    void SetSmokeParticles(engine::Ref<engine::ParticleEffect> smoke) { m_smokeParticles = std::move(smoke); }
    void SetHighlight(engine::Ref<engine::HighlightAnimation> highlight) { m_highlightAnimation = std::move(highlight); }

    engine::HighlightAnimation* Highlight() const { return m_highlightAnimation.Get(); }
    // Read from the "Levels" table when the shredder starts.
    const std::vector<float>& LevelsToGoldPerMinute() const { return m_levelsToGoldPerMinute; }

    // Sells the tower, which must be off the grid; answers false when it refused because no other
    // attacking tower stands on the grid, and the tower went back to the grid instead.
    bool Shred(Tower& tower, bool isFromCrate);

protected:
    void Start() override;

private:
    engine::Task ShredAnimation(engine::Ref<Tower> tower, bool isFromCrate);
    // Coins rise from where the tower was while it goes: its price on the way to the counter.
    engine::Task CoinAnimation(glm::vec3 position);

    engine::Ref<engine::ParticleEffect> m_smokeParticles;
    engine::Ref<engine::HighlightAnimation> m_highlightAnimation;
    std::vector<float> m_levelsToGoldPerMinute;
};

} // namespace bridgehold
