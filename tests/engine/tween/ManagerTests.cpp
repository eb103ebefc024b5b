/*
 * Pins down the lifecycle rules of TweenManager: the order of callbacks within one Update, what
 * killing and completing do, and what happens when callbacks change the set of tweens during the
 * walk. Tweens are made with Move on a Probe, which holds the value and counts writes, and a
 * Journal records callbacks in firing order. Time passes only through Update, whose first argument
 * is game time and second real time.
 */
#include "Probe.h"

#include "engine/tween/TweenError.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

using testing::Journal;
using testing::Move;
using testing::Probe;
using Entries = std::vector<std::string>;

// By time the order would be b at 0.2, c at 0.3 + 0.5 = 0.8, then a at 0.9. The expected a, b, c
// shows that creation order decides.
TEST(TweenManager, TweensEndingInOneUpdateCompleteInCreationOrder) {
    TweenManager tweens;
    Probe a, b, c;
    Journal journal;
    Move(tweens, a, 1, 0.9f).OnComplete(journal.Note("a"));
    Move(tweens, b, 1, 0.2f).OnComplete(journal.Note("b"));
    Move(tweens, c, 1, 0.5f).SetDelay(0.3f).OnComplete(journal.Note("c"));
    tweens.Update(1, 0);
    EXPECT_EQ(journal.entries, (Entries{"a", "b", "c"}));
}

TEST(TweenManager, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        Entries entries;
    };
    // A plain kill leaves the value at a quarter of 10 and fires only OnKill; completing writes 10
    // and fires OnComplete before OnKill.
    for (const Case& c : {Case{false, 2.5f, {"kill"}}, Case{true, 10, {"complete", "kill"}}}) {
        TweenManager tweens;
        Probe probe;
        Journal journal;
        Tween tween = Move(tweens, probe, 10, 1)
                          .OnComplete(journal.Note("complete"))
                          .OnKill(journal.Note("kill"));
        tweens.Update(0.25f, 0);
        tween.Kill(c.complete);
        // The second kill and the later Update must add neither a callback nor a write that
        // changes the value.
        tween.Kill(c.complete);
        tweens.Update(1, 0);
        EXPECT_EQ(probe.value, c.value);
        EXPECT_EQ(journal.entries, c.entries);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.IsComplete(), c.complete);
    }
}

TEST(TweenManager, CompletingATweenStillInItsDelayReadsTheStartThenJumps) {
    TweenManager tweens;
    Probe probe{3};
    Tween tween = Move(tweens, probe, 10, 1).SetDelay(5);
    // No Update has run, so completing has to get past the 5 second delay and take the value from
    // 3 to 10 in one call.
    tween.Kill(true);
    EXPECT_EQ(probe.value, 10);
    EXPECT_TRUE(tween.IsComplete());
}

TEST(TweenManager, ACallbackMayKillATweenDueLaterInTheSameUpdate) {
    TweenManager tweens;
    Probe a, b;
    Journal journal;
    // Declared ahead of the first tween because its callback captures this handle by reference; it
    // is filled in before Update runs the callback.
    Tween second;
    Move(tweens, a, 1, 0.5f).OnComplete([&] {
        journal.entries.push_back("a");
        second.Kill();
    });
    second = Move(tweens, b, 1, 0.5f).OnComplete(journal.Note("b")).OnKill(journal.Note("b killed"));
    tweens.Update(1, 0);
    EXPECT_EQ(journal.entries, (Entries{"a", "b killed"}));
    // The step covers b's whole duration, yet b is killed before its turn and so must not write
    // even once.
    EXPECT_EQ(b.writes, 0);
}

TEST(TweenManager, ATweenMayKillItselfFromItsOwnCallbacks) {
    TweenManager tweens;
    Probe probe;
    Journal journal;
    Tween self;
    // The handle is assigned before any Update, so OnStart finds it valid. Completing there must
    // skip the remaining loops, and the rest of the 0.1 step must not overwrite the 10.
    self = Move(tweens, probe, 10, 1).SetLoops(3).OnStart([&] { self.Kill(true); });
    self.OnComplete(journal.Note("complete")).OnKill(journal.Note("kill"));
    tweens.Update(0.1f, 0);
    EXPECT_EQ(probe.value, 10);
    EXPECT_EQ(journal.entries, (Entries{"complete", "kill"}));
    tweens.Update(1, 0);
    EXPECT_EQ(journal.entries.size(), 2u);
}

TEST(TweenManager, TweensCreatedByACallbackFirstMoveOnTheNextUpdate) {
    TweenManager tweens;
    Probe first, second;
    Tween created;
    Move(tweens, first, 1, 0.5f).OnComplete([&] { created = Move(tweens, second, 10, 1); });
    tweens.Update(0.75f, 0);
    EXPECT_TRUE(created.IsActive());
    // The quarter second left over after the first tween's end is not passed on. The new tween
    // starts with the next step, and 0.5 of its 1 second gives 5.
    EXPECT_EQ(second.writes, 0);
    tweens.Update(0.5f, 0);
    EXPECT_FLOAT_EQ(second.value, 5);
}

TEST(TweenManager, KillAllFromACallbackStopsEveryTweenInCreationOrder) {
    TweenManager tweens;
    Probe a, b, c;
    Journal journal;
    Move(tweens, a, 1, 2).OnKill(journal.Note("a"));
    Move(tweens, b, 1, 0.5f).OnComplete([&] { tweens.KillAll(); });
    Move(tweens, c, 1, 2).OnKill(journal.Note("c"));
    tweens.Update(1, 0);
    // The tween b has no kill note, and c comes later in the same walk, so it must be dead before
    // it writes.
    EXPECT_EQ(journal.entries, (Entries{"a", "c"}));
    EXPECT_EQ(c.writes, 0);
}

