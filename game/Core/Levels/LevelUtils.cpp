/*
 * Checks the level table and finds the player's current level by walking it in order against the
 * saved completion flags. The lookups go through Levels(), so each one repeats the whole check
 * before it touches an entry.
 */
#include "Core/Levels/LevelUtils.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/storage/ReadContext.h"

#include <cstddef>

namespace Core::Levels {

// Relies on Fail throwing: the dereferences below each failed test are reached only with a valid
// reference. A missing table is reported against the settings file, and faults inside the table
// against the table's own file. The key scopes add the key and index to the message.
const LevelsConfig& LevelUtils::Levels(Infrastructure::AssetProvider& assetProvider) {
    const auto& reference = assetProvider.Settings().LevelsConfig;
    if (!reference) {
        engine::storage::ReadContext ctx(assetProvider.FileOf(Infrastructure::AssetProvider::GameSettingsPath));
        const engine::storage::KeyScope key(ctx, "LevelsConfig");
        ctx.Fail("the game needs its levels");
    }
    const LevelsConfig& config = *reference;
    // A run of an empty level, or a level saved under "", would break the chapter order for good.
    engine::storage::ReadContext ctx(assetProvider.FileOf(reference.Name()));
    const engine::storage::KeyScope levels(ctx, "Levels");
    if (config.Levels.empty()) ctx.Fail("needs at least one level");
    for (std::size_t i = 0; i < config.Levels.size(); ++i) {
        const engine::storage::KeyScope index(ctx, i);
        const auto& level = config.Levels[i];
        if (!level) ctx.Fail("a level needs its config");
        if (level->Id.empty()) ctx.Fail("the level " + level.Name() + " needs an id");
        if (level->BattleDatas.empty()) ctx.Fail("the level " + level.Name() + " needs at least one battle");
    }
    return config;
}

void LevelUtils::CheckLevels(Infrastructure::AssetProvider& assetProvider) {
    if (assetProvider.Settings().LevelsConfig) static_cast<void>(Levels(assetProvider));
}

// With three levels of which the first two are completed the result is 2, and it stays 2 once the
// third is done. A gap wins over later progress: if only the first and third are completed, the
// result is 1. States past the returned level are not created here.
int LevelUtils::GetCurrentLevelIndex() const {
    const auto& levels = Levels().Levels;
    auto& states = _gameStateProvider.State().LevelsState.LevelStates;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!states.GetOrCreateState(levels[i]->Id).IsCompleted) return static_cast<int>(i);
    }
    // Every chapter is done: the player replays the last one.
    return static_cast<int>(levels.size()) - 1;
}

const LevelConfig& LevelUtils::GetLevelConfigByCurrentLevelIndex() const {
    return *Levels().Levels[static_cast<std::size_t>(GetCurrentLevelIndex())];
}

// Completing the level through this reference makes the next call return the following level's
// state, unless it was the last.
LevelState& LevelUtils::GetLevelStateByCurrentLevelIndex() const {
    return _gameStateProvider.State().LevelsState.LevelStates.GetOrCreateState(
        GetLevelConfigByCurrentLevelIndex().Id);
}

} // namespace Core::Levels
