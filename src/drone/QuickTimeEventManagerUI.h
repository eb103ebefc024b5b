/*
 * Declares the state behind two reward panels that share one canvas. Each panel has its own view,
 * shown flag and tween, so one can move without disturbing the other's record.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class QuickTimeEventGoldView;
class QuickTimeEventPremiumView;

// The two drone reward screens on their shared canvas: each slides in from its side and out.
class QuickTimeEventManagerUI : public engine::Component {
public:
    static constexpr float OpenSeconds = 0.21f;
    static constexpr float GoldCloseSeconds = 0.21f;
    // The premium panel takes 0.1 s longer to leave than the gold one, so the two closes need
    // separate constants.
    static constexpr float PremiumCloseSeconds = 0.31f;
    static constexpr float HiddenX = 3000;

    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::RectTransform> m_goldPanel;
    engine::Ref<engine::RectTransform> m_premiumPanel;
    engine::Ref<QuickTimeEventGoldView> m_goldView;
    engine::Ref<QuickTimeEventPremiumView> m_premiumView;

    void GoldAdScreenAwake(Gold regular, Gold ad);
    void PremiumScreenAwake(Gold gold, Premium premium);
    // Takes no panel: both screens leave through QuickTimeEventScreenBase::HideQTEScreen, which
    // does not say which one is up.
    void HideScreen();
    // The screen that shows, if any.
    bool IsGoldScreenShown() const { return m_goldShown; }
    bool IsPremiumScreenShown() const { return m_premiumShown; }

private:
    void Open(engine::RectTransform& panel);
    // The tween comes in by reference so that one routine can serve either panel's member.
    void Slide(engine::Ref<engine::RectTransform>& panel, float x, float seconds, engine::Tween& tween);

    bool m_goldShown = false;
    bool m_premiumShown = false;
    engine::Tween m_goldTween;
    engine::Tween m_premiumTween;
};

} // namespace bridgehold
