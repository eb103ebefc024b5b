#include "src/camera/FloatingText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace bridgehold {

void FloatingText::Set(const std::string& text) {
    if (engine::Text* label = m_text.Get()) {
        label->SetText(text);
    }
    m_timeLife = TimeLife;
    m_time = 0;
}

void FloatingText::Update() {
    const float delta = engine::Time::DeltaTime();
    m_time += delta;
    engine::Transform& transform = GetTransform();
    // The text's scale turns its own units into the world's, as for its letters.
    const glm::vec3 step = m_speedVec * m_time * transform.LossyScale().x;
    transform.SetPosition(transform.Position() + transform.Rotation() * step);
    m_timeLife -= delta;
    if (m_timeLife < 0) {
        Object().SetActive(false);  // back to its pool
    }
}

} // namespace bridgehold
