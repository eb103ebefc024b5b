#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace bridgehold {

class Prestige;
struct PrestigeButtonData;

// A prestige node's card: its title, what a purchase adds, the price and how many of its
// purchases are made. The description's last word is the step one purchase adds ("+10%"); the
// card shows the total after the next purchase, or the whole when none is left.
class PrestigeContainerView : public engine::Component {
public:
    static constexpr const char* LockedInfo = "BUY PREVIOUS TO UNLOCK THIS ONE";
    static constexpr const char* MaxLevel = "MAX LVL";

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_description;
    engine::Ref<engine::Text> m_infoText;
    engine::Ref<engine::Text> m_costLabel;
    engine::Ref<engine::Image> m_currencyIcon;
    engine::Ref<engine::Text> m_usesLabel;
    engine::Ref<Prestige> m_node;

    void UpdateContainerDisplay(const PrestigeButtonData& data);
    // The description without its last word, which becomes the step (1 when it is no whole
    // number, reported as "prestige_parse_failed").
    std::string RebuildDesc(const std::string& description);
    void ShowLocked();
    void ShowUnlocked(int counter);
    void ShowUsed();

    int StepValue() const { return m_stepValue; }
    bool IsEffectivnessInPercents() const { return m_isEffectivnessInPercents; }
    const std::string& ActionDesc() const { return m_actionDesc; }

private:
    void ShowDescription(int stepCount);
    void ShowButton(bool shown, bool clickable);

    bool m_isEffectivnessInPercents = false;
    int m_stepValue = 1;
    int m_maxUpgrades = 0;
    std::string m_actionDesc;
};

} // namespace bridgehold
