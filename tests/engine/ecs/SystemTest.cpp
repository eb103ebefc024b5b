/*
 * Exercises the life of systems: when their hooks are called, in what order groups run them, and
 * which memberships are refused. A system is created through the world, added to the simulation
 * group directly or by way of another group, and then driven by World::Update. Probe turns the
 * hook calls into log entries, and the tests compare the whole log, so a missing, extra or
 * misplaced call fails them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::Entity;
using engine::ecs::System;
using engine::ecs::SystemGroup;
using engine::ecs::World;
using engine::ecs::WorldError;

using Log = std::vector<std::string>;

// Writes every hook call into a shared log; with a query on Health it runs only while some
// entity has Health.
class Probe : public System {
public:
    // The log is held by reference and is still written to when the world destroys the system, so
    // a test must declare its log before its world.
    Probe(Log& log, std::string name, bool needsHealth = false)
        : m_log(log), m_name(std::move(name)), m_needsHealth(needsHealth) {}

protected:
    void OnCreate(World& world) override {
        Note("create");
        if (m_needsHealth) {
            // Without a query the system runs in every pass while it is enabled; with this one it
            // also needs a match.
            AddQuery(world.CreateQuery().All<Health>());
        }
    }
    void OnStartRunning(World&) override { Note("start"); }
    void OnStopRunning(World&) override { Note("stop"); }
    void OnUpdate(World&) override { Note("update"); }
    void OnDestroy(World&) override { Note("destroy"); }

private:
    void Note(const char* hook) { m_log.push_back(m_name + " " + hook); }
    Log& m_log;
    std::string m_name;
    bool m_needsHealth;
};

TEST(System, HooksFollowTheEnabledFlag) {
    Log log;
    {
        World world(1);
        auto& probe = world.CreateSystem<Probe>(log, "p");
        world.Simulation().Add(probe);
        world.Update();
        world.Update();
        probe.SetEnabled(false);
        world.Update();
        world.Update();
        probe.SetEnabled(true);
        world.Update();
        EXPECT_TRUE(probe.IsRunning());
    }
    // The world has ended by now, so its last two entries are here too: a system still running is
    // stopped before it is destroyed. The two passes while disabled left a single stop and no
    // update.
    EXPECT_EQ(log, (Log{"p create", "p start", "p update", "p update", "p stop", "p start",
                        "p update", "p stop", "p destroy"}));
}

TEST(System, RunsOnlyInPassesWhereOneOfItsQueriesMatches) {
    Log log;
    World world(1);
    auto& probe = world.CreateSystem<Probe>(log, "p", true);
    world.Simulation().Add(probe);
    world.Update();
    const Entity e = world.Create(world.GetArchetype<Health>());
    world.Update();
    world.Update();
    world.Destroy(e);
    world.Update();
    world.Create(world.GetArchetype<Health, Speed>());
    world.Update();
    // The first pass adds nothing after "create", since no entity has Health yet. Destroying the
    // only match brings a stop, and an entity of another archetype that also has Health brings a
    // new start.
    EXPECT_EQ(log, (Log{"p create", "p start", "p update", "p update", "p stop", "p start",
                        "p update"}));
}

TEST(System, GroupsRunTheirSystemsInTheOrderGiven) {
    Log log;
    World world(1);
    auto& attack = world.CreateSystem<SystemGroup>();
    auto& a = world.CreateSystem<Probe>(log, "a");
    auto& b = world.CreateSystem<Probe>(log, "b");
    auto& c = world.CreateSystem<Probe>(log, "c");
    auto& d = world.CreateSystem<Probe>(log, "d");
    // The order of the Add calls differs on purpose from the order of creation, so that only the
    // former can explain the log.
    world.Simulation().Add(c);
    world.Simulation().Add(attack);
    world.Simulation().Add(a);
    attack.Add(d);
    attack.Add(b);
    // Drops the "create" entries, which were written while the systems were being made.
    log.clear();

    world.Update();
    // Each system starts just before its own first update, not in a separate round ahead of all
    // updates.
    EXPECT_EQ(log, (Log{"c start", "c update", "d start", "d update", "b start", "b update",
                        "a start", "a update"}));

    // Switching a group off stops its systems; switching it on starts them again.
    log.clear();
    attack.SetEnabled(false);
    world.Update();
    attack.SetEnabled(true);
    world.Update();
    // The stops of d and b stand between c and a: they happen when the pass reaches the group's
    // place, not at the SetEnabled call.
    EXPECT_EQ(log, (Log{"c update", "d stop", "b stop", "a update", "c update", "d start",
                        "d update", "b start", "b update", "a update"}));
}

TEST(System, GroupMembershipIsChecked) {
    Log log;
    World world(1);
    auto& outer = world.CreateSystem<SystemGroup>();
    auto& inner = world.CreateSystem<SystemGroup>();
    auto& probe = world.CreateSystem<Probe>(log, "p");
    outer.Add(inner);
    inner.Add(probe);
    // The probe already belongs to inner, and a system may be in one group only.
    EXPECT_THROW(outer.Add(probe), WorldError);
    // Outer already holds inner, so this would close a circle, as would adding a group to itself.
    EXPECT_THROW(inner.Add(outer), WorldError);
    EXPECT_THROW(inner.Add(inner), WorldError);
}

// Does its whole job when created, then switches itself off.
struct KillAll : System {
    void OnCreate(World& world) override {
        std::vector<Entity> enemies;
        // The entities are gathered first and destroyed afterwards, so the world does not change
        // while the query is walking it.
        world.CreateQuery().All<Health>().ForEach([&](Entity e) { enemies.push_back(e); });
        for (const Entity e : enemies) {
            world.Destroy(e);
        }
        SetEnabled(false);
    }
    void OnUpdate(World&) override { ++updates; }
    int updates = 0;
};

TEST(System, SystemCanWorkOnceWhenCreatedAndSwitchItselfOff) {
    World world(1);
    world.Create(world.GetArchetype<Health>());
    world.Create(world.GetArchetype<Health, EnemyTag>());
    const Entity survivor = world.Create(world.GetArchetype<Position>());
    auto& killAll = world.CreateSystem<KillAll>();
    world.Simulation().Add(killAll);
    world.Update();
    // Both entities with Health went during CreateSystem, which is why they had to be made before
    // it. The later pass finds the system disabled and leaves its update count at 0.
    EXPECT_EQ(world.EntityCount(), 1U);
    EXPECT_TRUE(world.Exists(survivor));
    EXPECT_FALSE(killAll.Enabled());
    EXPECT_EQ(killAll.updates, 0);
}

TEST(System, WorldFindsSystemsByType) {
    Log log;
    World world(1);
    auto& probe = world.CreateSystem<Probe>(log, "p");
    EXPECT_EQ(&world.GetSystem<Probe>(), &probe);
    EXPECT_THROW(world.GetSystem<KillAll>(), WorldError);
}

struct Reentrant : System {
    // The inner Update throws, and the error travels out through this hook and the outer Update to
    // the test.
    void OnUpdate(World& world) override { world.Update(); }
};

TEST(System, SimulationPassCannotRunInsideItself) {
    World world(1);
    world.Simulation().Add(world.CreateSystem<Reentrant>());
    EXPECT_THROW(world.Update(), WorldError);
}

} // namespace
} // namespace ecs_test
