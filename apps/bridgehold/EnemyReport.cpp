/*
 * Walks the combat world's enemies and builds a JSON entry for each one with health above zero,
 * projecting its sprite's quad through the main camera to get the screen rectangle. The camera is
 * looked up on each call, and without one the report is an empty array, not null.
 */
#include "apps/bridgehold/EnemyReport.h"

#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "src/camera/CameraManager.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/SpriteEnemyCreator.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <limits>

namespace bridgehold {
namespace {

using Json = nlohmann::ordered_json;

// [left, bottom, right, top] of the kind's quad drawn with `matrix`, in screen pixels.
Json ScreenBounds(const engine::Camera& camera, const engine::Mesh& quad, const glm::mat4& matrix) {
    // Each bound starts at the opposite extreme, so the first corner replaces both. Corners at
    // (10, 40) and (30, 20) end as [10, 20, 30, 40].
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const glm::vec3& corner : quad.Positions()) {
        // The 1 makes the matrix's translation apply to the corner.
        const glm::vec2 screen{camera.WorldToScreenPoint(glm::vec3(matrix * glm::vec4(corner, 1)))};
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return Json{low.x, low.y, high.x, high.y};
}

} // namespace

Json DescribeEnemies() {
    Json enemies = Json::array();
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    if (camera == nullptr) {
        return enemies;
    }
    CombatWorld::GetWorld().CreateQuery().All<EnemyEntity, HealthComponent, Position, RenderComponent>().ForEach(
        [&](const EnemyEntity& enemy, const HealthComponent& health, const Position& position,
            const RenderComponent& render) {
            if (health.Value <= 0) {
                return;
            }
            // The screen key is there from the start, so an enemy of no known kind, or not yet
            // drawn, is still listed, with null in that place.
            Json entry{{"level", enemy.Level}, {"x", position.Value.x}, {"z", position.Value.z}, {"screen", nullptr}};
            const SpriteEnemyCreator* kind = EnemiesRepo::Instance().GetSpriteMeshEnemy(enemy.Level);
            // A transform of zeros: the enemy has not been animated yet, so it has not been drawn.
            if (kind != nullptr && render.Matrix[3][3] != 0) {
                entry["screen"] = ScreenBounds(*camera, *kind->Mesh(), render.Matrix);
            }
            enemies.push_back(std::move(entry));
        });
    return enemies;
}

} // namespace bridgehold
