#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/currency/Currency.h"
#include "src/presentation/ToggleModeButtonView.h"

#include <array>
#include <climits>
#include <vector>

namespace engine {
class SceneObject;
class Toggle;
} // namespace engine

namespace bridgehold {

class BounceNotification;

// The grid-upgrade mode: the camera looks down on the grid, every cell shows its label, the
// trees and wrenches are hidden, towers cannot be picked up, and a selector chooses how many
// levels a tap buys: 1, 10, 100 or as many as the gold affords.
class GridUpgradeModeView : public ToggleModeButtonView {
public:
    static constexpr const char* UpgradeText = "UPGRADE";
    static constexpr std::array<int, 4> Multipliers{1, 10, 100, INT_MAX};
    static constexpr float SelectorShownY = 100;
    static constexpr float SelectorHiddenY = -100;
    static constexpr float SelectorSeconds = 0.31f;

    int MultiplyValue = 1;
    engine::Ref<engine::RectTransform> m_togglePanel;
    engine::Ref<engine::SceneObject> m_blendOverlay;
    engine::Ref<BounceNotification> m_notification;
    // In the order of Multipliers.
    std::vector<engine::Ref<engine::Toggle>> m_toggles;

    // The scene's mode, from the registry; null without one.
    static GridUpgradeModeView* Current();
    // The selector's value, 1 without a mode in the scene.
    static int CurrentMultiplier();

    BounceNotification* Notification() const { return m_notification.Get(); }

protected:
    void Start() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    engine::Task BindWhenReady();
    void OnToggleChanged(int toggle);
    void FollowGold(bool follow);

    engine::Tween m_selectorSlide;
    engine::Subscription m_goldSubscription;
};

} // namespace bridgehold
