/*
 * Starts tweens that animate one property of a widget: its colour, fill amount or anchored
 * position. Each function hands the current engine's tween manager a getter and a setter for the
 * property, then passes the new tween through Bind. The lambdas hold the widget by bare reference,
 * so the guard Bind sets is what ties their use to the widget's lifetime.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// weak_from_this yields an empty pointer until a shared owner holds the widget, so start no tween
// from a widget's own constructor.
Tween Bind(Tween tween, Component& widget) { return tween.SetTarget(&widget).SetGuard(widget.weak_from_this()); }

} // namespace

Tween TweenColor(Graphic& graphic, const glm::vec4& end, float duration) {
    return Bind(Engine::Current().Tweens().To<glm::vec4>([&graphic] { return graphic.Color(); },
                                                         [&graphic](glm::vec4 c) { graphic.SetColor(c); }, end,
                                                         duration),
                graphic);
}

Tween TweenFill(Image& image, float end, float duration) {
    return Bind(Engine::Current().Tweens().To<float>([&image] { return image.FillAmount(); },
                                                     [&image](float f) { image.SetFillAmount(f); }, end, duration),
                image);
}

Tween TweenAnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration) {
    return Bind(Engine::Current().Tweens().To<glm::vec2>([&rect] { return rect.AnchoredPosition(); },
                                                         [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, end,
                                                         duration),
                rect);
}

Tween TweenAnchoredY(RectTransform& rect, float end, float duration) {
    return Bind(Engine::Current().Tweens().To<float>(
                    [&rect] { return rect.AnchoredPosition3D().y; },
                    [&rect](float y) {
                        // Read afresh on every step, so changes other code makes to x or depth
                        // during the tween survive.
                        glm::vec3 position = rect.AnchoredPosition3D();
                        position.y = y;
                        rect.SetAnchoredPosition3D(position);
                    },
                    end, duration),
                rect);
}

} // namespace engine
