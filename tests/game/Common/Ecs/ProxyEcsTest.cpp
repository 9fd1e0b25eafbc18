/*
 * Checks which components a walk down an object tree collects when some sub-objects are entities
 * of their own, and that registering an object leaves such sub-objects alone. Each Piece carries
 * one letter, so a walk's result reads as a short string in visiting order.
 */
#include "Common/Ecs/ProxyEcs.h"

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/ViewComponents.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::EntityEcsComponent;
using Common::Ecs::ProxyEcs;
using engine::scene::SceneObject;

// A plain component, so carrying one does not make an object an entity of its own.
class Piece final : public engine::scene::Component {
public:
    std::string Name;
};

// Marks its object as entity-aware and counts how often it is bound.
class Holder final : public Common::Ecs::MonoEcsComponent {
public:
    void InitEcs(engine::ecs::World&, engine::ecs::Entity) override { ++Inits; }
    int Inits = 0;
};

// Root (Piece r)
//   Plain (Piece p)          <- a plain sub-object
//     Deep (Piece d)
//   Nested [Holder] (Piece n) <- an entity of its own
//     Below (Piece b)
//   Bare                     <- no Piece, no entity-aware component
//     Hidden (Piece h)
struct ProxyEcsTest : testing::Test {
    engine::scene::Scene scene{"Test"};
    SceneObject* root = nullptr;
    SceneObject* nested = nullptr;

    void SetUp() override {
        root = &Add(scene.CreateObject("Root"), "r");
        auto& plain = Add(root->CreateChild("Plain"), "p");
        Add(plain.CreateChild("Deep"), "d");
        nested = &Add(root->CreateChild("Nested"), "n");
        nested->AddComponent<Holder>();
        Add(nested->CreateChild("Below"), "b");
        Add(root->CreateChild("Bare").CreateChild("Hidden"), "h");
    }
    static SceneObject& Add(SceneObject& object, const std::string& name) {
        object.AddComponent<Piece>().Name = name;
        return object;
    }
    static std::string Names(const std::vector<Piece*>& pieces) {
        std::string names;
        for (auto* piece : pieces) names += piece->Name;
        return names;
    }
};

TEST_F(ProxyEcsTest, CollectorsStopAtSubObjectsThatAreEntitiesOfTheirOwn) {
    // The first walk skips Nested with all below it. The second keeps the start's own piece and
    // then takes just what lies at or under Nested. The third ends each branch at its first Piece:
    // p hides d and n hides b, but Bare has none, so h is reached.
    EXPECT_EQ(Names(ProxyEcs::GetComponentsInChildren<Piece>(root->GetTransform())), "rpdh");
    EXPECT_EQ(Names(ProxyEcs::GetMonoEcsComponentsInChildren<Piece>(root->GetTransform())), "rnb");
    EXPECT_EQ(Names(ProxyEcs::GetUntilFindingMonoEcsComponentsInChildren<Piece>(root->GetTransform())), "rpnh");
}

TEST_F(ProxyEcsTest, RegistrationBindsOnlyTheObjectsOwnComponents) {
    engine::ecs::World world;
    auto& own = root->AddComponent<Holder>();
    EcsFactory::RegisterInEcs(*root, world);
    const auto* entityComponent = root->GetComponent<EntityEcsComponent>();
    ASSERT_NE(entityComponent, nullptr);
    EXPECT_EQ(root->GetComponents<EntityEcsComponent>().size(), 1U);
    // One binding and one entity are expected, shared by the Holder and the EntityEcsComponent
    // that registration added; Nested's Holder stays unbound.
    EXPECT_EQ(own.Inits, 1);
    EXPECT_TRUE(own.IsEcsInited());
    EXPECT_EQ(own.EcsEntity(), entityComponent->EcsEntity());
    EXPECT_EQ(own.World(), &world);
    EXPECT_FALSE(nested->GetComponent<Holder>()->IsEcsInited());
    EXPECT_EQ(nested->GetComponent<EntityEcsComponent>(), nullptr);
    EXPECT_EQ(world.GetEntitiesCount(), 1);
}

} // namespace
