/*
 * Checks component pools through a real world: adding, removing, rejected calls, stable addresses
 * and component lifetime. A component stays at one address for as long as it exists, whatever
 * happens to other entities or pools. An entity also dies when its last component is removed, and
 * its id is then handed out again, which several tests use to get a recycled cell. Tags and access
 * through the untyped base are covered as well.
 */
#include "engine/ecs/Pool.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::ecs {
namespace {

// The fields have no default values, so the zeros the tests expect must come from the pool.
struct Health {
    int Hp;
    int Max;
};
struct Name {
    std::string Text;
};
struct Marked {};
// Counts live instances so tests can see components being destroyed.
struct Tracked {
    // Each instance owns a fresh token, so a weak_ptr to it expires when the component is
    // destroyed.
    std::shared_ptr<int> Token = std::make_shared<int>(0);
};

class PoolTest : public ::testing::Test {
protected:
    World _world;
    Pool<Health>& _health = _world.GetPool<Health>();
    Pool<Name>& _names = _world.GetPool<Name>();
};

TEST_F(PoolTest, AddStoresAValueInitialisedComponent) {
    const Entity e = _world.NewEntity();
    Health& added = _health.Add(e);
    EXPECT_EQ(added.Hp, 0);
    EXPECT_EQ(added.Max, 0);
    added.Hp = 7;
    EXPECT_TRUE(_health.Has(e));
    EXPECT_EQ(&_health.Get(e), &added);
    EXPECT_EQ(_health.Get(e).Hp, 7);
    EXPECT_EQ(_health.GetCount(), 1);
    EXPECT_EQ(&_health.GetWorld(), &_world);

    // Health is the only component, so removing it kills the entity and frees its id. The cell
    // last held 7 and must read 0 after the next Add.
    _health.Del(e);
    const Entity again = _world.NewEntity();
    ASSERT_EQ(again, e);
    EXPECT_EQ(_health.Add(again).Hp, 0) << "a reused cell is value-initialised again";
}

TEST_F(PoolTest, MisuseThrows) {
    const Entity e = _world.NewEntity();
    _health.Add(e);
    EXPECT_THROW(_health.Add(e), std::logic_error) << "added twice";
    _world.DelEntity(e);
    EXPECT_THROW(_health.Add(e), std::logic_error) << "dead entity";
    EXPECT_THROW(_health.Add(99), std::logic_error) << "never created";
    // The rejected adds must leave no trace in the count, and deleting the entity removed its one
    // Health.
    EXPECT_EQ(_health.GetCount(), 0);
}

TEST_F(PoolTest, DelOfAnAbsentComponentDoesNothing) {
    const Entity e = _world.NewEntity();
    // The Name keeps the entity alive. If removing the absent Health lowered the component count
    // anyway, the count would reach zero and the entity would be lost.
    _names.Add(e);
    _health.Del(e);
    _health.Del(-1);
    _health.Del(500);
    EXPECT_TRUE(_world.IsEntityAlive(e));
    EXPECT_EQ(_world.GetComponentsCount(e), 1);
}

TEST_F(PoolTest, ReferencesSurviveHeavyChurnInEveryPool) {
    auto& marks = _world.GetPool<Marked>();
    std::vector<Entity> kept;
    std::vector<Health*> health;
    std::vector<Name*> names;
    for (int i = 0; i < 10; ++i) {
        const Entity e = _world.NewEntity();
        health.push_back(&_health.Add(e));
        health.back()->Hp = i;
        names.push_back(&_names.Add(e));
        // Forty characters exceed the inline buffer of common string implementations, so the text
        // lives on the heap and a wrongly moved or destroyed Name is likely to show.
        names.back()->Text = std::string(40, static_cast<char>('a' + i));
        kept.push_back(e);
    }

    // Thousands of other components come and go, across page boundaries and free-cell reuse.
    for (int round = 0; round < 5; ++round) {
        std::vector<Entity> churn;
        for (int i = 0; i < 3000; ++i) {
            const Entity e = _world.NewEntity();
            _health.Add(e).Hp = -1;
            _names.Add(e).Text = "churn churn churn churn churn churn churn";
            if (i % 3 == 0) marks.Add(e);
            churn.push_back(e);
        }
        // Every other entity loses its Health early, so the deletions below meet entities both
        // with and without one. Their Names keep them alive until then.
        for (std::size_t i = 0; i < churn.size(); i += 2) _health.Del(churn[i]);
        for (const Entity e : churn) _world.DelEntity(e);
    }

    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(&_health.Get(kept[i]), health[i]);
        EXPECT_EQ(&_names.Get(kept[i]), names[i]);
        EXPECT_EQ(health[i]->Hp, static_cast<int>(i));
        EXPECT_EQ(names[i]->Text, std::string(40, static_cast<char>('a' + i)));
    }
    EXPECT_EQ(_health.GetCount(), 10);
}

