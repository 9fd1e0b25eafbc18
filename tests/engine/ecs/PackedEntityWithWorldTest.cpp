/*
 * Checks handles that combine an entity id, its generation and a reference to its world. A handle
 * unpacks only while that exact entity is alive, so deletion, reuse of the id and the end of the
 * world must each make it fail. Handles are equal when all three parts agree.
 */
#include "engine/ecs/PackedEntityWithWorld.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::ecs {
namespace {

class PackedEntityWithWorldTest : public ::testing::Test {
protected:
    [[nodiscard]] bool Unpacks(const PackedEntityWithWorld& packed) const {
        // The starting values are neither a real world nor a real id, so a successful unpack has
        // to write both.
        World* world = nullptr;
        Entity entity = -1;
        const bool ok = packed.Unpack(world, entity);
        if (ok) {
            EXPECT_EQ(world, _world.get());
            EXPECT_EQ(entity, packed.Id);
        }
        return ok;
    }

    std::unique_ptr<World> _world = std::make_unique<World>();
};

TEST_F(PackedEntityWithWorldTest, UnpacksOnlyTheSameLiveEntity) {
    const Entity e = _world->NewEntity();
    const PackedEntityWithWorld packed = _world->PackEntityWithWorld(e);
    EXPECT_EQ(packed.Id, e);
    EXPECT_EQ(packed.Gen, 1);
    EXPECT_TRUE(Unpacks(packed));

    _world->DelEntity(e);
    EXPECT_FALSE(Unpacks(packed)) << "deleted";
    // The id returns with a higher generation, which is all that tells the new entity from the old
    // one.
    ASSERT_EQ(_world->NewEntity(), e);
    EXPECT_FALSE(Unpacks(packed)) << "same id, newer generation";
    EXPECT_TRUE(Unpacks(_world->PackEntityWithWorld(e)));
}

TEST_F(PackedEntityWithWorldTest, FailsForBadIdsAndDeadWorlds) {
    const Entity e = _world->NewEntity();
    const PackedEntityWithWorld packed = _world->PackEntityWithWorld(e);
    EXPECT_FALSE(Unpacks({.Id = 7, .Gen = 1, .World = _world->GetRef()})) << "id out of range";
    EXPECT_FALSE(Unpacks({.Id = e, .Gen = 1, .World = {}})) << "no world";

    _world->Destroy();
    EXPECT_FALSE(Unpacks(packed)) << "destroyed world";

    // Destroy left the object in place, while this frees it. The handle must notice without
    // touching the world, and leave both outputs as they were.
    _world.reset();
    World* world = nullptr;
    Entity entity = -1;
    EXPECT_FALSE(packed.Unpack(world, entity)) << "freed world";
    EXPECT_EQ(world, nullptr);
    EXPECT_EQ(entity, -1);
}

TEST_F(PackedEntityWithWorldTest, EqualityComparesIdGenerationAndWorld) {
    World other;
    const Entity e = _world->NewEntity();
    // Both worlds hand out the same first id, so the world is what sets the two handles apart.
    ASSERT_EQ(other.NewEntity(), e);
    const PackedEntityWithWorld packed = _world->PackEntityWithWorld(e);
    EXPECT_EQ(packed, _world->PackEntityWithWorld(e));
    EXPECT_FALSE(packed == other.PackEntityWithWorld(e));
    EXPECT_FALSE(packed == (PackedEntityWithWorld{.Id = e, .Gen = 2, .World = _world->GetRef()}));
    EXPECT_FALSE(packed == _world->PackEntityWithWorld(_world->NewEntity()));
}

} // namespace
} // namespace engine::ecs
