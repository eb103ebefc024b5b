/*
 * Checks that ForEachParallel can replace ForEach without a visible difference, however many
 * workers share the rows. Populate fills a world whose Health values number the entities, loops
 * then write through records, a WriteQueue and a CommandBuffer, and the results are compared in
 * order with a serial run or a fixed list. The order to match is the query's enumeration order:
 * archetype by archetype, then row by row. Other tests cover failing bodies, changes refused
 * inside a loop and the worker count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "engine/ecs/WriteQueue.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::CommandBuffer;
using engine::ecs::Entity;
using engine::ecs::Query;
using engine::ecs::StructuralChangeError;
using engine::ecs::World;
using engine::ecs::WorldError;
using engine::ecs::WriteQueue;

struct Hit {
    Entity target;
    int damage;
    friend bool operator==(const Hit&, const Hit&) = default;
};

// What a frame of a shooting system leaves behind: its write queue, the order in which its
// buffered changes landed, and the records it wrote in place.
struct Outcome {
    std::vector<Hit> hits;
    std::vector<Entity> marked;
    std::vector<float> speeds;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// By default enough entities for many tasks, spread over three archetypes, with a helper asked
// for every thousand rows, as a loop of heavy bodies would be worth sharing.
void Populate(World& world, int entities = 9000) {
    world.SetRowsPerHelper(1000);
    auto& plain = world.GetArchetype<Position, Speed, Health>();
    auto& enemy = world.GetArchetype<Position, Speed, Health, EnemyTag>();
    auto& boss = world.GetArchetype<Position, Speed, Health, BossTag>();
    for (int i = 0; i < entities; ++i) {
        // Neighbouring numbers go to different archetypes, so enumeration order differs from
        // creation order: 0, 3, 6 and so on first, then 1, 4, 7, then 2, 5, 8.
        const Entity e = world.Create(i % 3 == 0 ? plain : i % 3 == 1 ? enemy : boss);
        // Health doubles as the entity's number, which lets the loop bodies choose entities and
        // the tests name them.
        world.Set(e, Health{i});
        world.Set(e, Position{static_cast<float>(i % 17), 0, static_cast<float>(i % 5)});
    }
}

Outcome RunFrame(World& world, bool parallel) {
    WriteQueue<Hit> hits;
    CommandBuffer buffer;
    // One body serves both modes, so a difference in the outcome can come only from the way it is
    // run. In the parallel case several threads call it at once: each call writes the Speed of its
    // own entity and otherwise goes through the queue and the buffer.
    const auto body = [&](Entity e, const Position& p, Speed& s, const Health& h) {
        s.Value = std::sqrt(p.x * p.x + p.z * p.z) + static_cast<float>(h.Value);
        if (h.Value % 7 == 0) {
            hits.Enqueue({e, h.Value});
            // Two writes from one call must stay next to each other and in this order, even with
            // other workers writing at the same time.
            hits.Enqueue({e, -h.Value});
        }
        if (h.Value % 11 == 0) {
            buffer.Add<MarkedTag>(e);
        }
    };
    hits.Enqueue({Entity::Null(), -1});  // written before the loop, so it comes first
    Query query = world.CreateQuery().All<Position, Speed, Health>();
    if (parallel) {
        query.ForEachParallel(body);
    } else {
        query.ForEach(body);
    }
    hits.Enqueue({Entity::Null(), -2});
    // Played back after the loop, as structural changes are refused during iteration. Adding the
    // tag moves entities to other archetypes, so the order of the commands also shapes the rows
    // read below.
    buffer.Playback(world);

    Outcome outcome;
    outcome.hits = hits.Drain();
    world.CreateQuery().All<MarkedTag>().ForEach([&](Entity e) { outcome.marked.push_back(e); });
    // The query is used again after the playback and finds the marked entities in their new
    // archetypes.
    query.ForEach([&](const Speed& s) { outcome.speeds.push_back(s.Value); });
    return outcome;
}

TEST(ParallelLoop, GivesExactlyTheResultOfASerialRun) {
    // 300 entities stay on the calling thread, 9000 are shared out.
    for (const int entities : {300, 9000}) {
        World serialWorld(1);
        Populate(serialWorld, entities);
        const Outcome serial = RunFrame(serialWorld, false);
        // Numbers divisible by 7 run from 0 to entities - 1 and give two hits each, plus the two
        // written outside the loop. For 300 that is 299 / 7 + 1 = 43, so 88 hits; for 9000 it is
        // 1286, so 2574. With this and the next check, two empty outcomes cannot pass as equal.
        ASSERT_EQ(serial.hits.size(), 2 + 2 * ((entities - 1) / 7 + 1));
        ASSERT_FALSE(serial.marked.empty());

        for (const std::size_t workers : {1U, 2U, 4U, 8U}) {
            // Thread timing differs from run to run, so one match would prove little. Each run
            // gets a new world because RunFrame changes the one it is given.
            for (int run = 0; run < 25; ++run) {
                World world(workers);
                Populate(world, entities);
                ASSERT_EQ(RunFrame(world, true), serial) << entities << " entities, " << workers << " workers, run " << run;
            }
        }
    }
}

// Writes made between the loops must stay between them when drained. The second loop's hits, 1,
// 3001 and 6001, all leave a remainder of 1 when divided by 3 and thus lie in the enemy archetype;
// the first loop's are spread over all three.
TEST(ParallelLoop, QueueDrainKeepsMainThreadWritesAroundLoops) {
    World world(4);
    Populate(world);
    WriteQueue<int> queue;
    Query query = world.CreateQuery().All<Health>();
    queue.Enqueue(-1);
    query.ForEachParallel([&](const Health& h) {
        if (h.Value % 1000 == 0) {
            queue.Enqueue(h.Value);
        }
    });
    queue.Enqueue(-2);
    query.ForEachParallel([&](const Health& h) {
        if (h.Value % 3000 == 1) {
            queue.Enqueue(h.Value);
        }
    });
    // Serial order: the first loop's values in enumeration order (archetype by archetype).
    EXPECT_EQ(queue.Drain(), (std::vector<int>{-1, 0, 3000, 6000, 1000, 4000, 7000, 2000, 5000,
                                               8000, -2, 1, 3001, 6001}));
    EXPECT_TRUE(queue.IsEmpty());
}

// Both containers collect from several threads, and emptying them must clear what every worker
// wrote, not just the calling thread's share. A leftover would appear in the sizes or the drained
// lists below.
TEST(ParallelLoop, QueueAndBufferFilledByWorkersHoldOnlyLaterWritesOnceEmptied) {
    World world(4);
    Populate(world);
    Query query = world.CreateQuery().All<Health>();
    WriteQueue<int> queue;
    CommandBuffer buffer;
    query.ForEachParallel([&](Entity e, const Health& h) {
        queue.Enqueue(h.Value);
        buffer.Add<MarkedTag>(e);
    });
    EXPECT_EQ(queue.Size(), 9000U);
    EXPECT_EQ(queue.Drain().size(), 9000U);
    EXPECT_TRUE(queue.IsEmpty());
    buffer.Playback(world);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_EQ(world.CreateQuery().All<MarkedTag>().Count(), 9000U);

    // Refilled from the calling thread alone, and once more by the workers after a clear.
    queue.Enqueue(-1);
    // This entity is created directly in the world and has no Health, so it raises the tag count
    // to 9001 but is not visited by the query in the next loop.
    buffer.Add<MarkedTag>(world.Create());
    EXPECT_EQ(queue.Size(), 1U);
    EXPECT_EQ(queue.Drain(), (std::vector<int>{-1}));
    buffer.Playback(world);
    EXPECT_EQ(world.CreateQuery().All<MarkedTag>().Count(), 9001U);
    query.ForEachParallel([&](const Health& h) { queue.Enqueue(h.Value); });
    // Clear discards the 9000 worker writes without handing them out, and a later write must come
    // out alone.
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    queue.Enqueue(-2);
    EXPECT_EQ(queue.Drain(), (std::vector<int>{-2}));
}

TEST(ParallelLoop, FailureOfTheEarliestEntityIsReported) {
    World world(4);
    Populate(world);
    Query query = world.CreateQuery().All<Health>();
    try {
        query.ForEachParallel([](const Health& h) {
            // Four bodies fail: 1999, 3999, 5999 and 7999. Of these 3999 is the only one divisible
            // by 3 and so lies in the first archetype, which makes it the earliest although 1999
            // is the smaller number.
            if (h.Value % 2000 == 1999) {
                throw std::runtime_error("failed at " + std::to_string(h.Value));
            }
        });
        // FAIL leaves the test by returning, not by throwing, so the handler below does not see
        // it.
        FAIL() << "the loop must rethrow";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "failed at 3999");  // first in enumeration order
    }
    // A structural change throws while an iteration is marked as running, so this line would fail
    // if the rethrow had left the mark in place.
    world.Create();  // the iteration guard was lifted
}

TEST(ParallelLoop, StructuralChangesAndNestedParallelLoopsAreRefused) {
    World world(4);
    Populate(world);
    Query query = world.CreateQuery().All<Health>();
    // The error arises in the loop body and has to reach the caller with its own type. The count
    // at the end shows that no Destroy was carried out.
    EXPECT_THROW(query.ForEachParallel([&](Entity e, const Health&) { world.Destroy(e); }),
                 StructuralChangeError);
    const auto nested = [&](const Health&) { query.ForEachParallel([](Health&) {}); };
    EXPECT_THROW(query.ForEachParallel(nested), WorldError);
    EXPECT_EQ(world.EntityCount(), 9000U);
}

// Zero workers is refused, as somebody has to run the loop. A world built without a count picks
// one itself, so the test asks just for at least one.
TEST(ParallelLoop, WorkerCountIsSettable) {
    World world(1);
    EXPECT_EQ(world.WorkerCount(), 1U);
    world.SetWorkerCount(3);
    EXPECT_EQ(world.WorkerCount(), 3U);
    EXPECT_THROW(world.SetWorkerCount(0), WorldError);
    EXPECT_GE(World().WorkerCount(), 1U);
}

} // namespace
} // namespace ecs_test
