#include "src/enemies/rendering/EnemiesRenderingSystemWithoutInstancing.h"

#include "engine/ecs/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/SpriteEnemyCreator.h"
#include "src/enemies/rendering/RenderPath.h"

#include <memory>

namespace bridgehold {

void EnemiesRenderingSystemWithoutInstancing::OnCreate(engine::ecs::World& world) {
    SetEnabled(CurrentRenderPath() == RenderPath::OneByOne);
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, RenderComponent>());
}

void EnemiesRenderingSystemWithoutInstancing::OnUpdate(engine::ecs::World&) {
    if (!engine::Graphics::IsDrawing()) {
        return;  // a headless run: nobody sees the enemies
    }
    EnemiesRepo& repo = EnemiesRepo::Instance();
    // Enemies of a kind mostly sit next to each other, so the kind is looked up once per run.
    const SpriteEnemyCreator* kind = nullptr;
    std::shared_ptr<const engine::Material> material;
    int kindLevel = 0;
    bool known = false;
    m_enemies->ForEach([&](const EnemyEntity& enemy, const RenderComponent& render) {
        if (!known || enemy.Level != kindLevel) {
            kind = repo.GetSpriteMeshEnemy(enemy.Level);
            material = kind != nullptr ? kind->Material() : nullptr;
            kindLevel = enemy.Level;
            known = true;
        }
        // Only sprite kinds have a quad to draw.
        if (kind != nullptr) {
            m_properties.SetVector(m_uvProperty, render.Uv);
            engine::Graphics::DrawMesh(kind->Mesh(), material, render.Matrix, 0, nullptr, &m_properties);
        }
    });
}

} // namespace bridgehold
