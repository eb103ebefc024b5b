#pragma once
#include "engine/core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace bridgehold {

// How the coins of one pool look, and where those in flight stand this frame: they are drawn
// together, one instanced draw a frame however many fly.
struct CoinLook {
    std::shared_ptr<const engine::Mesh> mesh;
    std::shared_ptr<const engine::Material> material;
    // Filled by the coins as they move, drawn and emptied by MoneyVisualsManager after them.
    std::vector<glm::mat4> flying;
};

// A coin effect on its way to its counter: it speeds up as it goes and hides itself, back to
// its pool, just before it arrives, in a little under a second.
class MoneyParticleController : public engine::Component {
public:
    bool m_isPremium = false;
    std::shared_ptr<CoinLook> m_look;

    // Starts the flight from where the coin stands now; a coin handed out again mid-flight
    // starts over from its new place.
    void Launch();

    float Progress() const { return m_progress; }

protected:
    void OnEnable() override { Launch(); }
    void Update() override;

private:
    void FaceMainCamera();

    glm::vec3 m_startPosition{0.0f};
    glm::vec3 m_endPosition{0.0f};
    float m_progress = 0;
    float m_progressSqr = 0;
};

} // namespace bridgehold
