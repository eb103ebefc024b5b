#pragma once
#include "engine/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace engine::detail {

// A timeline of tweens. The sequence alone drives the tweens placed on it: each is advanced to
// where the sequence's clock stands relative to the tween's place, in the order of their places.
// A long step is played in stages, stopping at every start and end of a tween it passes, so that
// tweens complete in the order of their end times and a tween starting where another ends reads
// the value that one left.
class SequenceNode final : public TweenNode {
public:
    SequenceNode() : TweenNode(Ease::Linear) {}

    void Append(std::shared_ptr<TweenNode> tween);
    void Join(std::shared_ptr<TweenNode> tween);
    void Insert(float time, std::shared_ptr<TweenNode> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);

    void Release() override;

protected:
    float LoopDuration() const override { return m_duration; }
    void Render(int loop, float loopTime) override;
    void OnNextLoop() override { RewindAll(); }
    void Begin() override;
    void OnRewind() override { RewindAll(); }
    void OnKilled(bool notify) override;
    bool AcceptsEase() const override { return false; }
    bool AcceptsLoopType(LoopType type) const override { return type == LoopType::Restart; }

private:
    struct Slot {
        std::shared_ptr<TweenNode> tween;
        float at;
        float length;
        // How far into its slot the tween has been advanced in the current loop.
        float reached = 0;
    };

    void Place(float time, std::shared_ptr<TweenNode> tween);
    void AdvanceSlots(float loopTime);
    void RequireEditable(const TweenNode* tween) const;
    void RewindAll();

    std::vector<Slot> m_slots;
    // Every start and end time on the timeline, sorted and without repeats.
    std::vector<float> m_marks;
    // Where the current loop stands.
    float m_position = 0;
    float m_duration = 0;
    float m_lastStart = 0;
};

} // namespace engine::detail
