#include "src/presentation/GlobalReferenceManager.h"

#include "engine/core/SceneObject.h"

namespace bridgehold {

void GlobalReferenceManager::SetCrateSpwn(engine::SceneObject& crateSpawnPoint) {
    m_crateSpwn = crateSpawnPoint.GetRef();
}

} // namespace bridgehold
