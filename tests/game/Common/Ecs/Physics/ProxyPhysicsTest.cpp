/*
 * Checks how buffered ray hits are turned into entities, and how an entity's colliders are listed,
 * switched and kept from colliding with each other. Hits are built by hand, so no ray is cast: a
 * test makes scene objects, registers them in the harness's world, wraps their box colliders in
 * hits and passes these to ProxyPhysics. The resulting entries then feed the HasEntity checks. The
 * collider tests instead register an object with an entity of its own and work from the list
 * cached on that entity.
 */
#include "Common/Ecs/Physics/ProxyPhysics.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Physics/CollisionCollector.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "Common/Ecs/ViewComponents.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Physics::AllColliders;
using Common::Ecs::Physics::CollisionCollector;
using Common::Ecs::Physics::ProxyPhysics;
using engine::physics::BoxCollider;
using engine::physics::RaycastHit;

// Fixture around one scene and one world. The physics state is reached through static calls, so
// ignored pairs set by one test could reach the next; hence the reset on both sides of each test.
class ProxyPhysicsTest : public testing::Test {
protected:
    void SetUp() override { engine::physics::Physics::Reset(); }
    void TearDown() override { engine::physics::Physics::Reset(); }

    // An object with a box; with a collector, registered when asked.
    engine::scene::SceneObject& Box(const char* name, bool collector = true, bool registered = true) {
        auto& object = h.scene.CreateObject(name);
        object.AddComponent<BoxCollider>();
        if (collector) object.AddComponent<CollisionCollector>();
        // The registered flag has no effect without a collector, so such an object stays unknown
        // to the world until a test registers it itself.
        if (collector && registered) EcsFactory::RegisterInEcs(object, *h.world);
        return object;
    }
    // Registers the object with an entity of its own and returns that entity's reference.
    Common::Ecs::PackedEntityPtr Register(engine::scene::SceneObject& object) {
        const engine::ecs::Entity entity = h.world->NewEntity();
        EcsFactory::RegisterInEcs(object, *h.world, entity);
        return EcsFactory::GetPackedEntity(entity, *h.world);
    }
    // The object must carry a BoxCollider, since the lookup is dereferenced unchecked. Distance
    // and point are set independently, which lets a test give two hits equal distances but points
    // far apart.
    static RaycastHit Hit(engine::scene::SceneObject& object, float distance, glm::vec3 point) {
        RaycastHit hit;
        hit.Collider = engine::scene::Handle<engine::physics::Collider>(*object.GetComponent<BoxCollider>());
        hit.Distance = distance;
        hit.Point = point;
        return hit;
    }
    // Goes through the collector, so it needs a registered one on the object or above it, and it
    // reads the entity the collector was bound to.
    engine::ecs::Entity EntityOf(const engine::scene::SceneObject& object) const {
        return object.GetComponentInParent<CollisionCollector>(true)->EcsEntity();
    }
    // The object names of the entries, in order.
    std::vector<std::string> Names(const std::vector<Common::Ecs::Inputs::EntityWithRaycastHitData>& datas) const {
        std::vector<std::string> names;
        // Reads the name through the collider handle, so an entry is expected to hold a collider
        // that still exists.
        for (const auto& data : datas) names.push_back(data.RaycastHit.Collider.Get()->GetObject().GetName());
        return names;
    }

    testing_view::EcsSceneHarness h;
    // Declared after the harness because it is built from the harness's scenes; members are
    // destroyed in reverse, so it also goes first.
    engine::physics::PhysicsWorld physics{h.scenes};
};

