/*
 * Drives one Animator through a small controller and checks its state, its time and the events it
 * sends. The fixture creates the animator in a scene and records its events as State:Name; tests
 * then step it directly with Advance, or through the scene's Update to bring in the Time clock.
 * Time and the log's console switch are process-wide, so the fixture puts both back after each
 * test.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::animation::AnimationEvent;
using engine::animation::Animator;
using engine::animation::AnimatorController;
using engine::animation::AnimatorParameterType;
using engine::core::Time;

// A transition reads source, target, trigger: an empty source applies in any state, and an empty
// trigger is taken when a one-shot state ends. Event times are fractions of the state's length, so
// Impact at 0.5 in the 0.5 s Hit state fires after 0.25 s.
std::shared_ptr<const AnimatorController> UnitController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"Hit", AnimatorParameterType::Trigger, 0},
                              {"Run", AnimatorParameterType::Bool, 1},
                              {"Die", AnimatorParameterType::Trigger, 0},
                              {"Level", AnimatorParameterType::Int, 3},
                              {"Blend", AnimatorParameterType::Float, 0.5F}};
    controller->States = {{"Idle", 2, true, 1, {{0, "Step"}, {0.5F, "Step"}}},
                          {"Hit", 0.5F, false, 1, {{0.5F, "Impact"}, {1, "HitEnd"}}},
                          {"Death", 1, false, 1, {}}};
    controller->DefaultState = "Idle";
    controller->Transitions = {{"", "Death", "Die"}, {"Idle", "Hit", "Hit"}, {"Hit", "Idle", ""}};
    return controller;
}

struct AnimatorTest : testing::Test {
    engine::scene::Scene scene{"Test"};
    Animator& animator = scene.CreateObject("unit").AddComponent<Animator>(UnitController());
    std::vector<std::string> events;
    // Declared last, so it disconnects before the events vector and the scene are destroyed.
    engine::core::ScopedConnection heard;

    void SetUp() override {
        Time::Reset();
        engine::core::Log::SetConsoleEnabled(false);
        heard = animator.OnEvent.Connect([this](const AnimationEvent& e) { events.push_back(e.State + ":" + e.Name); });
        scene.Awake();
    }
    void TearDown() override {
        engine::core::Log::SetConsoleEnabled(true);
        Time::Reset();
    }
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepTheirTypes) {
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_EQ(animator.GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.5F);
    animator.SetInteger("Level", 7);
    // A setter of the wrong type leaves the value alone, so Level stays 7 and not 9. An unknown
    // name adds no parameter.
    animator.SetFloat("Level", 9);
    animator.SetBool("Nowhere", true);
    EXPECT_EQ(animator.GetInteger("Level"), 7);
    EXPECT_FALSE(animator.HasParameter("Nowhere"));

    std::vector<std::string> triggers;
    for (const auto& p : animator.GetParameters()) {
        if (p.Type == AnimatorParameterType::Trigger) triggers.push_back(p.Name);
    }
    EXPECT_EQ(triggers, (std::vector<std::string>{"Hit", "Die"}));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndTheEndOfAOneShotStateLeadsOn) {
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetTrigger("Hit"));
    // The step takes the transition first, which uses up the trigger, and then spends its 0.1 s in
    // Hit: 0.1 / 0.5 = 0.2.
    animator.Advance(0.1F);
    EXPECT_EQ(animator.GetCurrentStateName(), "Hit");
    EXPECT_FALSE(animator.GetTrigger("Hit"));
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.2F, 1e-5F);

    // Idle never ran a step, so its opening event never fired.
    animator.Advance(0.15F);
    EXPECT_EQ(events, (std::vector<std::string>{"Hit:Impact"}));
    // The end of Hit drops the rest of the step: Idle starts at time 0 and has not sent its
    // opening event yet.
    animator.Advance(10);
    EXPECT_EQ(events.back(), "Hit:HitEnd");
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetNormalizedTime(), 0);

    // A trigger set in a state without a transition for it waits; one from any state applies.
    animator.Play("Death");
    animator.SetTrigger("Hit");
    animator.Advance(0.1F);
    EXPECT_EQ(animator.GetCurrentStateName(), "Death");
    EXPECT_TRUE(animator.GetTrigger("Hit"));
    // Die leads from any state, Death included, and starts it over: the 0.1 s already played is
    // gone, so 0.5 s gives 0.5 and not 0.6.
    animator.SetTrigger("Die");
    animator.Advance(0.5F);
    EXPECT_TRUE(animator.IsInState("Death"));
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.5F, 1e-5F);
}

TEST_F(AnimatorTest, LoopingEventsFireOncePerPlayEvenWhenAStepSpansSeveral) {
    struct Step {
        float Seconds;
        size_t EventsSoFar;
    };
    // Idle lasts 2 s with events at 0 and 0.5.
    const Step steps[] = {{0.5F, 1}, {0.5F, 2}, {0.9F, 2}, {0.1F, 3}, {4, 7}};
    // The fourth step reaches 2 s, where the next loop's opening event fires. The last one runs
    // from 2 s to 6 s and meets events at 3, 4, 5 and 6 s, so 3 + 4 = 7.
    for (const Step& s : steps) {
        animator.Advance(s.Seconds);
        EXPECT_EQ(events.size(), s.EventsSoFar) << animator.GetNormalizedTime();
    }
    EXPECT_NEAR(animator.GetNormalizedTime(), 3, 1e-5F);
}

TEST_F(AnimatorTest, UpdateRunsOnScaledTimeUnlessToldOtherwiseAndSpeedScalesIt) {
    Time::SetTimeScale(0);
    animator.SetTrigger("Hit");
    Time::BeginFrame(0.25F);
    scene.Update();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetNormalizedTime(), 0);

    animator.SetUseUnscaledTime(true);
    animator.SetSpeed(0.5F);
    // Still the same frame, now read unscaled: 0.25 s * speed 0.5 = 0.125 s, a quarter of Hit's
    // 0.5 s.
    scene.Update();
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.25F, 1e-5F);
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateEndsTheStep) {
    const engine::core::ScopedConnection dies = animator.OnEvent.Connect([this](const AnimationEvent& e) {
        if (e.Name == "Impact") animator.Play("Death");
    });
    animator.Play("Hit");
    events.clear();
    // One second would pass HitEnd as well, but the change made at Impact discards the rest of the
    // step.
    animator.Advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Hit:Impact"}));
    EXPECT_TRUE(animator.IsInState("Death"));
    EXPECT_EQ(animator.GetNormalizedTime(), 0);
}

TEST_F(AnimatorTest, ACopyPlaysFromTheDefaultStateWithTheSameParametersAndNoHandlers) {
    animator.SetInteger("Level", 5);
    animator.SetSpeed(2);
    animator.SetUseUnscaledTime(true);
    animator.Play("Death");
    auto copy = animator.Clone();
    auto& copied = static_cast<Animator&>(*copy);
    EXPECT_TRUE(copied.IsInState("Idle"));
    EXPECT_EQ(copied.GetInteger("Level"), 5);
    EXPECT_EQ(copied.GetSpeed(), 2);
    EXPECT_TRUE(copied.UsesUnscaledTime());
    EXPECT_EQ(copied.OnEvent.Count(), 0U);
    events.clear();
    // Passes Idle's event at 0, which would be recorded here if the handler had been copied along.
    copied.Advance(0.1F);
    EXPECT_TRUE(events.empty());
}

} // namespace
