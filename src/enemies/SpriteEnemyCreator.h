#pragma once
#include "src/enemies/EnemyCreator.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace bridgehold {

// An enemy kind drawn as a camera-facing quad with a sprite-sheet material: the upper row of the
// sheet walks, the lower row attacks.
class SpriteEnemyCreator final : public EnemyCreator {
public:
    explicit SpriteEnemyCreator(int level);

    const std::shared_ptr<const engine::Mesh>& Mesh() const { return m_mesh; }
    const std::shared_ptr<engine::Material>& Material() const { return m_material; }
    float WidthOfMesh() const { return m_widthOfMesh; }

    engine::ecs::Entity Create(const glm::vec3& position) override;

    // The quad of a health bar: width × height with its bottom edge at the origin.
    static std::shared_ptr<const engine::Mesh> CreateQuadMesh(float width, float height);

protected:
    void LoadData(int level) override;

private:
    // Enemies of one kind made one after another start two frames apart, so a crowd does not
    // walk in lockstep.
    void ChangeInitFrame();
    // The kind's quad, reaching "bottomOffset" below the enemy's position.
    std::shared_ptr<const engine::Mesh> CreateQuadMesh(const std::string& rowName) const;
    static std::shared_ptr<const engine::Mesh> QuadMesh(float width, float height, float bottom);

    std::shared_ptr<const engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    int m_initFrame = 0;
    float m_runAnimationTimerRatio = 0;
    float m_attackAnimationTimerRatio = 0;
    float m_widthOfMesh = 0;
    float m_heightOfMesh = 0;
    int m_numberOfFrames = 1;
    glm::vec3 m_shiftVector{0.0f};
};

} // namespace bridgehold
