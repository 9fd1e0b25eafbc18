/*
 * Runs the built banners frame by frame and watches which of them is active and how opaque it is.
 * The labels are built on a plain scene object, without a window or service, and each request is
 * followed by counted steps. The second test takes away what a banner needs and expects nothing to
 * appear.
 */
#include "Core/AutoBattles/UI/AutoBattleLabels.h"

#include "game/Core/UI/RunUITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using Core::AutoBattles::UI::AutoBattleLabels;
using engine::scene::SceneObject;
using testing_run_ui::RunUIScene;

// Looks at direct children only and returns the first match. It throws with the missing name, so a
// changed hierarchy fails with a readable message.
SceneObject& Child(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.GetChildren()) {
        if (child->GetName() == name) return *child;
    }
    throw std::runtime_error("no child " + std::string(name));
}

[[nodiscard]] bool Shown(const AutoBattleLabels& labels, std::string_view banner) {
    // Activity in the hierarchy also counts a banner as hidden when one of its parents is off.
    return Child(Child(labels.GetObject(), banner), "Banner").IsActiveInHierarchy();
}

TEST(AutoBattleLabels, EachTriggerPlaysItsOwnBannerForAWhile) {
    RunUIScene run;
    auto& labels = Core::AutoBattles::UI::BuildAutoBattleLabels(run.scene->CreateObject("Hud"));
    run.Step();
    EXPECT_FALSE(Shown(labels, "FightLabel"));
    EXPECT_FALSE(Shown(labels, "BossFightLabel"));

    labels.TryShowFightLabel();
    run.Step();
    EXPECT_TRUE(Shown(labels, "FightLabel"));
    EXPECT_FALSE(Shown(labels, "BossFightLabel"));
    const auto& group = *Child(Child(labels.GetObject(), "FightLabel"), "Banner").GetComponent<engine::ui::CanvasGroup>();
    EXPECT_LT(group.Alpha, 1) << "fading in";
    for (int frame = 0; frame < 4; ++frame) run.Step();
    EXPECT_FLOAT_EQ(group.Alpha, 1);
    labels.TryShowBossFightLabel();
    // The fight banner has now had 1 + 4 + 10 = 15 steps and is gone, while the boss banner has
    // had 10 and still shows; 6 more, 16 in all, end that one too.
    for (int frame = 0; frame < 10; ++frame) run.Step();
    EXPECT_FALSE(Shown(labels, "FightLabel")) << "gone after its time";
    EXPECT_TRUE(Shown(labels, "BossFightLabel"));
    for (int frame = 0; frame < 6; ++frame) run.Step();
    EXPECT_FALSE(Shown(labels, "BossFightLabel"));
}

TEST(AutoBattleLabels, AnEmptyTriggerNameOrNoAnimatorShowsNothing) {
    RunUIScene run;
    auto& labels = Core::AutoBattles::UI::BuildAutoBattleLabels(run.scene->CreateObject("Hud"));
    auto* fight = Child(labels.GetObject(), "FightLabel").GetComponent<engine::animation::Animator>();
    // The boss banner keeps a trigger name but gets a null animator, so its request has nothing to
    // play on.
    labels.Setup(fight, nullptr, "", "BossFight");
    labels.TryShowFightLabel();
    labels.TryShowBossFightLabel();
    run.Step();
    EXPECT_FALSE(Shown(labels, "FightLabel"));
    EXPECT_FALSE(Shown(labels, "BossFightLabel"));
}

} // namespace
