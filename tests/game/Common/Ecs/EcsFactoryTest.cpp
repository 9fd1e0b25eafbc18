/*
 * Checks the entity helpers against a bare world, then the registration of scene objects as
 * entities. The first group is mostly about identity: ids are reused after deletion, so a packed
 * reference also carries a generation, while a bare id names whatever entity holds it now. The
 * second group registers an object, which binds its components to one entity and then records the
 * object and its transform on that entity. Entity lifetime and object lifetime stay separate
 * throughout, and the tests pin down what each side reports once the other has gone.
 */
#include "Common/Ecs/EcsFactory.h"

#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::Entity;
using Common::Ecs::PackedEntityPtr;
using engine::ecs::World;

struct Health {
    int Value = 0;
};
struct Armor {
    int Value = 0;
};

struct EcsFactoryTest : testing::Test {
    World world;
};

// While an entity lives, asking again gives back the same pointer, so packed references can be
// compared directly. A reused id gets a new pointer, and the old one stays invalid although the id
// inside it is in use again.
TEST_F(EcsFactoryTest, PackedEntityIsOnePerLiveEntityAndFreshAfterReuse) {
    Entity entity = 0;
    EcsFactory::AddNew<Health>(world, entity);
    const PackedEntityPtr first = EcsFactory::GetPackedEntity(entity, world);
    EXPECT_EQ(EcsFactory::GetPackedEntity(entity, world), first);
    EXPECT_TRUE(EcsFactory::IsValid(first));

    world.DelEntity(entity);
    Entity reused = 0;
    EcsFactory::AddNew<Health>(world, reused);
    // The rest of the test means something only if the freed id was handed out again, so this is
    // asserted first.
    ASSERT_EQ(reused, entity);
    const PackedEntityPtr second = EcsFactory::GetPackedEntity(reused, world);
    EXPECT_NE(second, first);
    EXPECT_FALSE(EcsFactory::IsValid(first));
    EXPECT_TRUE(EcsFactory::IsValid(second));
}

TEST_F(EcsFactoryTest, InvalidReferences) {
    EXPECT_FALSE(EcsFactory::IsValid(PackedEntityPtr{}));
    EXPECT_FALSE(EcsFactory::IsValid(engine::ecs::PackedEntityWithWorld{}));
    // An invalid packed form gives a null pointer instead of an exception, so callers have to
    // check the result.
    EXPECT_EQ(EcsFactory::GetPackedEntity(engine::ecs::PackedEntityWithWorld{}), nullptr);

    // Declared outside the block so that the reference outlives the world it was taken from.
    PackedEntityPtr packed;
    {
        auto scene = std::make_unique<World>();
        Entity entity = 0;
        EcsFactory::AddNew<Health>(*scene, entity);
        packed = EcsFactory::GetPackedEntity(entity, *scene);
        scene->Destroy();
        // A destroyed world fails the test even with a matching generation.
        EXPECT_FALSE(EcsFactory::IsValid(packed));
    }
    // And once the world object is gone it is still safe to test.
    EXPECT_FALSE(EcsFactory::IsValid(packed));
    EXPECT_FALSE(EcsFactory::Has<Health>(packed->Entity));
}

// Deletes an entity and lets a new one take its id, then asks the same question in both forms. The
// packed form compares generations and finds nothing; the bare id carries no generation and finds
// the new entity's Health.
TEST_F(EcsFactoryTest, PackedFormsIgnoreAReusedIdButBareIdsDoNot) {
    Entity entity = 0;
    EcsFactory::AddNew<Health>(world, entity);
    const auto stale = world.PackEntityWithWorld(entity);
    world.DelEntity(entity);
    Entity reused = 0;
    EcsFactory::AddNew<Health>(world, reused).Value = 5;
    ASSERT_EQ(reused, entity);

    EXPECT_FALSE(EcsFactory::Has<Health>(stale));
    EXPECT_TRUE(EcsFactory::Has<Health>(stale.Id, world));
    // Deleting through the stale form has to be a silent no-op: the new entity still holds its 5
    // on the next line.
    EcsFactory::Del<Health>(stale);
    EXPECT_EQ(EcsFactory::Get<Health>(reused, world).Value, 5);
}

