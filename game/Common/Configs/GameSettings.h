#pragma once
// Kept light: every sub-config is only named here, so a change to one rebuilds its own readers.
#include "engine/animation/AnimationCurve.h"
#include "engine/storage/AssetRef.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Cheats {
struct CheatsSettings;
}
namespace Common::Ads {
struct AdsSettings;
}
namespace Common::Analytics {
struct AnalyticsSettings;
}
namespace Common::Purchases {
struct PurchaseSettings;
}
namespace Common::Audio {
struct AudioConfig;
}
namespace Common::FlightItems {
struct FlightItemsConfig;
}
namespace Common::Tutorials {
struct TutorialSettings;
}
namespace Common::Tweens {
struct ScaleUpSettings;
}
namespace Inventories {
class ItemConfig;
struct ItemData;
}
namespace Core::Levels {
struct LevelsConfig;
}
namespace Core::PlayerLevels {
struct PlayerLevelsConfig;
}
namespace Core::AutoBattles {
struct AutoBattleConfig;
}
namespace Core::AutoBattles::BattleSpeeds {
struct BattleSpeedConfig;
}
namespace Lobbies::Energies {
struct EnergyConfig;
}
namespace UI::Tooltips {
struct TooltipsConfig;
}
namespace Rewards {
struct RewardsConfig;
}

namespace Common::Configs {

struct DebugConfig;
struct MapConfig;

template <class T>
using AssetRef = engine::storage::AssetRef<T>;

// The root tuning asset, stored in the resources as "GameSettings". Every sub-config is a
// reference that may be empty; its reader decides what an empty one means.
struct GameSettings {
    // Where the asset lives in the resources; the game reads it by name.
    static constexpr const char* FullGameSettingsPath = "resources/GameSettings.json";

    std::string LoadingSceneName = "LoadingScene";
    AssetRef<MapConfig> GameplayMapConfig;
    AssetRef<MapConfig> LobbyMapConfig;
    // Empty: the analytics services get empty keys.
    AssetRef<::Common::Analytics::AnalyticsSettings> AnalyticsSettings;
    // Empty: no key and no placements; no debug lines.
    AssetRef<::Common::Ads::AdsSettings> AdsSettings;
    // Empty: an empty catalogue.
    AssetRef<::Common::Purchases::PurchaseSettings> PurchaseSettings;
    // Empty: the cheat panel has no cheats.
    AssetRef<::Cheats::CheatsSettings> CheatsSettings;
    // Empty: no clips, every sound request plays nothing.
    AssetRef<::Common::Audio::AudioConfig> AudioConfig;
    AssetRef<::Common::Configs::DebugConfig> DebugConfig;
    // Empty: every sequence and unlock condition absent.
    AssetRef<::Common::Tutorials::TutorialSettings> TutorialSettings;
    AssetRef<::Common::Tweens::ScaleUpSettings> ScaleUpSettings;
    // Empty: no tooltip template, so every tooltip request is dropped.
    AssetRef<::UI::Tooltips::TooltipsConfig> TooltipsConfig;
    AssetRef<::Common::FlightItems::FlightItemsConfig> FlightItemsConfig;
    AssetRef<::Core::Levels::LevelsConfig> LevelsConfig;
    // Empty: the run's end windows leave no item out.
    AssetRef<::Core::AutoBattles::AutoBattleConfig> AutoBattleConfig;
    // Empty: no speed steps, so battles play at the base speed.
    AssetRef<::Core::AutoBattles::BattleSpeeds::BattleSpeedConfig> BattleSpeedConfig;
    // Empty: no energy item, so energy counts as 0.
    AssetRef<::Lobbies::Energies::EnergyConfig> EnergyConfig;
    // Empty: every rewards window shows its cells at once, with the built-in cell.
    AssetRef<::Rewards::RewardsConfig> RewardsConfig;
    // Empty: the run keeps no experience and stays at level 1.
    AssetRef<::Core::PlayerLevels::PlayerLevelsConfig> PlayerLevelsConfig;
    AssetRef<Inventories::ItemConfig> SoftConfig;
    AssetRef<Inventories::ItemConfig> HardConfig;
    AssetRef<Inventories::ItemConfig> BlockConfig;
    // Given once per save record; each needs its item config.
    std::vector<Inventories::ItemData> StartItems;
    float StopHoldDelta = 0.025f;
    float StopJustClickDelta = 0.015f;
    // Longest touch, in seconds, that still counts as a click.
    float MaxJustClickTime = 0.3f;
    int MaxRaycastHits = 1;
    float MaxDistanceFromFirstCollider = 0.5f;
    glm::vec4 EnoughItemsPriceColor{1, 1, 1, 1};
    glm::vec4 NotEnoughItemsPriceColor{1, 0, 0, 1};
    int CameraPriority = 10;
    float CameraBlendsTime = 0.5f;
    // How far the block counter's flight between battle and board bends towards the HUD's centre
    // point over the flight (0 none, 1 on it); not read from the tuning file.
    engine::animation::AnimationCurve MoveFigureCounterCurve = engine::animation::AnimationCurve::EaseInOut(0, 0, 1, 1);
    int TargetFrameRate = 60;
    // Share of the native resolution to run at, above 0; 1 or more keeps the native one.
    float ScreenResolutionPercent = 1;
    // Seconds of real time between periodic writes of the save record, above 0.
    float AutoSavePeriod = 300;

