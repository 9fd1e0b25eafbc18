/*
 * Checks how item counts are added, withdrawn, compared and granted at the start, using an
 * inventory service built over a test save application. The fixture initialises the application,
 * creates the service and records each reported change as an id with its signed delta. The counts
 * and the start-items flag live in the save record that the service and the provider share, so
 * tests can look at either side.
 */
#include "Inventories/InventoryService.h"

#include "game/Common/Save/SaveTestApp.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Inventories::InventoryService;
using Inventories::ItemConfig;
using Inventories::ItemData;
using SaveTesting::SaveTestApp;

// Members are destroyed in reverse order, so the inventory goes before the app whose assets and
// provider it was built from.
struct InventoryServiceTest : testing::Test {
    SaveTestApp app;
    std::unique_ptr<InventoryService> inventory;
    std::vector<std::pair<std::string, double>> changes;

    void SetUp() override {
        app.Init->Initialize();
        inventory = std::make_unique<InventoryService>(*app.Assets, *app.Provider);
        (void)inventory->OnInventoryChanged.Connect(
            [this](const std::string& id, double delta) { changes.emplace_back(id, delta); });
    }

    // Builds a stack from the real item config; an unknown id fails the test here instead of
    // surfacing later as a null config.
    [[nodiscard]] ItemData Stack(const char* id, double count) const {
        std::shared_ptr<const ItemConfig> config;
        EXPECT_TRUE(app.Assets->TryGetItemConfig(id, config));
        return ItemData(engine::storage::AssetRef<ItemConfig>(id, config), count);
    }
};

TEST_F(InventoryServiceTest, AddsAndWithdrawsWithoutClampingAndReportsEachSignedChange) {
    EXPECT_EQ(inventory->GetItemCount("coin"), 0);
    EXPECT_TRUE(inventory->HasEnough("coin", 0));
    inventory->AddToItem("coin", 3);
    inventory->Withdraw("coin", 5);
    // 0 + 3 - 5 gives -2: a withdrawal larger than the holding is carried out in full and leaves a
    // debt.
    EXPECT_EQ(inventory->GetItemCount("coin"), -2);
    // Adding zero still creates the entry and is still reported as a change.
    inventory->AddToItem("gem", 0);
    EXPECT_TRUE(inventory->GetInventoryState().ItemsByIds.contains("gem"));
    inventory->AddToItem(Stack("gem", 1.5));
    inventory->Withdraw(std::vector<ItemData>{Stack("coin", 1), Stack("gem", 0.5)});
    // The list withdrawal reports one change per stack, in list order. Coin ends at 3 - 5 - 1 = -3
    // and gem at 0 + 1.5 - 0.5 = 1.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, double>>{
                           {"coin", 3}, {"coin", -5}, {"gem", 0}, {"gem", 1.5}, {"coin", -1}, {"gem", -0.5}}));
    EXPECT_EQ(inventory->GetItemCount("gem"), 1.0);
    // The counts live in the save record itself.
    EXPECT_EQ(app.Provider->State().InventoryState.ItemsByIds.at("coin"), -3);
}

TEST_F(InventoryServiceTest, HasEnoughTestsEveryStackInOrder) {
    inventory->AddToItem("coin", 10);
    struct Case {
        const char* Name;
        std::vector<ItemData> Stacks;
        bool Enough;
    };
    // Ten coins and no gems are held, so one short stack fails the whole list wherever it stands,
    // while an empty list or a need of zero passes.
    const Case cases[] = {
        {"empty list", {}, true},
        {"exactly held", {Stack("coin", 10)}, true},
        {"second short", {Stack("coin", 1), Stack("gem", 1)}, false},
        {"first short", {Stack("coin", 11), Stack("gem", 0)}, false},
        {"none needed of an item never added", {Stack("gem", 0)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(inventory->HasEnough(c.Stacks), c.Enough);
    }
    engine::core::RecordingLog log;
    // A default ItemData has no config; the answer is false plus a logged error, and the log must
    // exist before the call to record it.
    EXPECT_FALSE(inventory->HasEnough(ItemData{}));
    EXPECT_TRUE(log.Contains(engine::core::LogLevel::Error, "ItemConfig is null"));
}

TEST_F(InventoryServiceTest, StartItemsAreGivenOncePerRecord) {
    inventory->Initialize();
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, double>>{{"coin", 5}, {"gem", 2}}));
    inventory->Initialize();
    EXPECT_EQ(inventory->GetItemCount("coin"), 5);
    EXPECT_TRUE(inventory->GetInventoryState().WasGiveStartItems);

    // The flag travels with the record: a restart over the written record gives nothing more.
    app.Save->SaveGameState();
    // The record is saved before the services are made again, so the new inventory starts from
    // what was written. A count of 10 here would mean the start items had been given twice.
    app.MakeServices();
    app.Init->Initialize();
    InventoryService restarted(*app.Assets, *app.Provider);
    restarted.Initialize();
    EXPECT_EQ(restarted.GetItemCount("coin"), 5);
}

// The flag records that the grant step ran, not that something was given. This test makes its own
// app because the fixture's settings grant items.
TEST(InventoryService, AnEmptyStartListStillMarksTheRecord) {
    SaveTestApp app(R"({"StartItems": []})");
    app.Init->Initialize();
    InventoryService inventory(*app.Assets, *app.Provider);
    inventory.Initialize();
    EXPECT_TRUE(inventory.GetInventoryState().WasGiveStartItems);
    EXPECT_TRUE(inventory.GetInventoryState().ItemsByIds.empty());
}

} // namespace
