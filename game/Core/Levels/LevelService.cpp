/*
 * Initialize asks LevelUtils for the current level once and keeps its index, config and saved
 * state, so later reads don't move on when that level is completed. The config and state getters
 * throw until it has run. Battle data is picked anew on each call from the number of battles won.
 */
#include "Core/Levels/LevelService.h"

#include "Common/Save/GameStateProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/Levels/LevelUtils.h"
#include "Infrastructure/AssetProvider.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Levels {

void LevelService::Initialize() {
    _levelIndex = _levelUtils.GetCurrentLevelIndex();
    const auto& levels = _assetProvider.Settings().LevelsConfig->Levels;
    const auto& reference = levels[static_cast<std::size_t>(_levelIndex)];
    _levelConfig = reference.Get();
    // Kept as a pointer into the save record, so the state must stay in place there for the whole
    // run.
    _levelState = &_gameStateProvider.State().LevelsState.LevelStates.GetOrCreateState(_levelConfig->Id);
}

const LevelConfig& LevelService::GetLevelConfig() const {
    if (!_levelConfig) throw std::logic_error("LevelService: the run's level is read before the scene started");
    return *_levelConfig;
}

LevelState& LevelService::GetLevelState() const {
    if (_levelState == nullptr) throw std::logic_error("LevelService: the run's level is read before the scene started");
    return *_levelState;
}

const Quadrels::QuadrelConfig& LevelService::GetQuadrelConfig() const {
    const auto& board = GetLevelConfig().QuadrelConfig;
    if (!board) throw std::logic_error("LevelService: the level " + GetLevelConfig().Id + " has no board");
    return *board;
}

BattleData LevelService::GetCurrentDefaultBattleData() const {
    const auto& config = GetLevelConfig();
    const int last = config.BattleCount() - 1;
    // With three battles, 0, 1 and 2 wins give entries 0, 1 and 2, and 5 wins still give entry 2.
    // The clamp needs last to be at least 0, hence a level with battles.
    const int index = std::clamp(_autoBattleProvider.CompletedBattleCount, 0, last);
    BattleData data = config.BattleDatas[static_cast<std::size_t>(index)];
    data.LevelBaseEnemyScaleValue = config.BaseEnemyScaleValue;
    return data;
}

} // namespace Core::Levels
