#pragma once
#include "engine/ecs/World.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/MortarBulletComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletManager.h"
#include "src/towers/mortar/MortarBulletParenting.h"
#include "src/towers/mortar/MortarBulletSystem.h"
#include "src/towers/mortar/MortarEffects.h"
#include "src/towers/mortar/MortarShootingSystem.h"
#include "src/foundation/utilities/ScalableObjectPool.h"
#include "tests/src/towers/TowerFixture.h"

#include <glm/vec3.hpp>

#include <optional>

namespace bridgehold::testing {

// The game's combat world with a started tower manager, the damage queue and the shell manager
// with a pool of bare shells for mortar level 0. The mortar systems run in the attack group,
// the shells' parenting first, as in the frame order; the damage system after the group.
class MortarTest : public TowerTest {
protected:
    static constexpr int kMortarId = 20;

    MortarTest() {
        m_engine.Templates().Register({"TestShell", [](engine::SceneObject& root) { root.AddComponent<MortarBullet>(); }});
        engine::SceneObject& managers = m_engine.CreateObject("MortarManagers");
        managers.AddComponent<DamageQueue>();
        auto& pool = managers.AddComponent<ScalableObjectPool>();
        pool.SetObjectTemplate(m_engine.Templates().Get("TestShell"));
        m_bullets = &managers.AddComponent<MortarBulletManager>();
        m_bullets->SetBulletPools({engine::RefTo(pool)});
        m_bullets->Keep(
            m_bullets->OnBulletExplosion.Subscribe([this](glm::vec3 position, float) { m_landings.push_back(position); }));

        engine::ecs::SystemGroup& attacks = World().GetSystem<AttackSystemGroup>();
        Ensure<MortarBulletParenting>(attacks);
        Ensure<MortarShootingSystem>(attacks);
        Ensure<MortarBulletSystem>(attacks);
        Ensure<DamageQueueSystem>(World().Simulation());
    }

    // A started mortar at the origin, firing from where it stands, with these attack values.
    Tower& MortarTower(int damage, float radius, float reload, float timer = 0) {
        Tower& mortar = InitializedTower(kMortarId);
        mortar.Object().AddComponent<MortarEffects>();
        const engine::ecs::Entity child = mortar.GetChildEntity();
        World().Set(child, AttackDamageComponent{damage});
        World().Set(child, AttackRadiusComponent{radius});
        World().Set(child, AttackTimerOriginalComponent{reload});
        World().Set(child, AttackTimerStateComponent{timer});
        return mortar;
    }

    static engine::ecs::Entity Enemy(const glm::vec3& position, int mode = 0, float speed = 0) {
        engine::ecs::World& world = World();
        const engine::ecs::Entity enemy = world.Create();
        world.Add(enemy, EnemyEntity{0});
        world.Add(enemy, HealthComponent{1000});
        world.Add(enemy, Position{position});
        RenderComponent render;
        render.CurrentMode = mode;
        world.Add(enemy, render);
        world.Add(enemy, SpeedComponent{speed});
        return enemy;
    }

    static int Health(engine::ecs::Entity entity) { return World().Get<HealthComponent>(entity).Value; }

    // Runs frames until a shell lands; its landing point, or none within `frames`.
    std::optional<glm::vec3> NextLanding(int frames = 240) {
        m_landings.clear();
        for (int i = 0; i < frames && m_landings.empty(); ++i) {
            Frames(1);
        }
        return m_landings.empty() ? std::nullopt : std::optional<glm::vec3>(m_landings.front());
    }

    MortarBulletManager* m_bullets = nullptr;
    std::vector<glm::vec3> m_landings;

private:
    // The frame order may already hold the system; a second one would run it twice.
    template <class S>
    static void Ensure(engine::ecs::SystemGroup& group) {
        try {
            World().GetSystem<S>();
        } catch (const engine::ecs::WorldError&) {
            group.Add(World().CreateSystem<S>());
        }
    }
};

} // namespace bridgehold::testing
