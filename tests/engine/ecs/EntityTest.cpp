/*
 * Checks entity identifiers and the bookkeeping behind them: an identifier pairs an index with a
 * version, and a freed index comes back under a new version. The tests create and destroy
 * entities, then use old, null and live identifiers to see which calls answer quietly and which
 * throw. They also check that rows moved by a destruction can still be found by their entities,
 * and that bulk creation gives the same world as single creations.
 */
#include <gtest/gtest.h>

#include <span>
#include <tuple>
#include <vector>

#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::Entity;
using engine::ecs::World;
using engine::ecs::WorldError;

TEST(Entity, NullEntityIsNeverLive) {
    World world(1);
    EXPECT_FALSE(world.Exists(Entity::Null()));
    // Null is checked again after this, because index 0 now belongs to a live entity and a lookup
    // by index alone would wrongly find it.
    const Entity first = world.Create();
    EXPECT_EQ(first.Index, 0);  // the first slot is used, but under a live version
    EXPECT_FALSE(world.Exists(Entity::Null()));
    EXPECT_FALSE(world.Has<Position>(Entity::Null()));
    EXPECT_THROW(world.Destroy(Entity::Null()), WorldError);
}

TEST(Entity, StaleIdentifierStaysDeadAfterItsIndexIsReused) {
    World world(1);
    const Entity old = world.Create(world.GetArchetype<Position>());
    world.Destroy(old);
    const Entity reused = world.Create(world.GetArchetype<Position, Health>());

    // Guards the rest of the test: without reuse of the index the version would not be put to the
    // proof.
    ASSERT_EQ(reused.Index, old.Index);
    EXPECT_NE(reused.Version, old.Version);
    EXPECT_TRUE(world.Exists(reused));
    // Questions about a dead entity get a quiet answer: false from Exists and Has, a null pointer
    // from TryGet. Get, Destroy and Add need a live entity and throw.
    EXPECT_FALSE(world.Exists(old));
    EXPECT_FALSE(world.Has<Position>(old));
    EXPECT_EQ(world.TryGet<Position>(old), nullptr);
    EXPECT_THROW(world.Get<Position>(old), WorldError);
    EXPECT_THROW(world.Destroy(old), WorldError);
    EXPECT_THROW(world.Add<Speed>(old), WorldError);
    EXPECT_TRUE(world.Has<Health>(reused));
}

// Each position stores its loop number, so a mix-up of rows shows up as a wrong x. The last row
// fills a gap: from rows 0 1 2 3 4 5, destroying 1 gives 0 5 2 3 4, destroying the moved 5 gives 0
// 4 2 3, and destroying 0 gives 3 4 2. Each move has to update where its entity is found.
TEST(Entity, DestroyingKeepsEveryOtherEntityReachable) {
    World world(1);
    std::vector<Entity> entities;
    for (int i = 0; i < 6; ++i) {
        entities.push_back(world.Create(world.GetArchetype<Position>()));
        world.Set(entities.back(), Position{static_cast<float>(i), 0, 0});
    }
    world.Destroy(entities[1]);
    world.Destroy(entities[5]);
    world.Destroy(entities[0]);

    EXPECT_EQ(world.EntityCount(), 3U);
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(world.Get<Position>(entities[static_cast<std::size_t>(i)]).x, i);
    }
}

// Bulk creation must leave the world exactly as one Create and Set after another would: the same
// identifiers (freed ones first), the same rows, the given values and the defaults.
TEST(Entity, CreatingManyAtOnceMatchesCreatingThemOneByOne) {
    // Leaves 3 live entities and 2 freed identifiers, so that the six made next must mix reused
    // and fresh ones. Both worlds go through the same steps, which makes their identifiers
    // comparable.
    const auto prepare = [](World& world) {
        std::vector<Entity> early(5);
        for (Entity& entity : early) {
            entity = world.Create(world.GetArchetype<Position, Health, Speed>());
        }
        world.Destroy(early[1]);
        world.Destroy(early[3]);
    };
    const Position start{1, 2, 3};
    World oneByOne(1);
    prepare(oneByOne);
    auto& archetype = oneByOne.GetArchetype<Position, Health, Speed>();
    std::vector<Entity> expected(6);
    for (Entity& entity : expected) {
        entity = oneByOne.Create(archetype);
        oneByOne.Set(entity, start);
    }
    World bulk(1);
    prepare(bulk);
    std::vector<Entity> created(6);
    // The size of the span sets how many are made, and the identifiers are written into it. The
    // value given applies to every new entity; Health and Speed keep their defaults.
    bulk.Create(bulk.GetArchetype<Position, Health, Speed>(), std::span(created), start);

    EXPECT_EQ(created, expected);
    // Collects identifiers and values in visiting order, so the comparison also covers the order
    // of the rows.
    const auto rows = [](World& world) {
        std::vector<std::tuple<Entity, Position, int, float>> seen;
        world.CreateQuery().All<Position, Health, Speed>().ForEach(
            [&](Entity e, const Position& p, const Health& h, const Speed& s) { seen.emplace_back(e, p, h.Value, s.Value); });
        return seen;
    };
    EXPECT_EQ(rows(bulk), rows(oneByOne));
    // 3 left over from the preparation plus 6 new ones.
    EXPECT_EQ(bulk.EntityCount(), 9U);

    std::vector<Entity> none;
    bulk.Create(bulk.GetArchetype<Position>(), std::span(none));
    // An empty span must create nothing. Health is excluded to leave out the 9 entities above,
    // which have a Position too.
    EXPECT_TRUE(bulk.CreateQuery().All<Position>().None<Health>().IsEmpty());
    // An archetype that has never held a row has no arrays yet.
    std::vector<Entity> first(2);
    bulk.Create(bulk.GetArchetype<Position, Target>(), std::span(first), start);
    EXPECT_EQ(bulk.Get<Position>(first[1]), start);
}

// The value is checked against the archetype before anything is made, so a refused call leaves no
// partly created batch behind.
TEST(Entity, CreatingManyWithAValueTheArchetypeLacksCreatesNone) {
    World world(1);
    std::vector<Entity> created(3);
    EXPECT_THROW(world.Create(world.GetArchetype<Position>(), std::span(created), Health{7}), WorldError);
    EXPECT_EQ(world.EntityCount(), 0U);
}

TEST(Entity, ErrorNamesTheEntityAndTheComponent) {
    World world(1);
    const Entity entity = world.Create();
    try {
        world.Get<Health>(entity);
        FAIL() << "Get of a missing component must throw";
    } catch (const WorldError& error) {
        // The numbers are index and version: the first entity of a world is index 0 with version
        // 1. The component appears with its namespace.
        EXPECT_STREQ(error.what(), "entity (0, 1) has no ecs_test::Health");
    }
}

} // namespace
} // namespace ecs_test
