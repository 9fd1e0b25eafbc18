/*
 * Drives the perk choice window by itself, with no level service behind it. SetContent fills the
 * cells, a press on a cell moves the mark and brings up OK, and OK gives the marked perk to the
 * character and starts hiding the window.
 */
#include "Core/PlayerLevels/UISelectPerksContent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Utils/Helper.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::PlayerLevels;
using run_levels_testing::RunLevelScene;

// View names such as CommonView and SelectView repeat in each cell, so a view has to be searched
// from its own cell's transform; a search from the window's root could find another cell's.
engine::scene::SceneObject& Child(engine::scene::Transform& root, const char* name) {
    auto* found = Common::Utils::Helper::FindRecursive(root, name);
    if (found == nullptr) throw std::logic_error(std::string("no ") + name);
    return found->GetObject();
}

TEST(UISelectPerksContent, OnlyTheLastPickedCellIsMarkedAndOkGivesExactlyThatPerk) {
    RunLevelScene run;
    const auto character = run.MakeCharacter();
    auto& window = run.ui.Service().Get<UISelectPerks>();
    const auto a = run.PerkAsset("Perks/A");
    const auto r = run.PerkAsset("Perks/R");
    window.SetContent(character, {a, r}, run.Perks());
    auto& root = window.Transform();
    auto& ok = Child(root, "OkButton");
    EXPECT_FALSE(ok.IsActiveSelf());
    // Two perks fill Cell0 and Cell1, and the cell left over is switched off.
    EXPECT_FALSE(Child(root, "Cell2").IsActiveSelf());
    // The frame follows the rarity.
    EXPECT_TRUE(Child(Child(root, "Cell0").GetTransform(), "CommonView").IsActiveSelf());
    // Perks/R has the second rarity, so its cell swaps the common frame for the rare one instead
    // of showing both.
    EXPECT_TRUE(Child(Child(root, "Cell1").GetTransform(), "RareView").IsActiveSelf());
    EXPECT_FALSE(Child(Child(root, "Cell1").GetTransform(), "CommonView").IsActiveSelf());

    // OK before a pick does nothing.
    ok.GetComponent<engine::ui::Button>()->OnClick.Emit();
    // The click was emitted straight on an inactive button, so it is the handler that has to
    // ignore it.
    EXPECT_FALSE(window.IsHiding());

    // The second press replaces the first pick instead of adding to it.
    Child(root, "Cell0").GetComponent<engine::ui::Button>()->OnClick.Emit();
    Child(root, "Cell1").GetComponent<engine::ui::Button>()->OnClick.Emit();
    EXPECT_TRUE(ok.IsActiveSelf());
    EXPECT_FALSE(Child(Child(root, "Cell0").GetTransform(), "SelectView").IsActiveSelf());
    EXPECT_TRUE(Child(Child(root, "Cell1").GetTransform(), "SelectView").IsActiveSelf());
    ok.GetComponent<engine::ui::Button>()->OnClick.Emit();
    const auto& owned = *Common::Ecs::EcsFactory::Get<Core::Perks::Perks>(character).Value;
    ASSERT_EQ(owned.size(), 1U);
    EXPECT_EQ(owned[0].Config, r);
    EXPECT_TRUE(owned[0].IsBattle);
    // Hiding is already under way right after the press, with no frame run in between.
    EXPECT_TRUE(window.IsHiding());
}

} // namespace
