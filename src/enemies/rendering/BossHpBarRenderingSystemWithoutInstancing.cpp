/*
 * Handles one boss at a time: it works out the two windows, then sets and draws the background,
 * then sets and draws the fill. OnCreate enables the system only on the one-by-one path and builds
 * the quad only in that case. No per-boss data is kept between frames.
 */
#include "src/enemies/rendering/BossHpBarRenderingSystemWithoutInstancing.h"

#include "engine/ecs/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/rendering/BossHpBar.h"
#include "src/enemies/rendering/RenderPath.h"

namespace bridgehold {

void BossHpBarRenderingSystemWithoutInstancing::OnCreate(engine::ecs::World& world) {
    SetEnabled(CurrentRenderPath() == RenderPath::OneByOne);
    m_bosses = &AddQuery(world.CreateQuery().All<BossEntity, EnemyEntity, RenderComponent, HealthComponent>());
    if (Enabled()) {
        m_barMesh = BossHpBar::CreateMesh();
    }
}

void BossHpBarRenderingSystemWithoutInstancing::OnUpdate(engine::ecs::World&) {
    if (!EnemiesReferenceManager::Initialized() || !engine::Graphics::IsDrawing()) {
        return;  // no bar materials in this scene, or no picture to draw them in
    }
    const EnemiesReferenceManager& references = *EnemiesReferenceManager::Instance();
    // Fetched once ahead of the loop, since the two materials are the same for every boss.
    const std::shared_ptr<const engine::Material> background = references.HpBarBackgroundMaterial();
    const std::shared_ptr<const engine::Material> fill = references.HpBarMaterial();
    m_bosses->ForEach([&](const EnemyEntity& enemy, const RenderComponent& render, const HealthComponent& health) {
        const BossHpBar bar = BossHpBar::Of(enemy.Level, health.Value);
        // Both windows go into the same property, so each must be set just before its own draw;
        // setting both first would give the background the fill's window.
        m_properties.SetVector(m_uvProperty, bar.BackgroundUv);
        engine::Graphics::DrawMesh(m_barMesh, background, render.Matrix, 0, nullptr, &m_properties);
        m_properties.SetVector(m_uvProperty, bar.BarUv);
        engine::Graphics::DrawMesh(m_barMesh, fill, render.Matrix, 0, nullptr, &m_properties);
    });
}

} // namespace bridgehold
