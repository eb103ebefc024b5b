#include "src/foundation/services/GameServices.h"

namespace bridgehold {
namespace {

engine::Services* s_services = nullptr;

} // namespace

engine::Services* GameServices() { return s_services; }

GameServicesScope::GameServicesScope(engine::Services& services) : m_previous(s_services) { s_services = &services; }

GameServicesScope::~GameServicesScope() { s_services = m_previous; }

} // namespace bridgehold