TEST_F(ProxyPhysicsTest, HitsWithinTheLimitOfTheNearestComeNearestFirst) {
    auto& a = Box("A");
    auto& b = Box("B");
    auto& c = Box("C");
    auto& d = Box("D");
    struct Case {
        const char* Name;
        std::vector<RaycastHit> Hits;
        int Count;
        std::vector<std::string> Expected;
    };
    // With the limit of 0.5, the hit at 1.5 is exactly 0.5 from the one at 1 and stays, while 1.75
    // is 0.75 away and goes. The limit is taken between hit points, not distances: D has the same
    // distance as B, but its point lies 3 units from B's, so it is dropped, while C at 0.25 stays.
    // A, first in the buffer, is kept although its point is over 5 units from B's.
    const std::vector<Case> cases{
        {"no hits", {Hit(a, 1, {0, 0, 1})}, 0, {}},
        {"a negative count", {Hit(a, 1, {0, 0, 1})}, -3, {}},
        {"a count beyond the buffer reads only the buffer", {Hit(a, 1, {0, 0, 1})}, 5, {"A"}},
        {"sorted by distance", {Hit(a, 3, {0, 0, 3}), Hit(b, 2.8F, {0, 0, 2.8F}), Hit(c, 2.6F, {0, 0, 2.6F})}, 3,
         {"C", "B", "A"}},
        {"a later hit too far from the nearest is dropped",
         {Hit(a, 2, {0, 0, 2}), Hit(b, 1, {0, 0, 1}), Hit(c, 1.4F, {0, 0, 1.4F})}, 3, {"B", "C", "A"}},
        {"the limit is inclusive, beyond it is dropped",
         {Hit(a, 1, {0, 0, 1}), Hit(b, 1.5F, {0, 0, 1.5F}), Hit(c, 1.75F, {0, 0, 1.75F})}, 3, {"A", "B"}},
        {"the first hit stays however far it is",
         {Hit(a, 9, {0, 0, 9}), Hit(b, 1, {0, 0, 1}), Hit(c, 7, {0, 0, 7})}, 3, {"B", "A"}},
        {"the nearest of equal distances is the first; equal distances keep buffer order",
         {Hit(a, 2, {5, 0, 2}), Hit(b, 1, {0, 0, 1}), Hit(c, 1, {0, 0.25F, 1}), Hit(d, 1, {3, 0, 1})}, 4,
         {"B", "C", "A"}},
        {"only the counted hits are read", {Hit(a, 1, {0, 0, 1}), Hit(b, 0.5F, {0, 0, 0.5F})}, 1, {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Names(ProxyPhysics::GetEntityWithRaycastHitDatas(c.Hits, c.Count, 0.5F)), c.Expected);
    }
}

// Part has no collector and resolves to Root's entity, while Inner stops at its own. Bare has no
// collector, Unbound has one without an entity, and Gone has lost its collider; all three are
// skipped.
TEST_F(ProxyPhysicsTest, EachHitNamesTheEntityOfTheNearestCollectorAbove) {
    auto& root = Box("Root");
    auto& part = root.CreateChild("Part");
    part.AddComponent<BoxCollider>();
    // A collector of its own below the root wins over the root's.
    auto& inner = root.CreateChild("Inner");
    inner.AddComponent<BoxCollider>();
    inner.AddComponent<CollisionCollector>();
    EcsFactory::RegisterInEcs(inner, *h.world);
    auto& bare = Box("Bare", false);
    auto& unbound = Box("Unbound", true, false);
    auto& gone = Box("Gone");
    // The farthest hit lies 0.4 beyond the nearest, inside the limit of 0.5, so distance drops
    // none of them and each missing entry is due to its entity or collider.
    const std::vector<RaycastHit> hits{Hit(part, 1, {0, 0, 1}), Hit(inner, 1.1F, {0, 0, 1.1F}),
                                       Hit(bare, 1.2F, {0, 0, 1.2F}), Hit(unbound, 1.3F, {0, 0, 1.3F}),
                                       Hit(gone, 1.4F, {0, 0, 1.4F})};
    // Removed after the hits are built, because Hit needs the collider to exist; the stored handle
    // now points at a collider that is gone.
    gone.RemoveComponent(*gone.GetComponent<BoxCollider>());

    const auto datas = ProxyPhysics::GetEntityWithRaycastHitDatas(hits, static_cast<int>(hits.size()), 0.5F);
    ASSERT_EQ(Names(datas), (std::vector<std::string>{"Part", "Inner"}));
    EXPECT_EQ(datas[0].Entity->Entity.Id, EntityOf(root));
    EXPECT_EQ(datas[1].Entity->Entity.Id, EntityOf(inner));
    EXPECT_NE(EntityOf(root), EntityOf(inner));
    // The entity's one kept reference, so holders can compare by identity.
    EXPECT_EQ(datas[0].Entity, EcsFactory::GetPackedEntity(EntityOf(root), *h.world));
}

// The object outlives its entity until the frame ends; a hit on it must not name the entity that
// reuses the id.
TEST_F(ProxyPhysicsTest, AHitOnAnObjectWhoseEntityWasDeletedIsSkipped) {
    struct Marker {
        int Value = 0;
    };
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "id reused" : "id free");
        auto& kept = Box("Kept");
        auto& orphan = Box("Orphan");
        const auto deleted = EntityOf(orphan);
        h.world->DelEntity(deleted);
        engine::ecs::Entity reused = -1;
        if (reuse) {
            EcsFactory::AddNew<Marker>(*h.world, reused);
            // The reuse case means something just when the world hands the freed id straight back,
            // so this is asserted before going on.
            ASSERT_EQ(reused, deleted);
        }
        const std::vector<RaycastHit> hits{Hit(orphan, 1, {0, 0, 1}), Hit(kept, 1.1F, {0, 0, 1.1F})};
        const auto datas = ProxyPhysics::GetEntityWithRaycastHitDatas(hits, 2, 0.5F);
        EXPECT_EQ(Names(datas), (std::vector<std::string>{"Kept"}));
        if (reuse) {
            // The count of one is the Marker alone: looking up the orphan's hit has added nothing
            // to the entity that now holds its id.
            EXPECT_EQ(h.world->GetComponentsCount(reused), 1);
            h.world->DelEntity(reused);
        }
        // Both turns create objects with the same names in the same scene, so these are destroyed
        // and a pass is run before the next turn.
        kept.Destroy();
        orphan.Destroy();
        h.Pass();
    }
}

