/*
 * Runs DelHereSystem<Hit> through Systems and checks that one Run removes Hit from the entities
 * that carry it, deletes those left without a component and keeps the rest.
 */
#include "engine/ecs/DelHereSystem.h"

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::ecs {
namespace {

struct Hit {
    int Damage = 0;
};
// A second component, so that an entity survives the loss of its Hit.
struct Unit {};

TEST(DelHereSystemTest, StripsTheComponentAndDeletesEntitiesLeftBare) {
    World world;
    auto& hits = world.GetPool<Hit>();
    auto& units = world.GetPool<Unit>();
    const Entity unitHit = world.NewEntity();
    units.Add(unitHit);
    hits.Add(unitHit);
    const Entity loneHit = world.NewEntity();
    hits.Add(loneHit);
    const Entity untouched = world.NewEntity();
    units.Add(untouched);

    Systems systems(world);
    systems.Add(std::make_shared<DelHereSystem<Hit>>(world));
    systems.Init();
    systems.Run();

    EXPECT_EQ(hits.GetCount(), 0);
    EXPECT_TRUE(world.IsEntityAlive(unitHit));
    EXPECT_TRUE(units.Has(unitHit));
    EXPECT_FALSE(world.IsEntityAlive(loneHit));
    EXPECT_TRUE(world.IsEntityAlive(untouched));
    // The filter must agree with the pool: the removal has to reach both.
    EXPECT_EQ(world.Filter<Hit>().End().GetEntitiesCount(), 0);

    // Next frame's markers go the same way.
    hits.Add(untouched);
    systems.Run();
    // This entity still has its Unit, so it loses only the marker.
    EXPECT_FALSE(hits.Has(untouched));
    EXPECT_TRUE(world.IsEntityAlive(untouched));
}

} // namespace
} // namespace engine::ecs
