#pragma once
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelState.h"

#include "engine/di/Deps.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Save {
class GameStateProvider;
}

namespace Core::Levels {

// Finds the level the player is on: the first one not completed, or the last once all are. Keeps
// nothing; every call reads the settings and the save record again. Levels looked up on the way get
// their saved state created. Tuning without levels, or with a level without battles or id, throws
// DataError naming the file and key.
class LevelUtils {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Save::GameStateProvider>;
    LevelUtils(Infrastructure::AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider)
        : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider) {}

    // Throws DataError for a named level table no run can be played with; the project's start
    // calls it. Settings without a table are refused only when a run looks for its level.
    static void CheckLevels(Infrastructure::AssetProvider& assetProvider);

    [[nodiscard]] int GetCurrentLevelIndex() const;
    [[nodiscard]] const LevelConfig& GetLevelConfigByCurrentLevelIndex() const;
    // The save record's own state, so writes through it are saved.
    [[nodiscard]] LevelState& GetLevelStateByCurrentLevelIndex() const;

private:
    [[nodiscard]] const LevelsConfig& Levels() const { return Levels(_assetProvider); }
    [[nodiscard]] static const LevelsConfig& Levels(Infrastructure::AssetProvider& assetProvider);

    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
};

} // namespace Core::Levels
