/*
 * Creates tweens and steps them from one list kept in creation order. Each factory checks its
 * arguments, builds a node, puts it in the list through Adopt and returns a handle sharing that
 * node. Update, KillAll and KillByTarget walk the list by index under a Pass and leave nested
 * nodes to their sequence. Callbacks may re-enter the manager during these walks, so additions go
 * to the end of the list and removals wait until the last Pass has closed.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenError.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The finite test also turns away NaN, which a plain comparison with zero would let through.
void RequireDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0)
        throw TweenError("a tween's duration must be a finite, non-negative number of seconds");
}

void RequireDelta(float delta) {
    if (!std::isfinite(delta) || delta < 0)
        throw TweenError("a tween update's time step must be finite and non-negative");
}

} // namespace

// Handles may outlive the manager, so each node is marked dead and also made to drop its
// functions; otherwise a surviving handle would keep their captures alive.
TweenManager::~TweenManager() {
    for (const auto& node : m_tweens) {
        node->Die(false);
        node->Release();
    }
}

// type_identity_t keeps the getter and setter out of template deduction, so T comes from `end`
// alone and lambdas convert to std::function.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T end,
                       float duration) {
    if (!getter || !setter) throw TweenError("a tween needs both a getter and a setter");
    RequireDuration(duration);
    auto node = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end,
                                                        duration);
    Adopt(node);
    return Tween(std::move(node));
}

// The template's body lives in this source file, so each type that TweenValue admits needs its own
// instantiation here, or callers fail to link.
template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float,
                                       float);
template Tween TweenManager::To<glm::vec2>(std::function<glm::vec2()>,
                                           std::function<void(glm::vec2)>, glm::vec2, float);
template Tween TweenManager::To<glm::vec3>(std::function<glm::vec3()>,
                                           std::function<void(glm::vec3)>, glm::vec3, float);
template Tween TweenManager::To<glm::vec4>(std::function<glm::vec4()>,
                                           std::function<void(glm::vec4)>, glm::vec4, float);

Tween TweenManager::Punch(std::function<glm::vec3()> getter,
                          std::function<void(glm::vec3)> setter, glm::vec3 punch, float duration,
                          int vibrato, float elasticity) {
    if (!getter || !setter) throw TweenError("a punch needs both a getter and a setter");
    RequireDuration(duration);
    if (vibrato < 1) throw TweenError("a punch needs a vibrato of at least 1");
    // Written as a negated range test so that NaN is refused too.
    if (!(elasticity >= 0 && elasticity <= 1))
        throw TweenError("a punch's elasticity must lie in [0, 1]");
    auto node = std::make_shared<detail::PunchTween>(std::move(getter), std::move(setter), punch,
                                                     duration, vibrato, elasticity);
    Adopt(node);
    return Tween(std::move(node));
}

Sequence TweenManager::NewSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    Adopt(node);
    return Sequence(std::move(node));
}

// Marks a pass over the tween list. Dead tweens are dropped only when the outermost pass ends, so
// that a callback killing tweens never shifts the list under a loop that walks it.
class TweenManager::Pass {
public:
    explicit Pass(TweenManager& manager) : m_manager(manager) { ++m_manager.m_passes; }
    ~Pass() {
        // With KillAll called from a callback during Update, the count goes 1, 2, 1 and nothing is
        // dropped until Update's own pass brings it to 0. Being a destructor, this also runs when
        // a callback throws.
        if (--m_manager.m_passes == 0) m_manager.DropDead();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    TweenManager& m_manager;
};

void TweenManager::Update(float gameDeltaTime, float realDeltaTime) {
    RequireDelta(gameDeltaTime);
    RequireDelta(realDeltaTime);
    if (m_updating) throw TweenError("TweenManager::Update called from inside a tween callback");
    m_updating = true;
    const Pass pass(*this);
    // Tweens created by callbacks land behind `count` and wait for the next update.
    const std::size_t count = m_tweens.size();
    try {
        // Indexing survives a reallocation when a callback adds a tween, and `node` refers to the
        // heap object, not to the list slot.
        for (std::size_t i = 0; i < count; ++i) {
            detail::TweenNode& node = *m_tweens[i];
            // Checked at each step, since an earlier callback in this same walk may have put the
            // tween into a sequence.
            if (!node.IsNested()) node.Advance(node.IsRealTime() ? realDeltaTime : gameDeltaTime);
        }
    } catch (...) {
        // Without this reset, one throwing callback would make each later Update fail as
        // re-entrant.
        m_updating = false;
        throw;
    }
    m_updating = false;
}

// Tweens that OnKill callbacks create during the walk lie beyond `count` and survive it.
void TweenManager::KillAll() {
    const Pass pass(*this);
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_tweens[i]->IsNested()) m_tweens[i]->Kill(false);
    }
}

void TweenManager::KillByTarget(const void* target) {
    const Pass pass(*this);
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *m_tweens[i];
        // Untagged tweens have a null target, so passing null kills those.
        if (!node.IsNested() && node.Target() == target) node.Kill(false);
    }
}

void TweenManager::Adopt(std::shared_ptr<detail::TweenNode> node) {
    m_tweens.push_back(std::move(node));
}

void TweenManager::DropDead() {
    // Dead tweens let go of what their functions captured; tweens taken over by a sequence are
    // the sequence's to keep.
    std::erase_if(m_tweens, [](const std::shared_ptr<detail::TweenNode>& node) {
        // Tested before IsActive so that a finished nested tween leaves the list without Release:
        // its sequence may rewind it and needs its functions again.
        if (node->IsNested()) return true;
        if (node->IsActive()) return false;
        node->Release();
        return true;
    });
}

} // namespace engine
