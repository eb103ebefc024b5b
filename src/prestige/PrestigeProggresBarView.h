#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/prestige/PrestigeLevel.h"

#include <optional>

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

class BounceNotification;

// The way to the next prestige: a bar filled up to the wave reached, marked at the wave where
// prestige opens and at the wave where its reward is full; past the first mark it offers the
// reward, and a confirmation before the run is reset.
class PrestigeProggresBarView : public engine::Component {
public:
    static constexpr const char* TokensSuffix = " tokens!";

    engine::Ref<engine::RectTransform> m_barBackground;
    engine::Ref<engine::RectTransform> m_fill;
    engine::Ref<engine::RectTransform> m_firstBorderFrame;
    engine::Ref<engine::RectTransform> m_finalBorderFrame;
    engine::Ref<engine::Text> m_firstBorderText;
    engine::Ref<engine::Text> m_finalBorderText;
    engine::Ref<engine::Text> m_rewardText;
    engine::Ref<engine::Text> m_confirmationText;
    engine::Ref<engine::SceneObject> m_rewardObject;
    engine::Ref<engine::Button> m_prestigeButton;
    engine::Ref<engine::SceneObject> m_confirmationPanel;
    engine::Ref<engine::Button> m_confirmButton;
    engine::Ref<engine::Button> m_exitButton;
    engine::Ref<BounceNotification> m_notification;
    // The prestige panel button's marker, stopped when the player goes for the reset.
    engine::Ref<BounceNotification> m_panelNotification;

    // std::invalid_argument "First border cannot be higher than second border:<first>/<final>"
    // when the level's first threshold is not below its final one.
    void SetPrestigeValues(const PrestigeLevel& level);
    void ProgresBarUpdate();
    bool IsConfirmationShown() const;

protected:
    void Start() override;

private:
    void RefreshRewardTexts() const;
    void ShowConfirmation(bool shown) const;

    std::optional<PrestigeLevel> m_level;
    engine::Subscription m_resetSubscription;
    engine::Subscription m_prestigeSubscription;
    engine::Subscription m_confirmSubscription;
    engine::Subscription m_exitSubscription;
};

} // namespace bridgehold
