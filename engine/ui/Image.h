#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// The sprite name of an image that shows the frame behind the UI, blurred: the backdrop of
// windows. Backends that draw make the blurred copy in the frames that show such an image.
inline constexpr const char* kBlurredFrameSprite = "#blurred-frame";

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Left or Right for a horizontal fill, Bottom or Top for a vertical one,
// and the side of the circle for a radial one.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite drawn in its rect. A filled image shows only the part given by the fill amount,
// growing from the fill origin (clockwise or not, for a radial fill). An image that is a raycast
// target takes touches, so that what lies under it does not get them.
class Image : public Graphic {
public:
    const std::string& Sprite() const { return m_sprite; }
    void SetSprite(std::string sprite);
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    engine::FillMethod FillMethod() const { return m_fillMethod; }
    void SetFillMethod(engine::FillMethod method) { m_fillMethod = method; }
    engine::FillOrigin FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(engine::FillOrigin origin) { m_fillOrigin = origin; }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

private:
    std::string m_sprite;
    ImageType m_type = ImageType::Simple;
    engine::FillMethod m_fillMethod = engine::FillMethod::Radial360;
    engine::FillOrigin m_fillOrigin = engine::FillOrigin::Bottom;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    bool m_raycastTarget = true;
};

// Whether an image showing the blurred frame is on screen, as the UI would be drawn now.
bool IsBlurredFrameShown();

} // namespace engine
