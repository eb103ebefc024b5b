/*
 * Checks single tweens made with To, or with the Move helper, from set-up through Update to
 * completion or kill. A Probe supplies the getter and setter and counts writes, while a Journal
 * collects callback notes in order. A tween reads its start value when it begins and not when it
 * is made, and its timing can be set up to its first played step. Handles that are empty or whose
 * tween is gone are covered as well.
 */
#include "Probe.h"

#include "engine/tween/TweenError.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using testing::Journal;
using testing::Move;
using testing::Probe;

TEST(ValueTween, MovesFromStartToEndOverItsDuration) {
    TweenManager tweens;
    // From 2 to 6 in 2 s is 2 units a second: 3 after 0.5 s and 5 after 1.5 s.
    Probe probe{2};
    const Tween tween = Move(tweens, probe, 6, 2);
    tweens.Update(0.5f, 0);
    EXPECT_FLOAT_EQ(probe.value, 3);
    tweens.Update(1.0f, 0);
    EXPECT_FLOAT_EQ(probe.value, 5);
    EXPECT_TRUE(tween.IsActive());
    // This step runs to 2.5 s, half a second too far. The value and the elapsed time both stop at
    // the end instead of following the overshoot.
    tweens.Update(1.0f, 0);
    EXPECT_EQ(probe.value, 6);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 2);
}

TEST(ValueTween, EasesOutQuadUnlessTold) {
    TweenManager tweens;
    Probe probe;
    // No ease is set here. Half way, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween
    // would give 0.5.
    tweens.To<float>(probe.Getter(), probe.Setter(), 1, 1);
    tweens.Update(0.5f, 0);
    EXPECT_FLOAT_EQ(probe.value, 0.75f);
}

TEST(ValueTween, ReadsItsStartValueWhenTheDelayIsOver) {
    TweenManager tweens;
    Probe probe;
    Journal journal;
    const Tween tween = Move(tweens, probe, 10, 1).SetDelay(1).OnStart(journal.Note("start"));
    tweens.Update(0.75f, 0);
    EXPECT_EQ(probe.writes, 0);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(tween.Elapsed(), 0);
    // Something else moves the value during the delay; the tween starts from there, and the part
    // of the step beyond the delay is not lost.
    probe.value = 6;
    // 1.5 s in all, so 0.5 s falls after the delay: half way from 6 to 10 is 8. Elapsed leaves the
    // delay out and reports 0.5.
    tweens.Update(0.75f, 0);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(probe.value, 8);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST(ValueTween, VectorsAndColoursLandExactlyOnTheirEndValues) {
    TweenManager tweens;
    glm::vec2 point{1, 2};
    glm::vec3 position{0, 0, 0};
    glm::vec4 colour{0, 0, 0, 1};
    const glm::vec2 pointEnd{-3.3f, 0.7f};
    const glm::vec3 positionEnd{0.1f, 0.2f, 0.3f};
    const glm::vec4 colourEnd{1, 1, 1, 0};
    // Elastic and back eases leave the range between start and end on their way, so landing
    // exactly on the end is worth checking with them. The last tween sets no ease.
    tweens.To<glm::vec2>([&] { return point; }, [&](glm::vec2 v) { point = v; }, pointEnd, 0.3f)
        .SetEase(Ease::InOutElastic);
    tweens.To<glm::vec3>([&] { return position; }, [&](glm::vec3 v) { position = v; },
                         positionEnd, 0.3f)
        .SetEase(Ease::OutBack);
    tweens.To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, colourEnd, 0.3f);
    tweens.Update(0.1f, 0);
    // Alpha runs from 1 down to 0. A third of the way OutQuad gives 1 - (2/3)^2 = 5/9, which
    // leaves 4/9.
    EXPECT_FLOAT_EQ(colour.a, 1 - Evaluate(Ease::OutQuad, 1.0f / 3));
    // Four steps make 0.4 s against a duration of 0.3 s, so the exact comparisons below do not
    // hang on how 0.1 adds up.
    for (int i = 0; i < 3; ++i) tweens.Update(0.1f, 0);
    EXPECT_EQ(point, pointEnd);
    EXPECT_EQ(position, positionEnd);
    EXPECT_EQ(colour, colourEnd);
}

TEST(ValueTween, ZeroDurationCompletesOnTheFirstUpdateEvenWhenPaused) {
    TweenManager tweens;
    Probe probe;
    Journal journal;
    const Tween tween = Move(tweens, probe, 4, 0).OnComplete(journal.Note("done"));
    // A step of no time at all, as in a paused game, must still finish a tween that has no
    // duration.
    tweens.Update(0, 0);
    EXPECT_EQ(probe.value, 4);
    EXPECT_TRUE(tween.IsComplete());
    // The tween is already complete, so another update must not note "done" a second time.
    tweens.Update(1, 1);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"done"});
}

TEST(ValueTween, RejectsMeaninglessSetUps) {
    TweenManager tweens;
    Probe probe;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(Move(tweens, probe, 1, -1), TweenError);
    // NaN compares false with everything, so a check for a negative duration does not catch it by
    // itself.
    EXPECT_THROW(Move(tweens, probe, 1, nan), TweenError);
    EXPECT_THROW(tweens.To<float>(nullptr, probe.Setter(), 1, 1), TweenError);
    EXPECT_THROW(tweens.To<float>(probe.Getter(), nullptr, 1, 1), TweenError);
    EXPECT_THROW(Move(tweens, probe, 1, 1).SetDelay(-0.1f), TweenError);
    EXPECT_THROW(Tween().SetDelay(1), TweenError);
    EXPECT_THROW(Tween().OnComplete([] {}), TweenError);

    // One update is enough to fix the delay and the loop count.
    Tween playing = Move(tweens, probe, 1, 1);
    tweens.Update(0.1f, 0);
    EXPECT_THROW(playing.SetDelay(1), TweenError);
    EXPECT_THROW(playing.SetLoops(2), TweenError);
    // What stays open while it plays.
    EXPECT_NO_THROW(playing.SetEase(Ease::InSine).OnComplete([] {}).SetUpdate(true));
}

TEST(ValueTween, AnEmptyOrDeadHandleAnswersSafely) {
    const Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsComplete());
    EXPECT_NO_THROW(Tween().Kill(true));

    TweenManager tweens;
    Probe probe;
    Journal journal;
    Tween dead = Move(tweens, probe, 1, 1).OnKill(journal.Note("kill"));
    dead.Kill();
    dead.Kill(true);
    // Setters on a handle whose tween has ended are ignored, unlike on an empty handle, where
    // SetDelay and OnComplete throw. The second Kill before this neither completes the tween nor
    // notes "kill" again.
    dead.SetDelay(5).SetLoops(3).OnComplete(journal.Note("complete"));
    tweens.Update(2, 2);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"kill"});
    EXPECT_EQ(probe.writes, 0);
}

} // namespace
} // namespace engine