// Each case breaks one part of the match: no reference, a dead entity, another world or another
// generation. Both entries are gathered while their entities live.
TEST_F(ProxyPhysicsTest, HasEntityWantsALiveEntryOfTheSameIdGenerationAndWorld) {
    auto& kept = Box("Kept");
    auto& removed = Box("Removed");
    const auto keptEntity = EcsFactory::GetPackedEntity(EntityOf(kept), *h.world);
    const auto removedEntity = EcsFactory::GetPackedEntity(EntityOf(removed), *h.world);
    const auto datas = ProxyPhysics::GetEntityWithRaycastHitDatas(
        std::vector<RaycastHit>{Hit(kept, 1, {0, 0, 1}), Hit(removed, 1.1F, {0, 0, 1.1F})}, 2, 0.5F);
    ASSERT_EQ(datas.size(), 2U);

    // The same id in another world.
    engine::ecs::World other;
    // Entities are made until the other world's id reaches the kept one, so that the references
    // share a number and differ by world.
    engine::ecs::Entity sameId = other.NewEntity();
    while (sameId < keptEntity->Entity.Id) sameId = other.NewEntity();
    const auto foreign = EcsFactory::GetPackedEntity(sameId, other);
    // The same world and id as the kept entity, an older generation.
    engine::ecs::PackedEntityWithWorld older = keptEntity->Entity;
    // Only the generation changes; id and world still match the kept entry.
    older.Gen -= 1;
    const auto stale = std::make_shared<Common::Ecs::PackedEntity>(older);

    // Deleted after the entries were gathered, so the list still holds this entity and HasEntity
    // has to notice that it is dead.
    h.world->DelEntity(removedEntity->Entity.Id);
    struct Case {
        const char* Name;
        Common::Ecs::PackedEntityPtr Entity;
        bool Expected;
    };
    const Case cases[] = {
        {"a live entry", keptEntity, true},
        {"no entity", nullptr, false},
        {"an entry whose entity was removed", removedEntity, false},
        {"the same id in another world", foreign, false},
        {"the same id of an older generation", stale, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProxyPhysics::HasEntity(datas, c.Entity), c.Expected) << c.Name;
    }
    EXPECT_FALSE(ProxyPhysics::HasEntity({}, keptEntity));
}

