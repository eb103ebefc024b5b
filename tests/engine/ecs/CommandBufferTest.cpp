/*
 * Checks that structural changes recorded in a CommandBuffer reach the World at playback and not
 * before. The first tests record, play back by hand and inspect the world, covering recording
 * order, entities that died in between and commands that cannot be carried out. The last one runs
 * systems through World::Update to compare a local buffer with the two the world plays back
 * itself, one after a pass and one at the start of the next. The systems share a log whose order
 * of lines is the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "tests/engine/ecs/TestComponents.h"

namespace ecs_test {
namespace {

using engine::ecs::CommandBuffer;
using engine::ecs::Entity;
using engine::ecs::System;
using engine::ecs::World;
using engine::ecs::WorldError;

TEST(CommandBuffer, ChangesWaitForPlaybackAndAreMadeInRecordingOrder) {
    World world(1);
    const Entity kept = world.Create(world.GetArchetype<Position, Health>());
    const Entity doomed = world.Create(world.GetArchetype<Position>());

    CommandBuffer buffer;
    // Create on a buffer returns an identifier that later commands in the same buffer may use,
    // though the world does not know it until playback.
    const Entity shell = buffer.Create(world.GetArchetype<Position, Speed>());
    buffer.Set(shell, Speed{9});
    buffer.Add<EnemyTag>(shell);
    const Entity bare = buffer.Create();
    buffer.Add(bare, Health{4});
    buffer.Add(kept, Speed{2});
    buffer.Set(kept, Health{50});
    buffer.Set(kept, Health{40});  // the later command wins
    buffer.Remove<Position>(kept);
    buffer.Destroy(doomed);

    EXPECT_FALSE(buffer.IsEmpty());
    // Still the two entities made directly; the two recorded creations and the recorded
    // destruction have not been carried out.
    EXPECT_EQ(world.EntityCount(), 2U);
    EXPECT_TRUE(world.Has<Position>(kept));
    EXPECT_FALSE(world.Exists(shell));

    buffer.Playback(world);
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_FALSE(world.Exists(doomed));
    EXPECT_EQ(world.Get<Health>(kept).Value, 40);
    EXPECT_EQ(world.Get<Speed>(kept).Value, 2);
    EXPECT_FALSE(world.Has<Position>(kept));

    std::vector<int> createdSpeeds;
    // The query asks for Position as well, so kept, which has a Speed of 2 but lost its Position,
    // stays out and 9 is the sole value.
    world.CreateQuery().All<Speed, Position>().ForEach([&](const Speed& s) {
        createdSpeeds.push_back(static_cast<int>(s.Value));
    });
    EXPECT_EQ(createdSpeeds, (std::vector<int>{9}));
    const auto taggedShells = world.CreateQuery().All<Position, Speed, EnemyTag>().Count();
    // Speed is excluded to leave out kept, which also has Health; what remains is the entity
    // created bare.
    const auto bareWithHealth = world.CreateQuery().All<Health>().None<Speed>().Count();
    EXPECT_EQ(taggedShells, 1U);
    EXPECT_EQ(bareWithHealth, 1U);
}

// All five commands name an entity that was live when they were recorded. Being dropped means no
// error for them, not even for the second Destroy, and no effect on whoever now holds the same
// index.
TEST(CommandBuffer, CommandsForEntitiesGoneBeforePlaybackAreDropped) {
    World world(1);
    const Entity gone = world.Create(world.GetArchetype<Health>());
    CommandBuffer buffer;
    buffer.Add(gone, Speed{});
    buffer.Set(gone, Health{1});
    buffer.Remove<Health>(gone);
    buffer.Destroy(gone);
    buffer.Destroy(gone);
    world.Destroy(gone);
    const Entity reused = world.Create(world.GetArchetype<Health>());
    // The test proves something only if the slot is really reused, so that the version alone tells
    // the two entities apart.
    ASSERT_EQ(reused.Index, gone.Index);

    buffer.Playback(world);
    EXPECT_TRUE(world.Exists(reused));
    // 100 is the default, so the recorded value of 1 did not land on the new entity.
    EXPECT_EQ(world.Get<Health>(reused).Value, 100);
    EXPECT_FALSE(world.Has<Speed>(reused));
}

TEST(CommandBuffer, FailedPlaybackReportsAndLeavesTheBufferEmpty) {
    World world(1);
    const Entity entity = world.Create();
    CommandBuffer buffer;
    // Recording accepts this, as the buffer has no world to check against; the missing Health
    // shows up at playback. The buffer is emptied even then, so the failed command is not met
    // again when the buffer is reused below.
    buffer.Set(entity, Health{1});
    EXPECT_THROW(buffer.Playback(world), WorldError);
    EXPECT_TRUE(buffer.IsEmpty());

    CommandBuffer other;
    const Entity standIn = other.Create();
    // An identifier handed out by one buffer means nothing in another, so playing this back is an
    // error and not a silent drop.
    buffer.Add<EnemyTag>(standIn);
    EXPECT_THROW(buffer.Playback(world), WorldError);
}

// Records one marker per playback point on an entity, and notes what it sees.
struct Recorder : System {
    Entity target;
    std::vector<std::string>* log = nullptr;
    int pass = 0;

    void OnUpdate(World& world) override {
        // Recording again in the second pass would repeat the changes and add a log line, which
        // the expected log does not have.
        if (++pass != 1) {
            return;
        }
        CommandBuffer local;
        local.Add(target, Health{1});
        // The end and begin commands are recorded before the local buffer is played back, so the
        // order in which changes appear comes from the playback points, not from the order of
        // these lines.
        world.EndFrameBuffer().Add(target, Speed{1});
        world.BeginFrameBuffer().Add<MarkedTag>(target);
        local.Playback(world);
        log->push_back("recorder: " + Seen(world, target));
    }

    // Turns the three components into words, one per playback point. The first two end in a space
    // and "begin" does not, which is why the expected lines have trailing blanks.
    static std::string Seen(World& world, Entity e) {
        return std::string(world.Has<Health>(e) ? "local " : "") +
               (world.Has<Speed>(e) ? "end " : "") + (world.Has<MarkedTag>(e) ? "begin" : "");
    }
};

struct Observer : System {
    Entity target;
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnUpdate(World& world) override {
        log->push_back(name + ": " + Recorder::Seen(world, target));
    }
};

// The observers are added before and after the recorder, so the log shows who sees what within a
// pass. Components appear in three steps: Health while the recorder runs, Speed once the first
// pass is over, and MarkedTag before the first system of the second pass.
TEST(CommandBuffer, LocalThenEndOfPassThenStartOfNextPass) {
    World world(1);
    std::vector<std::string> log;
    const Entity target = world.Create();
    auto& first = world.CreateSystem<Observer>();
    auto& recorder = world.CreateSystem<Recorder>();
    auto& later = world.CreateSystem<Observer>();
    first.target = recorder.target = later.target = target;
    // The log pointers start out null and are used by the systems' updates, so they must be set
    // before the first Update.
    first.log = recorder.log = later.log = &log;
    first.name = "first";
    later.name = "later";
    world.Simulation().Add(first);
    world.Simulation().Add(recorder);
    world.Simulation().Add(later);

    world.Update();
    log.push_back("after pass: " + Recorder::Seen(world, target));
    world.Update();

    EXPECT_EQ(log, (std::vector<std::string>{
                       "first: ",
                       "recorder: local ",
                       "later: local ",
                       "after pass: local end ",
                       "first: local end begin",
                       "later: local end begin",
                   }));
}

} // namespace
} // namespace ecs_test