    GameSettings();
    ~GameSettings();
    GameSettings(const GameSettings&);
    GameSettings(GameSettings&&) noexcept;
    GameSettings& operator=(const GameSettings&);
    GameSettings& operator=(GameSettings&&) noexcept;

    // Throws DataError naming fileLabel and the key of the first value no build can play with.
    void CheckValues(std::string fileLabel) const;

    template <class V>
    void Fields(V& v) {
        v("LoadingSceneName", LoadingSceneName);
        v("GameplayMapConfig", GameplayMapConfig);
        v("LobbyMapConfig", LobbyMapConfig);
        v("AnalyticsSettings", AnalyticsSettings);
        v("AdsSettings", AdsSettings);
        v("PurchaseSettings", PurchaseSettings);
        v("CheatsSettings", CheatsSettings);
        v("AudioConfig", AudioConfig);
        v("DebugConfig", DebugConfig);
        v("TutorialSettings", TutorialSettings);
        v("ScaleUpSettings", ScaleUpSettings);
        v("TooltipsConfig", TooltipsConfig);
        v("FlightItemsConfig", FlightItemsConfig);
        v("LevelsConfig", LevelsConfig);
        v("AutoBattleConfig", AutoBattleConfig);
        v("BattleSpeedConfig", BattleSpeedConfig);
        v("EnergyConfig", EnergyConfig);
        v("RewardsConfig", RewardsConfig);
        v("PlayerLevelsConfig", PlayerLevelsConfig);
        v("SoftConfig", SoftConfig);
        v("HardConfig", HardConfig);
        v("BlockConfig", BlockConfig);
        v("StartItems", StartItems);
        v("StopHoldDelta", StopHoldDelta);
        v("StopJustClickDelta", StopJustClickDelta);
        v("MaxJustClickTime", MaxJustClickTime);
        v("MaxRaycastHits", MaxRaycastHits);
        v("MaxDistanceFromFirstCollider", MaxDistanceFromFirstCollider);
        v("EnoughItemsPriceColor", EnoughItemsPriceColor);
        v("NotEnoughItemsPriceColor", NotEnoughItemsPriceColor);
        v("CameraPriority", CameraPriority);
        v("CameraBlendsTime", CameraBlendsTime);
        v("TargetFrameRate", TargetFrameRate);
        v("ScreenResolutionPercent", ScreenResolutionPercent);
        v("AutoSavePeriod", AutoSavePeriod);
    }
};

} // namespace Common::Configs
