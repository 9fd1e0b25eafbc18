/*
 * Tests two pieces of bookkeeping between components and physics: the global lists of enabled
 * colliders and bodies, and the link from a collider to the body it belongs to. Each test builds a
 * small scene, changes it through enabling, activation, removal or reparenting, and asks again at
 * once. Scenes must be awake before their components are listed. The lists span all scenes, so
 * sizes are compared with a baseline taken before the scene is built.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using engine::physics::BoxCollider;
using engine::physics::Collider;
using engine::physics::Rigidbody;
using engine::scene::SceneObject;

// Compares addresses, and asks for exactly one match so that an item entered twice fails as well
// as a missing one.
template <class T>
bool Listed(const T& item) {
    const auto all = T::Enabled();
    return std::count(all.begin(), all.end(), &item) == 1;
}

// The step takes its colliders and bodies from the enabled lists, so each list must follow the
// component's life exactly.
TEST(EnabledLists, FollowEnablingActivationRemovalAndDestruction) {
    struct Case {
        const char* Name;
        // Receives everything a case might act on; the destroying case also ends the frame, so
        // that the removal has been carried out when the lists are read.
        std::function<void(engine::scene::Scene&, SceneObject&, BoxCollider&, Rigidbody&)> Change;
        bool Listed;
    };
    const Case cases[] = {
        {"untouched", [](auto&, auto&, auto&, auto&) {}, true},
        {"disabled", [](auto&, auto&, BoxCollider& c, Rigidbody& b) { c.SetEnabled(false), b.SetEnabled(false); }, false},
        {"disabled and enabled again",
         [](auto&, auto&, BoxCollider& c, Rigidbody& b) {
             c.SetEnabled(false), b.SetEnabled(false);
             c.SetEnabled(true), b.SetEnabled(true);
         },
         true},
        {"object deactivated", [](auto&, SceneObject& o, auto&, auto&) { o.SetActive(false); }, false},
        {"object destroyed", [](engine::scene::Scene& s, SceneObject& o, auto&, auto&) { o.Destroy(), s.EndFrame(); }, false},
        {"scene unloaded", [](engine::scene::Scene& s, auto&, auto&, auto&) { s.Unload(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Other scenes may have entries of their own, so only the difference from these numbers
        // says something about this one.
        const auto colliders = Collider::Enabled().size();
        const auto bodies = Rigidbody::Enabled().size();
        {
            engine::scene::Scene scene("Test");
            scene.Awake();
            SceneObject& object = scene.CreateObject("box");
            auto& collider = object.AddComponent<BoxCollider>();
            auto& body = object.AddComponent<Rigidbody>();
            ASSERT_TRUE(Listed(collider));
            ASSERT_TRUE(Listed(body));
            // Afterwards the collider and the body may be gone, so the checks use list sizes and
            // no longer touch the references.
            c.Change(scene, object, collider, body);
            EXPECT_EQ(Collider::Enabled().size(), colliders + (c.Listed ? 1 : 0));
            EXPECT_EQ(Rigidbody::Enabled().size(), bodies + (c.Listed ? 1 : 0));
        }
        // Gone with the scene, however it went.
        EXPECT_EQ(Collider::Enabled().size(), colliders);
        EXPECT_EQ(Rigidbody::Enabled().size(), bodies);
    }
}

TEST(EnabledLists, ARemovedOrNeverAwokenColliderIsNotListed) {
    // Never awoken, so its collider stays off the list although nothing disabled it.
    engine::scene::Scene sleeping("Sleeping");
    SceneObject& object = sleeping.CreateObject("box");
    auto& never = object.AddComponent<BoxCollider>();
    EXPECT_FALSE(Listed(never));

    engine::scene::Scene scene("Test");
    scene.Awake();
    SceneObject& other = scene.CreateObject("other");
    auto& first = other.AddComponent<BoxCollider>();
    auto& second = other.AddComponent<BoxCollider>();
    other.RemoveComponent(first);
    // The one left keeps its place in the list after the other was taken out.
    EXPECT_TRUE(Listed(second));
    // Looks for the bare address without reading the removed component.
    EXPECT_EQ(std::count(Collider::Enabled().begin(), Collider::Enabled().end(), &first), 0);
}

// The attached body is cached between hierarchy changes; every change must show at once.
TEST(AttachedRigidbody, FollowsBodiesAddedRemovedAndParentsChanged) {
    engine::scene::Scene scene("Test");
    scene.Awake();
    SceneObject& unit = scene.CreateObject("unit");
    SceneObject& other = scene.CreateObject("other");
    auto& otherBody = other.AddComponent<Rigidbody>();
    SceneObject& part = unit.CreateChild("part");
    auto& collider = part.AddComponent<BoxCollider>();
    // Asking before any body exists gives the cache an empty answer, which the body added to the
    // parent next has to replace.
    EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);

    auto& unitBody = unit.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.GetAttachedRigidbody(), &unitBody);
    // The nearest body wins, disabled or not.
    auto& own = part.AddComponent<Rigidbody>();
    // Disabling does not hand the collider over to the parent's body; only removing the nearer one
    // does.
    own.SetEnabled(false);
    EXPECT_EQ(collider.GetAttachedRigidbody(), &own);
    part.RemoveComponent(own);
    EXPECT_EQ(collider.GetAttachedRigidbody(), &unitBody);
    // The part itself is unchanged, only its ancestors differ, so the answer must follow the
    // hierarchy.
    part.SetParent(&other);
    EXPECT_EQ(collider.GetAttachedRigidbody(), &otherBody);
    part.SetParent(nullptr);
    EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);
    // Back under the first parent, whose body is then removed, to show that a change on an
    // ancestor reaches the collider below it.
    part.SetParent(&unit);
    unit.RemoveComponent(unitBody);
    EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);
}

} // namespace
