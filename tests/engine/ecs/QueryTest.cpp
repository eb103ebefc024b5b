/*
 * Checks which entities a Query selects, in what order it visits them, and what a loop body may do
 * meanwhile. The QueryFilter fixture gives five entities one-letter names, so a visit can be
 * compared as a short string that shows both selection and order. The other tests build their own
 * worlds to look at row order, writes through the records handed over and the refusal of
 * structural changes. Queries are kept across changes to the world and must follow them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::Disabled;
using engine::ecs::Entity;
using engine::ecs::Query;
using engine::ecs::StructuralChangeError;
using engine::ecs::World;
using engine::ecs::WorldError;

using Names = std::unordered_map<Entity, std::string>;

// Names the visited entities in visiting order.
std::string Visit(Query& query, const Names& names) {
    std::string visited;
    // The lookup throws for an entity without a name, so an unexpected visitor fails the test
    // instead of going unnoticed.
    query.ForEach([&](Entity e) { visited += names.at(e); });
    return visited;
}

// Each entity has an archetype of its own, made in the order A to E. As archetypes are visited in
// creation order, the plain results come out in alphabetical order.
class QueryFilter : public ::testing::Test {
protected:
    void SetUp() override {
        Name(world.Create(world.GetArchetype<Position>()), "A");
        Name(world.Create(world.GetArchetype<Position, Health>()), "B");
        Name(world.Create(world.GetArchetype<Position, EnemyTag>()), "C");
        Name(world.Create(world.GetArchetype<Health, EnemyTag>()), "D");
        Name(world.Create(world.GetArchetype<Position, Health, BossTag>()), "E");
    }
    void Name(Entity e, const std::string& name) { names.emplace(e, name); }
    // Searches by value, as the map is keyed by entity. The result is used without a check for the
    // end, so the name must have been given before.
    Entity Named(const std::string& name) const {
        return std::find_if(names.begin(), names.end(), [&](auto& n) { return n.second == name; })
            ->first;
    }

    World world{1};
    Names names;
};

TEST_F(QueryFilter, AllNoneAndAnySets) {
    // All needs every listed type, None forbids each of them and Any needs at least one; the
    // groups apply together. For Position without EnemyTag and with any of Health, A drops out for
    // lack of Health and C for its tag, leaving BE. A query without conditions takes everything.
    const std::vector<std::pair<std::function<void(Query&)>, std::string>> cases = {
        {[](Query& q) { q.All<Position>(); }, "ABCE"},
        {[](Query& q) { q.All<Position, Health>(); }, "BE"},
        {[](Query& q) { q.All<Position>().None<Health>(); }, "AC"},
        {[](Query& q) { q.None<Position>(); }, "D"},
        {[](Query& q) { q.Any<EnemyTag, BossTag>(); }, "CDE"},
        {[](Query& q) { q.All<Health>().Any<EnemyTag, BossTag>(); }, "DE"},
        {[](Query& q) { q.All<Position>().None<EnemyTag>().Any<Health>(); }, "BE"},
        {[](Query& q) { q.All<Speed>(); }, ""},
        {[](Query&) {}, "ABCDE"},
    };
    for (const auto& [build, expected] : cases) {
        Query query = world.CreateQuery();
        build(query);
        EXPECT_EQ(Visit(query, names), expected);
        // One letter stands for one entity, so the length of the string is also the expected
        // count.
        EXPECT_EQ(query.Count(), expected.size());
        EXPECT_EQ(query.IsEmpty(), expected.empty());
    }
}

TEST_F(QueryFilter, DisabledEntitiesAreSkippedUnlessAskedFor) {
    const Entity b = Named("B");
    const Entity c = Named("C");
    world.SetEnabled(b, false);
    world.SetEnabled(c, false);

    Query enabled = world.CreateQuery().All<Position>();
    // Naming Disabled in All or in Any is what lifts the default skipping. In All it selects the
    // disabled ones alone; in Any it is one of several ways to qualify, so enabled entities can
    // match too.
    Query onlyDisabled = world.CreateQuery().All<Position, Disabled>();
    Query either = world.CreateQuery().All<Position>().Any<Disabled, Health, EnemyTag>();
    EXPECT_EQ(Visit(enabled, names), "AE");
    EXPECT_EQ(Visit(onlyDisabled, names), "BC");
    // E comes first because disabling B and C moved them to archetypes made after E's. A has none
    // of the three types, and D has no Position.
    EXPECT_EQ(Visit(either, names), "EBC");

    world.SetEnabled(b, true);
    // Enabled again, B is back in its old archetype and so at its old place between A and E.
    EXPECT_EQ(Visit(enabled, names), "ABE");
    EXPECT_EQ(Visit(onlyDisabled, names), "C");
}

// The query exists before the archetype of F does, so matching archetypes cannot be settled once
// when it is built.
TEST_F(QueryFilter, SeesArchetypesMadeAfterItWasBuilt) {
    Query query = world.CreateQuery().All<Health>();
    EXPECT_EQ(query.Count(), 3U);
    Name(world.Create(world.GetArchetype<Health, Speed>()), "F");
    EXPECT_EQ(Visit(query, names), "BDEF");
}

TEST_F(QueryFilter, EmptinessFollowsEveryWayAnEntityComesOrGoes) {
    Query bosses = world.CreateQuery().All<BossTag>();
    const Entity e = Named("E");
    // The steps build on one another and must run in this order; the flag is the emptiness
    // expected after the step. E is the one boss until the last step, so every change to it flips
    // the answer. That step comes after E is destroyed and brings in a new archetype.
    const std::vector<std::pair<std::function<void()>, bool>> steps = {
        {[] {}, false},
        {[&] { world.Remove<BossTag>(e); }, true},
        {[&] { world.Add<BossTag>(e); }, false},
        {[&] { world.SetEnabled(e, false); }, true},
        {[&] { world.SetEnabled(e, true); }, false},
        {[&] { world.Destroy(e); }, true},
        {[&] { world.Create(world.GetArchetype<Speed, BossTag>()); }, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(bosses.IsEmpty(), steps[i].second) << "after step " << i;
        // Emptiness and count have to agree after every kind of change, also where one of them is
        // worked out without the other.
        EXPECT_EQ(bosses.IsEmpty(), bosses.Count() == 0) << "after step " << i;
    }
}

TEST(QueryOrder, ArchetypeCreationOrderThenRowsAndTheLastRowFillsAGap) {
    World world(1);
    auto& walkers = world.GetArchetype<Position, Health>();
    const Entity e1 = world.Create(walkers);
    const Entity e2 = world.Create(walkers);
    const Entity e3 = world.Create(walkers);
    const Entity boss = world.Create(world.GetArchetype<Position, Health, BossTag>());
    const Entity e5 = world.Create(walkers);
    Query query = world.CreateQuery().All<Position>();
    const auto order = [&] {
        std::vector<Entity> visited;
        query.ForEach([&](Entity e) { visited.push_back(e); });
        return visited;
    };
    // e5 was created after the boss but belongs to the older archetype, so it is visited first.
    EXPECT_EQ(order(), (std::vector<Entity>{e1, e2, e3, e5, boss}));
    EXPECT_EQ(order(), order());

    world.Destroy(e1);
    // The last row, e5, takes the place of e1, so destroying changes the order of those that
    // remain.
    EXPECT_EQ(order(), (std::vector<Entity>{e5, e2, e3, boss}));
    world.Add<BossTag>(e2);
    // e2 leaves the walkers, e3 moves into its row, and e2 is appended behind the boss in the
    // archetype it joins.
    EXPECT_EQ(order(), (std::vector<Entity>{e5, e3, boss, e2}));
}

// The second loop reads the z that the first one wrote. Entity a keeps the default Speed of 1.5,
// so z becomes 1.5 and x 1.5 * 1.5 = 2.25; b has 3, which gives 3 and 9.
TEST(QueryLoop, HandsOverRecordsAndWritesTakeEffectAtOnce) {
    World world(1);
    const Entity a = world.Create(world.GetArchetype<Position, Speed>());
    const Entity b = world.Create(world.GetArchetype<Position, Speed, EnemyTag>());
    world.Set(b, Speed{3});
    Query query = world.CreateQuery().All<Position, Speed>();
    query.ForEach([](Position& p, const Speed& s) { p.z += s.Value; });
    query.ForEach([](Entity, Position& p, const Speed& s) { p.x = p.z * s.Value; });
    EXPECT_EQ(world.Get<Position>(a), (Position{2.25f, 0, 1.5f}));
    EXPECT_EQ(world.Get<Position>(b), (Position{9, 0, 3}));
}

// A chunk is one archetype's rows: the spans line up with the entities, follow the enumeration
// order, skip what the query filters out, and write into the world's records.
TEST_F(QueryFilter, ChunksAreTheArchetypesRowsInEnumerationOrder) {
    world.Create(world.GetArchetype<Position, Health>());  // a second row in B's archetype
    Query query = world.CreateQuery().All<Position, Health>().None<BossTag>();
    std::vector<std::size_t> sizes;
    std::string visited;
    // Spans are matched to components by their type: here Health comes before Position, the
    // reverse of the query.
    query.ForEachChunk([&](std::span<const Entity> entities, std::span<Health> health, std::span<const Position> position) {
        ASSERT_EQ(health.size(), entities.size());
        ASSERT_EQ(position.size(), entities.size());
        sizes.push_back(entities.size());
        for (std::size_t i = 0; i < entities.size(); ++i) {
            // Numbers the rows from 1, so B, in the first row, ends with 1. E has the same two
            // components but is filtered out by its tag and must keep its default.
            health[i].Value = static_cast<int>(i) + 1;
            visited += names.count(entities[i]) != 0 ? names.at(entities[i]) : "?";
        }
    });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2}));
    // The question mark is the unnamed entity created above, visited as the second row of the same
    // chunk.
    EXPECT_EQ(visited, "B?");
    EXPECT_EQ(world.Get<Health>(Named("B")).Value, 1);
    EXPECT_EQ(world.Get<Health>(Named("E")).Value, Health{}.Value);

    // Both rules of the other loops hold for chunks too: a component the query does not require is
    // refused, and so is a structural change.
    EXPECT_THROW(query.ForEachChunk([](std::span<Speed>) {}), WorldError);
    EXPECT_THROW(query.ForEachChunk([&](std::span<const Position>) { world.Create(); }), StructuralChangeError);
}

// An archetype with Position need not have Health, so the loop is refused even though the one
// entity here happens to have it.
TEST(QueryLoop, VisitingAComponentTheQueryDoesNotRequireIsRefused) {
    World world(1);
    world.Create(world.GetArchetype<Position, Health>());
    Query query = world.CreateQuery().All<Position>();
    EXPECT_THROW(query.ForEach([](Health&) {}), WorldError);
    EXPECT_THROW(query.ForEachParallel([](Entity, Health&) {}), WorldError);
}

TEST(QueryLoop, StructuralChangesDuringIterationAreRefused) {
    World world(1);
    const Entity other = world.Create(world.GetArchetype<Position, Health>());
    world.Create(world.GetArchetype<Position, Health>());
    // Each entry is a different way to change which entities exist or where their rows lie, which
    // would pull the rows from under a running loop. Playing back a buffer is among them:
    // recording is allowed, carrying it out is not.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"create", [&] { world.Create(); }},
        {"create from archetype", [&] { world.Create(world.GetArchetype<Position>()); }},
        {"destroy", [&] { world.Destroy(other); }},
        {"add", [&] { world.Add(other, Speed{}); }},
        {"add tag", [&] { world.Add<EnemyTag>(other); }},
        {"remove", [&] { world.Remove<Health>(other); }},
        {"disable", [&] { world.SetEnabled(other, false); }},
        {"change shared value", [&] { world.SetShared(other, SpriteSheet{3, 1}); }},
        {"play back a buffer", [&] {
             engine::ecs::CommandBuffer buffer;
             buffer.Destroy(other);
             buffer.Playback(world);
         }},
    };
    Query query = world.CreateQuery().All<Position>();
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        // The exception leaves the loop from inside the body. All cases share one world, so a
        // refused change must leave it as it was; the count of 2 confirms this before the next
        // case.
        EXPECT_THROW(query.ForEach([&](Entity) { change.second(); }), StructuralChangeError);
        EXPECT_EQ(query.Count(), 2U);
    }
    // Writing values is not structural, and the guard is lifted once the loop has ended.
    query.ForEach([&](Entity) { world.Set(other, Health{1}); world.Add(other, Health{2}); });
    EXPECT_EQ(world.Get<Health>(other).Value, 2);
    world.Destroy(other);
    EXPECT_EQ(query.Count(), 1U);
}

} // namespace
} // namespace ecs_test
