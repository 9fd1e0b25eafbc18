/*
 * Checks how poses combine along a parent chain and how changing the hierarchy affects them: world
 * getters and setters, reparenting, sibling order, lookup by path, aiming, and point conversion
 * against the matrix. The fixture tests share one parent and child whose simple numbers let
 * expected results be worked out by hand. The last test stands apart, building its own scene and
 * comparing two computations over generated poses.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

using engine::scene::Scene;
using engine::scene::SceneObject;
using engine::scene::Transform;

// The tolerance is absolute and per axis; a quarter turn leaves tiny float remainders where the
// exact result is zero.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4F) << what;
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// A parent moved, turned a quarter about y and scaled by 2, with a child one unit along its local x.
struct TransformTest : testing::Test {
    Scene scene{"Test"};
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    Transform& p = parent.GetTransform();
    Transform& c = child.GetTransform();

    void SetUp() override {
        p.SetLocalPosition({10, 0, 0});
        p.SetLocalRotation(Yaw(90));
        p.SetLocalScale({2, 2, 2});
        c.SetLocalPosition({1, 0, 0});
    }
};

// The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (10, 0, 0),
// which gives (10, 0, -2).
TEST_F(TransformTest, WorldPoseComposesThePosesUpTheHierarchy) {
    // A quarter turn about y takes local +x to world -z.
    ExpectNear(c.GetPosition(), {10, 0, -2}, "position");
    ExpectNear(c.GetLossyScale(), {2, 2, 2}, "scale");
    ExpectNear(c.Forward(), {1, 0, 0}, "forward");
    ExpectNear(p.TransformPoint({1, 0, 0}), c.GetPosition(), "TransformPoint");
    ExpectNear(p.InverseTransformPoint(c.GetPosition()), {1, 0, 0}, "InverseTransformPoint");
    ExpectNear(p.InverseTransformDirection(p.TransformDirection({0, 0.6F, 0.8F})), {0, 0.6F, 0.8F}, "directions");
}

TEST_F(TransformTest, SettingTheWorldPoseWritesTheLocalPoseUnderTheParent) {
    c.SetPositionAndRotation({4, 5, 6}, Yaw(30));
    ExpectNear(c.GetPosition(), {4, 5, 6}, "position");
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product. World 30 under a parent at 90 leaves a local yaw of -60.
    EXPECT_NEAR(glm::abs(glm::dot(c.GetRotation(), Yaw(30))), 1.0F, 1e-5F);
    EXPECT_NEAR(glm::abs(glm::dot(c.GetLocalRotation(), Yaw(-60))), 1.0F, 1e-5F);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    auto& other = scene.CreateObject("other");
    other.GetTransform().SetLocalPosition({0, 3, 0});
    const glm::vec3 world = c.GetPosition();

    c.SetParent(&other.GetTransform(), true);
    ExpectNear(c.GetPosition(), world, "kept world position");
    ExpectNear(c.GetLossyScale(), {2, 2, 2}, "kept world scale");
    EXPECT_EQ(c.GetParent(), &other.GetTransform());

    // Under other, which only shifts by y = 3, the kept world position became local (10, -3, -2)
    // with scale 2. Those values now move under p unchanged, so the world scale is 2 * 2 = 4.
    c.SetParent(&p, false);
    ExpectNear(c.GetLocalPosition(), {10, -3, -2}, "local position carried over");
    ExpectNear(c.GetLossyScale(), {4, 4, 4}, "local scale carried over");

    c.SetParent(nullptr, true);
    ExpectNear(c.GetPosition(), p.TransformPoint({10, -3, -2}), "root keeps world position");
    EXPECT_EQ(c.GetParent(), nullptr);
    // Detaching makes the child a root object of the scene, placed after the existing ones.
    EXPECT_EQ(scene.GetObjects().back().get(), &child);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    auto& grandchild = child.CreateChild("grandchild");
    // Either parent would close a loop in the hierarchy; the checks below show that the refused
    // calls left it as it was.
    EXPECT_THROW(p.SetParent(&p), std::invalid_argument);
    EXPECT_THROW(p.SetParent(&grandchild.GetTransform()), std::invalid_argument);
    EXPECT_EQ(grandchild.GetTransform().GetRoot().GetObject().GetName(), "parent");
    EXPECT_TRUE(grandchild.GetTransform().IsChildOf(p));
    EXPECT_FALSE(p.IsChildOf(c));
}

TEST_F(TransformTest, SiblingOrderCanBeChangedAndChildrenFoundByPath) {
    auto& b = parent.CreateChild("b");
    auto& d = parent.CreateChild("d");
    b.CreateChild("deep");
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    d.GetTransform().SetAsFirstSibling();
    // An index past the end means last. The order goes from child, b, d to d, child, b and then d,
    // b, child.
    c.SetSiblingIndex(99);
    ASSERT_EQ(p.GetChildCount(), 3);
    EXPECT_EQ(&p.GetChild(0), &d.GetTransform());
    EXPECT_EQ(&p.GetChild(1), &b.GetTransform());
    EXPECT_EQ(&p.GetChild(2), &c);
    EXPECT_THROW((void)p.GetChild(3), std::out_of_range);

    EXPECT_EQ(p.Find("b/deep"), p.GetChild(1).Find("deep"));
    EXPECT_NE(p.Find("b/deep"), nullptr);
    // A name without a slash is looked for among direct children only, and deep is a grandchild.
    EXPECT_EQ(p.Find("deep"), nullptr);
    EXPECT_EQ(p.Find("b/none"), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTheTarget) {
    struct Case {
        glm::vec3 Target;
        glm::vec3 Up;
    };
    // The looker stays at the origin, so the wanted forward is the normalised target. The third
    // target lies along the up vector, where the cross product of the two is zero and cannot
    // supply a sideways axis.
    const Case cases[] = {{{0, 0, 5}, {0, 1, 0}}, {{3, 0, -4}, {0, 1, 0}}, {{0, 9, 0}, {0, 1, 0}}, {{1, 1, 1}, {0, 0, 1}}};
    auto& looker = scene.CreateObject("looker");
    for (const Case& k : cases) {
        looker.GetTransform().LookAt(k.Target, k.Up);
        ExpectNear(looker.GetTransform().Forward(), glm::normalize(k.Target), "forward");
    }
}

// The root's shortcut must give what the matrix gives. It does the same operations in the same
// order, so on a target without fused multiply-add the two agree to the bit; allow an ulp or so
// for targets where the compiler may fuse one of them.
TEST(TransformPoint, OfARootIsTheMatrixProduct) {
    Scene scene("Test");
    SceneObject& root = scene.CreateObject("root");
    Transform& transform = root.GetTransform();
    std::uint32_t seed = 99;
    const auto next = [&seed](float range) {
        seed = seed * 1664525U + 1013904223U;
        // The top 24 bits fit a float exactly and give a value in [0, 1); shifted and scaled,
        // next(200) lies in [-100, 100). The fixed seed keeps the poses the same from run to run.
        return (static_cast<float>(seed >> 8) / static_cast<float>(1U << 24) - 0.5F) * range;
    };
    for (int i = 0; i < 200; ++i) {
        transform.SetLocalPosition({next(200), next(200), next(200)});
        transform.SetLocalRotation(glm::normalize(glm::quat(next(2), next(2), next(2), next(2))));
        transform.SetLocalScale({next(6), next(6), next(6)});
        const glm::vec3 point{next(10), next(10), next(10)};
        const glm::vec3 byMatrix(transform.GetLocalToWorldMatrix() * glm::vec4(point, 1.0F));
        const glm::vec3 shortcut = transform.TransformPoint(point);
        for (int axis = 0; axis < 3; ++axis) {
            // The tolerance grows with the size of the result: 4e-7 up to magnitude 1, and 4e-5 at
            // 100.
            const float scale = std::max(1.0F, std::abs(byMatrix[axis]));
            EXPECT_NEAR(shortcut[axis], byMatrix[axis], scale * 4e-7F) << i << " axis " << axis;
        }
    }
}

} // namespace
