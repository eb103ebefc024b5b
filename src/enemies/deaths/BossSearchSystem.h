#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

namespace bridgehold {

// Made each time a boss is looked for: it remembers the first boss of the world, if there is
// one, and switches itself off. Callers read the answer right after creating it.
class BossSearchSystem final : public engine::ecs::System {
public:
    engine::ecs::Entity FoundBoss() const { return m_foundedBoss; }
    bool IsFound() const { return !m_foundedBoss.IsNull(); }

protected:
    void OnCreate(engine::ecs::World& world) override;

private:
    engine::ecs::Entity m_foundedBoss = engine::ecs::Entity::Null();
};

} // namespace bridgehold
