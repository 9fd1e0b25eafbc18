/*
 * Checks that the system binds the objects already in the scene on its first pass and does nothing
 * on later ones. The scene is filled before that pass with a two-component object, a child, an
 * inactive object and one registered by hand.
 */
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::EntityEcsComponent;

class Marker final : public Common::Ecs::AEcsComponent {
public:
    void InitEcs(engine::ecs::World&, engine::ecs::Entity) override {}
};

TEST(RegisterMapObjectsSystem, FirstPassMakesOneEntityPerActiveUnboundObjectAndLaterPassesNothing) {
    testing_view::EcsSceneHarness h;
    h.AddSystem<Common::Ecs::Shared::RegisterMapObjectsSystem>();
    auto& pair = h.scene.CreateObject("Pair");
    auto& a = pair.AddComponent<Marker>();
    auto& b = pair.AddComponent<Marker>();
    auto& child = pair.CreateChild("Child");
    auto& childMarker = child.AddComponent<Marker>();
    auto& inactive = h.scene.CreateObject("Inactive");
    auto& sleeping = inactive.AddComponent<Marker>();
    inactive.SetActive(false);
    auto& early = h.scene.CreateObject("Early");
    early.AddComponent<Marker>();
    EcsFactory::RegisterInEcs(early, *h.world);
    const auto earlyEntity = early.GetComponent<EntityEcsComponent>()->EcsEntity();

    h.Pass();
    // Three entities: Pair with both its markers, Child with its own, and Early, which keeps the
    // one it already had. Inactive gets none.
    EXPECT_EQ(h.world->GetEntitiesCount(), 3);
    EXPECT_EQ(a.EcsEntity(), b.EcsEntity());
    EXPECT_NE(childMarker.EcsEntity(), a.EcsEntity());
    EXPECT_TRUE(childMarker.IsEcsInited());
    EXPECT_FALSE(sleeping.IsEcsInited());
    EXPECT_EQ(early.GetComponent<EntityEcsComponent>()->EcsEntity(), earlyEntity);

    auto& late = h.scene.CreateObject("Late").AddComponent<Marker>();
    inactive.SetActive(true);
    h.Pass();
    // Neither a new object nor one activated after the first pass is picked up; such objects need
    // registering by other means.
    EXPECT_FALSE(late.IsEcsInited());
    EXPECT_FALSE(sleeping.IsEcsInited());
    EXPECT_EQ(h.world->GetEntitiesCount(), 3);
}

} // namespace
