#include "Infrastructure/BootstrapService.h"

#include "Common/Configs/MapConfig.h"
#include "Core/Levels/LevelUtils.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataError.h"

namespace Infrastructure {

using engine::core::Log;
using engine::core::LogLevel;
using engine::core::StackTracePolicy;

void BootstrapService::Initialize() {
    const auto& settings = _assetProvider.Settings();
    CheckTuning(settings);
    _screen.SetTargetFrameRate(settings.TargetFrameRate);

    Log::SetStackTracePolicy(LogLevel::Message, StackTracePolicy::None);
    Log::SetStackTracePolicy(LogLevel::Warning, StackTracePolicy::None);
    Log::SetStackTracePolicy(LogLevel::Error, StackTracePolicy::GameOnly);

    const float percent = settings.ScreenResolutionPercent;
    if (percent >= 1) return;
    const int width = static_cast<int>(static_cast<float>(_screen.Width()) * percent);
    const int height = static_cast<int>(static_cast<float>(_screen.Height()) * percent);
    _screen.SetResolution(width, height, true);
}

void BootstrapService::CheckTuning(const Common::Configs::GameSettings& settings) {
    // A scene the game does not have would leave the player in an empty one.
    const auto checkScene = [this](const std::string& file, const char* key, const std::string& scene) {
        if (_scenes.HasScene(scene)) return;
        throw engine::storage::DataError(file + ": key \"" + key + "\": no scene named \"" + scene + "\"");
    };
    checkScene(_assetProvider.FileOf(AssetProvider::GameSettingsPath), "LoadingSceneName", settings.LoadingSceneName);
    for (const auto* map : {&settings.GameplayMapConfig, &settings.LobbyMapConfig}) {
        if (*map) checkScene(_assetProvider.FileOf(map->Name()), "SceneName", (*map)->SceneName);
    }
    // Read every config folder now, so a broken file stops the start and a duplicate id is
    // reported before anything is bought or given.
    (void)_assetProvider.ItemConfigs();
    (void)_assetProvider.EquipItemConfigs();
    (void)_assetProvider.EquipSlotConfigs();
    // A run needs a level with battles to play.
    Core::Levels::LevelUtils::CheckLevels(_assetProvider);
}

} // namespace Infrastructure
