/*
 * Exercises values that several entities share, with SpriteSheet as the example: listing the
 * values in use, picking entities by value, and handing the value to a parallel loop. The
 * fixture's tests create entities through Enemy, then read the result back through SharedValues,
 * WithSheet or a query of their own, all in one world with a single worker. The loop tests build
 * their own worlds, because the number of workers is one of the things they vary.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/World.h"
#include "engine/ecs/WriteQueue.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::Entity;
using engine::ecs::World;
using engine::ecs::WorldError;
using engine::ecs::WriteQueue;

class SharedComponent : public ::testing::Test {
protected:
    Entity Enemy(SpriteSheet sheet) {
        const Entity entity = world.Create(world.GetArchetype<Position, EnemyTag>());
        world.SetShared(entity, sheet);
        return entity;
    }

    // Collects in the query's enumeration order, so comparing the result with a list checks the
    // order as well as the membership.
    std::vector<Entity> WithSheet(SpriteSheet sheet) {
        std::vector<Entity> found;
        auto query = world.CreateQuery().All<EnemyTag>().WithShared(sheet);
        query.ForEach([&](Entity e) { found.push_back(e); });
        return found;
    }

    World world{1};
    const SpriteSheet walker{8, 0.5f};
    const SpriteSheet flyer{4, 1.0f};
    const SpriteSheet brute{6, 0.0f};
};

TEST_F(SharedComponent, ListsTheDistinctValuesInUseInFirstUseOrder) {
    const Entity a = Enemy(flyer);
    Enemy(walker);
    Enemy(flyer);
    EXPECT_EQ(world.SharedValues<SpriteSheet>(), (std::vector<SpriteSheet>{flyer, walker}));

    // The third enemy still carries flyer, so the value stays listed and keeps its place ahead of
    // walker.
    world.Destroy(a);
    EXPECT_EQ(world.SharedValues<SpriteSheet>(), (std::vector<SpriteSheet>{flyer, walker}));
}

TEST_F(SharedComponent, ValueThatNoEntityCarriesIsNotListed) {
    const Entity a = Enemy(flyer);
    Enemy(walker);
    // The entity was the only carrier of flyer, so giving it brute drops flyer from the list.
    // Brute comes after walker because it was used later.
    world.SetShared(a, brute);
    EXPECT_EQ(world.SharedValues<SpriteSheet>(), (std::vector<SpriteSheet>{walker, brute}));
    EXPECT_EQ(world.GetShared<SpriteSheet>(a), brute);
}

TEST_F(SharedComponent, QueryByValueFindsExactlyTheEntitiesSharingIt) {
    const Entity w1 = Enemy(walker);
    const Entity f1 = Enemy(flyer);
    const Entity w2 = Enemy(walker);
    EXPECT_EQ(WithSheet(walker), (std::vector<Entity>{w1, w2}));
    EXPECT_EQ(WithSheet(flyer), (std::vector<Entity>{f1}));
    EXPECT_TRUE(WithSheet(brute).empty());

    EXPECT_TRUE(world.RemoveShared<SpriteSheet>(w1));
    EXPECT_FALSE(world.HasShared<SpriteSheet>(w1));
    EXPECT_THROW(world.GetShared<SpriteSheet>(w1), WorldError);
    EXPECT_EQ(WithSheet(walker), (std::vector<Entity>{w2}));
    EXPECT_EQ(world.Get<Position>(w1), (Position{}));  // its other components stay
}

TEST_F(SharedComponent, QueryCanBeRetargetedFromValueToValue) {
    Enemy(walker);
    Enemy(flyer);
    Enemy(flyer);
    auto query = world.CreateQuery().All<Position>();
    std::vector<std::size_t> counts;
    // One query object serves every value: each WithShared replaces the value set before. If the
    // conditions piled up, the second pass would ask for walker and flyer at once and count 0
    // instead of 2.
    for (const SpriteSheet& sheet : world.SharedValues<SpriteSheet>()) {
        counts.push_back(query.WithShared(sheet).Count());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(query.IsEmpty());
    EXPECT_TRUE(query.WithShared(brute).IsEmpty());
    EXPECT_FALSE(query.WithShared(walker).IsEmpty());
}

TEST(SharedComponentLoop, HandsEveryEntityItsOwnValueInEnumerationOrder) {
    const std::vector<SpriteSheet> sheets = {{8, 0.5f}, {4, 1.0f}, {6, 0.0f}};
    // A few rows stay on the calling thread; thousands are shared out among the workers.
    for (const int entities : {40, 6000}) {
        for (const std::size_t workers : {1U, 4U}) {
            World world(workers);
            auto& plain = world.GetArchetype<Position, Health>();
            auto& boss = world.GetArchetype<Position, Health, BossTag>();
            for (int i = 0; i < entities; ++i) {
                const Entity e = world.Create(i % 4 == 0 ? boss : plain);
                // The remainders by 4, 5 and 3 mix archetypes, missing sheets and sheet values:
                // entity 0 is a boss with the first sheet, entity 4 a boss with none.
                if (i % 5 != 4) {  // every fifth has no sheet and is left out
                    world.SetShared(e, sheets[static_cast<std::size_t>(i) % sheets.size()]);
                }
            }
            auto query = world.CreateQuery().All<Health>().AllShared<SpriteSheet>();
            std::vector<Entity> expectedOrder;
            query.ForEach([&](Entity e) { expectedOrder.push_back(e); });
            // Of 40 entities 8 have no sheet, leaving 32; of 6000 it is 1200, leaving 4800.
            ASSERT_EQ(expectedOrder.size(), static_cast<std::size_t>(entities - entities / 5));

            WriteQueue<Entity> visited;
            query.ForEachParallelWithShared<SpriteSheet>([&](const SpriteSheet& sheet, Entity e, Health& health) {
                health.Value = sheet.Frames;
                visited.Enqueue(e);
            });
            // Drain has to give back the order of the plain ForEach even when several workers
            // enqueued, so the comparison is exact and nothing is sorted first.
            EXPECT_EQ(visited.Drain(), expectedOrder) << entities << " entities, " << workers << " workers";
            for (const Entity e : expectedOrder) {
                // Health starts at 100 and no sheet has 100 frames, so an entity the loop missed
                // would show here.
                ASSERT_EQ(world.Get<Health>(e).Value, world.GetShared<SpriteSheet>(e).Frames);
            }
        }
    }
}

TEST(SharedComponentLoop, QueryMustListTheSharedComponent) {
    World world(1);
    const Entity e = world.Create(world.GetArchetype<Health>());
    world.SetShared(e, SpriteSheet{8, 0.5f});
    auto unlisted = world.CreateQuery().All<Health>();
    // The entity does carry a sheet and matches the query; the throw comes from the missing
    // AllShared alone.
    EXPECT_THROW(unlisted.ForEachParallelWithShared<SpriteSheet>([](const SpriteSheet&, Health&) {}), WorldError);
}

} // namespace
} // namespace ecs_test
