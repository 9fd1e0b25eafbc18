/*
 * Checks that a world handle and its copies give the world until the object itself is freed and
 * null from then on, and that handles of different worlds, or of none, are unequal.
 */
#include "engine/ecs/WorldRef.h"

#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::ecs {
namespace {

TEST(WorldRefTest, SeesTheWorldUntilItIsFreed) {
    auto world = std::make_unique<World>();
    const WorldRef ref = world->GetRef();
    const WorldRef copy = ref;
    EXPECT_EQ(ref.Get(), world.get());
    EXPECT_EQ(copy, ref);

    world->Destroy();
    EXPECT_EQ(ref.Get(), world.get()) << "a destroyed world still exists";

    world.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    // Both handles now give null, yet they must still compare equal.
    EXPECT_EQ(copy, ref) << "handles to one world stay equal after it is freed";
}

TEST(WorldRefTest, HandlesOfDifferentWorldsDiffer) {
    World a;
    World b;
    EXPECT_EQ(a.GetRef(), a.GetRef());
    EXPECT_FALSE(a.GetRef() == b.GetRef());
    EXPECT_FALSE(a.GetRef() == WorldRef{});
    EXPECT_EQ(WorldRef{}.Get(), nullptr);
}

} // namespace
} // namespace engine::ecs
