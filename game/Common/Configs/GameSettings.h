#pragma once
#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/MapConfig.h"
#include "Common/FlightItems/FlightItemsConfig.h"
#include "Common/Tweens/ScaleUpSettings.h"
#include "Inventories/ItemConfig.h"
#include "Inventories/ItemData.h"

#include "engine/storage/AssetRef.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace Common::Configs {

template <class T>
using AssetRef = engine::storage::AssetRef<T>;

// The root tuning asset, stored in the resources as "GameSettings".
struct GameSettings {
    // Where the asset lives in the resources; the game reads it by name.
    static constexpr const char* FullGameSettingsPath = "resources/GameSettings.json";

    std::string LoadingSceneName = "LoadingScene";
    AssetRef<MapConfig> GameplayMapConfig;
    AssetRef<MapConfig> LobbyMapConfig;
    AssetRef<::Common::Configs::DebugConfig> DebugConfig;
    AssetRef<Inventories::ItemConfig> SoftConfig;
    AssetRef<Inventories::ItemConfig> HardConfig;
    AssetRef<Inventories::ItemConfig> BlockConfig;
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
    int TargetFrameRate = 60;
    // Share of the native resolution to run at; 1 or more keeps the native one.
    float ScreenResolutionPercent = 1;
    // Seconds of real time between periodic writes of the save record.
    float AutoSavePeriod = 300;
    AssetRef<::Common::Tweens::ScaleUpSettings> ScaleUpSettings;
    AssetRef<::Common::FlightItems::FlightItemsConfig> FlightItemsConfig;

    template <class V>
    void Fields(V& v) {
        v("LoadingSceneName", LoadingSceneName);
        v("GameplayMapConfig", GameplayMapConfig);
        v("LobbyMapConfig", LobbyMapConfig);
        v("DebugConfig", DebugConfig);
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
        v("ScaleUpSettings", ScaleUpSettings);
        v("FlightItemsConfig", FlightItemsConfig);
    }
};

} // namespace Common::Configs
