#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace bridgehold {

class Tower;

// The carried tower's figures on three tabs that slide in from the right edge: its tier, its
// health and, for the towers that fight, its damage per second.
class StatisticView : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.1f;
    static constexpr float HiddenX = 280;
    static constexpr std::array<float, 3> ShownX{-280, -200, -110};
    static constexpr std::array<float, 3> ShowDelays{0, 0.05f, 0.1f};

    // Scene set-up: the tabs top to bottom and their texts.
    std::array<engine::Ref<engine::RectTransform>, 3> m_infoPanels;
    engine::Ref<engine::Text> m_tierText;
    engine::Ref<engine::Text> m_firstAttributeText;
    engine::Ref<engine::Text> m_secondAttributeText;

    void ShowStats(const Tower& tower);
    void HideStats();

private:
    void KillTweens();
    void Slide(std::size_t panel, float x, float delay);

    std::vector<engine::Tween> m_tweens;
};

} // namespace bridgehold
