#pragma once

namespace engine {
class Engine;
struct Services;
} // namespace engine

namespace bridgehold {

// The one way game code reaches the outside services: those of the running game, set by the
// front end that owns them (the Runtime). Null when nobody has set any (a test of a manager on
// its own); callers then report nothing.
engine::Services* GameServices();

// Makes `services` those of the game of `engine` for as long as it lives; the ones before come
// back after.
class GameServicesScope {
public:
    GameServicesScope(engine::Engine& engine, engine::Services& services);
    GameServicesScope(const GameServicesScope&) = delete;
    GameServicesScope& operator=(const GameServicesScope&) = delete;
    ~GameServicesScope();

private:
    engine::Engine& m_engine;
    engine::Services* m_previous;
};

} // namespace bridgehold
