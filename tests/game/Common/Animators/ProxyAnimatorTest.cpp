/*
 * Checks the helpers that set the named triggers of an animator and reset its remaining ones.
 * Before a case SetEverything() puts all parameters into a known state, then the helper runs, and
 * SetTriggers() and ExpectOthersUntouched() read the result. Because all triggers start out set, a
 * missing reset shows up at once. The recorded log must stay free of warnings, so names that match
 * no trigger have to be passed over quietly.
 */
#include "Common/Animators/ProxyAnimator.h"

#include "Common/Utils/Helper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Animators::ProxyAnimator;
using engine::animation::Animator;
using engine::animation::AnimatorController;
using Type = engine::animation::AnimatorParameterType;

// Also fixes the order in which SetTriggers() reports, so expected lists follow Idle, Run, Hit
// whatever order the names were given in.
const std::vector<std::string> Triggers{"Idle", "Run", "Hit"};

engine::animation::AnimatorStateData BaseState() {
    engine::animation::AnimatorStateData state;
    state.Name = "Base";
    return state;
}

// Triggers Idle, Run and Hit between a bool and a float, all of them set before each case.
struct ProxyAnimatorTest : testing::Test {
    engine::core::RecordingLog log;
    Animator animator{std::make_shared<const AnimatorController>(AnimatorController{
        {{"Idle", Type::Trigger}, {"Grounded", Type::Bool}, {"Run", Type::Trigger}, {"Speed", Type::Float},
         {"Hit", Type::Trigger}},
        {BaseState()},
        {},
        ""})};

    void SetEverything() {
        // The trigger a case names is set here too, so the case shows that it ends up set and that
        // the others are cleared.
        for (const auto& trigger : Triggers) animator.SetTrigger(trigger);
        animator.SetBool("Grounded", true);
        animator.SetFloat("Speed", 2.5F);
    }
    std::vector<std::string> SetTriggers() const {
        std::vector<std::string> set;
        for (const auto& trigger : Triggers) {
            if (animator.GetTrigger(trigger)) set.push_back(trigger);
        }
        return set;
    }
    void ExpectOthersUntouched(const std::string& label) {
        EXPECT_TRUE(animator.GetBool("Grounded")) << label;
        // 2.5 has an exact binary form, so comparing for equality is sound.
        EXPECT_EQ(animator.GetFloat("Speed"), 2.5F) << label;
        EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 0) << label << ": only triggers are written";
    }
};

// A name that matches no trigger still resets them all; it does not leave the animator as it was.
TEST_F(ProxyAnimatorTest, SetsTheNamedTriggerAndResetsEveryOther) {
    struct Case {
        std::string name;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {"Run", {"Run"}},
        {"Hit", {"Hit"}},
        {"Jump", {}},     // no such trigger: all reset
        {"run", {}},      // names match exactly
        {"Grounded", {}}, // a bool of that name is not a trigger and stays as it was
        {"Speed", {}},
    };
    for (const Case& c : cases) {
        // Needed for each case, since the case before has cleared most of the triggers.
        SetEverything();
        ProxyAnimator::SetTriggerAndResetOtherTriggers(animator, c.name);
        EXPECT_EQ(SetTriggers(), c.set) << c.name;
        ExpectOthersUntouched(c.name);
    }
}

// {"Hit", "Idle"} comes back as {"Idle", "Hit"}, in the order of Triggers. Names without a
// matching trigger are skipped while the rest still take effect, so {"Run", "Jump", "Grounded"}
// leaves Run set. An empty list resets everything.
TEST_F(ProxyAnimatorTest, ListFormSetsEveryNamedTrigger) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> set;
    };
    const Case cases[] = {
        {{"Hit", "Idle"}, {"Idle", "Hit"}},
        {{"Run", "Jump", "Grounded"}, {"Run"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SetEverything();
        ProxyAnimator::SetTriggerAndResetOtherTriggers(animator, c.names);
        EXPECT_EQ(SetTriggers(), c.set) << c.names.size();
        ExpectOthersUntouched(std::to_string(c.names.size()));
    }
}

TEST_F(ProxyAnimatorTest, ResetAllTriggersLeavesOtherParameters) {
    SetEverything();
    Common::Utils::Helper::ResetAllTriggers(animator);
    EXPECT_TRUE(SetTriggers().empty());
    ExpectOthersUntouched("reset all");
}

TEST_F(ProxyAnimatorTest, AnimatorWithoutControllerHasNothingToChange) {
    // An animator without a controller has no parameters, so all three calls must return without a
    // warning.
    Animator bare;
    ProxyAnimator::SetTriggerAndResetOtherTriggers(bare, "Run");
    // The vector is spelled out to choose the list form; the line above takes the single name.
    ProxyAnimator::SetTriggerAndResetOtherTriggers(bare, std::vector<std::string>{"Run"});
    Common::Utils::Helper::ResetAllTriggers(bare);
    EXPECT_EQ(log.Count(engine::core::LogLevel::Warning), 0);
}

} // namespace
