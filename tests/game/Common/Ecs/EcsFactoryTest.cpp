#include "Common/Ecs/EcsFactory.h"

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

TEST_F(EcsFactoryTest, PackedEntityIsOnePerLiveEntityAndFreshAfterReuse) {
    Entity entity = 0;
    EcsFactory::AddNew<Health>(world, entity);
    const PackedEntityPtr first = EcsFactory::GetPackedEntity(entity, world);
    EXPECT_EQ(EcsFactory::GetPackedEntity(entity, world), first);
    EXPECT_TRUE(EcsFactory::IsValid(first));

    world.DelEntity(entity);
    Entity reused = 0;
    EcsFactory::AddNew<Health>(world, reused);
    ASSERT_EQ(reused, entity);
    const PackedEntityPtr second = EcsFactory::GetPackedEntity(reused, world);
    EXPECT_NE(second, first);
    EXPECT_FALSE(EcsFactory::IsValid(first));
    EXPECT_TRUE(EcsFactory::IsValid(second));
}

TEST_F(EcsFactoryTest, InvalidReferences) {
    EXPECT_FALSE(EcsFactory::IsValid(PackedEntityPtr{}));
    EXPECT_FALSE(EcsFactory::IsValid(engine::ecs::PackedEntityWithWorld{}));
    EXPECT_EQ(EcsFactory::GetPackedEntity(engine::ecs::PackedEntityWithWorld{}), nullptr);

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
    EcsFactory::Del<Health>(stale);
    EXPECT_EQ(EcsFactory::Get<Health>(reused, world).Value, 5);
}

TEST_F(EcsFactoryTest, GetOrCreateKeepsTheExistingValue) {
    Entity entity = 0;
    EcsFactory::AddNew<Health>(world, entity).Value = 3;
    EXPECT_EQ(EcsFactory::GetOrCreate<Health>(entity, world).Value, 3);
    EXPECT_EQ(world.GetComponentsCount(entity), 1);
    EcsFactory::GetOrCreate<Armor>(entity, world);
    EcsFactory::AddOrDel<Armor>(entity, world, false);
    EXPECT_FALSE(EcsFactory::Has<Armor>(entity, world));
}

TEST_F(EcsFactoryTest, RemovingTheLastComponentDeletesTheEntityUnlessItsReferenceWasTaken) {
    Entity plain = 0;
    EcsFactory::AddNew<Health>(world, plain);
    EcsFactory::Del<Health>(plain, world);
    EXPECT_LE(world.GetEntityGen(plain), 0);

    Entity referenced = 0;
    EcsFactory::AddNew<Health>(world, referenced);
    const auto packed = EcsFactory::GetPackedEntity(referenced, world);
    EcsFactory::Del<Health>(referenced, world);
    EXPECT_TRUE(EcsFactory::IsValid(packed));
}

TEST_F(EcsFactoryTest, AddNewMakesDistinctEntitiesWithDefaults) {
    Entity a = 0;
    Entity b = 0;
    EcsFactory::AddNew<Health>(world, a).Value = 9;
    EXPECT_EQ(EcsFactory::AddNew<Health>(world, b).Value, 0);
    EXPECT_NE(a, b);
}

TEST_F(EcsFactoryTest, FilterQueries) {
    auto& filter = world.Filter<Health>().End();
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
    EXPECT_EQ(EcsFactory::Random(filter), filter.GetRawEntities()[1]);
}

} // namespace
