/*
 * Checks the tally of items gained during a run. The tally follows the changes of the inventory it
 * was built on, and the views for the end window are made from it on request, where items that
 * must not show are left out. Disposing of it ends the counting but keeps what was counted.
 */
#include "Core/Levels/LevelInventoryRewardService.h"

#include "Inventories/InventoryService.h"
#include "game/Common/Save/SaveTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::Levels::LevelInventoryRewardService;

constexpr const char* Settings = R"({"AutoSavePeriod": 300, "AutoBattleConfig": "AutoBattleConfig"})";

struct LevelInventoryRewardServiceTest : testing::Test {
    SaveTesting::SaveTestApp app{Settings};
    std::unique_ptr<Inventories::InventoryService> inventory;

    void SetUp() override {
        // Puts exp on the black list, so a gain of it can be told apart from the gains that are
        // shown.
        app.WriteResource("AutoBattleConfig", R"({"LevelInventoryRewardBlackList": ["Items/Exp"]})");
        app.WriteResource("Items/Exp", R"({"Id": "exp"})");
        app.WriteResource("Items/Coin", R"({"Id": "coin", "Title": "Coins", "Sprite": "coin"})");
        app.Init->Initialize();
        inventory = std::make_unique<Inventories::InventoryService>(*app.Assets, *app.Provider);
    }

    // Joins sprite and text with a space, so a view without a sprite gives a string that starts
    // with one, as in " 6".
    static std::vector<std::string> Texts(const std::vector<Rewards::RewardViewData>& views) {
        std::vector<std::string> texts;
        for (const auto& view : views) texts.push_back(view.Sprite + " " + view.Text);
        return texts;
    }
};

// Increases are summed per item in first-increase order; decreases, black-listed items and an item
// without a config never show.
TEST_F(LevelInventoryRewardServiceTest, TheEndWindowsShowTheSumOfEachItemsIncreasesOnly) {
    LevelInventoryRewardService tally(*app.Assets, *inventory);
    EXPECT_TRUE(tally.GetInventoryRewards().empty());
    // Gem comes to 2 + 4 = 6 and stays first, as it was gained first. Coin stays at 3 although the
    // 3 are withdrawn again.
    inventory->AddToItem("gem", 2);
    inventory->AddToItem("exp", 5);
    inventory->AddToItem("coin", 3);
    inventory->Withdraw("coin", 3);
    inventory->AddToItem("gem", 4);
    inventory->AddToItem("unknown", 1);
    // Starts after the inventory changes, so the error it catches comes from building the views,
    // not from counting the unknown item.
    engine::core::RecordingLog log;
    EXPECT_EQ(Texts(tally.GetInventoryRewards()), (std::vector<std::string>{" 6", "coin 3"}));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "ItemConfig is null for itemId = unknown"));
    const auto coins = tally.GetInventoryRewards()[1];
    ASSERT_TRUE(coins.HintData.has_value());
    EXPECT_EQ(coins.HintData->Title, "Coins");
    EXPECT_EQ(coins.Type, Rewards::RewardViewType::InventoryItem);
    // Reading the tally leaves it as it is.
    EXPECT_EQ(tally.Inventory().size(), 4u);
}

// The coin added after Dispose reaches the inventory but not the tally, which still answers with
// the 1 counted before.
TEST_F(LevelInventoryRewardServiceTest, ADisposedTallyCountsNoMore) {
    LevelInventoryRewardService tally(*app.Assets, *inventory);
    inventory->AddToItem("coin", 1);
    tally.Dispose();
    inventory->AddToItem("coin", 1);
    EXPECT_EQ(Texts(tally.GetInventoryRewards()), (std::vector<std::string>{"coin 1"}));
}

} // namespace
