/*
 * Starts tweens on the current engine's tween manager, each made of a getter, a setter, a goal and
 * a duration. Those for scene objects read and write through the object's Transform and pass
 * through Bind on the way out, which ties them to that object.
 */
#include "engine/core/Tweens.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The getters and setters hold a bare reference to the Transform, which dies with its object, so
// every tween that captures one needs this guard.
Tween Bind(Tween tween, SceneObject& object) {
    return tween.SetTarget(&object).SetGuard(object.weak_from_this());
}

} // namespace

// Each write turns the world value into a local one through the parent of that moment, so the goal
// stays put in the world even if the parent moves.
Tween TweenPosition(SceneObject& object, const glm::vec3& worldEnd, float duration) {
    Transform& t = object.GetTransform();
    return Bind(Engine::Current().Tweens().To<glm::vec3>([&t] { return t.Position(); },
                                                         [&t](glm::vec3 v) { t.SetPosition(v); }, worldEnd, duration),
                object);
}

Tween TweenLocalPosition(SceneObject& object, const glm::vec3& localEnd, float duration) {
    Transform& t = object.GetTransform();
    return Bind(Engine::Current().Tweens().To<glm::vec3>([&t] { return t.LocalPosition(); },
                                                         [&t](glm::vec3 v) { t.SetLocalPosition(v); }, localEnd,
                                                         duration),
                object);
}

Tween TweenScale(SceneObject& object, const glm::vec3& localEnd, float duration) {
    Transform& t = object.GetTransform();
    return Bind(Engine::Current().Tweens().To<glm::vec3>([&t] { return t.LocalScale(); },
                                                         [&t](glm::vec3 v) { t.SetLocalScale(v); }, localEnd, duration),
                object);
}

Tween TweenPunchScale(SceneObject& object, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform& t = object.GetTransform();
    return Bind(Engine::Current().Tweens().Punch([&t] { return t.LocalScale(); },
                                                 [&t](glm::vec3 v) { t.SetLocalScale(v); }, punch, duration, vibrato,
                                                 elasticity),
                object);
}

// Does not go through Bind, so KillTweens does not find it by object, and whatever the setter
// captures must outlive the tween unless the caller adds a guard.
Tween TweenNumber(float start, float end, float duration, std::function<void(float)> setter) {
    return Engine::Current().Tweens().To<float>([start] { return start; }, std::move(setter), end, duration);
}

void KillTweens(SceneObject& object) { Engine::Current().Tweens().KillByTarget(&object); }

WaitAwaiter WaitForTween(Tween tween) {
    // The handle is copied into the condition, so the caller's own may go away during the wait.
    const auto ended = [tween] { return !tween.IsActive(); };
    return WaitUntil(ended);
}

} // namespace engine