// Ids far past the first contiguous block land in separately allocated pages; every id keeps
// its own cell on both sides of that edge.
TEST_F(PoolTest, CellsStayPutOnBothSidesOfTheFirstBlock) {
    constexpr int kEntities = 70'000;
    std::vector<Entity> entities;
    std::vector<Health*> health;
    std::vector<Name*> names;
    for (int i = 0; i < kEntities; ++i) {
        const Entity e = _world.NewEntity();
        entities.push_back(e);
        health.push_back(&_health.Add(e));
        health.back()->Hp = i;
        // Only every seventh entity gets a Name, so the name of entity i sits at index i / 7:
        // entity 14 has names[2].
        if (i % 7 == 0) {
            names.push_back(&_names.Add(e));
            names.back()->Text = std::to_string(i);
        }
    }
    for (int i = 0; i < kEntities; ++i) {
        const auto index = static_cast<std::size_t>(i);
        ASSERT_EQ(&_health.Get(entities[index]), health[index]) << "entity " << i;
        ASSERT_EQ(health[index]->Hp, i) << "entity " << i;
        if (i % 7 == 0) {
            ASSERT_EQ(&_names.Get(entities[index]), names[index / 7]) << "entity " << i;
            ASSERT_EQ(names[index / 7]->Text, std::to_string(i));
        }
    }
    // A recycled id gets its old cell back, whichever side of the edge it is on.
    for (const int i : {0, 1, kEntities / 2, kEntities - 1}) {
        const auto index = static_cast<std::size_t>(i);
        // One entity is deleted at a time, so the id just freed must be the next one handed out.
        _world.DelEntity(entities[index]);
        const Entity again = _world.NewEntity();
        ASSERT_EQ(again, entities[index]);
        EXPECT_EQ(&_health.Add(again), health[index]) << "entity " << i;
    }
}

TEST_F(PoolTest, TagsNeedNoStateButCountPerEntity) {
    auto& marks = _world.GetPool<Marked>();
    const Entity a = _world.NewEntity();
    const Entity b = _world.NewEntity();
    marks.Add(a);
    marks.Add(b);
    EXPECT_EQ(marks.GetCount(), 2);
    // The tag is this entity's only component, so removing it ends the entity as well.
    marks.Del(a);
    EXPECT_FALSE(marks.Has(a));
    EXPECT_TRUE(marks.Has(b));
    EXPECT_FALSE(_world.IsEntityAlive(a));
}

TEST_F(PoolTest, ComponentsAreDestroyedOnDelAndWithTheWorld) {
    std::weak_ptr<int> removed;
    std::weak_ptr<int> leftInWorld;
    {
        World world;
        auto& tracked = world.GetPool<Tracked>();
        const Entity a = world.NewEntity();
        const Entity b = world.NewEntity();
        // Only a weak reference is kept, so the component remains the sole owner of its token.
        removed = tracked.Add(a).Token;
        leftInWorld = tracked.Add(b).Token;
        // Del must destroy the component right away, while the one on b lives until the world
        // leaves scope.
        tracked.Del(a);
        EXPECT_TRUE(removed.expired());
        EXPECT_FALSE(leftInWorld.expired());
    }
    EXPECT_TRUE(leftInWorld.expired());
}

TEST_F(PoolTest, TypeInformationIsExposedThroughTheBase) {
    IPool& base = _health;
    EXPECT_EQ(base.GetTypeIndex(), std::type_index(typeid(Health)));
    // The name is searched and not compared whole, since it may carry the namespace.
    EXPECT_NE(base.GetTypeName().find("Health"), std::string_view::npos);

    const Entity e = _world.NewEntity();
    _health.Add(e);
    // The untyped pointer is the component's own address, and null once the entity has none.
    EXPECT_EQ(base.GetRaw(e), &_health.Get(e));
    base.Del(e);
    EXPECT_FALSE(_health.Has(e));
    EXPECT_EQ(base.GetRaw(e), nullptr);
}

} // namespace
} // namespace engine::ecs
