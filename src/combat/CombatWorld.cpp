/*
 * Builds the entity world on waking and lends it to the engine's simulation pass until OnFinalize
 * takes it back.
 */
#include "src/combat/CombatWorld.h"

#include "engine/core/Engine.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatExceptions.h"

namespace bridgehold {

CombatWorld::CombatWorld(FrameOrderBuilder buildFrameOrder) : m_buildFrameOrder(buildFrameOrder) {}

CombatWorld::~CombatWorld() = default;

void CombatWorld::ThrowMissing() {
    throw CombatWorldMissingException("There is no combat world: no gameplay scene is open");
}

void CombatWorld::OnAwake() {
    m_world = std::make_unique<engine::ecs::World>();
    m_buildFrameOrder(*m_world);
    engine::Engine::Current().SetSimulationPass([world = m_world.get()] { world->Update(); });
}

// The pass holds a bare pointer to the world, so it is removed while m_world still exists.
void CombatWorld::OnFinalize() { engine::Engine::Current().SetSimulationPass(nullptr); }

} // namespace bridgehold
