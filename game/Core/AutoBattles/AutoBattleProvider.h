#pragma once
#include "Core/Levels/LevelConfig.h"

namespace Core::AutoBattles {

// The battle's progress in this run; lives with the core scene.
class AutoBattleProvider {
public:
    Levels::BattleData CurrentBattleData;
    // Battles won in this run.
    int CompletedBattleCount = 0;
    // A prepared battle has not been settled yet.
    bool IsDefaultBattle = false;
    // Effects were handed to the entity world and are not resolved yet.
    bool IsWaitApplyEffect = false;
};

} // namespace Core::AutoBattles