TEST(TweenManager, KillAllAndKillByTargetFromInsideOnKill) {
    // Kill callbacks that kill again must not disturb the walk over the tweens.
    TweenManager tweens;
    Probe a, b, c;
    Journal journal;
    // Only its address matters, as the key that KillByTarget looks for.
    const int owner = 0;
    Move(tweens, a, 1, 1).OnKill([&] {
        journal.entries.push_back("a");
        tweens.KillByTarget(&owner);
        tweens.KillAll();
    });
    Move(tweens, b, 1, 1).OnKill(journal.Note("b"));
    Move(tweens, c, 1, 1).SetTarget(&owner).OnKill(journal.Note("c"));
    tweens.KillAll();
    // The callback of a first kills c by target, then b through the inner KillAll. When the outer
    // walk goes on, both are already dead and must not be noted again.
    EXPECT_EQ(journal.entries, (Entries{"a", "c", "b"}));
}

TEST(TweenManager, KillByTargetKillsOnlyThatTargetsTweens) {
    TweenManager tweens;
    Probe a, b, c;
    // Both hold 0, so only their addresses tell the targets apart.
    const int button = 0, panel = 0;
    const Tween ofButton = Move(tweens, a, 1, 1).SetTarget(&button);
    const Tween ofPanel = Move(tweens, b, 1, 1).SetTarget(&panel);
    const Tween alsoOfButton = Move(tweens, c, 1, 1).SetTarget(&button);
    tweens.KillByTarget(&button);
    EXPECT_FALSE(ofButton.IsActive());
    EXPECT_TRUE(ofPanel.IsActive());
    EXPECT_FALSE(alsoOfButton.IsActive());
}

TEST(TweenManager, RealTimeTweensRunWhileGameTimeIsPaused) {
    TweenManager tweens;
    Probe game, real;
    Move(tweens, game, 1, 1);
    // Passing true puts this tween on the second argument of Update, real time.
    Move(tweens, real, 1, 1).SetUpdate(true);
    tweens.Update(0, 0.25f);
    EXPECT_EQ(game.value, 0);
    EXPECT_FLOAT_EQ(real.value, 0.25f);
    // Slow motion: each runs on its own clock.
    tweens.Update(0.5f, 0.25f);
    // Game time advanced 0 + 0.5 and real time 0.25 + 0.25, so both stand at a half by different
    // routes.
    EXPECT_FLOAT_EQ(game.value, 0.5f);
    EXPECT_FLOAT_EQ(real.value, 0.5f);
}

TEST(TweenManager, ATweenWhoseTargetDiedIsKilledSilently) {
    struct Case {
        const char* name;
        float delay;
    };
    for (const Case& c : {Case{"while playing", 0}, Case{"during the delay", 1}}) {
        SCOPED_TRACE(c.name);
        TweenManager tweens;
        // The getter and setter capture the raw probe pointer and do not keep it alive, so the
        // guard is what tells the manager that the probe is gone.
        auto target = std::make_shared<Probe>();
        Journal journal;
        const Tween tween =
            tweens.To<float>(target->Getter(), target->Setter(), 1, 2)
                .SetDelay(c.delay)
                .SetGuard(target)
                .OnComplete(journal.Note("complete"))
                .OnKill(journal.Note("kill"));
        tweens.Update(c.delay + 0.5f, 0);
        const int writes = target->writes;
        target.reset();
        // The sanitizers catch any call into the freed probe.
        tweens.Update(5, 0);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(tween.IsComplete());
        // Unlike an ordinary kill, this one must not run OnKill either.
        EXPECT_TRUE(journal.entries.empty());
        EXPECT_EQ(writes, 1);
    }
}

TEST(TweenManager, ADeadTweenLetsGoOfWhatItsFunctionsCaptured) {
    TweenManager tweens;
    Probe probe;
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = captured;
    Tween tween = Move(tweens, probe, 1, 1);
    // The callback holding its own handle would otherwise keep itself alive for ever.
    tween.OnComplete([captured, tween] { (void)tween; });
    // From here the callback holds the only strong reference, so the watch expires only when the
    // manager drops the callback. The handle is still in scope then, so a finished tween must
    // release its functions without waiting for its handles to go.
    captured.reset();
    tweens.Update(2, 0);
    EXPECT_TRUE(watch.expired());
}

TEST(TweenManager, HandlesOutliveTheManagerSafely) {
    Probe probe;
    Journal journal;
    Tween tween;
    {
        TweenManager tweens;
        tween = Move(tweens, probe, 1, 1).OnKill(journal.Note("kill"));
        tweens.Update(0.5f, 0);
    }
    // Destroying the manager ends the tween without running OnKill, and Kill(true) on the leftover
    // handle must do nothing: the value stays at 0.5 instead of jumping to 1.
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
}

TEST(TweenManager, RejectsBadTimeStepsAndUpdatesFromCallbacks) {
    TweenManager tweens;
    EXPECT_THROW(tweens.Update(-0.1f, 0), TweenError);
    EXPECT_THROW(tweens.Update(0, -0.1f), TweenError);

    Probe probe;
    // Zero duration makes the tween complete within the next Update, so the nested call throws
    // inside a callback and the error must pass out through the outer Update.
    Move(tweens, probe, 1, 0).OnComplete([&] { tweens.Update(0.1f, 0.1f); });
    EXPECT_THROW(tweens.Update(0.1f, 0.1f), TweenError);
    // The manager is usable again after the failed update.
    Move(tweens, probe, 5, 0);
    // This would throw again if the failed call had left the manager marked as updating.
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(probe.value, 5);
}

} // namespace
} // namespace engine
