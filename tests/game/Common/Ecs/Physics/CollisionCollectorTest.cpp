/*
 * Checks how CollisionCollector turns physics contacts into ECS records: the physics step creates
 * record entities for trigger and collision contacts, and the clean-up steps in the next pass
 * remove them. A contact needs a registered collector with a living entity on both sides. Tests
 * therefore place balls, simulate a step, count the records, then run a pass and count again.
 * Simulate and Pass are called separately so that records can be seen in between.
 */
#include "Common/Ecs/Physics/CollisionCollector.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Physics::CollisionCollector;
using Common::Ecs::Physics::PhysicCollisionData;
using Common::Ecs::Physics::PhysicTriggerData;

// A scene whose update group ends with the contact clean-up steps, as the gameplay scene's does.
class ContactScene : public testing::Test {
protected:
    void SetUp() override {
        // Layer settings are process-wide, so they are reset before the test and again after it.
        engine::physics::Physics::Reset();
        // Each step deletes one kind of record. A system that reads contacts has to be added
        // before these two, or it would find nothing.
        h.systems->Add(std::make_shared<engine::ecs::DelHereSystem<PhysicTriggerData>>(*h.world));
        h.systems->Add(std::make_shared<engine::ecs::DelHereSystem<PhysicCollisionData>>(*h.world));
    }
    void TearDown() override { engine::physics::Physics::Reset(); }

    // A unit ball at x; with a collector it is registered, with a dynamic body it moves by velocity.
    engine::scene::SceneObject& Ball(const char* name, float x, bool collector, bool trigger = false) {
        auto& object = h.scene.CreateObject(name);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& ball = object.AddComponent<engine::physics::SphereCollider>();
        ball.SetRadius(1.0F);
        ball.SetTrigger(trigger);
        if (collector) {
            // The collider is in place before the collector is added and registered, and
            // registration is what binds the collector to an entity.
            object.AddComponent<CollisionCollector>();
            EcsFactory::RegisterInEcs(object, *h.world);
        }
        return object;
    }

    int Count(engine::ecs::Filter& filter) const { return filter.GetEntitiesCount(); }

    testing_view::EcsSceneHarness h;
    // Declared after the harness because it is built from the harness's scenes, and so it is also
    // destroyed before them.
    engine::physics::PhysicsWorld physics{h.scenes};
};

TEST_F(ContactScene, ACollectorWithoutBodyGetsAKinematicOneAndADynamicBodyStartsStill) {
    // The ball has a collider but no body, so the body found below was added by the collector.
    auto& bare = Ball("Bare", 0, true);
    ASSERT_NE(bare.GetComponent<engine::physics::Rigidbody>(), nullptr);
    EXPECT_TRUE(bare.GetComponent<engine::physics::Rigidbody>()->IsKinematic());

    auto& moving = h.scene.CreateObject("Moving");
    auto& body = moving.AddComponent<engine::physics::Rigidbody>();
    // A velocity given before registration is expected to be cleared, while the body stays
    // dynamic.
    body.SetVelocity({3, 0, 0});
    moving.AddComponent<CollisionCollector>();
    EcsFactory::RegisterInEcs(moving, *h.world);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(body.GetVelocity(), glm::vec3(0.0F));
    // The collector takes the body already on the object and does not make a second one.
    EXPECT_EQ(&moving.GetComponent<CollisionCollector>()->RB(), &body);
}

TEST_F(ContactScene, TriggerContactsLiveForExactlyThePassAfterThem) {
    auto& a = Ball("A", 0, true, true);
    // Two balls of radius 1 overlap while their centres are less than 2 apart, and here they are
    // 1.5 apart. One trigger among the two is enough for a trigger contact.
    auto& b = Ball("B", 1.5F, true);
    auto& triggers = h.world->Filter<PhysicTriggerData>().End();
    // Two steps before one pass: the enter of the first and nothing new in the second.
    physics.Simulate(0.02F);
    // The pair still overlaps but is not new. A record for each step of a lasting contact would
    // make the count 4.
    physics.Simulate(0.02F);
    ASSERT_EQ(Count(triggers), 2); // one record from each side
    for (const auto e : triggers) {
        const auto& data = h.world->GetPool<PhysicTriggerData>().Get(e);
        EXPECT_EQ(data.TriggerMode, PhysicTriggerData::Mode::Enter);
        EXPECT_TRUE(data.IsValid());
        // The two sides of a record must be different collectors.
        EXPECT_NE(data.First.Get(), data.Other.Get());
    }
    h.Pass();
    EXPECT_EQ(Count(triggers), 0);

    // Now 5 apart, beyond the 2 at which the balls touch, so the next step reports the end of the
    // contact, again once from each side.
    b.GetTransform().SetPosition({5, 0, 0});
    physics.Simulate(0.02F);
    ASSERT_EQ(Count(triggers), 2);
    EXPECT_EQ(h.world->GetPool<PhysicTriggerData>().Get(*triggers.begin()).TriggerMode, PhysicTriggerData::Mode::Exit);
    h.Pass();
    EXPECT_EQ(Count(triggers), 0);
    (void)a;
}

