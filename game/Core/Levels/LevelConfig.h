#pragma once
#include "Core/AutoBattles/Units/UnitConfig.h"
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/storage/AssetRef.h"

#include <string>
#include <vector>

namespace Core::Levels {

// One battle of a level. The auto battle reads the rest of its tuning.
struct BattleData {
    int Blocks = 0;
    float BombChance = 0;
    int MaxBombDrop = 1;
    float RocketChance = 0;
    int MaxRocketDrop = 1;
    bool BossWave = false;
    float EnemyBattleStatsCoefficient = 0;
    // Written by the run when it picks the battle.
    float LevelBaseEnemyScaleValue = 0;
    // Candidate waves; one is drawn for the battle.
    std::vector<AutoBattles::Units::UnitsSet> EnemySets;

    template <class V>
    void Fields(V& v) {
        v("Blocks", Blocks);
        v("BombChance", BombChance);
        v("MaxBombDrop", MaxBombDrop);
        v("RocketChance", RocketChance);
        v("MaxRocketDrop", MaxRocketDrop);
        v("BossWave", BossWave);
        v("EnemyBattleStatsCoefficient", EnemyBattleStatsCoefficient);
        v("LevelBaseEnemyScaleValue", LevelBaseEnemyScaleValue);
        v("EnemySets", EnemySets);
    }
};

// A chapter: the battles one run must win in order.
struct LevelConfig {
    std::string Id;
    std::string Title;
    std::string FullTitle;
    // The level's board.
    engine::storage::AssetRef<Quadrels::QuadrelConfig> QuadrelConfig;
    // Template names of the run's and the lobby's backgrounds.
    std::string ParallaxPrefab;
    std::string LobbyParallaxPrefab;
    // Enemy strength of the whole level, handed to each of its battles.
    float BaseEnemyScaleValue = 0;
    std::vector<BattleData> BattleDatas;

    [[nodiscard]] int BattleCount() const { return static_cast<int>(BattleDatas.size()); }
    [[nodiscard]] const std::string& GetId() const { return Id; }
    // Throws DataError naming the file and key of a battle with no wave to fight.
    void CheckValues(const std::string& fileLabel) const;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("FullTitle", FullTitle);
        v("QuadrelConfig", QuadrelConfig);
        v("ParallaxPrefab", ParallaxPrefab);
        v("LobbyParallaxPrefab", LobbyParallaxPrefab);
        v("BaseEnemyScaleValue", BaseEnemyScaleValue);
        v("BattleDatas", BattleDatas);
    }
};

// The chapters in play order; a level's index is its place here.
struct LevelsConfig {
    std::vector<engine::storage::AssetRef<LevelConfig>> Levels;

    template <class V>
    void Fields(V& v) {
        v("Levels", Levels);
    }
};

} // namespace Core::Levels
