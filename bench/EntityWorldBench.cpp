// Each workload of the entity world runs next to the same work on plain arrays, so the ratio
// World / Plain can be read even on a noisy machine. "Plain" is one array per component, the way
// the world lays its records out, so it writes back only the output array; "PlainArrayOfStructs"
// keeps a row's records together and writes back every row's cache line. One iteration does the
// whole workload: the reported time divided by the entity count is the cost per entity.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <vector>

#include "engine/ecs/World.h"

namespace {

using engine::ecs::CommandBuffer;
using engine::ecs::Entity;
using engine::ecs::World;

constexpr std::size_t kEntities = 1'000'000;
constexpr std::size_t kDestroyed = 100'000;

struct Position {
    float x = 1, y = 2, z = 3;
};
struct Velocity {
    float x = 0.5f, y = 0.25f, z = 0.125f;
};
struct Output {
    float value = 0;
};
struct Excluded {};
struct Extra {
    float value = 0;
};

struct Row {
    Position position;
    Velocity velocity;
    Output output;
};

// Reads two three-float records, writes one float.
inline void Work(const Position& p, const Velocity& v, Output& o) {
    o.value = p.x * v.x + p.y * v.y + p.z * v.z;
}

// A few dozen floating-point operations, like a shell's flight or an enemy's animation step.
inline void HeavyWork(const Position& p, const Velocity& v, Output& o) {
    float x = p.x, y = p.y, z = p.z;
    for (int step = 0; step < 8; ++step) {
        x = x * 0.99f + v.y * 0.01f;
        y = y * 0.98f + v.z * 0.02f;
        z = z * 0.97f + v.x * 0.03f;
    }
    o.value = x + y + z;
}

void RunPlain(benchmark::State& state, std::size_t rows) {
    std::vector<Position> positions(rows);
    std::vector<Velocity> velocities(rows);
    std::vector<Output> outputs(rows);
    for (auto _ : state) {
        for (std::size_t i = 0; i < rows; ++i) {
            Work(positions[i], velocities[i], outputs[i]);
        }
        benchmark::DoNotOptimize(outputs.data());
        benchmark::ClobberMemory();
    }
}

void RunPlainArrayOfStructs(benchmark::State& state, std::size_t rows) {
    std::vector<Row> data(rows);
    for (auto _ : state) {
        for (Row& row : data) {
            Work(row.position, row.velocity, row.output);
        }
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
}

void RunWorld(benchmark::State& state, World& world, engine::ecs::Query query) {
    for (auto _ : state) {
        query.ForEach([](const Position& p, const Velocity& v, Output& o) { Work(p, v, o); });
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(world.EntityCount());
}

// The same loop over plain arrays, compiled for vectorisation: the figure to hold the column view
// against, whose body runs this very loop over each archetype's spans.
[[gnu::optimize("O3")]] void WorkColumns(std::span<const Position> p, std::span<const Velocity> v, std::span<Output> o) {
    for (std::size_t i = 0; i < o.size(); ++i) {
        Work(p[i], v[i], o[i]);
    }
}

void IteratePlainVectorised(benchmark::State& state) {
    std::vector<Position> positions(kEntities);
    std::vector<Velocity> velocities(kEntities);
    std::vector<Output> outputs(kEntities);
    for (auto _ : state) {
        WorkColumns(positions, velocities, outputs);
        benchmark::DoNotOptimize(outputs.data());
        benchmark::ClobberMemory();
    }
}

void IterateWorldColumns(benchmark::State& state) {
    World world(1);
    std::vector<Entity> created(kEntities);
    world.Create(world.GetArchetype<Position, Velocity, Output>(), std::span(created));
    auto query = world.CreateQuery().All<Position, Velocity, Output>();
    for (auto _ : state) {
        query.ForEachChunk([](std::span<const Position> p, std::span<const Velocity> v, std::span<Output> o) {
            WorkColumns(p, v, o);
        });
        benchmark::ClobberMemory();
    }
}

void IteratePlain(benchmark::State& state) { RunPlain(state, kEntities); }
void IteratePlainArrayOfStructs(benchmark::State& state) { RunPlainArrayOfStructs(state, kEntities); }

void IterateWorld(benchmark::State& state) {
    World world(1);
    auto& archetype = world.GetArchetype<Position, Velocity, Output>();
    for (std::size_t i = 0; i < kEntities; ++i) {
        world.Create(archetype);
    }
    RunWorld(state, world, world.CreateQuery().All<Position, Velocity, Output>());
}

// The plain loop covers the half of the entities that the world's query visits.
void IterateFilteredPlain(benchmark::State& state) { RunPlain(state, kEntities / 2); }

void IterateFilteredWorld(benchmark::State& state) {
    World world(1);
    auto& kept = world.GetArchetype<Position, Velocity, Output>();
    auto& excluded = world.GetArchetype<Position, Velocity, Output, Excluded>();
    for (std::size_t i = 0; i < kEntities; ++i) {
        world.Create(i % 2 == 0 ? kept : excluded);
    }
    RunWorld(state, world,
             world.CreateQuery().All<Position, Velocity, Output>().None<Excluded>());
}

// The query visits every entity, half of them in a second archetype.
void IterateTwoArchetypesPlain(benchmark::State& state) { RunPlain(state, kEntities); }

void IterateTwoArchetypesWorld(benchmark::State& state) {
    World world(1);
    auto& first = world.GetArchetype<Position, Velocity, Output>();
    auto& second = world.GetArchetype<Position, Velocity, Output, Extra>();
    for (std::size_t i = 0; i < kEntities; ++i) {
        world.Create(i % 2 == 0 ? first : second);
    }
    RunWorld(state, world, world.CreateQuery().All<Position, Velocity, Output>());
}

// One world serves every iteration; between iterations (untimed) its entities are destroyed, so
// the figure is the world's own cost and not the operating system's first touch of fresh pages,
// as in a game whose world lives on while enemies come and go.
void CreateWorld(benchmark::State& state) {
    World world(1);
    auto& archetype = world.GetArchetype<Position, Velocity, Output>();
    std::vector<Entity> created(kEntities);
    for (auto _ : state) {
        for (Entity& entity : created) {
            entity = world.Create(archetype);
        }
        state.PauseTiming();
        for (const Entity entity : created) {
            world.Destroy(entity);
        }
        state.ResumeTiming();
    }
}

// Destruction, directly and through a command buffer. The world and the buffer live across
// iterations and the entities are made again untimed, so the figures are the cost of destroying
// and not of fresh pages: a game plays its buffers back every frame into storage it keeps.
template <class DestroyAll>
void RunDestroy(benchmark::State& state, DestroyAll destroyAll) {
    World world(1);
    auto& archetype = world.GetArchetype<Position, Velocity, Output>();
    std::vector<Entity> entities(kDestroyed);
    for (auto _ : state) {
        state.PauseTiming();
        for (Entity& entity : entities) {
            entity = world.Create(archetype);
        }
        state.ResumeTiming();
        destroyAll(world, entities);
    }
    benchmark::DoNotOptimize(world.EntityCount());
}

void DestroyWorld(benchmark::State& state) {
    RunDestroy(state, [](World& world, const std::vector<Entity>& entities) {
        for (const Entity entity : entities) {
            world.Destroy(entity);
        }
    });
}

// The same entities made in one call, at their defaults and with a value of their own.
template <class CreateAll>
void RunCreateBulk(benchmark::State& state, CreateAll createAll) {
    World world(1);
    auto& archetype = world.GetArchetype<Position, Velocity, Output>();
    std::vector<Entity> created(kEntities);
    for (auto _ : state) {
        createAll(world, archetype, created);
        state.PauseTiming();
        for (const Entity entity : created) {
            world.Destroy(entity);
        }
        state.ResumeTiming();
    }
}

void CreateBulkWorld(benchmark::State& state) {
    RunCreateBulk(state, [](World& world, engine::ecs::Archetype& archetype, std::vector<Entity>& created) {
        world.Create(archetype, std::span(created));
    });
}

void CreateBulkWithValuesWorld(benchmark::State& state) {
    RunCreateBulk(state, [](World& world, engine::ecs::Archetype& archetype, std::vector<Entity>& created) {
        world.Create(archetype, std::span(created), Position{4, 5, 6}, Velocity{1, 1, 1});
    });
}

void DestroyBufferedWorld(benchmark::State& state) {
    CommandBuffer buffer;
    RunDestroy(state, [&buffer](World& world, const std::vector<Entity>& entities) {
        for (const Entity entity : entities) {
            buffer.Destroy(entity);
        }
        buffer.Playback(world);
    });
}

void Parallel(benchmark::State& state, std::size_t workers) {
    World world(workers);
    auto& archetype = world.GetArchetype<Position, Velocity, Output>();
    for (std::size_t i = 0; i < kEntities; ++i) {
        world.Create(archetype);
    }
    auto query = world.CreateQuery().All<Position, Velocity, Output>();
    for (auto _ : state) {
        query.ForEachParallel(
            [](const Position& p, const Velocity& v, Output& o) { HeavyWork(p, v, o); });
        benchmark::ClobberMemory();
    }
}

BENCHMARK(IteratePlain)->Name("Iterate/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(IteratePlainArrayOfStructs)->Name("Iterate/PlainArrayOfStructs")->Unit(benchmark::kMillisecond);
BENCHMARK(IterateWorld)->Name("Iterate/World")->Unit(benchmark::kMillisecond);
BENCHMARK(IteratePlainVectorised)->Name("Iterate/PlainVectorised")->Unit(benchmark::kMillisecond);
BENCHMARK(IterateWorldColumns)->Name("Iterate/WorldColumns")->Unit(benchmark::kMillisecond);
BENCHMARK(IterateFilteredPlain)->Name("IterateFiltered/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(IterateFilteredWorld)->Name("IterateFiltered/World")->Unit(benchmark::kMillisecond);
BENCHMARK(IterateTwoArchetypesPlain)
    ->Name("IterateTwoArchetypes/Plain")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IterateTwoArchetypesWorld)
    ->Name("IterateTwoArchetypes/World")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CreateWorld)->Name("Create/World")->Unit(benchmark::kMillisecond);
BENCHMARK(CreateBulkWorld)->Name("CreateBulk/World")->Unit(benchmark::kMillisecond);
BENCHMARK(CreateBulkWithValuesWorld)->Name("CreateBulkWithValues/World")->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyWorld)->Name("Destroy/World")->Unit(benchmark::kMillisecond);
BENCHMARK(DestroyBufferedWorld)->Name("DestroyBuffered/World")->Unit(benchmark::kMillisecond);
// Wall-clock time is the "Time" column; "CPU" counts only the calling thread.
BENCHMARK_CAPTURE(Parallel, 1, 1)->Name("Parallel/1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Parallel, 4, 4)->Name("Parallel/4")->Unit(benchmark::kMillisecond);

} // namespace
