#pragma once
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// The kinds of value a tween can move: numbers, points and colours.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
                     std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

// Owns the live tweens and advances them once a frame, each on its own clock (game or real
// time). Tweens are advanced, and so complete and call back, in the order they were created.
// Callbacks may create and kill tweens; a tween created during Update first moves on the next.
class TweenManager {
public:
    TweenManager() = default;
    // Kills what is still running without calling anything: the targets may already be gone.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens the value reached through getter and setter to `end` in `duration` seconds,
    // easing OutQuad unless told otherwise. A zero duration ends on the first update.
    template <TweenValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

    // Punches the vector by `punch` and lets it swing back `vibrato` times, ending exactly on
    // the start value. elasticity (0..1) is how far the swings go back past the start.
    Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

    Sequence NewSequence();

    void Update(float gameDeltaTime, float realDeltaTime);
    // Kills every tween (OnKill callbacks run in creation order).
    void KillAll();
    // Kills the tweens tagged with this target. Tweens inside a sequence are not matched: tag
    // the sequence.
    void KillByTarget(const void* target);

private:
    class Pass;

    void Adopt(std::shared_ptr<detail::TweenNode> node);
    void DropDead();

    std::vector<std::shared_ptr<detail::TweenNode>> m_tweens;
    int m_passes = 0;
    bool m_updating = false;
};

} // namespace engine
