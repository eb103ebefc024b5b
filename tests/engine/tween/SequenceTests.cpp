/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * unit. Tweens made by the manager are handed to a sequence, which from then on drives them, so a
 * test calls Update on the manager alone and compares probe values and the journal, whose notes
 * show the order in which things ended. A sequence has to be built before its first update, since
 * later additions are rejected. The cases cover looping, nesting, killing and targets that die
 * midway.
 */
#include "Probe.h"

#include "engine/tween/TweenError.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::Journal;
using testing::Move;
using testing::Probe;
using Entries = std::vector<std::string>;

// a 0..1, then b 1..2 with c joined 1..1.5, d inserted 0.25..0.75, a pause 2..2.5, a callback.
struct Timeline {
    // Must stay declared before sequence, whose initialiser calls NewSequence on it; members are
    // initialised in the order of their declaration.
    TweenManager tweens;
    Probe a, b, c, d;
    Journal journal;
    Sequence sequence = tweens.NewSequence();

    Timeline() {
        // Join and Insert leave the end of the timeline alone here: c and d both finish before b
        // does, so the pause still begins at 2 s. The notes go on the nested tweens before they
        // are handed over.
        sequence.Append(Move(tweens, a, 1, 1).OnComplete(journal.Note("a")))
            .Append(Move(tweens, b, 1, 1).OnComplete(journal.Note("b")))
            .Join(Move(tweens, c, 1, 0.5f).OnComplete(journal.Note("c")))
            .Insert(0.25f, Move(tweens, d, 1, 0.5f).OnComplete(journal.Note("d")))
            .AppendInterval(0.5f)
            .AppendCallback(journal.Note("callback"));
        sequence.OnComplete(journal.Note("sequence"));
    }
};

TEST(Sequence, PlacesAppendedJoinedAndInsertedTweensOnOneTimeline) {
    Timeline t;
    struct Step {
        float a, b, c, d;
        Entries entries;
    };
    // Each row after another quarter second.
    const std::vector<Step> steps = {
        {0.25f, 0, 0, 0, {}},
        {0.5f, 0, 0, 0.5f, {}},
        {0.75f, 0, 0, 1, {"d"}},
        {1, 0, 0, 1, {"d", "a"}},
        {1, 0.25f, 0.5f, 1, {"d", "a"}},
        {1, 0.5f, 1, 1, {"d", "a", "c"}},
        {1, 0.75f, 1, 1, {"d", "a", "c"}},
        {1, 1, 1, 1, {"d", "a", "c", "b"}},
        {1, 1, 1, 1, {"d", "a", "c", "b"}},
        {1, 1, 1, 1, {"d", "a", "c", "b", "callback", "sequence"}},
    };
    // Row i is checked at (i + 1) * 0.25 s. Row 4 is 1.25 s: b is a quarter through its one second
    // and c, started at the same moment, is half through its half second.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        t.tweens.Update(0.25f, 0);
        // Were the manager driving the nested tweens too, they would run ahead of these.
        EXPECT_FLOAT_EQ(t.a.value, steps[i].a);
        EXPECT_FLOAT_EQ(t.b.value, steps[i].b);
        EXPECT_FLOAT_EQ(t.c.value, steps[i].c);
        EXPECT_FLOAT_EQ(t.d.value, steps[i].d);
        EXPECT_EQ(t.journal.entries, steps[i].entries);
    }
    // The five updates from 1 s to 2 s, both ends counted, leave room for one write each. A higher
    // count would mean that b is driven twice in a step or still written during the pause.
    EXPECT_EQ(t.b.writes, 5);
    EXPECT_TRUE(t.sequence.IsComplete());
}

