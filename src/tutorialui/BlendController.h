#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace engine {
class BoxCollider;
class Button;
class Canvas;
class CanvasScaler;
class CutOutMask;
class Image;
class RectTransform;
} // namespace engine

namespace bridgehold {

// What the highlight mask shows the player, for the automation state.
struct BlendTarget {
    enum class Kind { Button, WorldObject };
    Kind kind = Kind::Button;
    // The name of the control's or the world object's scene object.
    std::string name;
    // The centre of the cut-out on the screen, in screen pixels.
    glm::vec2 screenPoint{0.0f};
};

// The tutorial's highlight mask: the screen veiled in night blue around a cut-out that frames
// the control or the world object the player must use next. Touches inside the cut-out reach
// what it frames; a touch anywhere else lands on the mask's full-screen button, which deepens
// the veil so the player sees where to look. While the mask shows, every camera movement fits
// the cut-out again, so it stays on a world object while the camera glides; a control is
// followed every frame, since windows and bars slide their controls in after they open.
class BlendController : public engine::Component {
public:
    // The veil's colour (0, 2, 94) on a 0..255 scale; its alpha is 0 until a stray touch.
    static constexpr glm::vec4 kDimColor{0.0f, 2.0f / 255.0f, 94.0f / 255.0f, 0.0f};
    static constexpr float kStrayTouchAlpha = 205.0f / 255.0f;

    // A touch on the mask outside its cut-out.
    engine::Event<> OnBlendClick;

    // Scene set-up: the mask canvas (whose object the mask shows and hides) with its scaler, the
    // veil (an image with a CutOutMask) and its full-screen button, the cut-out's rect, and the
    // shape a cut-out takes when its target brings none.
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Ref<engine::Image> m_dimming;
    engine::Ref<engine::CutOutMask> m_cutOutMask;
    engine::Ref<engine::RectTransform> m_cutOut;
    engine::Ref<engine::Button> m_blendButton;
    std::string m_defaultCutOutSprite;

    // Frames a control: the cut-out takes its screen rectangle and its image's shape.
    void EnableBlendMask(engine::RectTransform& control);
    // Frames a world object by its box collider, as the main camera shows it.
    void EnableBlendMask(engine::BoxCollider& collider);
    // Forgets the target, opens the cut-out past the screen's edges, clears the veil and hides.
    void DisableBlendMask();
    bool isBlendEnabled() const;

    // What the mask frames, while it shows.
    std::optional<BlendTarget> ShownTarget() const;

protected:
    // Listens to its button and takes the canvas's size, once the scene has set it up.
    void Start() override;
    void LateUpdate() override;

private:
    void FitToRect();
    void FitToCollider();
    void FollowCamera();
    void Show();
    void SetDimAlpha(float alpha) const;
    // The canvas's size in screen pixels, taken when the mask starts.
    glm::vec2 CanvasPixels();

    engine::Ref<engine::RectTransform> m_targetRect;
    engine::Ref<engine::BoxCollider> m_targetCollider;
    std::optional<glm::vec2> m_canvasPixels;
    engine::Subscription m_blendClick;
    engine::Subscription m_cameraMovement;
};

} // namespace bridgehold