TEST_F(ContactScene, ContactsWithoutASecondBoundCollectorMakeNoEntity) {
    struct Case {
        const char* Name;
        bool OtherHasCollector;
        bool OtherIsChildOfSelf;
    };
    for (const Case& c : {Case{"no collector above the other collider", false, false},
                          Case{"the collector's own collider", false, true}}) {
        SCOPED_TRACE(c.Name);
        auto& self = Ball("Self", 20, true, true);
        // In the second case the other collider is a child of the ball, so looking upwards from it
        // finds the very collector that reports the contact.
        auto& other = c.OtherIsChildOfSelf ? self.CreateChild("Part") : h.scene.CreateObject("Other");
        if (!c.OtherIsChildOfSelf) other.GetTransform().SetPosition({20.5F, 0, 0});
        // Overlapping its own ball either way.
        other.AddComponent<engine::physics::SphereCollider>();
        // A kinematic body of its own keeps the other object still, and it has no collector, so
        // there is no second side to record.
        if (!c.OtherIsChildOfSelf) other.AddComponent<engine::physics::Rigidbody>().SetKinematic(true);
        physics.Simulate(0.02F);
        // Zero covers both directions: neither half a record nor one pairing a collector with
        // itself.
        EXPECT_EQ(Count(h.world->Filter<PhysicTriggerData>().End()), 0);
        self.Destroy();
        other.Destroy();
        h.Pass();
    }
}

TEST_F(ContactScene, ACollisionRecordsBothSidesVelocitiesOfTheLastFrame) {
    auto& a = Ball("A", 0, true);
    // Centres 3 apart leave a gap of 1 between the balls, so there is no contact before the step.
    auto& b = Ball("B", 3, true);
    // The body the collector made is kinematic; let it fly into B in one step.
    auto& rb = a.GetComponent<CollisionCollector>()->RB();
    rb.SetKinematic(false);
    // Set after registration, which clears velocities. At 100 a step of 0.02 covers 2 units,
    // bringing the centres to 1 apart, well inside the touching distance.
    rb.SetVelocity({100, 0, 0});
    // The frame's update samples the velocities the records carry.
    a.GetComponent<CollisionCollector>()->Update();
    // Sampling has to come before the step, because the collision itself may change the bodies'
    // velocities. B has not moved, so its sample is zero.
    b.GetComponent<CollisionCollector>()->Update();
    physics.Simulate(0.02F);
    auto& collisions = h.world->Filter<PhysicCollisionData>().End();
    // The number and order of records are left open. The loop looks for the one in which A is the
    // first side, and fromA makes sure that it was found.
    ASSERT_GE(Count(collisions), 1);
    bool fromA = false;
    for (const auto e : collisions) {
        const auto& data = h.world->GetPool<PhysicCollisionData>().Get(e);
        EXPECT_TRUE(data.IsValid());
        if (data.First.Get() == a.GetComponent<CollisionCollector>()) {
            fromA = true;
            EXPECT_EQ(data.FirstVel, glm::vec3(100, 0, 0));
            EXPECT_EQ(data.OtherVel, glm::vec3(0.0F));
            EXPECT_EQ(data.Other.Get(), b.GetComponent<CollisionCollector>());
        }
    }
    EXPECT_TRUE(fromA);
    h.Pass();
    EXPECT_EQ(Count(collisions), 0);
}

// The destroy step deletes an entity and only queues its object, so the physics step of the same
// frame still sees the pair part: neither side may speak for the deleted entity, nor for whatever
// entity reuses its id (the contact record itself among them).
TEST_F(ContactScene, AnEntityDeletedBeforeTheStepMakesNoContactRecord) {
    struct Case {
        const char* Name;
        bool DeleteTrigger;
        bool ReuseId;
    };
    // A component unknown to the contact code, so an entity that carries it is plainly not a
    // contact record.
    struct Marker {
        int Value = 0;
    };
    // The rows cross two choices: which side loses its entity, and whether its id is free or
    // already taken when the physics step runs.
    for (const Case& c : {Case{"the trigger's entity, id free for the contact", true, false},
                          Case{"the trigger's entity, id taken by another", true, true},
                          Case{"the solid side's entity, id free for the contact", false, false},
                          Case{"the solid side's entity, id taken by another", false, true}}) {
        SCOPED_TRACE(c.Name);
        auto& a = Ball("A", 0, true, true);
        auto& b = Ball("B", 1.5F, true);
        auto& triggers = h.world->Filter<PhysicTriggerData>().End();
        // Starts the contact first, so the deletion below happens to a pair the physics world
        // already knows.
        physics.Simulate(0.02F);
        ASSERT_EQ(Count(triggers), 2);
        // Clears the enter records, so whatever is counted later can come just from the step after
        // the deletion.
        h.Pass();
        ASSERT_EQ(Count(triggers), 0);

        auto& gone = c.DeleteTrigger ? a : b;
        // The id is read before the deletion, since the collector is no longer a sure source for
        // it afterwards.
        const auto deleted = gone.GetComponent<CollisionCollector>()->EcsEntity();
        h.world->DelEntity(deleted);
        gone.Destroy();
        engine::ecs::Entity reused = -1;
        if (c.ReuseId) {
            // The world hands out the freed id again, which the next check confirms. Without that
            // reuse the row would not test what its name says.
            EcsFactory::AddNew<Marker>(*h.world, reused);
            ASSERT_EQ(reused, deleted);
        }
        // The step must get past the dead side without an exception and without leaving a record
        // on either side.
        EXPECT_NO_THROW(physics.Simulate(0.02F));
        EXPECT_EQ(Count(triggers), 0);
        if (c.ReuseId) {
            // Just the marker may be on the entity. A second component would mean that a contact
            // was written to the new owner of the old id.
            EXPECT_EQ(h.world->GetComponentsCount(reused), 1);
            h.world->DelEntity(reused);
        }
        (c.DeleteTrigger ? b : a).Destroy();
        h.Pass();
        // One more step with both balls destroyed, then a pass that clears any records it made, so
        // the next row starts from zero triggers.
        physics.Simulate(0.02F);
        h.Pass();
    }
}

} // namespace
