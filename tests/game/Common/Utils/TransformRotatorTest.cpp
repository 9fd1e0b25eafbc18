/*
 * Checks that TransformRotator turns its object towards a target rotation at a fixed number of
 * degrees per second of game time, and stops by itself on arrival. Tests give it a target with
 * SetRotation, then advance it through scene frames or directly with Step, and measure the angle
 * left or covered. Time is shared static state and is reset around each test.
 */
#include "Common/Utils/TransformRotator.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Common::Utils::TransformRotator;
using engine::core::Time;

// The absolute value treats q and -q as the same rotation, and the cap at 1 keeps rounding from
// pushing acos out of its domain. For rotations 45 degrees apart the dot product is cos(22.5) =
// 0.924, and doubling the arc cosine gives 45 again.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0F);
    return glm::degrees(2.0F * std::acos(dot));
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

struct TransformRotatorTest : testing::Test {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    engine::scene::SceneObject& object = scene.CreateObject("Turret");
    TransformRotator& rotator = object.AddComponent<TransformRotator>(45.0F);

    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    void Frame(float dt) {
        Time::BeginFrame(dt);
        scenes.UpdateScenes();
    }
    [[nodiscard]] glm::quat Rotation() const { return object.GetTransform().GetRotation(); }
};

TEST_F(TransformRotatorTest, TurnsAtItsSpeedReachesTheTargetAndStops) {
    struct Case {
        const char* label;
        glm::quat target;
    };
    // The same turn both ways round the quaternion's double cover.
    const Case cases[] = {{"plain", Yaw(90)}, {"negated", -Yaw(90)}};
    for (const Case& c : cases) {
        // Back to no rotation, since the case before ended at the target.
        object.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        rotator.SetRotation(c.target);
        // Each frame turns 45 * 0.25 = 11.25 degrees, so seven frames reach 78.75 and the eighth
        // arrives at 90.
        for (int frame = 1; frame <= 7; ++frame) {
            const glm::quat before = Rotation();
            Frame(0.25F);
            EXPECT_NEAR(AngleBetween(before, Rotation()), 11.25F, 0.01F) << c.label << " frame " << frame;
            EXPECT_TRUE(rotator.IsRotate()) << c.label << " frame " << frame;
        }
        Frame(0.25F);
        EXPECT_NEAR(AngleBetween(Rotation(), c.target), 0.0F, 0.05F) << c.label;
        EXPECT_FALSE(rotator.IsRotate()) << c.label << ": stops in the pass that reaches the target";
    }
}

TEST_F(TransformRotatorTest, PausedTimeDoesNotTurnIt) {
    rotator.SetRotation(Yaw(90));
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Frame(0.25F);
    EXPECT_NEAR(AngleBetween(Rotation(), glm::quat(1, 0, 0, 0)), 0.0F, 0.01F);
    // A pause keeps the target: the rotator still counts as rotating and goes on once time runs
    // again.
    EXPECT_TRUE(rotator.IsRotate());
    Time::SetTimeScale(2);
    Frame(0.25F);
    EXPECT_NEAR(AngleBetween(Rotation(), glm::quat(1, 0, 0, 0)), 22.5F, 0.01F);
}

TEST_F(TransformRotatorTest, LongStepLandsOnTheTargetWithoutOvershoot) {
    rotator.SetRotation(Yaw(30));
    // Ten seconds would allow 450 degrees where 30 are needed, so the step has to end at the
    // target.
    rotator.Step(10);
    EXPECT_NEAR(AngleBetween(Rotation(), Yaw(30)), 0.0F, 0.05F);
    EXPECT_FALSE(rotator.IsRotate());
}

TEST_F(TransformRotatorTest, TargetIsAWorldRotationUnderATurnedParent) {
    auto& parent = scene.CreateObject("Base");
    parent.GetTransform().SetRotation(Yaw(60));
    object.SetParent(&parent, false);
    rotator.SetRotation(Yaw(90));
    // If the target were taken as a local rotation, the object would end up at 60 + 90 = 150
    // degrees in the world.
    rotator.Step(10);
    EXPECT_NEAR(AngleBetween(Rotation(), Yaw(90)), 0.0F, 0.05F);
}

TEST_F(TransformRotatorTest, EndRotationStopsWhereItIs) {
    rotator.SetRotation(Yaw(90));
    Frame(0.25F);
    rotator.EndRotation();
    const glm::quat stopped = Rotation();
    Frame(0.25F);
    EXPECT_FALSE(rotator.IsRotate());
    EXPECT_NEAR(AngleBetween(Rotation(), stopped), 0.0F, 0.01F);
    // A new speed and target start it again from where it stopped: 90 * 0.25 = 22.5 degrees in one
    // frame.
    rotator.SetSpeed(90);
    rotator.SetRotation(Yaw(90));
    Frame(0.25F);
    EXPECT_NEAR(AngleBetween(Rotation(), stopped), 22.5F, 0.01F);
}

} // namespace
