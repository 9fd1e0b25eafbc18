/*
 * Holds the out-of-line parts of the root tuning asset: its special members and the check of its
 * values. The check looks at the two numbers first and then at the start items, and reports a bad
 * value through a read context that carries the file label and the key path.
 */
#include "Common/Configs/GameSettings.h"

#include "Cheats/CheatsSettings.h"
#include "Common/Ads/AdsSettings.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Audio/AudioConfig.h"
#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/MapConfig.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Tweens/ScaleUpSettings.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedConfig.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Inventories/ItemConfig.h"
#include "Inventories/ItemData.h"
#include "Lobbies/Energies/EnergyConfig.h"
#include "Rewards/RewardsConfig.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/storage/ReadContext.h"

#include <fmt/format.h>

namespace Common::Configs {

// Defaulted here, where the sub-config headers are included: StartItems is a vector of ItemData,
// which the settings header only forward-declares, and destroying or copying it needs the full
// type.
GameSettings::GameSettings() = default;
GameSettings::~GameSettings() = default;
GameSettings::GameSettings(const GameSettings&) = default;
GameSettings::GameSettings(GameSettings&&) noexcept = default;
GameSettings& GameSettings::operator=(const GameSettings&) = default;
GameSettings& GameSettings::operator=(GameSettings&&) noexcept = default;

void GameSettings::CheckValues(std::string fileLabel) const {
    engine::storage::ReadContext ctx(std::move(fileLabel));
    // A period of 0 writes the record every frame; a share of 0 asks for a 0 x 0 screen.
    const auto checkPositive = [&ctx](const char* key, float value) {
        // Tests for the good case, so NaN, which compares false with any number, fails as well.
        if (value > 0) return;
        const engine::storage::KeyScope scope(ctx, key);
        ctx.Fail(fmt::format("must be above 0, got {}", value));
    };
    checkPositive("AutoSavePeriod", AutoSavePeriod);
    checkPositive("ScreenResolutionPercent", ScreenResolutionPercent);
    // A gift without its item would be marked as given with nothing given.
    for (std::size_t i = 0; i < StartItems.size(); ++i) {
        if (StartItems[i].Config) continue;
        // The nested scopes build the key path of the error: a third entry without its item is
        // reported under StartItems, 2, Config.
        const engine::storage::KeyScope items(ctx, "StartItems");
        const engine::storage::KeyScope index(ctx, i);
        const engine::storage::KeyScope config(ctx, "Config");
        ctx.Fail("a start item needs its item config");
    }
}

} // namespace Common::Configs
