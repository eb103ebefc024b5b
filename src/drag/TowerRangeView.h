#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

class Tower;

// The carried tower's reach drawn on the ground: a ring as wide as its range that turns under
// the tower while it is carried.
class TowerRangeView : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 180;

    // Scene set-up: the ring, a unit of radius at scale 1, lying on the ground and hidden. It
    // keeps its own height and follows the tower across the ground.
    void SetRangeMarker(engine::SceneObject& marker);

    // Nothing shows for a tower that does not reach (a wall).
    void Play(const Tower& tower);
    void Stop();
    bool IsActive() const { return m_isActive; }

protected:
    void Update() override;

private:
    engine::Ref<engine::SceneObject> m_towerRange;
    engine::Ref<const Tower> m_tower;
    bool m_isActive = false;
};

} // namespace bridgehold