TEST(Sequence, CompletingAtOnceRunsEveryTweenToItsEndInTheOrderOfTheirEnds) {
    Timeline t;
    t.tweens.Update(0.1f, 0);
    // At 0.1 s just a is under way, so b, c and d have to be started and finished within this
    // call. Their ends lie at 0.75 (d), 1 (a), 1.5 (c) and 2 s (b), which gives the order of the
    // notes.
    t.sequence.Kill(true);
    EXPECT_EQ(t.journal.entries, (Entries{"d", "a", "c", "b", "callback", "sequence"}));
    for (const Probe* probe : {&t.a, &t.b, &t.c, &t.d}) EXPECT_EQ(probe->value, 1);
}

TEST(Sequence, KillingItKillsTheTweensNotYetDone) {
    Timeline t;
    t.sequence.OnKill(t.journal.Note("sequence killed"));
    // At 1.25 s d and a are done, b is a quarter through and c is half through, so the kill meets
    // both finished and running tweens.
    t.tweens.Update(1.25f, 0);
    t.sequence.Kill();
    // Long enough to carry b and c to their ends if anything still drove them. Instead b keeps the
    // value it had at the kill, and neither notes a completion.
    t.tweens.Update(5, 0);
    EXPECT_EQ(t.journal.entries, (Entries{"d", "a", "sequence killed"}));
    EXPECT_FLOAT_EQ(t.b.value, 0.25f);
    EXPECT_FALSE(t.sequence.IsActive());
}

TEST(Sequence, NestedDelaysAndLoopsTakeRoomOnTheTimeline) {
    TweenManager tweens;
    Probe a, b;
    Sequence sequence = tweens.NewSequence();
    // The first tween fills 0.5 s of delay plus two loops of 1 s, so b is placed at 2.5 s.
    sequence.Append(Move(tweens, a, 1, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo))
        .Append(Move(tweens, b, 1, 1));
    // 2.25 s is 1.75 s past the delay: the second, backward loop is three quarters done and a has
    // come back from 1 to 0.25. b has not been touched yet.
    tweens.Update(2.25f, 0);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_EQ(b.writes, 0);
    // 2.75 s in one step past the border at 2.5 s: a has to be finished exactly at 0 and b gets
    // the remaining 0.25 s.
    tweens.Update(0.5f, 0);
    EXPECT_EQ(a.value, 0);
    EXPECT_FLOAT_EQ(b.value, 0.25f);
}

TEST(Sequence, LaterLoopsReplayFromTheFirstStartValues) {
    // There and back again, the back leg reading its start where the first leg ended.
    TweenManager tweens;
    Probe x;
    Journal journal;
    Sequence sequence = tweens.NewSequence();
    sequence.Append(Move(tweens, x, 10, 1).OnComplete(journal.Note("there")))
        .Append(Move(tweens, x, 0, 1).OnComplete(journal.Note("back")));
    // A loop count of -1 repeats without end, so the note "sequence" must never turn up in the
    // journal.
    sequence.SetLoops(-1).OnComplete(journal.Note("sequence"));
    tweens.Update(1.5f, 0);
    EXPECT_FLOAT_EQ(x.value, 5);
    // A loop lasts 2 s, so 5.5 s is two whole loops and 1.5 s of the third. Were the start values
    // read afresh in each loop, a wrong one would show here as a value other than 5.
    for (int i = 0; i < 8; ++i) tweens.Update(0.5f, 0);
    // 5.5 s: the third loop, half way back.
    EXPECT_FLOAT_EQ(x.value, 5);
    EXPECT_EQ(journal.entries, (Entries{"there", "back", "there", "back", "there"}));
    EXPECT_TRUE(sequence.IsActive());
}

