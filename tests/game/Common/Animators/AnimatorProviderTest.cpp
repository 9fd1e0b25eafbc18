/*
 * Checks that a provider plays states on the animator it was given, and what becomes of that link
 * when its object is copied. A plain scene copy starts without an animator and needs
 * SetAnimator(), while an instance made by the TemplateRegistry finds its own. Both copy tests
 * also look at the source's animator, because a copy that kept the old pointer would drive the
 * wrong object without any error.
 */
#include "Common/Animators/AnimatorProvider.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::animation::Animator;

// Idle is listed first, and the tests rely on a new animator being in it: "still in Idle" is how
// they show that an animator was not driven.
std::shared_ptr<const engine::animation::AnimatorController> TwoStates() {
    auto controller = std::make_shared<engine::animation::AnimatorController>();
    for (const char* name : {"Idle", "Run"}) {
        engine::animation::AnimatorStateData state;
        state.Name = name;
        controller->States.push_back(state);
    }
    return controller;
}

TEST(DefaultAnimatorProvider, PlaysTheNamedStateAndIgnoresAGoneAnimator) {
    engine::core::RecordingLog log;
    engine::scene::Scene scene{"Test"};
    auto& unit = scene.CreateObject("Unit");
    auto& animator = unit.AddComponent<Animator>(TwoStates());
    auto& provider = unit.AddComponent<Common::Animators::DefaultAnimatorProvider>(&animator);
    // Played through the base type, the way callers that know only the interface would do it.
    Common::Animators::AnimatorProvider& asProvider = provider;
    asProvider.PlayAnimation("Run");
    EXPECT_TRUE(animator.IsInState("Run"));

    // The provider was built with a pointer to this animator. Playing after the removal must do
    // nothing and log no warning.
    unit.RemoveComponent(animator);
    asProvider.PlayAnimation("Idle");
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 0);
}

TEST(DefaultAnimatorProvider, TemplateCopyPointsAtNothingUntilItsBuilderSetsIt) {
    engine::scene::Scene scene{"Test"};
    auto& unit = scene.CreateObject("Unit");
    auto& animator = unit.AddComponent<Animator>(TwoStates());
    unit.AddComponent<Common::Animators::DefaultAnimatorProvider>(&animator);
    auto& copy = scene.CopyObject(unit);
    // The copy has no animator yet, so this call has no effect, neither on the source nor on the
    // copy.
    copy.GetComponent<Common::Animators::DefaultAnimatorProvider>()->PlayAnimation("Run");
    EXPECT_TRUE(animator.IsInState("Idle")) << "the template's animator is not driven by the copy";
    auto* copyAnimator = copy.GetComponent<Animator>();
    copy.GetComponent<Common::Animators::DefaultAnimatorProvider>()->SetAnimator(copyAnimator);
    copy.GetComponent<Common::Animators::DefaultAnimatorProvider>()->PlayAnimation("Run");
    EXPECT_TRUE(copyAnimator->IsInState("Run"));
}

TEST(DefaultAnimatorProvider, StoredTemplateInstancePlaysItsOwnAnimatorOrLogsThatItHasNone) {
    engine::core::RecordingLog log;
    engine::scene::SceneManager scenes;
    // The builder is empty: the registry works with the scene manager, so a scene is loaded, but
    // it needs no content.
    scenes.RegisterBuilder("Play", [](engine::scene::Scene&) {});
    scenes.LoadScene("Play");
    engine::scene::TemplateRegistry templates{&scenes};
    auto& unit = templates.CreatePrototype("Unit");
    // The animator sits on a child, so the instance has to find its counterpart below its own
    // root, here on its own "Model".
    auto& animator = unit.CreateChild("Model").AddComponent<Animator>(TwoStates());
    unit.AddComponent<Common::Animators::DefaultAnimatorProvider>(&animator);
    // A provider with no animator at all, for the failing case at the end.
    templates.CreatePrototype("Hollow").AddComponent<Common::Animators::DefaultAnimatorProvider>();

    auto& made = templates.Instantiate("Unit");
    made.GetComponent<Common::Animators::DefaultAnimatorProvider>()->PlayAnimation("Run");
    auto* own = made.GetTransform().Find("Model")->GetObject().GetComponent<Animator>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsInState("Run"));
    EXPECT_TRUE(animator.IsInState("Idle")) << "the prototype's animator is not driven by the instance";
    // Zero up to here, so the one error counted below must come from Hollow.
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 0);

    (void)templates.Instantiate("Hollow");
    EXPECT_EQ(log.Count(engine::core::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "Animator not found in the template copy. Path = /Hollow"));
}

} // namespace
