#pragma once
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace bridgehold {

// The enemies' sprite-sheet materials, by the "materialId" of the enemies table, and the two
// materials of the boss health bars. The scene fills the lists when it is built.
class EnemiesReferenceManager : public SceneSingleton<EnemiesReferenceManager> {
public:
    // The per-instance texture window of a sprite sheet: scale x, scale y, offset x, offset y.
    static constexpr const char* UVShaderPropertyName = "_MainTex_UV";

    // EnemyMaterialException for an index outside the list.
    std::shared_ptr<engine::Material> GetMaterial(int lvl) const;
    const std::shared_ptr<engine::Material>& HpBarMaterial() const { return m_hpBarMaterial; }
    const std::shared_ptr<engine::Material>& HpBarBackgroundMaterial() const { return m_hpBarBackgroundMaterial; }

    std::vector<std::shared_ptr<engine::Material>> m_materials;
    std::shared_ptr<engine::Material> m_hpBarMaterial;
    std::shared_ptr<engine::Material> m_hpBarBackgroundMaterial;

protected:
    // A missing sheet is reported once, at start, rather than as invisible enemies later.
    engine::Task OnStart() override;
};

} // namespace bridgehold
