#include "src/camera/CameraSettings.h"

#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "src/camera/CamerExtensions.h"

namespace bridgehold {
namespace {

// The order the rig's cameras draw in, each over the picture of the one before.
constexpr float MainDepth = 2;
constexpr float MiddleDepth = 3;
constexpr float FrontDepth = 4;

} // namespace

void CameraSettings::SetCameras(engine::Camera& main, engine::Camera& middle, engine::Camera& front) {
    m_mainCamera = engine::RefTo(main);
    m_middleCamera = engine::RefTo(middle);
    m_frontCamera = engine::RefTo(front);
}

void CameraSettings::SetMasks(std::uint32_t mergeableObjects, std::uint32_t middle, std::uint32_t front) {
    m_mergeableObjectsMask = mergeableObjects;
    m_middleMask = middle;
    m_frontMask = front;
}

void CameraSettings::Start() {
    engine::Camera* main = m_mainCamera.Get();
    engine::Camera* middle = m_middleCamera.Get();
    engine::Camera* front = m_frontCamera.Get();
    if (main == nullptr || middle == nullptr || front == nullptr) {
        return;
    }
    main->SetClearFlags(engine::CameraClearFlags::SolidColor);
    front->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    middle->SetClearFlags(engine::CameraClearFlags::Nothing);
    main->SetDepth(MainDepth);
    middle->SetDepth(MiddleDepth);
    front->SetDepth(FrontDepth);
    main->SetEnabled(true);
    m_started = true;
    // The engine's switch holds the player's choice of the look.
    m_postProcessIsOn = engine::PostProcessing::Enabled();
    UpdateCameras();
}

void CameraSettings::SetPostProcessIsOn(bool on) {
    m_postProcessIsOn = on;
    UpdateCameras();
}

void CameraSettings::HideNotNecessary() {
    m_notNecessaryHidden = true;
    UpdateCameras();
}

void CameraSettings::ShowNotNecessary() {
    m_notNecessaryHidden = false;
    UpdateCameras();
}

void CameraSettings::UpdateCameras() {
    engine::Camera* main = m_mainCamera.Get();
    engine::Camera* middle = m_middleCamera.Get();
    engine::Camera* front = m_frontCamera.Get();
    if (!m_started || main == nullptr || middle == nullptr || front == nullptr) {
        return;
    }
    engine::PostProcessing::SetEnabled(m_postProcessIsOn);
    middle->SetEnabled(m_postProcessIsOn);
    front->SetEnabled(m_postProcessIsOn);
    main->SetCullingMask(m_postProcessIsOn ? m_mergeableObjectsMask : m_everythingMask);
    middle->SetCullingMask(m_middleMask);
    front->SetCullingMask(m_frontMask);
    // The masks are set afresh above, so the layers are hidden from whatever shows them and come
    // back exactly as the arrangement has them, never inverted.
    if (m_notNecessaryHidden) {
        CamerExtensions::HideNotNecessary(*main);
        CamerExtensions::HideNotNecessary(*middle);
        CamerExtensions::HideNotNecessary(*front);
    }
}

} // namespace bridgehold
