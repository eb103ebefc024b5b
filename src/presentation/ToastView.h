#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// A short message that rises from the bottom, fades and goes. A message that comes while one
// shows is dropped.
class ToastView : public engine::Component {
public:
    static constexpr float RiseSeconds = 0.21f;
    static constexpr float FadeSeconds = 2.5f;
    static constexpr float ShownY = 150;
    static constexpr float HiddenY = -200;

    engine::Ref<engine::SceneObject> m_toastCanvas;
    engine::Ref<engine::Text> m_infoText;
    engine::Ref<engine::Image> m_panelImage;

    void ShowPanel(const std::string& info);
    bool IsActive() const { return m_isActive; }
    // The message on screen, while a toast shows.
    std::optional<std::string> ShownText() const;

private:
    void Fade();
    void Leave();

    engine::Tween m_tween;
    bool m_isActive = false;
};

} // namespace bridgehold
