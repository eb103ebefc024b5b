#include "src/enemies/rendering/EnemiesRenderingSystem.h"

#include "engine/ecs/World.h"
#include "engine/render/Graphics.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/SpriteEnemyCreator.h"
#include "src/enemies/rendering/RenderPath.h"

namespace bridgehold {
namespace {

EnemiesRenderDict::InstancesList& ListsOf(EnemiesRenderDict& dict, int level) {
    // A kind loaded before the dictionary existed was never announced to it.
    dict.CreateInstance(level);
    return dict[level];
}

} // namespace

void EnemiesRenderingSystem::OnCreate(engine::ecs::World& world) {
    SetEnabled(CurrentRenderPath() == RenderPath::Instanced);
    m_enemies = &AddQuery(world.CreateQuery().All<EnemyEntity, RenderComponent>());
    if (Enabled()) {
        // Made now, so that it hears of every kind loaded from here on.
        EnemiesRenderDict::Instance();
    }
}

void EnemiesRenderingSystem::OnUpdate(engine::ecs::World&) {
    if (!engine::Graphics::IsDrawing()) {
        return;  // a headless run: nobody sees the enemies
    }
    EnemiesRenderDict& dict = EnemiesRenderDict::Instance();
    // Enemies of a kind mostly sit next to each other, so the lists are looked up once per run.
    EnemiesRenderDict::InstancesList* lists = nullptr;
    int listsLevel = 0;
    m_enemies->ForEach([&](const EnemyEntity& enemy, const RenderComponent& render) {
        if (lists == nullptr || enemy.Level != listsLevel) {
            lists = &ListsOf(dict, enemy.Level);
            listsLevel = enemy.Level;
        }
        lists->Matrix.push_back(render.Matrix);
        lists->Uv.push_back(render.Uv);
        if (lists->Matrix.size() == static_cast<std::size_t>(MaxSliceSize)) {
            Flush(enemy.Level, *lists);
        }
    });
    for (auto& [level, kindLists] : dict.Dict()) {
        if (kindLists.IsNotEmpty()) {
            Flush(level, kindLists);
        }
    }
}

void EnemiesRenderingSystem::Flush(int level, EnemiesRenderDict::InstancesList& lists) {
    // Only sprite kinds have a quad to draw.
    if (const SpriteEnemyCreator* kind = EnemiesRepo::Instance().GetSpriteMeshEnemy(level)) {
        m_properties.SetVectorArray(m_uvProperty, lists.Uv);
        engine::Graphics::DrawMeshInstanced(kind->Mesh(), kind->Material(), lists.Matrix,
                                            static_cast<int>(lists.Matrix.size()), 0, &m_properties);
    }
    lists.Clear();
}

} // namespace bridgehold
