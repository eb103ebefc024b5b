#include "engine/animation/Animator.h"

#include "engine/animation/AnimationError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A frame replays the events of at most this many whole passes of a looping clip. Only an
// absurd speed gets there, and then nobody can see the difference, but the frame still ends.
constexpr double kMaxWholePassesPerFrame = 64;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : m_controller(std::move(controller)) {
    if (!m_controller) {
        throw AnimationError("an animator needs a controller");
    }
    m_state = m_controller->DefaultState();
}

void Animator::SetTrigger(std::string_view trigger) {
    RequireTrigger(trigger);
    m_triggers.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    RequireTrigger(trigger);
    if (const auto found = m_triggers.find(trigger); found != m_triggers.end()) {
        m_triggers.erase(found);
    }
}

void Animator::Play(std::string_view state) { Enter(m_controller->StateIndex(state)); }

const std::string& Animator::CurrentStateName() const { return Current().name; }

float Animator::NormalizedTime() const { return m_time / Current().clip->Length(); }

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        throw AnimationError("an animator's speed must be 0 or more");
    }
    m_speed = speed;
}

void Animator::Awake() { ApplyCurves(); }

void Animator::Update() {
    // Most frames have no trigger set; the transitions are only looked through when one is.
    if (m_triggers.empty() || !FollowTrigger()) {
        Advance(Time::DeltaTime() * m_speed);
    }
}

void Animator::Enter(std::size_t state) {
    m_state = state;
    m_time = 0;
    m_nextEvent = 0;
    ++m_entries;
    ApplyCurves();
}

// The entered state stands still for this frame, so that its events at time 0 are raised in the
// frame after the trigger, as every state's are after it is entered.
bool Animator::FollowTrigger() {
    for (const AnimatorTransition& transition : m_controller->Transitions()) {
        if (transition.from != AnimatorController::kAnyState && transition.from != CurrentStateName()) {
            continue;
        }
        if (const auto set = m_triggers.find(transition.trigger); set != m_triggers.end()) {
            m_triggers.erase(set);
            Enter(m_controller->StateIndex(transition.to));
            return true;
        }
    }
    return false;
}

void Animator::Advance(float delta) {
    const AnimationClip& clip = *Current().clip;
    const float end = m_time + delta;
    if (clip.IsLooping() && clip.Events().empty() && clip.Curves().empty()) {
        // An idle loop with nothing to raise or move only keeps its time, as AdvanceTo would.
        m_time = end < clip.Length() ? end : std::fmod(end, clip.Length());
        return;
    }
    AdvanceTo(clip, end);
}

void Animator::AdvanceTo(const AnimationClip& clip, float end) {
    const float length = clip.Length();
    if (end < length) {
        if (RaiseEventsUpTo(end)) {
            m_time = end;
            ApplyCurves();
        }
        return;
    }
    if (!RaiseEventsUpTo(length)) {
        return;
    }
    if (!clip.IsLooping()) {
        m_time = length;
        ApplyCurves();
        if (!Current().next.empty()) {
            Enter(m_controller->StateIndex(Current().next));
        }
        return;
    }
    const double wholePasses = std::min(std::floor(static_cast<double>(end) / length) - 1, kMaxWholePassesPerFrame);
    for (double pass = 0; pass < wholePasses; ++pass) {
        m_nextEvent = 0;
        if (!RaiseEventsUpTo(length)) {
            return;
        }
    }
    m_nextEvent = 0;
    const float wrapped = std::fmod(end, length);
    if (RaiseEventsUpTo(wrapped)) {
        m_time = wrapped;
        ApplyCurves();
    }
}

bool Animator::RaiseEventsUpTo(float time) {
    const std::uint64_t entries = m_entries;
    const auto& events = Current().clip->Events();
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= time) {
        // Copied: a handler that plays another state must not pull the name away mid-call.
        const std::string name = events[m_nextEvent].name;
        ++m_nextEvent;
        m_onClipEvent.Invoke(name);
        if (m_entries != entries) {
            return false;
        }
    }
    return true;
}

void Animator::ApplyCurves() {
    const auto& curves = Current().clip->Curves();
    if (curves.empty()) {
        return;
    }
    Transform& transform = GetTransform();
    glm::vec3 position = transform.LocalPosition();
    glm::vec3 scale = transform.LocalScale();
    for (const AnimationCurve& curve : curves) {
        const float value = curve.Evaluate(m_time);
        switch (curve.Property()) {
        case AnimatedProperty::LocalPositionX: position.x = value; break;
        case AnimatedProperty::LocalPositionY: position.y = value; break;
        case AnimatedProperty::LocalPositionZ: position.z = value; break;
        case AnimatedProperty::LocalScale: scale = glm::vec3(value); break;
        }
    }
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);
}

void Animator::RequireTrigger(std::string_view trigger) const {
    if (!m_controller->HasTrigger(trigger)) {
        throw AnimationError("the animator has no trigger '" + std::string(trigger) + "'");
    }
}

} // namespace engine
