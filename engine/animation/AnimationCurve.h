#pragma once
#include <vector>

namespace engine {

// The transform values a clip may drive. Only local values: an animated tower still moves with
// the cell or the finger that carries it.
enum class AnimatedProperty { LocalPositionX, LocalPositionY, LocalPositionZ, LocalScale };

struct Keyframe {
    float time;
    float value;
};

// Keyframes of one property, read with straight lines between keys and held flat before the
// first key and after the last. Generated art has no hand-tuned tangents to honour.
class AnimationCurve {
public:
    // Keys must be non-empty and in strictly increasing time.
    AnimationCurve(AnimatedProperty property, std::vector<Keyframe> keys);

    AnimatedProperty Property() const { return m_property; }
    float Evaluate(float time) const;

private:
    AnimatedProperty m_property;
    std::vector<Keyframe> m_keys;
};

} // namespace engine
