/*
 * Exercises the entity, pool and filter bookkeeping of a World through its public calls. An entity
 * is a small integer id paired with a signed generation; pools attach components to ids, and the
 * world keeps a component count per id. Changes travel in both directions: deleting an entity
 * empties its slots in the pools, and removing the last component from a pool deletes the entity.
 * Filters must follow either route. Most tests build their own world and read the effects back
 * from more than one side, since a stale count on one side would not show on the other.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine::ecs {
namespace {

struct Position {
    int X = 0;
    int Y = 0;
};
struct Frozen {};

// Freed ids behave as a stack. The ids are deleted in the order a, c, b, which is neither
// ascending nor descending, so neither a queue nor a sorted free list could give back b, c, a.
TEST(WorldEntitiesTest, DeletedIdsAreReusedMostRecentFirst) {
    World world;
    const Entity a = world.NewEntity();
    const Entity b = world.NewEntity();
    const Entity c = world.NewEntity();
    world.DelEntity(a);
    world.DelEntity(c);
    world.DelEntity(b);

    EXPECT_EQ(world.NewEntity(), b);
    EXPECT_EQ(world.NewEntity(), c);
    EXPECT_EQ(world.NewEntity(), a);
    EXPECT_EQ(world.NewEntity(), 3) << "recycled ids used up, so a fresh slot";
    EXPECT_EQ(world.GetEntitiesCount(), 4);
}

// The sign of the generation carries the alive state and its size counts the lives of the id: 1
// while first alive, -1 once deleted, 2 when the id is handed out again.
TEST(WorldEntitiesTest, GenerationIsPositiveWhileAliveAndNegatedOnDelete) {
    World world;
    const Entity e = world.NewEntity();
    EXPECT_EQ(world.GetEntityGen(e), 1);
    EXPECT_TRUE(world.IsEntityAlive(e));

    world.DelEntity(e);
    EXPECT_EQ(world.GetEntityGen(e), -1);
    EXPECT_FALSE(world.IsEntityAlive(e));

    world.DelEntity(e);
    EXPECT_EQ(world.GetEntityGen(e), -1) << "deleting a dead entity does nothing";
    ASSERT_EQ(world.NewEntity(), e);
    EXPECT_EQ(world.GetEntityGen(e), 2);
}

TEST(WorldEntitiesTest, GenerationWrapsFromMaxBackToOne) {
    World world;
    const Entity e = world.NewEntity();
    // Each turn is one delete and one reuse, so the generation climbs by one per turn from the 1
    // of the first life. The loop ends with the entity alive at 32767, the highest value reached
    // before the wrap.
    for (int expected = 2; expected <= 32767; ++expected) {
        world.DelEntity(e);
        ASSERT_EQ(world.NewEntity(), e);
        ASSERT_EQ(world.GetEntityGen(e), expected);
    }
    world.DelEntity(e);
    EXPECT_EQ(world.GetEntityGen(e), -32767);
    // The next life after -32767 starts at 1 and not at 0, because 0 is what an id without a slot
    // reports.
    ASSERT_EQ(world.NewEntity(), e);
    EXPECT_EQ(world.GetEntityGen(e), 1);
    EXPECT_TRUE(world.IsEntityAlive(e));
}

TEST(WorldEntitiesTest, IdsOutOfRangeAreNotAlive) {
    World world;
    world.NewEntity();
    // Only id 0 exists here, so the ids lie below the range, exactly one past the last entity, and
    // far beyond it. A query about any of them answers with false or zero and does not throw.
    for (const Entity e : {-1, 1, 1000}) {
        EXPECT_FALSE(world.IsEntityAlive(e)) << e;
        EXPECT_EQ(world.GetEntityGen(e), 0) << e;
        EXPECT_EQ(world.GetComponentsCount(e), 0) << e;
    }
}

TEST(WorldEntitiesTest, GrowsPastItsInitialCapacities) {
    // With every capacity at one, the second pool and the second entity already force growth. The
    // reference to the first pool is taken before the second pool exists and is used until the
    // end, so pools must keep their address while the world grows.
    World world(WorldConfig{.Entities = 1, .Pools = 1, .Filters = 1, .PoolDenseSize = 1, .PoolRecycledSize = 1,
                            .EntityComponentsSize = 1});
    auto& positions = world.GetPool<Position>();
    auto& frozen = world.GetPool<Frozen>();
    std::vector<Entity> entities;
    for (int i = 0; i < 100; ++i) {
        const Entity e = world.NewEntity();
        positions.Add(e).X = i;
        frozen.Add(e);
        entities.push_back(e);
    }
    // Reading starts only after all the additions, so a value lost while storage grew would show
    // here.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(positions.Get(entities[static_cast<std::size_t>(i)]).X, i);
        EXPECT_EQ(world.GetComponentsCount(entities[static_cast<std::size_t>(i)]), 2);
    }
    world.DelEntity(entities[50]);
    EXPECT_FALSE(positions.Has(entities[50]));
    EXPECT_FALSE(frozen.Has(entities[50]));
}

TEST(WorldComponentsTest, EmptyEntityStaysAliveUntilItsLastComponentGoes) {
    World world;
    auto& positions = world.GetPool<Position>();
    auto& frozen = world.GetPool<Frozen>();
    const Entity e = world.NewEntity();
    EXPECT_TRUE(world.IsEntityAlive(e)) << "a new entity with no components is alive";

    positions.Add(e);
    frozen.Add(e);
    EXPECT_EQ(world.GetComponentsCount(e), 2);

    // One of two components goes first, to show that deletion depends on the count reaching zero
    // and not on any removal.
    positions.Del(e);
    EXPECT_TRUE(world.IsEntityAlive(e));
    EXPECT_EQ(world.GetComponentsCount(e), 1);

    frozen.Del(e);
    EXPECT_FALSE(world.IsEntityAlive(e)) << "removing the last component deletes the entity";
    EXPECT_EQ(world.GetComponentsCount(e), 0);
    EXPECT_EQ(world.NewEntity(), e) << "its id went back for reuse";
}

TEST(WorldComponentsTest, DelEntityRemovesEveryComponent) {
    World world;
    auto& positions = world.GetPool<Position>();
    auto& frozen = world.GetPool<Frozen>();
    const Entity keep = world.NewEntity();
    const Entity gone = world.NewEntity();
    for (const Entity e : {keep, gone}) {
        positions.Add(e);
        frozen.Add(e);
    }
    world.DelEntity(gone);

    EXPECT_FALSE(positions.Has(gone));
    EXPECT_FALSE(frozen.Has(gone));
    EXPECT_EQ(positions.GetCount(), 1);
    EXPECT_EQ(frozen.GetCount(), 1);
    EXPECT_EQ(world.GetEntityGen(gone), -1);
    EXPECT_EQ(world.GetComponentsCount(keep), 2);

    // The id comes back at once because it is the only one freed; a leftover count from its
    // earlier life would show as 2.
    const Entity reused = world.NewEntity();
    ASSERT_EQ(reused, gone);
    EXPECT_EQ(world.GetComponentsCount(reused), 0) << "a reused id starts bare";
}

TEST(WorldPoolsTest, OnePoolPerTypePerWorld) {
    World world;
    World other;
    auto& positions = world.GetPool<Position>();
    EXPECT_EQ(&world.GetPool<Position>(), &positions);
    // The two pools have unrelated static types, so their addresses can only be compared as void
    // pointers.
    EXPECT_NE(static_cast<void*>(&world.GetPool<Frozen>()), static_cast<void*>(&positions));
    EXPECT_NE(&other.GetPool<Position>(), &positions);
    EXPECT_EQ(&positions.GetWorld(), &world);
    // Asking again for the Position pool added nothing, and the pool of the other world is not
    // counted here.
    EXPECT_EQ(world.GetPoolsCount(), 2);
    EXPECT_EQ(&world.GetPoolById(positions.GetId()), &positions);
}

TEST(WorldDestroyTest, DeletesEveryEntityAndIsIdempotent) {
    World world;
    auto& positions = world.GetPool<Position>();
    auto& filter = world.Filter<Position>().End();
    std::vector<Entity> entities;
    for (int i = 0; i < 5; ++i) {
        const Entity e = world.NewEntity();
        // Entities 0, 2 and 4 get a component while 1 and 3 stay bare, so Destroy has to reach
        // entities that no pool knows about.
        if (i % 2 == 0) positions.Add(e);
        entities.push_back(e);
    }

    world.Destroy();
    EXPECT_FALSE(world.IsAlive());
    for (const Entity e : entities) EXPECT_FALSE(world.IsEntityAlive(e)) << e;
    EXPECT_EQ(positions.GetCount(), 0);
    EXPECT_EQ(filter.GetEntitiesCount(), 0);

    // A second call must leave the world as it is; creating an entity after that is refused with
    // an exception.
    world.Destroy();
    EXPECT_FALSE(world.IsAlive());
    EXPECT_THROW(world.NewEntity(), std::logic_error);
}

} // namespace
} // namespace engine::ecs

namespace engine::ecs {
namespace {

// Counts its live instances, so a delete that skips the destructor shows.
struct Named {
    Named() { ++Alive; }
    // Deleting the copy operations also suppresses the implicit moves, so no instance can come
    // into being without passing the counting constructor.
    Named(const Named&) = delete;
    Named& operator=(const Named&) = delete;
    ~Named() { --Alive; }
    // Shared by the whole process, so the expected numbers hold only if no instance is left over
    // from elsewhere.
    static inline int Alive = 0;
    int Value = 0;
};

TEST(WorldEntitiesTest, DeletingEntitiesPastTheFirstSlotsEndsEveryComponentAndLeavesFiltersRight) {
    World world(WorldConfig{.Entities = 1});
    auto& positions = world.GetPool<Position>();
    auto& names = world.GetPool<Named>();
    // Both filters exist before any entity does, so their contents come from updates as components
    // are added and removed. Adding Named must move an entity from the second filter to the first.
    Filter& both = world.Filter<Position, Named>().End();
    Filter& unnamed = world.Filter<Position>().Exc<Named>().End();
    std::vector<Entity> entities;
    // Well past the one slot the filters start with, so they grow while in use.
    for (int i = 0; i < 40; ++i) {
        const Entity e = world.NewEntity();
        positions.Add(e).X = i;
        if (i % 2 == 0) names.Add(e).Value = i;
        entities.push_back(e);
    }
    ASSERT_EQ(both.GetEntitiesCount(), 20);
    ASSERT_EQ(unnamed.GetEntitiesCount(), 20);
    // The first loop deletes 0, 4 up to 36, ten named entities, and the second deletes 1, 5 up to
    // 37, ten unnamed ones. What stays has a remainder of 2 (named) or 3 (unnamed) when divided by
    // 4, which the loops below check.
    for (int i = 0; i < 40; i += 4) world.DelEntity(entities[static_cast<std::size_t>(i)]);
    for (int i = 1; i < 40; i += 4) world.DelEntity(entities[static_cast<std::size_t>(i)]);

    EXPECT_EQ(Named::Alive, 10);
    EXPECT_EQ(names.GetCount(), 10);
    EXPECT_EQ(positions.GetCount(), 20);
    EXPECT_EQ(both.GetEntitiesCount(), 10);
    EXPECT_EQ(unnamed.GetEntitiesCount(), 10);
    for (const Entity e : both) {
        // Both components were given the same number, so a pool that mixed up its slots while
        // deleting would pair unequal values.
        EXPECT_EQ(names.Get(e).Value, positions.Get(e).X);
        EXPECT_EQ(positions.Get(e).X % 4, 2) << "only the named entities that were kept";
    }
    for (const Entity e : unnamed) EXPECT_EQ(positions.Get(e).X % 4, 3);
    EXPECT_EQ(world.NewEntity(), entities[37]) << "the last deleted id comes back first";
    world.Destroy();
    EXPECT_EQ(Named::Alive, 0);
}

} // namespace
} // namespace engine::ecs
