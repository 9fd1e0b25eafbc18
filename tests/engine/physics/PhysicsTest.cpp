/*
 * Checks the static physics settings: layer names and masks, the layer collision matrix, ignored
 * collider pairs and how queries treat triggers. These settings are shared by the whole process,
 * so the fixture resets them after each test and every test starts from the defaults. No test here
 * creates a physics world, which the last one relies on to see a query refused.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::physics::Physics;

struct PhysicsTest : testing::Test {
    void TearDown() override { Physics::Reset(); }
};

TEST_F(PhysicsTest, LayersHaveTheirDefaultNames) {
    EXPECT_EQ(Physics::LayerToName(0), "Default");
    EXPECT_EQ(Physics::LayerToName(2), "Ignore Raycast");
    EXPECT_EQ(Physics::NameToLayer("Ignore Raycast"), Physics::IgnoreRaycastLayer);
    EXPECT_EQ(Physics::LayerToName(1), "");
    // Reading a name outside 0..31 gives an empty string, while setting one there throws.
    EXPECT_EQ(Physics::LayerToName(32), "");
    EXPECT_EQ(Physics::LayerToName(-1), "");
    EXPECT_EQ(Physics::NameToLayer("Nothing"), -1);
    // Unnamed layers are not found under the empty name.
    EXPECT_EQ(Physics::NameToLayer(""), -1);

    Physics::SetLayerName(8, "Figures");
    EXPECT_EQ(Physics::NameToLayer("Figures"), 8);
    // An unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(Physics::GetMask({"Default", "Figures", "Unknown"}), (1 << 0) | (1 << 8));
    EXPECT_THROW(Physics::SetLayerName(32, "x"), std::invalid_argument);
    EXPECT_EQ(Physics::DefaultRaycastLayers & (1 << 2), 0);
    // Bit 31 is the sign bit, so the masked value is negative and is compared with zero for
    // inequality.
    EXPECT_NE(Physics::DefaultRaycastLayers & (1 << 31), 0);
}

TEST_F(PhysicsTest, CollisionMatrixIsSymmetricPerPair) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 31));
    EXPECT_EQ(Physics::GetLayerCollisionMask(5), Physics::AllLayers);

    // Each call writes both directions: layer 5 loses bits 31 and 5, layer 31 loses only bit 5.
    Physics::IgnoreLayerCollision(5, 31);
    Physics::IgnoreLayerCollision(5, 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 31));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(31, 5));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 5));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 30));
    EXPECT_EQ(Physics::GetLayerCollisionMask(5), static_cast<int>(~((1U << 5) | (1U << 31))));
    EXPECT_EQ(Physics::GetLayerCollisionMask(31), static_cast<int>(~(1U << 5)));

    Physics::IgnoreLayerCollision(31, 5, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 31));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 5));

    EXPECT_THROW(Physics::IgnoreLayerCollision(0, 32), std::invalid_argument);
    EXPECT_THROW((void)Physics::GetIgnoreLayerCollision(-1, 0), std::invalid_argument);
    EXPECT_THROW((void)Physics::GetLayerCollisionMask(40), std::invalid_argument);

    Physics::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(5, 5));
}

TEST_F(PhysicsTest, IgnoredColliderPairsAreKeptPerPair) {
    engine::scene::Scene scene("Test");
    auto& a = scene.CreateObject("a").AddComponent<engine::physics::BoxCollider>();
    auto& b = scene.CreateObject("b").AddComponent<engine::physics::BoxCollider>();
    auto& c = scene.CreateObject("c").AddComponent<engine::physics::BoxCollider>();
    Physics::IgnoreCollision(a, b);
    // Ignoring is not counted: after two calls, a single call with false, in either order, ends
    // it.
    Physics::IgnoreCollision(a, b);
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, c));
    Physics::IgnoreCollision(b, a, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
}

TEST_F(PhysicsTest, QueriesNeedAWorld) {
    engine::physics::RaycastHit hit;
    EXPECT_THROW((void)Physics::Raycast({}, hit), std::logic_error);
    EXPECT_TRUE(Physics::SeesTriggers(engine::physics::QueryTriggerInteraction::UseGlobal));
    // UseGlobal follows this switch, while Collide overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::SeesTriggers(engine::physics::QueryTriggerInteraction::UseGlobal));
    EXPECT_TRUE(Physics::SeesTriggers(engine::physics::QueryTriggerInteraction::Collide));
}

} // namespace
