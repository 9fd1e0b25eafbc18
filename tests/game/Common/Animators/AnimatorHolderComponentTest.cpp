/*
 * Runs the same tests over two holder components, one looking for an Animator and one for a
 * TransformRotator. A test places the wanted components in a small object tree, adds the holder to
 * Cell and only then calls Register(), which enters Cell in the ECS world and returns its entity.
 * The result is read from the holder record on that entity, or from the recorded log when nothing
 * was found. HolderKind hides the differences between the two kinds from the test bodies.
 */
#include "Common/Animators/AnimatorHolderComponent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Utils/TransformRotator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

using Common::Animators::AnimatorHolder;
using Common::Animators::AnimatorHolderComponent;
using Common::Animators::TransformRotatorHolder;
using Common::Animators::TransformRotatorHolderComponent;
using Common::Ecs::EcsFactory;
using engine::animation::Animator;
using engine::core::LogLevel;
using Common::Utils::TransformRotator;
using engine::scene::SceneObject;

// Board
//   Cell (the holder)
//     Hidden (inactive, carries one)
//     Frame
//       Deep (carries one)
//     Icon (carries one)
struct HolderFixture : testing::Test {
    // First member, so it is recording before the world and the scene exist and is destroyed after
    // them.
    engine::core::RecordingLog log;
    engine::ecs::World world;
    engine::scene::Scene scene{"Test"};
    SceneObject& cell = scene.CreateObject("Board").CreateChild("Cell");
    SceneObject& hidden = cell.CreateChild("Hidden");
    SceneObject& deep = cell.CreateChild("Frame").CreateChild("Deep");
    SceneObject& icon = cell.CreateChild("Icon");

    void SetUp() override {
        scene.Awake();
        // Only Hidden itself is switched off; its parent Cell stays active, so the search has to
        // look at the child's own state.
        hidden.SetActive(false);
    }
    // Call it after the holder and the components to be found are in place. The entity can be read
    // only after RegisterInEcs, through the EntityEcsComponent on Cell.
    engine::ecs::Entity Register() {
        EcsFactory::RegisterInEcs(cell, world);
        return cell.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    }
};

// The two holders alike: which component they look for, which record they fill, what they log.
template <class THolderComponent, class THolder, class TFound>
struct HolderKind {
    using HolderComponent = THolderComponent;
    using Holder = THolder;
    using Found = TFound;
    static TFound* Held(const THolder& holder) {
        // The records name their fields differently. With if constexpr the branch for the other
        // record is not instantiated, so its missing field is no compile error.
        if constexpr (std::is_same_v<THolder, AnimatorHolder>) {
            return holder.Animator.Get();
        } else {
            return holder.TransformRotator.Get();
        }
    }
};
using AnimatorKind = HolderKind<AnimatorHolderComponent, AnimatorHolder, Animator>;
using RotatorKind = HolderKind<TransformRotatorHolderComponent, TransformRotatorHolder, TransformRotator>;

template <class Kind>
struct HolderComponentTest : HolderFixture {};
using Kinds = testing::Types<AnimatorKind, RotatorKind>;
// Instantiates the tests below once per kind. Supporting a further holder takes a HolderKind alias
// in Kinds, a branch in Held() and its name in the expected log text.
TYPED_TEST_SUITE(HolderComponentTest, Kinds);

// Hidden comes first but is inactive, so it is skipped. Deep sits one level lower than Icon, yet
// its parent Frame comes before Icon, so depth-first order reaches it first; a level-by-level
// search would return Icon.
TYPED_TEST(HolderComponentTest, PublishesTheFirstActiveOneDepthFirst) {
    using Kind = TypeParam;
    // The fixture is a base that depends on the type parameter, so its members need this-> and its
    // template calls the word template.
    this->hidden.template AddComponent<typename Kind::Found>();
    auto& deepOne = this->deep.template AddComponent<typename Kind::Found>();
    this->icon.template AddComponent<typename Kind::Found>();
    this->cell.template AddComponent<typename Kind::HolderComponent>();
    const auto entity = this->Register();
    ASSERT_TRUE(EcsFactory::Has<typename Kind::Holder>(entity, this->world));
    EXPECT_EQ(Kind::Held(EcsFactory::Get<typename Kind::Holder>(entity, this->world)), &deepOne);
    EXPECT_EQ(this->log.Count(LogLevel::Error), 0);
}

TYPED_TEST(HolderComponentTest, OwnComponentComesBeforeThoseBelow) {
    using Kind = TypeParam;
    this->icon.template AddComponent<typename Kind::Found>();
    // Added after Icon's, so the result follows the place in the tree and not the order of adding.
    auto& own = this->cell.template AddComponent<typename Kind::Found>();
    this->cell.template AddComponent<typename Kind::HolderComponent>();
    const auto entity = this->Register();
    EXPECT_EQ(Kind::Held(EcsFactory::Get<typename Kind::Holder>(entity, this->world)), &own);
}

TYPED_TEST(HolderComponentTest, NoneFoundLogsThePathOnceAndAddsNothing) {
    using Kind = TypeParam;
    // Only an inactive one: it does not count.
    this->hidden.template AddComponent<typename Kind::Found>();
    this->cell.template AddComponent<typename Kind::HolderComponent>();
    const auto entity = this->Register();
    EXPECT_FALSE(EcsFactory::Has<typename Kind::Holder>(entity, this->world));
    // An ASSERT, since the message below takes the first log entry, which must exist.
    ASSERT_EQ(this->log.Count(LogLevel::Error), 1);
    // The path starts at the root object; the scene's name "Test" is not part of it.
    const std::string expected =
        std::string(std::is_same_v<typename Kind::Found, Animator> ? "Animator" : "TransformRotator") +
        " not found. Path = /Board/Cell";
    EXPECT_TRUE(this->log.Contains(LogLevel::Error, expected)) << this->log.Entries().front().second;
}

} // namespace
