#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class OfflineScreenView;

// The offline-income screen as the game sees it: it slides in over the blurred game when the
// player comes back, and out once the income is taken. Other windows keep the blur while it shows.
class OfflineScreenManagerUI : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.21f;
    static constexpr float HiddenX = 3000;
    // A video that has just closed brings the player back without having been away.
    static constexpr int SecondsAfterVideo = 60;

    engine::Ref<engine::SceneObject> m_offlineScreen;
    engine::Ref<engine::RectTransform> m_offlineScreenRect;
    engine::Ref<OfflineScreenView> m_offlineScreenView;

    void OfflineScreenAwake();
    void DestroyOfflineScreen();
    bool IsActive() const { return m_isActive; }
    OfflineScreenView* View() const { return m_offlineScreenView.Get(); }

private:
    void Slide(float x, bool hideAtEnd);

    bool m_isActive = false;
    engine::Tween m_tween;
};

} // namespace bridgehold
