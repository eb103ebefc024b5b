#pragma once
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Graphic;
class Image;
class RectTransform;

// Tweens of widgets on the engine's tween manager. Each is tagged with its component and guarded
// by it: once the widget is gone the tween stops without writing to it.
Tween TweenColor(Graphic& graphic, const glm::vec4& end, float duration);
Tween TweenFill(Image& image, float end, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration);
// The y of the 3-D anchored position; x and depth stay where they are.
Tween TweenAnchoredY(RectTransform& rect, float end, float duration);

} // namespace engine
