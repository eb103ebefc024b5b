// The whole frame order over the gameplay scene's fight is a function of its start: the same seed
// and the same placement give the same world after ten seconds of play, run after run, and
// whether the parallel loops stay on one thread or are split over four.
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridManager.h"
#include "src/towers/Tower.h"
#include "tests/src/enemies/Battlefield.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

// Enough enemies that every loop over them is split into several tasks, each of its own helper.
constexpr int Enemies = 3000;
constexpr std::size_t RowsPerHelper = 1024;
constexpr int Frames = 600;
constexpr std::uint64_t Seed = 7;

struct EnemyState {
    Entity entity;
    glm::vec3 position{0.0f};
    int health = 0;
    Entity goal;    // the tower it walks to
    Entity target;  // the tower it strikes, null while walking

    friend bool operator==(const EnemyState&, const EnemyState&) = default;
};

// Per grid cell, front row first; a cell whose tower fell reads health -1.
struct TowerState {
    int health = -1;
    int maxHealth = 0;
    Entity target;

    friend bool operator==(const TowerState&, const TowerState&) = default;
};

struct WorldState {
    std::vector<EnemyState> enemies;  // in the world's enumeration order
    std::vector<TowerState> towers;
};

Entity TargetOf(const engine::ecs::World& world, Entity entity) {
    const auto* target = world.TryGet<HasTargetComponent>(entity);
    return target != nullptr ? target->Target : Entity::Null();
}

// The object and all below it; none for no object.
std::size_t ObjectsOf(const engine::SceneObject* root) {
    if (root == nullptr) {
        return 0;
    }
    std::size_t count = 1;
    for (const engine::SceneObject* child : root->GetTransform().Children()) {
        count += ObjectsOf(child);
    }
    return count;
}

// With effects on, `objects` gets the count of the effects' objects after the first frame, once
// their pools have started, and at the end.
WorldState Play(std::size_t workers, Battlefield::Effects effects = Battlefield::Effects::Off,
                std::pair<std::size_t, std::size_t>* objects = nullptr) {
    const bool withEffects = effects == Battlefield::Effects::On;
    Battlefield field(TestFolder() / ("workers-" + std::to_string(workers) + (withEffects ? "-effects" : "")), Seed,
                      workers, effects);
    Battlefield::World().SetRowsPerHelper(RowsPerHelper);
    field.SpreadEnemies(Enemies);
    for (int frame = 0; frame < Frames; ++frame) {
        field.Frame();
        if (objects != nullptr && frame == 0) {
            objects->first = ObjectsOf(field.Engine().FindObject("Effects"));
        }
    }
    if (objects != nullptr) {
        objects->second = ObjectsOf(field.Engine().FindObject("Effects"));
    }

    engine::ecs::World& world = Battlefield::World();
    WorldState state;
    world.CreateQuery().All<EnemyEntity, Position, HealthComponent, EnemiesMoveComponent>().ForEach(
        [&](Entity enemy, const Position& position, const HealthComponent& health, const EnemiesMoveComponent& move) {
            state.enemies.push_back({enemy, position.Value, health.Value, move.TargetEntity, TargetOf(world, enemy)});
        });
    for (const GridCell* cell : GridManager::Instance()->GetListOfCells()) {
        const Tower* tower = cell->Tower();
        state.towers.push_back(tower != nullptr ? TowerState{tower->GetCurrentHealth(), tower->GetMaxHealth(),
                                                             TargetOf(world, tower->GetChildEntity())}
                                                : TowerState{});
    }
    return state;
}

// Empty when the two agree, otherwise the first thing that differs.
std::string FirstDifference(const WorldState& a, const WorldState& b) {
    if (a.enemies.size() != b.enemies.size()) {
        return std::to_string(a.enemies.size()) + " enemies against " + std::to_string(b.enemies.size());
    }
    const auto enemy = std::mismatch(a.enemies.begin(), a.enemies.end(), b.enemies.begin());
    if (enemy.first != a.enemies.end()) {
        return "enemy " + std::to_string(enemy.first - a.enemies.begin()) + " (entity " +
               std::to_string(enemy.first->entity.Index) + ") differs";
    }
    const auto tower = std::mismatch(a.towers.begin(), a.towers.end(), b.towers.begin(), b.towers.end());
    if (tower.first != a.towers.end() || tower.second != b.towers.end()) {
        return "the tower on cell " + std::to_string(tower.first - a.towers.begin()) + " differs";
    }
    return "";
}

TEST(FrameDeterminism, SameStartGivesTheSameWorldRunAfterRunOnOneWorkerAndOnFour) {
    const WorldState serial = Play(1);

    // The comparison means something only if the fight ran its course: enemies died, reached
    // the defence and struck it, and the towers took damage.
    ASSERT_LT(serial.enemies.size(), static_cast<std::size_t>(Enemies));
    EXPECT_TRUE(std::any_of(serial.enemies.begin(), serial.enemies.end(),
                            [](const EnemyState& e) { return !e.target.IsNull(); }));
    EXPECT_TRUE(std::any_of(serial.towers.begin(), serial.towers.end(),
                            [](const TowerState& t) { return t.health < t.maxHealth; }));

    EXPECT_EQ(FirstDifference(serial, Play(1)), "");
    EXPECT_EQ(FirstDifference(serial, Play(4)), "");
}

// Explosions, sparks, lightning and coins only show the fight: with them the world is the one
// without them, and they all come from pools made before the fight, so it creates no objects.
TEST(FrameDeterminism, EffectsChangeNothingInTheFightAndCreateNoObjectsWhilePlaying) {
    std::pair<std::size_t, std::size_t> objects;
    const WorldState shown = Play(1, Battlefield::Effects::On, &objects);
    EXPECT_EQ(FirstDifference(Play(1), shown), "");
    EXPECT_LT(shown.enemies.size(), static_cast<std::size_t>(Enemies)) << "enemies died, so the effects played";
    EXPECT_GT(objects.first, 200u) << "the pools have made their objects";
    EXPECT_EQ(objects.second, objects.first);
}

} // namespace
} // namespace bridgehold::testing
