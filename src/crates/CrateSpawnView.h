#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <glm/vec4.hpp>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bridgehold {

// The round countdown of the crates: white and filling up with the seconds to the next drop,
// red and draining while a crate's tower waits to be taken. A change of mode glides over half a
// second, during which the countdown is not redrawn.
class CrateSpawnView : public engine::Component {
public:
    static constexpr float ModeChangeSeconds = 0.5f;

    engine::Ref<engine::Image> m_fill;
    engine::Ref<engine::Text> m_label;

    void SetCurrentChestProgres(float currentTime, float maxTime, bool isReversed);
    void Clear();
    bool IsReversed() const { return m_isReversed; }
    float Fill() const;

private:
    void ChangeMode(const glm::vec4& color, float fill, bool reversed);

    bool m_isReversed = false;
    bool m_isAnimating = false;
    engine::Tween m_colorTween;
    engine::Tween m_fillTween;
};

} // namespace bridgehold
