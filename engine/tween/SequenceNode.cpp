/*
 * Lays tweens out on a timeline and plays them from one clock. The building methods check that the
 * sequence may still change, then go through Place, which keeps the slots sorted and the duration
 * current. Begin collects the slot boundaries, and Render uses them to cut a long step into stages
 * for AdvanceSlots. Rewinding resets both the clock and each slot's progress, which must stay in
 * step.
 */
#include "engine/tween/SequenceNode.h"

#include "engine/tween/IntervalNode.h"
#include "engine/tween/TweenError.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void SequenceNode::Append(std::shared_ptr<TweenNode> tween) {
    RequireEditable(tween.get());
    // Recorded before Place extends the duration. Appending tweens of 2 and 3 seconds starts them
    // at 0 and 2, and a following Join also starts at 2.
    m_lastStart = m_duration;
    Place(m_duration, std::move(tween));
}

// Leaves m_lastStart alone, so several joins in a row share one start.
void SequenceNode::Join(std::shared_ptr<TweenNode> tween) {
    RequireEditable(tween.get());
    Place(m_lastStart, std::move(tween));
}

void SequenceNode::Insert(float time, std::shared_ptr<TweenNode> tween) {
    RequireEditable(tween.get());
    if (!std::isfinite(time) || time < 0)
        throw TweenError("a sequence's insert time must be a finite, non-negative number");
    m_lastStart = time;
    Place(time, std::move(tween));
}

void SequenceNode::AppendInterval(float seconds) {
    RequireEditable(nullptr);
    if (!std::isfinite(seconds) || seconds < 0)
        throw TweenError("a sequence's interval must be a finite, non-negative number");
    // m_lastStart is not moved, so a Join after a pause lines up with the tween before it.
    Place(m_duration, std::make_shared<IntervalNode>(seconds));
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    RequireEditable(nullptr);
    if (!callback) throw TweenError("a sequence's callback must not be empty");
    // A node of no length completes as soon as the clock reaches it, and that completion runs the
    // callback.
    auto point = std::make_shared<IntervalNode>(0.0f);
    point->SetOnComplete(std::move(callback));
    Place(m_duration, std::move(point));
}

void SequenceNode::Release() {
    for (Slot& slot : m_slots) slot.tween->Release();
    m_slots.clear();
    TweenNode::Release();
}

void SequenceNode::Begin() {
    m_marks.clear();
    for (const Slot& slot : m_slots) {
        m_marks.push_back(slot.at);
        m_marks.push_back(slot.at + slot.length);
    }
    std::sort(m_marks.begin(), m_marks.end());
    m_marks.erase(std::unique(m_marks.begin(), m_marks.end()), m_marks.end());
}

void SequenceNode::Render(int /*loop*/, float loopTime) {
    // Marks at or before the current position have been played, so the search starts after it.
    // With marks 0, 1 and 3, a step from 0.5 to 2 stops at 1 and then at 2.
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), m_position);
    // A callback run by a stage may kill the sequence, so activity is checked before each one.
    for (; mark != m_marks.end() && *mark < loopTime && IsActive(); ++mark) AdvanceSlots(*mark);
    if (IsActive()) AdvanceSlots(loopTime);
}

void SequenceNode::AdvanceSlots(float loopTime) {
    m_position = loopTime;
    // At the end of a loop every tween is run to its own end: summed float times could otherwise
    // leave the last one a hair short of completing.
    const bool atEnd = loopTime >= m_duration;
    for (Slot& slot : m_slots) {
        if (!IsActive()) return;
        if (atEnd) {
            slot.tween->RunToEnd();
            slot.reached = slot.length;
            continue;
        }
        // Slots are sorted by start, so none of the later ones has begun either.
        if (loopTime < slot.at) return;
        const float position = std::min(loopTime - slot.at, slot.length);
        // Advance takes a step, not a position. For a slot at 2 with length 3, moving the clock
        // from 3 to 4 advances the tween by 2 - 1 = 1.
        slot.tween->Advance(position - slot.reached);
        slot.reached = position;
    }
}

void SequenceNode::OnKilled(bool notify) {
    for (Slot& slot : m_slots) slot.tween->Die(notify);
}

void SequenceNode::Place(float time, std::shared_ptr<TweenNode> tween) {
    // The length is read once, before the pointer is moved into the slot, and stays fixed from
    // then on.
    const float length = tween->SlotDuration();
    tween->MarkNested();
    // Slots stay ordered by start time (ties in the order they were added), the order the
    // sequence plays them in.
    const auto later = std::upper_bound(m_slots.begin(), m_slots.end(), time,
                                        [](float t, const Slot& slot) { return t < slot.at; });
    m_slots.insert(later, Slot{std::move(tween), time, length});
    // A tween of 1 second inserted at 5 on a timeline of 4 seconds stretches it to 6; one that
    // ends earlier changes nothing.
    m_duration = std::max(m_duration, time + length);
}

// Runs first in every building method, so a refused tween leaves the timeline as it was. Callers
// with no tween to place pass null.
void SequenceNode::RequireEditable(const TweenNode* tween) const {
    if (!IsActive() || HasAdvanced() || IsNested())
        throw TweenError("a sequence cannot change once it has played, ended or been nested");
    if (tween == nullptr) return;
    if (tween == this) throw TweenError("a sequence cannot contain itself");
    if (!tween->IsActive() || tween->HasAdvanced() || tween->IsNested())
        throw TweenError("only a fresh tween that has not played can join a sequence");
}

void SequenceNode::RewindAll() {
    m_position = 0;
    for (Slot& slot : m_slots) {
        slot.tween->Rewind();
        slot.reached = 0;
    }
}

} // namespace engine::detail
