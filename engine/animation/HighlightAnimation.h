#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

// A glow that shows and breathes while it plays: its object appears and its scale swells and
// settles once a period. Hidden while stopped.
class HighlightAnimation : public Component {
public:
    static constexpr float kPeriod = 0.8f;
    // How far the glow swells beyond its resting scale, as a fraction of it.
    static constexpr float kSwell = 0.12f;

    // Scene set-up: the glow object, hidden at once; its scale now is its resting scale.
    void SetGlow(SceneObject& glow);

    // From the start of a breath, whether it played already or not.
    void Restart();
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void Update() override;

private:
    Ref<SceneObject> m_glow;
    glm::vec3 m_restingScale{1.0f};
    float m_time = 0;
    bool m_isPlaying = false;
};

} // namespace engine
