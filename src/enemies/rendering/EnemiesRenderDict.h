#pragma once
#include "src/foundation/lifecycle/Singleton.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <vector>

namespace bridgehold {

// The instanced batch of each enemy kind being built during a frame: filled and drawn by
// EnemiesRenderingSystem, empty between frames. The lists keep their capacity, so a steady crowd
// allocates nothing.
class EnemiesRenderDict : public Singleton<EnemiesRenderDict> {
public:
    struct InstancesList {
        std::vector<glm::mat4> Matrix;
        // The sprite-sheet window of each instance, parallel to Matrix.
        std::vector<glm::vec4> Uv;

        bool IsNotEmpty() const { return !Matrix.empty(); }
        void Clear() {
            Matrix.clear();
            Uv.clear();
        }
    };

    // Every kind gets its lists when it is first loaded, through EnemiesRepo::OnNewEnemyMention.
    EnemiesRenderDict();

    // Adds empty lists for a level; a level that has lists keeps them.
    void CreateInstance(int level);
    // EnemyRenderingException for a level without lists.
    InstancesList& operator[](int level);
    std::map<int, InstancesList>& Dict() { return m_dict; }

private:
    std::map<int, InstancesList> m_dict;
    engine::Subscription m_mentionSubscription;
};

} // namespace bridgehold
