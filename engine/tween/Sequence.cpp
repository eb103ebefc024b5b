/*
 * Forwards the building calls of a sequence handle to its node, which checks the arguments and
 * holds the timeline. A placed tween's node is passed as a shared pointer, so the sequence keeps
 * it alive after the caller's handle is gone.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

// The cast is unchecked, so passing any other kind of node is undefined behaviour.
detail::SequenceNode& AsSequence(detail::TweenNode& node) {
    // Sequence handles are only ever made around sequence nodes.
    return static_cast<detail::SequenceNode&>(node);
}

} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    AsSequence(Node()).Append(tween.Shared());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    AsSequence(Node()).Join(tween.Shared());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    AsSequence(Node()).Insert(time, tween.Shared());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    AsSequence(Node()).AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    AsSequence(Node()).AppendCallback(std::move(callback));
    return *this;
}

} // namespace engine
