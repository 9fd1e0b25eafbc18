/*
 * Holds the battle speed settings, with Fields naming each value for whatever visitor reads or
 * writes them.
 */
#pragma once
#include "Core/Conditions/Condition.h"

#include <memory>
#include <vector>

namespace Core::AutoBattles::BattleSpeeds {

// One step of the battle's speed; a missing condition holds.
struct BattleSpeedData {
    int SpeedMultiplier = 1;
    std::shared_ptr<Conditions::Condition> Condition;

    template <class V>
    void Fields(V& v) {
        v("SpeedMultiplier", SpeedMultiplier);
        v("Condition", Condition);
    }
};

// The order of SpeedDatas matters: saved choices are indexes into it, and a step whose condition
// fails closes those after it.
struct BattleSpeedConfig {
    float BaseTimeScale = 1;
    std::vector<BattleSpeedData> SpeedDatas;

    template <class V>
    void Fields(V& v) {
        v("BaseTimeScale", BaseTimeScale);
        v("SpeedDatas", SpeedDatas);
    }
};

} // namespace Core::AutoBattles::BattleSpeeds
