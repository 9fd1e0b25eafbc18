/*
 * Checks that fields constructed with their host's pointer are filled with the world, pools and
 * filters when Systems injects. DamageSystem declares fields of each kind, and the tests compare
 * what they hold with what the world hands out directly. Injection comes from an explicit Inject
 * or, failing that, from Init. Reading a field's Value before then throws.
 */
#include "engine/ecs/InjectHost.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/PoolInject.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldInject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace engine::ecs {
namespace {

struct Health {
    int Hp = 0;
};
struct Position {};
struct Dead {};
struct Ghost {};
struct Frozen {};
struct Hidden {};
struct Shielded {};

class DamageSystem final : public IEcsRunSystem, public InjectHost {
public:
    // Bases are built before members, so the InjectHost part already exists when each field
    // receives this.
    WorldInject World{this};
    PoolInject<Health> HealthPool{this};
    FilterInject<Inc<Health, Position>, Exc<Dead>> Alive{this};
    FilterInject<Inc<Health>> AnyHealth{this};
    FilterInject<Inc<Health>, Exc<Dead, Ghost, Frozen, Hidden, Shielded>> Exposed{this};

    void Run(Systems&) override {
        for (const Entity e : Alive.Value()) HealthPool.Value().Get(e).Hp -= 1;
    }
};

TEST(InjectHostTest, FillsWorldPoolsAndFilters) {
    ecs::World world;
    Systems systems(world);
    auto system = std::make_shared<DamageSystem>();
    systems.Add(system);
    systems.Inject();

    EXPECT_EQ(&system->World.Value(), &world);
    EXPECT_EQ(system->World->GetPoolsCount(), world.GetPoolsCount());
    EXPECT_EQ(&system->HealthPool.Value(), &world.GetPool<Health>());
    EXPECT_EQ(&system->Alive.Value(), (&world.Filter<Position, Health>().Exc<Dead>().End()));
    EXPECT_EQ(&system->AnyHealth.Value(), &world.Filter<Health>().End());
    // The exclusions are chained in the reverse of their declared order, and the filter must still
    // be the same object.
    EXPECT_EQ(&system->Exposed.Value(),
              &world.Filter<Health>().Exc<Shielded>().Exc<Hidden>().Exc<Frozen>().Exc<Ghost>().Exc<Dead>().End());
    EXPECT_EQ(system->Exposed->GetExcluded().size(), 5u);

    const Entity hurt = world.NewEntity();
    world.GetPool<Health>().Add(hurt).Hp = 3;
    world.GetPool<Position>().Add(hurt);
    // This entity has everything Alive includes, but Dead bars it. One run therefore takes hurt
    // from 3 to 2 and leaves this one at 3.
    const Entity dead = world.NewEntity();
    world.GetPool<Health>().Add(dead).Hp = 3;
    world.GetPool<Position>().Add(dead);
    world.GetPool<Dead>().Add(dead);

    systems.Run();
    EXPECT_EQ(world.GetPool<Health>().Get(hurt).Hp, 2);
    EXPECT_EQ(world.GetPool<Health>().Get(dead).Hp, 3);
    EXPECT_EQ(system->HealthPool->GetCount(), 2);
}

TEST(InjectHostTest, InitInjectsWhenNotDoneBefore) {
    ecs::World world;
    Systems systems(world);
    auto system = std::make_shared<DamageSystem>();
    // No Inject call comes first, so Init itself has to fill the fields.
    systems.Add(system).Init();
    EXPECT_EQ(&system->World.Value(), &world);
}

TEST(InjectHostTest, FieldsThrowBeforeInjection) {
    DamageSystem system;
    EXPECT_THROW((void)system.World.Value(), std::logic_error);
    EXPECT_THROW((void)system.HealthPool.Value(), std::logic_error);
    EXPECT_THROW((void)system.Alive.Value(), std::logic_error);
}

} // namespace
} // namespace engine::ecs
