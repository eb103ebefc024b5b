/*
 * Draws tesla discharges as trails that jump one chain position per frame. The handler set up in
 * Start finds the tesla's barrel, and SpawnTrail then fills the next slot of a ring and wakes the
 * component. Update steps the running slots and puts the component to sleep when none is left. A
 * trail effect's own transform remembers how far its bolt has come.
 */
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

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include <string>

namespace bridgehold {
namespace {

// World units between the beads of light of a bolt, how far each strays from the straight line,
// and the most beads one jump draws.
constexpr float kBoltSpacing = 0.2f;
constexpr float kBoltJitter = 0.15f;
// Reached at 8 units with the spacing above; a longer jump gets no more beads.
constexpr int kMostBeads = 40;

} // namespace

// Reserving up front lets SpawnTrail copy a chain of up to 16 positions without allocating.
TeslaAttack::TeslaAttack() {
    for (Trail& trail : m_trails) {
        trail.positions.reserve(kChainCapacity);
    }
}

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
    // A missing manager, an unknown key and a tower of another kind all give null here and share
    // one throw.
    const auto* tesla = dynamic_cast<const Tesla*>(towers != nullptr ? towers->GetActiveTower(parentId) : nullptr);
    if (tesla == nullptr) {
        throw TeslaTrailException("No tesla holds tower key " + std::to_string(parentId) + " to start a trail from");
    }
    const TeslaEffects* effects = tesla->Object().GetComponent<TeslaEffects>();
    // Lacking the effects component counts the same as lacking the barrel.
    const engine::SceneObject* barrel = effects != nullptr ? effects->Barrel() : nullptr;
    if (barrel == nullptr) {
        throw TeslaTrailException("The tesla under tower key " + std::to_string(parentId) + " has no barrel");
    }
    SpawnTrail(barrel->GetTransform().Position(), positions);
}

void TeslaAttack::SpawnTrail(const glm::vec3& origin, const std::vector<glm::vec3>& positions) {
    // Comes before the checks, so a discharge asks for its vibration even when no trail can be
    // drawn.
    AimedShotVibration(TowerType::Tesla);
    ObjectPool<engine::ParticleEffect>* trails = m_teslaTrail.Get();
    // An empty chain must stop here, because Step reads a position before it tests for the end.
    if (trails == nullptr || positions.empty()) {
        return;
    }
    // Slots are taken in turn whether or not they are still running: the first eight discharges
    // use 0 to 7, and the ninth overwrites slot 0.
    Trail& trail = m_trails[m_nextTrail];
    m_nextTrail = (m_nextTrail + 1) % m_trails.size();
    // Replaces the slot's previous effect, which no longer moves on if its trail was cut short.
    trail.effect = engine::RefTo(SpawnEffect(*trails, origin));
    trail.positions.assign(positions.begin(), positions.end());
    trail.next = 0;
    trail.running = true;
    // Update may have put the component to sleep, and a sleeping one would never step this trail.
    Wake();
}

void TeslaAttack::Update() {
    bool running = false;
    for (Trail& trail : m_trails) {
        if (trail.running) {
            Step(trail);
            // Read again after Step, which clears the flag on the trail's last position.
            running = running || trail.running;
        }
    }
    if (!running) {
        Sleep();
    }
}

void TeslaAttack::Step(Trail& trail) {
    // A running trail has next below the chain's size, so the index is valid.
    const glm::vec3 to = trail.positions[trail.next];
    if (engine::ParticleEffect* effect = trail.effect.Get()) {
        engine::Transform& transform = effect->GetTransform();
        // The barrel on the first step, and after that the position the previous step moved to.
        const glm::vec3 from = transform.Position();
        // A bead of light every fifth of a unit reads as one bolt at the camera's distance.
        const int beads = std::clamp(static_cast<int>(glm::distance(from, to) / kBoltSpacing), 2, kMostBeads);
        // A jump of 3.1 units gives 15 beads; one of 0.1 is raised to 2, and one of 10 is cut from
        // 50 to 40.
        effect->EmitAlong(from, to, beads, kBoltJitter);
        transform.SetPosition(to);
    }
    // Independent of the trail effect: should that be gone, the sparks still run along the chain.
    if (ObjectPool<engine::ParticleEffect>* sparks = m_teslaExplosion.Get()) {
        SpawnEffect(*sparks, to);
    }
    // Counts up before comparing: a chain of three runs on at 1 and 2 and ends at 3, after its
    // third step.
    trail.running = ++trail.next < trail.positions.size();
}

engine::ParticleEffect& TeslaAttack::SpawnEffect(ObjectPool<engine::ParticleEffect>& pool, const glm::vec3& position) {
    // LastSubObject is read straight after the spawn, since another spawn from this pool would
    // change which effect is the last.
    pool.Spawn(position, glm::quat(1, 0, 0, 0));
    // A reused effect that is still showing must start again from its beginning.
    engine::ParticleEffect& effect = pool.LastSubObject();
    effect.Play();
    return effect;
}

} // namespace bridgehold
