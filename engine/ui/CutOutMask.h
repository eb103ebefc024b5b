#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class RectTransform;

// Turns the image on its object into a veil with a hole in it: the image's rect is covered in
// the image's colour everywhere but in the hole, whose shape is the opaque part of the hole
// sprite laid over the hole's rect (an empty sprite cuts the whole rect). Touches inside the
// hole go through the veil to what lies under it, so whatever the hole shows stays usable.
class CutOutMask : public Component {
public:
    RectTransform* Hole() const { return m_hole.Get(); }
    void SetHole(Ref<RectTransform> hole);
    const std::string& HoleSprite() const { return m_holeSprite; }
    void SetHoleSprite(std::string sprite) { m_holeSprite = std::move(sprite); }

    // The hole on the screen; nothing while the hole's rect is not on screen.
    std::optional<UiRect> HoleScreenRect() const;
    // Whether a touch at the point goes through the veil.
    bool LetsThrough(const glm::vec2& screenPoint) const;

private:
    Ref<RectTransform> m_hole;
    std::string m_holeSprite;
};

// A veil as the UI would draw it now, for backends that record rather than draw.
struct ShownCutOut {
    UiRect hole;
    std::string holeSprite;
    glm::vec4 color{0.0f};
};

// The veils on screen (shown, and not fully clear), in drawing order.
std::vector<ShownCutOut> ShownCutOuts();

} // namespace engine
