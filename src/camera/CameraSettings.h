#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Camera;
}

namespace bridgehold {

// Arranges the camera rig's three cameras. With the post-processing look on, the scene is split
// over them: the main camera draws the battlefield, the middle one what it shows after it, and
// the front one, over a cleared depth, what must never be hidden behind anything. With the look
// off, the main camera alone draws everything.
class CameraSettings : public engine::Component {
public:
    // Scene set-up.
    void SetCameras(engine::Camera& main, engine::Camera& middle, engine::Camera& front);
    void SetMasks(std::uint32_t mergeableObjects, std::uint32_t middle, std::uint32_t front);

    bool PostProcessIsOn() const { return m_postProcessIsOn; }
    void SetPostProcessIsOn(bool on);

    // Hide and show the scenery and overlays that stand in the way of the grid-upgrade view. The
    // state is kept, so switching the look meanwhile keeps them hidden, and calling either twice
    // is the same as once.
    void HideNotNecessary();
    void ShowNotNecessary();
    bool NotNecessaryHidden() const { return m_notNecessaryHidden; }

protected:
    void Start() override;

private:
    void UpdateCameras();

    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::Camera> m_middleCamera;
    engine::Ref<engine::Camera> m_frontCamera;
    std::uint32_t m_mergeableObjectsMask = 0;
    std::uint32_t m_middleMask = 0;
    std::uint32_t m_frontMask = 0;
    std::uint32_t m_everythingMask = ~0u;
    bool m_postProcessIsOn = false;
    bool m_notNecessaryHidden = false;
    bool m_started = false;
};

} // namespace bridgehold