TEST_F(ProxyPhysicsTest, TheColliderListIsMadeOnceFromTheObjectAndItsActiveChildren) {
    auto& object = Box("Object", false);
    object.CreateChild("Child").AddComponent<BoxCollider>().SetEnabled(false);
    auto& hidden = object.CreateChild("Hidden");
    hidden.AddComponent<BoxCollider>();
    hidden.SetActive(false);
    const auto entity = Register(object);

    // Kept as a reference so that the next call can be compared by address: the same address means
    // the cached list was returned and not rebuilt.
    const auto& list = ProxyPhysics::GetOrCreateAllColliders(entity->Entity.Id, *h.world).Colliders;
    ASSERT_EQ(list.size(), 2U); // the disabled child counts, the inactive one does not
    // Added after the list was made, so the list stays at two and the sphere is left out of the
    // later switching.
    object.AddComponent<engine::physics::SphereCollider>();
    EXPECT_EQ(&ProxyPhysics::GetOrCreateAllColliders(entity->Entity.Id, *h.world, object).Colliders, &list);
    EXPECT_EQ(list.size(), 2U);

    // The child's collider was disabled when it was created, so this call has a real change to
    // make.
    ProxyPhysics::EnableAllCollides(entity->Entity);
    for (const auto& collider : list) EXPECT_TRUE(collider.Get()->IsEnabled());
    // This empties the first handle in the list. The second, the child's, must still be reached
    // and switched off.
    object.RemoveComponent(*object.GetComponent<BoxCollider>());
    ProxyPhysics::DisableAllCollides(entity->Entity); // the removed collider is skipped
    EXPECT_FALSE(list[1].Get()->IsEnabled());
    EXPECT_TRUE(object.GetComponent<engine::physics::SphereCollider>()->IsEnabled());
}

// Three colliders make three pairs: the parent with each child, and the two children with each
// other. The last pair shows that the work is not limited to pairs with the parent. The outsider
// belongs to no entity here and keeps colliding.
TEST_F(ProxyPhysicsTest, InternalCollisionsAreIgnoredBetweenEveryPairOfTheEntity) {
    auto& object = Box("Object", false);
    auto& b = object.CreateChild("B").AddComponent<BoxCollider>();
    auto& c = object.CreateChild("C").AddComponent<BoxCollider>();
    auto& a = *object.GetComponent<BoxCollider>();
    auto& outsider = Box("Outsider", false).AddComponent<BoxCollider>();
    const auto id = Register(object);
    ProxyPhysics::IgnoreInternalCollisions(id->Entity.Id, *h.world);
    EXPECT_TRUE(engine::physics::Physics::GetIgnoreCollision(a, b));
    EXPECT_TRUE(engine::physics::Physics::GetIgnoreCollision(c, a));
    EXPECT_TRUE(engine::physics::Physics::GetIgnoreCollision(b, c));
    EXPECT_FALSE(engine::physics::Physics::GetIgnoreCollision(a, outsider));
}

TEST_F(ProxyPhysicsTest, ACachedListIsNeededOnceTheSceneObjectIsGone) {
    const engine::ecs::Entity orphan = h.world->NewEntity();
    // The component is created without a scene object, so there is nothing to gather colliders
    // from and the call throws. Once a list exists, it is returned as it is, even when empty.
    EcsFactory::GetOrCreate<Common::Ecs::GameObjectComponent>(orphan, *h.world);
    EXPECT_THROW((void)ProxyPhysics::GetOrCreateAllColliders(orphan, *h.world), std::logic_error);
    EcsFactory::GetOrCreate<AllColliders>(orphan, *h.world);
    EXPECT_TRUE(ProxyPhysics::GetOrCreateAllColliders(orphan, *h.world).Colliders.empty());
}

} // namespace
