/*
 * Checks what an object's entity component reports once its entity, or the whole world, has gone.
 * The component keeps the id and generation it was bound with, so it can tell its own entity from
 * a later one with the same id. Destroy on the component marks a live entity for removal and must
 * do nothing in the other cases.
 */
#include "Common/Ecs/EntityEcsComponent.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::EntityEcsComponent;
using engine::ecs::Entity;
using engine::ecs::World;

struct Marker {
    int Value = 0;
};

struct EntityBindingTest : testing::Test {
    // A registered object and its entity component.
    EntityEcsComponent& Registered(const char* name) {
        auto& object = scene.CreateObject(name);
        EcsFactory::RegisterInEcs(object, world);
        return *object.GetComponent<EntityEcsComponent>();
    }

    World world;
    engine::scene::Scene scene{"Test"};
};

// Deleting the entity while the object lives on leaves a binding that must name nothing, above
// all not the entity that reuses its id.
TEST_F(EntityBindingTest, AStaleBindingNamesNoEntity) {
    struct Case {
        const char* Name;
        bool DeleteEntity;
        bool ReuseId;
        bool Live;
    };
    for (const Case& c : {Case{"bound and alive", false, false, true},
                          Case{"entity deleted", true, false, false},
                          Case{"entity deleted and its id reused", true, true, false}}) {
        SCOPED_TRACE(c.Name);
        auto& component = Registered("Unit");
        const Entity bound = component.EcsEntity();
        EXPECT_EQ(component.EcsEntityGen(), world.GetEntityGen(bound));
        if (c.DeleteEntity) world.DelEntity(bound);
        Entity reused = -1;
        if (c.ReuseId) {
            EcsFactory::AddNew<Marker>(world, reused);
            // The case is worthless unless the new entity really took over the old id.
            ASSERT_EQ(reused, bound);
        }

        EXPECT_TRUE(component.IsEcsInited()); // still counts as registered: never bound twice
        EXPECT_EQ(component.HasLiveEntity(), c.Live);
        engine::ecs::World* found = nullptr;
        Entity entity = -1;
        EXPECT_EQ(component.TryGetLiveEntity(found, entity), c.Live);
        if (c.Live) {
            EXPECT_EQ(found, &world);
            EXPECT_EQ(entity, bound);
        }

        component.Destroy();
        if (c.Live) {
            // Destroy adds a mark to the entity and does not delete it at once; acting on the mark
            // is left to the systems that run later.
            EXPECT_TRUE(world.GetPool<Common::Ecs::Destroy::Destroy>().Has(bound));
        }
        if (c.ReuseId) {
            EXPECT_FALSE(world.GetPool<Common::Ecs::Destroy::Destroy>().Has(reused));
            EXPECT_FALSE(EcsFactory::Has<Marker>(component));
            // Has can answer false, but GetOrCreate must return a reference and has no entity to
            // create on, so it throws.
            EXPECT_THROW(EcsFactory::GetOrCreate<Marker>(component), std::logic_error);
            // Only Marker may be there. A second component would mean that the stale binding had
            // written to a stranger's entity.
            EXPECT_EQ(world.GetComponentsCount(reused), 1);
        }
        // Leaves no live entity behind for the next case. In the reuse case this removes the new
        // entity, which has the same id.
        if (world.IsEntityAlive(bound)) world.DelEntity(bound);
    }
}

TEST_F(EntityBindingTest, DestroyOnAnUnboundOrWorldlessComponentDoesNothing) {
    EntityEcsComponent unbound;
    EXPECT_FALSE(unbound.HasLiveEntity());
    unbound.Destroy();
    EXPECT_EQ(world.GetEntitiesCount(), 0);

    auto& object = scene.CreateObject("Orphan");
    auto dying = std::make_unique<World>();
    EcsFactory::RegisterInEcs(object, *dying);
    auto& component = *object.GetComponent<EntityEcsComponent>();
    // The object outlives its world here, so the component must notice that the world is gone
    // before it touches any pool.
    dying.reset();
    EXPECT_FALSE(component.HasLiveEntity());
    component.Destroy();
}

} // namespace
