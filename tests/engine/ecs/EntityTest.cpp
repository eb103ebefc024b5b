#include <gtest/gtest.h>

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

    ASSERT_EQ(reused.Index, old.Index);
    EXPECT_NE(reused.Version, old.Version);
    EXPECT_TRUE(world.Exists(reused));
    EXPECT_FALSE(world.Exists(old));
    EXPECT_FALSE(world.Has<Position>(old));
    EXPECT_EQ(world.TryGet<Position>(old), nullptr);
    EXPECT_THROW(world.Get<Position>(old), WorldError);
    EXPECT_THROW(world.Destroy(old), WorldError);
    EXPECT_THROW(world.Add<Speed>(old), WorldError);
    EXPECT_TRUE(world.Has<Health>(reused));
}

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

TEST(Entity, ErrorNamesTheEntityAndTheComponent) {
    World world(1);
    const Entity entity = world.Create();
    try {
        world.Get<Health>(entity);
        FAIL() << "Get of a missing component must throw";
    } catch (const WorldError& error) {
        EXPECT_STREQ(error.what(), "entity (0, 1) has no ecs_test::Health");
    }
}

} // namespace
} // namespace ecs_test
