#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/presentation/IPanelView.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class BounceNotification;
class PrestigeProggresBarView;

// The prestige window: the way to the next prestige on top, the tree below, sliding in over the
// blurred game while the bars make room.
class PrestigePanelView : public engine::Component, public IPanelView {
public:

    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::Button> m_openButton;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<PrestigeProggresBarView> m_progressBar;
    // On the open button: the window has something to offer.
    engine::Ref<BounceNotification> m_notification;

    void PrestigePanelActivator();
    void PrestigePanelDeactivator();

    bool IsOpen() const override { return m_isOpen; }
    void Close() override { PrestigePanelDeactivator(); }

protected:
    void Start() override;

private:
    bool m_isOpen = false;
    engine::Tween m_tween;
    engine::Subscription m_openSubscription;
    engine::Subscription m_closeSubscription;
};

} // namespace bridgehold