TEST_F(EcsFactoryTest, GetOrCreateKeepsTheExistingValue) {
    Entity entity = 0;
    EcsFactory::AddNew<Health>(world, entity).Value = 3;
    EXPECT_EQ(EcsFactory::GetOrCreate<Health>(entity, world).Value, 3);
    // A count of 1 shows that the existing component was returned and no second one was added.
    EXPECT_EQ(world.GetComponentsCount(entity), 1);
    EcsFactory::GetOrCreate<Armor>(entity, world);
    // With false the call removes the component. Health is still there, so the entity survives and
    // can be asked about Armor.
    EcsFactory::AddOrDel<Armor>(entity, world, false);
    EXPECT_FALSE(EcsFactory::Has<Armor>(entity, world));
}

TEST_F(EcsFactoryTest, RemovingTheLastComponentDeletesTheEntityUnlessItsReferenceWasTaken) {
    Entity plain = 0;
    EcsFactory::AddNew<Health>(world, plain);
    EcsFactory::Del<Health>(plain, world);
    // A deleted entity is recognised by a generation of zero or below; a live one has a positive
    // generation.
    EXPECT_LE(world.GetEntityGen(plain), 0);

    Entity referenced = 0;
    EcsFactory::AddNew<Health>(world, referenced);
    const auto packed = EcsFactory::GetPackedEntity(referenced, world);
    EcsFactory::Del<Health>(referenced, world);
    // Health was the only component the test added, yet the entity is still valid after losing it.
    // Code that takes a packed reference therefore has to delete the entity explicitly and cannot
    // count on it vanishing with its last component.
    EXPECT_TRUE(EcsFactory::IsValid(packed));
}

TEST_F(EcsFactoryTest, AddNewMakesDistinctEntitiesWithDefaults) {
    Entity a = 0;
    Entity b = 0;
    EcsFactory::AddNew<Health>(world, a).Value = 9;
    // The first entity was set to 9, so a 0 here shows that the second component starts from its
    // own defaults.
    EXPECT_EQ(EcsFactory::AddNew<Health>(world, b).Value, 0);
    EXPECT_NE(a, b);
}

TEST_F(EcsFactoryTest, FilterQueries) {
    // The filter is taken before any entity exists and used again after two are added, so it also
    // has to follow later changes of the world.
    auto& filter = world.Filter<Health>().End();
    // Starts at 99 so that the 0 expected after the failed lookup must have been written by the
    // call.
    Entity first = 99;
    EXPECT_FALSE(EcsFactory::HasAny(filter));
    EXPECT_FALSE(EcsFactory::TryGetFirstEntity(filter, first));
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(EcsFactory::ToEntityList(filter).empty());
    try {
        EcsFactory::First<Health>(filter);
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No element satisfies the given condition.");
    }
    // An empty filter has no entity to pick: an error, not a read past its end.
    EXPECT_THROW((void)EcsFactory::Random(filter), std::logic_error);
    EXPECT_THROW(EcsFactory::Random<Health>(filter), std::logic_error);

    Entity a = 0;
    Entity b = 0;
    EcsFactory::AddNew<Health>(world, a).Value = 1;
    EcsFactory::AddNew<Health>(world, b).Value = 2;
    ASSERT_TRUE(EcsFactory::TryGetFirstEntity(filter, first));
    EXPECT_EQ(EcsFactory::First<Health>(filter).Value, EcsFactory::Get<Health>(first, world).Value);
    EXPECT_EQ(EcsFactory::ToEntityList(filter).size(), 2u);

    engine::core::ScriptedRandom scripted;
    scripted.PushInt(1);
    engine::core::ScopedRandomSource scope(scripted);
    // The scripted source yields 1, so the pick must be the second raw entity. The scoped source
    // is in force until the end of the test.
    EXPECT_EQ(EcsFactory::Random(filter), filter.GetRawEntities()[1]);
}

// ---- Scene objects as entities ----

// Records what it saw of its own binding when InitEcs ran.
class BindingProbe final : public Common::Ecs::AEcsComponent {
public:
    void InitEcs(engine::ecs::World& world, Entity entity) override {
        // Binding has to be complete when InitEcs runs: the component already knows its entity and
        // its world.
        SawBound = IsEcsInited() && EcsEntity() == entity && World() == &world;
        SawNoView = !EcsFactory::Has<Common::Ecs::GameObjectComponent>(entity, world);
        // Adds to a shared component, so two probes on one object leave a value of 2 only if both
        // ran once on the same entity.
        EcsFactory::GetOrCreate<Health>(*this).Value += 1;
    }
    bool SawBound = false;
    bool SawNoView = false;
};

struct RegisterInEcsTest : testing::Test {
    World world;
    engine::scene::Scene scene{"Test"};
};

