#pragma once
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/vec3.hpp>

namespace engine {

class SceneObject;

// Tweens of scene objects on the engine's tween manager. Each is tagged with its object (so
// KillTweens(object) stops them) and guarded by it: a destroyed object is never written to.
Tween TweenPosition(SceneObject& object, const glm::vec3& worldEnd, float duration);
Tween TweenLocalPosition(SceneObject& object, const glm::vec3& localEnd, float duration);
Tween TweenScale(SceneObject& object, const glm::vec3& localEnd, float duration);
Tween TweenPunchScale(SceneObject& object, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
// A plain number from start to end, handed to the setter each frame.
Tween TweenNumber(float start, float end, float duration, std::function<void(float)> setter);
void KillTweens(SceneObject& object);

// A frame-task wait for a tween's end (completed or killed); ends at once if it already has.
WaitAwaiter WaitForTween(Tween tween);

} // namespace engine
