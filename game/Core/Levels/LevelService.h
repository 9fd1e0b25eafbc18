#pragma once
#include "Core/Levels/LevelConfig.h"
#include "Core/Levels/LevelState.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <map>
#include <memory>

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Save {
class GameStateProvider;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
}

namespace Core::Levels {

class LevelUtils;

// The run's level, fixed when the core scene starts: completing it mid-scene keeps it until the
// scene is left. Picks each battle's data from the run's won battles.
class LevelService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Save::GameStateProvider,
                                  AutoBattles::AutoBattleProvider, LevelUtils>;
    LevelService(Infrastructure::AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider,
                 AutoBattles::AutoBattleProvider& autoBattleProvider, LevelUtils& levelUtils)
        : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider),
          _autoBattleProvider(autoBattleProvider), _levelUtils(levelUtils) {}

    void Initialize() override;

    [[nodiscard]] int LevelIndex() const { return _levelIndex; }
    // Requires Initialize.
    [[nodiscard]] const LevelConfig& GetLevelConfig() const;
    // The save record's own state: writes through it are saved.
    [[nodiscard]] LevelState& GetLevelState() const;
    // The level's board; requires the level to name one.
    [[nodiscard]] bool HasQuadrelConfig() const { return static_cast<bool>(GetLevelConfig().QuadrelConfig); }
    [[nodiscard]] const Quadrels::QuadrelConfig& GetQuadrelConfig() const;
    [[nodiscard]] int FieldRowsCount() const { return GetQuadrelConfig().FieldSize.x; }
    [[nodiscard]] int FieldColumnsCount() const { return GetQuadrelConfig().FieldSize.y; }

    [[nodiscard]] int AllCollectedBonusesCount() const { return _allCollectedBonusesCount; }
    void AddAllCollectedBonusesCount() { ++_allCollectedBonusesCount; }
    // Spawns of each board bonus in this run, by the bonus's key; changed in place by the board.
    [[nodiscard]] std::map<std::string, int>& SpawnCountForEveryBonus() { return _spawnCountForEveryBonus; }

    // The next battle: entry k after k won battles, the last entry once k reaches the count. A copy
    // carrying the level's enemy scale, so the level's tuning stays as read.
    [[nodiscard]] BattleData GetCurrentDefaultBattleData() const;

private:
    Infrastructure::AssetProvider& _assetProvider;
    Common::Save::GameStateProvider& _gameStateProvider;
    AutoBattles::AutoBattleProvider& _autoBattleProvider;
    LevelUtils& _levelUtils;
    int _levelIndex = -1;
    std::shared_ptr<const LevelConfig> _levelConfig;
    LevelState* _levelState = nullptr;
    int _allCollectedBonusesCount = 0;
    std::map<std::string, int> _spawnCountForEveryBonus;
};

} // namespace Core::Levels