TEST(Sequence, ANestedSequenceRestartsWithItsParent) {
    TweenManager tweens;
    Probe x;
    Journal journal;
    Sequence inner = tweens.NewSequence();
    inner.AppendCallback(journal.Note("inner start")).Append(Move(tweens, x, 4, 1));
    Sequence outer = tweens.NewSequence();
    // One loop of outer is 0.5 + 1 = 1.5 s. The checks at 1, 2, 2.5 and 3 s thus fall at 1 and 0.5
    // s into the first and second loop, then at 1 s and at the end.
    outer.AppendInterval(0.5f).Append(inner);
    outer.SetLoops(2);
    tweens.Update(1, 0);
    EXPECT_FLOAT_EQ(x.value, 2);
    // The second loop: the inner sequence starts over at its place, 0.5 s in.
    tweens.Update(1, 0);
    EXPECT_EQ(x.value, 0);
    tweens.Update(0.5f, 0);
    EXPECT_FLOAT_EQ(x.value, 2);
    EXPECT_TRUE(outer.IsActive());
    tweens.Update(0.5f, 0);
    EXPECT_EQ(x.value, 4);
    EXPECT_TRUE(outer.IsComplete());
    EXPECT_EQ(journal.entries, (Entries{"inner start", "inner start"}));
}

TEST(Sequence, ANestedTweenWhoseTargetDiedIsSkippedAndTheRestPlaysOn) {
    TweenManager tweens;
    // Held by a shared_ptr so that the test can end the probe's life while its tween is still in
    // the sequence; SetGuard ties the tween to that life.
    auto doomed = std::make_shared<Probe>();
    Probe after;
    Journal journal;
    Sequence sequence = tweens.NewSequence();
    sequence
        .Append(tweens.To<float>(doomed->Getter(), doomed->Setter(), 1, 1)
                    .SetGuard(doomed)
                    .OnComplete(journal.Note("doomed")))
        .Append(Move(tweens, after, 1, 1).OnComplete(journal.Note("after")));
    sequence.OnComplete(journal.Note("sequence"));
    tweens.Update(0.5f, 0);
    doomed.reset();
    // Reaches 2.5 s, past the 2 s timeline. The dead tween keeps its second on the timeline but
    // reports no completion, while the later tween and the sequence do.
    tweens.Update(2, 0);
    EXPECT_EQ(journal.entries, (Entries{"after", "sequence"}));
    EXPECT_EQ(after.value, 1);
}

TEST(Sequence, RejectsChangesThatWouldBreakItsTimeline) {
    TweenManager tweens;
    Probe probe;
    Sequence sequence = tweens.NewSequence();
    Tween nested = Move(tweens, probe, 1, 1);
    sequence.Append(nested);

    // nested already has its place in this sequence and cannot take a second one.
    EXPECT_THROW(sequence.Append(nested), TweenError);
    EXPECT_THROW(sequence.Append(sequence), TweenError);
    EXPECT_THROW(sequence.Append(Tween()), TweenError);
    // An endless tween has no end, so nothing could be placed after it.
    EXPECT_THROW(sequence.Append(Move(tweens, probe, 1, 1).SetLoops(-1)), TweenError);
    EXPECT_THROW(sequence.Insert(-1, Move(tweens, probe, 1, 1)), TweenError);
    EXPECT_THROW(sequence.AppendInterval(-1), TweenError);
    EXPECT_THROW(sequence.SetEase(Ease::InQuad), TweenError);
    EXPECT_THROW(sequence.SetLoops(2, LoopType::Yoyo), TweenError);
    // Its tweens are the sequence's to drive and to kill.
    EXPECT_THROW(nested.Kill(), TweenError);
    EXPECT_THROW(nested.SetDelay(1), TweenError);
    EXPECT_THROW(nested.SetUpdate(true), TweenError);

    Tween played = Move(tweens, probe, 1, 1);
    tweens.Update(0.1f, 0);
    // A fresh sequence is used so that the refusal comes from the tween having begun to play, not
    // from the sequence having done so.
    EXPECT_THROW(tweens.NewSequence().Append(played), TweenError);
    // The update above also started sequence, and its timeline is closed from then on.
    EXPECT_THROW(sequence.AppendInterval(1), TweenError);
    EXPECT_THROW(sequence.Append(Move(tweens, probe, 1, 1)), TweenError);
}

} // namespace
} // namespace engine
