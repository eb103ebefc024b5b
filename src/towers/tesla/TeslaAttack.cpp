#include "src/towers/tesla/TeslaAttack.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/towers/Tesla.h"
#include "src/towers/TowerManager.h"
#include "src/towers/tesla/TeslaEffects.h"
#include "src/vibration/VibrationManager.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace bridgehold {

void TeslaAttack::SetPools(engine::Ref<ObjectPool<engine::ParticleEffect>> teslaExplosion,
                           engine::Ref<ObjectPool<engine::ParticleEffect>> teslaTrail) {
    m_teslaExplosion = std::move(teslaExplosion);
    m_teslaTrail = std::move(teslaTrail);
}

void TeslaAttack::Start() {
    m_subscription = CombatWorld::GetWorld().GetSystem<TeslaShootingSystem>().OnTeslaAttack.Subscribe(
        [this](int parentId, const std::vector<glm::vec3>& positions) {
            // Raised from inside the simulation pass: a bad key costs this trail, not the frame.
            try {
                SpawnTrail(parentId, positions);
            } catch (const TeslaTrailException& failure) {
                engine::Log::Error(failure.what());
            }
        });
}

void TeslaAttack::SpawnTrail(int parentId, const std::vector<glm::vec3>& positions) {
    const TowerManager* towers = TowerManager::Instance();
    const auto* tesla = dynamic_cast<const Tesla*>(towers != nullptr ? towers->GetActiveTower(parentId) : nullptr);
    if (tesla == nullptr) {
        throw TeslaTrailException("No tesla holds tower key " + std::to_string(parentId) + " to start a trail from");
    }
    const TeslaEffects* effects = tesla->Object().GetComponent<TeslaEffects>();
    const engine::SceneObject* barrel = effects != nullptr ? effects->Barrel() : nullptr;
    if (barrel == nullptr) {
        throw TeslaTrailException("The tesla under tower key " + std::to_string(parentId) + " has no barrel");
    }
    SpawnTrail(barrel->GetTransform().Position(), positions);
}

void TeslaAttack::SpawnTrail(const glm::vec3& origin, const std::vector<glm::vec3>& positions) {
    AimedShotVibration(TowerType::Tesla);
    ObjectPool<engine::ParticleEffect>* trails = m_teslaTrail.Get();
    if (trails == nullptr) {
        return;
    }
    engine::SceneObject& trail = SpawnEffect(*trails, origin);
    StartTask(RunTrail(trail.GetRef(), positions));
}

engine::Task TeslaAttack::RunTrail(engine::Ref<engine::SceneObject> trail, std::vector<glm::vec3> positions) {
    co_await engine::NextFrame();
    for (const glm::vec3& position : positions) {
        if (engine::SceneObject* trailObject = trail.Get()) {
            trailObject->GetTransform().SetPosition(position);
        }
        if (ObjectPool<engine::ParticleEffect>* sparks = m_teslaExplosion.Get()) {
            SpawnEffect(*sparks, position);
        }
        co_await engine::NextFrame();
    }
}

engine::SceneObject& TeslaAttack::SpawnEffect(ObjectPool<engine::ParticleEffect>& pool, const glm::vec3& position) {
    engine::SceneObject& object = pool.Spawn(position, glm::quat(1, 0, 0, 0));
    // A reused effect that is still showing must start again from its beginning.
    pool.LastSubObject().Play();
    return object;
}

} // namespace bridgehold
