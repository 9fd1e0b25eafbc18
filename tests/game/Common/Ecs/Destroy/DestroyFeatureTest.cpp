/*
 * Checks that marking an entity for destruction removes its whole tree, entities and scene objects
 * alike, in a single pass. Make builds registered objects whose scene hierarchy and entity
 * hierarchy match; tests then add the Destroy tag, run a pass and look at what remains. The
 * feature's first system spreads the tag to descendants and unlinks them, and later ones delete
 * what is tagged. Two tests rebuild the harness's system list to observe the state between those
 * steps.
 */
#include "Common/Ecs/Destroy/DestroyFeature.h"

#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Ecs/Destroy/ProxyEcsRequests.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/ViewComponents.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::GameObjectComponent;
using Common::Ecs::PackedEntityPtr;
using Common::Ecs::Destroy::Destroy;
using Common::Ecs::Destroy::EcsParent;
using Common::Ecs::Destroy::EcsParentFactory;
using engine::scene::ObjectHandle;
using engine::scene::SceneObject;

// Records the order in which entities get the Destroy tag, as the bundle's unpack step tags them.
class DestroyOrderProbe final : public engine::ecs::IEcsRunSystem {
public:
    // The filter is taken once and belongs to the world, so the probe must not be run after that
    // world is gone. Seen grows on each Run and is not cleared, so it fits a single pass.
    explicit DestroyOrderProbe(engine::ecs::World& world) : _filter(&world.Filter<Destroy>().End()) {}
    void Run(engine::ecs::Systems&) override {
        for (const auto entity : *_filter) Seen.push_back(entity);
    }
    std::vector<engine::ecs::Entity> Seen;

private:
    engine::ecs::Filter* _filter;
};

struct DestroyFeatureTest : testing::Test {
    testing_view::EcsSceneHarness h;

    void SetUp() override { h.AddFeature<Common::Ecs::Destroy::DestroyFeature>(); }

    // A registered object as a root, or under parent's object and entity.
    PackedEntityPtr Make(const std::string& name, const PackedEntityPtr& parent = nullptr) {
        SceneObject& object = h.scene.CreateObject(name);
        EcsFactory::RegisterInEcs(object, *h.world);
        const auto entity = EcsFactory::GetPackedEntity(object.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity(), *h.world);
        if (parent) {
            // Two links are made: the object goes under the parent's object, and the entity under
            // the parent's entity. The parent must have been registered too, so that it has a
            // GameObjectComponent.
            object.SetParent(EcsFactory::Get<GameObjectComponent>(parent->Entity).GameObject.Get(), false);
            EcsParentFactory::SetParent(entity, parent);
        }
        return entity;
    }
    ObjectHandle ObjectOf(const PackedEntityPtr& entity) {
        return EcsFactory::Get<GameObjectComponent>(entity->Entity).GameObject;
    }
};

TEST_F(DestroyFeatureTest, MarkingAParentTearsDownItsTreeAndObjectsInOnePass) {
    const auto parent = Make("Field");
    const auto c1 = Make("Cell1", parent);
    const auto c2 = Make("Cell2", parent);
    const auto g1 = Make("Mark1", c1);
    const auto g2 = Make("Mark2", c2);
    const auto bystander = Make("Other");
    std::vector<ObjectHandle> objects;
    // The handles are taken before the pass, because ObjectOf reads a component of an entity that
    // will then be gone.
    for (const auto& e : {parent, c1, c2, g1, g2}) objects.push_back(ObjectOf(e));
    // Looks at the marks right after the unpack step.
    auto probe = std::make_shared<DestroyOrderProbe>(*h.world);
    // Takes a copy of the list, since the next line destroys the Systems object it came from. The
    // rebuilt order is the first system, the probe, then the rest as before, so the probe sees the
    // tagged entities before they are deleted.
    auto systems = h.systems->GetAllSystems();
    h.systems = std::make_unique<engine::ecs::Systems>(*h.world);
    h.systems->Add(systems[0]);
    h.systems->Add(probe);
    for (size_t i = 1; i < systems.size(); ++i) h.systems->Add(systems[i]);

    EcsFactory::GetOrCreate<Destroy>(parent->Entity);
    h.Pass();

    for (const auto& e : {parent, c1, c2, g1, g2}) EXPECT_FALSE(EcsFactory::IsValid(e));
    for (const auto& object : objects) EXPECT_TRUE(object.IsDestroyed());
    EXPECT_TRUE(EcsFactory::IsValid(bystander));
    EXPECT_TRUE(ObjectOf(bystander));
    // Marked in order: the parent, both children, then the grandchildren.
    std::vector<engine::ecs::Entity> expected;
    for (const auto& e : {parent, c1, c2, g1, g2}) expected.push_back(e->Entity.Id);
    EXPECT_EQ(probe->Seen, expected);
}

