/*
 * Reads every status config in the shipped resources through an AssetProvider and checks that each
 * carries what its activation type needs. It then writes one incomplete config into a temporary
 * folder and loads it through a second provider, which has to throw a DataError.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"

#include "Infrastructure/AssetProvider.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Core::AutoBattles::BattleStatusEffects::BattleStatusActivationType;
using Core::AutoBattles::BattleStatusEffects::BattleStatusEffectConfig;

// The shipped statuses read with their actions and effects; a tick without its action is refused.
TEST(BattleStatusEffectConfig, ShippedStatusesReadAndATickNeedsItsAction) {
    engine::storage::Resources resources(TB_RESOURCES_DIR);
    Infrastructure::AssetProvider assets(resources);
    const auto statuses = assets.LoadAll<BattleStatusEffectConfig>("StatusEffects");
    // Without this the loop below would pass over an empty folder and check nothing.
    ASSERT_FALSE(statuses.empty());
    for (const auto& [name, config] : statuses) {
        EXPECT_GE(config->MaxStackCount, 1) << name;
        EXPECT_FALSE(config->Icon.empty()) << name;
        if (config->ActivationType == BattleStatusActivationType::Tick) {
            ASSERT_TRUE(config->BattleActionHolderData) << name;
        } else {
            // A status that isn't a Tick has to be an Add; another activation type fails here.
            EXPECT_EQ(config->ActivationType, BattleStatusActivationType::Add) << name;
            EXPECT_FALSE(config->Effects.empty()) << name;
        }
    }

    const auto dir = std::filesystem::temp_directory_path() / "tb-status-config-test";
    std::filesystem::create_directories(dir / "StatusEffects");
    // The temporary stream is destroyed at the end of this statement, so the file is written out
    // and closed before Load reads it.
    std::ofstream(dir / "StatusEffects" / "Bad.json") << R"({"Id": "bad", "ActivationType": 2, "MaxStackCount": 1})";
    engine::storage::Resources badResources(dir);
    Infrastructure::AssetProvider bad(badResources);
    try {
        (void)bad.Load<BattleStatusEffectConfig>("StatusEffects/Bad");
        ADD_FAILURE() << "a tick without its action was read";
    } catch (const engine::storage::DataError& e) {
        // The message must name the missing field, so a DataError with another cause, such as an
        // unreadable file, doesn't pass.
        EXPECT_NE(std::string(e.what()).find("BattleActionHolderData"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

} // namespace
