#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

namespace {

using engine::core::LogLevel;
using engine::core::RecordingLog;
using Infrastructure::AssetProvider;

struct AssetProviderTest : testing::Test {
    engine::storage::Resources resources{std::string(TB_TEST_DATA_DIR) + "/game/assets"};
    AssetProvider assets{resources};
};

TEST_F(AssetProviderTest, SettingsReadOnceWithDefaultsForMissingKeysAndReferencesResolved) {
    RecordingLog log;
    const auto& settings = assets.Settings();
    EXPECT_EQ(&assets.Settings(), &settings);
    EXPECT_EQ(settings.TargetFrameRate, 30);
    EXPECT_EQ(settings.LoadingSceneName, "LoadingScene");
    EXPECT_FLOAT_EQ(settings.AutoSavePeriod, 300.0f);
    EXPECT_FLOAT_EQ(settings.MaxJustClickTime, 0.3f);
    ASSERT_TRUE(settings.GameplayMapConfig);
    EXPECT_EQ(settings.GameplayMapConfig->SceneName, "GameplayScene");
    EXPECT_FALSE(settings.LobbyMapConfig);

    // A reference and the folder's dictionary give the same object.
    std::shared_ptr<const Inventories::ItemConfig> gem;
    ASSERT_TRUE(assets.TryGetItemConfig("gem", gem));
    EXPECT_EQ(settings.SoftConfig.Get(), gem);
    ASSERT_EQ(settings.StartItems.size(), 1u);
    EXPECT_EQ(settings.StartItems[0].Config->Title, "First coin");
}

TEST_F(AssetProviderTest, DuplicateIdsKeepTheFirstAndCostOneErrorEach) {
    RecordingLog log;
    const auto& items = assets.ItemConfigs();
    EXPECT_EQ(items.Count(), 2u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].second, "Same id = coin. Config1 = CoinB; Config2 = CoinA");

    std::shared_ptr<const Inventories::ItemConfig> coin;
    EXPECT_TRUE(assets.TryGetItemConfig("coin", coin));
    EXPECT_EQ(coin->Title, "First coin");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The dictionary enumerates in load order.
    EXPECT_EQ(items.begin()->first, "coin");
}

TEST_F(AssetProviderTest, MissingIdsLogTheirErrorEveryTime) {
    RecordingLog log;
    std::shared_ptr<const Inventories::ItemConfig> item;
    std::shared_ptr<const Lobbies::Equipments::EquipItemConfig> equip;
    std::shared_ptr<const Lobbies::Equipments::EquipSlotConfig> slot;
    log.Clear();
    EXPECT_FALSE(assets.TryGetItemConfig("nope", item));
    EXPECT_FALSE(assets.TryGetItemConfig("nope", item));
    EXPECT_FALSE(assets.TryGetEquipItemConfig("sword", equip));
    EXPECT_FALSE(assets.TryGetEquipSlotConfig("head", slot));
    EXPECT_EQ(item, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemConfig is null for itemId = nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EquipItemConfig is null for itemId = sword"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "EquipSlotConfig is null for itemId = head"));
    EXPECT_EQ(log.Count(LogLevel::Error), 5);  // the duplicate coin costs one more on first load
}

TEST_F(AssetProviderTest, LoadOfAMissingAssetIsEmpty) {
    EXPECT_EQ(assets.Load<Common::Configs::MapConfig>("Maps/Nowhere"), nullptr);
    EXPECT_EQ(assets.Load<Common::Configs::MapConfig>("Maps/Gameplay"), assets.Load<Common::Configs::MapConfig>("Maps/Gameplay"));
}

} // namespace
