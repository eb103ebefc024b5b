/*
 * Gathers a matrix and two texture windows per boss into parallel lists, then sends the whole set
 * out once per material. OnCreate settles whether the system runs and builds the quad only if it
 * does. The lists are filled and emptied within one OnUpdate, and Draw takes the matrices straight
 * from them, so both draws must come before the clearing.
 */
#include "src/enemies/rendering/BossHpBarRenderingSystem.h"

#include "engine/ecs/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/rendering/BossHpBar.h"
#include "src/enemies/rendering/RenderPath.h"

#include <algorithm>

namespace bridgehold {

void BossHpBarRenderingSystem::OnCreate(engine::ecs::World& world) {
    SetEnabled(CurrentRenderPath() == RenderPath::Instanced);
    m_bosses = &AddQuery(world.CreateQuery().All<BossEntity, EnemyEntity, RenderComponent, HealthComponent>());
    if (Enabled()) {
        m_barMesh = BossHpBar::CreateMesh();
    }
}

void BossHpBarRenderingSystem::OnUpdate(engine::ecs::World&) {
    if (!EnemiesReferenceManager::Initialized() || !engine::Graphics::IsDrawing()) {
        return;  // no bar materials in this scene, or no picture to draw them in
    }
    m_bosses->ForEach([&](const EnemyEntity& enemy, const RenderComponent& render, const HealthComponent& health) {
        const BossHpBar bar = BossHpBar::Of(enemy.Level, health.Value);
        m_instances.Matrix.push_back(render.Matrix);
        m_instances.BarUv.push_back(bar.BarUv);
        m_instances.BackgroundUv.push_back(bar.BackgroundUv);
    });
    const EnemiesReferenceManager& references = *EnemiesReferenceManager::Instance();
    // Both calls use the same matrices, so entry i of either window list must belong to the boss
    // of matrix i.
    Draw(references.HpBarBackgroundMaterial(), m_instances.BackgroundUv);
    Draw(references.HpBarMaterial(), m_instances.BarUv);
    m_instances.Matrix.clear();
    m_instances.BarUv.clear();
    m_instances.BackgroundUv.clear();
}

void BossHpBarRenderingSystem::Draw(const std::shared_ptr<engine::Material>& material, std::span<const glm::vec4> uvs) {
    // Never more bosses than one draw carries in play, but a crowd of them must not fail the draw.
    constexpr std::size_t slice = engine::Graphics::kMaxInstancesPerDraw;
    const std::span<const glm::mat4> matrices(m_instances.Matrix);
    // With 1023 instances to a draw, 1500 bars go out as 1023 and then 477; without bosses the
    // body is skipped and nothing is drawn.
    for (std::size_t first = 0; first < matrices.size(); first += slice) {
        const std::size_t count = std::min(slice, matrices.size() - first);
        // Cut at the same first and count as the matrices below, which keeps each bar's window
        // with its own transform.
        m_properties.SetVectorArray(m_uvProperty, uvs.subspan(first, count));
        engine::Graphics::DrawMeshInstanced(m_barMesh, material, matrices.subspan(first, count), static_cast<int>(count), 0,
                                            &m_properties);
    }
}

} // namespace bridgehold
