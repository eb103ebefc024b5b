#include "src/effects/MoneyParticleController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "src/effects/MoneyVisualsManager.h"

#include <algorithm>

namespace bridgehold {

void MoneyParticleController::Launch() {
    m_startPosition = GetTransform().Position();
    const MoneyVisualsManager* money = MoneyVisualsManager::Instance();
    m_endPosition = money == nullptr ? m_startPosition
                    : m_isPremium   ? money->PremiumFinalPosition()
                                    : money->MoneyFinalPosition();
    m_progress = 0;
    m_progressSqr = 0;
    FaceMainCamera();
}

void MoneyParticleController::Update() {
    m_progress += engine::Time::DeltaTime();
    m_progressSqr = m_progress * m_progress;
    GetTransform().SetPosition(m_startPosition + (m_endPosition - m_startPosition) * std::min(m_progressSqr, 1.0f));
    if (m_progressSqr >= 0.99f) {
        Object().SetActive(false);
    } else if (engine::Graphics::IsDrawing()) {
        // The coin's turn and matrix only make its picture: an undrawn game skips them.
        FaceMainCamera();
        if (m_look != nullptr) {
            m_look->flying.push_back(GetTransform().LocalToWorld());
        }
    }
}

void MoneyParticleController::FaceMainCamera() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    // The coin's face is its back side: looking away from the camera shows it the right way round.
    const glm::vec3 away = position - camera->GetTransform().Position();
    if (away != glm::vec3(0.0f)) {
        transform.LookAt(position + away);
    }
}

} // namespace bridgehold
