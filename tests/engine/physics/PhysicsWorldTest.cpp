/*
 * Steps a PhysicsWorld over small scenes and checks its ray queries, body movement and contact
 * callbacks. The fixture's helpers build objects with colliders and bodies, recorders append each
 * callback to a shared log, and Step returns what a single step wrote there. Contacts persist from
 * one step to the next, which is what turns an overlap into enter, stay and exit, so tests that
 * loop over cases empty their scene and step once more before the next case. Physics settings are
 * process-wide and are reset after each test.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/IPhysicsListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine::physics;
using engine::scene::SceneObject;

// Writes "object: Stage other" for each callback it gets.
struct Recorder : engine::scene::Component, IPhysicsListener {
    // Must be set before the first callback, as Write uses it without a check; Listen points it at
    // the fixture's log.
    std::vector<std::string>* Log = nullptr;
    // Optional: when null, collisions are only logged; otherwise a copy of each is kept, so a test
    // can inspect it after the step.
    std::vector<Collision>* Collisions = nullptr;

    void Write(const char* stage, const Collider& other) const {
        Log->push_back(GetObject().GetName() + ": " + stage + " " + other.GetObject().GetName());
    }
    void Keep(const char* stage, const Collision& c) {
        Write(stage, *c.Collider.Get());
        if (Collisions != nullptr) Collisions->push_back(c);
    }
    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }
};

struct PhysicsWorldTest : testing::Test {
    // Declaration order matters: the scene and the world are both built from the manager, and
    // members are destroyed in reverse, so the world goes before the manager it refers to.
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Test");
    PhysicsWorld world{scenes};
    std::vector<std::string> log;

    void TearDown() override { Physics::Reset(); }

    SceneObject& Object(const char* name, glm::vec3 position, int layer = 0) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    BoxCollider& AddBox(SceneObject& object, glm::vec3 size = glm::vec3(1.0F), bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    SphereCollider& AddSphere(SceneObject& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    Rigidbody& AddBody(SceneObject& object, bool kinematic, glm::vec3 velocity = glm::vec3(0.0F)) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        body.SetVelocity(velocity);
        return body;
    }
    Recorder& Listen(SceneObject& object) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.Log = &log;
        return recorder;
    }
    std::vector<std::string> Step(float step = 0.1F) {
        // Clearing first makes the result hold this step's callbacks only. It is returned as a
        // copy, so a later step does not change it.
        log.clear();
        world.Simulate(step);
        return log;
    }
};

using Lines = std::vector<std::string>;

// The targets stand on the camera's z axis, and the sphere is created before the trigger that lies
// in front of it, so the expected order can only come from sorting by distance, not from creation
// order.
TEST_F(PhysicsWorldTest, TouchRayThroughAPerspectiveCameraHitsTheNearestOnTheMaskedLayers) {
    auto& camera = Object("camera", {0, 0, -10}).AddComponent<engine::scene::Camera>();
    AddSphere(Object("near-sphere", {0, 0, -3}, 9), 0.5F);
    AddBox(Object("trigger", {0, 0, -5}), glm::vec3(1.0F), true);
    AddBox(Object("middle", {0, 0, 0}, 8));
    AddBox(Object("far", {0, 0, 3}));
    AddBox(Object("ignored", {0, 0, 6}, Physics::IgnoreRaycastLayer));
    // The disabled box and the inactive object's box both lie on the ray's path, yet appear in no
    // expected list, not even with all layers in the mask.
    AddBox(Object("disabled", {0, 0, 1})).SetEnabled(false);
    Object("inactive", {0, 0, 2}).SetActive(false);
    // The collider is added after its object was deactivated, so this covers a collider that joins
    // an inactive object.
    AddBox(*scene.FindObject("inactive"));
    AddBox(Object("aside", {2, 1, 0}));

    struct Case {
        const char* Name;
        glm::vec3 WorldPoint; // the touch is where this point shows on screen
        int Mask;
        QueryTriggerInteraction Triggers;
        size_t Buffer;
        // Measured from the ray's start on the near plane, z = -9.7. With 9.6 the ray ends at z =
        // -0.1: it reaches the middle box's face at -0.5, 9.2 away, but not the far box's at 2.5,
        // 12.2 away.
        float Length;
        Lines Hit;
    };
    // Clears bit 9, the near sphere's layer, and leaves the other default layers as they are.
    const int noSphere = Physics::DefaultRaycastLayers & ~(1 << 9);
    const std::vector<Case> cases{
        {"every layer but ignore-raycast, triggers too", {0, 0, 0}, Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal, 8, 100, {"trigger", "near-sphere", "middle", "far"}},
        {"triggers skipped", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, 8, 100,
         {"near-sphere", "middle", "far"}},
        {"the sphere's layer masked out", {0, 0, 0}, noSphere, QueryTriggerInteraction::Ignore, 8, 100, {"middle", "far"}},
        {"one slot keeps the nearest", {0, 0, 0}, noSphere, QueryTriggerInteraction::Ignore, 1, 100, {"middle"}},
        {"two slots keep the two nearest", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
         2, 100, {"trigger", "near-sphere"}},
        {"all layers reach ignore-raycast", {0, 0, 0}, Physics::AllLayers, QueryTriggerInteraction::Ignore, 8, 100,
         {"near-sphere", "middle", "far", "ignored"}},
        {"the length stops it", {0, 0, 0}, Physics::AllLayers, QueryTriggerInteraction::Ignore, 8, 9.6F,
         {"near-sphere", "middle"}},
        {"off centre", {2, 1, 0}, Physics::AllLayers, QueryTriggerInteraction::Ignore, 8, 100, {"aside"}},
        {"nothing there", {-3, -3, 0}, Physics::AllLayers, QueryTriggerInteraction::Collide, 8, 100, {}},
        {"no room", {0, 0, 0}, Physics::AllLayers, QueryTriggerInteraction::Collide, 0, 100, {}},
    };
    for (const Case& c : cases) {
        // Projecting the point and casting back through the same pixel takes the ray through that
        // world point, so cases can be written in world coordinates.
        const glm::vec3 screen = camera.WorldToScreenPoint(c.WorldPoint);
        const auto ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
        // The buffer's size caps the number of hits. With fewer slots than hits the nearest must
        // be kept, and with none the count must be 0.
        std::vector<RaycastHit> buffer(c.Buffer);
        const int count = world.RaycastNonAlloc(ray, buffer, c.Length, c.Mask, c.Triggers);
        Lines hit;
        float last = 0;
        for (int i = 0; i < count; ++i) {
            const RaycastHit& h = buffer[static_cast<size_t>(i)];
            hit.push_back(h.Collider->GetObject().GetName());
            // Starting from 0, this checks both that no distance is negative and that the hits
            // come nearest first.
            EXPECT_GE(h.Distance, last) << c.Name;
            EXPECT_NEAR(glm::distance(h.Point, ray.GetPoint(h.Distance)), 0.0F, 1e-4F) << c.Name;
            last = h.Distance;
        }
        EXPECT_EQ(hit, c.Hit) << c.Name;
    }

    // The static query goes to the same world; a hit remembers its collider weakly.
    RaycastHit nearest;
    // This pixel looks straight along z, so the ray meets the sphere head on at z = -3.5, which is
    // 6.5 from the camera, and the normal points back along -z. The assert stops the test before
    // an empty hit is dereferenced.
    ASSERT_TRUE(Physics::Raycast(camera.ScreenPointToRay({360, 640, 0}), nearest, 100, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(nearest.Collider->GetObject().GetName(), "near-sphere");
    // Camera rays start on the near plane, 0.3 in front of the camera.
    EXPECT_NEAR(nearest.Distance, 6.5F - 0.3F, 1e-3F);
    EXPECT_NEAR(nearest.Normal.z, -1.0F, 1e-3F);
    // The hit outlives the object: once the frame's end has followed the destroy, its handle must
    // report the collider as gone instead of dangling.
    scene.FindObject("near-sphere")->Destroy();
    scene.EndFrame();
    EXPECT_TRUE(nearest.Collider.IsDestroyed());
}

// The ray sees colliders where they are now, and only those of its own scenes.
TEST_F(PhysicsWorldTest, ARaySeesMovedCollidersAndNoneOfAnotherSceneManager) {
    engine::scene::SceneManager others;
    auto& elsewhere = others.CreateScene("Elsewhere").CreateObject("elsewhere");
    auto& other = elsewhere.AddComponent<BoxCollider>();
    // The list of enabled colliders spans scene managers, so the other box is a candidate that the
    // query itself has to leave out. Without this check the test could pass merely because that
    // box was never enabled.
    const auto enabled = engine::physics::Collider::Enabled();
    ASSERT_NE(std::find(enabled.begin(), enabled.end(), &other), enabled.end()) << "the other one takes part elsewhere";
    auto& box = Object("box", {0, 0, 0});
    AddBox(box);
    const engine::scene::Ray down{{0, 5, 0}, {0, -1, 0}};
    std::array<RaycastHit, 4> hits{};
    ASSERT_EQ(world.RaycastNonAlloc(down, hits, 10), 1);
    EXPECT_EQ(hits[0].Collider->GetObject().GetName(), "box");
    // From y = 5 down to the top face at 0.5 is 4.5; with the box raised to y = 2 the face is at
    // 2.5 and the distance 2.5. No step runs in between, so the query has to read the current
    // pose.
    EXPECT_NEAR(hits[0].Distance, 4.5F, 1e-4F);
    box.GetTransform().SetPosition({0, 2, 0});
    ASSERT_EQ(world.RaycastNonAlloc(down, hits, 10), 1);
    EXPECT_NEAR(hits[0].Distance, 2.5F, 1e-4F);
    // The box now spans 2.5..3.5 in x and the ray misses it. The other manager's box still stands
    // at the origin, right under the ray, so a count of 0 also shows that it is not seen.
    box.GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(world.RaycastNonAlloc(down, hits, 10), 0);
}

TEST_F(PhysicsWorldTest, ContactsEnterStayAndExitAcrossSteps) {
    // A trigger ball crosses a fixed box: one unit a step, overlapping at x = 1, 2 and 3.
    SceneObject& ball = Object("ball", {0, 0, 0});
    AddSphere(ball, 0.5F, true);
    // A velocity of 10 over a step of 0.1 gives the one unit per step.
    AddBody(ball, false, {10, 0, 0});
    Listen(ball);
    SceneObject& wall = Object("wall", {2, 0, 0});
    // Spans 0.9..3.1 in x. The ball reaches 0.5 to each side, so at x = 0 it ends at 0.5 and is
    // clear, and at x = 4 it begins at 3.5 and is clear again.
    AddBox(wall, {2.2F, 1, 1});
    Listen(wall);

    const std::vector<Lines> expected{
        {"ball: TriggerEnter wall", "wall: TriggerEnter ball"},
        {"ball: TriggerStay wall", "wall: TriggerStay ball"},
        {"ball: TriggerStay wall", "wall: TriggerStay ball"},
        {"ball: TriggerExit wall", "wall: TriggerExit ball"},
        {},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // The first step already reports the enter, because bodies move before contacts are looked
        // for: the ball is at x = 1 by then.
        EXPECT_EQ(Step(), expected[i]) << "step " << i;
        EXPECT_NEAR(ball.GetTransform().GetPosition().x, static_cast<float>(i + 1), 1e-4F);
    }
}

// A callback may step the world again; the outer step still tells every pair it found, with
// both colliders, after the inner step has told them too.
TEST_F(PhysicsWorldTest, AStepRunFromACallbackLeavesTheOuterStepsPairsWhole) {
    struct Stepper : engine::scene::Component, IPhysicsListener {
        PhysicsWorld* World = nullptr;
        int Left = 1;
        void OnTriggerStay(Collider&) override {
            // The counter lets only the first call start a nested step. That step calls this
            // method again for the same pair, so without the limit the recursion would not end. A
            // step of zero length moves nothing.
            if (Left-- > 0) World->Simulate(0.0F);
        }
    };
    SceneObject& a = Object("a", {0, 0, 0});
    AddSphere(a, 1.0F, true);
    // A kinematic body is enough here because the spheres on a and c are triggers; two solid
    // colliders would need a dynamic body.
    AddBody(a, true);
    a.AddComponent<Stepper>().World = &world;
    AddSphere(Object("b", {0.5F, 0, 0}), 1.0F);
    SceneObject& c = Object("c", {10, 0, 0});
    AddSphere(c, 1.0F, true);
    AddBody(c, true);
    Listen(c);
    Listen(AddSphere(Object("d", {10.5F, 0, 0}), 1.0F).GetObject());
    // The first step yields only enter callbacks, so the nested step cannot start yet. The next
    // step finds both pairs staying.
    Step();

    // The pair of a and b is told first and starts the inner step, which tells c and d; the outer
    // step then goes on and tells c and d itself. In the step after that the counter is spent, so
    // they are told once.
    const Lines twice{"c: TriggerStay d", "d: TriggerStay c", "c: TriggerStay d", "d: TriggerStay c"};
    EXPECT_EQ(Step(), twice);
    EXPECT_EQ(world.ContactCount(), 2);
    EXPECT_EQ(Step(), Lines({"c: TriggerStay d", "d: TriggerStay c"}));
}

TEST_F(PhysicsWorldTest, AContactEndsWithAnExitWhenItStopsCounting) {
    struct Case {
        const char* Name;
        // Applied between two steps: the first must report the enter, and the second must report
        // exactly the lines in Told.
        std::function<void(SceneObject& mover, SceneObject& target, Collider& moverCollider)> Change;
        Lines Told;
    };
    const Lines bothExit{"mover: CollisionExit target", "target: CollisionExit mover"};
    const std::vector<Case> cases{
        {"collider disabled", [](SceneObject&, SceneObject&, Collider& c) { c.SetEnabled(false); }, bothExit},
        {"moved apart", [](SceneObject& m, SceneObject&, Collider&) { m.GetTransform().SetPosition({5, 0, 0}); }, bothExit},
        {"layers set to ignore each other", [](SceneObject& m, SceneObject&, Collider&) {
             // The target stays on layer 0, so giving the mover a layer of its own lets the matrix
             // separate the two.
             m.SetLayer(9);
             Physics::IgnoreLayerCollision(9, 0);
         }, bothExit},
        {"pair ignored", [](SceneObject&, SceneObject& t, Collider& c) {
             Physics::IgnoreCollision(c, *t.GetComponent<Collider>());
         }, bothExit},
        {"object being destroyed", [](SceneObject& m, SceneObject&, Collider&) { m.Destroy(); }, bothExit},
        // The deactivated object's own listener is inactive too, so only the other side hears.
        {"object deactivated", [](SceneObject& m, SceneObject&, Collider&) { m.SetActive(false); },
         {"target: CollisionExit mover"}},
        {"body made kinematic", [](SceneObject& m, SceneObject&, Collider&) {
             // The target has no body, so a solid pair stops counting once the mover's body is no
             // longer dynamic, although the two still overlap.
             m.GetComponent<Rigidbody>()->SetKinematic(true);
         }, bothExit},
        {"turned into a trigger", [](SceneObject&, SceneObject&, Collider& c) { c.SetTrigger(true); },
         {"mover: CollisionExit target", "target: CollisionExit mover", "mover: TriggerEnter target",
          "target: TriggerEnter mover"}},
    };
    for (const Case& c : cases) {
        engine::scene::Scene& own = scenes.CreateScene(c.Name);
        SceneObject& mover = own.CreateObject("mover");
        auto& collider = mover.AddComponent<SphereCollider>();
        mover.AddComponent<Rigidbody>();
        Listen(mover);
        SceneObject& target = own.CreateObject("target");
        target.GetTransform().SetPosition({0.5F, 0, 0});
        target.AddComponent<BoxCollider>();
        Listen(target);

        EXPECT_EQ(Step(), (Lines{"mover: CollisionEnter target", "target: CollisionEnter mover"})) << c.Name;
        c.Change(mover, target, collider);
        EXPECT_EQ(Step(), c.Told) << c.Name;
        // Four lines mean the trigger case: the collision ended but the overlap goes on as a
        // trigger contact, so one contact remains. In the other cases none does.
        EXPECT_EQ(world.ContactCount(), c.Told.size() == 4 ? 1 : 0) << c.Name;
        // Unloading, resetting the ignore rules and stepping once more keeps contacts and layer
        // settings from leaking into the next case. Whatever that step logs is cleared by the next
        // one.
        own.Unload();
        Physics::Reset();
        Step();
    }
}

// The table spells out the rule: at least one side needs a body, and if neither collider is a
// trigger, at least one of the bodies must be dynamic. Thus two solid kinematic bodies stay
// silent, while two kinematic triggers report.
TEST_F(PhysicsWorldTest, OnlyPairsWithABodyThatCanReportCount) {
    enum class Body { None, Kinematic, Dynamic };
    struct Case {
        Body A;
        bool TriggerA;
        Body B;
        bool TriggerB;
        const char* Told; // what A hears, or "" for nothing
    };
    const std::vector<Case> cases{
        {Body::None, false, Body::None, false, ""},
        {Body::None, true, Body::None, false, ""},
        {Body::Kinematic, false, Body::None, false, ""},
        {Body::Kinematic, false, Body::Kinematic, false, ""},
        {Body::Dynamic, false, Body::None, false, "a: CollisionEnter b"},
        {Body::Kinematic, false, Body::Dynamic, false, "a: CollisionEnter b"},
        {Body::Kinematic, true, Body::None, false, "a: TriggerEnter b"},
        {Body::None, false, Body::Kinematic, true, "a: TriggerEnter b"},
        {Body::Kinematic, true, Body::Kinematic, true, "a: TriggerEnter b"},
    };
    for (const Case& c : cases) {
        engine::scene::Scene& own = scenes.CreateScene("pair");
        auto make = [&](const char* name, Body body, bool trigger, glm::vec3 at) {
            SceneObject& object = own.CreateObject(name);
            object.GetTransform().SetPosition(at);
            object.AddComponent<BoxCollider>().SetTrigger(trigger);
            if (body != Body::None) object.AddComponent<Rigidbody>().SetKinematic(body == Body::Kinematic);
            return &object;
        };
        // Only a listens, so at most one line is expected per case. The second box is offset by
        // half a unit in x and y, so the two overlap in every case and only the bodies and
        // triggers decide the outcome.
        Listen(*make("a", c.A, c.TriggerA, {0, 0, 0}));
        make("b", c.B, c.TriggerB, {0.5F, 0.5F, 0});
        const Lines told = Step();
        EXPECT_EQ(told, std::string(c.Told).empty() ? Lines{} : Lines{c.Told})
            << static_cast<int>(c.A) << c.TriggerA << static_cast<int>(c.B) << c.TriggerB;
        own.Unload();
        Step();
    }
}

TEST_F(PhysicsWorldTest, ABodyHearsItsChildCollidersWhichNeverMeetEachOther) {
    SceneObject& root = Object("unit", {0, 0, 0});
    AddBody(root, false, {1, 0, 0});
    std::vector<Collision> collisions;
    Listen(root).Collisions = &collisions;
    // The part spans 0.1..1.1 around the unit and the core sphere -0.5..0.5, so the two overlap
    // from the start. They share the root's body, so the pair must never be reported.
    SceneObject& part = root.CreateChild("part");
    part.GetTransform().SetLocalPosition({0.6F, 0, 0});
    AddBox(part);
    AddSphere(root.CreateChild("core"), 0.5F);
    SceneObject& rock = Object("rock", {1.8F, 0, 0});
    AddBox(rock);
    AddBody(rock, true);

    // After the step the part spans 0.2..1.2 and the rock 1.3..2.3 in x: the rock moves in.
    EXPECT_EQ(Step(0.1F), Lines{});
    // The rock now spans 1.0..2.0 and overlaps the part, which ends at 1.2, by 0.2. The core ends
    // at 0.6 and stays clear, so exactly one contact is expected. The step of 0 keeps the unit in
    // place so that these numbers hold.
    rock.GetTransform().SetPosition({1.5F, 0, 0});
    EXPECT_EQ(Step(0.0F), Lines{"unit: CollisionEnter rock"});
    ASSERT_EQ(collisions.size(), 1U);
    const Collision& hit = collisions[0];
    EXPECT_EQ(hit.GetGameObject(), &rock);
    // The unit's velocity minus that of the rock, which stands still.
    EXPECT_EQ(hit.RelativeVelocity, glm::vec3(1, 0, 0));
    ASSERT_EQ(hit.Contacts.size(), 1U);
    // The callback goes to the object with the body, but the contact still names the child
    // collider that was touched.
    EXPECT_EQ(hit.Contacts[0].ThisCollider->GetObject().GetName(), "part");
    EXPECT_EQ(hit.Contacts[0].OtherCollider->GetObject().GetName(), "rock");
    // Pointing from the rock back toward the unit, as deep as the overlap.
    EXPECT_NEAR(hit.Contacts[0].Normal.x, -1.0F, 1e-4F);
    EXPECT_NEAR(hit.Contacts[0].Separation, -0.2F, 1e-4F);
}

TEST_F(PhysicsWorldTest, DynamicBodiesMoveByVelocityOnEachStep) {
    SceneObject& dynamic = Object("dynamic", {0, 0, 0});
    AddBody(dynamic, false, {2, 0, 0});
    SceneObject& kinematic = Object("kinematic", {0, 0, 0});
    // The velocity is set on purpose: the step must not apply it to a kinematic body.
    AddBody(kinematic, true, {2, 0, 0});
    SceneObject& falling = Object("falling", {0, 10, 0});
    AddBody(falling, false).SetUseGravity(true);
    Physics::SetGravity({0, -10, 0});

    // Velocity is updated before position. The falling body reaches -5 and drops 2.5 to 7.5, then
    // reaches -10 and drops 5 to 2.5. Moving first would leave it at 7.5. These values are exact
    // in binary, so plain equality works.
    world.Simulate(0.5F);
    world.Simulate(0.5F);
    EXPECT_EQ(dynamic.GetTransform().GetPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(kinematic.GetTransform().GetPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(falling.GetComponent<Rigidbody>()->GetVelocity(), glm::vec3(0, -10, 0));
    EXPECT_EQ(falling.GetTransform().GetPosition(), glm::vec3(0, 2.5F, 0));

    // The fixed tick steps by the fixed step of game time.
    engine::core::Time::SetFixedDeltaTime(0.25F);
    // A velocity of 2 over 0.25 adds 0.5 to the dynamic body's x.
    world.FixedTick();
    EXPECT_EQ(dynamic.GetTransform().GetPosition(), glm::vec3(2.5F, 0, 0));
    // The clock is process-wide too, and the fixture's teardown resets only the physics settings.
    engine::core::Time::Reset();
}

TEST_F(PhysicsWorldTest, TheLatestWorldIsCurrentWhileItLives) {
    EXPECT_EQ(PhysicsWorld::Current(), &world);
    {
        PhysicsWorld other(scenes);
        EXPECT_EQ(PhysicsWorld::Current(), &other);
    }
    // The fixture's world is still alive, but an older world does not become current again when a
    // newer one goes.
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

// The sweep must find exactly the pairs a test of every pair finds, however the balls lie along
// the sweep axis: a field of random balls, some fixed, some moving, some triggers.
TEST_F(PhysicsWorldTest, TheSweepFindsEveryOverlappingPairOfARandomField) {
    struct Ball {
        glm::vec3 Center;
        float Radius;
        bool Dynamic;
        bool Trigger;
    };
    // A fixed seed gives the same field on every run, so a failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed](float range) {
        // A linear congruential generator that relies on unsigned wrap-around. Its low bits are
        // the least random, so the top 24 are used; they fit a float exactly and give a fraction
        // from 0 up to, but not including, 1.
        seed = seed * 1664525U + 1013904223U;
        return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24) * range;
    };
    // The balls spread along x and a quarter as far in y and z, so the fields run from densely
    // packed to sparse.
    for (const float spread : {4.0F, 20.0F, 60.0F}) {
        SCOPED_TRACE(spread);
        engine::scene::Scene& own = scenes.CreateScene("field " + std::to_string(spread));
        std::vector<Ball> balls;
        std::vector<SceneObject*> objects;
        for (int i = 0; i < 150; ++i) {
            // Braces evaluate their values from left to right, so the random numbers are drawn in
            // a fixed order. Radii start at 0.2 and stay below about 1.7. Every third ball is
            // dynamic and every seventh a trigger, so every 21st is both.
            const Ball ball{{next(spread), next(spread / 4), next(spread / 4)}, 0.2F + next(1.5F), i % 3 == 0, i % 7 == 0};
            SceneObject& object = own.CreateObject("ball");
            object.GetTransform().SetPosition(ball.Center);
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(ball.Radius);
            sphere.SetTrigger(ball.Trigger);
            // Moving bodies with no velocity, so the step leaves them where they are.
            if (ball.Dynamic) object.AddComponent<Rigidbody>();
            balls.push_back(ball);
            objects.push_back(&object);
        }
        // The reference count compares all 150 * 149 / 2 = 11175 pairs directly, without any
        // sorting along an axis.
        int expected = 0;
        for (size_t i = 0; i < balls.size(); ++i) {
            for (size_t j = i + 1; j < balls.size(); ++j) {
                const auto& a = balls[i];
                const auto& b = balls[j];
                // Every body here is dynamic, so a pair counts, trigger or not, when it has one.
                if ((a.Dynamic || b.Dynamic) && glm::length(a.Center - b.Center) < a.Radius + b.Radius) ++expected;
            }
        }
        world.Simulate(0.1F);
        EXPECT_EQ(world.ContactCount(), expected);
        // Contacts must drop to 0 before the next field is built, or they would mix with its
        // count. The pointers in the list are not used again after the frame's end.
        for (SceneObject* object : objects) object->Destroy();
        scenes.EndFrame();
        world.Simulate(0.1F);
        EXPECT_EQ(world.ContactCount(), 0);
    }
}

TEST_F(PhysicsWorldTest, AStepSeesOnlyTheScenesOfItsSceneManager) {
    SceneObject& ball = Object("ball", {0, 0, 0});
    AddSphere(ball, 1.0F);
    AddBody(ball, false, {1, 0, 0});
    engine::scene::Scene elsewhere("Elsewhere");
    // No manager drives this scene, so the test wakes it itself.
    elsewhere.Awake();
    SceneObject& stranger = elsewhere.CreateObject("stranger");
    stranger.AddComponent<SphereCollider>().SetRadius(1.0F);
    stranger.AddComponent<Rigidbody>().SetVelocity({1, 0, 0});
    // Both spheres are enabled and overlap, so only the scene they belong to can keep them apart
    // in the step.
    ASSERT_EQ(Collider::Enabled().size(), 2U);

    world.Simulate(1.0F);
    EXPECT_EQ(world.ContactCount(), 0);
    EXPECT_EQ(ball.GetTransform().GetPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(stranger.GetTransform().GetPosition(), glm::vec3(0, 0, 0));
}

// The step reuses a collider's world shape while nothing it depends on changes: every change of
// pose, parent or shape setting must show in the very next step.
TEST_F(PhysicsWorldTest, EveryChangeOfPoseParentOrShapeShowsInTheNextStep) {
    struct Case {
        const char* Name;
        std::function<void(SceneObject& holder, SceneObject& box, BoxCollider& collider, SceneObject& near)> Change;
    };
    // The box starts at 5 + 5 = 10. Moving the holder to -5, mirroring or turning it, or moving
    // the box locally to -5 all put it at 0. Resized to 21 it reaches from -0.5 to 20.5, and with
    // its centre shifted by -10 the shape lies at 0. Reparented while keeping its local offset of
    // 5, it lands at -5 + 5 = 0.
    const Case cases[] = {
        {"holder moved", [](SceneObject& h, auto&, auto&, auto&) { h.GetTransform().SetPosition({-5, 0, 0}); }},
        {"holder scaled", [](SceneObject& h, auto&, auto&, auto&) { h.GetTransform().SetLocalScale({-1, 1, 1}); }},
        {"holder turned", [](SceneObject& h, auto&, auto&, auto&) {
             h.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0F), glm::vec3(0, 1, 0)));
         }},
        {"box moved locally", [](auto&, SceneObject& b, auto&, auto&) { b.GetTransform().SetLocalPosition({-5, 0, 0}); }},
        {"box resized", [](auto&, auto&, BoxCollider& c, auto&) { c.SetSize({21, 1, 1}); }},
        {"box centre moved", [](auto&, auto&, BoxCollider& c, auto&) { c.SetCenter({-10, 0, 0}); }},
        {"box reparented", [](auto&, SceneObject& b, auto&, SceneObject& n) { b.SetParent(&n, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::scene::Scene& own = scenes.CreateScene(c.Name);
        // A ball at the origin; a box 5 to the right of a holder standing at x = 5 (so at 10); an
        // empty object at x = -5. Each change brings the box onto the ball.
        SceneObject& ball = own.CreateObject("ball");
        ball.AddComponent<SphereCollider>().SetRadius(1.0F);
        ball.AddComponent<Rigidbody>();
        SceneObject& holder = own.CreateObject("holder");
        holder.GetTransform().SetPosition({5, 0, 0});
        SceneObject& box = holder.CreateChild("box");
        box.GetTransform().SetLocalPosition({5, 0, 0});
        auto& collider = box.AddComponent<BoxCollider>();
        SceneObject& near = own.CreateObject("near");
        near.GetTransform().SetPosition({-5, 0, 0});
        // This step gives the world a shape to reuse. Without it the change would come before the
        // shape was first worked out, and a stale one could not show.
        world.Simulate(0.1F);
        ASSERT_EQ(world.ContactCount(), 0);

        c.Change(holder, box, collider, near);
        world.Simulate(0.1F);
        EXPECT_EQ(world.ContactCount(), 1);
        // The box is not listed because it is a child of the holder or, after reparenting, of the
        // near object, and goes with its parent.
        for (SceneObject* object : {&ball, &holder, &near}) object->Destroy();
        scenes.EndFrame();
        world.Simulate(0.1F);
    }
}

} // namespace
