#pragma once
#include "engine/animation/AnimationCurve.h"

#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time;
    std::string name;
};

// A named stretch of animation: its length, whether it loops, the named events it raises at set
// times (a merge clip's "DestroyThis", a smoke puff) and the curves it plays. Clips are built
// once and shared, read-only, by every animator that uses them.
class AnimationClip {
public:
    // The length must be positive: a clip of no length would loop without ever moving on.
    AnimationClip(std::string name, float length, bool looping = false);

    // The time must lie within the clip. Events at the same time are raised in the order added.
    AnimationClip& AddEvent(float time, std::string name);
    AnimationClip& AddCurve(AnimationCurve curve);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool IsLooping() const { return m_looping; }
    // In time order.
    const std::vector<AnimationEvent>& Events() const { return m_events; }
    const std::vector<AnimationCurve>& Curves() const { return m_curves; }

private:
    std::string m_name;
    float m_length;
    bool m_looping;
    std::vector<AnimationEvent> m_events;
    std::vector<AnimationCurve> m_curves;
};

} // namespace engine
