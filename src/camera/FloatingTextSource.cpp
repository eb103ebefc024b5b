/*
 * Spawns a pooled text at the source's position, turned like the main camera, then fills it in;
 * without a camera it gets the identity rotation.
 */
#include "src/camera/FloatingTextSource.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "src/camera/CameraManager.h"
#include "src/camera/FloatingText.h"
#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

namespace bridgehold {

void FloatingTextSource::Generate(const std::string& text) {
    ObjectPool<FloatingText>* pool = m_pool.Get();
    if (pool == nullptr) {
        return;
    }
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    const glm::quat facing = camera != nullptr ? camera->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    pool->Spawn(GetTransform().Position(), facing);
    // Relies on the last object being the one just spawned; Set also restarts its lifetime.
    pool->LastSubObject().Set(text);
}

} // namespace bridgehold
