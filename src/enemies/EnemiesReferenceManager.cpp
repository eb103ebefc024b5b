/*
 * Hands out materials by index and checks the list once at start against the count in the settings
 * table. A short list or an empty slot is only logged, and the scene goes on. GetMaterial throws
 * for an index out of range, but an empty slot within the list comes back as a null pointer.
 */
#include "src/enemies/EnemiesReferenceManager.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "src/enemies/EnemiesExceptions.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/foundation/content/ContentImportManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {

std::shared_ptr<engine::Material> EnemiesReferenceManager::GetMaterial(int lvl) const {
    if (lvl < 0 || lvl >= static_cast<int>(m_materials.size())) {
        throw EnemyMaterialException("EnemiesReferenceManager has no material " + std::to_string(lvl) + " (it has " +
                                     std::to_string(m_materials.size()) + ")");
    }
    return m_materials[static_cast<std::size_t>(lvl)];
}

engine::Task EnemiesReferenceManager::OnStart() {
    // A negative setting counts as 0; converted directly to an unsigned size it would become huge
    // and make every list look too short.
    const auto expected = static_cast<std::size_t>(
        std::max(0, ContentImportManager::Instance().GetDataInt("Settings", "NumberOfMaterials", "Value")));
    const bool anyEmpty = std::any_of(m_materials.begin(), m_materials.end(),
                                      [](const std::shared_ptr<engine::Material>& material) { return !material; });
    if (m_materials.size() < expected || anyEmpty) {
        engine::Log::Error("Not linked materials in EnemiesReferenceManager (" + std::to_string(m_materials.size()) +
                           "/" + std::to_string(EnemiesRepo::Instance().TotalNumberOfEnemiesKinds()) + ")");
    }
    co_return;
}

} // namespace bridgehold
