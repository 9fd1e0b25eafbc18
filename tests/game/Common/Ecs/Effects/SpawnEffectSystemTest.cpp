/*
 * Follows spawn requests from the moment they are queued to the moment the spawned object is gone.
 * A test queues a request, and the first pass consumes it and creates the object with its entity.
 * Later passes run down the lifetime, move a projectile, or pass on the end of a parent entity.
 * Since effects run last in a pass, a new effect keeps its full lifetime through the pass that
 * creates it. Tests hold an ObjectHandle for checks after the object may be gone, as a raw pointer
 * would dangle.
 */
#include "Common/Ecs/Effects/SpawnEffectSystem.h"

#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Effects/EffectFeature.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/ViewComponents.h"
#include "Common/Movements/MovementFeature.h"
#include "game/Common/Ecs/EcsSceneHarness.h"

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::EntityEcsComponent;
using Common::Ecs::Effects::EffectRequests;
using Common::Ecs::Effects::SpawnEffectData;
using Common::Ecs::Effects::SpawnEffectRequest;
using engine::scene::SceneObject;

// The gameplay scene's order: common systems, destroy pipeline, then effects.
struct SpawnEffectSystemTest : testing::Test {
    testing_view::EcsSceneHarness h;

    void SetUp() override {
        h.AddFeature<Common::Ecs::Commons::CommonFeature>()
            .AddFeature<Common::Ecs::Destroy::DestroyFeature>()
            .AddFeature<Common::Ecs::Effects::EffectFeature>();
        // The template asks to destroy itself after 0.1 s, which is shorter than one pass of 0.25
        // s. An effect with a lifetime of 0.5 s lasts long enough only if the spawner overrides
        // that setting.
        h.templates.Register("Spark", [](SceneObject& root) {
            auto& particles = root.AddComponent<engine::scene::ParticleSystem>();
            particles.StopAction = engine::scene::ParticleStopAction::Destroy;
            particles.Duration = 0.1F;
        });
    }

    static std::shared_ptr<const SpawnEffectData> Data(std::string prefab, float lifeTime) {
        return std::make_shared<const SpawnEffectData>(SpawnEffectData{std::move(prefab), lifeTime});
    }
    // Works because the spawned copy carries the template's name.
    [[nodiscard]] SceneObject* Spawned() const { return h.scene.FindObject("Spark"); }
    [[nodiscard]] engine::ecs::Entity EntityOf(const SceneObject& object) const {
        return object.GetComponent<EntityEcsComponent>()->EcsEntity();
    }
    // Zero after a pass means that the requests were consumed, whether or not they spawned
    // anything.
    [[nodiscard]] int Requests() const { return h.world->Filter<SpawnEffectRequest>().End().GetEntitiesCount(); }
};

TEST_F(SpawnEffectSystemTest, AnEffectAtAPointLivesForItsLifetimeThenGoes) {
    EffectRequests::SpawnEffectRequest(*h.world, Data("Spark", 0.5F), {1, 2, 3}, glm::quat(1, 0, 0, 0));
    h.Pass(0.25F);
    EXPECT_EQ(Requests(), 0);
    SceneObject* object = Spawned();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
    const auto entity = EntityOf(*object);
    EXPECT_EQ(EcsFactory::Get<Common::Ecs::GameObjectComponent>(entity, *h.world).GameObject.Get(), object);
    // Still the full 0.5 after the spawning pass. The second pass leaves 0.25 and the third brings
    // it to 0, so the object goes in the third.
    EXPECT_FLOAT_EQ(EcsFactory::Get<Common::Ecs::Commons::LifeTime>(entity, *h.world).Value, 0.5F);
    // Only the lifetime ends it, not the particles stopping by themselves.
    EXPECT_EQ(object->GetComponent<engine::scene::ParticleSystem>()->StopAction, engine::scene::ParticleStopAction::None);
    const engine::scene::ObjectHandle handle(object);
    h.Pass(0.25F);
    EXPECT_TRUE(handle);
    h.Pass(0.25F);
    EXPECT_FALSE(handle);
    // The entity has to go together with the object, or it would stay behind with empty handles.
    EXPECT_FALSE(h.world->IsEntityAlive(entity));
}

