/*
 * Checks how an entity's components are created, read, written and removed through World. Every
 * test builds a small world with one worker and reads the state back through Has, Get and
 * IsEnabled or through an archetype's size. Together they pin down which calls tolerate a missing
 * component and which throw, and that changing an entity's component set leaves its other values
 * and its neighbours alone.
 */
#include <gtest/gtest.h>

#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::Entity;
using engine::ecs::World;
using engine::ecs::WorldError;

// No value is set after creation, so the 100 and the zeros come from the component types' own
// defaults.
TEST(Component, ArchetypeCreatesAllComponentsWithTheirDefaults) {
    World world(1);
    const Entity entity = world.Create(world.GetArchetype<Position, Health, EnemyTag>());
    EXPECT_TRUE(world.Has<Position>(entity));
    EXPECT_TRUE(world.Has<EnemyTag>(entity));
    EXPECT_FALSE(world.Has<Speed>(entity));
    EXPECT_EQ(world.Get<Health>(entity).Value, 100);
    EXPECT_EQ(world.Get<Position>(entity), (Position{0, 0, 0}));
}

// The addresses are compared because an archetype stands for a set of types, not a list. The
// entity built step by step, Health first, must end up in that same archetype, which then holds
// one row.
TEST(Component, SameTypeSetInAnyOrderIsOneArchetype) {
    World world(1);
    auto& forward = world.GetArchetype<Position, Health>();
    auto& backward = world.GetArchetype<Health, Position>();
    EXPECT_EQ(&forward, &backward);
    const Entity built = world.Create();
    world.Add(built, Health{});
    world.Add(built, Position{});
    EXPECT_EQ(forward.Size(), 1U);
}

TEST(Component, AddGetSetRemove) {
    World world(1);
    const Entity entity = world.Create();
    world.Add(entity, Health{7});
    EXPECT_EQ(world.Get<Health>(entity).Value, 7);

    world.Add(entity, Health{9});  // an entity holds one record per type: this overwrites
    EXPECT_EQ(world.Get<Health>(entity).Value, 9);

    // Set requires the component to be there already, unlike Add, which also overwrites. Get
    // returns a reference, so the subtraction on the next line changes the stored record from 11
    // to 10.
    world.Set(entity, Health{11});
    world.Get<Health>(entity).Value -= 1;
    EXPECT_EQ(world.Get<Health>(entity).Value, 10);

    EXPECT_TRUE(world.Remove<Health>(entity));
    EXPECT_FALSE(world.Has<Health>(entity));
    // Removing what is absent is reported with false, whereas Set and Get on a missing component
    // throw.
    EXPECT_FALSE(world.Remove<Health>(entity));
    EXPECT_THROW(world.Set(entity, Health{1}), WorldError);
    EXPECT_THROW(world.Get<Health>(entity), WorldError);
}

// A tag is added by type alone, with no value to pass, and answers Has and Remove like a component
// with data.
TEST(Component, TagsMarkWithoutData) {
    World world(1);
    const Entity entity = world.Create(world.GetArchetype<Position>());
    world.Add<BossTag>(entity);
    EXPECT_TRUE(world.Has<BossTag>(entity));
    EXPECT_TRUE(world.Remove<BossTag>(entity));
    EXPECT_FALSE(world.Has<BossTag>(entity));
}

// The entity shares its archetype with a neighbour and changes archetype three times: it gains
// Speed, then EnemyTag, then loses Health. Its Position must come along each time, and the row it
// leaves behind must not disturb the neighbour's.
TEST(Component, ChangingTheComponentSetKeepsTheOtherValues) {
    World world(1);
    const Entity neighbour = world.Create(world.GetArchetype<Position, Health>());
    const Entity entity = world.Create(world.GetArchetype<Position, Health>());
    world.Set(neighbour, Position{1, 1, 1});
    world.Set(entity, Position{4, 5, 6});
    world.Set(entity, Health{3});

    world.Add(entity, Speed{2});
    world.Add<EnemyTag>(entity);
    world.Remove<Health>(entity);

    EXPECT_EQ(world.Get<Position>(entity), (Position{4, 5, 6}));
    EXPECT_EQ(world.Get<Speed>(entity).Value, 2);
    EXPECT_TRUE(world.Has<EnemyTag>(entity));
    EXPECT_EQ(world.Get<Position>(neighbour), (Position{1, 1, 1}));
}

// Disabling hides an entity from ordinary queries, but direct access by identifier goes on
// working. Asking about the null entity throws and does not answer false.
TEST(Component, DisabledEntityKeepsItsComponents) {
    World world(1);
    const Entity entity = world.Create(world.GetArchetype<Health>());
    world.Set(entity, Health{5});
    world.SetEnabled(entity, false);
    EXPECT_FALSE(world.IsEnabled(entity));
    EXPECT_EQ(world.Get<Health>(entity).Value, 5);
    world.SetEnabled(entity, true);
    EXPECT_TRUE(world.IsEnabled(entity));
    EXPECT_THROW(world.IsEnabled(Entity::Null()), WorldError);
}

} // namespace
} // namespace ecs_test
