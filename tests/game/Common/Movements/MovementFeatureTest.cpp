/*
 * Checks the system that moves objects in a straight line over a set time. A movement is a
 * component on the object's entity: each pass advances it by the scaled frame time, places the
 * object and turns it along its way, and the pass that reaches the end removes the component. The
 * tests therefore read the object's transform for the place and the component's presence for
 * whether it still moves. Zero duration, a paused game and coinciding end points are the edge
 * cases.
 */
#include "Common/Movements/MovementFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/core/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Common::Ecs::EcsFactory;
using Common::Movements::LinearMovement;
using engine::core::Time;

struct LinearMovementSystemTest : testing::Test {
    testing_view::EcsSceneHarness h;
    engine::scene::SceneObject* object = nullptr;
    engine::ecs::Entity entity = 0;

    void SetUp() override { h.AddFeature<Common::Movements::MovementFeature>(); }

    // Registering the object gives it the entity that carries the movement. Each call replaces the
    // stored object and entity, so Position and Moving speak of the latest one only.
    LinearMovement& Start(const glm::vec3& from, const glm::vec3& to, float maxTime) {
        object = &h.scene.CreateObject("Projectile");
        EcsFactory::RegisterInEcs(*object, *h.world);
        entity = object->GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
        auto& movement = EcsFactory::GetOrCreate<LinearMovement>(entity, *h.world);
        movement.StartPosition = from;
        movement.EndPosition = to;
        movement.MaxTime = maxTime;
        return movement;
    }
    [[nodiscard]] glm::vec3 Position() const { return object->GetTransform().GetPosition(); }
    [[nodiscard]] bool Moving() const { return EcsFactory::Has<LinearMovement>(entity, *h.world); }
};

// Compares by component, so a failure names the axis, with a tolerance for rounding in the summed
// steps.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST_F(LinearMovementSystemTest, ReachesItsEndPointInItsLastPassAndStops) {
    Start({0, 0, 0}, {4, 0, 0}, 0.4F);
    for (int i = 1; i <= 3; ++i) {
        h.Pass(0.1F);
        // A step of 0.1 s is a quarter of 0.4 s, so the object covers 1 of the 4 units in each
        // pass.
        ExpectNear(Position(), {static_cast<float>(i), 0, 0});
        EXPECT_TRUE(Moving());
    }
    h.Pass(0.1F);
    ExpectNear(Position(), {4, 0, 0});
    EXPECT_FALSE(Moving());
    // One pass more shows that nothing moves the object once the component is gone.
    h.Pass(0.1F);
    ExpectNear(Position(), {4, 0, 0});
}

// With no duration the movement is done at once, also while paused, and never divides by zero.
TEST_F(LinearMovementSystemTest, AMovementWithoutDurationEndsAtItsEndPointInItsFirstPass) {
    // At time scale 0 the elapsed time and the duration are both 0, and their plain ratio would
    // not be a number.
    for (const float timeScale : {1.0F, 0.0F}) {
        Time::SetTimeScale(timeScale);
        Start({0, 0, 0}, {2, 0, 5}, 0);
        h.Pass(0.1F);
        const glm::vec3 p = Position();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << timeScale;
        ExpectNear(p, {2, 0, 5});
        EXPECT_FALSE(Moving()) << timeScale;
        // Start makes a new object and entity in the next round, so the finished one is taken out
        // of the world.
        h.world->DelEntity(entity);
    }
}

TEST_F(LinearMovementSystemTest, PausedMovementsStandStill) {
    Start({0, 0, 0}, {4, 0, 0}, 0.4F);
    Time::SetTimeScale(0);
    h.Pass(0.1F);
    ExpectNear(Position(), {0, 0, 0});
    EXPECT_TRUE(Moving());
}

TEST_F(LinearMovementSystemTest, TheObjectsXAxisPointsAlongTheGroundTravel) {
    struct Case {
        glm::vec3 To;
        glm::vec3 ExpectedX;
    };
    // Height plays no part in the heading. For {1, 5, 1} the ground travel is {1, 1} with length
    // 1.4142, so x and z are each 1 / 1.4142 = 0.7071.
    for (const Case& c : {Case{{0, 0, 3}, {0, 0, 1}}, Case{{-2, 0, 0}, {-1, 0, 0}}, Case{{1, 5, 1}, {0.7071F, 0, 0.7071F}}}) {
        const glm::quat rotation = Common::Movements::LinearMovementSystem::TravelRotation({0, 0, 0}, c.To);
        const glm::vec3 x = rotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(x.x, c.ExpectedX.x, 1e-3F);
        EXPECT_NEAR(x.z, c.ExpectedX.z, 1e-3F);
        // The quarter tilt lays the object's up axis along z before the heading turn.
        EXPECT_NEAR((rotation * glm::vec3(0, 1, 0)).y, 0, 1e-4F);
    }
    // Coinciding points: the tilt alone, and the movement still takes its time.
    Start({1, 1, 1}, {1, 1, 1}, 0.2F);
    h.Pass(0.1F);
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0F), glm::vec3(1, 0, 0));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 rather than the components.
    EXPECT_NEAR(std::abs(glm::dot(object->GetTransform().GetRotation(), tilt)), 1, 1e-4F);
    EXPECT_TRUE(Moving());
    h.Pass(0.1F);
    EXPECT_FALSE(Moving());
    ExpectNear(Position(), {1, 1, 1});
}

} // namespace