TEST_F(SpawnEffectSystemTest, AProjectileArrivesAtItsEndPointAsItsLifetimeRunsOut) {
    EffectRequests::SpawnEffectRequest(*h.world, Data("Spark", 0.5F), {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                       glm::vec3(4, 0, 0));
    h.Pass(0.25F);
    const engine::scene::ObjectHandle handle(Spawned());
    ASSERT_TRUE(handle);
    const auto& movement = EcsFactory::Get<Common::Movements::LinearMovement>(EntityOf(*handle.Get()), *h.world);
    // The travel time equals the lifetime, which is what makes arrival and removal fall into the
    // same pass.
    EXPECT_FLOAT_EQ(movement.MaxTime, 0.5F);
    h.Pass(0.25F);
    // One pass of movement: 0.25 of 0.5 s is half the way from 0 to 4, so x is 2.
    EXPECT_NEAR(handle->GetTransform().GetPosition().x, 2, 1e-4F);
    h.Pass(0.25F);
    // Put at the end point and marked in the same pass; the object goes at the frame's end.
    EXPECT_FALSE(handle);
}

TEST_F(SpawnEffectSystemTest, AnEffectWithoutLifetimeAndWithAnEndPointIsPlacedThereAndGoesInItsNextPass) {
    engine::ecs::Entity probe = 0;
    // A lifetime of 0 together with an end point would mean a movement that takes no time. The
    // effect must still be created, and it lasts one pass: present after the first, gone after the
    // second.
    EffectRequests::SpawnEffectRequest(*h.world, Data("Spark", 0), {0, 0, 0}, glm::quat(1, 0, 0, 0), glm::vec3(0, 0, 7));
    h.Pass(0.25F);
    SceneObject* object = Spawned();
    ASSERT_NE(object, nullptr);
    probe = EntityOf(*object);
    const engine::scene::ObjectHandle handle(object);
    h.Pass(0.25F);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(h.world->IsEntityAlive(probe));
}

TEST_F(SpawnEffectSystemTest, AnEffectUnderAParentGoesWithItsParentEntity) {
    auto& holder = h.scene.CreateObject("Unit");
    // The parent is away from the origin so that world and local positions differ: world x 11
    // minus parent x 10 gives local x 1.
    holder.GetTransform().SetPosition({10, 0, 0});
    EcsFactory::RegisterInEcs(holder, *h.world);
    const auto unit = EntityOf(holder);
    // The lifetime of 5 s is far beyond the two passes run here, so only the parent can end the
    // effect.
    EffectRequests::SpawnEffectRequest(*h.world, Data("Spark", 5), {11, 0, 0}, glm::quat(1, 0, 0, 0), std::nullopt,
                                       &holder.GetTransform(), unit);
    h.Pass(0.25F);
    ASSERT_EQ(holder.GetTransform().GetChildCount(), 1);
    SceneObject& spark = holder.GetTransform().GetChild(0).GetObject();
    EXPECT_EQ(spark.GetTransform().GetPosition(), glm::vec3(11, 0, 0));
    EXPECT_EQ(spark.GetTransform().GetLocalPosition(), glm::vec3(1, 0, 0));
    const engine::scene::ObjectHandle handle(spark);
    // Marks the parent entity alone. The effect receives no mark from the test, so it has to be
    // reached through its parent during the pass.
    EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(unit, *h.world);
    h.Pass(0.25F);
    EXPECT_FALSE(handle);
}

TEST_F(SpawnEffectSystemTest, AGoneParentEntitySpawnsTheEffectUnparented) {
    auto& holder = h.scene.CreateObject("Unit");
    EcsFactory::RegisterInEcs(holder, *h.world);
    const auto unit = EntityOf(holder);
    EffectRequests::SpawnEffectRequest(*h.world, Data("Spark", 5), {0, 0, 0}, glm::quat(1, 0, 0, 0), std::nullopt,
                                       &holder.GetTransform(), unit);
    // Deletes the entity between request and pass while the parent object and its transform still
    // exist. The usable transform is not enough: without a live parent entity the effect must not
    // be attached, and it must not record a parent either.
    h.world->DelEntity(unit);
    h.Pass(0.25F);
    SceneObject* spark = Spawned();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetParent(), nullptr);
    EXPECT_FALSE(EcsFactory::Has<Common::Ecs::Destroy::EcsParent>(EntityOf(*spark), *h.world));
}

TEST_F(SpawnEffectSystemTest, AMissingTemplateSpawnsNothingButTheRequestIsStillConsumed) {
    engine::core::RecordingLog log;
    const auto before = h.scene.GetAllObjects().size();
    // A request without data has to be as harmless as one that names an unknown template.
    EffectRequests::SpawnEffectRequest(*h.world, nullptr, {}, glm::quat(1, 0, 0, 0));
    EffectRequests::SpawnEffectRequest(*h.world, Data("", 1), {}, glm::quat(1, 0, 0, 0));
    EffectRequests::SpawnEffectRequest(*h.world, Data("NoSuchEffect", 1), {}, glm::quat(1, 0, 0, 0));
    h.Pass(0.25F);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(h.scene.GetAllObjects().size(), before);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "NoSuchEffect"));
    // Three failed requests but one error: only the unknown template name is reported, and the
    // others are dropped quietly.
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1);
}

} // namespace
