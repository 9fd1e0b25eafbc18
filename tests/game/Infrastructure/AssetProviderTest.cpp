/*
 * Exercises AssetProvider against real JSON files, both the data directory shipped with the tests
 * and small trees written to the temp directory. The fixture tests read the shipped tree and check
 * the resolved configs, the identity of shared objects and the entries a RecordingLog catches. The
 * error tests write broken assets, ask for them and compare the text of the DataError thrown.
 * Loading is lazy, so the point at which an asset is first asked for decides when its errors
 * appear, and the log counts depend on that order.
 */
#include "Infrastructure/AssetProvider.h"

#include "Common/Audio/AudioConfig.h"
#include "Common/Configs/MapConfig.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Perks/PerkConfig.h"
#include "Inventories/ItemConfig.h"
#include "Inventories/ItemData.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using engine::core::LogLevel;
using engine::core::RecordingLog;
using Infrastructure::AssetProvider;

// Every test gets its own provider, so first-load errors are counted afresh in each one.
struct AssetProviderTest : testing::Test {
    engine::storage::Resources resources{std::string(TB_TEST_DATA_DIR) + "/game/assets"};
    // Built from resources, so it has to stay declared after it: members are initialised in
    // declaration order.
    AssetProvider assets{resources};
};

TEST_F(AssetProviderTest, SettingsReadOnceWithDefaultsForMissingKeysAndReferencesResolved) {
    RecordingLog log;
    const auto& settings = assets.Settings();
    // Compares addresses: the second call hands back the same object, not an equal copy.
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
    // Pointer equality again: the reference in the settings and the lookup by id share one object.
    EXPECT_EQ(settings.SoftConfig.Get(), gem);
    // A fatal check, because the next line indexes the first element.
    ASSERT_EQ(settings.StartItems.size(), 1u);
    EXPECT_EQ(settings.StartItems[0].Config->Title, "First coin");

    // Sub-configs are fields of the settings; one the file does not name stays empty.
    ASSERT_TRUE(settings.AudioConfig);
    EXPECT_TRUE(settings.AudioConfig->Clips.contains("Click"));
    ASSERT_TRUE(settings.TooltipsConfig);
    EXPECT_EQ(settings.TooltipsConfig->CellPrefab, "TooltipCell");
    EXPECT_FALSE(settings.ScaleUpSettings);
    EXPECT_FALSE(settings.FlightItemsConfig);
}