TEST_F(RegisterInEcsTest, BindsEveryComponentBeforeRecordingTheObjectOnTheEntity) {
    auto& object = scene.CreateObject("Unit");
    auto& first = object.AddComponent<BindingProbe>();
    auto& second = object.AddComponent<BindingProbe>();
    // Registration returns the very object it was given, which lets callers chain on it, as the
    // destroyed-object test below does.
    EXPECT_EQ(&EcsFactory::RegisterInEcs(object, world), &object);

    const Entity entity = first.EcsEntity();
    EXPECT_EQ(world.GetEntitiesCount(), 1);
    EXPECT_EQ(second.EcsEntity(), entity);
    for (const auto* probe : {&first, &second}) {
        EXPECT_TRUE(probe->SawBound);
        EXPECT_TRUE(probe->SawNoView);
    }
    EXPECT_EQ(EcsFactory::Get<Health>(entity, world).Value, 2);
    EXPECT_TRUE(EcsFactory::Has<Health>(first));
    // The object was created without an entity component, so registration added one, and only one.
    ASSERT_EQ(object.GetComponents<Common::Ecs::EntityEcsComponent>().size(), 1U);
    EXPECT_EQ(object.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity(), entity);
    EXPECT_EQ(EcsFactory::Get<Common::Ecs::GameObjectComponent>(entity, world).GameObject.Get(), &object);
    EXPECT_EQ(EcsFactory::Get<Common::Ecs::TransformComponent>(entity, world).Transform.Get(), &object.GetTransform());
}

TEST_F(RegisterInEcsTest, AGivenEntityIsUsedAndAnExistingEntityComponentIsKept) {
    auto& object = scene.CreateObject("Cell");
    auto& existing = object.AddComponent<Common::Ecs::EntityEcsComponent>();
    // The entity exists before the object is registered. Registration must join it instead of
    // making another, so the world's count stays at 1 and the Armor put on it earlier is reachable
    // through the object's component.
    Entity given = 0;
    EcsFactory::AddNew<Armor>(world, given);
    EcsFactory::RegisterInEcs(object, world, given);
    EXPECT_EQ(world.GetEntitiesCount(), 1);
    EXPECT_EQ(existing.EcsEntity(), given);
    EXPECT_EQ(object.GetComponents<Common::Ecs::EntityEcsComponent>().size(), 1U);
    EXPECT_TRUE(EcsFactory::Has<Armor>(existing));
}

TEST_F(RegisterInEcsTest, ADestroyedObjectLeavesItsEntitysHandlesReportingMissing) {
    auto& object = scene.CreateObject("Effect");
    const Entity entity = EcsFactory::RegisterInEcs(object, world).GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    object.Destroy();
    // The checks come after the frame's end, when the destroyed object is gone. Its entity stays
    // alive, so code that reads these handles has to expect null.
    scene.EndFrame();
    EXPECT_TRUE(world.IsEntityAlive(entity));
    EXPECT_EQ(EcsFactory::Get<Common::Ecs::GameObjectComponent>(entity, world).GameObject.Get(), nullptr);
    EXPECT_EQ(EcsFactory::Get<Common::Ecs::TransformComponent>(entity, world).Transform.Get(), nullptr);
}

TEST_F(RegisterInEcsTest, CreateObjectRegistersAFreshCopyOfTheTemplate) {
    engine::scene::SceneManager scenes;
    scenes.SetActiveScene(scenes.CreateScene("Play"));
    engine::scene::TemplateRegistry templates(&scenes);
    auto& prototype = templates.CreatePrototype("Bolt");
    prototype.AddComponent<Common::Ecs::EntityEcsComponent>();
    auto& first = EcsFactory::CreateObject(templates, "Bolt", world);
    auto& second = EcsFactory::CreateObject(templates, "Bolt", world);
    const auto* a = first.GetComponent<Common::Ecs::EntityEcsComponent>();
    const auto* b = second.GetComponent<Common::Ecs::EntityEcsComponent>();
    EXPECT_NE(a->EcsEntity(), b->EcsEntity());
    // Registration must touch the copies only. A prototype that was bound itself would hand that
    // state on to later copies.
    EXPECT_FALSE(prototype.GetComponent<Common::Ecs::EntityEcsComponent>()->IsEcsInited());
    EXPECT_THROW(EcsFactory::CreateObject(templates, "Missing", world), std::invalid_argument);
}

} // namespace
