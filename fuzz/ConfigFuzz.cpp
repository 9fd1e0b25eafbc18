// Any settings text gives settings or a DataError naming the problem, never a crash. The text
// chooses the asset names too, so names that would leave the resources reach the name check.
#include "Cheats/CheatsSettings.h"
#include "Common/Ads/AdsSettings.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Audio/AudioConfig.h"
#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/GameSettings.h"
#include "Common/Configs/MapConfig.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Tweens/ScaleUpSettings.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleSpeeds/BattleSpeedConfig.h"
#include "Core/Levels/LevelConfig.h"
#include "Core/Perks/PerkConfig.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Inventories/ItemConfig.h"
#include "Lobbies/Energies/EnergyConfig.h"
#include "Rewards/RewardsConfig.h"
#include "Inventories/ItemData.h"
#include "UI/Tooltips/TooltipsConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"
#include "engine/storage/ReadContext.h"
#include "engine/storage/Resources.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Names are checked as the game checks them; an accepted one resolves to a default asset, so
// the reader goes past the references. The flight config stays unresolved: its default would
// pull in the flight code.
template <class T, bool Resolves = true>
void ResolveAll(engine::storage::ReadContext& ctx, const engine::storage::Resources& resources) {
    ctx.SetResolver<T>([&ctx, &resources](std::string_view name) -> std::shared_ptr<const T> {
        try {
            (void)resources.PathOf(name);
        } catch (const std::invalid_argument& e) {
            ctx.Fail(e.what());
        }
        if constexpr (Resolves) {
            return std::make_shared<const T>();
        } else {
            return nullptr;
        }
    });
}

} // namespace

// Bad inputs are logged by design; millions of such lines would bury the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::core::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::storage::Resources resources("resources");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::storage::ReadContext ctx("GameSettings.json");
    ResolveAll<Common::Configs::MapConfig>(ctx, resources);
    ResolveAll<Common::Configs::DebugConfig>(ctx, resources);
    ResolveAll<Common::Audio::AudioConfig>(ctx, resources);
    ResolveAll<UI::Tooltips::TooltipsConfig>(ctx, resources);
    ResolveAll<Common::Tweens::ScaleUpSettings>(ctx, resources);
    ResolveAll<Common::FlightItems::FlightItemsConfig, false>(ctx, resources);
    ResolveAll<Core::Levels::LevelsConfig>(ctx, resources);
    ResolveAll<Core::AutoBattles::AutoBattleConfig>(ctx, resources);
    ResolveAll<Core::AutoBattles::BattleSpeeds::BattleSpeedConfig>(ctx, resources);
    ResolveAll<Inventories::ItemConfig>(ctx, resources);
    ResolveAll<Common::Analytics::AnalyticsSettings>(ctx, resources);
    ResolveAll<Common::Tutorials::TutorialSettings>(ctx, resources);
    ResolveAll<Lobbies::Energies::EnergyConfig>(ctx, resources);
    ResolveAll<Rewards::RewardsConfig>(ctx, resources);
    ResolveAll<Core::PlayerLevels::PlayerLevelsConfig>(ctx, resources);
    ResolveAll<Core::PlayerLevels::SelectPerksConfig>(ctx, resources);
    ResolveAll<Core::Perks::PerkConfig>(ctx, resources);
    ResolveAll<Common::Ads::AdsSettings>(ctx, resources);
    ResolveAll<Common::Purchases::PurchaseSettings>(ctx, resources);
    ResolveAll<Common::Purchases::PurchaseConfig>(ctx, resources);
    ResolveAll<Cheats::CheatsSettings>(ctx, resources);
    Common::Configs::GameSettings settings;
    try {
        engine::storage::ReadJsonText(text, settings, ctx);
        settings.CheckValues(ctx.FileLabel());
        (void)engine::storage::ToJsonText(settings);
    } catch (const engine::storage::DataError&) {
        // A clear error is the expected answer to bad settings.
    }
    return 0;
}
