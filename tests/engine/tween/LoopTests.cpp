#include "Probe.h"

#include "engine/tween/TweenError.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using testing::Journal;
using testing::Move;
using testing::Probe;

// A 1-second linear tween of 0 -> 10, looped; read after each quarter-second step. A step that
// lands exactly on the end of a pass shows the start of the next one.
struct LoopCase {
    const char* name;
    int count;
    LoopType type;
    std::vector<float> expected;
};

TEST(Loops, EachTypeShapesTheFollowingPasses) {
    const std::vector<LoopCase> cases = {
        {"restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10, 10}},
        {"yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}},
        {"yoyo odd", 3, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}},
        {"incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager tweens;
        Probe probe;
        Journal journal;
        const Tween tween = Move(tweens, probe, 10, 1).SetLoops(c.count, c.type).OnComplete(
            journal.Note("done"));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            tweens.Update(0.25f, 0);
            EXPECT_FLOAT_EQ(probe.value, c.expected[i]) << "step " << i;
        }
        EXPECT_EQ(tween.IsActive(), c.count > 2);
        EXPECT_EQ(journal.entries.size(), c.count > 2 ? 0u : 1u);
    }
}

TEST(Loops, OneLongStepCrossesSeveralPassesAndLandsOnTheLastEnd) {
    struct Case {
        LoopType type;
        float end;
    };
    for (const Case& c : {Case{LoopType::Restart, 10}, Case{LoopType::Yoyo, 10},
                          Case{LoopType::Incremental, 30}}) {
        TweenManager tweens;
        Probe probe;
        const Tween tween = Move(tweens, probe, 10, 1).SetLoops(3, c.type);
        tweens.Update(7, 0);
        EXPECT_EQ(probe.value, c.end) << static_cast<int>(c.type);
        EXPECT_TRUE(tween.IsComplete());
        EXPECT_FLOAT_EQ(tween.Elapsed(), 3);
    }
}

TEST(Loops, EndlessLoopsNeverCompleteUntilKilled) {
    TweenManager tweens;
    Probe probe;
    Journal journal;
    Tween tween =
        Move(tweens, probe, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete(journal.Note("done"));
    for (int i = 0; i < 1001; ++i) tweens.Update(0.25f, 0);
    // 250.25 s: pass 250 (forwards) at a quarter.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(probe.value, 2.5f, 1e-3f);
    EXPECT_NEAR(tween.Elapsed(), 250.25f, 1e-2f);

    // Completing an endless loop finishes the pass under way.
    tween.Kill(true);
    EXPECT_EQ(probe.value, 10);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"done"});
}

TEST(Loops, RejectsCountsWithoutMeaning) {
    TweenManager tweens;
    Probe probe;
    EXPECT_THROW(Move(tweens, probe, 1, 1).SetLoops(0), TweenError);
    EXPECT_THROW(Move(tweens, probe, 1, 1).SetLoops(-2), TweenError);
    // An endless loop of nothing would spin forever inside one update.
    tweens.KillAll();
    Move(tweens, probe, 1, 0).SetLoops(-1);
    EXPECT_THROW(tweens.Update(0.1f, 0), TweenError);
}

} // namespace
} // namespace engine
