/*
 * Tests the reward windows from the player's side: content is set, buttons are emitted by name,
 * and the grants are read from a recording service instead of an inventory. Each test registers
 * the lobby or the run windows it needs, and the last registers none to reach the failure path.
 * The common rule is that a grant or a callback happens once, even if a button fires again while
 * the window is closing.
 */
#include "Rewards/RewardKinds.h"
#include "Rewards/RewardService.h"
#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardTemplates.h"
#include "Rewards/RewardsWindow.h"
#include "Rewards/SelectRewardWindows.h"

#include "Common/Utils/Helper.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "game/UI/UITestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Rewards;

// Records what the window grants instead of granting it.
class RecordingRewardService final : public IRewardService {
public:
    // One entry for each call with a reward list, so its size counts grants, not single rewards.
    // The other two overloads record nothing.
    std::vector<RewardDatas> Granted;
    void GiveRewards(const RewardDatas& datas, const RewardContext*) override { Granted.push_back(datas); }
    void GiveReward(const RewardData&, const RewardContext*) override {}
    void GiveRewards(const std::vector<std::shared_ptr<Cheats::ICheatReward>>&, const RewardContext*) override {}
};

// Starts nothing and hands back an empty handle. That is enough here because the instant show
// logic is the only one used with it.
class NoRunner final : public Infrastructure::ICoroutineRunner {
public:
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine) override { return {}; }
    void StopCoroutine(engine::core::RoutineHandle) override {}
};

engine::ui::Button& ButtonAt(::UI::UIComponent& window, const char* name) {
    auto* found = Common::Utils::Helper::FindRecursive(window.Transform(), name);
    EXPECT_NE(found, nullptr) << name;
    return *found->GetObject().GetComponent<engine::ui::Button>();
}

struct RewardWindowsTest : testing::Test {
    testing_ui::UITestScene ui;
    RecordingRewardService rewards;
    NoRunner runner;

    // Bound before a test creates a window or grants a reward, so both find the recorder when they
    // ask for the interface.
    void SetUp() override { ui.container.BindInstanceInterfaces<IRewardService>(rewards); }
};

TEST_F(RewardWindowsTest, TheRewardsWindowsCloseRunsItsHideCallbackOnceEvenWhileItHides) {
    RegisterLobbyRewardWindows(*ui.uiMain);
    auto& window = ui.Service().Get<RewardsWindow>();
    int hidden = 0;
    window.Init(InstantRewardShowLogicData().CreateLogic(*window.RewardsPanel(), runner), nullptr, nullptr,
                [&hidden] { ++hidden; });
    window.SetContent({});
    window.Show();
    // Lets the opening run for some frames, so that the taps come after it and not during it.
    ui.Steps(10);
    auto& close = ButtonAt(window, "CloseButton");
    // The handlers themselves, as a tap that still lands during the closing animation reaches them.
    close.OnClick.Emit();
    close.OnClick.Emit();
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(window.IsHiding());
    EXPECT_FALSE(ui.Service().IsOpen<RewardsWindow>());
}

TEST_F(RewardWindowsTest, TheManualChoiceGrantsExactlyThePickedEntryOnceAndCloses) {
    RegisterRunRewardWindows(*ui.uiMain);
    const auto entry = [](const char* title) {
        RewardWithViewData data;
        data.Title = title;
        // Both entries hold the same kind of reward, so the kind alone cannot tell them apart.
        data.Rewards.push_back(std::make_shared<CompleteTutorial>());
        return data;
    };
    const std::vector<RewardWithViewData> entries{entry("first"), entry("second")};
    auto& window = ui.Service().Get<UISelectRewardManually>();
    window.SetContent(entries);
    window.Show();
    ui.Steps(10);
    // Two entries in three cells: the third stays hidden.
    EXPECT_FALSE(Common::Utils::Helper::FindRecursive(window.Transform(), "Cell2")->GetObject().IsActive());
    // Picking a cell only moves the choice to the selected cell and hides the others. The grant
    // waits for a tap on that selected cell.
    ButtonAt(window, "Cell1").OnClick.Emit();
    auto& selected = ButtonAt(window, "SelectedCell");
    EXPECT_TRUE(selected.GetObject().IsActive());
    EXPECT_FALSE(Common::Utils::Helper::FindRecursive(window.Transform(), "Cell0")->GetObject().IsActive());
    selected.OnClick.Emit();
    selected.OnClick.Emit();
    ASSERT_EQ(rewards.Granted.size(), 1U);
    // The lists hold shared pointers, which compare by address. Equality therefore proves that the
    // second entry's own reward was passed on, not a similar one.
    EXPECT_EQ(rewards.Granted[0], entries[1].Rewards);
    EXPECT_TRUE(window.IsHiding());
}

TEST_F(RewardWindowsTest, ARandomChoiceGrantsTheDrawAtOnceAndWithoutAPositiveWeightNothingAndNoWindow) {
    RegisterRunRewardWindows(*ui.uiMain);
    const auto entry = [](float weight) {
        RewardWithWeightData data;
        data.Weight = weight;
        data.Rewards.push_back(std::make_shared<CompleteTutorial>());
        return data;
    };
    SelectRewardByRandom none;
    // Two entries with zero weight make a list that is not empty but still has nothing to draw
    // from.
    none.RewardWithWeightDatas = {entry(0), entry(0)};
    {
        engine::core::RecordingLog log;
        none.GiveReward(ui.container, nullptr);
    }
    EXPECT_TRUE(rewards.Granted.empty());
    EXPECT_FALSE(ui.Service().IsOpen<UISelectRewardByRandom>());

    SelectRewardByRandom one;
    // The whole weight lies on the second entry, so the draw is certain and needs no scripted
    // random source.
    one.RewardWithWeightDatas = {entry(0), entry(2)};
    one.GiveReward(ui.container, nullptr);
    // The grant is already there before any button is pressed. The window only presents a result
    // that has been settled.
    ASSERT_EQ(rewards.Granted.size(), 1U);
    EXPECT_EQ(rewards.Granted[0], one.RewardWithWeightDatas[1].Rewards);
    auto* window = static_cast<UISelectRewardByRandom*>(nullptr);
    ASSERT_TRUE(ui.Service().TryGetOpen(window));
    // OK closes without granting again.
    ButtonAt(*window, "RandomButton").OnClick.Emit();
    ButtonAt(*window, "OkButton").OnClick.Emit();
    EXPECT_EQ(rewards.Granted.size(), 1U);
    EXPECT_TRUE(window->IsHiding());
}

TEST_F(RewardWindowsTest, AChoiceKindWhoseWindowTheSceneLacksLogsBothNamesAndGrantsNothing) {
    // No windows were registered in this test, so the service cannot supply the one this kind
    // needs. The error must name both the kind and the window.
    SelectRewardManually manual;
    engine::core::RecordingLog log;
    manual.GiveReward(ui.container, nullptr);
    EXPECT_FALSE(ui.Service().IsOpen<UISelectRewardManually>());
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error,
                             "SelectRewardManually cannot be granted here: no UISelectRewardManually window"));
}

} // namespace
