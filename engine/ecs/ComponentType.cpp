#include "engine/ecs/ComponentType.h"

#include <memory>
#include <mutex>

#include "engine/ecs/Errors.h"

namespace engine::ecs {
namespace {

// Types register on first use, which may happen on any thread; entries never move once made.
struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<ComponentInfo>> infos;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

namespace detail {

ComponentId RegisterComponent(ComponentInfo info) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.infos.push_back(std::make_unique<ComponentInfo>(std::move(info)));
    return static_cast<ComponentId>(registry.infos.size() - 1);
}

} // namespace detail

const ComponentInfo& GetComponentInfo(ComponentId id) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (id >= registry.infos.size()) {
        throw WorldError("unknown component id " + std::to_string(id));
    }
    return *registry.infos[id];
}

} // namespace engine::ecs