// Errors name the file actually read (wherever the resources are) and the key in it.
TEST(AssetProviderErrors, NameTheFileReadAndTheKey) {
    struct Case {
        const char* name;
        const char* settings;
        const char* otherFile;
        const char* otherJson;
        const char* file;  // the file the error names
        const char* expected;
    };
    // The traversal case climbs out step by step: Maps/.. is back at the root and the second .. is
    // above it. In the two-types case the settings ask for Items/Coin first as a map and then as
    // an item, and the error names the asset, not the settings that refer to it.
    const Case cases[] = {
        {"wrong kind of value", R"({"TargetFrameRate": "fast"})", "", "", "GameSettings",
         "key \"TargetFrameRate\": expected an integer"},
        {"bad value in a referenced asset", R"({"GameplayMapConfig": "Maps/Run"})", "Maps/Run", R"({"SceneName": 5})",
         "Maps/Run", "key \"SceneName\""},
        {"name leaving the resources", R"({"GameplayMapConfig": "Maps/../../Run"})", "", "", "GameSettings",
         "key \"GameplayMapConfig\": asset name \"Maps/../../Run\" refused"},
        {"one asset read as two types", R"({"GameplayMapConfig": "Items/Coin", "SoftConfig": "Items/Coin"})",
         "Items/Coin", R"({"Id": "coin"})", "Items/Coin", "the asset is read as two different types"},
        {"missing settings", nullptr, "", "", "GameSettings", "the settings asset is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = std::filesystem::temp_directory_path() / "tb-asset-errors";
        // Clears what an interrupted earlier run may have left, since the directory name is fixed.
        std::filesystem::remove_all(root);
        // The folders are made first because ofstream creates files but not directories.
        std::filesystem::create_directories(root / "Maps");
        std::filesystem::create_directories(root / "Items");
        // A null settings pointer leaves the file out, which is the missing-settings case. The
        // temporary stream closes at the end of the statement, so the text is on disk before the
        // provider reads it.
        if (c.settings) std::ofstream(root / "GameSettings.json") << c.settings;
        // Tests the first character: an empty name means the case has no second file, so the
        // pointer itself must not be null.
        if (*c.otherFile) std::ofstream(root / (std::string(c.otherFile) + ".json")) << c.otherJson;
        engine::storage::Resources resources(root);
        AssetProvider assets(resources);
        try {
            (void)assets.Settings();
            // Non-fatal, so the clean-up and the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            // With a start position of 0, rfind can match only at index 0, so this is a
            // starts-with check. The path is compared with forward slashes.
            EXPECT_EQ(message.rfind((root / (std::string(c.file) + ".json")).generic_string() + ": ", 0), 0U)
                << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
        std::filesystem::remove_all(root);
    }
}

// Battle tuning no battle can play is refused when it is read, naming the file and the key.
TEST(AssetProviderErrors, RefuseBattleTuningNoBattleCanPlay) {
    const auto root = std::filesystem::temp_directory_path() / "tb-asset-battle-errors";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Units");
    // The first stat is accepted and the second is not, so the zero-based index in the key has to
    // be 1.
    std::ofstream(root / "Units" / "Bad.json") << R"({"UnitData": {"Stats": [{"Type": 2, "Value": 1}, {"Type": 0, "Value": 1}]}})";
    // An empty object is a readable unit config. NoWave refers to it, which leaves the missing
    // EnemySets of its second battle as the thing to refuse.
    std::ofstream(root / "Units" / "Good.json") << R"({})";
    std::ofstream(root / "NoWave.json") << R"({"Id": "w", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Good"]}]}, {}]})";
    std::ofstream(root / "EmptyWave.json") << R"({"Id": "e", "BattleDatas": [{"EnemySets": [{"UnitConfigs": []}]}]})";
    std::ofstream(root / "Dot.json") << R"({"Id": "d", "Effects": [{"$type": "ChangeStat", "StatType": 2}, {"$type": "DotAttack"}]})";
    engine::storage::Resources resources(root);
    AssetProvider assets(resources);
    // Runs the load and expects a DataError that starts with the file's path and mentions the key.
    // Here file carries its extension, unlike the asset names given to Load.
    const auto expectRefused = [&root](const auto& load, const char* file, const char* key) {
        try {
            load();
            ADD_FAILURE() << file << " read";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind((root / file).generic_string() + ": ", 0), 0U) << message;
            EXPECT_NE(message.find(key), std::string::npos) << message;
        }
    };
    // The load is wrapped in a lambda so that it throws inside the helper's try block.
    expectRefused([&assets] { (void)assets.Load<Core::AutoBattles::Units::UnitConfig>("Units/Bad"); }, "Units/Bad.json",
                  "UnitData.Stats[1].Type");
    expectRefused([&assets] { (void)assets.Load<Core::Levels::LevelConfig>("NoWave"); }, "NoWave.json", "BattleDatas[1].EnemySets");
    expectRefused([&assets] { (void)assets.Load<Core::Levels::LevelConfig>("EmptyWave"); }, "EmptyWave.json",
                  "BattleDatas[0].EnemySets[0].UnitConfigs");
    expectRefused([&assets] { (void)assets.Load<Core::Perks::PerkConfig>("Dot"); }, "Dot.json", "Effects[1]");
    // The same provider still loads a good unit after the refusals.
    EXPECT_NE(assets.Load<Core::AutoBattles::Units::UnitConfig>("Units/Good"), nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(AssetProviderTest, DuplicateIdsKeepTheFirstAndCostOneErrorEach) {
    // The log must exist before the dictionary is first asked for, because the duplicate is
    // reported during that load.
    RecordingLog log;
    const auto& items = assets.ItemConfigs();
    EXPECT_EQ(items.Count(), 2u);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // Config1 is the rejected newcomer and Config2 the entry that stays, so CoinA is the one found
    // below.
    EXPECT_EQ(log.Entries()[0].second, "Same id = coin. Config1 = CoinB; Config2 = CoinA");

    std::shared_ptr<const Inventories::ItemConfig> coin;
    EXPECT_TRUE(assets.TryGetItemConfig("coin", coin));
    EXPECT_EQ(coin->Title, "First coin");
    // Still 1: a lookup after the load does not report the duplicate again.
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
    // The same id is asked for twice on purpose: a miss is not remembered, so these two calls
    // account for two of the five errors counted below.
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
    // Comparing two shared pointers compares addresses, so a repeated load has to give the object
    // already made.
    EXPECT_EQ(assets.Load<Common::Configs::MapConfig>("Maps/Gameplay"), assets.Load<Common::Configs::MapConfig>("Maps/Gameplay"));
}

} // namespace
