/*
 * Drives the reward hint popup from a reward view to the panel on screen. RewardHintService takes
 * the hint out of the view and hands it to RewardHintPanelService, which opens the panel or reuses
 * the open one and places it. The panel has to be registered with the scene first, which the
 * fixture does before each test. Steps then advance the UI so that opening and closing can run.
 */
#include "Common/Ecs/Rewards/Hints/RewardHintServices.h"

#include "Common/Ecs/Rewards/Hints/RewardHintPanel.h"
#include "Common/Utils/Helper.h"
#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Common::Ecs::Rewards::Hints::UI;
using Common::Utils::Helper;

struct RewardHintServicesTest : testing::Test {
    testing_ui::UITestScene ui;
    // Order matters: the panel service is built from the UI scene, and the hint service from the
    // panel service.
    RewardHintPanelService panels{ui.Service()};
    RewardHintService hints{panels};

    void SetUp() override { RegisterRewardHintPanel(*ui.uiMain); }

    // Null stands for "not open", so tests can check for a closed panel without a separate flag.
    [[nodiscard]] RewardHintPanel* Open() {
        RewardHintPanel* panel = nullptr;
        return ui.Service().TryGetOpen(panel) ? panel : nullptr;
    }
    // The named part must exist, since the search result is dereferenced unchecked.
    static engine::scene::SceneObject& Part(RewardHintPanel& panel, const char* name) {
        return Helper::FindRecursive(panel.Transform(), name)->GetObject();
    }
    static engine::ui::Text& TextOf(RewardHintPanel& panel, const char* name) {
        return *Part(panel, name).GetComponent<engine::ui::Text>();
    }
    static Rewards::RewardViewData ItemView(std::string title, std::optional<glm::vec4> colour) {
        Rewards::RewardViewData view;
        view.Type = Rewards::RewardViewType::InventoryItem;
        view.HintData = RewardHintData{std::move(title), "Spent on upgrades", colour};
        return view;
    }
};

TEST_F(RewardHintServicesTest, AnItemViewOpensItsHintAtTheTappedPlaceAndATapThenReusesIt) {
    const glm::vec4 gold{1, 0.8F, 0, 1};
    hints.ShowHint(ItemView("Coins", gold), {300, 400});
    ui.Steps(30);
    RewardHintPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(*panel, "Title").GetText(), "Coins");
    EXPECT_EQ(TextOf(*panel, "Title").Color, gold);
    EXPECT_EQ(TextOf(*panel, "Description").GetText(), "Spent on upgrades");
    // Looked up anew on each call, so the same lambda serves before and after the second tap.
    const auto position = [&] { return Part(*panel, "Hint").GetComponent<engine::ui::RectTransform>()->GetPosition(); };
    EXPECT_NEAR(position().x, 300, 0.01);
    EXPECT_NEAR(position().y, 400, 0.01);

    // A second tap while it is open moves the same panel; without a colour the title keeps its own.
    hints.ShowHint(ItemView("Gems", std::nullopt), {100, 150});
    // Checked before any step runs: the second call must find the open panel at once and not queue
    // another.
    EXPECT_EQ(Open(), panel);
    ui.Steps(30);
    EXPECT_EQ(TextOf(*panel, "Title").GetText(), "Gems");
    // Gold came from the first hint, so a hint without a colour does not reset the title to an
    // earlier one.
    EXPECT_EQ(TextOf(*panel, "Title").Color, gold);
    EXPECT_NEAR(position().x, 100, 0.01);
    EXPECT_NEAR(position().y, 150, 0.01);
}

TEST_F(RewardHintServicesTest, ItsCloseButtonHidesIt) {
    hints.ShowHint(ItemView("Coins", std::nullopt), {0, 0});
    ui.Steps(5);
    RewardHintPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Part(*panel, "CloseButton").GetComponent<engine::ui::Button>()->OnClick.Emit();
    // Hiding starts with the click itself, but the panel still needs steps to run before it stops
    // counting as open.
    EXPECT_TRUE(panel->IsHiding());
    ui.Steps(20);
    EXPECT_EQ(Open(), nullptr);
}

// Covers both ways a hint can be absent: a view that carries none, and a null pointer given
// straight to the panel service.
TEST_F(RewardHintServicesTest, AViewWithoutAHintOpensNothing) {
    for (const auto type : {Rewards::RewardViewType::Unknown, Rewards::RewardViewType::EquipItem}) {
        Rewards::RewardViewData view;
        view.Type = type;
        hints.ShowHint(view, {10, 10});
        EXPECT_EQ(Open(), nullptr) << static_cast<int>(type);
    }
    panels.Show(nullptr, {0, 0});
    EXPECT_EQ(Open(), nullptr);
}

// Uses no fixture because its SetUp would register the panel. Show must then return quietly and
// leave nothing open.
TEST(RewardHintPanelService, ASceneWithoutTheHintPanelOpensNothing) {
    testing_ui::UITestScene ui;
    RewardHintPanelService panels{ui.Service()};
    const RewardHintData hint{"Coins", "", std::nullopt};
    panels.Show(&hint, {0, 0});
    RewardHintPanel* panel = nullptr;
    EXPECT_FALSE(ui.Service().TryGetOpen(panel));
}

} // namespace