TEST_F(DestroyFeatureTest, UnpackedDescendantsLeaveTheirParentsKeepingTheirLocalPose) {
    // With the unpack system alone, tagged entities stay alive after the pass and can be
    // inspected.
    auto unpack = std::make_shared<Common::Ecs::Destroy::UnpackChildsBeforeDestroySystem>();
    h.systems = std::make_unique<engine::ecs::Systems>(*h.world);
    h.systems->Add(unpack);
    const auto parent = Make("Field");
    ObjectOf(parent)->GetTransform().SetPosition({10, 0, 0});
    const auto child = Make("Cell", parent);
    // Under the parent at x = 10 the child's world position is (11, 2, 3). Unlinking keeps the
    // local values, so the world position becomes (1, 2, 3).
    ObjectOf(child)->GetTransform().SetLocalPosition({1, 2, 3});
    ObjectOf(child)->GetTransform().SetLocalScale({2, 2, 2});

    EcsFactory::GetOrCreate<Destroy>(parent->Entity);
    h.Pass();

    ASSERT_TRUE(EcsFactory::IsValid(child));
    EXPECT_TRUE(EcsFactory::Has<Destroy>(child->Entity));
    EXPECT_FALSE(EcsFactory::Has<EcsParent>(child->Entity));
    SceneObject* object = ObjectOf(child).Get();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_EQ(object->GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(object->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(2, 2, 2));
}

TEST_F(DestroyFeatureTest, AnEntityReusingADestroyedChildsIdIsNotTakenByTheOldParent) {
    const auto parent = Make("Field");
    const auto child = Make("Cell", parent);
    const auto childId = child->Entity.Id;
    EcsFactory::GetOrCreate<Destroy>(childId, *h.world);
    h.Pass();
    ASSERT_TRUE(EcsFactory::IsValid(parent));
    EXPECT_FALSE(EcsFactory::IsValid(child));

    const auto reused = Make("Newcomer");
    // The rest of the test proves something only if the id was really reused. Matching by id alone
    // would then mark the newcomer together with the old child's parent.
    ASSERT_EQ(reused->Entity.Id, childId);
    EcsFactory::GetOrCreate<Destroy>(parent->Entity);
    h.Pass();

    EXPECT_FALSE(EcsFactory::IsValid(parent));
    EXPECT_TRUE(EcsFactory::IsValid(reused));
    EXPECT_FALSE(EcsFactory::Has<Destroy>(reused->Entity));
    EXPECT_TRUE(ObjectOf(reused));
}

TEST_F(DestroyFeatureTest, MarkingTwiceOrFromTheObjectDeletesOnceAndRequestsKeepTheirObjects) {
    const auto twice = Make("Twice");
    const auto fromObject = Make("Self");
    const auto request = Make("Request");
    const ObjectHandle requestObject = ObjectOf(request);
    EcsFactory::GetOrCreate<Destroy>(twice->Entity);
    EcsFactory::GetOrCreate<Destroy>(twice->Entity);
    ObjectOf(fromObject)->GetComponent<Common::Ecs::EntityEcsComponent>()->Destroy();
    Common::Ecs::Destroy::ProxyEcsRequests::DeleteRequest(request->Entity.Id, *h.world);
    Common::Ecs::Destroy::ProxyEcsRequests::DeleteRequest(request->Entity.Id, *h.world);
    // Holds the number of ids handed out so far, recycled ones included: the count is the same
    // after the deletions and after three new entities take the ids back.
    const auto freeIds = h.world->GetEntitiesCount();
    h.Pass();

    EXPECT_FALSE(EcsFactory::IsValid(twice));
    EXPECT_FALSE(EcsFactory::IsValid(fromObject));
    EXPECT_TRUE(requestObject);
    EXPECT_EQ(h.world->GetEntitiesCount(), freeIds);
    // Every id is free once: three new entities take the three ids back.
    std::vector<engine::ecs::Entity> ids{h.world->NewEntity(), h.world->NewEntity(), h.world->NewEntity()};
    // An id freed twice would be handed out twice; sorting puts such a pair side by side for
    // adjacent_find.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(h.world->GetEntitiesCount(), freeIds);
}

TEST_F(DestroyFeatureTest, AnUnboundObjectsDestroyEntryPointDoesNothing) {
    auto& object = h.scene.CreateObject("Loose");
    auto& component = object.AddComponent<Common::Ecs::EntityEcsComponent>();
    // The component was never bound to an entity, so there is nothing to mark. The count of 0
    // below shows that no entity was created either.
    component.Destroy();
    h.Pass();
    EXPECT_FALSE(component.IsEcsInited());
    EXPECT_EQ(h.world->GetEntitiesCount(), 0);
}

} // namespace
