/*
 * Times the entity world's basic work: looping over a filter, adding and removing a component that
 * filters watch, and creating and deleting entities. Each benchmark fills its own world before the
 * timed loop, so none depends on another having run. The add, remove, create and delete loops
 * leave the world as they found it after each iteration, which keeps the cost from drifting. The
 * plain array loop is both a benchmark of its own and the divisor for the filter loop's ratio.
 */
#include "engine/ecs/Filter.h"
#include "engine/ecs/Pool.h"
#include "engine/ecs/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

using engine::ecs::Entity;
using engine::ecs::World;

struct Position {
    float X = 0;
    float Y = 0;
};
// The defaults are not zero, so each pass really changes the positions.
struct Velocity {
    float X = 1;
    float Y = 2;
};
struct Watched {
    int Value = 0;
};
// Each N is a type of its own, which lets one template give ten different filters. No entity here
// ever gets a Tag, so the exclusions reject nobody.
template <int N>
struct Tag {};

// The same work on plain arrays: the floor a filter loop is measured against.
double PlainLoopSeconds(std::vector<Position>& positions, const std::vector<Velocity>& velocities, int repeats) {
    // Gives the average seconds of one pass, so repeats must be at least 1, and velocities must be
    // no shorter than positions.
    const auto begin = std::chrono::steady_clock::now();
    for (int r = 0; r < repeats; ++r) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            positions[i].X += velocities[i].X;
            positions[i].Y += velocities[i].Y;
        }
        // Together these two make the compiler treat the written positions as read after each
        // pass; without them it could merge or drop passes.
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / repeats;
}

void BM_PlainVectorLoop(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Position> positions(count);
    std::vector<Velocity> velocities(count);
    // The returned time is not needed here, since the benchmark library times the loop itself.
    for (auto _ : state) PlainLoopSeconds(positions, velocities, 1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A position and a velocity take 16 bytes together, so the sizes come to about 160 KB and 16 MB:
// one small enough for many processor caches, one beyond many of them.
BENCHMARK(BM_PlainVectorLoop)->Arg(10'000)->Arg(1'000'000);

// A two-component filter loop; "floor_ratio" is its time over the plain loop's on the same data size.
void BM_FilterLoopTwoComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    for (int i = 0; i < count; ++i) {
        const Entity e = world.NewEntity();
        positions.Add(e);
        velocities.Add(e);
    }
    // The filter is asked for after the entities exist, so it has to take in those already there;
    // this happens before the clock starts.
    auto& moving = world.Filter<Position, Velocity>().End();
    // A clock of its own, because the ratio below needs the loop's time as a number inside the
    // function.
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const Entity e : moving) {
            auto& p = positions.Get(e);
            const auto& v = velocities.Get(e);
            p.X += v.X;
            p.Y += v.Y;
        }
        benchmark::ClobberMemory();
    }
    const double filterSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / static_cast<double>(state.iterations());
    std::vector<Position> plainPositions(static_cast<std::size_t>(count));
    std::vector<Velocity> plainVelocities(static_cast<std::size_t>(count));
    // The plain loop gets as many passes as the filter loop had, so both averages rest on the same
    // count; the lower bound of 1 keeps its division valid.
    const int repeats = std::max(1, static_cast<int>(state.iterations()));
    // With 30 microseconds a pass for the filter and 10 for the arrays the counter shows 3; 1
    // would mean the filter costs nothing extra.
    state.counters["floor_ratio"] = filterSeconds / PlainLoopSeconds(plainPositions, plainVelocities, repeats);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FilterLoopTwoComponents)->Arg(10'000)->Arg(1'000'000);

// The fold over the comma calls Filter once for each number, here with Tag<0> to Tag<9>. The
// returned filters are dropped, as the world keeps them and goes on updating them.
template <int... N>
void WatchWithTenFilters(World& world, std::integer_sequence<int, N...>) {
    ((void)world.Filter<Watched, Position>().template Exc<Tag<N>>().End(), ...);
}

// One add plus one remove (two operations) of a component that ten filters include, cycling over range(0) entities.
void BM_AddRemoveWatchedByTenFilters(benchmark::State& state) {
    const auto cycled = static_cast<std::size_t>(state.range(0));
    World world;
    auto& positions = world.GetPool<Position>();
    auto& watched = world.GetPool<Watched>();
    WatchWithTenFilters(world, std::make_integer_sequence<int, 10>{});
    std::vector<Entity> entities;
    for (std::size_t i = 0; i < 2 * cycled; ++i) {
        entities.push_back(world.NewEntity());
        positions.Add(entities.back());
        // Even entities hold Watched for good and odd ones start without it. With 500 cycled there
        // are 1000 entities, 500 of them in the filters throughout, so the filters are not empty
        // while the odd ones come and go.
        if (i % 2 == 0) watched.Add(entities.back());
    }
    std::size_t next = 1;
    for (auto _ : state) {
        const Entity e = entities[next];
        // The add puts the entity into all ten filters and the Del takes it out again, so it is
        // ready for its next turn.
        benchmark::DoNotOptimize(watched.Add(e));
        watched.Del(e);
        // Steps over the odd places only: for 500 it goes 1, 3, up to 999 and back to 1. For 1 the
        // list has two entries, 1 + 2 is past its end, and the same entity is used each time.
        next = next + 2 < entities.size() ? next + 2 : 1;
    }
    // Two operations an iteration: the add and the remove.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_AddRemoveWatchedByTenFilters)->Arg(1)->Arg(500);

// NewEntity, two components, DelEntity.
void BM_CreateDeleteEntityWithTwoComponents(benchmark::State& state) {
    World world;
    auto& positions = world.GetPool<Position>();
    auto& velocities = world.GetPool<Velocity>();
    (void)world.Filter<Position, Velocity>().End();
    // A thousand entities with a position alone keep that pool filled without matching the filter,
    // which needs both components.
    for (int i = 0; i < 1000; ++i) positions.Add(world.NewEntity());
    for (auto _ : state) {
        const Entity e = world.NewEntity();
        positions.Add(e);
        velocities.Add(e);
        // The entity is deleted with both components still on it, so the time includes taking them
        // off and leaving the filter.
        world.DelEntity(e);
    }
    // One item is the whole cycle of create, two adds and delete, unlike the add and remove
    // benchmark, which counts two an iteration.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateDeleteEntityWithTwoComponents);

} // namespace
