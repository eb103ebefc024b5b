#include "src/foundation/services/GameServices.h"

#include "engine/core/Engine.h"

namespace bridgehold {
namespace {

// A type of its own, so that no other value kept per engine shares the slot.
struct ServicesOfTheGame {
    engine::Services* services = nullptr;
};

engine::Services*& Slot(engine::Engine& engine) { return engine.Local<ServicesOfTheGame>().services; }

} // namespace

engine::Services* GameServices() { return Slot(engine::Engine::Current()); }

GameServicesScope::GameServicesScope(engine::Engine& engine, engine::Services& services)
    : m_engine(engine), m_previous(Slot(engine)) {
    Slot(engine) = &services;
}

GameServicesScope::~GameServicesScope() { Slot(m_engine) = m_previous; }

} // namespace bridgehold
