#pragma once
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "scenes/EffectsBuilder.h"
#include "scenes/EnemiesBuilder.h"
#include "scenes/UiBuild.h"
#include "src/camera/CameraManager.h"
#include "src/combat/CombatWorld.h"
#include "src/frame/FrameOrder.h"
#include "src/effects/EnemyDeadExplosion.h"
#include "src/effects/MoneyParticleController.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "tests/engine/core/EngineFixture.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bridgehold::testing {

// The scene's effects as the gameplay scene builds them, with the death queue they listen to,
// the enemies' looks (an explosion is as wide as its enemy), a main camera and the two counters
// the coins fly to, in the top corners.
class EffectsTest : public engine::testing::EngineTest {
protected:
    EffectsTest() {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        managers.AddComponent<CombatWorld>(BuildFrameOrder);
        m_deathQueue = &managers.AddComponent<EnemiesDeathQueue>();
        scenes::BuildEnemyMaterials(managers);
        engine::SceneObject& view = m_engine.CreateObject("MainCamera");
        view.SetTag("MainCamera");
        view.GetTransform().SetPosition({0, 30, 24});
        view.GetTransform().LookAt({0, 0, -14});
        view.AddComponent<engine::Camera>();
        view.AddComponent<CameraManager>().SetCamera(view);
        engine::SceneObject& canvas = scenes::MakeCanvas("MoneyCanvas", 0);
        engine::SceneObject& panel = scenes::MakeBox("MoneyPanel", canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 120});
        for (const char* name : {"Gold", "Premium"}) {
            const float x = name == std::string("Gold") ? 0.0f : 1.0f;
            engine::SceneObject& slot = scenes::MakeBox(name, panel, {x, 0.5f}, {x, 0.5f}, {0, 0}, {100, 100});
            scenes::MakeBox(std::string(name) + "Icon", slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        }
        m_explosions = &scenes::BuildEffects(&panel);
        Frames(2);
        m_money = MoneyVisualsManager::Instance();
    }

    // The coin effects of pool `index` in flight.
    std::size_t Flying(int index) const {
        const auto* pool = m_money->m_moneyObjectPools[static_cast<std::size_t>(index)].Get();
        return pool->Object().GetComponentsInChildren<MoneyParticleController>().size();
    }
    // Coin effects in flight, by pool.
    std::vector<std::size_t> FlyingByPool() const {
        std::vector<std::size_t> flying;
        for (int index = 0; index < static_cast<int>(m_money->m_moneyObjectPools.size()); ++index) {
            flying.push_back(Flying(index));
        }
        return flying;
    }

    EnemiesDeathQueue* m_deathQueue = nullptr;
    EnemyDeadExplosion* m_explosions = nullptr;
    MoneyVisualsManager* m_money = nullptr;
};

} // namespace bridgehold::testing
