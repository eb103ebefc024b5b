/*
 * Implements the tween handle as a thin layer over a shared node. The setters forward to the node
 * and return the handle so that calls can be chained. Kill and the queries also accept an empty
 * handle, which does nothing and reads as inactive, incomplete and at zero seconds.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenError.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// The reference is to the handle's own pointer, so copy it to keep the node beyond the handle's
// life.
const std::shared_ptr<detail::TweenNode>& Tween::Shared() const {
    if (!m_node) throw TweenError("this tween handle is empty");
    return m_node;
}

Tween& Tween::SetDelay(float seconds) {
    Node().SetDelay(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    Node().SetEase(ease);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    Node().SetLoops(count, type);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    Node().SetRealTime(realTime);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    Node().SetTarget(target);
    return *this;
}

Tween& Tween::SetGuard(std::weak_ptr<const void> guard) {
    Node().SetGuard(std::move(guard));
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    Node().SetOnStart(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    Node().SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    Node().SetOnKill(std::move(callback));
    return *this;
}

// The handle keeps its node after a kill, so the queries below still ask that node.
void Tween::Kill(bool complete) {
    if (m_node) m_node->Kill(complete);
}

bool Tween::IsActive() const {
    return m_node && m_node->IsActive();
}

bool Tween::IsComplete() const {
    return m_node && m_node->IsComplete();
}

float Tween::Elapsed() const {
    return m_node ? m_node->Elapsed() : 0.0f;
}

} // namespace engine
