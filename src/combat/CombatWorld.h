#pragma once
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <memory>

namespace engine::ecs {
class World;
}

namespace bridgehold {

// Owns the game's single entity world for the life of the gameplay scene: when it wakes it has
// the frame order it was made with build the world's systems, and it runs the world as the
// engine's simulation pass until it is destroyed. The order names systems of libraries above
// this one, so whoever makes the combat world hands it in (BuildFrameOrder, src/frame).
//
// Everything that reaches the world asks here each time rather than keeping a pointer, so a
// world that has gone with its scene can never be reached through a stale handle.
class CombatWorld : public SceneSingleton<CombatWorld> {
public:
    // Creates the systems of the simulation pass, in their order, in a new world.
    using FrameOrderBuilder = void (*)(engine::ecs::World& world);

    explicit CombatWorld(FrameOrderBuilder buildFrameOrder);
    ~CombatWorld() override;

    // The world of this game's combat world, or null when there is none. Inline, as towers and
    // their effects reach the world several times a frame each.
    static engine::ecs::World* FindWorld() {
        const CombatWorld* self = Instance();
        return self != nullptr ? self->m_world.get() : nullptr;
    }
    // The same world; CombatWorldMissingException when there is none.
    static engine::ecs::World& GetWorld() {
        if (engine::ecs::World* world = FindWorld()) {
            return *world;
        }
        ThrowMissing();
    }

protected:
    void OnAwake() override;
    void OnFinalize() override;

private:
    [[noreturn, gnu::cold]] static void ThrowMissing();

    FrameOrderBuilder m_buildFrameOrder;
    std::unique_ptr<engine::ecs::World> m_world;
};

} // namespace bridgehold
